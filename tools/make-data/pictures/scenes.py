"""The pictures of the collections, the banner, the tips, the strip and the
window pictures.

A collection picture fills the collection window (457x337); the window lays
the list of its articles over the middle of its lower half (72..386 across,
178..281 down) and a button at its lower left, so each scene keeps its title
and its main subject above the list and its smaller things around it.
"""

import decor
import food
import objects as o
from kit import *  # noqa: F401,F403
from kit import Svg, SoftShadow, Dark, F

CW, CH = 457, 337
LIST_TOP = 178


def _Room(s, w, h, table, wall=CREAM, pattern='tiles', ink=TERRACOTTA, cloth=DEEP_RED):
    decor.Wall(s, 0, 0, w, table + 2, wall, pattern, ink)
    if cloth:
        decor.Cloth(s, 0, table, w, h - table, cloth, step=18, opacity=0.3)
    else:
        decor.WoodTable(s, 0, table, w, h - table)
    s.Rect(0, table - 2, w, 5, Dark(wall, 0.25), opacity=0.5)


def _Finish(s, w, h, ink=TERRACOTTA):
    decor.Vignette(s, w, h, 0.2)
    decor.Border(s, 0, 0, w, h, ink)


def _Heading(s, text, y=44, size=30, color=DEEP_RED):
    decor.Title(s, CW / 2, y, text, size, color)


def Secret():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#f0e2c2', 'flowers', TERRACOTTA, cloth=None)
    decor.Shelf(s, 24, 92, 120)
    for i, (c, h) in enumerate(((DEEP_RED, 44), (TEAL, 38), (OLIVE, 46), (HONEY, 40))):
        o.BookStanding(s, 40 + i * 20, 92, 17, h, c)
    o.Jar(s, 125, 92, 34, HONEY)
    decor.Shelf(s, 312, 92, 120)
    o.Jar(s, 336, 92, 36, '#b8142a', cloth=OLIVE)
    o.Jar(s, 378, 92, 32, '#e08a1a', cloth=TEAL)
    o.Bottle(s, 414, 92, 56, '#7a8a2a')
    _Heading(s, 'Секреты повара', 48, 34)
    o.ChefHat(s, 228, 150, 88)
    o.BookOpen(s, 228, 168, 120)
    o.Spoon(s, 40, 210, 70, -70)
    o.Whisk(s, 425, 215, 70, -110)
    o.Dill(s, 30, 330, 70, 20)
    o.Garlic(s, 46, 318, 30)
    o.Pepper(s, 420, 316, 34)
    o.Onion(s, 392, 322, 30)
    o.Loaf(s, 228, 332, 64)
    o.RollingPin(s, 320, 314, 70, -8)
    o.Lemon(s, 140, 316, 34)
    _Finish(s, CW, CH)
    return s


def Help():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#eee4cc', 'dots', TEAL, cloth=TEAL)
    _Heading(s, 'Как пользоваться книгой', 46, 28, TEAL)
    o.BookOpen(s, 228, 118, 150, TEAL)
    # a question mark on the page, as in a book's first chapter
    s.Text(262, 116, '?', 40, DEEP_RED, weight='bold', opacity=0.85)
    s.Circle(120, 120, 26, s.Radial([(0, '#ffffff'), (1, '#f2e6c8')]), OUT, 1.4)
    s.Text(120, 132, 'i', 34, TEAL, weight='bold', style='italic')
    s.Circle(336, 120, 26, s.Radial([(0, '#ffffff'), (1, '#f2e6c8')]), OUT, 1.4)
    s.Text(336, 132, '?', 34, DEEP_RED, weight='bold')
    o.Cup(s, 40, 240, 56, TEAL, '#b8601e')
    o.Teapot(s, 420, 250, 62, TEAL)
    o.Spoon(s, 228, 316, 120, 0, STEEL)
    o.Lemon(s, 50, 320, 36)
    o.Apple(s, 408, 318, 36)
    o.Star(s, 160, 320, 8)
    o.Star(s, 296, 320, 8)
    _Finish(s, CW, CH, TEAL)
    return s


def Klub():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#f6e6dc', 'flowers', DEEP_RED, cloth=DEEP_RED)
    _Heading(s, 'Клубничный пир', 46, 34)
    o.Cake(s, 228, 170, 120, berries=True)
    for i, (x, y, a) in enumerate(((96, 150, -20), (130, 160, 15), (330, 156, 20), (362, 148, -10), (150, 140, 0))):
        o.Strawberry(s, x, y, 30, a)
    o.Jar(s, 40, 260, 56, '#b8142a', cloth=OLIVE)
    o.WineGlass(s, 425, 262, 80, '#d8304a', 0.6)
    for x, y in ((40, 322), (70, 326), (400, 322), (430, 326), (200, 322), (260, 326), (230, 312)):
        o.Strawberry(s, x, y, 28, (x * 7) % 40 - 20)
    o.Cup(s, 130, 330, 50, WHITE, '#b8601e')
    o.Jug(s, 330, 332, 50)
    _Finish(s, CW, CH, DEEP_RED)
    return s


