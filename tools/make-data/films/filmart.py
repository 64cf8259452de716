"""The pictures of the slide films: one drawing function a step, named by the step's stem.

Every picture is a kitchen scene in the cookbook's house style (kit.py, objects.py and
decor.py of tools/make-data/pictures): a tiled cream wall, a wooden table, the step's objects
on it, and the step's number and caption on a terracotta ribbon at the top. The few things the
house kit has no drawing for (a flour sack, a glass, a board, dough, a spatula, a clock, a
single dumpling) are drawn here in the same manner: flat shapes with soft gradients and the
dark brown outline.
"""

import math

from kit import (Svg, SoftShadow, Shade, Ball, Light, Dark, Mix, F, Polar, CREAM, CREAM_LIGHT,
                 TERRACOTTA, OLIVE, HONEY, DEEP_RED, WOOD, WOOD_DARK, WOOD_LIGHT, OUT,
                 WHITE, STEEL, STEEL_DARK, TEAL, FONT_SERIF)
import objects as o
import decor as d

WIDTH, HEIGHT = 420, 315
TABLE = 186  # the far edge of the table
LIFT = 20  # the objects are drawn for a table edge at 206 and lifted onto this one

BATTER = '#f3dc9a'
YOLK = '#f2bf3a'
MINCE = '#b0625a'
DOUGH = '#f6ead0'
WATER = '#cfe2df'
OIL = '#d9a631'


def Scene(pattern='tiles', cloth=False):
    s = Svg(WIDTH, HEIGHT)
    d.Wall(s, 0, 0, WIDTH, TABLE, pattern=pattern)
    if cloth:
        d.Cloth(s, 0, TABLE, WIDTH, HEIGHT - TABLE)
    else:
        d.WoodTable(s, 0, TABLE, WIDTH, HEIGHT - TABLE)
    s.Open(0, -LIFT)
    return s


def Finish(s, number, caption):
    s.Close()
    d.Vignette(s, WIDTH, HEIGHT, 0.18)
    text = '%d. %s' % (number, caption)
    width = min(WIDTH - 70, 60 + 12.5 * len(text))
    d.Ribbon(s, WIDTH / 2, 30, width, 34, text, 21)
    d.Border(s, 0, 0, WIDTH, HEIGHT)
    return s


# ---------------------------------------------------------------- things the house kit lacks

def FlourSack(s, x, y, size, label='МУКА'):
    """A linen sack standing on (x, y), tied at the neck; 100 units wide."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, -1, 50, 8, 0.3)
    body = ('M -44 -4 C -54 -40 -46 -82 -24 -100 C -14 -104 14 -104 24 -100 C 46 -82 54 -40 44 -4 '
            'C 30 2 -30 2 -44 -4 Z')
    s.Path(body, Shade(s, '#eadbb8', 'h'), OUT, sw)
    s.Path('M -24 -100 C -30 -114 -14 -124 0 -118 C 14 -124 30 -114 24 -100 Z', Shade(s, '#e2cfa6'), OUT, sw)
    s.Path('M -22 -100 C -8 -96 8 -96 22 -100', 'none', WOOD_DARK, 4)
    s.Path('M -30 -80 C -36 -60 -36 -30 -30 -10', 'none', '#ffffff', 5, opacity=0.3)
    s.Rect(-30, -66, 60, 28, CREAM_LIGHT, OUT, sw * 0.7, rx=3)
    s.Text(0, -46, label, 15, DEEP_RED, family=FONT_SERIF, weight='bold')
    o.End(s)


def Glass(s, x, y, size, contents=WATER, level=0.8):
    """A tumbler standing on (x, y); size is its height."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 2, -1, 24, 4, 0.2)
    glass = 'M -26 -100 L -20 -4 C -20 0 20 0 20 -4 L 26 -100 Z'
    s.Path(glass, '#ffffff', opacity=0.35)
    if contents:
        top = -100 + (1 - level) * 96
        clip = s.ClipRect(-30, top, 60, 110)
        s.Open(clip=clip)
        s.Path(glass, s.Linear([(0, Light(contents, 0.2)), (1, Dark(contents, 0.12))], 0, 0, 1, 0), opacity=0.9)
        s.Close()
        s.Ellipse(0, top, 25 - (1 - level) * 6, 3.5, Light(contents, 0.3))
    s.Path(glass, 'none', OUT, sw * 0.8)
    s.Ellipse(0, -100, 26, 4, 'none', OUT, sw * 0.8)
    s.Path('M -18 -90 L -14 -12', 'none', '#ffffff', 3, opacity=0.7)
    o.End(s)


