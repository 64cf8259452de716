"""The pictures of the slide films: one drawing function a step, named by the step's stem.

Every picture is a kitchen scene in the cookbook's house style (kit.py, objects.py and
decor.py of tools/make-data/pictures): a tiled cream wall, a wooden table, the step's objects
on it, and the step's number and caption on a terracotta ribbon at the top. The few things the
house kit has no drawing for (a flour sack, a glass, a board, dough, a spatula, a clock, a
single dumpling) are drawn here in the same manner: flat shapes with soft gradients and the
dark brown outline.
"""

import math

from kit import (Svg, SoftShadow, Shade, Ball, Light, Dark, Mix, F, Polar, CREAM, CREAM_LIGHT, CREAM_DARK,
                 TERRACOTTA, OLIVE, OLIVE_DARK, OLIVE_LIGHT, HONEY, DEEP_RED, WOOD, WOOD_DARK, WOOD_LIGHT, OUT,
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
    o.Bottle(s, 356, 292, 108, color=OIL, label=CREAM)
    Butter(s, 394, 306, 40)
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
    Clock(s, 338, 128, 36, 20)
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
    o.Onion(s, 352, 282, 44)
    o.Onion(s, 384, 296, 40)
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
    Grinder(s, 140, 300, 110)
    o.BowlBack(s, 232, 268, 86, color=OLIVE, inside=MINCE)
    o.BowlFront(s, 232, 268, 86, color=OLIVE)
    Board(s, 340, 290, 110, 40)
    o.Onion(s, 326, 280, 36)
    o.Onion(s, 358, 286, 30)
    Glass(s, 300, 240, 40)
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
    Butter(s, 330, 296, 44)
    o.Dill(s, 300, 318, 80, angle=72)
    o.Fork(s, 370, 262, 70, angle=-15)
    return Finish(s, n, caption)


# ---------------------------------------------------------------- more things the house kit lacks

BEET = '#8e2040'
BRINE = '#dfe6c4'
BORSCH = '#b3302c'
JELLY = '#e9c98a'
SALMON = '#f08a6a'
RICE = '#f7f3e6'
LEAF = '#5f7a2a'


def Butter(s, x, y, size):
    """A block of butter on its paper, standing on (x, y); 100 units wide."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, -1, 52, 8, 0.28)
    s.Path('M -52 -4 L -40 -20 L 52 -20 L 40 -4 Z', WHITE, OUT, sw * 0.7)
    s.Path('M -36 -14 L -36 -46 L 30 -46 L 30 -14 Z', Shade(s, '#f6dc7a', 'h'), OUT, sw)
    s.Path('M -36 -46 L -26 -54 L 40 -54 L 30 -46 Z', Light('#f6dc7a', 0.35), OUT, sw)
    s.Path('M 30 -14 L 40 -22 L 40 -54 L 30 -46 Z', Dark('#f6dc7a', 0.15), OUT, sw)
    o.End(s)


def Beet(s, x, y, size, leaves=True):
    """A beetroot, its tail to the lower right, centred; 100 units wide."""
    sw = o.Begin(s, x, y, size)
    if leaves:
        for a, c in ((-20, OLIVE), (10, OLIVE_DARK)):
            s.Path('M 0 -40 C %s -70 %s -96 %s -100 C %s -80 %s -60 0 -40 Z' % (
                F(a - 20), F(a - 10), F(a + 6), F(a + 20), F(a + 10)), Shade(s, c), OUT, sw * 0.7)
            s.Path('M 0 -40 L %s -92' % F(a + 2), 'none', DEEP_RED, 2)
    s.Path('M 0 -44 C 34 -44 48 -16 44 8 C 40 30 24 40 38 60 C 14 46 -6 46 -26 36 C -46 24 -48 -8 -36 -26 '
           'C -28 -38 -14 -44 0 -44 Z', Ball(s, BEET, 0.35, 0.3), OUT, sw)
    o.Highlight(s, -18, -18, 6, 12, 20, 0.3)
    o.End(s)


def Root(s, x, y, size, angle=0, color='#efe1bf'):
    """A parsley root lying along the x axis, its leaves to the left; centred."""
    sw = o.Begin(s, x, y, size, angle)
    for a in (-24, 0, 22):
        px, py = Polar(-36, 0, 26, 180 + a)
        s.Path('M -36 0 L %s %s' % (F(px), F(py)), 'none', OLIVE, 3)
        s.Circle(px, py, 5, OLIVE_LIGHT, OUT, sw * 0.5)
    s.Path('M -38 -9 C -10 -10 30 -5 52 0 C 30 5 -10 10 -38 9 C -42 5 -42 -5 -38 -9 Z',
           s.Linear([(0, Light(color, 0.3)), (1, Dark(color, 0.2))]), OUT, sw)
    for px in (-20, -4, 12, 28):
        s.Line(px, -6, px + 4, -4, Dark(color, 0.35), 1.2)
    o.End(s)


def Salo(s, x, y, size):
    """A piece of salt pork with its rind, standing on (x, y); 100 units wide."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, -1, 50, 7, 0.28)
    s.Path('M -46 -2 L -46 -40 L 40 -40 L 40 -2 Z', Shade(s, '#fbf1e6', 'h'), OUT, sw)
    s.Path('M -46 -26 C -20 -30 10 -22 40 -27 L 40 -20 C 10 -16 -20 -24 -46 -19 Z', '#e7a49a', opacity=0.9)
    s.Path('M -46 -40 L -34 -50 L 52 -50 L 40 -40 Z', '#c99a62', OUT, sw)
    s.Path('M 40 -2 L 52 -12 L 52 -50 L 40 -40 Z', Dark('#fbf1e6', 0.12), OUT, sw)
    for px, py in ((-30, -10), (-6, -34), (20, -8)):
        s.Circle(px, py, 1.6, '#9a8a7a')
    o.End(s)


def Mortar(s, x, y, size, inside=WHITE):
    """A wooden mortar with its pestle, standing on (x, y); 100 units wide."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, -1, 44, 8, 0.3)
    s.Path('M 6 -60 L 40 -150 C 46 -154 54 -150 52 -144 L 20 -56 Z', Shade(s, WOOD_LIGHT, 'h'), OUT, sw)
    s.Path('M -44 -70 C -44 -30 -30 -12 -22 -8 L -26 0 L 26 0 L 22 -8 C 30 -12 44 -30 44 -70 Z',
           Shade(s, WOOD, 'h'), OUT, sw)
    s.Ellipse(0, -70, 44, 10, Dark(WOOD, 0.3), OUT, sw)
    s.Ellipse(0, -68, 36, 7, Shade(s, inside))
    s.Path('M -34 -56 C -30 -36 -22 -22 -16 -14', 'none', '#ffffff', 3, opacity=0.25)
    o.End(s)


def Grinder(s, x, y, size):
    """A hand meat grinder clamped to the table, mince coming out to the right; on (x, y)."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 4, -1, 40, 7, 0.3)
    metal = Shade(s, STEEL, 'h')
    s.Path('M -14 0 L -10 -40 L 10 -40 L 14 0 Z', metal, OUT, sw)
    s.Path('M -40 -40 L 40 -40 C 48 -40 52 -56 52 -64 C 52 -72 48 -88 40 -88 L -40 -88 C -48 -88 -52 -72 -52 -64 '
           'C -52 -56 -48 -40 -40 -40 Z', metal, OUT, sw)
    s.Path('M -28 -88 L -40 -126 L 28 -126 L 16 -88 Z', metal, OUT, sw)
    s.Ellipse(-6, -126, 34, 7, Dark(STEEL, 0.35), OUT, sw)
    s.Ellipse(-6, -126, 26, 4.5, MINCE)
    s.Rect(52, -76, 8, 24, STEEL_DARK, OUT, sw, rx=2)
    s.Circle(56, -64, 10, 'none', OUT, sw * 1.5)
    for i in range(6):
        px = 64 + (i % 3) * 5
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(60), F(-70 + i * 2.5), F(70), F(-68 + i * 3), F(px), F(-50 + i),
                                               F(px + 2), F(-20)), 'none', Dark(MINCE, 0.2), 3.2)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(60), F(-70 + i * 2.5), F(70), F(-68 + i * 3), F(px), F(-50 + i),
                                               F(px + 2), F(-20)), 'none', MINCE, 2)
    s.Path('M -40 -64 L -90 -64', 'none', OUT, 7)
    s.Path('M -40 -64 L -90 -64', 'none', STEEL, 4)
    s.Path('M -90 -64 L -90 -20', 'none', OUT, 7)
    s.Path('M -90 -64 L -90 -20', 'none', STEEL, 4)
    s.Rect(-98, -22, 16, 22, WOOD_LIGHT, OUT, sw, rx=6)
    s.Path('M -40 -80 L -40 -48', 'none', '#ffffff', 3, opacity=0.4)
    o.End(s)


