"""The kitchen objects: each drawn around its own origin at a nominal size
of 100 units and placed by (x, y, size[, angle]) in picture pixels.

Standing objects (pots, cups, jugs, bottles, loaves, cakes) have their origin
at the middle of their foot, so that y is the table line under them; loose
round things (fruit, vegetables, eggs, plates seen from above) have it at
their centre. The outline keeps about the same width in pixels whatever the
size, so small and large objects look drawn with one pen.
"""

import math

from kit import *  # noqa: F401,F403  (the palette and the canvas)
from kit import Svg, SoftShadow, Shade, Ball, Light, Dark, Mix, F, Pts, Polar


def Begin(s, x, y, size, rotate=0, lw=None, squash=1):
    """Open the object's group; returns the outline width in local units."""
    k = size / 100.0
    if lw is None:
        lw = min(2.0, max(0.7, size * 0.022))
    s.Open(x, y, k, rotate, squash=squash)
    return lw / k


def End(s):
    s.Close()


def Highlight(s, cx, cy, rx, ry, rotate=-30, opacity=0.45):
    s.Ellipse(0, 0, rx, ry, '#ffffff', opacity=opacity,
              extra=' transform="translate(%s %s) rotate(%s)"' % (F(cx), F(cy), F(rotate)))


# ---------------------------------------------------------------- tableware

def Plate(s, x, y, size, rim=TERRACOTTA, flat=0.42, shadow=True, lw=None):
    """A plate seen at an angle; food goes on it after, around (x, y)."""
    sw = Begin(s, x, y, size, lw=lw)
    ry = 50 * flat
    if shadow:
        SoftShadow(s, 3, ry * 0.3, 52, ry * 1.02, 0.26)
    s.Ellipse(0, 0, 50, ry, s.Linear([(0, WHITE), (1, CREAM_DARK)]), OUT, sw)
    if rim:
        s.Ellipse(0, 0, 44.5, ry * 0.86, 'none', rim, sw * 1.3)
    s.Ellipse(0, ry * 0.06, 33, ry * 0.62, s.Linear([(0, '#e6d8b8'), (0.6, WHITE)]), Mix(OUT, CREAM, 0.6), sw * 0.6)
    End(s)


def PlateTop(s, x, y, size, rim=TERRACOTTA, shadow=True, lw=None):
    """A plate seen from straight above."""
    sw = Begin(s, x, y, size, lw=lw)
    if shadow:
        SoftShadow(s, 4, 5, 50, 50, 0.25, 3)
    s.Circle(0, 0, 50, s.Radial([(0, WHITE), (0.7, CREAM_LIGHT), (1, CREAM_DARK)]), OUT, sw)
    if rim:
        s.Circle(0, 0, 45, 'none', rim, sw * 1.2)
        for i in range(24):
            px, py = Polar(0, 0, 47.5, i * 15)
            s.Circle(px, py, 1.2, rim)
    s.Circle(0, 0, 33, s.Radial([(0, WHITE), (1, '#eadcbc')]), Mix(OUT, CREAM, 0.6), sw * 0.5)
    End(s)


def BowlBack(s, x, y, size, color=TERRACOTTA, inside=None, shadow=True, lw=None):
    """The back half of a bowl whose rim centre is (x, y): its shadow, its
    inside and an optional liquid. Draw heaped food next, then BowlFront."""
    sw = Begin(s, x, y, size, lw=lw)
    if shadow:
        SoftShadow(s, 4, 44, 40, 9, 0.3)
    s.Ellipse(0, 0, 50, 14, s.Linear([(0, Dark(color, 0.35)), (1, Dark(color, 0.05))]), OUT, sw)
    if inside:
        s.Ellipse(0, 2, 45, 11, s.Linear([(0, Light(inside, 0.2)), (1, Dark(inside, 0.15))]))
        s.Ellipse(-12, -1, 14, 3, '#ffffff', opacity=0.22)
    End(s)