def Board(s, x, y, w, h):
    """A wooden board lying on the table, seen from the front and above; (x, y) its centre."""
    SoftShadow(s, x + 4, y + h * 0.42, w * 0.52, h * 0.3, 0.3)
    s.Rect(x - w / 2, y - h / 2, w, h, s.Linear([(0, WOOD_LIGHT), (1, WOOD)]), OUT, 1.6, rx=h * 0.22)
    s.Rect(x + w / 2 - 2, y - h * 0.12, 26, h * 0.24, s.Linear([(0, WOOD_LIGHT), (1, WOOD)]), OUT, 1.6,
           rx=h * 0.1)
    s.Circle(x + w / 2 + 16, y, h * 0.06, Dark(WOOD, 0.35))
    for i in range(4):
        yy = y - h * 0.3 + i * h * 0.2
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(x - w * 0.4), F(yy), F(x - w * 0.1), F(yy - 3), F(x + w * 0.1),
                                               F(yy + 3), F(x + w * 0.4), F(yy)), 'none', Dark(WOOD, 0.2), 1,
               opacity=0.5)


def Flour(s, x, y, rx, ry):
    """A dusting of flour on a board."""
    s.Ellipse(x, y, rx, ry, '#ffffff', opacity=0.45, extra=' filter="%s"' % s.Blur(3))
    for i in range(14):
        f = 0.3 + (i * 37 % 10) / 14.0
        a = math.radians(i * 53)
        s.Circle(x + math.cos(a) * rx * f, y + math.sin(a) * ry * f, 1.4, '#ffffff', opacity=0.8)


def DoughBall(s, x, y, size):
    """A ball of kneaded dough resting on (x, y); 100 units wide."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, 0, 50, 8, 0.3)
    s.Path('M -50 -2 C -54 -40 -24 -60 0 -60 C 24 -60 54 -40 50 -2 C 30 6 -30 6 -50 -2 Z',
           Ball(s, DOUGH, 0.4, 0.25), OUT, sw)
    s.Ellipse(-18, -38, 12, 6, '#ffffff', opacity=0.5)
    o.End(s)


def DoughSheet(s, x, y, rx, ry, cut=()):
    """Dough rolled out thin, seen at an angle; cut lists the centres of the circles cut out,
    as (u, v) in -1..1 of the sheet."""
    s.Ellipse(x + 3, y + 4, rx, ry, '#3a2010', opacity=0.2, extra=' filter="%s"' % s.Blur(3))
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(x - rx), F(y), F(x - rx), F(y - ry * 1.3), F(x + rx), F(y - ry * 1.2), F(x + rx), F(y),
        F(x + rx), F(y + ry * 1.25), F(x - rx), F(y + ry * 1.3), F(x - rx), F(y)),
        s.Linear([(0, Light(DOUGH, 0.3)), (1, Dark(DOUGH, 0.06))]), OUT, 1.4)
    for u, v in cut:
        cx, cy = x + u * rx * 0.8, y + v * ry * 0.75
        s.Ellipse(cx, cy, rx * 0.16, ry * 0.2, Dark(WOOD_LIGHT, 0.05), Mix(OUT, DOUGH, 0.4), 1)


def Circle(s, cx, cy, r, filling=False):
    """A cut circle of dough, seen at an angle, with a spoonful of mince on it if filled."""
    s.Ellipse(cx + 1.5, cy + 2, r, r * 0.55, '#3a2010', opacity=0.18)
    s.Ellipse(cx, cy, r, r * 0.55, s.Linear([(0, Light(DOUGH, 0.3)), (1, DOUGH)]), Mix(OUT, DOUGH, 0.3), 1.1)
    if filling:
        s.Ellipse(cx, cy - r * 0.08, r * 0.42, r * 0.26, Ball(s, MINCE, 0.4, 0.3), Dark(MINCE, 0.4), 0.8)


def Dumpling(s, x, y, size, angle=0):
    """One pelmen: a half moon with its corners joined; 100 units wide, centred."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -46 8 C -50 -36 50 -36 46 8 C 30 26 -30 26 -46 8 Z',
           s.Linear([(0, '#fffaf0'), (1, '#e8d6ad')]), OUT, sw)
    s.Path('M -40 4 C -20 -4 20 -4 40 4', 'none', '#cdb88a', 2)
    s.Ellipse(-12, -14, 12, 5, '#ffffff', opacity=0.6)
    o.End(s)