def BigJar(s, x, y, size, brine=None, cucumbers=0, leaves=False, lid=None, gauze=False, bubbles=False,
           upside=False):
    """A three-litre glass jar standing on (x, y), size its height: cucumbers standing in it,
    greens, brine, a metal lid or a gauze cover."""
    s.Open(x, y, size / 100.0, 180 if upside else 0)
    k = size / 100.0
    sw = 1.6 / k
    shape = ('M -28 -92 L -28 -86 C -40 -80 -42 -70 -42 -56 L -42 -8 C -42 0 42 0 42 -8 L 42 -56 '
             'C 42 -70 40 -80 28 -86 L 28 -92 Z')
    SoftShadow(s, 3, 0, 44, 6, 0.22)
    s.Path(shape, '#ffffff', opacity=0.3)
    if brine:
        top = -84 if not upside else -80
        clip = s.ClipRect(-50, top, 100, 100)
        s.Open(clip=clip)
        s.Path(shape, s.Linear([(0, Light(brine, 0.15)), (1, Dark(brine, 0.1))], 0, 0, 1, 0), opacity=0.75)
        s.Close()
    for i in range(cucumbers):
        col, row = i % 4, i // 4
        cx = -27 + col * 18 + (row % 2) * 6
        if cx > 30:
            continue
        cy = -30 - row * 36
        o.Cucumber(s, cx, cy, 38, angle=86 + (i * 17) % 9)
    if leaves:
        for i, (lx, ly, a) in enumerate(((-26, -10, -30), (20, -8, 200), (-10, -66, 40), (14, -80, 150))):
            Leaf(s, lx, ly, 26, a, (LEAF, OLIVE, OLIVE_DARK)[i % 3])
        s.Path('M 18 -90 L 10 -40', 'none', OLIVE_DARK, 2)
        Umbel(s, 18, -90, 30)
    if bubbles:
        for i in range(12):
            s.Circle(-30 + (i * 23) % 60, -20 - (i * 37) % 60, 1.6 + (i % 3) * 0.6, '#ffffff', opacity=0.7)
    s.Path(shape, 'none', OUT, sw)
    s.Path('M -34 -70 L -34 -12', 'none', '#ffffff', 5, opacity=0.45)
    s.Rect(-30, -96, 60, 6, '#ffffff', Mix(OUT, WHITE, 0.4), sw * 0.6, rx=2, opacity=0.6)
    if lid:
        s.Rect(-31, -102, 62, 12, Shade(s, lid, 'h'), OUT, sw, rx=3)
        s.Line(-29, -96, 29, -96, Dark(lid, 0.3), 1)
    if gauze:
        s.Path('M -36 -92 C -38 -104 -20 -108 0 -108 C 20 -108 38 -104 36 -92 C 30 -80 26 -88 20 -82 '
               'C 10 -78 -10 -78 -20 -82 C -26 -88 -30 -80 -36 -92 Z', WHITE, OUT, sw * 0.8, opacity=0.92)
        for i in range(-3, 4):
            s.Line(i * 9, -106, i * 9 + 2, -82, STEEL, 0.8)
        s.Path('M -33 -90 C -10 -86 10 -86 33 -90', 'none', DEEP_RED, 2.2)
    s.Close()