def BowlFront(s, x, y, size, color=TERRACOTTA, band=CREAM, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    body = 'M -50 0 A 50 14 0 0 0 50 0 C 50 26 34 40 20 44 L -20 44 C -34 40 -50 26 -50 0 Z'
    s.Path(body, Shade(s, color, 'h'), OUT, sw)
    if band:
        s.Path('M -47 12 C -30 22 30 22 47 12', 'none', band, 3.2)
        s.Path('M -44 20 C -28 29 28 29 44 20', 'none', band, 1.2, opacity=0.8)
    s.Path('M -40 6 C -40 20 -32 30 -24 35', 'none', '#ffffff', 2.5, opacity=0.3)
    s.Path('M -20 44 L 20 44 L 17 48 L -17 48 Z', Dark(color, 0.2), OUT, sw)
    End(s)


def Bowl(s, x, y, size, color=TERRACOTTA, inside=None, band=CREAM, lw=None):
    BowlBack(s, x, y, size, color, inside, lw=lw)
    BowlFront(s, x, y, size, color, band, lw=lw)


def Pot(s, x, y, size, color=TERRACOTTA, lid=True, lw=None, contents=None):
    """A cooking pot standing on (x, y); 100 units wide, about 78 high."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 4, 0, 52, 8, 0.3)
    # handles behind the body
    for side in (-1, 1):
        s.Path('M %s -56 C %s -58 %s -44 %s -42' % (F(side * 44), F(side * 60), F(side * 60), F(side * 44)),
               'none', OUT, 9)
        s.Path('M %s -56 C %s -58 %s -44 %s -42' % (F(side * 44), F(side * 60), F(side * 60), F(side * 44)),
               'none', Dark(color, 0.25), 5.5)
    s.Path('M -46 -64 L -46 -8 C -46 2 46 2 46 -8 L 46 -64 Z', Shade(s, color, 'h'), OUT, sw)
    s.Path('M -46 -40 C -46 -32 46 -32 46 -40', 'none', CREAM, 3)
    s.Path('M -36 -58 L -36 -12', 'none', '#ffffff', 4, opacity=0.22)
    if lid:
        s.Ellipse(0, -64, 48, 10, s.Linear([(0, Light(color, 0.2)), (1, Dark(color, 0.2))]), OUT, sw)
        s.Path('M -44 -66 C -30 -84 30 -84 44 -66', s.Linear([(0, Light(color, 0.3)), (1, color)]), OUT, sw)
        s.Ellipse(0, -80, 9, 4.5, Dark(color, 0.3), OUT, sw)
        s.Path('M -6 -81 L -5 -88 L 5 -88 L 6 -81', Dark(color, 0.35), OUT, sw)
        s.Ellipse(0, -88, 7, 3, Light(color, 0.1), OUT, sw)
    else:
        s.Ellipse(0, -64, 46, 10, Dark(color, 0.45), OUT, sw)
        if contents:
            s.Ellipse(0, -62, 42, 8, s.Linear([(0, Light(contents, 0.25)), (1, contents)]))
    End(s)


def Steam(s, x, y, height, width=1.0, opacity=0.75, phase=0):
    """Three rising wisps of steam whose foot is (x, y)."""
    k = height / 100.0
    s.Open(x, y, k)
    for i, dx in enumerate((-14, 0, 14)):
        p = (phase + i) % 3
        sway = (8, -8, 5)[p] * width
        d = 'M %s 0 C %s -25 %s -35 %s -55 C %s -72 %s -82 %s -100' % (
            F(dx), F(dx + sway), F(dx - sway), F(dx), F(dx + sway), F(dx - sway * 0.6), F(dx))
        s.Path(d, 'none', '#ffffff', 7 * width, opacity=opacity * 0.5, extra=' filter="%s"' % s.Blur(2.5))
        s.Path(d, 'none', '#ffffff', 3 * width, opacity=opacity)
    s.Close()


def Cup(s, x, y, size, color=TERRACOTTA, drink='#8b4a22', saucer=True, lw=None):
    """A cup on a saucer standing on (x, y); 100 units wide with the saucer."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -2, 50, 7, 0.28)
    if saucer:
        s.Ellipse(0, -6, 48, 10, s.Linear([(0, WHITE), (1, CREAM_DARK)]), OUT, sw)
        s.Ellipse(0, -7, 30, 5.5, 'none', color, 1.6)
    s.Path('M 28 -48 C 50 -50 50 -22 24 -20', 'none', OUT, 9)
    s.Path('M 28 -48 C 50 -50 50 -22 24 -20', 'none', Light(color, 0.1), 5.5)
    s.Path('M -32 -56 L 32 -56 C 32 -26 20 -10 0 -10 C -20 -10 -32 -26 -32 -56 Z', Shade(s, color, 'h'), OUT, sw)
    s.Path('M -30 -44 C -10 -40 10 -40 30 -44', 'none', CREAM, 2.5)
    s.Ellipse(0, -56, 32, 7, s.Linear([(0, Dark(color, 0.3)), (1, color)]), OUT, sw)
    if drink:
        s.Ellipse(0, -55, 28, 5.2, s.Linear([(0, Dark(drink, 0.2)), (1, Light(drink, 0.2))]))
    s.Path('M -24 -50 C -24 -34 -18 -22 -12 -17', 'none', '#ffffff', 3, opacity=0.3)
    End(s)


def Mug(s, x, y, size, color=OLIVE, drink='#f4ead2', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 40, 6, 0.28)
    s.Path('M 26 -74 C 56 -76 56 -26 26 -26', 'none', OUT, 12)
    s.Path('M 26 -74 C 56 -76 56 -26 26 -26', 'none', color, 7.5)
    s.Path('M -32 -84 L -32 -8 C -32 2 32 2 32 -8 L 32 -84 Z', Shade(s, color, 'h'), OUT, sw)
    s.Ellipse(0, -84, 32, 7, Dark(color, 0.3), OUT, sw)
    if drink:
        s.Ellipse(0, -83, 28, 5, drink)
    for i, yy in enumerate((-60, -52)):
        s.Path('M -32 %s C -10 %s 10 %s 32 %s' % (yy, yy + 4, yy + 4, yy), 'none', CREAM, 2.5 - i)
    s.Path('M -24 -76 L -24 -14', 'none', '#ffffff', 4, opacity=0.25)
    End(s)


def Teapot(s, x, y, size, color=DEEP_RED, lw=None):
    """A round teapot standing on (x, y); 100 units wide with its spout."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 2, -1, 46, 7, 0.3)
    s.Path('M 30 -58 C 60 -62 62 -20 32 -18', 'none', OUT, 10)
    s.Path('M 30 -58 C 60 -62 62 -20 32 -18', 'none', color, 6)
    s.Path('M -30 -36 C -44 -40 -46 -58 -56 -66 L -50 -70 C -40 -62 -34 -52 -24 -52 Z',
           Shade(s, color, 'h'), OUT, sw)
    s.Path('M -40 -6 C -48 -30 -40 -62 0 -64 C 40 -62 48 -30 40 -6 C 30 2 -30 2 -40 -6 Z',
           Ball(s, color, 0.3, 0.25), OUT, sw)
    s.Path('M -42 -30 C -20 -22 20 -22 42 -30', 'none', CREAM, 3)
    for i in range(5):
        px = -28 + i * 14
        s.Circle(px, -24.5 + (abs(px) / 28.0) ** 2 * 2, 2.2, HONEY_LIGHT)
    s.Ellipse(0, -64, 24, 6, Dark(color, 0.25), OUT, sw)
    s.Path('M -20 -66 C -14 -78 14 -78 20 -66', Light(color, 0.15), OUT, sw)
    s.Circle(0, -78, 5, Light(color, 0.2), OUT, sw)
    Highlight(s, -22, -46, 9, 5, -40, 0.4)
    End(s)


def Jug(s, x, y, size, color=CREAM_LIGHT, band=TERRACOTTA, milk=True, lw=None):
    """A milk jug standing on (x, y); about 60 units wide and 100 high."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 38, 6, 0.28)
    s.Path('M 22 -78 C 50 -76 52 -40 30 -28', 'none', OUT, 10)
    s.Path('M 22 -78 C 50 -76 52 -40 30 -28', 'none', color, 6)
    s.Path('M -22 -90 C -22 -66 -38 -46 -36 -20 C -35 -4 -24 0 0 0 C 24 0 35 -4 36 -20 '
           'C 38 -46 22 -66 22 -90 Z', Shade(s, color, 'h'), OUT, sw)
    s.Path('M -22 -90 L -34 -98 L -12 -94 Z', Shade(s, color, 'h'), OUT, sw)
    s.Ellipse(0, -90, 22, 5, Dark(color, 0.15) if not milk else WHITE, OUT, sw)
    if band:
        s.Path('M -33 -34 C -12 -28 12 -28 33 -34', 'none', band, 4)
        s.Path('M -30 -44 C -12 -39 12 -39 30 -44', 'none', band, 1.5)
        for i in range(5):
            s.Circle(-20 + i * 10, -30.5, 1.8, HONEY)
    s.Path('M -26 -62 C -30 -46 -30 -30 -26 -14', 'none', '#ffffff', 4, opacity=0.35)
    End(s)


def Bottle(s, x, y, size, color='#5d6b2e', label=CREAM, cork=True, lw=None):
    """A bottle standing on (x, y); size is its height."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 2, -1, 18, 4, 0.3)
    s.Path('M -16 -60 C -16 -72 -6 -74 -6 -84 L -6 -96 L 6 -96 L 6 -84 C 6 -74 16 -72 16 -60 '
           'L 16 -4 C 16 0 -16 0 -16 -4 Z', Shade(s, color, 'h'), OUT, sw)
    if label:
        s.Rect(-16, -50, 32, 26, label, OUT, sw * 0.7)
        s.Rect(-16, -47, 32, 3, DEEP_RED)
        s.Rect(-10, -40, 20, 2, Dark(label, 0.3))
        s.Rect(-8, -35, 16, 2, Dark(label, 0.3))
    if cork:
        s.Rect(-5.5, -102, 11, 8, WOOD_LIGHT, OUT, sw * 0.8)
    s.Path('M -11 -62 L -11 -8', 'none', '#ffffff', 2.5, opacity=0.35)
    End(s)


def WineGlass(s, x, y, size, wine=DEEP_RED, level=0.55, lw=None):
    """A wine glass standing on (x, y); size is its height."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 2, -1, 16, 3, 0.2)
    bowl = 'M -20 -100 C -22 -76 -18 -54 0 -52 C 18 -54 22 -76 20 -100 Z'
    top = -100 + (1 - level) * 46
    clip = s.ClipRect(-30, top, 60, 60)
    s.Path(bowl, '#ffffff', opacity=0.35)
    s.Open(clip=clip)
    s.Path(bowl, s.Linear([(0, Light(wine, 0.1)), (1, Dark(wine, 0.3))], 0, 0, 1, 0))
    s.Close()
    s.Ellipse(0, top, 19.5 - (1 - level) * 2, 3, Light(wine, 0.15))
    s.Path(bowl, 'none', OUT, sw * 0.8)
    s.Path('M -1.5 -52 L -2 -6 L 2 -6 L 1.5 -52 Z', '#efe9dd', OUT, sw * 0.6)
    s.Ellipse(0, -4, 16, 4, '#efe9dd', OUT, sw * 0.8)
    s.Path('M -14 -94 C -16 -80 -14 -68 -8 -62', 'none', '#ffffff', 2.5, opacity=0.7)
    End(s)


def Jar(s, x, y, size, contents=HONEY, cloth=DEEP_RED, label=True, lw=None):
    """A jar of honey or jam with a cloth cap, standing on (x, y)."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 36, 6, 0.28)
    s.Path('M -30 -72 L -30 -8 C -30 0 30 0 30 -8 L 30 -72 Z',
           s.Linear([(0, Light(contents, 0.25)), (0.5, contents), (1, Dark(contents, 0.3))], 0, 0, 1, 0), OUT, sw)
    s.Path('M -22 -66 L -22 -12', 'none', '#ffffff', 5, opacity=0.35)
    if label:
        s.Rect(-20, -50, 40, 22, CREAM, OUT, sw * 0.7, rx=3)
        s.Path('M -12 -39 C -6 -45 6 -33 12 -39', 'none', DEEP_RED, 2)
    # cloth cap over the lid, tied with a string
    s.Path('M -36 -70 C -38 -80 -30 -90 0 -90 C 30 -90 38 -80 36 -70 C 30 -64 24 -72 14 -66 '
           'C 6 -62 -6 -62 -14 -66 C -24 -72 -30 -64 -36 -70 Z', cloth, OUT, sw)
    for i in range(-2, 3):
        s.Line(i * 12, -90, i * 12 + 3, -64, '#ffffff', 2.2, opacity=0.55)
    s.Path('M -31 -74 C -10 -70 10 -70 31 -74', 'none', HONEY_LIGHT, 2.4)
    End(s)


# ---------------------------------------------------------------- utensils

def Spoon(s, x, y, size, angle=0, color=WOOD_LIGHT, lw=None):
    """A spoon centred on (x, y), its bowl towards the angle given."""
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -2.5 C -30 -3.2 0 -2.2 22 -1.6 L 22 1.6 C 0 2.2 -30 3.2 -50 2.5 C -52 1 -52 -1 -50 -2.5 Z',
           Shade(s, color), OUT, sw)
    s.Ellipse(36, 0, 15, 9.5, Ball(s, color, 0.6, 0.3), OUT, sw)
    s.Ellipse(38, -1.5, 8, 4, Dark(color, 0.12), opacity=0.8)
    End(s)


def Fork(s, x, y, size, angle=0, color=STEEL, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -3 C -30 -4 0 -2.5 14 -2 L 14 2 C 0 2.5 -30 4 -50 3 Z', Shade(s, color), OUT, sw)
    s.Path('M 12 -7 C 16 -8 22 -8 24 -7 L 50 -7 L 50 -4.6 L 26 -4.6 L 26 -2 L 50 -2 L 50 0.6 L 26 0.6 '
           'L 26 3.2 L 50 3.2 L 50 5.8 L 26 5.8 C 22 7.6 16 7.6 12 7 Z', Shade(s, color), OUT, sw)
    End(s)


def Knife(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -4 L -8 -4 L -8 4 L -50 4 C -53 2 -53 -2 -50 -4 Z', Shade(s, WOOD_DARK), OUT, sw)
    for px in (-40, -24):
        s.Circle(px, 0, 1.5, STEEL)
    s.Path('M -8 -5 L 44 -5 C 50 -4 52 0 50 3 L -8 5 Z', s.Linear([(0, '#f1efe9'), (1, STEEL)]), OUT, sw)
    End(s)


def Ladle(s, x, y, size, angle=0, color=STEEL, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -2 L 26 -2 L 26 2 L -50 2 Z', Shade(s, color), OUT, sw)
    s.Circle(-47, 0, 3, 'none', OUT, sw)
    s.Path('M 24 -6 C 34 -4 30 14 40 16 C 56 18 62 -2 48 -8 Z', Shade(s, color), OUT, sw)
    End(s)


def Whisk(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -4 L -10 -4 L -10 4 L -50 4 C -53 2 -53 -2 -50 -4 Z', Shade(s, TERRACOTTA), OUT, sw)
    for wide in (16, 10, 4):
        s.Path('M -10 -2 C 20 -%s 50 -%s 50 0 C 50 %s 20 %s -10 2' % (wide, wide, wide, wide), 'none', STEEL_DARK, 1.8)
    End(s)


def RollingPin(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Rect(-50, -4, 14, 8, Shade(s, WOOD), OUT, sw, rx=3.5)
    s.Rect(36, -4, 14, 8, Shade(s, WOOD), OUT, sw, rx=3.5)
    s.Rect(-36, -10, 72, 20, Shade(s, WOOD_LIGHT), OUT, sw, rx=6)
    s.Line(-30, -5, 30, -5, '#ffffff', 2.5, opacity=0.35)
    End(s)


# ---------------------------------------------------------------- bread, dishes

def Loaf(s, x, y, size, color='#c9853f', lw=None):
    """A round loaf standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 50, 8, 0.3)
    s.Path('M -50 -6 C -54 -40 -26 -56 0 -56 C 26 -56 54 -40 50 -6 C 40 2 -40 2 -50 -6 Z',
           Ball(s, color, 0.4, 0.2), OUT, sw)
    for dx in (-22, 0, 22):
        s.Path('M %s -44 C %s -40 %s -30 %s -24' % (F(dx - 8), F(dx - 2), F(dx + 4), F(dx + 8)),
               'none', Light(color, 0.45), 4)
        s.Path('M %s -44 C %s -40 %s -30 %s -24' % (F(dx - 8), F(dx - 2), F(dx + 4), F(dx + 8)),
               'none', Dark(color, 0.3), 1.2)
    Highlight(s, -24, -38, 10, 4, -30, 0.3)
    End(s)