def Micro():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#e8e4d6', 'stripes', TEAL, cloth=None)
    _Heading(s, 'Рецепты для микроволновой печи', 40, 24, TEAL)
    gx, gy, gw, gh = o.Microwave(s, 228, 170, 200, 112)
    o.Plate(s, gx + gw / 2, gy + gh * 0.78, gw * 0.7, shadow=False)
    o.RoastChicken(s, gx + gw / 2, gy + gh * 0.8, gw * 0.45)
    o.Cup(s, 50, 255, 56, TERRACOTTA, '#3a1e10')
    o.Bowl(s, 410, 228, 64, OLIVE, inside='#f2a02a')
    o.Egg(s, 40, 320, 26)
    o.Egg(s, 66, 324, 24, angle=30)
    o.Potato(s, 410, 318, 34)
    o.Tomato(s, 436, 326, 24)
    o.Spoon(s, 228, 318, 110, 0, STEEL)
    _Finish(s, CW, CH, TEAL)
    return s


def Pizza():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 140, '#f4e6c8', 'tiles', OLIVE, cloth=OLIVE)
    _Heading(s, 'ПИЦЦА', 50, 40, DEEP_RED)
    o.PizzaTop(s, 228, 128, 150, squash=0.5)
    o.Tomato(s, 70, 120, 40)
    o.Tomato(s, 104, 134, 30)
    o.CheeseWedge(s, 380, 150, 70)
    o.Pepper(s, 40, 250, 40)
    o.Mushroom(s, 420, 260, 46)
    o.HerbSprig(s, 38, 334, 60, 70)
    o.Garlic(s, 80, 320, 30)
    for i in range(5):
        food.Olive(s, 360 + i * 14, 322 + (i % 2) * 6, 6)
    o.Knife(s, 228, 318, 130, -4)
    o.Bottle(s, 436, 334, 70, '#5d6b2e')
    _Finish(s, CW, CH, OLIVE)
    return s


def Egg():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#f6ecd0', 'dots', HONEY, cloth=HONEY)
    _Heading(s, 'Деликатесы из яиц', 46, 32, '#a05a12')
    o.Pan(s, 210, 118, 110, 0)
    o.FriedEgg(s, 196, 116, 56)
    o.FriedEgg(s, 224, 124, 44)
    # a basket of eggs to the right of the pan
    ex, body = food.Basket(s, 372, 122, 96)
    for i, (dx, dy) in enumerate(((-22, -6), (0, -12), (22, -6), (-10, 0), (12, 0))):
        o.Egg(s, 372 + dx, 118 + dy, 26, '#f1dcb8' if i % 2 else '#e8c49a', angle=(i * 17) % 30 - 15)
    food.BasketFront(s, 372, 122, 96, body)
    o.Egg(s, 70, 140, 34)
    o.Egg(s, 100, 146, 30, '#e8c49a', 30)
    o.Whisk(s, 40, 230, 70, -100)
    o.Jug(s, 425, 262, 56)
    for i in range(3):
        o.Egg(s, 190 + i * 38, 320, 28, '#f1dcb8' if i % 2 else '#e8c49a', angle=(i * 23) % 40 - 20)
    o.Dill(s, 50, 334, 60, 30)
    o.Tomato(s, 400, 322, 30)
    _Finish(s, CW, CH, HONEY)
    return s


def Prazd():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#efe0d0', 'flowers', DEEP_RED, cloth=DEEP_RED)
    for i in range(9):
        o.Star(s, 30 + i * 50, 90 + (i % 2) * 16, 6 + (i % 3), HONEY_LIGHT, HONEY, 0.8, rotate=i * 9)
    _Heading(s, 'Праздничный стол', 46, 34)
    o.Cake(s, 228, 170, 110, candles=3)
    o.WineGlass(s, 110, 168, 80, '#e8c04a', 0.6)
    o.WineGlass(s, 346, 168, 80, DEEP_RED, 0.6)
    o.Bottle(s, 40, 262, 86, '#2e4a2a', label=HONEY_LIGHT)
    o.RoastChicken(s, 420, 260, 60)
    o.Grapes(s, 60, 326, 40)
    o.Orange(s, 400, 320, 34)
    o.Apple(s, 432, 326, 30)
    o.Cherries(s, 228, 326, 40)
    _Finish(s, CW, CH, DEEP_RED)
    return s