def Leaf(s, x, y, size, angle=0, color=LEAF):
    """A broad leaf (horseradish, cherry, currant) along the angle given; 100 units long, from (x, y)."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M 0 0 C 20 -30 70 -34 100 0 C 70 34 20 30 0 0 Z', Shade(s, color), OUT, sw)
    s.Path('M 0 0 L 96 0', 'none', Light(color, 0.35), 2)
    for i in range(5):
        px = 18 + i * 15
        s.Line(px, 0, px + 12, -14 + i * 1.5, Light(color, 0.3), 1.2)
        s.Line(px, 0, px + 12, 14 - i * 1.5, Light(color, 0.3), 1.2)
    o.End(s)


def Umbel(s, x, y, size):
    """A dill umbrella: rays spreading up from (x, y), seed heads at their ends."""
    sw = o.Begin(s, x, y, size)
    for i in range(9):
        a = -160 + i * 17.5
        px, py = Polar(0, 0, 46, a)
        s.Line(0, 0, px, py, OLIVE_DARK, 2)
        for j in range(5):
            qx, qy = Polar(px, py, 8, a - 40 + j * 20)
            s.Line(px, py, qx, qy, OLIVE, 1.2)
            s.Circle(qx, qy, 2.2, '#c8b84a')
    o.End(s)


def Peppercorns(s, x, y, size):
    """A small dish of peppercorns and bay leaves on (x, y)."""
    o.Bowl(s, x, y - size * 0.2, size, color=WOOD_LIGHT, inside=WOOD_DARK)
    for i in range(9):
        px, py = Polar(x, y - size * 0.2, size * 0.06 + (i % 3) * size * 0.06, i * 41)
        s.Circle(px, py, size * 0.04, '#2d2018')


def Oven(s, x, y, w, h, glow=True):
    """The front of an oven standing with its base on y, centred on x; its window shows a warm glow."""
    SoftShadow(s, x + 4, y, w * 0.52, 8, 0.3)
    s.Rect(x - w / 2, y - h, w, h, Shade(s, '#e9e4da', 'h'), OUT, 1.8, rx=6)
    s.Rect(x - w / 2 + 8, y - h + 8, w - 16, 20, Dark('#e9e4da', 0.12), OUT, 1, rx=3)
    for i in range(3):
        s.Circle(x - w / 2 + 24 + i * 24, y - h + 18, 6, STEEL_DARK, OUT, 1)
    s.Rect(x - w / 2 + 16, y - h + 44, w - 32, h - 70, s.Radial([(0, '#ffd27a' if glow else '#6b5a4a'),
                                                                  (1, '#b8561a' if glow else '#3a3028')]),
           OUT, 1.6, rx=8)
    s.Rect(x - w / 2 + 20, y - h + 36, w - 40, 6, STEEL, OUT, 1, rx=3)
    return (x, y - 38)


def Kulebyaka(s, x, y, size, baked=True, cut=False):
    """A long closed pie on (x, y), strips of dough across its top; 100 units wide."""
    sw = o.Begin(s, x, y, size)
    crust = ('#d68b3c', '#a85a20') if baked else ('#f6e3b8', '#dcc08a')
    SoftShadow(s, 3, -1, 52, 7, 0.3)
    s.Path('M -50 -4 C -52 -26 -38 -34 0 -34 C 38 -34 52 -26 50 -4 C 30 2 -30 2 -50 -4 Z',
           s.Linear([(0, Light(crust[0], 0.25)), (1, crust[1])]), OUT, sw)
    for i in range(6):
        px = -34 + i * 13.5
        s.Path('M %s -32 C %s -20 %s -10 %s -1' % (F(px - 3), F(px + 2), F(px + 4), F(px + 6)), 'none', OUT, 5.5)
        s.Path('M %s -32 C %s -20 %s -10 %s -1' % (F(px - 3), F(px + 2), F(px + 4), F(px + 6)), 'none',
               Light(crust[0], 0.15), 3.6)
    for px in (-14, 2, 18):
        s.Circle(px, -28, 1.8, Dark(crust[1], 0.3))
    if cut:
        s.Path('M 50 -4 C 52 -14 52 -26 44 -30 L 44 -2 Z', RICE, OUT, sw * 0.6)
    s.Path('M -36 -28 C -10 -32 10 -32 30 -28', 'none', '#ffffff', 2.5, opacity=0.35)
    o.End(s)


def Fillet(s, x, y, size, angle=0, color=SALMON):
    """A fish fillet lying on (x, y); 100 units long, centred."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -50 0 C -40 -16 20 -20 50 -4 C 40 10 -20 14 -50 0 Z', Shade(s, color), OUT, sw)
    for i in range(6):
        px = -34 + i * 13
        s.Path('M %s -10 C %s -4 %s 2 %s 8' % (F(px), F(px + 5), F(px + 3), F(px + 6)), 'none', '#ffffff', 1.4, opacity=0.6)
    o.End(s)


def Heap(s, cx, cy, rx, ry, colors, count=30, size=4.0, seed=1):
    """A heap of small cubes or grains of the colours given, in an ellipse around (cx, cy)."""
    for i in range(count):
        a = math.radians((i * 137.5 + seed * 29) % 360)
        r = math.sqrt(((i * 7 + seed) % count + 0.5) / count)
        px, py = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        c = colors[(i + seed) % len(colors)]
        s.Rect(px - size / 2, py - size / 2, size, size * 0.85, c, Dark(c, 0.35), 0.6, rx=size * 0.2)


def Grains(s, cx, cy, rx, ry, color=RICE, count=40):
    for i in range(count):
        a = math.radians(i * 137.5)
        r = math.sqrt((i + 0.5) / count)
        s.Ellipse(cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r, 2.2, 1.1, color, Dark(color, 0.25), 0.4)