def Baguette(s, x, y, size, angle=0, color='#cf8f45', lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 2 C -52 -10 -40 -14 0 -13 C 40 -14 52 -10 50 2 C 48 12 30 12 0 12 C -30 12 -48 12 -50 2 Z',
           Ball(s, color, 0.5, 0.2), OUT, sw)
    for i in range(5):
        cx = -34 + i * 17
        s.Path('M %s -6 C %s -9 %s -9 %s -4' % (F(cx - 7), F(cx - 2), F(cx + 3), F(cx + 8)), 'none',
               Light(color, 0.45), 3.5)
    End(s)


def BreadSlice(s, x, y, size, angle=0, lw=None, rye=False):
    """A slice of bread standing on its edge; rye is dark, with caraway."""
    sw = Begin(s, x, y, size, angle, lw)
    d = 'M -40 40 L -40 -10 C -52 -18 -50 -44 -26 -44 C -14 -56 14 -56 26 -44 C 50 -44 52 -18 40 -10 L 40 40 Z'
    s.Path(d, '#3e2216' if rye else '#a8682e', OUT, sw)
    crumb = [(0, '#8e5e3e'), (1, '#6a3e26')] if rye else [(0, '#fbeccb'), (1, '#eed3a0')]
    s.Path('M -34 34 L -34 -8 C -44 -16 -42 -38 -24 -38 C -12 -48 12 -48 24 -38 C 42 -38 44 -16 34 -8 L 34 34 Z',
           s.Radial(crumb))
    for px, py in ((-14, -20), (8, -10), (-6, 10), (16, 18), (-20, 22), (12, -30)):
        s.Ellipse(px, py, 2.2, 1.4, '#4e2c1a' if rye else '#d9b57a')
    if rye:
        for px, py, a in ((-4, -26, 30), (20, -2, -20), (-22, 4, 60), (6, 26, 10), (-12, -6, -40)):
            s.Ellipse(0, 0, 2.6, 1, '#2a160c', extra=' transform="translate(%s %s) rotate(%s)"' % (F(px), F(py), F(a)))
    End(s)


def Pancakes(s, x, y, size, topping=DEEP_RED, lw=None):
    """A stack of thin pancakes on a plate centred on (x, y)."""
    Plate(s, x, y + size * 0.05, size * 1.25, lw=lw)
    sw = Begin(s, x, y, size, lw=lw)
    for i in range(7):
        cy = -i * 5.2
        s.Ellipse(i % 2 * 1.5 - 0.7, cy, 38 - i * 0.4, 13, s.Linear([(0, '#f4c76a'), (1, '#c98a35')]), OUT, sw * 0.8)
        s.Path('M %s %s C -10 %s 10 %s %s %s' % (F(-36), F(cy + 3), F(cy + 12), F(cy + 12), F(36), F(cy + 3)),
               'none', '#a86a28', 1, opacity=0.6)
    top = -6 * 5.2
    s.Ellipse(0, top, 37, 12.5, s.Radial([(0, '#f7d98a'), (1, '#dba048')]), OUT, sw * 0.8)
    for px, py in ((-18, top + 2), (12, top - 3), (2, top + 5), (-6, top - 5)):
        s.Ellipse(px, py, 3.5, 1.5, '#b8772f', opacity=0.55)
    if topping:
        s.Path('M -14 %s C -20 %s -4 %s 4 %s C 18 %s 20 %s 8 %s C 2 %s -8 %s -14 %s Z' % (
            F(top - 2), F(top - 10), F(top - 12), F(top - 9), F(top - 10), F(top - 2), F(top + 2),
            F(top + 6), F(top + 3), F(top - 2)), s.Radial([(0, Light(topping, 0.3)), (1, topping)]), OUT, sw * 0.7)
        s.Path('M 12 %s C 16 %s 14 %s 18 %s' % (F(top - 1), F(top + 6), F(top + 12), F(top + 16)), 'none',
               topping, 2.5)
        s.Ellipse(-4, top - 7, 4, 1.5, '#ffffff', opacity=0.5)
    End(s)