def Post():
    s = Svg(CW, CH)
    _Room(s, CW, CH, 150, '#eae4cc', 'tiles', OLIVE, cloth=None)
    _Heading(s, 'Постный стол', 46, 34, OLIVE_DARK)
    o.Cabbage(s, 150, 140, 70)
    o.Pot(s, 228, 172, 96, OLIVE, lid=False, contents='#d8a040')
    o.Steam(s, 228, 100, 40)
    o.Loaf(s, 318, 170, 80)
    o.Mushroom(s, 96, 168, 40)
    o.Mushroom(s, 380, 166, 34, '#b87a3a')
    o.Carrot(s, 40, 236, 60, 100)
    o.Onion(s, 420, 250, 40)
    o.Potato(s, 46, 320, 36)
    o.Potato(s, 82, 328, 30)
    o.Cucumber(s, 228, 320, 80, -8)
    o.Garlic(s, 150, 322, 28)
    o.Tomato(s, 330, 320, 30)
    o.Pepper(s, 410, 320, 36, OLIVE)
    _Finish(s, CW, CH, OLIVE)
    return s


COLLECTIONS = [('secret', Secret), ('help', Help), ('klub', Klub), ('micro', Micro), ('pizza', Pizza),
               ('egg', Egg), ('prazd', Prazd), ('post', Post)]


# ---------------------------------------------------------------- banner and strip

def Banner():
    """The article window's banner, 474x78: the book's name between two
    bands of cross-stitch."""
    s = Svg(474, 78)
    s.Rect(0, 0, 474, 78, s.Linear([(0, CREAM_LIGHT), (1, CREAM_DARK)]))
    decor.StitchBand(s, 0, 0, 474, rows=7, cell=2, period=16)
    decor.StitchBand(s, 0, 64, 474, rows=7, cell=2, period=16)
    o.Loaf(s, 46, 58, 58)
    o.Dill(s, 88, 62, 40, 20)
    o.Jug(s, 428, 60, 34)
    o.Cup(s, 388, 60, 38, TERRACOTTA)
    decor.Title(s, 237, 50, 'Снедария', 34)
    s.Text(237, 60, 'поваренная книга', 10, BROWN, family=FONT_SANS, spacing=3)
    return s


def Strip():
    """The bands above and below the contents tree, 347x26."""
    s = Svg(347, 26)
    decor.StitchBand(s, 0, 0, 347, rows=13, cell=2, period=16)
    return s


# ---------------------------------------------------------------- tips

TIP_WALLS = [(CREAM, 'tiles', TERRACOTTA), ('#f2e4c6', 'dots', DEEP_RED), ('#efe0c0', 'flowers', TERRACOTTA),
             ('#f4ead2', 'stripes', OLIVE)]
TIP_TABLE = 150


def _TipRoom(s, base, pattern, ink, cloth):
    """The tips' corner, 193x244: a wall, and a cloth of the given colour on
    the table (a wooden table when cloth is None)."""
    decor.Wall(s, 0, 0, 193, TIP_TABLE + 2, base, pattern, ink)
    if cloth:
        decor.Cloth(s, 0, TIP_TABLE, 193, 244 - TIP_TABLE, cloth, step=14, opacity=0.3)
    else:
        decor.WoodTable(s, 0, TIP_TABLE, 193, 244 - TIP_TABLE)
    s.Rect(0, TIP_TABLE - 2, 193, 4, Dark(base, 0.25), opacity=0.5)


def _TipFinish(s, ink, badge=None):
    """The medallion in the upper left corner, the vignette and the frame. The tips themselves are
    not numbered: their medallion holds a sprig; the window's opening picture asks its question."""
    s.Circle(24, 24, 15 if badge else 14, s.Radial([(0, HONEY_LIGHT), (1, HONEY)]), OUT, 1.2)
    if badge:
        s.Text(24, 31, badge, 19, BROWN, weight='bold')
    else:
        for angle in (-40, 40, 180):
            food.Leaf(s, 24, 26, 12, angle - 90, OLIVE_DARK)
        s.Circle(24, 24, 3, DEEP_RED, OUT, 0.8)
    decor.Vignette(s, 193, 244, 0.2)
    decor.Border(s, 0, 0, 193, 244, ink, inset=4)