def Spatula(s, x, y, size, angle=0):
    """A wooden spatula; its blade towards the angle given; 100 units long, centred."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -50 -3 L 14 -3 L 14 3 L -50 3 C -53 2 -53 -2 -50 -3 Z', Shade(s, WOOD), OUT, sw)
    s.Path('M 12 -10 L 48 -13 C 52 -12 52 12 48 13 L 12 10 Z', Shade(s, WOOD_LIGHT), OUT, sw)
    o.End(s)


def Clock(s, x, y, r, minutes=15):
    """A round kitchen clock on the wall, the minute hand sector of the given minutes shaded."""
    SoftShadow(s, x + 3, y + 4, r, r, 0.25, 3)
    s.Circle(x, y, r, Shade(s, TERRACOTTA), OUT, 1.6)
    s.Circle(x, y, r * 0.82, s.Radial([(0, WHITE), (1, CREAM)]), OUT, 1)
    end = Polar(x, y, r * 0.78, -90 + minutes * 6)
    s.Path('M %s %s L %s %s A %s %s 0 0 1 %s %s Z' % (F(x), F(y), F(x), F(y - r * 0.78), F(r * 0.78), F(r * 0.78),
                                                     F(end[0]), F(end[1])), HONEY, opacity=0.55)
    for i in range(12):
        a, b = Polar(x, y, r * 0.7, i * 30), Polar(x, y, r * 0.78, i * 30)
        s.Line(a[0], a[1], b[0], b[1], OUT, 1.4)
    hand = Polar(x, y, r * 0.68, -90 + minutes * 6)
    s.Line(x, y, hand[0], hand[1], OUT, 2.2)
    s.Line(x, y, x - r * 0.05, y - r * 0.45, OUT, 2.8)
    s.Circle(x, y, 2.5, OUT)


def Stream(s, x1, y1, x2, y2, color, width=5):
    """A thin pouring stream from (x1, y1) to (x2, y2)."""
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(x1), F(y1), F(x1 - 6), F((y1 + y2) / 2), F(x2), F(y2 - 30),
                                           F(x2), F(y2)), 'none', Dark(color, 0.12), width + 1.5)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(x1), F(y1), F(x1 - 6), F((y1 + y2) / 2), F(x2), F(y2 - 30),
                                           F(x2), F(y2)), 'none', color, width)


def PouringJug(s, x, y, size, angle):
    s.Open(x, y, 1, angle)
    o.Jug(s, 0, 0, size)
    s.Close()


def Shaker(s, x, y, size, label='С'):
    """A salt shaker standing on (x, y); size is its height."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 2, -1, 22, 4, 0.25)
    s.Path('M -20 -70 L -22 -4 C -22 0 22 0 22 -4 L 20 -70 Z', Shade(s, WHITE, 'h'), OUT, sw)
    s.Path('M -20 -70 C -20 -96 20 -96 20 -70 Z', Shade(s, STEEL), OUT, sw)
    for px in (-8, 0, 8):
        s.Circle(px, -84, 1.6, STEEL_DARK)
    s.Text(0, -26, label, 26, TEAL, family=FONT_SERIF, weight='bold')
    o.End(s)


def Burner(s, x, y, rx):
    """The blue flame ring of a stove under a pan, seen from the front."""
    for i in range(9):
        px = x - rx + i * rx / 4
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(px - 5), F(y), F(px - 6), F(y - 8), F(px - 1), F(y - 12), F(px), F(y - 18),
            F(px + 1), F(y - 12), F(px + 6), F(y - 8), F(px + 5), F(y)), '#5b8fd6', opacity=0.75)
        s.Path('M %s %s C %s %s %s %s %s %s Z' % (F(px - 2.5), F(y), F(px - 2), F(y - 6), F(px + 2), F(y - 6),
                                                 F(px + 2.5), F(y)), '#cfe1ff', opacity=0.9)