def PizzaTop(s, x, y, size, squash=1.0, slices=True, lw=None):
    """A whole pizza seen from above, centred on (x, y)."""
    sw = Begin(s, x, y, size, lw=lw, squash=squash)
    SoftShadow(s, 3, 4, 50, 50, 0.3, 3)
    s.Circle(0, 0, 50, s.Radial([(0, '#e8b062'), (0.85, '#d69445'), (1, '#a8652b')]), OUT, sw)
    s.Circle(0, 0, 42, s.Radial([(0, '#d8502c'), (1, '#b23a22')]))
    blobs = [(-18, -20, 12, 9), (14, -24, 11, 8), (26, 2, 10, 12), (4, 4, 13, 10), (-24, 8, 11, 10),
             (-8, 26, 12, 8), (18, 24, 10, 8), (-30, -6, 6, 8), (0, -34, 8, 5)]
    for bx, by, rx, ry in blobs:
        s.Ellipse(bx, by, rx, ry, s.Radial([(0, '#fff1c0'), (1, '#f2cf78')]), opacity=0.95)
    for px, py in ((-20, -6), (10, -12), (22, 14), (-6, 16), (-12, -28), (28, -14), (2, 34), (-32, 20)):
        s.Circle(px, py, 7, s.Radial([(0, '#c9463a'), (1, '#8d2420')]), Dark(DEEP_RED, 0.4), sw * 0.5)
        s.Circle(px - 2, py - 2, 1.2, '#e99a80')
        s.Circle(px + 2, py + 1.5, 0.9, '#e99a80')
    for px, py in ((0, -18), (16, 8), (-26, 24), (-14, 2), (30, 28)):
        s.Circle(px, py, 3.2, 'none', '#2d2a22', 2)
    for px, py, a in ((6, 18, 30), (-16, -14, -40), (24, -28, 80), (-34, -2, 10)):
        s.Path('M 0 0 C 3 -3 8 -3 10 0 C 8 3 3 3 0 0 Z', OLIVE, extra=' transform="translate(%s %s) rotate(%s) scale(1.2)"' % (px, py, a))
    if slices:
        for i in range(3):
            a = math.radians(i * 60 + 15)
            s.Line(-42 * math.cos(a), -42 * math.sin(a), 42 * math.cos(a), 42 * math.sin(a), '#7a2a16', 1, 0.45)
    End(s)


def Pie(s, x, y, size, filling=DEEP_RED, lw=None):
    """A lattice pie in its tin, standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 52, 9, 0.3)
    s.Path('M -50 -22 L -44 -4 C -30 4 30 4 44 -4 L 50 -22 Z', s.Linear([(0, STEEL), (1, STEEL_DARK)], 0, 0, 1, 0), OUT, sw)
    s.Ellipse(0, -24, 50, 18, s.Linear([(0, '#d99a4e'), (1, '#b5702e')]), OUT, sw)
    s.Ellipse(0, -24, 43, 14.5, s.Radial([(0, Light(filling, 0.15)), (1, Dark(filling, 0.25))]))
    clip = s.ClipPath('M -43 -24 A 43 14.5 0 1 0 43 -24 A 43 14.5 0 1 0 -43 -24 Z')
    s.Open(clip=clip)
    for i in range(-3, 4):
        s.Path('M %s -44 L %s -4' % (F(i * 13 - 8), F(i * 13 + 8)), 'none', '#9c5f26', 7.5)
        s.Path('M %s -44 L %s -4' % (F(i * 13 - 8), F(i * 13 + 8)), 'none', '#e9b466', 5.5)
    for j in range(-2, 3):
        yy = -24 + j * 6.5
        s.Line(-50, yy, 50, yy, '#9c5f26', 6.5)
        s.Line(-50, yy, 50, yy, '#eebd70', 4.5)
    s.Close()
    for i in range(28):
        px, py = Polar(0, 0, 1, i * 360 / 28)
        s.Circle(px * 46.5, -24 + py * 16, 3.6, '#e3a85a', Dark('#c9853f', 0.25), sw * 0.5)
    End(s)


def Cake(s, x, y, size, frosting=CREAM_LIGHT, sponge='#e8b46a', candles=0, berries=True, lw=None):
    """A round layer cake on a stand, standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 40, 6, 0.3)
    s.Path('M -16 0 L -10 -10 L 10 -10 L 16 0 Z', s.Linear([(0, WHITE), (1, STEEL)], 0, 0, 1, 0), OUT, sw)
    s.Ellipse(0, -12, 52, 9, s.Linear([(0, WHITE), (1, CREAM_DARK)]), OUT, sw)
    s.Path('M -44 -60 L -44 -16 C -44 -8 44 -8 44 -16 L 44 -60 Z', s.Linear([(0, Light(sponge, 0.2)), (0.5, sponge), (1, Dark(sponge, 0.2))], 0, 0, 1, 0), OUT, sw)
    for yy in (-44, -30):
        s.Path('M -44 %s C -20 %s 20 %s 44 %s' % (yy, yy + 8, yy + 8, yy), 'none', DEEP_RED, 3.5)
        s.Path('M -44 %s C -20 %s 20 %s 44 %s' % (yy - 3, yy + 5, yy + 5, yy - 3), 'none', frosting, 2)
    s.Ellipse(0, -60, 44, 11, s.Linear([(0, WHITE), (1, frosting)]), OUT, sw)
    drip = 'M -44 -60 ' + ' '.join('C %s -48 %s -48 %s -56' % (F(-44 + i * 11 + 2), F(-44 + i * 11 + 7), F(-44 + (i + 1) * 11))
                                 for i in range(8)) + ' L 44 -60 Z'
    s.Path(drip, frosting, OUT, sw * 0.6)
    if berries:
        for i in range(5):
            bx = -30 + i * 15
            by = -62 + (i % 2) * 4
            s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
                F(bx), F(by + 5), F(bx - 6), F(by + 2), F(bx - 6), F(by - 6), F(bx), F(by - 4),
                F(bx + 6), F(by - 6), F(bx + 6), F(by + 2), F(bx), F(by + 5)), '#d42f2c', OUT, sw * 0.5)
            s.Path('M %s %s l -3 -3 l 3 1 l 3 -1 Z' % (F(bx), F(by - 4)), OLIVE)
    for i in range(candles):
        cx = (i - (candles - 1) / 2.0) * 14
        cy = -64 - (1 if i % 2 else 3)
        s.Rect(cx - 2.5, cy - 24, 5, 24, s.Linear([(0, '#ffffff'), (1, '#e9d7b0')], 0, 0, 1, 0), OUT, sw * 0.5)
        for k in range(3):
            s.Line(cx - 2.5, cy - 20 + k * 7, cx + 2.5, cy - 17 + k * 7, DEEP_RED, 1.4)
        s.Circle(cx, cy - 32, 8, HONEY_LIGHT, opacity=0.55, extra=' filter="%s"' % s.Blur(3))
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(cx), F(cy - 25), F(cx - 5), F(cy - 28), F(cx - 2), F(cy - 34), F(cx), F(cy - 39),
            F(cx + 2), F(cy - 34), F(cx + 5), F(cy - 28), F(cx), F(cy - 25)), s.Linear([(0, '#fff4b0'), (1, '#f08a28')]))
    End(s)


def CheeseWedge(s, x, y, size, lw=None):
    """A wedge of cheese standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 50, 7, 0.28)
    s.Polygon([(-50, -4), (30, 0), (30, -34), (-50, -40)], s.Linear([(0, '#f6d56e'), (1, '#e2ad3c')]), OUT, sw)
    s.Polygon([(30, 0), (50, -10), (50, -44), (30, -34)], '#d9a238', OUT, sw)
    s.Polygon([(-50, -40), (30, -34), (50, -44), (-20, -50)], '#fbe7a0', OUT, sw)
    for px, py, r in ((-30, -24, 6), (-4, -14, 4), (12, -26, 7), (-18, -10, 3), (20, -10, 3.5)):
        s.Ellipse(px, py, r, r * 0.8, '#d8a43e', Dark('#d8a43e', 0.2), sw * 0.4)
    s.Ellipse(40, -28, 3, 4, '#c08f2e')
    End(s)


def Fish(s, x, y, size, angle=0, color='#d88a5c', lw=None):
    """A whole baked fish lying along the x axis, centred on (x, y)."""
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M 34 0 L 52 -16 C 48 -6 48 6 52 16 Z', Dark(color, 0.1), OUT, sw)
    s.Path('M -50 0 C -40 -20 -10 -26 14 -20 C 26 -16 34 -6 36 0 C 34 6 26 16 14 20 C -10 26 -40 20 -50 0 Z',
           s.Linear([(0, Light(color, 0.25)), (0.6, color), (1, Dark(color, 0.25))]), OUT, sw)
    s.Path('M -8 -22 C -2 -30 8 -30 14 -20', Dark(color, 0.1), OUT, sw * 0.8)
    s.Path('M -30 -12 C -26 0 -26 6 -30 14', 'none', Dark(color, 0.3), 1.5)
    for i in range(4):
        for j in range(2):
            cx = -18 + i * 10
            cy = -7 + j * 10 + (i % 2) * 3
            s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx), F(cy - 4), F(cx + 4), F(cy - 2), F(cx + 4), F(cy + 2), F(cx), F(cy + 4)),
                   'none', Dark(color, 0.25), 1)
    s.Circle(-38, -5, 3.5, WHITE, OUT, sw * 0.6)
    s.Circle(-38.5, -5, 1.6, OUT)
    s.Path('M -50 0 C -46 2 -44 3 -40 3', 'none', OUT, 1)
    End(s)


def RoastChicken(s, x, y, size, lw=None, colour='#d4863a'):
    """A roast bird on its back, standing on (x, y), 100 units wide; a
    darker colour makes a duck."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, -1, 48, 7, 0.3)
    skin = s.Radial([(0, Light(colour, 0.4)), (0.6, colour), (1, Dark(colour, 0.3))], 0.45, 0.35, 0.65, 0.4, 0.25)
    for side in (-1, 1):
        s.Path('M %s -20 C %s -40 %s -50 %s -52' % (F(side * 30), F(side * 44), F(side * 44), F(side * 40)),
               'none', OUT, 16)
        s.Path('M %s -20 C %s -40 %s -50 %s -52' % (F(side * 30), F(side * 44), F(side * 44), F(side * 40)),
               'none', Dark(colour, 0.05), 12.5)
        s.Path('M %s -50 L %s -62' % (F(side * 40), F(side * 36)), 'none', OUT, 6)
        s.Path('M %s -50 L %s -62' % (F(side * 40), F(side * 36)), 'none', CREAM_LIGHT, 3.5)
        for k in range(5):
            a = -90 + (k - 2) * 25
            px, py = Polar(side * 36, -64, 6, a)
            s.Line(side * 36, -64, px, py, WHITE, 2.2)
        s.Circle(side * 36, -64, 3.2, WHITE, OUT, sw * 0.5)
    s.Path('M -46 -6 C -56 -30 -30 -50 0 -48 C 30 -50 56 -30 46 -6 C 34 2 -34 2 -46 -6 Z', skin, OUT, sw)
    s.Path('M -20 -38 C -10 -44 10 -44 20 -38', 'none', Light(colour, 0.5), 3, opacity=0.7)
    s.Path('M -30 -14 C -20 -8 20 -8 30 -14', 'none', '#8a4a1c', 1.5, opacity=0.6)
    End(s)