def Tip(number):
    s = Svg(193, 244)
    base, pattern, ink = TIP_WALLS[number % len(TIP_WALLS)]
    cloth = (DEEP_RED, TEAL, OLIVE, TERRACOTTA)[number // 2 % 4] if number % 2 else None
    _TipRoom(s, base, pattern, ink, cloth)
    if number == 1:
        o.ChefHat(s, 96, 120, 90)
        o.Spoon(s, 60, 200, 80, -30)
        o.Whisk(s, 140, 206, 70, -150)
    elif number == 2:
        o.Scales(s, 96, 200, 130, tilt=-6)
        o.Weight(s, 40, 220, 30)
        o.Weight(s, 158, 222, 26)
    elif number == 3:
        o.Teapot(s, 80, 200, 110)
        o.Cup(s, 150, 218, 60, DEEP_RED, '#b8601e')
        o.Steam(s, 150, 170, 40)
    elif number == 4:
        o.Loaf(s, 90, 210, 120)
        o.Baguette(s, 100, 226, 130, -8)
        o.Dill(s, 30, 240, 60, 20)
    elif number == 5:
        o.Jar(s, 70, 212, 80, HONEY)
        o.Jar(s, 140, 216, 60, '#b8142a', cloth=OLIVE)
        food.Leaf(s, 120, 236, 30, -10, OLIVE)
    elif number == 6:
        o.HerbSprig(s, 60, 214, 110, -10)
        o.Dill(s, 110, 214, 120, 10)
        o.Garlic(s, 150, 210, 44)
        o.BayLeaf(s, 60, 228, 50, 10)
    elif number == 7:
        o.Pot(s, 96, 216, 130, TERRACOTTA)
        o.Steam(s, 96, 110, 50)
        o.Ladle(s, 100, 232, 90, 0)
    else:
        o.Pie(s, 96, 214, 130)
        o.Apple(s, 30, 224, 30)
        o.Apple(s, 166, 226, 28, '#d8c040')
    _TipFinish(s, ink)
    return s


# ---------------------------------------------------------------- window pictures

def Opening():
    """The opening window, 350x390, no border. Its rotated caption lies over
    258..290 x 115..350 and its button at 226..342 x 352..382, so the
    right-hand column is a dark panel that carries the lime lettering, with a
    column of stars beside the lettering, clear of it."""
    s = Svg(350, 390)
    decor.Wall(s, 0, 0, 350, 230, '#f0e2c2', 'flowers', TERRACOTTA)
    decor.WoodTable(s, 0, 228, 350, 162)
    # the title
    decor.StitchBand(s, 0, 0, 350, rows=13, cell=2, period=16)
    decor.Title(s, 128, 78, 'Снедария', 44)
    s.Text(128, 100, 'домашняя поваренная книга', 12, BROWN, family=FONT_SANS, spacing=1.5)
    # the still life on the left
    o.BookOpen(s, 120, 300, 150, DEEP_RED)
    o.Pot(s, 64, 238, 80, TERRACOTTA)
    o.Steam(s, 64, 150, 34)
    o.Loaf(s, 190, 236, 70)
    o.Jug(s, 130, 232, 50)
    o.Dill(s, 22, 372, 60, 20)
    o.Spoon(s, 150, 366, 90, -8)
    o.Apple(s, 210, 360, 30)
    # the panel under the rotated caption and the button
    s.Rect(244, 112, 102, 274, s.Linear([(0, '#2a3a30'), (1, '#1a2620')], 0, 0, 1, 0), OUT, 1.6, rx=6)
    s.Rect(250, 118, 90, 262, 'none', HONEY, 1, opacity=0.7, rx=4)
    for i in range(5):
        o.Star(s, 324, 136 + i * 48, 4, HONEY, Dark(HONEY, 0.3), 0.6)
        o.Star(s, 262 + i * 16, 366, 4, HONEY, Dark(HONEY, 0.3), 0.6)
    decor.Vignette(s, 350, 390, 0.22)
    s.Rect(1, 1, 348, 388, 'none', DEEP_RED_DARK, 2)
    return s


def Frame():
    """The fixed picture of the main window's picture frame, 161x241: a
    kitchen corner, its lower edge left calm for the button over it."""
    s = Svg(161, 241)
    decor.Wall(s, 0, 0, 161, 150, '#f0e2c2', 'tiles', TERRACOTTA)
    decor.StitchBand(s, 0, 0, 161, rows=11, cell=2, period=16)
    decor.Shelf(s, 10, 70, 141, 8)
    o.Jar(s, 34, 70, 30, HONEY)
    o.Jar(s, 70, 70, 26, '#b8142a', cloth=OLIVE)
    o.Bottle(s, 100, 70, 44, '#7a8a2a')
    o.Jug(s, 132, 70, 28)
    o.Ladle(s, 40, 110, 60, -80)
    o.Spoon(s, 124, 112, 54, -96)
    decor.Cloth(s, 0, 148, 161, 93, DEEP_RED, step=14, opacity=0.3)
    s.Rect(0, 146, 161, 4, Dark('#f0e2c2', 0.25), opacity=0.5)
    o.Pot(s, 60, 196, 74, TERRACOTTA)
    o.Steam(s, 60, 130, 30)
    o.Loaf(s, 122, 194, 50)
    o.Tomato(s, 108, 208, 18)
    o.Garlic(s, 138, 206, 16)
    decor.Vignette(s, 161, 241, 0.25)
    decor.Border(s, 0, 0, 161, 241, TERRACOTTA, inset=3)
    return s


def Notebook():
    """The reference notebook button, 84x84: a ring-bound notebook with a
    pencil, transparent to nothing (the panel behind it is grey)."""
    s = Svg(84, 84)
    s.Rect(0, 0, 84, 84, s.Radial([(0, CREAM_LIGHT), (1, CREAM_DARK)]))
    SoftShadow(s, 44, 76, 30, 4, 0.3)
    s.Rect(16, 10, 54, 66, s.Linear([(0, '#b8383a'), (1, DEEP_RED_DARK)], 0, 0, 1, 0), OUT, 1.4, rx=4)
    s.Rect(22, 14, 46, 58, s.Linear([(0, WHITE), (1, CREAM)]), OUT, 1, rx=2)
    for i in range(6):
        s.Line(28, 26 + i * 8, 62, 26 + i * 8, '#b49a70', 1)
    s.Text(45, 34, 'E', 12, DEEP_RED, weight='bold')
    for i in range(7):
        y = 16 + i * 8.5
        s.Ellipse(18, y, 5, 2.6, 'none', '#6a625d', 1.6)
    for i, c in enumerate((HONEY, TEAL, OLIVE)):
        s.Rect(68, 18 + i * 16, 8, 12, c, OUT, 1, rx=2)
    # the pencil across the corner
    s.Open(60, 62, 1, -50)
    s.Rect(-26, -3.5, 40, 7, s.Linear([(0, '#f6d26a'), (1, '#d8a02a')]), OUT, 1)
    s.Polygon([(14, -3.5), (22, 0), (14, 3.5)], '#f2d8b0', OUT, 1)
    s.Polygon([(19.5, -1.2), (22, 0), (19.5, 1.2)], '#3a2a20')
    s.Rect(-30, -3.5, 5, 7, '#e89a9a', OUT, 1)
    s.Close()
    return s


def _Ean13(digits):
    """The bar pattern (a string of 0 and 1) of a 13-digit EAN code."""
    L = ['0001101', '0011001', '0010011', '0111101', '0100011', '0110001', '0101111', '0111011', '0110111', '0001011']
    G = [''.join('1' if c == '0' else '0' for c in code[::-1]) for code in L]
    R = [''.join('1' if c == '0' else '0' for c in code) for code in L]
    parity = ['LLLLLL', 'LLGLGG', 'LLGGLG', 'LLGGGL', 'LGLLGG', 'LGGLLG', 'LGGGLL', 'LGLGLG', 'LGLGGL', 'LGGLGL']
    d = [int(c) for c in digits]
    bars = '101'
    for i in range(6):
        bars += (L if parity[d[0]][i] == 'L' else G)[d[i + 1]]
    bars += '01010'
    for i in range(6):
        bars += R[d[i + 7]]
    return bars + '101'


def Ean13CheckDigit(first12):
    total = sum(int(c) * (3 if i % 2 else 1) for i, c in enumerate(first12))
    return str((10 - total % 10) % 10)


def Barcode():
    """The bar-code page's picture, 160x100: a real EAN-13 of a Russian
    product number (prefix 460), on a label."""
    s = Svg(160, 100)
    s.Rect(0, 0, 160, 100, s.Linear([(0, CREAM_LIGHT), (1, CREAM_DARK)]))
    SoftShadow(s, 82, 92, 66, 4, 0.3)
    s.Rect(10, 8, 140, 84, WHITE, OUT, 1.2, rx=5)
    code = '460123456789'
    code += Ean13CheckDigit(code)
    bars = _Ean13(code)
    module = 1.15
    x0 = 80 - len(bars) * module / 2
    parts = []
    for i, bit in enumerate(bars):
        if bit == '1':
            guard = i < 3 or 45 <= i < 50 or i >= len(bars) - 3
            parts.append('<rect x="%s" y="16" width="%s" height="%s" fill="#1a1410"/>' % (F(x0 + i * module), F(module), 56 if guard else 50))
    s.Add('<g shape-rendering="crispEdges">%s</g>' % ''.join(parts))
    s.Text(x0 - 7, 82, code[0], 10, '#1a1410', family=FONT_MONO)
    s.Text(x0 + 3 * module + 21 * module, 82, code[1:7], 10, '#1a1410', family=FONT_MONO, spacing=0.6)
    s.Text(x0 + 50 * module + 21 * module, 82, code[7:], 10, '#1a1410', family=FONT_MONO, spacing=0.6)
    return s


# ---------------------------------------------------------------- the windows' own pictures

def _Spectacles(s, x, y, w, angle=0):
    """Round reading glasses lying folded, centred on (x, y), w pixels wide."""
    k = w / 100.0
    s.Open(x, y, k, angle)
    # the arms, folded in behind the lenses
    for side in (-1, 1):
        s.Path('M %s -6 C %s -14 %s -16 %s -12' % (F(side * 44), F(side * 30), F(-side * 2), F(-side * 12)),
               'none', '#6b4a2a', 3.5)
    for side in (-1, 1):
        s.Ellipse(side * 24, 0, 21, 17, '#dfeeea', '#6b4a2a', 4, opacity=0.9)
        s.Ellipse(side * 24 - 6, -5, 6, 3.5, '#ffffff', opacity=0.8)
    s.Path('M -4 -3 C -2 -9 2 -9 4 -3', 'none', '#6b4a2a', 4)
    s.Close()


def _WallPlate(s, cx, cy, r):
    """A painted plate hanging on a nail: a ring of red berries and olive
    leaves round a honey flower, as on a folk-painted dish."""
    s.Line(cx, cy - r - 9, cx - r * 0.5, cy - r * 0.55, '#7a5a30', 1)
    s.Line(cx, cy - r - 9, cx + r * 0.5, cy - r * 0.55, '#7a5a30', 1)
    s.Circle(cx, cy - r - 9, 1.8, STEEL_DARK, OUT, 0.6)
    SoftShadow(s, cx + 3, cy + 4, r, r, 0.3, 3)
    s.Circle(cx, cy, r, s.Radial([(0, WHITE), (0.7, CREAM_LIGHT), (1, CREAM_DARK)]), OUT, 1.2)
    s.Circle(cx, cy, r * 0.9, 'none', DEEP_RED, 2)
    s.Circle(cx, cy, r * 0.82, 'none', HONEY, 1)
    for i in range(12):
        a = i * 30
        lx, ly = Polar(cx, cy, r * 0.62, a + 15)
        s.Ellipse(lx, ly, r * 0.13, r * 0.055, OLIVE, OUT, 0.5,
                  extra=' transform="rotate(%s %s %s)"' % (F(a + 105), F(lx), F(ly)))
        bx, by = Polar(cx, cy, r * 0.62, a)
        s.Circle(bx, by, r * 0.07, s.Radial([(0, '#e8584a'), (1, DEEP_RED)], fx=0.35, fy=0.3), OUT, 0.5)
    for i in range(6):
        px, py = Polar(cx, cy, r * 0.2, i * 60)
        s.Circle(px, py, r * 0.14, HONEY, OUT, 0.6)
    s.Circle(cx, cy, r * 0.12, DEEP_RED, OUT, 0.6)
    s.Path('M %s %s A %s %s 0 0 1 %s %s' % (F(cx - r * 0.7), F(cy - r * 0.3), F(r * 0.76), F(r * 0.76),
                                            F(cx - r * 0.2), F(cy - r * 0.74)), 'none', '#ffffff', 2, opacity=0.7)


def TipsOpening():
    """The did-you-know window's first picture, 193x244, shown until the
    tips take turns in its place: their frame, a question in the badge, and
    a reading corner - a painted plate on the wall, and on the teal cloth an
    open book with a pair of glasses and a candle."""
    s = Svg(193, 244)
    _TipRoom(s, '#efe0c0', 'flowers', TERRACOTTA, TEAL)
    _WallPlate(s, 100, 82, 44)
    o.Jar(s, 24, 196, 26, HONEY, cloth=DEEP_RED, label=False)
    o.BookOpen(s, 94, 192, 108, TEAL)
    _Spectacles(s, 120, 200, 38, -12)
    food.Candle(s, 168, 206, 40)
    _TipFinish(s, TEAL, '?')
    return s


# The slide-film window lays its catalogue heading over 60..410 x 24..56 and
# its list over 60..410 x 62..312; the picture shows round them.
FILM_W, FILM_H = 471, 385


def _Curtain(s, side):
    """A velvet stage curtain at the left (side -1) or right (side 1) edge,
    gathered by a honey cord."""
    w = FILM_W
    edge = 0 if side < 0 else w

    def X(d):  # a distance from the window's edge, on this side
        return edge - side * d
    top, tie, bottom = 18, 236, 318
    outline = 'M %s %s L %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(X(-2)), F(top), F(X(70)), F(top), F(X(66)), F(120), F(X(34)), F(200), F(X(34)), F(tie),
        F(X(36)), F(270), F(X(58)), F(300), F(X(60)), F(bottom), F(X(-2)), F(bottom))
    velvet = s.Linear([(0, '#8e2226'), (0.5, '#6e171b'), (1, '#4e0f12')], 0, 0, 1, 0) if side < 0 else \
        s.Linear([(0, '#4e0f12'), (0.5, '#6e171b'), (1, '#8e2226')], 0, 0, 1, 0)
    SoftShadow(s, X(40), bottom + 2, 34, 4, 0.35)
    s.Path(outline, velvet, OUT, 1.4)
    clip = s.ClipPath(outline)
    s.Open(clip=clip)
    # the folds: light and dark bands that swing in to the cord and out again
    for i in range(6):
        d0 = 6 + i * 11
        d1 = 4 + i * 5
        d2 = 6 + i * 9
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s' % (
            F(X(d0)), F(top), F(X(d0)), F(120), F(X(d1)), F(200), F(X(d1)), F(tie),
            F(X(d1)), F(270), F(X(d2)), F(300), F(X(d2)), F(bottom)),
            'none', '#c0484a' if i % 2 else '#360a0c', 3.2 if i % 2 else 2.4, opacity=0.45 if i % 2 else 0.5)
    s.Rect(X(80) if side > 0 else 0, top, 80, 14, s.Linear([(0, '#1a0506', 0.45), (1, '#1a0506', 0)]))
    s.Close()
    # the cord and its tassel
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(X(-2)), F(tie - 4), F(X(14)), F(tie + 4), F(X(30)), F(tie + 4),
                                            F(X(38)), F(tie - 2)), 'none', OUT, 5)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(X(-2)), F(tie - 4), F(X(14)), F(tie + 4), F(X(30)), F(tie + 4),
                                            F(X(38)), F(tie - 2)), 'none', HONEY, 3)
    tx = X(40)
    s.Circle(tx, tie, 4.5, s.Radial([(0, HONEY_LIGHT), (1, '#b07a22')]), OUT, 1)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(tx - 3), F(tie + 3), F(tx - 6), F(tie + 22), F(tx + 6),
                                                  F(tie + 22), F(tx + 3), F(tie + 3)),
           s.Linear([(0, HONEY_LIGHT), (1, '#b07a22')]), OUT, 1)
    for k in range(-2, 3):
        s.Line(tx + k * 2, tie + 8, tx + k * 2.6, tie + 21, '#8a5a18', 0.7, opacity=0.7)


