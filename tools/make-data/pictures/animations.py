"""The animation strips: the frames side by side, each as wide as the
animation control that shows them and as high as it.

    anim-main        main window, under the reference notebook (the help)
    anim-search      main window, the search's wait panel
    anim-tables      main window, the page of measure tables
    anim-userbook    the personal cookbook window
    anim-rate        the ratings window while a rating is written
    anim-rated       the ratings window's page of rated dishes
    anim-film-help   the slide-film window's help panel
    anim-film-sound  the slide-film window's sound notice
"""

import decor
import objects as o
from kit import *  # noqa: F401,F403
from kit import Svg, Shade, Light, Dark, F, Polar


def _Strip(count, w, h, frame, background=CREAM_LIGHT):
    s = Svg(count * w, h)
    for f in range(count):
        s.Open(f * w, 0, clip=s.ClipRect(0, 0, w, h))
        s.Rect(0, 0, w, h, s.Linear([(0, Light(background, 0.3)), (1, Dark(background, 0.06))]))
        frame(s, f, w, h)
        s.Close()
    return s


def Main():
    # "Справка" on a ribbon; the question mark hops and a glint runs along
    def Frame(s, f, w, h):
        s.Rect(1, 2, w - 2, h - 4, s.Linear([(0, Light(TEAL, 0.2)), (1, Dark(TEAL, 0.2))]), OUT, 1, rx=5)
        hop = (0, -2.5, -3.5, -2.5)[f]
        s.Circle(13, 14 + hop, 9, s.Radial([(0, WHITE), (1, CREAM_DARK)]), OUT, 1)
        s.Text(13, 19 + hop, '?', 14, DEEP_RED, weight='bold')
        s.Text(50, 19, 'Справка', 13, CREAM_LIGHT, weight='bold', style='italic')
        x = 28 + f * 14
        o.Sparkle(s, x, 8, 4, '#fff8c0')
        o.Sparkle(s, x + 22, 21, 3, '#fff8c0', 0.8)
    return _Strip(4, 84, 28, Frame, CREAM)


def Search():
    # a magnifying glass looking over an open book
    def Frame(s, f, w, h):
        decor.StitchBand(s, 0, 0, w, rows=7, cell=2)
        o.BookOpen(s, 64, 50, 84, TEAL)
        cx, cy = (40, 64, 88)[f], (42, 36, 44)[f]
        s.Line(cx + 10, cy + 10, cx + 24, cy + 26, OUT, 6.5)
        s.Line(cx + 10, cy + 10, cx + 24, cy + 26, WOOD_DARK, 4.5)
        s.Circle(cx, cy, 15, '#dff0f4', OUT, 2.4, opacity=0.85)
        s.Circle(cx, cy, 15, 'none', '#c8a048', 2)
        s.Path('M %s %s A 10 10 0 0 1 %s %s' % (F(cx - 9), F(cy - 3), F(cx - 2), F(cy - 10)), 'none', '#ffffff', 2.2)
        s.Text(w / 2, h - 6, 'Ищем' + '.' * (f + 1), 12, BROWN, weight='bold', style='italic')
    return _Strip(3, 129, 97, Frame)


def Tables():
    # old scales rocking, weights beside them
    def Frame(s, f, w, h):
        tilt = (-9, 0, 9, 0)[f]
        pans = o.Scales(s, 40, 50, 46, tilt=tilt)
        (lx, ly), (rx, ry) = pans
        o.Weight(s, lx, ly - 0.5, 9)
        o.Apple(s, rx, ry - 4, 8)
        s.Text(108, 26, 'Меры', 15, DEEP_RED, weight='bold', style='italic')
        s.Text(108, 44, 'и веса', 13, BROWN, weight='bold', style='italic')
        o.Sparkle(s, 84 + f * 14, 10, 3.5, HONEY)
    return _Strip(4, 153, 53, Frame)