def Dumplings(s, x, y, size, count=7, lw=None):
    """Dumplings (pelmeni) heaped on a plate centred on (x, y)."""
    Plate(s, x, y, size * 1.3, rim=OLIVE, lw=lw)
    sw = Begin(s, x, y, size, lw=lw)
    spots = [(-22, -4), (0, -8), (22, -4), (-12, 6), (12, 6), (-30, 6), (30, 6), (0, 16), (-8, -16)][:count]
    for px, py in sorted(spots, key=lambda p: p[1]):
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(px - 14), F(py + 3), F(px - 14), F(py - 12), F(px + 14), F(py - 12), F(px + 14), F(py + 3),
            F(px + 8), F(py + 8), F(px - 8), F(py + 8), F(px - 14), F(py + 3)),
            s.Linear([(0, '#fff8e6'), (1, '#e9d7ae')]), OUT, sw * 0.8)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(px - 11), F(py), F(px - 6), F(py - 6), F(px + 6), F(py - 6), F(px + 11), F(py)),
               'none', '#cdb88a', 1.2)
    s.Ellipse(6, -18, 8, 4, '#ffffff', OUT, sw * 0.5)
    for px, py in ((-2, -20), (14, -14), (-20, 16)):
        s.Path('M 0 0 l 2 -5 l 2 5 Z', OLIVE, extra=' transform="translate(%s %s)"' % (px, py))
    End(s)


# ---------------------------------------------------------------- fruit and vegetables

def Tomato(s, x, y, size, color='#d6392b', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -40 C 30 -46 52 -26 50 0 C 48 28 26 44 0 44 C -26 44 -48 28 -50 0 C -52 -26 -30 -46 0 -40 Z',
           Ball(s, color), OUT, sw)
    s.Path('M -18 -38 C -26 -20 -26 10 -14 36', 'none', Dark(color, 0.25), 1.2, opacity=0.6)
    s.Path('M 18 -38 C 26 -20 26 10 14 36', 'none', Dark(color, 0.25), 1.2, opacity=0.6)
    pts = []
    for i in range(10):
        r = 22 if i % 2 == 0 else 6
        pts.append(Polar(0, -38, r, i * 36 - 90))
    s.Polygon([(px, py * 0.6 - 15) for px, py in pts], OLIVE, OUT, sw * 0.6)
    s.Rect(-2.5, -54, 5, 12, OLIVE_DARK, rx=2)
    Highlight(s, -22, -20, 10, 6)
    End(s)


def Apple(s, x, y, size, color='#c8352e', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -34 C 20 -48 52 -36 50 0 C 48 34 24 50 0 44 C -24 50 -48 34 -50 0 C -52 -36 -20 -48 0 -34 Z',
           Ball(s, color), OUT, sw)
    s.Path('M 0 -34 C 2 -42 4 -48 8 -56', 'none', BROWN, 4)
    s.Path('M 6 -46 C 14 -60 30 -60 36 -56 C 28 -46 16 -42 6 -46 Z', Shade(s, OLIVE), OUT, sw * 0.7)
    Highlight(s, -24, -16, 9, 6)
    End(s)


def Pear(s, x, y, size, color='#cdbf4a', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -50 C 14 -50 16 -30 20 -14 C 40 0 44 40 0 50 C -44 40 -40 0 -20 -14 C -16 -30 -14 -50 0 -50 Z',
           Ball(s, color, 0.35, 0.5), OUT, sw)
    s.Path('M 0 -50 C 0 -56 2 -60 6 -64', 'none', BROWN, 3.5)
    s.Path('M 3 -58 C 10 -70 24 -68 28 -64 C 20 -56 10 -54 3 -58 Z', Shade(s, OLIVE), OUT, sw * 0.7)
    Highlight(s, -18, 10, 7, 10, -10)
    End(s)


def Lemon(s, x, y, size, angle=0, color='#f1cd3d', lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -52 0 C -46 -30 -20 -36 0 -35 C 20 -36 46 -30 52 0 C 46 30 20 36 0 35 C -20 36 -46 30 -52 0 Z',
           Ball(s, color), OUT, sw)
    s.Path('M -52 0 L -58 -2 L -56 3 Z', color, OUT, sw * 0.7)
    s.Path('M 52 0 L 58 -2 L 56 3 Z', color, OUT, sw * 0.7)
    Highlight(s, -16, -16, 12, 5, -12)
    End(s)