def _Valance(s):
    """The pelmet across the top: velvet scallops with a honey fringe."""
    w = FILM_W
    s.Rect(0, 0, w, 12, s.Linear([(0, '#8e2226'), (1, '#5e1417')]))
    n = 12
    step = w / float(n)
    d = 'M 0 0 L 0 12'
    for i in range(n):
        x0 = i * step
        d += ' Q %s %s %s %s' % (F(x0 + step / 2), F(26), F(x0 + step), F(12))
    d += ' L %s 0 Z' % F(w)
    s.Path(d, s.Linear([(0, '#8e2226'), (1, '#5e1417')]), OUT, 1.2)
    for i in range(n):
        x0 = i * step
        s.Path('M %s 12 Q %s 26 %s 12' % (F(x0 + 3), F(x0 + step / 2), F(x0 + step - 3)), 'none', HONEY, 1.6)
        s.Circle(x0 + step / 2, 21, 2.4, HONEY_LIGHT, OUT, 0.6)
    s.Line(0, 5, w, 5, HONEY, 1.2, opacity=0.8)


def _Reel(s, cx, cy, r):
    """A film reel standing on its edge, seen face on."""
    SoftShadow(s, cx + 3, cy + r - 2, r * 0.9, 4, 0.35)
    s.Circle(cx, cy, r, s.Linear([(0, '#e6e2d8'), (0.5, STEEL), (1, STEEL_DARK)]), OUT, 1.4)
    s.Circle(cx, cy, r * 0.86, 'none', STEEL_DARK, 1)
    s.Circle(cx, cy, r * 0.62, '#3a2a22', OUT, 0.8, opacity=0.9)  # the wound film, dark behind the holes
    for i in range(5):
        hx, hy = Polar(cx, cy, r * 0.52, i * 72 - 90)
        s.Circle(hx, hy, r * 0.2, '#2a1f1a', OUT, 0.8)
    s.Circle(cx, cy, r * 0.62, 'none', OUT, 1)
    s.Circle(cx, cy, r * 0.18, s.Radial([(0, '#f2efe6'), (1, STEEL_DARK)]), OUT, 1)
    s.Circle(cx, cy, r * 0.06, '#2a1f1a')
    s.Path('M %s %s A %s %s 0 0 1 %s %s' % (F(cx - r * 0.8), F(cy - r * 0.3), F(r * 0.85), F(r * 0.85),
                                            F(cx - r * 0.2), F(cy - r * 0.82)), 'none', '#ffffff', 2, opacity=0.6)