def Platter(s, x, y, w, h, rim=TERRACOTTA):
    """An oval serving dish seen at an angle, centred on (x, y)."""
    SoftShadow(s, x + 3, y + h * 0.25, w * 0.52, h * 0.55, 0.26)
    s.Ellipse(x, y, w / 2, h / 2, s.Linear([(0, WHITE), (1, CREAM_DARK)]), OUT, 1.5)
    s.Ellipse(x, y, w / 2 - 6, h / 2 - 4, 'none', rim, 1.8)
    s.Ellipse(x, y + 1, w / 2 - 16, h / 2 - 9, s.Linear([(0, '#e6d8b8'), (0.6, WHITE)]))


def Mold(s, x, y, w, h, fill=JELLY, bits=MINCE):
    """A glass dish of jellied meat seen from the front, standing on (x, y)."""
    SoftShadow(s, x + 3, y, w * 0.52, 6, 0.25)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x - w / 2), F(y - h), F(x + w / 2), F(y - h), F(x + w / 2 - 6),
                                                F(y), F(x - w / 2 + 6), F(y)), s.Linear([(0, Light(fill, 0.3)),
                                                                                         (1, Dark(fill, 0.1))]),
           OUT, 1.4, opacity=0.95)
    for i in range(9):
        px = x - w / 2 + 10 + (i * 37) % (w - 20)
        py = y - h + 8 + (i * 23) % (h - 12)
        s.Ellipse(px, py, 5, 3, bits, opacity=0.8)
    s.Ellipse(x, y - h, w / 2, 4, Light(fill, 0.4), OUT, 1)
    s.Line(x - w / 2 + 6, y - h + 6, x - w / 2 + 10, y - 6, '#ffffff', 2.5, opacity=0.5)


def Layers(s, x, y, w, layers):
    """A layered salad standing on (x, y), cut open at the front: layers from the bottom, each
    (colour, thickness); its top is the last colour."""
    top = y - sum(h for _, h in layers)
    s.Ellipse(x, top, w / 2, 10, layers[-1][0], OUT, 1.3)
    yy = y
    path = 'M %s %s L %s %s C %s %s %s %s %s %s Z'
    for colour, h in layers:
        s.Path(path % (F(x - w / 2), F(yy), F(x - w / 2), F(yy - h), F(x - w / 4), F(yy - h + 10), F(x + w / 4),
                       F(yy - h + 10), F(x + w / 2), F(yy - h)) + ' M %s %s L %s %s L %s %s Z' % (
                   F(x + w / 2), F(yy - h), F(x + w / 2), F(yy), F(x - w / 2), F(yy)), colour)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(x - w / 2), F(yy - h), F(x - w / 4), F(yy - h + 10), F(x + w / 4),
                                               F(yy - h + 10), F(x + w / 2), F(yy - h)), 'none', WHITE, 1.8, opacity=0.9)
        yy -= h
    s.Path('M %s %s L %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s' % (
        F(x - w / 2), F(y), F(x - w / 2), F(top), F(x - w / 4), F(top + 10), F(x + w / 4), F(top + 10), F(x + w / 2),
        F(top), F(x + w / 2), F(y), F(x + w / 4), F(y + 10), F(x - w / 4), F(y + 10), F(x - w / 2), F(y)),
        'none', OUT, 1.3)


def MenuCard(s, x, y, w, h, lines):
    """A folded menu card standing on (x, y), its lines lettered in the house serif."""
    SoftShadow(s, x + 4, y, w * 0.55, 6, 0.28)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x - w / 2), F(y), F(x - w / 2 + 8), F(y - h), F(x + w / 2 - 8),
                                                F(y - h), F(x + w / 2), F(y)), Shade(s, CREAM_LIGHT), OUT, 1.4)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x - w / 2 + 14), F(y - 8), F(x - w / 2 + 19), F(y - h + 8),
                                                F(x + w / 2 - 19), F(y - h + 8), F(x + w / 2 - 14), F(y - 8)),
           'none', TERRACOTTA, 1)
    s.Text(x, y - h + 28, lines[0], 17, DEEP_RED, family=FONT_SERIF, weight='bold')
    for i, line in enumerate(lines[1:]):
        s.Text(x, y - h + 50 + i * 17, line, 12.5, OUT, family=FONT_SERIF)


def Candle(s, x, y, size, color=DEEP_RED):
    """A tall candle in a small holder, standing on (x, y); size is its height."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 2, -1, 16, 3, 0.25)
    s.Ellipse(0, -4, 16, 5, Shade(s, HONEY), OUT, sw)
    s.Rect(-6, -80, 12, 74, Shade(s, color, 'h'), OUT, sw, rx=2)
    s.Ellipse(0, -96, 5, 10, s.Radial([(0, '#fff6c0'), (1, '#f4a33a')]), opacity=0.95)
    s.Ellipse(0, -96, 16, 18, '#ffd77a', opacity=0.25, extra=' filter="%s"' % s.Blur(3))
    s.Line(0, -80, 0, -86, OUT, 1.5)
    o.End(s)


def Sausage(s, x, y, size, angle=0):
    """A piece of boiled sausage lying on (x, y), its cut end to the right; 100 units long."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -50 -14 C -56 -14 -56 14 -50 14 L 44 14 L 44 -14 Z', Shade(s, '#e8a0a0'), OUT, sw)
    s.Ellipse(44, 0, 7, 14, '#f2b8b0', OUT, sw)
    s.Path('M -50 -14 L -58 -20', 'none', WOOD_DARK, 2)
    o.End(s)