# ---------------------------------------------------------------- pancakes

def blin1(n, caption):
    s = Scene()
    o.Jug(s, 72, 286, 96)
    o.Egg(s, 138, 272, 30, angle=-12)
    o.Egg(s, 166, 279, 30, angle=18)
    o.Bowl(s, 214, 258, 62, color=OLIVE, inside=WHITE)
    FlourSack(s, 290, 292, 92)
    o.Bottle(s, 370, 292, 108, color=OIL, label=CREAM)
    Shaker(s, 130, 306, 34)
    return Finish(s, n, caption)


def blin2(n, caption):
    s = Scene()
    o.BowlBack(s, 200, 222, 190, color=TERRACOTTA, inside=YOLK)
    for px, py in ((180, 224), (214, 226)):
        s.Ellipse(px, py, 16, 6, Light(YOLK, 0.15), opacity=0.9)
    o.Whisk(s, 252, 178, 130, angle=128)
    o.BowlFront(s, 200, 222, 190, color=TERRACOTTA)
    for px, ang in ((330, 200), (362, 160)):
        s.Open(px, 288, 1, ang)
        s.Path('M -14 0 C -14 -18 14 -18 14 0 L 10 -4 L 5 2 L 0 -4 L -5 2 L -10 -4 Z',
               s.Linear([(0, '#fbf1dc'), (1, '#e5cfa6')]), OUT, 1.2)
        s.Close()
    o.Bowl(s, 72, 268, 60, color=OLIVE, inside=WHITE)
    return Finish(s, n, caption)


def blin3(n, caption):
    s = Scene(pattern='dots')
    o.BowlBack(s, 170, 226, 180, color=DEEP_RED, inside=BATTER)
    Stream(s, 236, 132, 184, 228, WHITE)
    o.BowlFront(s, 170, 226, 180, color=DEEP_RED)
    PouringJug(s, 290, 178, 104, -58)
    FlourSack(s, 352, 296, 74)
    o.Spoon(s, 80, 292, 80, angle=-10)
    return Finish(s, n, caption)


def blin4(n, caption):
    s = Scene(pattern='dots')
    Clock(s, 338, 128, 36, 15)
    o.BowlBack(s, 170, 228, 180, color=DEEP_RED, inside=BATTER)
    o.Ladle(s, 210, 196, 120, angle=-150)
    o.BowlFront(s, 170, 228, 180, color=DEEP_RED)
    o.Bottle(s, 332, 296, 112, color=OIL, label=CREAM)
    return Finish(s, n, caption)


def blin5(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 168, 262, 70)
    o.Pan(s, 168, 236, 150, angle=-8)
    s.Path('M 118 236 C 116 196 160 188 190 200 C 222 210 224 252 196 270 C 168 286 120 270 118 236 Z',
           s.Radial([(0, Light(BATTER, 0.3)), (1, BATTER)]), Mix(OUT, BATTER, 0.5), 1)
    Stream(s, 218, 150, 186, 214, BATTER, 6)
    o.Ladle(s, 262, 130, 120, angle=170)
    o.Bowl(s, 352, 262, 80, color=DEEP_RED, inside=BATTER)
    return Finish(s, n, caption)


def blin6(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 168, 262, 70)
    o.Pan(s, 168, 236, 150, angle=-8)
    s.Circle(168, 236, 58, s.Radial([(0, '#f7d98a'), (0.7, '#e4a84c'), (1, '#c9862f')]), Mix(OUT, HONEY, 0.5), 1.2)
    for px, py in ((150, 220), (186, 246), (160, 256), (190, 218), (142, 244)):
        s.Ellipse(px, py, 5, 2.5, '#b8772f', opacity=0.5)
    Spatula(s, 246, 214, 140, angle=200)
    o.Steam(s, 168, 200, 60, 0.8, 0.6)
    o.Pancakes(s, 350, 262, 70, topping=None)
    return Finish(s, n, caption)