def _FilmStrip(s, x0, x1, top, h, framesFrom, framesTo, stills):
    """A strip of film lying across x0..x1; between framesFrom and framesTo
    its frames hold the stills, each a function drawing around a frame's
    middle."""
    dark = '#2a1f1a'
    s.Rect(x0, top, x1 - x0, h, s.Linear([(0, '#3a2b22'), (0.5, dark), (1, '#1e1612')]), OUT, 1)
    hole = 7
    for x in range(int(x0) + 4, int(x1) - 6, 12):
        for y in (top + 3, top + h - 3 - hole * 0.8):
            s.Rect(x, y, hole, hole * 0.8, '#f4e8c8', rx=1.5, opacity=0.9)
    n = len(stills)
    fw = (framesTo - framesFrom) / float(n)
    fh = h - 2 * (hole * 0.8 + 6)
    for i, still in enumerate(stills):
        fx = framesFrom + i * fw + 3
        fy = top + hole * 0.8 + 6
        s.Rect(fx, fy, fw - 6, fh, s.Radial([(0, '#fff4d0'), (0.8, '#f0d89a'), (1, '#d8b070')]), '#120c0a', 1, rx=2)
        s.Open(clip=s.ClipRect(fx, fy, fw - 6, fh))
        still(fx + (fw - 6) / 2, fy + fh / 2)
        s.Close()