def PeasCan(s, x, y, size):
    """An open can of green peas standing on (x, y); size is its height."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 2, -1, 32, 5, 0.25)
    s.Path('M -30 -80 L -30 -6 C -30 2 30 2 30 -6 L 30 -80 Z', Shade(s, STEEL, 'h'), OUT, sw)
    s.Rect(-30, -62, 60, 40, OLIVE, OUT, sw * 0.7)
    for i in range(5):
        s.Circle(-16 + i * 8, -42, 4, OLIVE_LIGHT, OUT, sw * 0.4)
    s.Ellipse(0, -80, 30, 7, Dark(STEEL, 0.3), OUT, sw)
    for i in range(10):
        s.Circle(-20 + (i * 13) % 40, -80 + (i % 3) * 2 - 2, 3.6, '#8fb040', OUT, sw * 0.3)
    o.End(s)


def Jelly(s, x, y, size, color=DEEP_RED):
    """A glass jug of berry drink standing on (x, y); size is its height."""
    sw = o.Begin(s, x, y, size)
    SoftShadow(s, 3, -1, 34, 5, 0.22)
    s.Path('M 26 -80 C 50 -76 50 -30 28 -24', 'none', OUT, 8)
    s.Path('M 26 -80 C 50 -76 50 -30 28 -24', 'none', '#ffffff', 4, opacity=0.8)
    body = 'M -26 -96 L -30 -8 C -30 0 30 0 30 -8 L 26 -96 L 30 -100 L -34 -104 Z'
    clip = s.ClipRect(-40, -82, 80, 90)
    s.Path(body, '#ffffff', opacity=0.3)
    s.Open(clip=clip)
    s.Path(body, s.Linear([(0, Light(color, 0.2)), (1, Dark(color, 0.25))], 0, 0, 1, 0), opacity=0.9)
    s.Close()
    s.Ellipse(0, -82, 28, 4, Light(color, 0.3))
    s.Path(body, 'none', OUT, sw)
    s.Path('M -20 -86 L -22 -12', 'none', '#ffffff', 3, opacity=0.6)
    o.End(s)


def Berries(s, cx, cy, rx, ry, color=DEEP_RED, count=18, r=4):
    for i in range(count):
        a = math.radians(i * 137.5)
        q = math.sqrt((i + 0.5) / count)
        px, py = cx + math.cos(a) * rx * q, cy + math.sin(a) * ry * q
        s.Circle(px, py, r, Ball(s, color), Dark(color, 0.4), 0.6)


def Bone(s, x, y, size, angle=0, meat=True):
    """A piece of beef on the bone lying on (x, y); 100 units wide, centred."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -52 -4 C -60 -14 -50 -24 -42 -16 L 40 -16 C 48 -24 60 -14 52 -4 C 60 6 48 16 40 8 L -42 8 '
           'C -50 16 -60 6 -52 -4 Z', Shade(s, '#f4ead2'), OUT, sw)
    if meat:
        s.Path('M -34 -10 C -40 -40 -10 -48 8 -44 C 34 -40 42 -20 34 -4 C 20 10 -26 10 -34 -10 Z',
               Ball(s, '#b8473c', 0.4, 0.3), OUT, sw)
        s.Path('M -20 -30 C -6 -36 12 -34 24 -24', 'none', '#f4d6c6', 2.5, opacity=0.8)
    o.End(s)


def Towel(s, x, y, w, h, color=DEEP_RED):
    """A striped kitchen towel lying over something, its lower edge on y."""
    s.Path('M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        F(x - w / 2), F(y), F(x - w / 2 - 4), F(y - h * 0.6), F(x - w / 4), F(y - h), F(x), F(y - h),
        F(x + w / 4), F(y - h), F(x + w / 2 + 4), F(y - h * 0.6), F(x + w / 2), F(y),
        F(x - w / 2), F(y)), Shade(s, CREAM_LIGHT, 'h'), OUT, 1.4)
    for k in (-0.25, 0.25):
        s.Path('M %s %s C %s %s %s %s' % (F(x + k * w), F(y), F(x + k * w * 1.1), F(y - h * 0.5), F(x + k * w * 0.8),
                                         F(y - h * 0.95)), 'none', color, 4)


def Brush(s, x, y, size, angle=0):
    """A pastry brush; 100 units long, centred, its bristles to the right."""
    sw = o.Begin(s, x, y, size, angle)
    s.Path('M -50 -3 L 20 -4 L 20 4 L -50 3 Z', Shade(s, WOOD_LIGHT), OUT, sw)
    s.Path('M 20 -8 L 50 -10 C 54 -6 54 6 50 10 L 20 8 Z', s.Linear([(0, '#f6e6b0'), (1, YOLK)]), OUT, sw)
    o.End(s)


# ---------------------------------------------------------------- kulebyaka

def kul1(n, caption):
    s = Scene()
    FlourSack(s, 64, 292, 86)
    o.Jug(s, 142, 292, 84)
    s.Rect(188, 268, 30, 20, s.Linear([(0, '#efe0b0'), (1, '#d2bc84')]), OUT, 1.2, rx=3)
    o.Egg(s, 246, 280, 28, angle=-10)
    o.Egg(s, 270, 288, 28, angle=14)
    Butter(s, 326, 296, 58)
    o.Bowl(s, 378, 266, 50, color=OLIVE, inside=WHITE)
    Shaker(s, 206, 312, 28)
    return Finish(s, n, caption)


def kul2(n, caption):
    s = Scene(pattern='dots')
    Board(s, 130, 276, 200, 60)
    Fillet(s, 124, 272, 150, angle=-4)
    o.Bowl(s, 268, 258, 70, color=TERRACOTTA, inside=RICE)
    Grains(s, 268, 258, 26, 6)
    for px, py in ((318, 292), (342, 298)):
        o.Egg(s, px, py, 24, color=WHITE)
    Butter(s, 384, 300, 46)
    o.Onion(s, 232, 302, 26)
    o.Onion(s, 260, 308, 26)
    o.Dill(s, 330, 248, 60, angle=64)
    return Finish(s, n, caption)


def kul3(n, caption):
    s = Scene(pattern='dots')
    Clock(s, 344, 120, 34, 35)
    o.BowlBack(s, 178, 226, 184, color=TERRACOTTA, inside=BATTER)
    s.Path('M 104 226 C 110 196 150 186 178 188 C 206 186 246 196 252 226 Z', Ball(s, '#f1dba2', 0.4, 0.3),
           Mix(OUT, BATTER, 0.5), 1)
    for i in range(12):
        px, py = 120 + (i * 29) % 118, 200 + (i * 13) % 22
        s.Circle(px, py, 2.2 + (i % 3), Light(BATTER, 0.3), Dark(BATTER, 0.2), 0.6)
    o.BowlFront(s, 178, 226, 184, color=TERRACOTTA)
    o.Jug(s, 340, 296, 80)
    return Finish(s, n, caption)