def blin7(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    o.Pancakes(s, 196, 262, 150, topping=DEEP_RED)
    o.Steam(s, 196, 180, 50, 0.7, 0.5)
    o.Jar(s, 72, 300, 76, contents=HONEY)
    o.Bowl(s, 350, 268, 78, color=TEAL, inside=WHITE)
    o.Spoon(s, 352, 300, 56, angle=-5)
    return Finish(s, n, caption)


# ---------------------------------------------------------------- dumplings

def pelm1(n, caption):
    s = Scene()
    FlourSack(s, 70, 292, 88)
    o.Egg(s, 140, 280, 30, angle=10)
    Glass(s, 190, 296, 66)
    o.Bowl(s, 272, 248, 104, color=OLIVE, inside=MINCE)
    for px, py in ((258, 248), (282, 250), (270, 244)):
        s.Circle(px, py, 3, Dark(MINCE, 0.2), opacity=0.7)
    o.Onion(s, 364, 282, 48)
    Shaker(s, 128, 310, 30)
    return Finish(s, n, caption)


def pelm2(n, caption):
    s = Scene()
    Board(s, 186, 262, 250, 78)
    Flour(s, 186, 262, 100, 24)
    DoughBall(s, 186, 274, 120)
    o.RollingPin(s, 344, 294, 120, angle=-8)
    FlourSack(s, 370, 244, 60)
    return Finish(s, n, caption)


def pelm3(n, caption):
    s = Scene(pattern='dots')
    o.BowlBack(s, 160, 226, 180, color=OLIVE, inside=MINCE)
    for i in range(16):
        px, py = Polar(160, 228, 10 + (i * 23) % 60, i * 67)
        s.Rect(px, py * 0.98, 5, 3, '#f4ecdc', opacity=0.9)
    o.Spoon(s, 194, 204, 110, angle=-140)
    o.BowlFront(s, 160, 226, 180, color=OLIVE)
    Board(s, 330, 282, 120, 44)
    o.Onion(s, 312, 276, 40)
    o.Knife(s, 348, 292, 90, angle=-6)
    return Finish(s, n, caption)


def pelm4(n, caption):
    s = Scene()
    Board(s, 186, 262, 280, 82)
    DoughSheet(s, 186, 262, 124, 30, cut=((-0.6, -0.2), (-0.15, 0.3), (0.3, -0.25)))
    Glass(s, 276, 262, 46, contents=None)
    for i, (px, py) in enumerate(((332, 300), (362, 292), (390, 302))):
        Circle(s, px, py, 14)
    o.RollingPin(s, 130, 300, 110, angle=4)
    return Finish(s, n, caption)


def pelm5(n, caption):
    s = Scene()
    Board(s, 196, 266, 300, 84)
    Flour(s, 196, 266, 120, 26)
    for px, py, filled in ((96, 254, True), (150, 248, True), (204, 250, False), (118, 284, True)):
        Circle(s, px, py, 22, filled)
    for px, py, ang in ((252, 262, -6), (290, 250, 8), (300, 284, -4), (250, 292, 10)):
        Dumpling(s, px, py, 42, ang)
    o.Bowl(s, 372, 254, 64, color=OLIVE, inside=MINCE)
    o.Spoon(s, 372, 300, 60, angle=-170)
    return Finish(s, n, caption)


def pelm6(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 196, 300, 86)
    o.Pot(s, 196, 296, 190, color=TERRACOTTA, lid=False, contents=WATER)
    for px, py, ang in ((168, 176, -8), (200, 171, 6), (232, 177, -4), (188, 183, 10), (218, 184, -12)):
        Dumpling(s, px, py, 28, ang)
    o.BayLeaf(s, 150, 184, 30, angle=20)
    o.Steam(s, 196, 160, 70, 1.0, 0.7)
    o.Ladle(s, 350, 292, 110, angle=-10)
    return Finish(s, n, caption)


def pelm7(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    o.Dumplings(s, 196, 258, 150)
    o.Steam(s, 196, 200, 46, 0.7, 0.5)
    o.Bowl(s, 66, 270, 74, color=TEAL, inside=WHITE)
    o.Dill(s, 330, 300, 96, angle=72)
    o.Fork(s, 354, 262, 80, angle=-15)
    return Finish(s, n, caption)


def Draw(stem, number, caption):
    function = globals().get(stem)
    if function is None:
        raise KeyError(stem)
    return function(number, caption)