def Film():
    """The slide-film window while no film plays, 471x385: a little cinema
    in the kitchen - the list sits on its lit screen between two velvet
    curtains, and below it a strip of kitchen stills runs between two reels."""
    s = Svg(FILM_W, FILM_H)
    # the dark hall, and the screen the catalogue is shown on
    s.Rect(0, 0, FILM_W, FILM_H, s.Linear([(0, '#3a2420'), (1, '#20140f')]))
    s.Rect(46, 14, 379, 312, s.Radial([(0, '#fff8e0'), (0.7, '#f2e2b8'), (1, '#d8c090')]), '#120c0a', 1.5)
    s.Rect(50, 18, 371, 304, 'none', '#b89a68', 1, opacity=0.7)
    # the stage the screen stands on: a wooden table top
    decor.WoodTable(s, 0, 326, FILM_W, FILM_H - 326, '#8a5a36')
    s.Rect(0, 324, FILM_W, 4, '#1a0e0a', opacity=0.6)
    for side in (-1, 1):
        _Curtain(s, side)
    _Valance(s)
    stills = [
        lambda x, y: o.Loaf(s, x, y + 10, 34),
        lambda x, y: o.Cup(s, x, y + 10, 26, TERRACOTTA),
        lambda x, y: o.Fish(s, x, y, 36, -8),
        lambda x, y: o.Pot(s, x, y + 11, 28, TERRACOTTA),
        lambda x, y: o.Cake(s, x, y + 11, 30),
    ]
    _FilmStrip(s, 40, 431, 330, 46, 76, 395, stills)
    _Reel(s, 40, 346, 34)
    _Reel(s, 431, 346, 34)
    decor.Vignette(s, FILM_W, FILM_H, 0.25)
    return s