def kul4(n, caption):
    s = Scene()
    Board(s, 170, 262, 240, 76)
    Flour(s, 170, 262, 96, 22)
    DoughBall(s, 170, 276, 124)
    Butter(s, 318, 300, 50)
    o.Egg(s, 356, 276, 26, angle=10)
    o.Bowl(s, 372, 252, 56, color=OLIVE, inside=WHITE)
    return Finish(s, n, caption)


def kul5(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 140, 262, 64)
    o.Pan(s, 140, 238, 130, angle=-6)
    Heap(s, 140, 236, 40, 32, ['#f3e3b0', SALMON, '#e9cf8a'], count=40, size=7)
    Spatula(s, 214, 206, 110, angle=200)
    Board(s, 326, 286, 150, 48)
    Heap(s, 300, 282, 30, 10, [WHITE, YOLK], count=22, size=5, seed=3)
    o.Dill(s, 352, 300, 56, angle=80)
    o.Knife(s, 344, 306, 80, angle=-4)
    return Finish(s, n, caption)


def kul6(n, caption):
    s = Scene()
    Board(s, 190, 266, 320, 92)
    s.Rect(62, 236, 256, 62, s.Linear([(0, Light(DOUGH, 0.3)), (1, Dark(DOUGH, 0.06))]), OUT, 1.4, rx=6)
    s.Rect(100, 248, 180, 38, RICE, Mix(OUT, RICE, 0.5), 0.8, rx=10)
    Grains(s, 190, 266, 84, 15, count=60)
    s.Rect(112, 252, 156, 26, SALMON, Mix(OUT, SALMON, 0.5), 0.8, rx=9)
    Heap(s, 190, 262, 70, 8, [WHITE, YOLK, OLIVE], count=40, size=5, seed=5)
    o.RollingPin(s, 346, 308, 90, angle=-6)
    return Finish(s, n, caption)


def kul7(n, caption):
    s = Scene()
    s.Rect(46, 258, 290, 54, s.Linear([(0, STEEL), (1, STEEL_DARK)]), OUT, 1.6, rx=4)
    Kulebyaka(s, 190, 296, 250, baked=False)
    o.Bowl(s, 372, 270, 56, color=TEAL, inside=YOLK)
    Brush(s, 372, 300, 70, angle=-8)
    return Finish(s, n, caption)


def kul8(n, caption):
    s = Scene(pattern='flowers')
    Oven(s, 150, 310, 210, 196)
    Kulebyaka(s, 150, 270, 130, baked=True)
    Board(s, 330, 292, 130, 40)
    Kulebyaka(s, 322, 292, 100, baked=True, cut=True)
    o.Steam(s, 322, 250, 40, 0.6, 0.5)
    return Finish(s, n, caption)


# ---------------------------------------------------------------- borsch

def borsch1(n, caption):
    s = Scene()
    Board(s, 90, 286, 140, 46)
    Bone(s, 92, 284, 100)
    Beet(s, 180, 276, 44)
    Beet(s, 212, 290, 40, leaves=False)
    o.Cabbage(s, 270, 262, 70)
    for px, py in ((318, 300), (344, 292), (360, 308)):
        o.Potato(s, px, py, 30)
    o.Carrot(s, 206, 314, 70, angle=-4)
    Root(s, 120, 318, 70, angle=4)
    o.Onion(s, 372, 258, 40)
    o.Jar(s, 40, 244, 44, contents='#b8321f', cloth=TERRACOTTA)
    return Finish(s, n, caption)


def borsch2(n, caption):
    s = Scene(pattern='dots')
    Board(s, 96, 286, 130, 44)
    Salo(s, 96, 290, 70)
    o.Garlic(s, 168, 290, 34)
    o.Bottle(s, 214, 300, 100, color='#d9d1b0', label=CREAM)
    o.Bowl(s, 270, 278, 50, color=OLIVE, inside=WHITE)
    o.BayLeaf(s, 270, 312, 30, angle=-10)
    o.Bowl(s, 340, 268, 70, color=TEAL, inside=WHITE)
    o.Dill(s, 380, 320, 70, angle=-60)
    o.HerbSprig(s, 40, 320, 70, angle=70)
    return Finish(s, n, caption)


def borsch3(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 180, 302, 90)
    o.Pot(s, 180, 298, 200, color=TEAL, lid=False, contents='#e4c27a')
    for px, py in ((150, 178), (206, 182), (182, 174)):
        s.Ellipse(px, py, 12, 3.5, '#f7ecd0', opacity=0.9)
    Bone(s, 196, 172, 60, angle=-12, meat=True)
    o.Steam(s, 180, 150, 60, 1.0, 0.7)
    o.Ladle(s, 350, 292, 110, angle=-10)
    return Finish(s, n, caption)


def borsch4(n, caption):
    s = Scene()
    Burner(s, 160, 262, 66)
    o.Pan(s, 160, 238, 140, angle=-4)
    for i in range(26):
        a = i * 53
        px, py = Polar(160, 238, 6 + (i * 11) % 34, a)
        s.Line(px - 6, py - 2, px + 6, py + 2, Dark(BEET, 0.2), 4.2)
        s.Line(px - 6, py - 2, px + 6, py + 2, BEET, 2.6)
    Beet(s, 320, 278, 50, leaves=False)
    o.Bottle(s, 372, 300, 96, color='#d9d1b0', label=CREAM)
    o.Jar(s, 290, 312, 40, contents='#b8321f', cloth=TERRACOTTA)
    return Finish(s, n, caption)