def LemonSlice(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Circle(0, 0, 50, '#f1cd3d', OUT, sw)
    s.Circle(0, 0, 43, '#fdf3c4')
    for i in range(8):
        a = i * 45
        p1 = Polar(0, 0, 38, a - 18)
        p2 = Polar(0, 0, 38, a + 18)
        s.Path('M 0 0 L %s %s A 38 38 0 0 1 %s %s Z' % (F(p1[0]), F(p1[1]), F(p2[0]), F(p2[1])), '#f6d857')
    End(s)


def Orange(s, x, y, size, color='#ec8a2a', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Circle(0, 0, 48, Ball(s, color), OUT, sw)
    for px, py in ((-10, -20), (14, -6), (-20, 10), (6, 20), (24, 18), (20, -26), (-28, -6)):
        s.Circle(px, py, 1.4, Dark(color, 0.2), opacity=0.6)
    s.Path('M -4 -46 L 0 -50 L 4 -46', 'none', OLIVE_DARK, 3)
    s.Path('M 2 -48 C 10 -62 24 -62 30 -58 C 22 -48 12 -44 2 -48 Z', Shade(s, OLIVE), OUT, sw * 0.7)
    Highlight(s, -22, -20, 10, 6)
    End(s)


def Carrot(s, x, y, size, angle=0, lw=None):
    """A carrot lying along the x axis, leaves to the left, centred."""
    sw = Begin(s, x, y, size, angle, lw)
    for a in (-30, -10, 12):
        p = Polar(-34, 0, 24, 180 + a)
        s.Path('M -34 0 Q %s %s %s %s' % (F((p[0] - 34) / 2 - 8), F(p[1] / 2 - 4), F(p[0]), F(p[1])), 'none', OLIVE_DARK, 3.5)
        s.Path('M -34 0 Q %s %s %s %s' % (F((p[0] - 34) / 2 - 8), F(p[1] / 2 - 4), F(p[0]), F(p[1])), 'none', OLIVE_LIGHT, 1.5)
    s.Path('M -36 -11 C -10 -12 30 -6 52 0 C 30 6 -10 12 -36 11 C -40 6 -40 -6 -36 -11 Z',
           s.Linear([(0, '#f7a24a'), (0.5, '#e57a23'), (1, '#b8561a')]), OUT, sw)
    for px in (-18, -2, 14, 28):
        s.Line(px, -7 + px * 0.1, px + 4, -5 + px * 0.1, '#a94c15', 1.3)
    End(s)


def Onion(s, x, y, size, color='#c98a3e', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -52 C 8 -38 44 -26 44 8 C 44 36 22 46 0 46 C -22 46 -44 36 -44 8 C -44 -26 -8 -38 0 -52 Z',
           Ball(s, color, 0.35, 0.35), OUT, sw)
    for k in (-26, -12, 12, 26):
        s.Path('M %s -36 C %s -10 %s 20 %s 42' % (F(k * 0.2), F(k * 1.1), F(k * 1.1), F(k * 0.4)), 'none',
               Dark(color, 0.25), 1.2, opacity=0.7)
    for a in (-30, 0, 30):
        p = Polar(0, 46, 8, 90 + a)
        s.Line(0, 46, p[0], p[1], BROWN, 1.3)
    Highlight(s, -20, -4, 6, 12, 10)
    End(s)


def Garlic(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -50 C 4 -36 40 -24 42 6 C 44 34 20 44 0 44 C -20 44 -44 34 -42 6 C -40 -24 -4 -36 0 -50 Z',
           Ball(s, '#f4ecdc', 0.4, 0.4), OUT, sw)
    for k in (-22, 0, 22):
        s.Path('M %s -30 C %s -6 %s 20 %s 42' % (F(k * 0.2), F(k * 1.2), F(k * 1.2), F(k * 0.5)), 'none', '#b58aa0', 1.4)
    End(s)


def Pepper(s, x, y, size, color='#c8302a', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M -30 -30 C -48 -30 -50 0 -44 20 C -38 44 -20 46 -10 40 C -4 46 4 46 10 40 C 20 46 38 44 44 20 '
           'C 50 0 48 -30 30 -30 C 18 -36 -18 -36 -30 -30 Z', Ball(s, color, 0.35, 0.3), OUT, sw)
    s.Path('M -12 -30 C -14 -6 -12 20 -10 40', 'none', Dark(color, 0.3), 1.3)
    s.Path('M 12 -30 C 14 -6 12 20 10 40', 'none', Dark(color, 0.3), 1.3)
    s.Path('M -16 -32 C -8 -40 8 -40 16 -32 C 8 -28 -8 -28 -16 -32 Z', OLIVE, OUT, sw * 0.7)
    s.Path('M 0 -36 C 0 -46 6 -52 12 -54', 'none', OLIVE_DARK, 5)
    Highlight(s, -28, -10, 5, 11, 10)
    End(s)


def Cucumber(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 -2 C -50 -14 -40 -15 0 -14 C 40 -15 50 -12 50 0 C 50 12 40 15 0 14 C -40 15 -50 12 -50 -2 Z',
           s.Linear([(0, '#8da646'), (0.5, '#5f7a2a'), (1, '#3e5219')]), OUT, sw)
    for i in range(9):
        s.Circle(-38 + i * 9.5, -5 + (i % 3) * 4, 1.3, '#cad88a')
    s.Path('M -42 -8 C -20 -10 20 -10 42 -8', 'none', '#ffffff', 2, opacity=0.25)
    s.Ellipse(50, 0, 2, 3, OLIVE_DARK)
    End(s)


def Strawberry(s, x, y, size, angle=0, color='#d8302e', lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M 0 48 C -22 40 -44 8 -40 -16 C -36 -36 -14 -38 0 -32 C 14 -38 36 -36 40 -16 C 44 8 22 40 0 48 Z',
           Ball(s, color, 0.35, 0.3), OUT, sw)
    for px, py in ((-22, -14), (-6, -18), (10, -18), (26, -12), (-28, 2), (-12, -2), (4, -4), (20, 0),
                   (32, 4), (-18, 16), (-2, 12), (14, 14), (-8, 28), (8, 28), (0, 40)):
        s.Ellipse(px, py, 1.6, 2.4, HONEY_LIGHT)
    pts = []
    for i in range(12):
        r = 26 if i % 2 == 0 else 8
        pts.append(Polar(0, 0, r, i * 30 + 15))
    s.Polygon([(px, py * 0.45 - 32) for px, py in pts], OLIVE, OUT, sw * 0.6)
    s.Path('M 0 -34 C 0 -42 2 -46 6 -50', 'none', OLIVE_DARK, 3.5)
    Highlight(s, -20, -20, 7, 4, -30, 0.4)
    End(s)


def Cherries(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M -18 18 C -14 -10 -4 -30 6 -46', 'none', OLIVE_DARK, 3)
    s.Path('M 20 22 C 18 -6 12 -30 6 -46', 'none', OLIVE_DARK, 3)
    s.Path('M 6 -46 C 16 -58 34 -56 40 -50 C 30 -40 16 -40 6 -46 Z', Shade(s, OLIVE), OUT, sw * 0.7)
    for cx, cy in ((-18, 30), (20, 34)):
        s.Circle(cx, cy, 20, Ball(s, '#a8182a'), OUT, sw)
        Highlight(s, cx - 8, cy - 8, 5, 3)
    End(s)


def Grapes(s, x, y, size, color='#6c3a6a', lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M 0 -40 C 2 -48 6 -52 10 -56', 'none', BROWN, 4)
    s.Path('M 4 -46 C 14 -62 34 -60 42 -54 C 30 -42 16 -40 4 -46 Z', Shade(s, OLIVE), OUT, sw * 0.7)
    rows = [(-36, 4), (-20, 4), (-4, 3), (12, 2), (28, 1)]
    for ry, n in rows:
        for i in range(n):
            cx = (i - (n - 1) / 2.0) * 17
            s.Circle(cx, ry, 10, Ball(s, color, 0.35, 0.3), OUT, sw * 0.7)
            s.Circle(cx - 3.5, ry - 3.5, 2.2, '#ffffff', opacity=0.45)
    End(s)


def Eggplant(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -30 -8 C -20 -20 10 -26 34 -18 C 54 -10 54 16 34 20 C 10 24 -10 10 -30 8 Z',
           s.Linear([(0, '#8c4b86'), (0.5, '#5c2a58'), (1, '#3a1838')]), OUT, sw)
    s.Path('M -26 -12 C -34 -8 -38 0 -34 6 C -30 10 -22 10 -24 0 Z', OLIVE, OUT, sw * 0.7)
    s.Path('M -34 0 L -50 -4', 'none', OLIVE_DARK, 5)
    s.Path('M 0 -14 C 14 -18 30 -16 40 -10', 'none', '#ffffff', 2.5, opacity=0.35)
    End(s)


def Cabbage(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M -50 10 C -56 -20 -30 -46 0 -44 C 30 -46 56 -20 50 10 C 46 36 24 48 0 46 C -24 48 -46 36 -50 10 Z',
           s.Radial([(0, '#d5e3a0'), (0.7, '#a9c062'), (1, '#6f8a34')]), OUT, sw)
    s.Path('M -34 -30 C -14 -20 -10 10 -18 40', 'none', '#6f8a34', 1.8)
    s.Path('M 34 -30 C 14 -20 10 10 18 40', 'none', '#6f8a34', 1.8)
    s.Path('M -10 -42 C 0 -20 0 10 0 44', 'none', '#eef3d0', 2.2)
    for side in (-1, 1):
        for t in (-16, 2, 20):
            s.Path('M 0 %s C %s %s %s %s %s %s' % (F(t), F(side * 10), F(t - 4), F(side * 18), F(t - 8), F(side * 26), F(t - 6)),
                   'none', '#eef3d0', 1.2)
    End(s)


def Potato(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M -46 -4 C -46 -28 -20 -34 4 -32 C 30 -36 50 -20 48 4 C 46 26 20 34 -4 32 C -30 32 -46 18 -46 -4 Z',
           Ball(s, '#c9a063', 0.4, 0.3), OUT, sw)
    for px, py in ((-24, -10), (8, -18), (20, 10), (-8, 16), (34, -6)):
        s.Ellipse(px, py, 2.5, 1.5, '#8a6a3a')
    End(s)


def Mushroom(s, x, y, size, color='#9a5a2c', lw=None):
    """A cep standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 2, -1, 30, 5, 0.28)
    s.Path('M -16 -40 C -20 -20 -24 -8 -22 -2 C -10 2 10 2 22 -2 C 24 -8 20 -20 16 -40 Z',
           s.Linear([(0, '#fbf2dc'), (1, '#d8c49a')], 0, 0, 1, 0), OUT, sw)
    s.Path('M -48 -40 C -50 -80 50 -80 48 -40 C 30 -32 -30 -32 -48 -40 Z', Ball(s, color, 0.35, 0.2), OUT, sw)
    s.Path('M -30 -60 C -20 -68 0 -70 10 -68', 'none', '#ffffff', 3, opacity=0.3)
    End(s)


def Egg(s, x, y, size, color='#f1dcb8', angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M 0 -50 C 26 -50 38 -10 38 12 C 38 36 20 50 0 50 C -20 50 -38 36 -38 12 C -38 -10 -26 -50 0 -50 Z',
           s.Radial([(0, Light(color, 0.6)), (0.6, color), (1, Dark(color, 0.18))], 0.4, 0.4, 0.65, 0.35, 0.3), OUT, sw)
    Highlight(s, -14, -20, 7, 12, 15, 0.5)
    End(s)


def FriedEgg(s, x, y, size, lw=None):
    sw = Begin(s, x, y, size, lw=lw)
    s.Path('M -50 -6 C -52 -30 -20 -40 4 -34 C 30 -42 54 -24 50 0 C 56 24 30 40 6 34 C -20 42 -48 26 -50 -6 Z',
           s.Radial([(0, '#ffffff'), (0.8, '#fbf6ea'), (1, '#eadfc6')]), OUT, sw * 0.8)
    s.Circle(4, -2, 18, s.Radial([(0, '#ffd766'), (0.6, '#f6a624'), (1, '#d9771a')], 0.4, 0.4, 0.6, 0.35, 0.3), OUT, sw * 0.7)
    s.Ellipse(-2, -8, 6, 3.5, '#ffffff', opacity=0.6)
    End(s)


def Pan(s, x, y, size, angle=0, lw=None):
    """A frying pan seen from above, centred on (x, y), handle to the right."""
    sw = Begin(s, x, y, size, angle, lw)
    SoftShadow(s, 4, 5, 50, 50, 0.3, 3)
    s.Path('M 44 -5 L 96 -7 C 100 -7 100 7 96 7 L 44 5 Z', Shade(s, '#3d3430'), OUT, sw)
    s.Circle(90, 0, 2.4, '#8a807a')
    s.Circle(0, 0, 50, s.Radial([(0, '#5c534e'), (1, '#2f2926')]), OUT, sw)
    s.Circle(0, 0, 42, s.Radial([(0, '#4a423e'), (1, '#3a3330')]), '#1f1a18', sw * 0.6)
    s.Path('M -30 -28 A 40 40 0 0 1 10 -40', 'none', '#ffffff', 3, opacity=0.2)
    End(s)


def HerbSprig(s, x, y, size, angle=0, color=OLIVE, lw=None):
    """A sprig of herbs growing up (angle 0) from (x, y)."""
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M 0 0 C 4 -30 -4 -60 2 -100', 'none', Dark(color, 0.25), 3)
    leaf = 'M 0 0 C 6 -7 18 -8 26 0 C 18 8 6 7 0 0 Z'
    for i in range(6):
        t = 12 + i * 15
        px = math.sin(t / 30.0) * 2
        scale = 1.1 - i * 0.1
        for side, rot in ((1, -35), (-1, 215)):
            s.Path(leaf, Shade(s, color), OUT, sw * 0.5,
                   extra=' transform="translate(%s %s) rotate(%s) scale(%s)"' % (F(px), F(-t), F(rot + side * (i * 3)), F(scale)))
    s.Path(leaf, Shade(s, color), OUT, sw * 0.5, extra=' transform="translate(2 -100) rotate(-90) scale(0.7)"')
    End(s)


def Dill(s, x, y, size, angle=0, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M 0 0 C 2 -40 -2 -70 0 -100', 'none', OLIVE_DARK, 2.5)
    for i in range(5):
        t = 24 + i * 16
        for side in (-1, 1):
            bx, by = side * (20 - i * 2), -t - 14
            s.Path('M 0 %s Q %s %s %s %s' % (F(-t), F(side * 8), F(-t - 12), F(bx), F(by)), 'none', OLIVE, 1.5)
            for k in range(4):
                s.Line(bx * (0.4 + k * 0.2), -t - 6 - k * 2.5, bx * (0.4 + k * 0.2) + side * 4, -t - 12 - k * 2.5, OLIVE_LIGHT, 1.1)
    End(s)


def BayLeaf(s, x, y, size, angle=0, color=OLIVE, lw=None):
    sw = Begin(s, x, y, size, angle, lw)
    s.Path('M -50 0 C -30 -22 20 -24 50 0 C 20 24 -30 22 -50 0 Z', Shade(s, color), OUT, sw)
    s.Path('M -50 0 C -20 -2 20 -2 50 0', 'none', Light(color, 0.35), 1.6)
    for i in range(5):
        px = -30 + i * 15
        s.Line(px, -1, px + 9, -10 + abs(px) * 0.1, Light(color, 0.3), 1)
        s.Line(px, 1, px + 9, 10 - abs(px) * 0.1, Light(color, 0.3), 1)
    End(s)


# ---------------------------------------------------------------- books, hats, appliances

def BookClosed(s, x, y, size, color=DEEP_RED, angle=0, thick=0.22, lw=None):
    """A book lying flat, seen from the front and a little above;
    100 units wide, centred on (x, y)."""
    sw = Begin(s, x, y, size, angle, lw)
    h = 100 * thick
    SoftShadow(s, 3, h / 2 + 2, 50, 6, 0.25)
    s.Path('M -50 %s L 50 %s L 50 %s L -50 %s Z' % (F(-h / 2), F(-h / 2), F(h / 2), F(h / 2)), Dark(color, 0.2), OUT, sw)
    s.Rect(-46, -h / 2 + 3, 92, h - 8, s.Linear([(0, CREAM_LIGHT), (1, CREAM_DARK)]))
    for i in range(1, 4):
        yy = -h / 2 + 3 + i * (h - 8) / 4.0
        s.Line(-46, yy, 46, yy, '#d2c09a', 0.8)
    s.Path('M -50 %s L -54 %s L 46 %s L 50 %s Z' % (F(-h / 2), F(-h / 2 - 8), F(-h / 2 - 8), F(-h / 2)),
           s.Linear([(0, Light(color, 0.2)), (1, color)]), OUT, sw)
    s.Line(-42, -h / 2 - 4, 38, -h / 2 - 4, HONEY, 1.5)
    End(s)


def BookStanding(s, x, y, w, h, color=DEEP_RED, title=True, lw=None):
    """A book standing on its foot at (x, y), spine towards us; w×h pixels."""
    sw = lw or max(0.8, w * 0.04)
    s.Rect(x - w / 2, y - h, w, h, Shade(s, color, 'h'), OUT, sw, rx=min(2.5, w * 0.12))
    for yy in (y - h + h * 0.1, y - h * 0.12):
        s.Rect(x - w / 2 + sw / 2, yy, w - sw, h * 0.035 + 1, HONEY)
    if title:
        s.Rect(x - w * 0.3, y - h * 0.62, w * 0.6, h * 0.2, Light(color, 0.15), HONEY, sw * 0.5)


def BookOpen(s, x, y, size, cover=DEEP_RED, picture=True, lines=True, lw=None):
    """An open book lying on the table, centred on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 3, 34, 52, 8, 0.28)
    s.Path('M -54 -30 L -54 34 C -30 30 -12 32 0 38 C 12 32 30 30 54 34 L 54 -30 Z', Dark(cover, 0.1), OUT, sw)
    for i, off in enumerate((3, 1.5, 0)):
        col = CREAM_DARK if i < 2 else CREAM_LIGHT
        s.Path('M 0 %s C -14 %s -34 %s -50 %s L -50 %s C -34 %s -14 %s 0 %s Z' % (
            F(-30 + off), F(-38 + off), F(-38 + off), F(-33 + off), F(28 + off), F(24 + off), F(26 + off), F(32 + off)),
            s.Linear([(0, Mix(col, '#d8c59c', 0.4)), (0.8, col)], 0, 0, 1, 0), OUT, sw * 0.6)
        s.Path('M 0 %s C 14 %s 34 %s 50 %s L 50 %s C 34 %s 14 %s 0 %s Z' % (
            F(-30 + off), F(-38 + off), F(-38 + off), F(-33 + off), F(28 + off), F(24 + off), F(26 + off), F(32 + off)),
            s.Linear([(0, col), (0.8, Mix(col, '#d8c59c', 0.4))], 0, 0, 1, 0), OUT, sw * 0.6)
    if lines:
        for i in range(7):
            yy = -24 + i * 7
            left_end = -8 if not (picture and i < 4) else -8
            s.Path('M -44 %s C -30 %s -18 %s %s %s' % (F(yy), F(yy - 3), F(yy - 2), F(left_end), F(yy + 1)),
                   'none', '#b49a70', 1.1)
            if not (picture and i < 4):
                s.Path('M 8 %s C 18 %s 30 %s 44 %s' % (F(yy + 1), F(yy - 2), F(yy - 3), F(yy)), 'none', '#b49a70', 1.1)
        s.Path('M -44 -28 C -34 -31 -26 -31 -20 -30', 'none', DEEP_RED, 2.2)
    if picture:
        s.Ellipse(26, -14, 13, 6, WHITE, TERRACOTTA, 1.2)
        s.Circle(22, -17, 4, '#d6392b')
        s.Circle(29, -17, 3.5, OLIVE)
    s.Line(0, -30, 0, 32, Mix(OUT, CREAM, 0.3), 1)
    End(s)


def ChefHat(s, x, y, size, lw=None):
    """A chef's toque, its band standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    white = s.Radial([(0, '#ffffff'), (0.7, '#f7f1e4'), (1, '#dcd0b6')], 0.45, 0.35, 0.7)
    s.Path('M -30 -20 C -52 -20 -58 -56 -36 -64 C -36 -92 -6 -100 4 -84 C 18 -100 50 -92 42 -64 '
           'C 60 -56 54 -20 30 -20 Z', white, OUT, sw)
    for px in (-14, 2, 18):
        s.Path('M %s -24 C %s -40 %s -52 %s -62' % (F(px), F(px - 1), F(px + 1), F(px + 2)), 'none', '#d8ccb0', 1.8)
    s.Path('M -32 -22 L 32 -22 L 30 0 C 10 3 -10 3 -30 0 Z', s.Linear([(0, '#ffffff'), (1, '#e2d8c2')]), OUT, sw)
    s.Path('M -31 -12 C -10 -9 10 -9 31 -12', 'none', '#d8ccb0', 1.5)
    End(s)


def Microwave(s, x, y, w, h, glow=True, lw=None):
    """A microwave oven whose foot line is y, centred on x; w×h pixels."""
    sw = lw or max(1.0, w * 0.008)
    SoftShadow(s, x + 4, y, w * 0.52, h * 0.05, 0.3)
    left, top = x - w / 2, y - h
    s.Rect(left, top, w, h * 0.96, s.Linear([(0, '#f8f2e4'), (0.6, '#e7dcc4'), (1, '#cfc1a2')]), OUT, sw * 1.4, rx=w * 0.04)
    for fx in (left + w * 0.1, left + w * 0.86):
        s.Rect(fx, y - h * 0.05, w * 0.06, h * 0.05, '#5a4a3c', OUT, sw)
    dw, dh = w * 0.64, h * 0.72
    dx, dy = left + w * 0.05, top + h * 0.1
    s.Rect(dx, dy, dw, dh, s.Linear([(0, '#d9ccb0'), (1, '#bfae8c')]), OUT, sw, rx=w * 0.02)
    gx, gy, gw, gh = dx + dw * 0.08, dy + dh * 0.12, dw * 0.84, dh * 0.76
    if glow:
        s.Rect(gx, gy, gw, gh, s.Radial([(0, '#fde7a0'), (0.6, '#e8a548'), (1, '#8a4a20')]), OUT, sw, rx=w * 0.015)
    else:
        s.Rect(gx, gy, gw, gh, s.Linear([(0, '#5a4a40'), (1, '#2e2520')]), OUT, sw, rx=w * 0.015)
    s.Path('M %s %s L %s %s L %s %s Z' % (F(gx + gw * 0.08), F(gy + gh * 0.06), F(gx + gw * 0.4), F(gy + gh * 0.06),
                                          F(gx + gw * 0.08), F(gy + gh * 0.6)), '#ffffff', opacity=0.18)
    s.Rect(dx + dw * 0.93, dy + dh * 0.3, dw * 0.03, dh * 0.4, '#8a7a62', rx=1)
    px = left + w * 0.74
    pw = w * 0.2
    s.Rect(px, dy, pw, h * 0.14, '#2d3a2a', OUT, sw, rx=2)
    s.Text(px + pw / 2, dy + h * 0.105, '12:00', h * 0.09, '#9be36a', family=FONT_MONO, weight='bold')
    for r in range(3):
        for c in range(3):
            s.Rect(px + pw * (0.05 + c * 0.33), dy + h * (0.2 + r * 0.09), pw * 0.26, h * 0.065,
                   s.Linear([(0, WHITE), (1, '#d2c6aa')]), OUT, sw * 0.6, rx=1.5)
    s.Circle(px + pw / 2, dy + h * 0.62, h * 0.08, s.Radial([(0, WHITE), (1, '#bdae90')]), OUT, sw)
    s.Line(px + pw / 2, dy + h * 0.62, px + pw / 2 + h * 0.05, dy + h * 0.58, OUT, sw)
    return gx, gy, gw, gh


def Scales(s, x, y, size, tilt=0, lw=None):
    """Old brass balance scales standing on (x, y), 100 units wide. tilt is
    the beam's angle in degrees; the pans hang level under its ends."""
    sw = Begin(s, x, y, size, lw=lw)
    brass = s.Linear([(0, '#f3d486'), (0.5, '#d1a04a'), (1, '#99692a')], 0, 0, 1, 0)
    SoftShadow(s, 3, -1, 30, 5, 0.3)
    s.Path('M -24 0 C -24 -8 -12 -10 -6 -12 L 6 -12 C 12 -10 24 -8 24 0 Z', brass, OUT, sw)
    s.Rect(-3.5, -80, 7, 70, brass, OUT, sw)
    a = math.radians(tilt)
    ends = []
    for side in (-1, 1):
        ex = side * 44 * math.cos(a)
        ey = -80 + side * 44 * math.sin(a)
        ends.append((ex, ey))
    s.Path('M %s %s L %s %s' % (F(ends[0][0]), F(ends[0][1]), F(ends[1][0]), F(ends[1][1])), 'none', OUT, 6)
    s.Path('M %s %s L %s %s' % (F(ends[0][0]), F(ends[0][1]), F(ends[1][0]), F(ends[1][1])), 'none', '#d9ab52', 3.5)
    s.Path('M -4 -80 L 0 -96 L 4 -80 Z', brass, OUT, sw * 0.7)
    s.Circle(0, -80, 4.5, '#f0cb72', OUT, sw * 0.8)
    for ex, ey in ends:
        py = ey + 38
        s.Polyline([(ex - 16, py), (ex, ey), (ex + 16, py)], '#7a5a30', 1.2)
        s.Circle(ex, ey, 2.5, '#f0cb72', OUT, sw * 0.5)
        s.Path('M %s %s C %s %s %s %s %s %s Z' % (F(ex - 20), F(py), F(ex - 16), F(py + 10), F(ex + 16), F(py + 10), F(ex + 20), F(py)),
               brass, OUT, sw)
        s.Ellipse(ex, py, 20, 3.2, '#f6dc98', OUT, sw * 0.7)
    End(s)
    return [(x + ex * size / 100.0, y + (ey + 38) * size / 100.0) for ex, ey in ends]


def Weight(s, x, y, size, label='', lw=None):
    """An old bell-shaped brass weight standing on (x, y), 100 units wide."""
    sw = Begin(s, x, y, size, lw=lw)
    SoftShadow(s, 2, -1, 44, 7, 0.3)
    brass = s.Linear([(0, '#f0cf80'), (0.45, '#cf9e48'), (1, '#8d5f24')], 0, 0, 1, 0)
    s.Path('M -44 0 L -44 -10 C -44 -50 -20 -60 0 -60 C 20 -60 44 -50 44 -10 L 44 0 Z', brass, OUT, sw)
    s.Ellipse(0, -62, 14, 6, '#e5bb68', OUT, sw)
    s.Path('M -10 -64 C -10 -90 10 -90 10 -64', 'none', OUT, 9)
    s.Path('M -10 -64 C -10 -90 10 -90 10 -64', 'none', '#d9ab52', 5)
    if label:
        s.Text(0, -18, label, 30, '#6b4418', family=FONT_SERIF, weight='bold')
    End(s)


def Star(s, x, y, r, fill=HONEY, stroke=OUT, sw=1, rotate=0, inner=0.45, glow=False):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        pts.append(Polar(x, y, rr, i * 36 - 90 + rotate))
    if glow:
        s.Circle(x, y, r * 1.2, HONEY_LIGHT, opacity=0.6, extra=' filter="%s"' % s.Blur(r * 0.35))
    s.Polygon(pts, fill, stroke, sw)


def Sparkle(s, x, y, r, color='#ffffff', opacity=0.9):
    s.Path('M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z' % (
        F(x), F(y - r), F(x), F(y), F(x + r), F(y), F(x), F(y), F(x), F(y + r), F(x), F(y), F(x - r), F(y),
        F(x), F(y), F(x), F(y - r)), color, opacity=opacity)