def Rating():
    """The ratings page's decoration, 70x122: a cook's medal hanging from a
    ribbon block, and under it the five stars of the five-point rating."""
    w, h = 70, 122
    s = Svg(w, h)
    s.Rect(0, 0, w, h, s.Linear([(0, CREAM_LIGHT), (1, CREAM_DARK)]))
    s.Rect(2.5, 2.5, w - 5, h - 5, 'none', TERRACOTTA, 1.2, rx=4, opacity=0.8)
    cx = w / 2
    # the ribbon block: a pentagon in red, honey and red
    block = [(cx - 19, 8), (cx + 19, 8), (cx + 19, 36), (cx, 48), (cx - 19, 36)]
    SoftShadow(s, cx + 2, 44, 18, 3, 0.25)
    clip = s.ClipPath('M ' + ' L '.join('%s %s' % (F(x), F(y)) for x, y in block) + ' Z')
    s.Open(clip=clip)
    s.Rect(cx - 20, 7, 40, 42, DEEP_RED)
    for dx, cw, colour in ((-12, 4, HONEY_LIGHT), (-4, 8, HONEY), (8, 4, HONEY_LIGHT)):
        s.Rect(cx + dx, 7, cw, 42, colour)
    s.Rect(cx - 20, 7, 40, 42, s.Linear([(0, '#ffffff', 0.25), (0.5, '#ffffff', 0), (1, '#3a2010', 0.3)], 0, 0, 1, 0))
    s.Close()
    s.Polygon(block, 'none', OUT, 1.1)
    s.Rect(cx - 19, 8, 38, 4, Light(DEEP_RED, 0.15), OUT, 0.8)
    # the ring and the medal
    s.Ellipse(cx, 50, 3, 4.5, 'none', '#8a5a18', 2)
    my, mr = 76, 24
    SoftShadow(s, cx + 2, my + mr + 1, mr * 0.9, 3, 0.3)
    gold = s.Radial([(0, '#fff0b0'), (0.5, '#e8b44a'), (1, '#9a6a22')], 0.45, 0.4, 0.65, 0.35, 0.3)
    s.Circle(cx, my, mr, gold, OUT, 1.2)
    for i in range(36):
        px, py = Polar(cx, my, mr - 2.6, i * 10)
        s.Circle(px, py, 0.9, '#9a6a22', opacity=0.8)
    s.Circle(cx, my, mr - 5, s.Radial([(0, '#f8d880'), (1, '#c88e34')], 0.45, 0.4, 0.7), '#8a5a18', 0.8)
    o.ChefHat(s, cx, my + 9, 22, lw=0.8)
    for dx in (-8, 0, 8):
        o.Star(s, cx + dx, my + 13, 2.6 if dx else 3.2, DEEP_RED, Dark(DEEP_RED, 0.4), 0.4)
    s.Path('M %s %s A %s %s 0 0 1 %s %s' % (F(cx - mr * 0.72), F(my - mr * 0.3), F(mr * 0.8), F(mr * 0.8),
                                            F(cx - mr * 0.2), F(my - mr * 0.76)), 'none', '#ffffff', 1.5, opacity=0.7)
    # the five stars
    for i in range(5):
        o.Star(s, 11 + i * 12, 111, 5, HONEY, OUT, 0.8)
    return s