def borsch5(n, caption):
    s = Scene()
    Burner(s, 150, 262, 66)
    o.Pan(s, 150, 238, 136, angle=4)
    for i in range(30):
        px, py = Polar(150, 238, 5 + (i * 13) % 34, i * 47)
        c = ('#e57a23', '#efe1bf', '#f2e6c0')[i % 3]
        s.Line(px - 6, py + 1, px + 6, py - 1, Dark(c, 0.3), 3.8)
        s.Line(px - 6, py + 1, px + 6, py - 1, c, 2.4)
    Spatula(s, 222, 208, 100, angle=205)
    Board(s, 330, 288, 140, 46)
    o.Carrot(s, 320, 282, 70, angle=-6)
    o.Onion(s, 372, 278, 30)
    return Finish(s, n, caption)


def borsch6(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 170, 302, 90)
    o.Pot(s, 170, 298, 200, color=TEAL, lid=False, contents=BORSCH)
    o.BayLeaf(s, 146, 180, 26, angle=16)
    for px, py in ((186, 176), (206, 182), (160, 184)):
        s.Rect(px, py, 7, 6, '#f3e3b0', OUT, 0.6)
    o.Steam(s, 170, 150, 60, 1.0, 0.7)
    o.Cabbage(s, 340, 266, 60)
    Board(s, 348, 306, 100, 30)
    Heap(s, 344, 302, 30, 6, ['#f3e3b0'], count=14, size=6)
    return Finish(s, n, caption)


def borsch7(n, caption):
    s = Scene(pattern='dots')
    Mortar(s, 130, 300, 110, inside='#f7efe2')
    o.Garlic(s, 206, 298, 30)
    Salo(s, 58, 306, 54)
    o.Pot(s, 316, 300, 150, color=TEAL, lid=True)
    o.Steam(s, 316, 170, 44, 0.8, 0.5)
    return Finish(s, n, caption)