def Userbook():
    # a quill writing a recipe into the open book, line by line
    def Frame(s, f, w, h):
        o.BookOpen(s, 61, 70, 108, DEEP_RED, picture=False, lines=False)
        for i in range(f + 1):
            line, part = divmod(i, 2)
            y = 54 + line * 8
            x0 = 16 if part == 0 else 68
            s.Path('M %s %s c 8 -3 16 2 24 -1 c 6 -2 10 1 14 0' % (F(x0), F(y)), 'none', '#3a2a5a', 1.3)
        line, part = divmod(f, 2)
        qx = (54 if part == 0 else 106) - 2
        qy = 54 + line * 8
        s.Open(qx, qy, 0.7, 40)
        s.Path('M 0 0 L 3 -8 C 10 -30 24 -44 34 -50 C 30 -36 18 -18 6 -6 Z', s.Linear([(0, WHITE), (1, '#d8ccb0')]), OUT, 1)
        s.Line(1, -2, 28, -44, '#a89878', 0.8)
        s.Close()
        s.Text(w / 2, 15, 'Мои рецепты', 13, DEEP_RED, weight='bold', style='italic')
    return _Strip(8, 123, 109, Frame)


def Rate():
    # five stars lighting up from the bottom while a rating is written
    def Frame(s, f, w, h):
        for i in range(5):
            y = h - 12 - i * 18
            lit = i <= f
            o.Star(s, w / 2, y, 8.5, HONEY if lit else CREAM_DARK, OUT, 1, glow=lit and i == f)
        o.Sparkle(s, w / 2 + 13, h - 20 - f * 18, 4, '#fff8c0')
    return _Strip(5, 59, 97, Frame)


def Rated():
    # a gold medal on its ribbon, a glint going round it
    def Frame(s, f, w, h):
        s.Polygon([(24, 4), (32, 4), (36, 26), (28, 22)], DEEP_RED, OUT, 0.8)
        s.Polygon([(43, 4), (35, 4), (31, 26), (39, 22)], TEAL, OUT, 0.8)
        s.Circle(33.5, 34, 15, s.Radial([(0, '#fff0a0'), (0.6, HONEY), (1, '#a86a1a')], 0.4, 0.35, 0.7), OUT, 1.2)
        s.Circle(33.5, 34, 11, 'none', '#a86a1a', 1)
        o.Star(s, 33.5, 34, 7, HONEY_LIGHT, '#a86a1a', 0.8)
        x, y = Polar(33.5, 34, 14, -90 + f * 60)
        o.Sparkle(s, x, y, 5, '#ffffff')
    return _Strip(6, 67, 54, Frame)


def FilmHelp():
    def Frame(s, f, w, h):
        r = (9, 10, 11, 10)[f]
        s.Circle(w / 2, h / 2, r, s.Radial([(0, WHITE), (1, Light(TEAL, 0.4))]), OUT, 1)
        s.Text(w / 2, h / 2 + r * 0.5, '?', r * 1.5, DEEP_RED, weight='bold')
    return _Strip(4, 33, 27, Frame)


def FilmSound():
    # a loudspeaker with notes rising from it
    def Frame(s, f, w, h):
        bottom = h - 30
        s.Rect(12, bottom - 6, 14, 22, Shade(s, '#5a524d', 'h'), OUT, 1.2, rx=2)
        s.Polygon([(26, bottom - 6), (46, bottom - 20), (46, bottom + 30), (26, bottom + 16)], Shade(s, '#6a625d', 'h'), OUT, 1.2)
        for k in range(3):
            r = 8 + k * 7
            op = 1.0 if (k + f) % 3 != 2 else 0.25
            s.Path('M %s %s A %s %s 0 0 1 %s %s' % (F(50), F(bottom + 5 - r), F(r), F(r), F(50), F(bottom + 5 + r)), 'none', DEEP_RED,
                   2, opacity=op)
        for i in range(4):
            y = bottom - 30 - ((i * 38 + f * 12) % 130)
            x = 18 + (i * 17) % 34
            s.Ellipse(x, y, 5, 3.8, TEAL, OUT, 0.8, extra=' transform="rotate(-20 %s %s)"' % (F(x), F(y)))
            s.Line(x + 4.5, y - 1, x + 4.5, y - 17, OUT, 1.4)
            s.Path('M %s %s c 4 2 6 5 5 10' % (F(x + 4.5), F(y - 17)), 'none', OUT, 1.4)
    return _Strip(4, 65, 184, Frame)


STRIPS = [
    ('anim-main', 4, 84, 28, Main),
    ('anim-search', 3, 129, 97, Search),
    ('anim-tables', 4, 153, 53, Tables),
    ('anim-userbook', 8, 123, 109, Userbook),
    ('anim-rate', 5, 59, 97, Rate),
    ('anim-rated', 6, 67, 54, Rated),
    ('anim-film-help', 4, 33, 27, FilmHelp),
    ('anim-film-sound', 4, 65, 184, FilmSound),
]