def borsch8(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    o.Plate(s, 180, 270, 190, rim=DEEP_RED)
    s.Ellipse(180, 270, 62, 21, s.Radial([(0, Light(BORSCH, 0.2)), (1, Dark(BORSCH, 0.2))]))
    s.Ellipse(188, 266, 16, 6, WHITE, Mix(OUT, WHITE, 0.5), 0.8)
    s.Ellipse(158, 272, 14, 7, Ball(s, '#b8473c'), OUT, 0.8)
    for i in range(8):
        px, py = Polar(190, 268, 22, i * 45)
        s.Line(px, py, px + 3, py - 2, OLIVE, 2)
    o.Steam(s, 180, 232, 46, 0.7, 0.5)
    o.Plate(s, 346, 280, 90)
    for px, py in ((330, 268), (356, 266), (344, 256)):
        o.Loaf(s, px, py + 10, 34, color='#d08a44')
    o.Spoon(s, 64, 300, 80, angle=-20)
    return Finish(s, n, caption)


# ---------------------------------------------------------------- pickled cucumbers

def ogur1(n, caption):
    s = Scene()
    BigJar(s, 92, 302, 150)
    for i, (px, py, a) in enumerate(((190, 300, -8), (232, 308, 6), (212, 290, 170), (262, 296, -14),
                                     (196, 314, 10), (246, 284, 4))):
        o.Cucumber(s, px, py, 62, angle=a)
    Shaker(s, 310, 306, 40)
    o.Jug(s, 370, 300, 90, milk=False)
    return Finish(s, n, caption)


def ogur2(n, caption):
    s = Scene(pattern='dots')
    Leaf(s, 30, 290, 130, angle=-10, color=LEAF)
    Leaf(s, 150, 306, 60, angle=-30, color=OLIVE)
    Leaf(s, 160, 270, 56, angle=10, color=OLIVE_DARK)
    o.Garlic(s, 230, 286, 40)
    o.Garlic(s, 262, 300, 30)
    s.Path('M 318 310 L 300 210', 'none', OLIVE_DARK, 2.4)
    Umbel(s, 300, 210, 36)
    s.Path('M 344 306 L 352 220', 'none', OLIVE_DARK, 2.4)
    Umbel(s, 352, 220, 30)
    Peppercorns(s, 380, 300, 48)
    o.BayLeaf(s, 218, 320, 34, angle=8)
    return Finish(s, n, caption)


def ogur3(n, caption):
    s = Scene()
    o.BowlBack(s, 200, 228, 196, color=TEAL, inside=WATER)
    for i, (px, py, a) in enumerate(((150, 226, -10), (186, 232, 8), (224, 224, -4), (252, 232, 12), (200, 220, 3))):
        o.Cucumber(s, px, py, 58, angle=a)
    for i in range(8):
        s.Ellipse(128 + i * 20, 236 + (i % 2) * 4, 8, 2, '#ffffff', opacity=0.6)
    o.BowlFront(s, 200, 228, 196, color=TEAL)
    Clock(s, 360, 116, 30, 60)
    return Finish(s, n, caption)


def ogur4(n, caption):
    s = Scene()
    BigJar(s, 190, 306, 200, cucumbers=8, leaves=True)
    Leaf(s, 300, 306, 70, angle=-14)
    o.Garlic(s, 86, 296, 34)
    o.Cucumber(s, 80, 318, 56, angle=-4)
    o.Cucumber(s, 350, 320, 56, angle=8)
    return Finish(s, n, caption)


def ogur5(n, caption):
    s = Scene(pattern='flowers')
    BigJar(s, 190, 306, 200, brine='#e3e6bf', cucumbers=8, leaves=True, gauze=True, bubbles=True)
    Shaker(s, 86, 306, 40)
    o.Jug(s, 330, 300, 90, milk=False)
    return Finish(s, n, caption)


def ogur6(n, caption):
    s = Scene(pattern='flowers')
    Burner(s, 140, 302, 80)
    o.Pot(s, 140, 298, 170, color=TERRACOTTA, lid=False, contents='#e3e6bf')
    for i in range(7):
        s.Circle(110 + i * 10, 196 + (i % 2) * 3, 2.6, '#ffffff', opacity=0.8)
    o.Steam(s, 140, 170, 50, 0.9, 0.6)
    BigJar(s, 318, 306, 180, cucumbers=8, leaves=True)
    return Finish(s, n, caption)


def ogur7(n, caption):
    s = Scene(pattern='flowers')
    BigJar(s, 110, 306, 180, brine='#e8ebd0', cucumbers=8, leaves=True, lid='#c9a23a')
    BigJar(s, 270, 130, 170, brine='#e8ebd0', cucumbers=8, leaves=False, lid='#c9a23a', upside=True)
    s.Path('M 282 310 C 280 250 286 190 300 150 C 330 128 372 140 392 170 C 404 210 406 260 402 310 Z',
           Shade(s, DEEP_RED, 'h'), OUT, 1.6)
    for i in range(4):
        s.Path('M %s 312 C %s 260 %s 210 %s 150' % (F(300 + i * 26), F(298 + i * 28), F(304 + i * 24),
                                                   F(312 + i * 20)), 'none', Light(DEEP_RED, 0.25), 1.5)
    return Finish(s, n, caption)


# ---------------------------------------------------------------- the festive table

def prazd1(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    MenuCard(s, 200, 300, 196, 158, ['Меню', 'Холодец', 'Сельдь под шубой', 'Салат «Оливье»',
                                      'Утка с яблоками', 'Морс клюквенный'])
    Candle(s, 62, 300, 100)
    Candle(s, 338, 300, 100)
    o.WineGlass(s, 92, 306, 70, wine=DEEP_RED)
    o.WineGlass(s, 370, 306, 70, wine=DEEP_RED)
    return Finish(s, n, caption)


def prazd2(n, caption):
    s = Scene(pattern='tiles')
    Burner(s, 130, 302, 80)
    o.Pot(s, 130, 298, 176, color=TERRACOTTA, lid=False, contents='#ead7a4')
    Bone(s, 120, 180, 54, angle=-20, meat=False)
    Bone(s, 146, 184, 48, angle=25, meat=False)
    o.Steam(s, 130, 156, 50, 0.9, 0.6)
    Mold(s, 290, 300, 110, 44)
    Mold(s, 340, 262, 80, 34)
    o.Garlic(s, 392, 300, 24)
    return Finish(s, n, caption)


def prazd3(n, caption):
    s = Scene(pattern='dots')
    o.Plate(s, 184, 290, 200, rim=TEAL)
    Layers(s, 184, 292, 150, [('#cfd4dc', 10), ('#e9d9a0', 12), ('#ef8a3a', 10), ('#f5e7a0', 9), (BEET, 12)])
    for i in range(10):
        px, py = Polar(184, 238, 10 + (i * 17) % 50, i * 71)
        s.Circle(px, py * 1.0, 1.6, '#f7f0e0', opacity=0.8)
    o.Fish(s, 340, 262, 80, angle=-8, color='#a8b4bc')
    Beet(s, 60, 280, 40, leaves=False)
    o.Potato(s, 76, 312, 30)
    o.Carrot(s, 350, 306, 64, angle=-4)
    return Finish(s, n, caption)


def prazd4(n, caption):
    s = Scene()
    o.BowlBack(s, 190, 236, 200, color=DEEP_RED, inside='#efe6c6')
    Heap(s, 190, 228, 76, 16, ['#f0d98a', '#e8a0a0', '#e57a23', '#8fb040', WHITE, '#6f8a34'], count=70, size=7)
    o.BowlFront(s, 190, 236, 200, color=DEEP_RED)
    PeasCan(s, 350, 300, 70)
    Sausage(s, 60, 306, 80, angle=-6)
    o.Egg(s, 330, 316, 20)
    o.Cucumber(s, 384, 318, 44, angle=-10)
    return Finish(s, n, caption)


def prazd5(n, caption):
    s = Scene(pattern='flowers')
    Platter(s, 200, 276, 270, 70)
    o.RoastChicken(s, 200, 286, 170, colour='#9a5426')
    for px, py in ((96, 280), (120, 294), (290, 292), (312, 278)):
        o.Apple(s, px, py, 26, color='#a8b43a')
    o.Steam(s, 200, 196, 40, 0.6, 0.5)
    o.Jar(s, 372, 300, 60, contents=HONEY)
    return Finish(s, n, caption)


def prazd6(n, caption):
    s = Scene(pattern='dots')
    Jelly(s, 150, 304, 130, color='#b8263a')
    Glass(s, 250, 304, 70, contents='#b8263a')
    Glass(s, 300, 310, 66, contents='#b8263a', level=0.6)
    o.Bowl(s, 368, 276, 60, color=WHITE, inside='#b8263a')
    Berries(s, 368, 274, 22, 5, color='#c42a3c', count=14, r=3.2)
    Berries(s, 60, 306, 26, 6, color='#c42a3c', count=10, r=3.6)
    return Finish(s, n, caption)


def prazd7(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    for px in (70, 200, 330):
        o.Plate(s, px, 300, 96, rim=DEEP_RED)
    Mold(s, 78, 256, 70, 28)
    Layers(s, 200, 262, 70, [('#cfd4dc', 6), ('#ef8a3a', 6), (BEET, 8)])
    o.Bowl(s, 330, 246, 70, color=DEEP_RED, inside='#efe6c6')
    Heap(s, 330, 244, 24, 5, ['#f0d98a', '#e8a0a0', '#8fb040'], count=16, size=5)
    for px in (136, 266, 392):
        o.WineGlass(s, px, 290, 60)
    Candle(s, 20, 270, 70)
    return Finish(s, n, caption)


def prazd8(n, caption):
    s = Scene(pattern='flowers', cloth=True)
    Platter(s, 200, 280, 280, 72)
    o.RoastChicken(s, 200, 290, 160, colour='#9a5426')
    for px, py in ((94, 284), (118, 298), (286, 296), (310, 282), (200, 304)):
        o.Apple(s, px, py, 26, color='#b8843a')
    o.Steam(s, 200, 206, 40, 0.6, 0.5)
    Candle(s, 40, 306, 110)
    Candle(s, 372, 306, 110)
    for px, py in ((80, 120), (336, 110), (150, 96), (268, 92)):
        o.Sparkle(s, px, py, 8)
    return Finish(s, n, caption)


def Draw(stem, number, caption):
    function = globals().get(stem)
    if function is None:
        raise KeyError(stem)
    return function(number, caption)
