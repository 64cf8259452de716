"""The recipe pictures, composed from the words that describe each dish.

Plan() reads a row of the picture list (the Russian title and an English
description of what to show) and decides three things:

  the dish      the first entry of DISHES whose words occur in the text
                chooses how the dish itself is drawn (soup in a plate, heap
                on a platter, slice of a layered cake, jar of preserves...);
                the same entry's painter then reads further words for its
                details (sour cream, dill, lemon, olives, peas...);
  the sides     the words of SIDES that the dish itself did not use put
                up to four things beside it (bread, garlic, a jug, a cup);
  the setting   wall, table cloth and colours, picked from the file's own
                name so that neighbouring pictures differ.

A row whose words name no dish of DISHES raises NoDish: a picture is never
guessed. Draw() renders the plan on a kitchen table under the dish's title.
"""

import math
import random
import re
import zlib

import decor
import food
import objects
from kit import *  # noqa: F401,F403
from kit import Svg, Shade, Ball, Light, Dark, Mix, F, Polar


class NoDish(Exception):
    pass


class Plan:
    def __init__(self, title, description):
        self.title = title
        self.text = (description + ' ' + title).lower()
        self.seed = zlib.crc32(title.encode('utf-8'))
        for words, painter in DISHES:
            found = [w for w in words if w in self.text]
            if found:
                self.painter = painter
                self.dishWord = found[0]
                break
        else:
            raise NoDish('no dish of the drawing vocabulary is named in "%s"' % description)
        self.used = set()
        # which of the layouts below: the catalogue numbers the rows that one painter draws, so
        # that the dishes it draws alike stand in different places
        self.variant = 0

    def Has(self, *phrases):
        """Whether the text names any of the phrases; those it names are
        marked as drawn with the dish, so that no side repeats them."""
        hit = False
        for p in phrases:
            if re.search(r'\b' + re.escape(p), self.text):
                self.used.add(p)
                hit = True
        return hit

    def Colour(self, default, table):
        """The first colour of table (word -> colour) that the text names."""
        for word, colour in table:
            if word in self.text:
                return colour
        return default


W, H = 440, 360
TABLE_Y = 128
CX = 220

SOUP_COLOURS = [('ruby-red', '#9c1c2a'), ('borscht', '#9c1c2a'), ('orange-red', '#c4522a'), ('kharcho', '#a8442a'),
                ('golden', '#e0b04a'), ('orange', '#f08a22'), ('kvass', '#d8c69a'), ('okroshka', '#e2d8b4'),
                ('sorrel', '#8a9a3a'), ('pea soup', '#c8a84a'), ('bean', '#b8704a'), ('lentil', '#c88a3a'), ('pink', '#e890a8'),
                ('milky', '#fbf6ea'), ('cherry', '#8a1830'), ('pale green', '#c8d08a'), ('mushroom', '#b89a70'),
                ('cheese', '#f0d890'), ('clear broth', '#e8c060'), ('cabbage soup', '#e0c890'), ('tomato', '#c8402a'),
                ('yogurt', '#f4f0e0'), ('creamy white', '#f4ecd8')]


# ---------------------------------------------------------------- toppings

def Greens(s, p, ex, n=9):
    cx, cy, rx, ry = ex
    if not p.Has('dill', 'coriander', 'parsley', 'herbs', 'mint'):
        return
    rnd = random.Random(p.seed + 5)
    for _ in range(n):
        a = rnd.uniform(0, 360)
        r = rnd.uniform(0.2, 0.85)
        x, y = cx + r * rx * math.cos(math.radians(a)), cy + r * ry * math.sin(math.radians(a))
        food.Leaf(s, x, y, rx * 0.16, rnd.uniform(0, 180), rnd.choice([OLIVE, '#5c8a2a', OLIVE_LIGHT]))


def Scatter(s, p, ex, count, painter, seed=0, margin=0.85):
    """count things spread over the ellipse, drawn back to front."""
    cx, cy, rx, ry = ex
    rnd = random.Random(p.seed + seed)
    spots = []
    for i in range(count):
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(rnd.uniform(0, 1)) * margin
        spots.append((cx + r * rx * math.cos(a), cy + r * ry * math.sin(a), i))
    for x, y, i in sorted(spots, key=lambda t: t[1]):
        painter(x, y, i, rnd)



def SoupToppings(s, p, ex):
    cx, cy, rx, ry = ex
    if p.Has('rice'):
        Scatter(s, p, ex, 40, lambda x, y, i, r: s.Ellipse(x, y, rx * 0.03, ry * 0.04, '#f6efd8', opacity=0.9), 1)
    if p.Has('beef', 'meat', 'lamb'):
        Scatter(s, p, ex, 6, lambda x, y, i, r: food.Cube(s, x, y, rx * 0.16, '#7a3a22', i), 2, 0.7)
    if p.Has('diced', 'cucumber', 'egg', 'potato'):
        colours = ['#8ab84a', '#f6e7b0', '#f4c13a', '#e8a0a0', '#fff6df']
        Scatter(s, p, ex, 16, lambda x, y, i, r: food.Cube(s, x, y, rx * 0.12, colours[i % len(colours)], i), 3, 0.8)
    if p.Has('noodles', 'vermicelli'):
        Scatter(s, p, ex, 14, lambda x, y, i, r: s.Path('M %s %s q 8 -6 16 0 t 16 0' % (F(x - 16), F(y)), 'none', '#f4e2a0', 2.4), 7)
    if p.Has('meatballs', 'dumplings', 'kidneys'):
        Scatter(s, p, ex, 7, lambda x, y, i, r: s.Circle(x, y, rx * 0.09, Ball(s, '#b8845a' if i % 2 else '#a8744a'), OUT, 0.8), 8, 0.7)
    if p.Has('croutons'):
        Scatter(s, p, ex, 9, lambda x, y, i, r: food.Cube(s, x, y, rx * 0.1, '#e0a850', i), 9, 0.75)
    if p.Has('beans', 'lentils', 'peas'):
        Scatter(s, p, ex, 26, lambda x, y, i, r: s.Ellipse(x, y, rx * 0.035, rx * 0.025, '#8a4a2a' if i % 3 else '#f0e0c0', OUT, 0.4), 10)
    if p.Has('mushrooms'):
        Scatter(s, p, ex, 6, lambda x, y, i, r: objects.Mushroom(s, x, y + 8, rx * 0.16), 11, 0.7)
    if p.Has('half an egg', 'egg halves'):
        food.EggSlice(s, cx - rx * 0.3, cy - ry * 0.1, rx * 0.16)
        food.EggSlice(s, cx + rx * 0.05, cy + ry * 0.2, rx * 0.16)
    if p.Has('lemon'):
        food.OrangeSlice(s, cx + rx * 0.3, cy - ry * 0.1, rx * 0.2, '#f1cd3d')
    if p.Has('olives'):
        for i, (dx, dy) in enumerate(((-0.35, -0.1), (-0.15, 0.25), (0.05, -0.35), (0.5, 0.25))):
            food.Olive(s, cx + dx * rx, cy + dy * ry, rx * 0.08)
    if p.Has('swirl of cream'):
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s' % (
            F(cx - rx * 0.4), F(cy), F(cx - rx * 0.4), F(cy - ry * 0.6), F(cx + rx * 0.3), F(cy - ry * 0.6), F(cx + rx * 0.3),
            F(cy), F(cx + rx * 0.3), F(cy + ry * 0.4), F(cx - rx * 0.1), F(cy + ry * 0.4), F(cx - rx * 0.05), F(cy)),
            'none', '#fff8e8', rx * 0.07)
    elif p.Has('sour cream', 'cream'):
        food.Dollop(s, cx - rx * 0.05, cy - ry * 0.05, rx * 0.5)
    if p.Has('seeds'):
        Scatter(s, p, ex, 12, lambda x, y, i, r: s.Ellipse(x, y, rx * 0.045, rx * 0.025, '#8a9a3a', OUT, 0.5,
                extra=' transform="rotate(%d %s %s)"' % (r.randint(0, 180), F(x), F(y))), 4)
    Greens(s, p, ex)


# ---------------------------------------------------------------- the dish painters

def SoupInPlate(s, p):
    ex = food.Plate(s, CX, 250, 270, rim=p.Colour(TERRACOTTA, [('white', OLIVE)]), deep=True)
    colour = p.Colour('#9c1c2a', SOUP_COLOURS)
    cx, cy, rx, ry = ex
    food.Liquid(s, cx, cy, rx, ry, colour)
    SoupToppings(s, p, (cx, cy, rx * 0.9, ry * 0.85))
    objects.Spoon(s, CX + 128, 292, 90, -62, STEEL)
    objects.Steam(s, CX - 20, 220, 70, opacity=0.5)


def SoupInBowl(s, p):
    glass = p.Has('glass')
    colour = p.Colour('#c4522a', SOUP_COLOURS)
    bowl = p.Colour(TERRACOTTA, [('clay', '#b8683a'), ('white', WHITE)])
    ex = food.BowlBack(s, CX, 222, 220, bowl, inside=colour)
    cx, cy, rx, ry = ex
    food.Liquid(s, cx, cy, rx, ry, colour)
    SoupToppings(s, p, (cx, cy, rx * 0.9, ry * 0.85))
    food.BowlFront(s, CX, 222, 220, bowl, glass=glass)
    if not p.Has('okroshka', 'cold'):
        objects.Steam(s, CX - 10, 205, 60, opacity=0.5)


def Tureen(s, p):
    colour = p.Colour('#c4522a', SOUP_COLOURS)
    ex = food.Pot(s, CX, 200, 200, p.Colour(WHITE, [('clay', '#b8683a')]))
    cx, cy, rx, ry = ex
    food.Liquid(s, cx, cy, rx, ry, colour)
    SoupToppings(s, p, (cx, cy, rx * 0.9, ry * 0.8))
    objects.Ladle(s, CX + 70, 175, 120, -50)
    objects.Steam(s, CX - 20, 185, 55, opacity=0.5)


def PotOnFire(s, p):
    hook = food.Campfire(s, CX, 318, 170)
    s.Line(CX, hook, CX, hook + 40, '#3a3330', 2)
    colour = p.Colour('#e0b04a', SOUP_COLOURS)
    ex = food.Pot(s, CX, hook + 44, 140, '#5a524d', dark=True)
    cx, cy, rx, ry = ex
    food.Liquid(s, cx, cy, rx, ry, colour)
    Greens(s, p, ex, 5)
    objects.Steam(s, CX - 10, hook + 36, 50, opacity=0.6)


def StewPot(s, p):
    """An open clay pot heaped with its stew or kasha."""
    ex = food.ClayPot(s, CX, 186, 170, p.Colour('#b8683a', [('dark pot', '#7a4a2a'), ('glazed', '#8a5a2a'), ('red pot', '#a8442a'),
                                                            ('green pot', '#6a7a3a'), ('pale pot', '#d8a070')]))
    cx, cy, rx, ry = ex
    if p.Has('buckwheat'):
        food.Mound(s, cx, cy, rx * 0.95, ry, '#8a5a34', speckles=('#5e3a1e', '#a87448', '#6e4424'), seed=p.seed, height=ry * 2.2)
        if p.Has('butter'):
            food.Butter(s, cx + rx * 0.05, cy - ry * 2.0, rx * 0.45)
    else:
        colour = p.Colour('#a8442a', [('red bean', '#8a2a1a'), ('bean', '#8a3a2a'), ('cabbage', '#d8d49a'), ('turnip', '#f0e0a0'),
                                      ('dumplings', '#f1deb0'), ('aubergine', '#6a3a5a'), ('lamb', '#9a5a3a'),
                                      ('chicken', '#d8904a'), ('vegetable', '#d87a3a'), ('quince', '#d8a040'),
                                      ('meat and mushrooms', '#7a4a2a'), ('potato', '#e0b060')])
        food.Mound(s, cx, cy, rx * 0.95, ry, colour, speckles=('#5e2a7a', '#e8c26a', '#d6392b', '#6e9e2e', Dark(colour, 0.3)),
                   seed=p.seed, height=ry * (1.4 + (p.seed % 5) * 0.2))
        Greens(s, p, (cx, cy - ry * 1.2, rx * 0.7, ry * 0.6), 6)
    objects.Steam(s, CX - 10, 158, 55, opacity=0.55)


def DicedSalad(s, p):
    glass = p.Has('glass')
    bowlColour = p.Colour(TERRACOTTA, [('white bowl', WHITE), ('blue bowl', '#3a5a8a'), ('wooden bowl', WOOD),
                                       ('green bowl', OLIVE), ('red bowl', DEEP_RED), ('teal bowl', TEAL)])
    # the mass under the pieces is the salad's own: beet-red for a beet salad, the colour of its
    # dressing or of its main vegetable otherwise
    inside = p.Colour('#d8c894', [('beetroot', '#7a2030'), ('vinegret', '#7a2030'), ('amber', '#c89a52'),
                                  ('mayonnaise', '#efe2b4'), ('sour cream', '#f2ecdc'), ('grated radish', '#ece6d2')])
    ex = food.BowlBack(s, CX, 212, 230, bowlColour if not glass else '#d8e6e2', inside=inside)
    cx, cy, rx, ry = ex
    colours = []
    grated = p.Has('grated radish')
    for word, colour in (('beetroot', '#8a1c3a'), ('potato', '#f2e2b0'), ('carrot', '#ee8a2a'), ('cucumber', '#6e9e2e'),
                         ('sauerkraut', '#f0ecc8'), ('egg', '#f6d24a'), ('meat', '#d89a8a'), ('tomato', '#d6392b'),
                         ('radish', '#e85a7a'), ('cabbage', '#e2eab8'), ('feta', '#fbfaf2'), ('olives', '#2d2a26'),
                         ('pepper', '#e8a020'), ('apple', '#e8e0a0'), ('raisins', '#4a2430'), ('celery', '#b8d08a'),
                         ('beans', '#8a3a2a'), ('chicken', '#f0d8b0'), ('squid', '#f8f0e8'), ('crab', '#f4a08a'),
                         ('rice', '#f8f4e8'), ('corn', '#f4c83a'), ('peas', '#7ab83a'), ('prunes', '#3a2030'),
                         ('walnuts', '#b88a4a'), ('mushrooms', '#8a6a4a'), ('mozzarella', '#fbfaf2'), ('noodles', '#f0ecd8'),
                         ('croutons', '#e0a850'), ('tongue', '#c88a7a'), ('cheese', '#f4d070'), ('cod liver', '#e0b880'),
                         ('fish', '#e8d0b8'), ('cranberr', '#b0142a'), ('onion', '#e8d8e8'), ('krill', '#f4a08a'),
                         ('greens', '#5c8a2a'), ('lettuce', '#8ab84a')):
        if word == 'radish' and grated:
            continue
        if p.Has(word):
            colours.append(colour)
    colours = colours or ['#8a1c3a', '#ee8a2a', '#6e9e2e']
    if grated:
        # grated white radish lies in fine shreds, not in cubes
        rnd = random.Random(p.seed + 1)
        for _ in range(90):
            x, y = cx + rnd.uniform(-0.85, 0.85) * rx, cy - rnd.uniform(0.0, 1.3) * ry
            if ((x - cx) / rx) ** 2 + ((y - cy + ry * 0.7) / (ry * 1.6)) ** 2 <= 1.0:
                a = rnd.uniform(-50, 50)
                s.Rect(x - 9, y - 1.6, 18, 3.2, rnd.choice(['#f8f6ee', '#efeada', '#fbfaf4']), '#c8c0a8', 0.5, rx=1.5,
                       extra=' transform="rotate(%d %s %s)"' % (a, F(x), F(y)))
    rnd = random.Random(p.seed)
    spots = sorted(((cx + rnd.uniform(-0.9, 0.9) * rx, cy - rnd.uniform(0.0, 1.6) * ry, i) for i in range(70)),
                   key=lambda t: t[1])
    for x, y, i in spots:
        if grated and i % 6:
            continue  # among the shreds only a few pieces of onion
        if ((x - cx) / rx) ** 2 + ((y - cy + ry * 0.8) / (ry * 1.8)) ** 2 <= 1.05:
            food.Cube(s, x, y, rx * 0.13, colours[i % len(colours)], i)
    Greens(s, p, (cx, cy - ry * 1.2, rx * 0.7, ry * 0.6), 6)
    if p.Has('mayonnaise', 'dressing', 'sour cream'):
        food.Dollop(s, cx, cy - ry * 1.3, rx * 0.3, p.Colour(WHITE, [('mayonnaise', '#fbf4d8')]))
    food.BowlFront(s, CX, 212, 230, bowlColour, glass=glass)


def DomeSalad(s, p):
    ex = food.Plate(s, CX, 262, 290, rim=DEEP_RED)
    cx, cy, rx, ry = ex
    top = p.Colour('#f8f1d6', [('yolk', '#f6cc3a'), ('mimosa', '#f6cc3a')])
    if p.Has('round layered', 'mimosa', 'layered salad'):
        # a low cylinder with its layers showing at the front
        h = 52
        layers = ['#f2e2b0', '#ee8a2a', '#f8f1d6', '#d6a08a', '#f2e2b0']
        for i, colour in enumerate(layers):
            y0 = cy - i * h / len(layers)
            s.Path('M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 1 %s %s Z' % (
                F(cx - rx * 0.85), F(y0 - h / len(layers)), F(cx - rx * 0.85), F(y0), F(rx * 0.85), F(ry * 0.8),
                F(cx + rx * 0.85), F(y0), F(cx + rx * 0.85), F(y0 - h / len(layers)), F(rx * 0.85), F(ry * 0.8),
                F(cx - rx * 0.85), F(y0 - h / len(layers))), Shade(s, colour, 'h'), OUT, 1)
        s.Ellipse(cx, cy - h, rx * 0.85, ry * 0.8, top, OUT, 1.2)
        Scatter(s, p, (cx, cy - h, rx * 0.8, ry * 0.72), 90,
                lambda x, y, i, r: s.Circle(x, y, r.uniform(2, 3.5), r.choice(['#f6cc3a', '#f8dc6a', '#eab22a'])), 6, 0.95)
        Greens(s, p, (cx, cy - h, rx * 0.6, ry * 0.5), 7)
        return
    food.Mound(s, cx, cy, rx * 0.9, ry * 0.8, '#f4ecd0', height=ry * 3.2)
    if p.Has('green peas', 'peas'):
        for i in range(14):
            a = i * 360 / 14
            x, y = Polar(cx, cy - ry * 1.6, 1, a)
            food.Pea(s, cx + (x - cx) * rx * 0.5, cy - ry * 1.4 + (y - cy + ry * 1.6) * ry * 0.9, 5)
    if p.Has('egg'):
        for dx in (-0.35, 0, 0.35):
            food.EggSlice(s, cx + dx * rx, cy - ry * 2.6 + abs(dx) * ry * 1.5, 14)
    if p.Has('parsley'):
        food.Parsley(s, cx, cy - ry * 3.1, 26)


def LayeredSlice(s, p):
    """A cut slice or wedge of a layered salad or cake."""
    cake = p.Has('cake', 'tiramisu', 'sponge')
    ex = food.Plate(s, CX, 268, 260, rim=p.Colour(TERRACOTTA, [('honey', HONEY), ('napoleon', DEEP_RED)]))
    cx, cy, rx, ry = ex
    if p.Has('herring'):
        layers = ['#c8b0a8', '#f2e2b0', '#ee8a2a', '#f6d24a', '#f4ecd0', '#6a1a4a']
    elif p.Has('honey'):
        layers = ['#c07a32', '#f8eccc', '#c07a32', '#f8eccc', '#b86e2a', '#f8eccc', '#c07a32', '#f8eccc']
    elif p.Has('napoleon'):
        layers = ['#e8c07a', '#fbf0c8', '#e0b46a', '#fbf0c8', '#e8c07a', '#fbf0c8', '#e0b46a', '#fbf0c8', '#e8c07a']
    else:
        layers = ['#8a5a34', '#f8f0dc', '#7a4a2a', '#f8f0dc', '#5a3a24']
    if p.Has('wedge'):
        _Wedge(s, p, cx, cy, rx, ry, layers)
        return
    if p.Has('glass dish'):
        _GlassDish(s, p, cx, cy, layers)
        return
    if p.Has('long block', 'oval dish'):
        _LongBlock(s, p, layers)
        return
    # the slice: a box seen from in front and a little to the side
    w, d, h = 150, 60, 110
    x0, y0 = cx - w * 0.55, cy + 10
    n = len(layers)
    for i, colour in enumerate(layers):
        yb = y0 - i * h / n
        yt = y0 - (i + 1) * h / n
        s.Polygon([(x0, yb), (x0 + w, yb), (x0 + w, yt), (x0, yt)], Shade(s, colour, 'h'), OUT, 0.8)
        s.Polygon([(x0 + w, yb), (x0 + w + d * 0.6, yb - d * 0.45), (x0 + w + d * 0.6, yt - d * 0.45), (x0 + w, yt)],
                  Dark(colour, 0.15), OUT, 0.8)
    top = y0 - h
    topColour = layers[-1]
    if p.Has('cocoa'):
        topColour = '#6a3a1e'
    elif p.Has('crumbs', 'crumb'):
        topColour = '#e8c27a'
    elif p.Has('beetroot', 'purple'):
        topColour = '#6a1a4a'
    s.Polygon([(x0, top), (x0 + w, top), (x0 + w + d * 0.6, top - d * 0.45), (x0 + d * 0.6, top - d * 0.45)],
              s.Linear([(0, Light(topColour, 0.2)), (1, topColour)]), OUT, 1.2)
    if p.Has('crumbs', 'crumb', 'cocoa'):
        rnd = random.Random(p.seed)
        for _ in range(60):
            t, u = rnd.uniform(0, 1), rnd.uniform(0, 1)
            s.Circle(x0 + t * w + u * d * 0.6, top - u * d * 0.45, rnd.uniform(1, 2.5),
                     rnd.choice([Dark(topColour, 0.2), Light(topColour, 0.3)]))
    if p.Has('mayonnaise') or p.Has('egg'):
        for t in (0.2, 0.5, 0.8):
            s.Path('M %s %s c 6 -6 12 6 18 0' % (F(x0 + t * w), F(top - d * 0.2)), 'none', WHITE, 3)
    Greens(s, p, (x0 + w * 0.5 + d * 0.3, top - d * 0.22, w * 0.35, d * 0.15), 5)
    if cake:
        objects.Fork(s, cx + rx * 0.55, cy + ry * 0.4, 90, -80)


def _Wedge(s, p, cx, cy, rx, ry, layers):
    """A triangular slice of a round layered cake, its point to the back, the cut face to the front."""
    n = len(layers)
    h = 96
    x0, x1, y0 = cx - 90, cx + 70, cy + 12
    apex = (cx + 40, cy - 40)
    for i, colour in enumerate(layers):
        yb, yt = y0 - i * h / n, y0 - (i + 1) * h / n
        s.Polygon([(x0, yb), (x1, yb), (x1, yt), (x0, yt)], Shade(s, colour, 'h'), OUT, 0.8)
    s.Polygon([(x1, y0), (apex[0] + 30, apex[1] + 30), (apex[0] + 30, apex[1] + 30 - h), (x1, y0 - h)],
              Dark(layers[0], 0.2), OUT, 1)
    top = Light(layers[-1], 0.1) if not p.Has('crumbs', 'crumb') else '#d8a060'
    s.Polygon([(x0, y0 - h), (x1, y0 - h), (apex[0] + 30, apex[1] + 30 - h)], top, OUT, 1.2)
    rnd = random.Random(p.seed)
    if p.Has('crumbs', 'crumb', 'nuts'):
        for _ in range(50):
            t, u = rnd.uniform(0, 1), rnd.uniform(0, 1)
            if t + u > 1:
                t, u = 1 - t, 1 - u
            x = x0 + t * (x1 - x0) + u * (apex[0] + 30 - x0)
            y = y0 - h + u * (apex[1] + 30 - y0)
            s.Circle(x, y, rnd.uniform(1.2, 2.6), rnd.choice(['#b8783a', '#f0c880', '#8a5a2a']))
    if p.Has('honey'):
        s.Path('M %s %s c 10 8 20 -4 30 6 c 8 8 20 0 26 6' % (F(x0 + 10), F(y0 - h + 4)), 'none', HONEY, 4)
    objects.Fork(s, cx + rx * 0.6, cy + ry * 0.45, 90, -70)
    if p.Has('walnut', 'walnuts'):
        _Walnuts(s, cx - rx * 0.8, cy + ry * 0.7, 1)


def _GlassDish(s, p, cx, cy, layers):
    """A square glass dish with the layers seen through its side and a spoon's cut taken out."""
    w, h, d = 230, 92, 70
    x0, y0 = CX - w / 2, cy + 18
    n = len(layers)
    for i, colour in enumerate(layers):
        yb, yt = y0 - i * h / n, y0 - (i + 1) * h / n
        s.Rect(x0, yt, w, h / n, Shade(s, colour, 'h'), OUT, 0.6)
    s.Polygon([(x0, y0 - h), (x0 + w, y0 - h), (x0 + w + d * 0.5, y0 - h - d * 0.4), (x0 + d * 0.5, y0 - h - d * 0.4)],
              '#6a3a1e' if p.Has('cocoa') else Light(layers[-1], 0.2), OUT, 1)
    rnd = random.Random(p.seed)
    for _ in range(90):
        t, u = rnd.uniform(0, 1), rnd.uniform(0, 1)
        s.Circle(x0 + t * w + u * d * 0.5, y0 - h - u * d * 0.4, rnd.uniform(0.8, 2), '#4a2814')
    # the glass itself: a pale pane over the front, its rim and its shine
    s.Rect(x0 - 6, y0 - h - 6, w + 12, h + 14, '#dcecf0', '#8aa8b0', 2, rx=8, opacity=0.35)
    s.Line(x0 + 12, y0 - h + 8, x0 + 12, y0 - 8, '#ffffff', 4, opacity=0.6)
    s.Polygon([(x0 + w, y0 + 8), (x0 + w + d * 0.5 + 6, y0 - d * 0.4), (x0 + w + d * 0.5 + 6, y0 - h - d * 0.4 - 6),
               (x0 + w + 6, y0 - h - 6)], '#dcecf0', '#8aa8b0', 1.5, opacity=0.3)
    objects.Spoon(s, CX + 60, cy + 60, 100, -20, STEEL)


def _LongBlock(s, p, layers):
    """A long layered block on an oval dish, its near end cut to show the layers."""
    ex = food.Platter(s, CX, 272, 360, 120, rim=p.Colour(TEAL, [('herring', '#3a5a8a')]))
    cx, cy = ex[0], ex[1]
    n = len(layers)
    h, w = 70, 200
    x0, y0 = cx - w / 2, cy + 8
    for i, colour in enumerate(layers):
        yb, yt = y0 - i * h / n, y0 - (i + 1) * h / n
        s.Rect(x0, yt, 40, h / n, Shade(s, colour, 'h'), OUT, 0.6)
    top = layers[-1]
    s.Path('M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(x0 + 40), F(y0), F(x0 + 40), F(y0 - h), F(x0 + 90), F(y0 - h - 26), F(x0 + w - 30), F(y0 - h - 20), F(x0 + w), F(y0 - h + 10),
        F(x0 + w), F(y0)), s.Linear([(0, Light(top, 0.2)), (1, Dark(top, 0.2))]), OUT, 1.2)
    if p.Has('mayonnaise', 'net'):
        for i in range(6):
            s.Path('M %s %s l 20 -16' % (F(x0 + 50 + i * 26), F(y0 - h + 6)), 'none', '#fbf6ea', 2.4)
    Greens(s, p, (x0 + w * 0.6, y0 - h - 8, w * 0.3, 10), 6)


def Spread(s, p):
    """A vegetable spread heaped in a bowl, rye bread spread with it and a squat jar behind."""
    colour = p.Colour('#e8882a', [('zucchini', '#e08a32'), ('aubergine', '#8a5a3a'), ('eggplant', '#8a5a3a'),
                                  ('pepper', '#c8402a'), ('beetroot', '#8a1c3a'), ('mushroom', '#8a6a4a'), ('herring', '#d8b8a0'),
                                  ('liver pâté', '#a8705a'), ('liver', '#a86a4a')])
    food.GlassJar(s, CX + 100, 232, 84, 90, colour, lid=p.Colour(TERRACOTTA, [('steel lid', STEEL_DARK), ('red lid', DEEP_RED)]))
    ex = food.BowlBack(s, CX - 40, 232, 200, p.Colour(WHITE, [('clay', '#b8683a'), ('blue', '#3a5a8a'), ('green bowl', OLIVE)]),
                       inside=colour)
    cx, cy, rx, ry = ex
    if p.Has('smooth'):
        # a pâté is smooth: a dome with a knife's swirl and a pat of butter, no grains
        food.Mound(s, cx, cy, rx * 0.9, ry * 0.85, colour, seed=p.seed, height=ry * 1.6)
        for k in range(3):
            s.Path('M %s %s q %s %s %s 0' % (F(cx - rx * (0.55 - k * 0.12)), F(cy - ry * (0.5 + k * 0.35)), F(rx * (0.5 - k * 0.1)),
                                             F(-ry * 0.35), F(rx * (1.1 - k * 0.25))), 'none', Light(colour, 0.3), 3, opacity=0.8)
        if p.Has('butter'):
            food.Butter(s, cx + rx * 0.1, cy - ry * 1.3, rx * 0.3)
    else:
        food.Mound(s, cx, cy, rx * 0.9, ry * 0.85, colour, speckles=(Dark(colour, 0.2), Light(colour, 0.25)), seed=p.seed,
                   height=ry * 1.6)
    Greens(s, p, (cx, cy - ry, rx * 0.5, ry * 0.4), 6)
    food.BowlFront(s, CX - 40, 232, 200, p.Colour(WHITE, [('clay', '#b8683a'), ('blue', '#3a5a8a'), ('green bowl', OLIVE)]),
                   band=p.Colour(TERRACOTTA, [('blue', WHITE)]))
    for i, dx in enumerate((-20, 30)):
        objects.BreadSlice(s, CX + 96 + dx, 306 + i * 4, 56, -10 + i * 20, rye=p.Has('rye', 'black bread'))
        s.Ellipse(CX + 96 + dx, 292 + i * 4, 16, 7, colour, opacity=0.9)
    p.Has('rye', 'black bread', 'bread')


def HeapOnPlate(s, p):
    """A plate with the dish's pieces and its garnish."""
    platter = p.Has('platter', 'large platter')
    if platter:
        ex = food.Platter(s, CX, 262, 330, 120)
    else:
        ex = food.Plate(s, CX, 262, 300, rim=p.Colour(TERRACOTTA, [('old inn', DEEP_RED), ('butter', OLIVE)]))
    cx, cy, rx, ry = ex
    garnish = []
    if p.Has('mashed potato'):
        garnish.append('mash')
    if p.Has('fried potatoes', 'chips'):
        garnish.append('chips')
    if p.Has('green peas', 'peas'):
        garnish.append('peas')
    # a saucy dish spreads wider, so its garnish moves over to the rim
    wide = p.dishWord in ('strips of beef',)
    main_x = cx - rx * (0.22 if wide else 0.15) if garnish else cx
    if garnish:
        gx = cx + rx * (0.58 if wide else 0.5)
        for g in garnish:
            if g == 'mash':
                food.Mound(s, gx, cy + ry * 0.2, rx * 0.38, ry * 0.45, '#f6e6b0', height=ry * 0.95)
                food.Butter(s, gx, cy - ry * 0.6, rx * 0.14)
            elif g == 'chips':
                for i in range(6):
                    s.Rect(gx - rx * 0.25 + i * rx * 0.08, cy - ry * 0.5 + (i % 3) * 4, rx * 0.06, ry * 0.9,
                           s.Linear([(0, '#f8d47a'), (1, '#d8962e')]), OUT, 0.7, rx=1.5,
                           extra=' transform="rotate(%d %s %s)"' % ((i * 23) % 50 - 25, F(gx), F(cy)))
            elif g == 'peas':
                rnd = random.Random(p.seed)
                for _ in range(16):
                    food.Pea(s, gx + rnd.uniform(-0.22, 0.22) * rx, cy + ry * 0.4 + rnd.uniform(-0.25, 0.25) * ry, 4.5)
    word = p.dishWord
    if word in ('cutlet', 'pozharsky', 'chicken kiev', 'kiev'):
        count = 1 if 'kiev' in word else 3 if p.Has('three') else 2
        colour = '#c8883a' if p.Has('breaded', 'golden') else '#8a4a22'
        for i in range(count):
            dx = (i - (count - 1) / 2.0) * rx * 0.36
            food.Cutlet(s, main_x + dx, cy - ry * 0.1 + abs(dx) * 0.15, rx * (0.85 if count == 1 else 0.6), colour, angle=-8 + i * 6)
        if 'kiev' in word:
            s.Path('M %s %s C %s %s %s %s %s %s' % (F(main_x + rx * 0.1), F(cy - ry * 0.1), F(main_x + rx * 0.2), F(cy + ry * 0.3),
                                                    F(main_x + rx * 0.3), F(cy + ry * 0.35), F(main_x + rx * 0.05), F(cy + ry * 0.6)),
                   'none', '#f6d24a', 7)
            s.Ellipse(main_x + rx * 0.05, cy - ry * 0.12, rx * 0.12, ry * 0.25, '#7aa83a', OUT, 0.8)
    elif word in ('strips of beef',):
        rnd = random.Random(p.seed)
        sauce = '#d8a470'
        # the sauce spread on the plate, a little irregular at its edge
        pool = []
        for i in range(18):
            a = math.radians(i * 20)
            r = 1 + rnd.uniform(-0.06, 0.06)
            pool.append((main_x + math.cos(a) * rx * 0.62 * r, cy + ry * 0.05 + math.sin(a) * ry * 0.7 * r))
        s.Path('M %s %s ' % (F(pool[0][0]), F(pool[0][1])) +
               ' '.join('Q %s %s %s %s' % (F(x), F(y), F((x + pool[(i + 1) % 18][0]) / 2), F((y + pool[(i + 1) % 18][1]) / 2))
                        for i, (x, y) in enumerate(pool)) + ' Z',
               s.Radial([(0, Light(sauce, 0.35)), (0.7, sauce), (1, Dark(sauce, 0.12))], 0.45, 0.4, 0.6), OUT, 0.8)
        # the strips, heaped: the back and the edge first, the top of the heap last
        strips = []
        for i in range(24):
            a = rnd.uniform(0, 2 * math.pi)
            r = math.sqrt(rnd.uniform(0, 1))
            x = main_x + math.cos(a) * r * rx * 0.42
            y = cy + math.sin(a) * r * ry * 0.48 - (1 - r) * ry * 0.32
            strips.append((1 - r, y, x, rnd.uniform(-35, 35) + rnd.choice((0, 0, 90)) * 0.5))
        for lift, y, x, angle in sorted(strips):
            food.BeefStrip(s, x, y, rx * 0.34, angle, rnd.choice(('#8a4624', '#7a3c1e', '#94522a')))
            if rnd.random() < 0.6:  # a coat of sauce over part of the strip
                s.Ellipse(x + rnd.uniform(-6, 6), y + 3, rx * 0.07, ry * 0.06, Light(sauce, 0.2), opacity=0.85)
        # the sauce again in front, so that the strips lie in it
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(main_x - rx * 0.56), F(cy + ry * 0.14), F(main_x - rx * 0.34), F(cy + ry * 0.36), F(main_x + rx * 0.34),
            F(cy + ry * 0.36), F(main_x + rx * 0.56), F(cy + ry * 0.12), F(main_x + rx * 0.45), F(cy + ry * 0.7),
            F(main_x - rx * 0.45), F(cy + ry * 0.7), F(main_x - rx * 0.56), F(cy + ry * 0.14)),
            s.Linear([(0, Light(sauce, 0.3)), (1, sauce)]), opacity=0.92)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(main_x - rx * 0.45), F(cy + ry * 0.34), F(main_x - rx * 0.22), F(cy + ry * 0.45),
                                                F(main_x + rx * 0.22), F(cy + ry * 0.45), F(main_x + rx * 0.43), F(cy + ry * 0.32)),
               'none', '#ffffff', 2, opacity=0.35)
        # the fried onion: golden half rings over the heap
        for i in range(10):
            x = main_x + rnd.uniform(-0.36, 0.36) * rx
            y = cy + rnd.uniform(-0.35, 0.25) * ry
            food.FriedOnion(s, x, y, rx * 0.055, rnd.uniform(0, 360))
        s.Ellipse(main_x - rx * 0.12, cy - ry * 0.25, rx * 0.14, ry * 0.06, '#ffffff', opacity=0.25)
        p.Has('fried onions', 'sour cream')
    elif word in ('pelmeni', 'vareniki'):
        big = word == 'vareniki'
        rnd = random.Random(p.seed)
        spots = sorted(((main_x + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.55, 0.5) * ry) for _ in range(10 if big else 14)),
                       key=lambda t: t[1])
        for x, y in spots:
            food.Bun(s, x, y, rx * (0.42 if big else 0.3), color='#f1deb0', shape='long' if big else 'round', angle=rnd.uniform(-20, 20))
        if p.Has('butter'):
            food.Butter(s, main_x + 10, cy - ry * 0.6, rx * 0.18)
            s.Ellipse(main_x, cy, rx * 0.6, ry * 0.5, '#ffe88a', opacity=0.25)
        if p.Has('sour cream') and not p.Has('jug'):
            food.Dollop(s, main_x - rx * 0.2, cy - ry * 0.5, rx * 0.25)
        if p.Has('steaming'):
            objects.Steam(s, main_x, cy - ry * 0.6, 60, opacity=0.55)
    elif word in ('syrniki',):
        for i in range(5):
            y = cy + ry * 0.2 - i * 15
            s.Ellipse(main_x, y, rx * 0.5, ry * 0.5, '#b8702a', OUT, 1.2)
            s.Ellipse(main_x, y - 5, rx * 0.5, ry * 0.45, s.Radial([(0, '#f8d488'), (0.7, '#e8a84a'), (1, '#c0782a')]), OUT, 1.2)
        food.Dollop(s, main_x, cy + ry * 0.2 - 70, rx * 0.36)
    elif word in ('macaroni',):
        rnd = random.Random(p.seed)
        food.Mound(s, main_x, cy + ry * 0.2, rx * 0.7, ry * 0.7, '#e8b45a', height=ry * 1.5)
        for _ in range(60):
            x = main_x + rnd.uniform(-0.55, 0.55) * rx
            y = cy + ry * 0.1 - rnd.uniform(0, 1.2) * ry * (1 - abs(x - main_x) / rx)
            a = rnd.randint(0, 180)
            s.Rect(x - 7, y - 2.5, 14, 5, '#f4cc6a', '#b07a2a', 0.8, rx=2.5, extra=' transform="rotate(%d %s %s)"' % (a, F(x), F(y)))
            if rnd.random() < 0.4:
                s.Circle(x + rnd.uniform(-6, 6), y + rnd.uniform(-4, 4), 3.5, '#7a4428', OUT, 0.5)
        Greens(s, p, (main_x, cy - ry * 0.2, rx * 0.5, ry * 0.6), 6)
    elif word in ('khvorost',):
        rnd = random.Random(p.seed)
        for i in range(22):
            x = main_x + rnd.uniform(-0.6, 0.6) * rx
            y = cy + ry * 0.3 - i * 2.6 - rnd.uniform(0, 8)
            food.Twist(s, x, y, rx * 0.5, rnd.uniform(-40, 40))
    elif word in ('open pies', 'boat-shaped'):
        for i, (dx, dy) in enumerate(((-0.35, -0.2), (0.3, -0.25), (0.0, 0.25))):
            food.Bun(s, main_x + dx * rx, cy + dy * ry, rx * 0.85, filling='#e8b08a', shape='boat', angle=-8 + i * 8)
    elif word in ('fried fish pieces', 'fish pieces'):
        rnd = random.Random(p.seed)
        for i in range(5):
            food.Cutlet(s, main_x + (i - 2) * rx * 0.28, cy + (i % 2) * 8 - 4, rx * 0.42, '#d8a050', crumbs=False)
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(main_x - rx * 0.7), F(cy - 6), F(main_x - rx * 0.5), F(cy - ry * 0.9), F(main_x + rx * 0.5), F(cy - ry * 0.9),
            F(main_x + rx * 0.7), F(cy - 6), F(main_x + rx * 0.4), F(cy + ry * 0.1), F(main_x - rx * 0.4), F(cy + ry * 0.1),
            F(main_x - rx * 0.7), F(cy - 6)), s.Radial([(0, '#f8a048'), (1, '#d8602a')]), OUT, 1)
        for _ in range(34):
            x = main_x + rnd.uniform(-0.5, 0.5) * rx
            y = cy - rnd.uniform(0.1, 0.6) * ry
            s.Rect(x - 5, y - 1.2, 10, 2.4, rnd.choice(['#f46a1a', '#fcd27a', '#b8301a']), rx=1.2,
                   extra=' transform="rotate(%d %s %s)"' % (rnd.randint(0, 180), F(x), F(y)))
    elif word in ('jelly', 'kholodets', 'meat jelly'):
        for i in range(3):
            x = main_x + (i - 1) * rx * 0.45
            s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x - 30), F(cy + 10), F(x + 26), F(cy + 10), F(x + 34), F(cy - 30),
                                                          F(x - 22), F(cy - 30)), '#e8c070', OUT, 0.8, opacity=0.8)
            s.Line(x - 20, cy - 27, x + 30, cy - 27, '#fff6d8', 2, opacity=0.9)
            s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x - 30), F(cy + 10), F(x + 26), F(cy + 10), F(x + 26), F(cy + 22),
                                                          F(x - 30), F(cy + 22)), '#c89a4a', OUT, 0.8, opacity=0.85)
            for k in range(4):
                s.Circle(x - 16 + k * 11, cy - 10 + (k % 2) * 8, 4, '#b8664a', opacity=0.8)
            s.Circle(x + 8, cy - 18, 4, '#ee8a2a')
        Greens(s, p, (main_x, cy - 10, rx * 0.6, ry * 0.3), 4)
    else:
        raise NoDish('no way to lay out "%s" on a plate' % word)
    if p.Has('pickled cucumber'):
        objects.Cucumber(s, cx - rx * 0.55, cy + ry * 0.45, rx * 0.45, -20)


def PanDish(s, p):
    ex = food.Pan(s, CX - 30, 240, 270)
    cx, cy, rx, ry = ex
    word = p.dishWord
    if word in ('cabbage rolls',):
        food.Liquid(s, cx, cy, rx, ry, '#c84a2a')
        for i, (dx, dy) in enumerate(((-0.42, -0.38), (0.0, -0.42), (0.42, -0.38), (-0.3, 0.3), (0.3, 0.3))):
            x, y = cx + dx * rx, cy + dy * ry
            food.CabbageRoll(s, x, y, rx * 0.5, -4 + i * 3)
        food.Dollop(s, cx, cy - ry * 0.05, rx * 0.3)
        Greens(s, p, ex, 6)
    elif word in ('flattened',):
        food.FlatChicken(s, cx, cy - ry * 0.08, rx * 1.3, squash=0.62, seed=p.seed)
        # the press: a heavy brass weight standing on a small iron lid
        lx, ly = cx + rx * 0.04, cy - ry * 0.3
        s.Ellipse(lx + 4, ly + 4, rx * 0.3, ry * 0.24, '#2a1a10', opacity=0.35, extra=' filter="%s"' % s.Blur(3))
        s.Ellipse(lx, ly + 3, rx * 0.28, ry * 0.22, '#3a3330', OUT, 1.2)
        s.Ellipse(lx, ly, rx * 0.28, ry * 0.22, s.Linear([(0, '#7a726d'), (1, '#4a423e')]), OUT, 1.2)
        objects.Weight(s, lx, ly + ry * 0.06, rx * 0.34, '2')
        p.Has('weight', 'cast-iron pan')
    elif word in ('prawns',):
        # the dark pan shows through a thin browned butter; the prawns lie close, pink and curled
        if p.Has('garlic butter', 'butter'):
            s.Ellipse(cx, cy, rx, ry, s.Radial([(0, '#8a5a2a'), (0.7, '#5a3a1e'), (1, '#3a2616')]))
        else:  # boiled: a little pale broth with dill
            s.Ellipse(cx, cy, rx, ry, s.Radial([(0, '#b8ac88'), (0.7, '#8a8068'), (1, '#5a5444')]))
        rnd = random.Random(p.seed)
        for _ in range(7):
            s.Ellipse(cx + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.5, 0.5) * ry, rnd.uniform(14, 26), rnd.uniform(6, 10),
                      '#e8b050', opacity=0.45)
        spots = sorted(((cx + rnd.uniform(-0.68, 0.68) * rx, cy + rnd.uniform(-0.58, 0.58) * ry) for _ in range(13)),
                       key=lambda t: t[1])
        for x, y in spots:
            food.Prawn(s, x, y, rx * 0.36, rnd.uniform(-60, 60))
        for _ in range(9):
            x, y = cx + rnd.uniform(-0.7, 0.7) * rx, cy + rnd.uniform(-0.6, 0.6) * ry
            s.Ellipse(x, y, 4.5, 3, '#fbf4dc', '#c8b88a', 0.6)
        Greens(s, p, ex, 7)
    elif word in ('guriev kasha', 'caramelised'):
        s.Ellipse(cx, cy, rx, ry, s.Radial([(0, '#f8d88a'), (0.6, '#e0a04a'), (1, '#a8642a')]))
        rnd = random.Random(p.seed)
        for _ in range(16):
            s.Ellipse(cx + rnd.uniform(-0.7, 0.7) * rx, cy + rnd.uniform(-0.6, 0.6) * ry, 7, 4, '#8a4a1c', opacity=0.4)
        for _ in range(12):
            x, y = cx + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.5, 0.5) * ry
            s.Ellipse(x, y, 6, 4, '#c89a5a', OUT, 0.6)
            s.Path('M %s %s l 0 -3' % (F(x), F(y + 2)), 'none', '#8a5a2a', 1)
        for _ in range(6):
            food.Berry(s, cx + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.5, 0.5) * ry, 5, rnd.choice(['#d6392b', '#f2a02a']))
    else:
        raise NoDish('no way to cook "%s" in a pan' % word)


def OnTray(s, p):
    ceramic = p.Has('baking dish', 'dish')
    ex = food.Tray(s, CX, 240, 270, 110, ceramic=ceramic)
    cx, cy, rx, ry = ex
    rnd = random.Random(p.seed)
    word = p.dishWord
    if word in ('potato wedges',):
        spots = sorted(((cx + rnd.uniform(-0.8, 0.8) * rx, cy + rnd.uniform(-0.75, 0.75) * ry) for _ in range(16)), key=lambda t: t[1])
        for x, y in spots:
            food.Wedge(s, x, y, rx * 0.42, rnd.uniform(-40, 40))
        Greens(s, p, ex, 8)
        for _ in range(3):
            objects.Garlic(s, cx + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.5, 0.5) * ry, 16)
    elif word in ('pineapple',):
        s.Rect(cx - rx, cy - ry, rx * 2, ry * 2, s.Radial([(0, '#f8dc7a'), (1, '#d8a04a')]), rx=6)
        for i in range(6):
            x = cx - rx * 0.75 + (i % 3) * rx * 0.75
            y = cy - ry * 0.45 + (i // 3) * ry * 0.9
            food.Cutlet(s, x, y, rx * 0.45, '#f0c880', crumbs=False)
            food.Ring(s, x, y - 3, rx * 0.16, '#f8d848')
        for _ in range(30):
            x, y = cx + rnd.uniform(-0.9, 0.9) * rx, cy + rnd.uniform(-0.85, 0.85) * ry
            s.Ellipse(x, y, 7, 4, '#f0a83a', opacity=0.55)
    elif word in ('baked apples',):
        for i in range(5):
            x = cx - rx * 0.7 + i * rx * 0.35
            y = cy - ry * 0.2 + (i % 2) * ry * 0.4
            objects.Apple(s, x, y - 8, rx * 0.42, '#b8302a')
            s.Ellipse(x, y - 22, rx * 0.12, rx * 0.06, '#e8a83a', OUT, 0.8)
            s.Circle(x - 2, y - 24, 3, '#8a5a2a')
        s.Ellipse(cx, cy + ry * 0.6, rx * 0.8, ry * 0.2, '#e8a03a', opacity=0.5)
    else:
        raise NoDish('no way to bake "%s" on a tray' % word)


def RoastOnPlatter(s, p):
    ex = food.Platter(s, CX, 262, 340, 120)
    cx, cy, rx, ry = ex
    if p.Has('duck'):
        objects.Apple(s, cx - rx * 0.78, cy - 2, 34, '#c8452e')
        objects.Apple(s, cx + rx * 0.78, cy - 2, 34, '#c8452e')
        objects.RoastChicken(s, cx, cy + 16, 190, colour='#8a4418')
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - 40), F(cy - 60), F(cx - 10), F(cy - 72), F(cx + 20), F(cy - 72), F(cx + 44),
                                                F(cy - 60)), 'none', '#ffffff', 5, opacity=0.45)
        for dx in (-0.55, 0.55):
            objects.Apple(s, cx + dx * rx, cy + ry * 0.45, 36, '#b8302a')
    else:
        for dx in (-0.75, 0.75):
            for k in range(2):
                objects.Potato(s, cx + dx * rx + k * 14 * (1 if dx < 0 else -1), cy - 4 + k * 10, 30)
        objects.RoastChicken(s, cx, cy + 14, 180)
        for dx in (-0.6, 0.6):
            objects.Tomato(s, cx + dx * rx, cy + ry * 0.5, 26)
        Greens(s, p, (cx, cy + ry * 0.5, rx * 0.7, ry * 0.3), 6)


def HamOnBoard(s, p):
    ex = food.Board(s, CX, 250, 300)
    cx, cy, rx, ry = ex
    # the whole piece, its cut face towards the slices
    s.Path('M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        F(cx - rx * 0.9), F(cy + ry * 0.3), F(cx - rx), F(cy - ry * 1.6), F(cx - rx * 0.1), F(cy - ry * 1.9), F(cx + rx * 0.05),
        F(cy - ry * 1.1), F(cx + rx * 0.05), F(cy + ry * 0.3), F(cx - rx * 0.2), F(cy + ry * 0.6), F(cx - rx * 0.6), F(cy + ry * 0.6),
        F(cx - rx * 0.9), F(cy + ry * 0.3)), s.Radial([(0, '#d8904a'), (0.7, '#a85a2a'), (1, '#6a3418')], 0.4, 0.3), OUT, 1.4)
    s.Ellipse(cx + rx * 0.02, cy - ry * 0.4, rx * 0.1, ry * 0.78, s.Radial([(0, '#f4c0b0'), (1, '#d8846a')]), OUT, 1)
    if p.Has('garlic'):
        for k in range(6):
            s.Ellipse(cx - rx * 0.7 + k * rx * 0.12, cy - ry * (0.5 + (k % 2) * 0.5), 3, 5, '#f8f0d8', OUT, 0.5)
    for i in range(5):
        x = cx + rx * (0.2 + i * 0.16)
        y = cy + ry * 0.1 + (i % 2) * 3
        s.Ellipse(x, y, rx * 0.12, ry * 0.8, s.Radial([(0, '#f6c8b8'), (0.8, '#e0907a'), (1, '#a85a2a')]), OUT, 1,
                  extra=' transform="rotate(-14 %s %s)"' % (F(x), F(y)))
    objects.Knife(s, cx + rx * 0.4, cy + ry * 1.2, 120, -8)


def Skewers(s, p):
    food.Grill(s, CX, 235, 320)
    rnd = random.Random(p.seed)
    for i in range(4):
        y = 222 - i * 4
        x0, x1 = CX - 175 + i * 6, CX + 170 - i * 6
        yy = y + i * 14 - 20
        s.Line(x0, yy, x1, yy, '#8d8a84', 3)
        s.Circle(x0 - 2, yy, 4, 'none', '#8d8a84', 2)
        for k in range(6):
            x = CX - 110 + k * 40 + i * 4
            food.Cube(s, x, yy - 2, 26, rnd.choice(['#9a4a22', '#8a3e1c', '#a8582a']), k + i)
            if k % 2:
                food.OnionRing(s, x + 20, yy, 7, 90)
    s.Rect(CX - 160, 150, 320, 80, HONEY_LIGHT, opacity=0.12, extra=' filter="%s"' % s.Blur(10))
    objects.Steam(s, CX - 60, 185, 50, opacity=0.35)
    objects.Steam(s, CX + 60, 180, 45, opacity=0.3)


def LongFish(s, p):
    ex = food.Platter(s, CX, 262, 370, 110)
    cx, cy, rx, ry = ex
    # lettuce under the fish, showing round its edge
    rnd = random.Random(p.seed)
    for i in range(9):
        food.Leaf(s, cx - rx * 0.85 + i * rx * 0.21, cy + rnd.uniform(-4, 6), rx * 0.34, rnd.uniform(-30, 30) + (i % 2) * 180,
                  rnd.choice(['#7aa83a', '#8ab84a', '#6a9a2e']))
    food.StuffedPike(s, cx, cy - 9, rx * 1.85, p.seed)
    # grated horseradish at the head, rounds of carrot along the front
    if p.Has('horseradish'):
        food.Mound(s, cx - rx * 0.64, cy + ry * 0.8, rx * 0.13, ry * 0.2, '#f6f0dc', speckles=('#e2d6b4', '#ffffff'), seed=p.seed,
                   height=ry * 0.4)
    p.Has('carrot')
    for i in range(6):
        food.CarrotFlower(s, cx - rx * 0.4 + i * rx * 0.19, cy + ry * 0.78, rx * 0.055)
    Greens(s, p, (cx + rx * 0.1, cy + ry * 0.7, rx * 0.6, ry * 0.15), 5)


def PotOfRice(s, p):
    """A big platter heaped with plov."""
    ex = food.Platter(s, CX, 262, 330, 130, rim=TEAL)
    cx, cy, rx, ry = ex
    food.Mound(s, cx, cy + ry * 0.2, rx * 0.95, ry * 0.8, '#f0c86a', speckles=('#f08a2a', '#fff0c8', '#e87a1a', '#fff0c8'),
               seed=p.seed, height=ry * 1.6)
    rnd = random.Random(p.seed)
    for _ in range(8):
        food.Cube(s, cx + rnd.uniform(-0.5, 0.5) * rx, cy - ry * rnd.uniform(0.7, 1.1), 24, '#7a3a1e', rnd.randint(0, 9))
    if p.Has('garlic'):
        objects.Garlic(s, cx, cy - ry * 1.45, 40)


def Basket(s, p):
    ex, body = food.Basket(s, CX, 222, 250)
    cx, cy, rx, ry = ex
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - rx), F(cy), F(cx - rx * 0.5), F(cy - ry * 1.6), F(cx + rx * 0.5), F(cy - ry * 1.6),
                                            F(cx + rx), F(cy)), 'none', '#f2e6c8', 8)
    rnd = random.Random(p.seed)
    for i in range(9):
        x = cx + rnd.uniform(-0.7, 0.7) * rx
        y = cy + ry * 0.3 - rnd.uniform(0, 1.4) * ry
        food.Bun(s, x, y, rx * 0.5, color='#d8903a', shape='long', angle=rnd.uniform(-25, 25))
    food.BasketFront(s, CX, 222, 250, body)
    if p.Has('broken', 'cabbage filling'):
        bx, by = CX + 104, 306
        food.Bun(s, bx - 16, by, 56, filling='#c8c880', color='#d8903a', shape='long', angle=-10)
        food.Bun(s, bx + 22, by + 6, 40, color='#d8903a', shape='long', angle=20)


def WholeCake(s, p):
    ex = food.Plate(s, CX, 272, 290, rim=DEEP_RED)
    cx, cy, rx, ry = ex
    h = 62
    top = cy - h
    s.Path('M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s Z' % (F(cx - rx * 0.9), F(top), F(cx - rx * 0.9), F(cy), F(rx * 0.9),
                                                              F(ry * 0.9), F(cx + rx * 0.9), F(cy), F(cx + rx * 0.9), F(top)),
           s.Linear([(0, '#f0b45a'), (0.5, '#c8782a'), (1, '#8a4a1c')], 0, 0, 1, 0), OUT, 1.3)
    s.Ellipse(cx, top, rx * 0.9, ry * 0.9, s.Radial([(0, '#f6d08a'), (1, '#d8963a')]), OUT, 1.3)
    # the cut slice: a wedge taken out at the front right
    a0, a1 = 20, 70
    p0 = Polar(0, 0, 1, a0)
    p1 = Polar(0, 0, 1, a1)
    s.Path('M %s %s L %s %s A %s %s 0 0 1 %s %s Z' % (F(cx), F(top), F(cx + p0[0] * rx * 0.9), F(top + p0[1] * ry * 0.9), F(rx * 0.9),
                                                      F(ry * 0.9), F(cx + p1[0] * rx * 0.9), F(top + p1[1] * ry * 0.9)), '#fbeccb', OUT, 1)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(cx), F(top), F(cx), F(top + h), F(cx + p0[0] * rx * 0.9), F(top + h + p0[1] * ry * 0.9),
                                                  F(cx + p0[0] * rx * 0.9), F(top + p0[1] * ry * 0.9)),
           s.Linear([(0, '#fbeccb'), (1, '#f0d6a0')]), OUT, 1)
    rnd = random.Random(p.seed)
    for _ in range(9):
        t = rnd.uniform(0.1, 0.9)
        u = rnd.uniform(0.15, 0.85)
        x = cx + t * p0[0] * rx * 0.9
        y = top + u * h + t * p0[1] * ry * 0.9
        s.Rect(x - 5, y - 4, 10, 8, '#f2e08a', '#c8a84a', 0.6, rx=2)
    if p.Has('icing sugar', 'dusted'):
        for _ in range(160):
            a = rnd.uniform(0, 360)
            if a0 < a < a1:
                continue
            r = math.sqrt(rnd.uniform(0, 1)) * 0.88
            x, y = Polar(0, 0, r, a)
            s.Circle(cx + x * rx * 0.9, top + y * ry * 0.9, rnd.uniform(0.8, 1.8), '#ffffff', opacity=0.9)
    objects.Apple(s, cx - rx * 1.05, cy + 10, 40, '#d8c040')
    objects.Knife(s, cx + rx * 0.3, cy + ry * 1.3, 110, -6)


def BunsOnBoard(s, p):
    ex = food.Board(s, CX, 250, 300)
    cx, cy, rx, ry = ex
    for i, (dx, dy) in enumerate(((-0.55, -0.35), (0.0, -0.45), (0.55, -0.35), (-0.3, 0.35), (0.3, 0.35))):
        food.Bun(s, cx + dx * rx, cy + dy * ry, rx * 0.5, filling='#fbf6ea', color='#d08a36')


def Pancakes(s, p):
    objects.Pancakes(s, CX, 250, 210, topping=None)
    food.Butter(s, CX + 4, 200, 40)
    sides = []
    if p.Has('sour cream'):
        sides.append(('#fbf6ea', None))
    if p.Has('honey'):
        sides.append((HONEY, None))
    if p.Has('red caviar', 'caviar'):
        sides.append(('#f25a2a', 'caviar'))
    for i, (colour, kind) in enumerate(sides):
        # inside the picture once the dish is enlarged about the table's front edge
        x = (CX - 118, CX + 122, CX + 128)[i]
        y = (322, 324, 238)[i]
        food.BowlBack(s, x, y, 70, TEAL, inside=colour)
        if kind == 'caviar':
            for k in range(30):
                rnd = random.Random(k)
                food.Berry(s, x + rnd.uniform(-26, 26), y + rnd.uniform(-5, 6), 3, '#e8481e')
        food.BowlFront(s, x, y, 70, TEAL)


def JarOfPreserve(s, p):
    rnd = random.Random(p.seed)
    word = p.dishWord
    if word in ('cucumbers',):
        def Pieces(x0, y0, w, h):
            for i in range(7):
                objects.Cucumber(s, x0 + w * (0.2 + (i % 3) * 0.3), y0 + h * (0.15 + (i // 3) * 0.32), h * 0.45, 80 + (i % 2) * 20)
            objects.Dill(s, x0 + w * 0.7, y0 + h * 0.9, h * 0.6, 10)
            for i in range(3):
                s.Circle(x0 + w * rnd.uniform(0.2, 0.8), y0 + h * rnd.uniform(0.3, 0.9), 6, '#f8f0d8', OUT, 0.6)
        food.GlassJar(s, CX, 300, 150, 190, '#c8cc8a', lid=STEEL_DARK, pieces=Pieces)
        objects.Dill(s, CX + 140, 320, 110, 30)
        objects.Garlic(s, CX - 130, 318, 50)
        return
    colour = p.Colour('#c8302a', [('strawberry', '#b8142a'), ('amber', '#e08a1a'), ('quince', '#e08a1a'), ('zucchini', '#e8882a'),
                                 ('orange', '#e8882a'), ('horseradish', '#f2ecd8')])
    berries = p.Has('whole berries', 'strawberr')
    slices = p.Has('translucent slices', 'slices')

    def Pieces(x0, y0, w, h):
        if berries:
            for i in range(10):
                food.StrawberryHalf(s, x0 + w * rnd.uniform(0.15, 0.85), y0 + h * rnd.uniform(0.1, 0.9), w * 0.22)
        elif slices:
            for i in range(8):
                x, y = x0 + w * rnd.uniform(0.15, 0.85), y0 + h * rnd.uniform(0.1, 0.9)
                s.Path('M %s %s c 10 -10 26 -6 30 4 c -10 6 -22 6 -30 -4 Z' % (F(x - 15), F(y)), '#f8c05a', Dark(colour, 0.3), 0.8,
                       opacity=0.8)
    food.GlassJar(s, CX - 70, 300, 130, 170, colour, lid=p.Colour(DEEP_RED, [('quince', OLIVE_DARK)]), pieces=Pieces)
    if p.Has('bowl', 'rosette', 'crystal'):
        if p.Has('rosette', 'crystal'):
            food.CrystalVase(s, CX + 75, 310, 130, colour, pieces=(lambda: [food.StrawberryHalf(s, CX + 55 + k * 20, 245, 26)
                                                                             for k in range(3)]) if berries else None)
        else:
            food.BowlBack(s, CX + 80, 262, 130, TEAL, inside=colour)
            food.BowlFront(s, CX + 80, 262, 130, TEAL)
    else:
        objects.Spoon(s, CX + 70, 300, 110, -15, STEEL)


def VaseOfBerries(s, p):
    def Pieces():
        rnd = random.Random(p.seed)
        for _ in range(26):
            x, y = CX + rnd.uniform(-70, 70), 192 + rnd.uniform(0, 40)
            s.Circle(x, y, 11, s.Radial([(0, '#d8f0a0'), (0.6, '#7ab83a'), (1, '#3e6e1e')], 0.4, 0.35, 0.65), '#2e4e12', 0.7)
            s.Line(x - 6, y, x + 6, y, '#c8e88a', 0.7)
    food.CrystalVase(s, CX, 320, 200, '#b8d070', pieces=Pieces)
    for i in range(12):
        x = CX - 84 + i * 15
        s.Circle(x, 194 + (i % 3) * 4, 10, s.Radial([(0, '#e0f4a8'), (0.6, '#7ab83a'), (1, '#3e6e1e')], 0.4, 0.35, 0.65), '#2e4e12', 0.7)
    for i, (x, y, a) in enumerate(((CX - 150, 300, -30), (CX + 150, 306, 200), (CX - 130, 330, 20), (CX + 130, 336, 160))):
        food.Leaf(s, x, y, 60, a, '#4e7a2a')


def Tub(s, p):
    ex = food.Tub(s, CX - 40, 190, 190)
    cx, cy, rx, ry = ex
    food.Mound(s, cx, cy, rx, ry, '#eeeab8', speckles=('#f28a2a', '#d8d49a', '#f8f4d0'), seed=p.seed, height=ry * 2)
    for _ in range(6):
        rnd = random.Random(_)
        food.Berry(s, cx + rnd.uniform(-0.6, 0.6) * rx, cy - rnd.uniform(0.4, 1.4) * ry, 5, '#b8142a')
    pex = food.Plate(s, CX + 120, 305, 150, rim=TEAL)
    px, py, prx, pry = pex
    food.Mound(s, px, py, prx * 0.9, pry * 0.9, '#eeeab8', speckles=('#f28a2a', '#d8d49a'), seed=p.seed + 1, height=pry * 1.4)
    for k in range(4):
        food.OnionRing(s, px - 20 + k * 13, py - pry * 0.8, 7, k * 30)


def Melon(s, p):
    ex = food.MelonHalf(s, CX, 225, 280)
    cx, cy, rx, ry = ex
    rnd = random.Random(p.seed)
    spots = sorted(((cx + rnd.uniform(-0.8, 0.8) * rx, cy + rnd.uniform(-0.7, 0.7) * ry, i) for i in range(26)), key=lambda t: t[1])
    for x, y, i in spots:
        kind = i % 4
        if kind == 0:
            food.Berry(s, x, y - 8, 13, '#f4b45a')
        elif kind == 1:
            food.Berry(s, x, y - 8, 10, '#8ab83a')
        elif kind == 2:
            food.OrangeSlice(s, x, y - 6, 13)
        else:
            s.Circle(x, y - 6, 12, '#6aa83a', OUT, 0.8)
            s.Circle(x, y - 6, 9, '#a8d86a')
            s.Circle(x, y - 6, 3, '#f8f4d8')
    for k in range(3):
        food.Leaf(s, cx - 30 + k * 25, cy - ry * 1.1, 30, -30 + k * 30, '#3e8a3a')


def Pears(s, p):
    ex = food.Plate(s, CX, 272, 310, rim=DEEP_RED)
    cx, cy, rx, ry = ex
    s.Ellipse(cx, cy, rx * 0.95, ry * 0.8, s.Radial([(0, '#c8284a'), (1, '#6a0e1e')]), opacity=0.85)
    for i, dx in enumerate((-0.5, 0.5, 0.0)):
        x = cx + dx * rx
        y = cy + (8 if i == 2 else -8)
        objects.Pear(s, x, y - 38, 90, '#8a1028')
        s.Path('M %s %s c -6 -10 -8 -22 -12 -30' % (F(x - 10), F(y - 10)), 'none', '#ffffff', 4, opacity=0.3)
    food.CinnamonStick(s, cx + rx * 0.6, cy + ry * 0.55, 70, -15)


def Glasses(s, p):
    if p.Has('champagne', 'jelly'):
        for i, dx in enumerate((-80, 0, 80)):
            food.TallGlass(s, CX + dx, 318 - (i % 2) * 18, 80, 190, '#f0d070', 0.75, berries=True)
        food.StrawberryHalf(s, CX - 150, 320, 34)
        food.Raspberry(s, CX + 150, 324, 26)
        food.Raspberry(s, CX + 170, 334, 22)
        return
    # mulled wine: hot glasses with orange and spice
    for i, dx in enumerate((-70, 70)):
        x = CX + dx
        food.HandleGlass(s, x, 310 - i * 10, 90, 120, '#8a1422')
        food.OrangeSlice(s, x - 20, 310 - i * 10 - 112, 20)
        food.CinnamonStick(s, x + 10, 310 - i * 10 - 120, 60, -70)
        objects.Steam(s, x, 310 - i * 10 - 125, 50, opacity=0.5)
    food.StarAnise(s, CX, 330, 14)
    food.StarAnise(s, CX + 170, 336, 12)
    food.OrangeSlice(s, CX - 160, 334, 18)


def JugAndMug(s, p):
    p.Has('jug', 'mug', 'foam')
    food.GlassJug(s, CX - 55, 312, 124, 186, '#7a3a12', 0.76)
    food.GlassMug(s, CX + 86, 318, 76, 104, '#7a3a12')


def Cezve(s, p):
    food.Cezve(s, CX - 20, 300, 110)
    objects.Cup(s, CX + 90, 322, 110, '#f8f4ea', drink='#3a1e10')
    s.Ellipse(CX + 90, 322 - 60, 26, 4.5, '#c89a6a', opacity=0.9)
    objects.Steam(s, CX - 20, 195, 50, opacity=0.5)


def SmallDish(s, p):
    ex = food.BowlBack(s, CX - 20, 238, 180, '#f2ecd8', inside='#9a6a48')
    cx, cy, rx, ry = ex
    food.Mound(s, cx, cy, rx * 0.95, ry, '#a8785a', height=ry * 1.6)
    food.Parsley(s, cx + 10, cy - ry * 1.4, 20)
    food.BowlFront(s, CX - 20, 238, 180, '#f2ecd8', band=TERRACOTTA)


def Cocottes(s, p):
    ex = food.Plate(s, CX, 275, 330, rim=OLIVE)
    cx, cy, rx, ry = ex
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(cx - rx * 0.9), F(cy - 10), F(cx + rx * 0.7), F(cy - 30), F(cx + rx * 0.95),
                                                  F(cy + 18), F(cx - rx * 0.7), F(cy + 30)), WHITE, Mix(OUT, WHITE, 0.5), 1)
    food.Cocotte(s, cx - 80, cy + 14, 110)
    food.Cocotte(s, cx + 36, cy + 2, 110)
    Greens(s, p, (cx - 30, cy - 40, 80, 10), 4)


def GrainBowl(s, p):
    ex = food.BowlBack(s, CX, 228, 220, '#6a3a24', inside='#c8a060')
    cx, cy, rx, ry = ex
    food.Mound(s, cx, cy, rx * 0.95, ry, '#d8b070', speckles=('#2a2a34', '#2a2a34', '#8a5a2a', '#4a2a3a', '#f4d890'), seed=p.seed,
               height=ry * 1.8)
    for i in range(5):
        x = cx - rx * 0.4 + i * rx * 0.2
        s.Ellipse(x, cy - ry * 1.3 + (i % 2) * 5, 8, 6, '#a8763a', OUT, 0.8)
        s.Path('M %s %s l 0 -5' % (F(x), F(cy - ry * 1.3 + (i % 2) * 5 + 3)), 'none', '#6a4420', 1)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - rx * 0.5), F(cy - ry * 1.1), F(cx - rx * 0.2), F(cy - ry * 1.6), F(cx + rx * 0.2),
                                            F(cy - ry * 0.8), F(cx + rx * 0.5), F(cy - ry * 1.3)), 'none', HONEY, 4, opacity=0.8)
    food.BowlFront(s, CX, 228, 220, '#6a3a24', band=HONEY)


def BottleAndBowl(s, p):
    colour = p.Colour('#b8b040', [('green-yellow', '#b8b040')])
    p.Has('tkemali sauce', 'sauce')
    objects.Bottle(s, CX - 70, 310, 190, '#7a8a2a', label=CREAM)
    food.BowlBack(s, CX + 70, 270, 130, WHITE, inside=colour)
    food.BowlFront(s, CX + 70, 270, 130, WHITE, band=OLIVE)
    if p.Has('cherry plums', 'alycha'):
        for i, (dx, dy) in enumerate(((150, 320), (175, 330), (130, 334), (-160, 330))):
            food.Berry(s, CX + dx, dy, 13, '#d8c23a')


# ---------------------------------------------------------------- more painters: sauces, drinks, baking,
# porridges, casseroles, desserts in glasses, fritters, eggs. Each takes its colours and garnish from the
# words of its row, so two rows of one painter still differ.

SAUCE_COLOURS = [('béchamel', '#f4ecd8'), ('white sauce', '#f4ecd8'), ('tomato', '#c8402a'), ('mushroom', '#a8825a'),
                 ('horseradish', '#efe6cc'), ('mayonnaise', '#f6eab8'), ('walnut', '#d8c8a0'), ('gooseberry', '#b8c86a'),
                 ('apricot', '#f0a040'), ('raspberry', '#c02a4a'), ('chocolate', '#5a2e1a'), ('vanilla', '#f6e2a8'),
                 ('egg and butter', '#f4d47a'), ('sour cream', '#f8f2e2'), ('cranberry', '#a8142a'), ('plum', '#6a2040'),
                 ('mustard', '#d8a82a'), ('green', '#7a9a3a'), ('cherry', '#8a1830'), ('caramel', '#c8782a')]
DRINK_COLOURS = [('hot chocolate', '#4a2414'), ('cranberry', '#b0142a'), ('lemonade', '#f4e88a'), ('lemon', '#f4e88a'), ('milkshake', '#f4c0c8'),
                 ('strawberry', '#f4a0b0'), ('cocoa', '#8a5434'), ('coffee', '#6a3a1e'), ('tea', '#b8601e'),
                 ('dried fruit', '#b87a3a'), ('apple', '#e8c870'), ('cherry', '#7a1020'), ('blackcurrant', '#3a0c28'),
                 ('pineapple', '#f4d860'), ('oat', '#e8d8a8'), ('honey', '#e8b048'), ('sbiten', '#a8602a'),
                 ('mint', '#b8d890'), ('birch', '#f4f0d8'), ('milk', '#fbf6ea'), ('kefir', '#fbf8f0'), ('serviceberry', '#5a2a4a'),
                 ('sea buckthorn', '#f0961e'), ('rosehip', '#c0502a'), ('plum', '#6a2040'), ('raspberry', '#c02a4a')]
PORRIDGE_COLOURS = [('millet', '#f2c84a'), ('oat', '#e2cca0'), ('rice', '#f8f4e8'), ('semolina', '#faf4e0'),
                    ('wheat', '#e8c888'), ('buckwheat', '#8a5a34'), ('pearl barley', '#e0d0b0'), ('corn', '#f4c83a'),
                    ('pumpkin', '#f0a040')]
FRUIT_COLOURS = [('cherr', '#a8142a'), ('apricot', '#f0a040'), ('plum', '#6a2a5a'), ('sea buckthorn', '#f0961e'),
                 ('apple', '#f0d070'), ('strawberr', '#d8302e'), ('raspberr', '#c8284a'), ('blackcurrant', '#2a1030'),
                 ('cranberr', '#b0142a'), ('peach', '#f4a860'), ('lingonberr', '#c0202a'), ('bilberr', '#3a2a5a'),
                 ('sorrel', '#6a8a2a'), ('cabbage', '#e8e0a8'), ('meat', '#8a4a2a'), ('curd', '#fbf6ea'), ('poppy', '#3a3440'),
                 ('jam', '#b8142a'), ('lemon', '#f1cd3d'), ('orange', '#ee8a22'), ('chocolate', '#5a2e1a')]


def _Vessel(s, p, x, foot, w, colour):
    """The vessel a sauce or spread is served in, by the words: a sauce boat, a small jug, a jar or a bowl."""
    if p.Has('sauce boat', 'gravy boat'):
        h = w * 0.34
        s.Ellipse(x, foot - 2, w * 0.3, w * 0.05, '#00000022')
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(x - w * 0.5), F(foot - h), F(x - w * 0.4), F(foot - h * 0.1), F(x + w * 0.3), F(foot), F(x + w * 0.42), F(foot - h),
            F(x + w * 0.2), F(foot - h * 1.05), F(x - w * 0.2), F(foot - h * 1.1), F(x - w * 0.5), F(foot - h)),
            Shade(s, WHITE, 'h'), OUT, 1.3)
        s.Ellipse(x - w * 0.02, foot - h * 1.02, w * 0.42, h * 0.22, s.Linear([(0, Light(colour, 0.2)), (1, colour)]), OUT, 1)
        s.Path('M %s %s c 14 -14 26 -4 24 12' % (F(x + w * 0.42), F(foot - h * 0.9)), 'none', OUT, 5)
        s.Path('M %s %s c 14 -14 26 -4 24 12' % (F(x + w * 0.42), F(foot - h * 0.9)), 'none', WHITE, 2.6)
        s.Ellipse(x, foot + 2, w * 0.36, w * 0.07, s.Linear([(0, WHITE), (1, CREAM_DARK)]), OUT, 1)
        return
    if p.Has('small jug', 'creamer'):
        objects.Jug(s, x, foot, w * 0.7, WHITE, band=p.Colour(TEAL, [('blue', '#3a5a8a'), ('red', DEEP_RED)]), milk=False)
        s.Ellipse(x, foot - w * 0.62, w * 0.16, w * 0.04, colour)
        return
    if p.Has('jar'):
        food.GlassJar(s, x, foot, w * 0.62, w * 0.8, colour, lid=p.Colour(STEEL_DARK, [('red lid', DEEP_RED), ('cloth', TERRACOTTA)]))
        return
    band = p.Colour(OLIVE, [('blue', '#3a5a8a'), ('teal', TEAL), ('red', DEEP_RED), ('yellow', HONEY)])
    food.BowlBack(s, x, foot - w * 0.3, w, WHITE, inside=colour)
    food.BowlFront(s, x, foot - w * 0.3, w, WHITE, band=band)


def Sauce(s, p):
    colour = p.Colour('#f4ecd8', SAUCE_COLOURS)
    left = p.seed % 2 == 0
    vx = CX - 70 if left else CX + 70
    _Vessel(s, p, vx, 300, 170, colour)
    # what the sauce goes with, beside it
    ox = CX + 80 if left else CX - 80
    if p.Has('fish'):
        ex = food.Plate(s, ox, 292, 170, rim=TEAL)
        objects.Fish(s, ex[0], ex[1] - 6, 110, 0, '#e8c8a0')
    elif p.Has('meat', 'cutlet'):
        ex = food.Plate(s, ox, 292, 170, rim=DEEP_RED)
        food.Cutlet(s, ex[0], ex[1] - 6, 60)
    elif p.Has('pancakes', 'syrniki'):
        objects.Pancakes(s, ox, 300, 120, topping=colour)
    elif p.Has('ice cream', 'pudding'):
        food.CrystalVase(s, ox, 318, 120, '#fbf6ea')
    elif p.Has('pasta', 'spaghetti'):
        ex = food.Plate(s, ox, 292, 170, rim=OLIVE)
        food.Mound(s, ex[0], ex[1], ex[2] * 0.7, ex[3] * 0.7, '#f2d68a', seed=p.seed)
    elif p.Has('boiled tongue', 'jelly', 'ham'):
        ex = food.Plate(s, ox, 292, 170, rim=HONEY)
        for i in range(3):
            s.Ellipse(ex[0] - 30 + i * 28, ex[1] - 4 + i * 2, 26, 14, '#d89a8a', OUT, 1)
    else:
        objects.Spoon(s, ox, 318, 110, -20 if left else 200, WOOD_LIGHT)
    for word, painter in (('garlic', lambda: objects.Garlic(s, CX, 330, 40)), ('walnuts', lambda: _Walnuts(s, CX, 340, 1)),
                          ('tomatoes', lambda: objects.Tomato(s, CX, 326, 36)),
                          ('mushrooms', lambda: objects.Mushroom(s, CX, 330, 40)),
                          ('gooseberries', lambda: [food.Berry(s, CX + d, 330, 9, '#9ac84a') for d in (-12, 4, 18)]),
                          ('apricots', lambda: [food.Berry(s, CX + d, 326, 14, '#f0a040') for d in (-14, 14)]),
                          ('raspberries', lambda: [food.Raspberry(s, CX + d, 328, 16) for d in (-14, 10)]),
                          ('vanilla pod', lambda: s.Path('M %s 334 q 40 -10 80 0' % F(CX - 40), 'none', '#3a2414', 4)),
                          ('lemon', lambda: objects.LemonSlice(s, CX, 330, 36)),
                          ('egg', lambda: objects.Egg(s, CX, 330, 34)),
                          ('dill', lambda: objects.Dill(s, CX, 340, 60, 60)),
                          ('basil', lambda: objects.HerbSprig(s, CX, 340, 60, 60))):
        if p.Has(word):
            painter()
            break


def Drinks(s, p):
    colour = p.Colour('#b0142a', DRINK_COLOURS)
    count = 3 if p.Has('three') else 1 if p.Has('one glass', 'a glass') else 2
    jug = p.Has('jug', 'carafe', 'pitcher')
    xs = {1: [CX + (40 if jug else 0)], 2: [CX - 20, CX + 70], 3: [CX - 60, CX + 20, CX + 100]}[count]
    if jug:
        food.GlassJug(s, CX - 110, 318, 120, 170, colour)
    for i, x in enumerate(xs):
        if p.Has('mug'):
            food.HandleGlass(s, x, 320 - i * 4, 66, 100, colour)
        elif p.Has('wine glass', 'stemmed'):
            objects.WineGlass(s, x, 320 - i * 4, 150, wine=colour, level=0.6)
        else:
            food.TallGlass(s, x, 322 - i * 4, 66, 150, colour, berries=p.Has('berries', 'cranberries'))
        if p.Has('straw'):
            s.Line(x + 8, 322 - 150, x + 30, 322 - 190, '#e8484a', 4)
        if p.Has('mint'):
            food.Leaf(s, x - 10, 322 - 148, 22, -40, '#5c8a2a')
        if p.Has('lemon slice', 'lemon'):
            food.OrangeSlice(s, x + 22, 322 - 144, 16, '#f1cd3d')
        if p.Has('ice cream', 'whipped cream', 'foam'):
            food.Dollop(s, x, 322 - 150, 40)
    if p.Has('ice'):
        for i in range(3):
            s.Rect(CX + 120 + i * 14, 320 - (i % 2) * 10, 14, 14, '#e8f4f8', '#9ab8c8', 0.8, rx=3, opacity=0.9)
    for word, painter in (('cranberries', lambda: [food.Berry(s, CX + 150 + d, 326 - abs(d) / 3, 7, '#b0142a') for d in (-16, -4, 8, 20)]),
                          ('strawberries', lambda: [objects.Strawberry(s, CX + 150 + d, 322, 30) for d in (-14, 14)]),
                          ('pineapple', lambda: [s.Path('M %s 330 l 10 -30 l 10 30 Z' % F(CX + 140 + d), '#f4d860', OUT, 1) for d in (0, 22)]),
                          ('cherries', lambda: objects.Cherries(s, CX + 150, 330, 50)),
                          ('blackcurrant', lambda: [food.Berry(s, CX + 150 + d, 326, 7, '#2a1030') for d in (-12, 0, 12)]),
                          ('dried fruit', lambda: _Raisins(s, CX + 150, 340, 1)),
                          ('apples', lambda: objects.Apple(s, CX + 150, 326, 40)),
                          ('oats', lambda: [food.Berry(s, CX + 140 + d, 330, 4, '#e8d8a8') for d in range(0, 40, 6)]),
                          ('honey', lambda: objects.Jar(s, CX + 150, 330, 50, HONEY, cloth=TERRACOTTA, label=False))):
        if p.Has(word):
            painter()
            break


def TeaTable(s, p):
    colour = p.Colour('#b8601e', DRINK_COLOURS)
    pot = p.Colour(DEEP_RED, [('blue', '#3a5a8a'), ('white', WHITE), ('green', OLIVE), ('copper', COPPER)])
    cupColour = p.Colour(WHITE, [('red cup', DEEP_RED), ('blue cup', '#3a5a8a'), ('mug', OLIVE)])
    if p.Has('no teapot'):
        # the drink alone, a big cup in the middle: cocoa and hot chocolate are no tea
        objects.Cup(s, CX - 10, 320, 170, cupColour, drink=colour)
        objects.Steam(s, CX - 10, 228, 60, opacity=0.5)
        if p.Has('chocolate bar'):
            for i in range(6):
                x, y = CX + 110 + (i % 3) * 22, 300 + (i // 3) * 16
                s.Rect(x, y, 20, 14, s.Linear([(0, '#6a3a1e'), (1, '#4a2412')]), OUT, 0.8, rx=2)
        if p.Has('marshmallow', 'whipped cream'):
            food.Dollop(s, CX - 10, 262, 54)
        if p.Has('cocoa powder'):
            food.BowlBack(s, CX + 130, 318, 60, TEAL, inside='#7a4a2e')
            food.BowlFront(s, CX + 130, 318, 60, TEAL)
        return
    if p.Has('samovar'):
        objects.Pot(s, CX - 90, 300, 150, COPPER)
    elif p.Has('saucepan', 'pot'):
        objects.Pot(s, CX - 90, 300, 150, TERRACOTTA)
    else:
        objects.Teapot(s, CX - 90, 300, 150, pot)
    objects.Cup(s, CX + 60, 316, 120, cupColour, drink=colour)
    objects.Steam(s, CX + 60, 250, 50, opacity=0.5)
    if p.Has('lemon'):
        objects.LemonSlice(s, CX + 150, 330, 36)
    if p.Has('honey'):
        objects.Jar(s, CX + 150, 300, 50, HONEY, cloth=TERRACOTTA, label=False)
    if p.Has('cinnamon', 'spices'):
        food.CinnamonStick(s, CX - 10, 336, 60, -10)
        food.StarAnise(s, CX + 30, 336, 10)
    if p.Has('marshmallow', 'whipped cream'):
        food.Dollop(s, CX + 60, 284, 40)


def Liqueur(s, p):
    colour = p.Colour('#7a1020', DRINK_COLOURS)
    shape = p.Colour('#5d6b2e', [('clear bottle', '#dcecf0'), ('decanter', '#dcecf0'), ('dark bottle', '#2e3a1e')])
    objects.Bottle(s, CX - 80, 312, 170, shape if shape != '#dcecf0' else Mix(colour, '#ffffff', 0.2), label=CREAM)
    for i, dx in enumerate((40, 110)):
        objects.WineGlass(s, CX + dx, 320 - i * 6, 90, wine=colour, level=0.5)
    fruit = p.Colour(colour, FRUIT_COLOURS)
    for i in range(6):
        food.Berry(s, CX + 10 + i * 16, 336 - (i % 2) * 6, 8, fruit)
    if p.Has('leaves'):
        food.Leaf(s, CX - 10, 332, 40, -30, '#4e7a2a')


def OpenPie(s, p):
    """A round pie or tart on a plate: fruit, berries or a filling on top, a lattice or a plain crust,
    one slice out."""
    ex = food.Plate(s, CX, 272, 300, rim=p.Colour(OLIVE, [('red', DEEP_RED), ('blue', '#3a5a8a'), ('honey', HONEY)]))
    cx, cy, rx, ry = ex
    filling = p.Colour('#a8142a', FRUIT_COLOURS)
    h = 30
    top = cy - h
    s.Path('M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s Z' % (F(cx - rx * 0.85), F(top), F(cx - rx * 0.85), F(cy), F(rx * 0.85),
                                                              F(ry * 0.85), F(cx + rx * 0.85), F(cy), F(cx + rx * 0.85), F(top)),
           s.Linear([(0, '#e8a850'), (1, '#a8642a')], 0, 0, 1, 0), OUT, 1.3)
    s.Ellipse(cx, top, rx * 0.85, ry * 0.85, '#e0a050', OUT, 1.3)
    s.Ellipse(cx, top, rx * 0.75, ry * 0.75, s.Radial([(0, Light(filling, 0.2)), (1, filling)]), OUT, 1)
    rnd = random.Random(p.seed)
    if p.Has('halves', 'apricot', 'plum', 'peach'):
        for i in range(14):
            a, r = i * 137.5, math.sqrt((i + 0.5) / 14) * 0.68
            x, y = cx + math.cos(math.radians(a)) * r * rx, top + math.sin(math.radians(a)) * r * ry
            s.Ellipse(x, y, rx * 0.09, ry * 0.13, Ball(s, Light(filling, 0.15)), Dark(filling, 0.4), 0.8)
    elif p.Has('berries', 'cherries', 'sea buckthorn', 'cranberries', 'lingonberries'):
        for i in range(70):
            a, r = rnd.uniform(0, 360), math.sqrt(rnd.uniform(0, 1)) * 0.72
            food.Berry(s, cx + math.cos(math.radians(a)) * r * rx, top + math.sin(math.radians(a)) * r * ry, 5, filling)
    if p.Has('lattice'):
        for i in range(-3, 4):
            s.Line(cx + i * rx * 0.2 - rx * 0.3, top - ry * 0.7, cx + i * rx * 0.2 + rx * 0.3, top + ry * 0.7, '#e8b060', 7)
    elif p.Has('closed', 'covered', 'crust on top'):
        s.Ellipse(cx, top - 4, rx * 0.78, ry * 0.78, s.Radial([(0, '#f0c070'), (1, '#c8803a')]), OUT, 1)
        for a in (0, 60, 120):
            s.Path('M %s %s l %s %s' % (F(cx), F(top - 4), F(math.cos(math.radians(a)) * 20), F(math.sin(math.radians(a)) * 10)),
                   'none', '#8a4a1c', 2)
    if p.Has('streusel', 'crumble', 'crumbs'):
        for _ in range(80):
            a, r = rnd.uniform(0, 360), math.sqrt(rnd.uniform(0, 1)) * 0.72
            s.Circle(cx + math.cos(math.radians(a)) * r * rx, top + math.sin(math.radians(a)) * r * ry, rnd.uniform(2, 4), '#f0d08a')
    if p.Has('icing sugar', 'dusted'):
        for _ in range(120):
            a, r = rnd.uniform(0, 360), math.sqrt(rnd.uniform(0, 1)) * 0.8
            s.Circle(cx + math.cos(math.radians(a)) * r * rx, top + math.sin(math.radians(a)) * r * ry, 1.2, '#ffffff', opacity=0.9)
    objects.Knife(s, cx - rx * 0.3, cy + ry * 1.25, 110, 6)


def Cookies(s, p):
    """Biscuits, cookies or gingerbread on a plate, a few beside it."""
    ex = food.Plate(s, CX - 20, 270, 280, rim=p.Colour(TEAL, [('red', DEEP_RED), ('honey', HONEY), ('olive', OLIVE)]))
    cx, cy, rx, ry = ex
    colour = p.Colour('#e0a860', [('gingerbread', '#9a5a2a'), ('oat', '#c8924a'), ('shortbread', '#f2d08a'),
                                  ('chocolate', '#5a2e1a'), ('honey', '#b87430'), ('poppy', '#e8c080')])
    rnd = random.Random(p.seed)
    star = p.Has('stars', 'star-shaped', 'cut-out')
    spots = [(cx + dx * rx, cy + dy * ry) for dx, dy in ((-0.45, -0.2), (0, -0.35), (0.45, -0.2), (-0.25, 0.25), (0.25, 0.25),
                                                          (0, -0.05))]
    for i, (x, y) in enumerate(spots):
        r = rx * 0.2
        if star:
            objects.Star(s, x, y - 4, r, colour, OUT, 1, rotate=i * 11, inner=0.55)
        else:
            s.Ellipse(x, y - 4, r, r * 0.6, Ball(s, colour), OUT, 1.1)
        if p.Has('glaze', 'glazed', 'iced'):
            s.Ellipse(x, y - 6, r * 0.8, r * 0.45, '#fbf6ea', opacity=0.85)
        if p.Has('oat', 'raisins', 'chocolate chips'):
            for _ in range(6):
                s.Circle(x + rnd.uniform(-r * 0.6, r * 0.6), y - 4 + rnd.uniform(-r * 0.3, r * 0.3), 2, Dark(colour, 0.4))
        if p.Has('jam'):
            s.Circle(x, y - 5, r * 0.3, '#b8142a', OUT, 0.8)
        if p.Has('pattern', 'ornament'):
            s.Ellipse(x, y - 4, r * 0.6, r * 0.35, 'none', '#fbf6ea', 1.6)
    if p.Has('glass of milk', 'milk'):
        food.TallGlass(s, CX + 150, 322, 60, 130, '#fbf6ea')
    elif p.Has('cup of tea', 'tea'):
        objects.Cup(s, CX + 150, 330, 90, WHITE, drink='#b8601e')


def PorridgeBowl(s, p):
    colour = p.Colour('#f2e2b0', PORRIDGE_COLOURS)
    clay = p.Has('clay', 'earthenware')
    bowl = p.Colour(TEAL if not clay else '#b8683a', [('white bowl', WHITE), ('red bowl', DEEP_RED), ('blue bowl', '#3a5a8a'),
                                                      ('wooden bowl', WOOD)])
    ex = food.BowlBack(s, CX, 226, 240, bowl, inside=colour)
    cx, cy, rx, ry = ex
    food.Mound(s, cx, cy, rx * 0.9, ry * 0.85, colour, speckles=(Dark(colour, 0.15), Light(colour, 0.3)), seed=p.seed,
               height=ry * 1.2)
    if p.Has('pumpkin'):
        Scatter(s, p, (cx, cy - ry * 0.4, rx * 0.6, ry * 0.5), 9, lambda x, y, i, r: food.Cube(s, x, y, rx * 0.11, '#f08a22', i), 3)
    if p.Has('berries', 'jam', 'cranberries', 'lingonberries'):
        Scatter(s, p, (cx, cy - ry * 0.4, rx * 0.4, ry * 0.4), 12, lambda x, y, i, r: food.Berry(s, x, y, 5, '#b8142a'), 4)
    if p.Has('raisins', 'dried apricots', 'prunes'):
        Scatter(s, p, (cx, cy - ry * 0.4, rx * 0.6, ry * 0.5), 14, lambda x, y, i, r: s.Ellipse(x, y, 4, 3, '#4a2430', OUT, 0.5), 5)
    if p.Has('meat', 'mushrooms', 'onion'):
        Scatter(s, p, (cx, cy - ry * 0.4, rx * 0.6, ry * 0.5), 10, lambda x, y, i, r: food.Cube(s, x, y, rx * 0.1, '#7a4a2a', i), 6)
    if p.Has('butter'):
        food.Butter(s, cx + rx * 0.1, cy - ry * 1.0, rx * 0.32)
    if p.Has('honey'):
        s.Path('M %s %s c 20 -10 40 10 60 0' % (F(cx - rx * 0.3), F(cy - ry * 0.7)), 'none', HONEY, 5)
    food.BowlFront(s, CX, 226, 240, bowl, band=p.Colour(CREAM, [('gold band', HONEY), ('red band', DEEP_RED)]))
    objects.Spoon(s, CX + 120, 300, 110, -60, p.Colour(WOOD_LIGHT, [('silver', STEEL), ('painted spoon', DEEP_RED)]))
    if p.Has('milk', 'jug'):
        objects.Jug(s, CX - 150, 320, 70, WHITE, band=TERRACOTTA)


def Casserole(s, p):
    """A square baking dish with a browned top and a piece cut out on a small plate."""
    ex = food.Tray(s, CX - 30, 232, 270, 130, ceramic=True)
    cx, cy, rx, ry = ex
    top = p.Colour('#e8b060', [('cheese', '#f0b850'), ('golden', '#e8a848'), ('curd', '#f4d89a'), ('noodle', '#ecc070'),
                               ('potato', '#e8b868'), ('vegetable', '#d87a3a'), ('meat', '#a8643a')])
    s.Rect(cx - rx, cy - ry, rx * 2, ry * 2, s.Linear([(0, Light(top, 0.2)), (1, Dark(top, 0.15))]), OUT, 1, rx=6)
    rnd = random.Random(p.seed)
    for _ in range(50):
        s.Circle(cx + rnd.uniform(-0.95, 0.95) * rx, cy + rnd.uniform(-0.9, 0.9) * ry, rnd.uniform(2, 5), Dark(top, 0.25), opacity=0.6)
    if p.Has('macaroni', 'pasta', 'noodle'):
        for _ in range(16):
            x, y = cx + rnd.uniform(-0.8, 0.8) * rx, cy + rnd.uniform(-0.7, 0.7) * ry
            s.Path('M %s %s q 6 -8 12 0' % (F(x), F(y)), 'none', '#f8e0a0', 4)
    if p.Has('raisins'):
        for _ in range(14):
            s.Ellipse(cx + rnd.uniform(-0.8, 0.8) * rx, cy + rnd.uniform(-0.7, 0.7) * ry, 4, 3, '#4a2430')
    if p.Has('tomato', 'tomatoes'):
        for i in range(5):
            food.OrangeSlice(s, cx - rx * 0.7 + i * rx * 0.35, cy + (i % 2) * 14 - 7, 14, '#d6392b')
    # the piece taken out
    ex2 = food.Plate(s, CX + 112, 314, 110, rim=p.Colour(DEEP_RED, [('blue', '#3a5a8a'), ('olive', OLIVE)]))
    s.Polygon([(ex2[0] - 24, ex2[1] - 4), (ex2[0] + 22, ex2[1] - 4), (ex2[0] + 30, ex2[1] - 14), (ex2[0] - 16, ex2[1] - 14)],
              Light(top, 0.25), OUT, 1)
    s.Rect(ex2[0] - 24, ex2[1] - 4, 46, 14, Light(top, 0.45), OUT, 1)
    if p.Has('sour cream'):
        food.Dollop(s, ex2[0], ex2[1] - 18, 26)
    if p.Has('jam', 'berry sauce'):
        s.Circle(ex2[0] + 10, ex2[1] - 16, 7, '#b8142a', OUT, 0.6)


def DessertGlass(s, p):
    """A dessert in stemmed glass bowls: ice cream, mousse, whipped fruit, berries with cream."""
    colour = p.Colour('#f6e8d0', FRUIT_COLOURS + [('cream', '#fbf6ea'), ('vanilla', '#f8eccc'), ('mousse', '#e8a0b0'),
                                                  ('semolina', '#f8e8e8'), ('coffee', '#b88a5a')])
    count = 1 if p.Has('one glass') else 2
    for i in range(count):
        x = CX - 60 + i * 130 if count == 2 else CX
        food.CrystalVase(s, x, 322 - i * 8, 150 - i * 16, colour)
        top = 322 - i * 8 - (150 - i * 16) * 0.62
        if p.Has('scoops', 'ice cream'):
            for k, dx in enumerate((-18, 18, 0)):
                s.Circle(x + dx, top - 10 - (k == 2) * 16, 22, Ball(s, p.Colour('#fbf4e2', [('chocolate', '#6a3a1e'),
                                                                                       ('strawberry', '#f4a0b0')]) if k != 1 else '#fbf4e2'), OUT, 1)
        else:
            s.Path('M %s %s c 10 -30 50 -30 60 0 Z' % (F(x - 30), F(top)), Ball(s, colour), OUT, 1)
        if p.Has('whipped cream', 'cream'):
            food.Dollop(s, x, top - 22, 36)
        if p.Has('strawberr', 'wild strawberr'):
            objects.Strawberry(s, x + 6, top - 30, 26)
        elif p.Has('berries', 'cranberr', 'cherr'):
            for d in (-8, 6):
                food.Berry(s, x + d, top - 30, 6, '#b0142a')
        if p.Has('mint'):
            food.Leaf(s, x - 12, top - 28, 22, -30, '#5c8a2a')
        if p.Has('almond', 'nuts', 'caramel'):
            for d in (-14, 0, 14):
                s.Ellipse(x + d, top - 20, 5, 3, '#c89a5a', OUT, 0.6)
    if p.Has('wafer', 'biscuit'):
        s.Rect(CX + 150, 300, 18, 50, '#e8c07a', OUT, 1, rx=2)
    if p.Has('berries on the table', 'scattered'):
        for d in range(4):
            food.Berry(s, CX - 160 + d * 14, 330 - (d % 2) * 6, 7, colour)


def SwissRoll(s, p):
    """A rolled sponge, cake or meat roll on a board with slices cut off, its spiral showing."""
    ex = food.Board(s, CX, 266, 330, 110)
    cx, cy, rx, ry = ex
    outside = p.Colour('#e8b060', [('sponge', '#e8b868'), ('chocolate', '#5a2e1a'), ('meat', '#a8643a'), ('poppy', '#d8a860'),
                                   ('pastry', '#e0a050')])
    inside = p.Colour('#b8142a', FRUIT_COLOURS + [('cream', '#fbf6ea'), ('poppy seed', '#3a3440'), ('egg', '#f6d24a')])
    s.Path('M %s %s L %s %s A 30 40 0 0 1 %s %s L %s %s A 30 40 0 0 1 %s %s Z' % (
        F(cx - 130), F(cy - 80), F(cx + 10), F(cy - 80), F(cx + 10), F(cy), F(cx - 130), F(cy), F(cx - 130), F(cy - 80)),
        s.Linear([(0, Light(outside, 0.2)), (1, Dark(outside, 0.2))]), OUT, 1.3)
    for i in range(3):
        x = cx + 40 + i * 42
        y = cy - 36 + i * 4
        s.Ellipse(x, y, 24, 38, Light(outside, 0.55), OUT, 1.2)
        s.Path('M %s %s a 6 9 0 1 1 8 4 a 12 18 0 1 1 -18 6 a 18 26 0 1 1 26 -6' % (F(x - 2), F(y)), 'none', inside, 4)
    if p.Has('icing sugar', 'dusted'):
        rnd = random.Random(p.seed)
        for _ in range(90):
            s.Circle(cx - 130 + rnd.uniform(0, 140), cy - 80 + rnd.uniform(0, 20), 1.2, '#ffffff', opacity=0.9)


def Fritters(s, p):
    """Flat fritters, pancakes or draniki overlapping on a plate, with a bowl of sour cream."""
    ex = food.Plate(s, CX - 20, 268, 300, rim=p.Colour(TERRACOTTA, [('blue', '#3a5a8a'), ('olive', OLIVE), ('teal', TEAL)]))
    cx, cy, rx, ry = ex
    colour = p.Colour('#d8943a', [('potato', '#b8742a'), ('kefir', '#e0a448'), ('buckwheat', '#9a6a3a'), ('zucchini', '#c8a048'),
                                  ('liver', '#6a3a24'), ('carrot', '#e0843a'), ('apple', '#e0ac58')])
    rnd = random.Random(p.seed)
    spots = [(-0.4, -0.1), (-0.05, -0.25), (0.32, -0.08), (-0.2, 0.22), (0.18, 0.2)]
    for i, (dx, dy) in enumerate(spots):
        x, y = cx + dx * rx, cy + dy * ry
        s.Ellipse(x, y, rx * 0.28, ry * 0.42, s.Radial([(0, Light(colour, 0.3)), (0.8, colour), (1, Dark(colour, 0.35))]), OUT, 1.1)
        if p.Has('crisp', 'grated'):
            for _ in range(8):
                a = rnd.uniform(0, 6.28)
                s.Path('M %s %s l %s %s' % (F(x + math.cos(a) * rx * 0.2), F(y + math.sin(a) * ry * 0.3), F(6), F(2)), 'none',
                       Dark(colour, 0.4), 1.2)
    if p.Has('sour cream'):
        food.BowlBack(s, CX + 150, 318, 80, TEAL, inside='#fbf6ea')
        food.BowlFront(s, CX + 150, 318, 80, TEAL)
    if p.Has('jam', 'honey'):
        food.Dollop(s, cx + rx * 0.1, cy - ry * 0.3, 30, p.Colour('#b8142a', [('honey', HONEY)]))
    if p.Has('apple slices'):
        for d in (-10, 10):
            s.Ellipse(cx + d, cy - ry * 0.4, 12, 6, '#f4e4a0', OUT, 0.8)
    Greens(s, p, (cx, cy, rx * 0.5, ry * 0.4), 5)


def EggsInPan(s, p):
    ex = food.Pan(s, CX - 44, 250, 220)
    cx, cy, rx, ry = ex
    if p.Has('omelette', 'omelet'):
        s.Ellipse(cx, cy, rx * 0.85, ry * 0.8, s.Radial([(0, '#fbe28a'), (0.8, '#f4c84a'), (1, '#d8a03a')]), OUT, 1)
    else:
        for i, (dx, dy) in enumerate(((-0.4, -0.1), (0.1, -0.25), (0.4, 0.2), (-0.1, 0.3))[:3 if p.Has('three') else 4]):
            s.Ellipse(cx + dx * rx, cy + dy * ry, rx * 0.3, ry * 0.34, '#fbfaf2', '#e8e0c8', 1)
            s.Circle(cx + dx * rx + 3, cy + dy * ry - 2, rx * 0.1, Ball(s, '#f4a822'), OUT, 0.8)
    if p.Has('tomato', 'tomatoes'):
        for i in range(5):
            food.OrangeSlice(s, cx - rx * 0.5 + i * rx * 0.25, cy + (i % 2) * 12 - 4, 13, '#d6392b')
    if p.Has('sausage', 'ham', 'bacon'):
        for i in range(3):
            s.Ellipse(cx - rx * 0.3 + i * rx * 0.3, cy + ry * 0.5, 14, 8, '#d88a7a', OUT, 0.8)
    if p.Has('mushrooms'):
        rnd = random.Random(p.seed)
        for i in range(6):
            objects.Mushroom(s, cx - rx * 0.5 + (i % 3) * rx * 0.45 + rnd.uniform(-6, 6), cy - ry * 0.25 + (i // 3) * ry * 0.5,
                             26, '#a8764a')
    if p.Has('onion'):
        for i in range(4):
            food.OnionRing(s, cx - rx * 0.4 + i * rx * 0.25, cy - ry * 0.4, 10)
    Greens(s, p, (cx, cy, rx * 0.6, ry * 0.5), 7)


MAIN_COLOURS = [('pork', '#c8845a'), ('veal', '#d8a07a'), ('beef', '#8a4a2a'), ('lamb', '#9a5a3a'), ('liver', '#6a3024'),
                ('chicken', '#e0a860'), ('turkey', '#d8a870'), ('duck', '#a8602a'), ('rabbit', '#d8b088'), ('hare', '#8a5a3a'),
                ('fish', '#e8c8a0'), ('salmon', '#f0906a'), ('squid', '#f6eee0'), ('krill', '#f4a08a'), ('mussels', '#2a2a34'),
                ('heart', '#7a3024'), ('tongue', '#c88a7a'), ('cabbage', '#d8dca0'), ('pepper', '#d8402a'), ('mushroom', '#a8825a'),
                ('potato', '#e8c070'), ('dough', '#f1deb0'), ('curd', '#fbf6ea'), ('golden', '#d89a48'), ('vegetable', '#d87a3a'),
                # vegetables that are the dish itself, when no meat or fish is named
                ('carrot', '#ee8a2a'), ('beetroot', '#8a1c3a'), ('pumpkin', '#f08a22')]


def MainOnPlate(s, p):
    """A main dish on a plate: its pieces by their shape (meatballs, chops, chunks in sauce, slices,
    drumsticks, small fish, rolls, stuffed peppers, shells, rings, dumplings), a sauce under them and a
    garnish beside them, the dish to one side or the other."""
    platter = p.Has('platter', 'oval dish') or (p.variant // len(LAYOUTS)) % 3 == 1
    deep = (p.variant // len(LAYOUTS)) % 3 == 2
    rim = p.Colour(TERRACOTTA, [('blue rim', '#3a5a8a'), ('green rim', OLIVE), ('red rim', DEEP_RED), ('gold rim', HONEY),
                                ('teal', TEAL), ('white plate', CREAM_DARK)])
    if platter:
        ex = food.Platter(s, CX, 262, 340, 130, rim=rim)
    elif deep:
        ex = food.Plate(s, CX - 30, 250, 250, rim=rim, deep=True)
    else:
        ex = food.Plate(s, CX, 262, 284, rim=rim)
    cx, cy, rx, ry = ex
    colour = p.Colour('#a8643a', MAIN_COLOURS)
    sauce = p.Colour(None, SAUCE_COLOURS)
    rnd = random.Random(p.seed)
    side = 1 if p.seed % 2 else -1
    mx = cx - side * rx * 0.2
    gx = cx + side * rx * 0.52
    if sauce:
        s.Ellipse(mx, cy + ry * 0.05, rx * 0.62, ry * 0.7, s.Radial([(0, Light(sauce, 0.2)), (1, sauce)]), Dark(sauce, 0.25), 0.8)
    spots = sorted(((mx + rnd.uniform(-0.4, 0.4) * rx, cy + rnd.uniform(-0.42, 0.34) * ry) for _ in range(8)), key=lambda t: t[1])
    if p.Has('tartlets'):
        for x, y in spots[:6]:
            s.Path('M %s %s l 6 14 l 28 0 l 6 -14 Z' % (F(x - 20), F(y - 8)), '#e0a050', OUT, 1)
            s.Ellipse(x, y - 8, 20, 6, '#f25a2a', OUT, 0.8)
            for k in range(5):
                s.Circle(x - 10 + k * 5, y - 9 + (k % 2) * 2, 2.4, '#ff7a3a')
    elif p.Has('toasts', 'sprat toasts'):
        for i, (x, y) in enumerate(spots[:4]):
            objects.BreadSlice(s, x, y + 14, 64, -15 + i * 10, rye=p.Has('rye'))
            s.Ellipse(x, y, 22, 9, p.Colour('#f4d070', [('tomato', '#d6392b'), ('sprat', '#b8783a')]), OUT, 0.8)
    elif p.Has('egg halves'):
        for x, y in spots[:6]:
            food.EggSlice(s, x, y, rx * 0.14)
            s.Circle(x, y - 2, rx * 0.06, colour if p.Has('mushrooms') else '#e8b880')
    elif p.Has('spaghetti', 'noodles'):
        for i in range(40):
            a = rnd.uniform(0, 6.28)
            r = rnd.uniform(0, 0.38)
            x, y = mx + math.cos(a) * r * rx, cy + math.sin(a) * r * ry * 1.2 - ry * 0.1
            s.Path('M %s %s q 10 -8 20 0 t 20 0' % (F(x - 20), F(y)), 'none', '#f2d68a', 3)
    elif p.Has('meatballs', 'balls'):
        for x, y in spots:
            s.Circle(x, y, rx * 0.2, Ball(s, colour), OUT, 1)
    elif p.Has('chops', 'schnitzel', 'escalope', 'steak', 'fillet'):
        for i in range(2 if not p.Has('one') else 1):
            s.Path('M %s %s c 40 -32 108 -27 130 8 c 14 30 -27 49 -73 46 c -40 -3 -78 -22 -57 -54 Z' % (F(mx - 66 + i * 30), F(cy - 12 + i * 16)),
                   s.Radial([(0, Light(colour, 0.3)), (1, Dark(colour, 0.15))]), OUT, 1.2)
            if p.Has('breaded', 'crumbs', 'batter'):
                for _ in range(14):
                    s.Circle(mx - 30 + i * 24 + rnd.uniform(0, 70), cy - 6 + i * 14 + rnd.uniform(-10, 14), 1.6, Dark(colour, 0.3))
    elif p.Has('slices', 'sliced'):
        for i in range(5):
            s.Ellipse(mx - rx * 0.3 + i * rx * 0.14, cy - ry * 0.1 + (i % 2) * 6, rx * 0.14, ry * 0.42,
                      s.Linear([(0, Light(colour, 0.25)), (1, colour)]), OUT, 1)
            s.Ellipse(mx - rx * 0.3 + i * rx * 0.14, cy - ry * 0.1 + (i % 2) * 6, rx * 0.08, ry * 0.26, Light(colour, 0.4))
    elif p.Has('drumsticks', 'wings', 'legs'):
        for i, (x, y) in enumerate(spots[:4]):
            a = rnd.uniform(-40, 40)
            s.Ellipse(x, y, rx * 0.22, ry * 0.36, Ball(s, colour), OUT, 1, extra=' transform="rotate(%d %s %s)"' % (a, F(x), F(y)))
            s.Circle(x + rx * 0.18, y - ry * 0.28, 6, '#f8f0dc', OUT, 0.8)
    elif p.Has('small fish', 'fishes'):
        for i in range(4):
            objects.Fish(s, mx + (i % 2) * 14, cy - ry * 0.42 + i * ry * 0.28, rx * 0.85, (-1) ** i * 6, colour)
    elif p.Has('rolls', 'roulades'):
        for x, y in spots[:6]:
            s.Rect(x - rx * 0.2, y - ry * 0.22, rx * 0.4, ry * 0.44, Shade(s, colour, 'h'), OUT, 1, rx=ry * 0.2)
    elif p.Has('stuffed peppers', 'peppers', 'tomatoes stuffed'):
        for i, x in enumerate((mx - rx * 0.2, mx + rx * 0.15, mx - rx * 0.02)):
            objects.Pepper(s, x, cy - (i == 2) * ry * 0.3 + 10, rx * 0.34, colour)
    elif p.Has('shells', 'mussels'):
        for x, y in spots:
            s.Path('M %s %s c 10 -14 30 -14 34 0 c -6 8 -28 8 -34 0 Z' % (F(x - 17), F(y)), '#2a2a34', OUT, 1)
            s.Ellipse(x, y - 2, 10, 5, '#f0a050')
    elif p.Has('rings'):
        for x, y in spots:
            food.Ring(s, x, y, rx * 0.12, colour)
    elif p.Has('dumplings', 'khinkali', 'manti'):
        for x, y in spots:
            food.Bun(s, x, y, rx * 0.55, color=colour, shape='round', angle=rnd.uniform(-20, 20))
    elif p.Has('whole bird', 'whole'):
        objects.RoastChicken(s, mx, cy + ry * 0.1, rx * 0.9, colour=colour)
    elif p.Has('florets'):
        # broccoli: a pale stalk under a cluster of small dark green buds; cauliflower's are cream,
        # golden under crumbs
        buds = p.Colour(('#3f7a2a', '#4e8c32'), [('crumbs', ('#d8a850', '#e8bc62')), ('cauliflower', ('#efe4c2', '#f6eed6'))])
        u = rx * 0.075
        for x, y in spots[:7]:
            x, y = x + rnd.uniform(-8, 8), y + rnd.uniform(-4, 4)
            s.Path('M %s %s l %s %s l %s 0 Z' % (F(x), F(y), F(-u * 0.8), F(u * 2.4), F(u * 1.6)), '#b8d07a', OUT, 0.8)
            for k in range(7):
                a = k * 0.9
                s.Circle(x + math.cos(a) * u * 1.1, y - u * 0.3 + math.sin(a) * u * 0.7, u, Ball(s, buds[0]), OUT, 0.7)
            s.Circle(x, y - u * 0.6, u, Ball(s, buds[1]), OUT, 0.7)
    else:  # chunks in their sauce
        for x, y in sorted(spots + spots[:6], key=lambda t: t[1]):
            food.Cube(s, x + rnd.uniform(-10, 10), y + rnd.uniform(-6, 6), rx * 0.26, colour, rnd.randint(0, 9))
    if p.Has('prunes'):
        for x, y in spots[:4]:
            s.Ellipse(x + 12, y + 6, 8, 6, '#2a1a20', OUT, 0.6)
    if p.Has('flaked almonds', 'almonds'):
        for _ in range(14):
            x, y = mx + rnd.uniform(-0.4, 0.4) * rx, cy + rnd.uniform(-0.4, 0.3) * ry
            s.Ellipse(x, y, 5, 2.6, '#f2dcae', '#b8905a', 0.6, extra=' transform="rotate(%d %s %s)"' % (rnd.randint(-60, 60), F(x), F(y)))
    if p.Has('mushrooms'):
        for x, y in spots[:3]:
            objects.Mushroom(s, x - 10, y + 8, 24)
    if p.Has('onion rings', 'onion'):
        for x, y in spots[:4]:
            food.OnionRing(s, x + 6, y - 6, 9)
    # the garnish
    if p.Has('mashed potato', 'mash'):
        food.Mound(s, gx, cy + ry * 0.1, rx * 0.32, ry * 0.42, '#f6e6b0', height=ry * 0.9)
    elif p.Has('rice'):
        food.Mound(s, gx, cy + ry * 0.1, rx * 0.32, ry * 0.42, '#faf6ea', speckles=('#f0e8d0',), seed=p.seed, height=ry * 0.8)
    elif p.Has('buckwheat'):
        food.Mound(s, gx, cy + ry * 0.1, rx * 0.32, ry * 0.42, '#8a5a34', speckles=('#5e3a1e', '#a87448'), seed=p.seed, height=ry * 0.8)
    elif p.Has('boiled potatoes', 'potatoes'):
        for i in range(4):
            objects.Potato(s, gx + (i % 2) * 24 - 12, cy + ry * 0.3 - (i // 2) * 20, 30)
    elif p.Has('cabbage'):
        food.Mound(s, gx, cy + ry * 0.1, rx * 0.3, ry * 0.4, '#d8d49a', speckles=('#f28a2a', '#f8f4d0'), seed=p.seed, height=ry * 0.7)
    elif p.Has('green peas', 'peas'):
        for _ in range(18):
            food.Pea(s, gx + rnd.uniform(-0.2, 0.2) * rx, cy + ry * 0.2 + rnd.uniform(-0.3, 0.3) * ry, 4.5)
    elif p.Has('vegetables', 'carrot'):
        for i in range(8):
            food.Cube(s, gx + rnd.uniform(-0.2, 0.2) * rx, cy + rnd.uniform(-0.2, 0.4) * ry, rx * 0.09,
                      rnd.choice(['#ee8a2a', '#6e9e2e', '#d6392b', '#f4c83a']), i)
    elif p.Has('lingonberries', 'cranberries', 'cherry sauce'):
        for _ in range(16):
            food.Berry(s, gx + rnd.uniform(-0.15, 0.15) * rx, cy + ry * 0.2 + rnd.uniform(-0.3, 0.3) * ry, 5, '#b0142a')
    if p.Has('lemon'):
        food.OrangeSlice(s, gx - side * rx * 0.05, cy - ry * 0.45, rx * 0.12, '#f1cd3d')
    if p.Has('sour cream') and not sauce:
        food.Dollop(s, mx, cy - ry * 0.4, rx * 0.22)
    if p.Has('pickled cucumber', 'pickles'):
        objects.Cucumber(s, cx + side * rx * 0.2, cy + ry * 0.62, rx * 0.4, -20)
    Greens(s, p, (mx, cy - ry * 0.1, rx * 0.32, ry * 0.35), 6)
    if p.Has('steaming', 'hot'):
        objects.Steam(s, mx, cy - ry * 0.7, 56, opacity=0.5)
    if p.Has('fork'):
        objects.Fork(s, cx + rx * 0.95 * side, cy + ry * 0.5, 90, -80)


JAR_PIECES = {
    'tomatoes': lambda s, x, y, r, rnd: s.Circle(x, y, r * 0.9, Ball(s, '#d6392b'), '#7a1a10', 0.8),
    'cucumbers': lambda s, x, y, r, rnd: objects.Cucumber(s, x, y, r * 2.4, 80 + rnd.uniform(-15, 15)),
    'mushrooms': lambda s, x, y, r, rnd: objects.Mushroom(s, x, y + r, r * 1.8),
    'milk mushrooms': lambda s, x, y, r, rnd: s.Ellipse(x, y, r * 1.1, r * 0.6, '#f0e8d0', '#a89a7a', 0.8),
    'peppers': lambda s, x, y, r, rnd: s.Rect(x - r * 0.4, y - r, r * 0.8, r * 2, rnd.choice(['#d6392b', '#f4c83a', '#7ab83a']),
                                            OUT, 0.6, rx=r * 0.3),
    'apples': lambda s, x, y, r, rnd: objects.Apple(s, x, y + r * 0.8, r * 1.6, rnd.choice(['#c8352e', '#d8c040'])),
    'watermelon': lambda s, x, y, r, rnd: s.Path('M %s %s l %s 0 l %s %s Z' % (F(x - r), F(y), F(2 * r), F(-r), F(-1.6 * r)),
                                               '#e8506a', '#2e6e1e', 2),
    'cabbage': lambda s, x, y, r, rnd: s.Path('M %s %s q %s %s %s 0' % (F(x - r), F(y), F(r), F(-r * 0.6), F(2 * r)), 'none',
                                            '#f0ecc8', 2.2),
    'beetroot': lambda s, x, y, r, rnd: food.Cube(s, x, y, r * 1.2, '#8a1c3a', rnd.randint(0, 9)),
    'berries': lambda s, x, y, r, rnd: food.Berry(s, x, y, r * 0.5, '#b0142a'),
    'slices': lambda s, x, y, r, rnd: s.Ellipse(x, y, r * 1.2, r * 0.5, '#f8c05a', OUT, 0.6, opacity=0.85),
    'halves': lambda s, x, y, r, rnd: s.Circle(x, y, r * 0.8, Ball(s, '#f0a040'), OUT, 0.6),
    'cherries': lambda s, x, y, r, rnd: s.Circle(x, y, r * 0.55, Ball(s, '#7a0c1c'), OUT, 0.5),
    'peel': lambda s, x, y, r, rnd: s.Rect(x - r, y - r * 0.3, r * 2, r * 0.6, '#f4b040', OUT, 0.5, rx=r * 0.2),
}
JAR_COLOURS = [('brine', '#d8dca8'), ('marinade', '#e0d8a0'), ('tomato juice', '#c8301a'), ('lecho', '#d8502a'),
               ('adjika', '#b8281a'), ('raspberr', '#b0142a'), ('blackcurrant', '#2a0c20'), ('cherr', '#6a0c1c'),
               ('amber', '#e0902a'), ('apricot', '#f0a030'), ('tangerine', '#f08a1a'), ('orange', '#f08a1a'), ('plum', '#4a1a3a'),
               ('apple', '#d8a040'), ('serviceberr', '#4a1a3a'), ('redcurrant', '#d8203a'), ('lingonberr', '#b0142a'),
               ('sea buckthorn', '#f0961e'), ('melon', '#f0c060'), ('green', '#a8c070'), ('mushroom', '#c8b080'),
               ('beetroot', '#8a1c3a'), ('salad', '#d8602a'), ('compote', '#e8a8a0')]


def Jars(s, p):
    """Jars of preserves: one to three, their contents by the words (pieces in brine or syrup, or smooth),
    their lids of tin or of cloth."""
    colour = p.Colour('#c8302a', JAR_COLOURS)
    count = 3 if p.Has('three jars') else 2 if p.Has('two jars') else 1
    pieceWord = next((w for w in JAR_PIECES if p.Has(w)), None)
    rnd = random.Random(p.seed)
    lid = p.Colour(STEEL_DARK, [('red lid', DEEP_RED), ('cloth', TERRACOTTA), ('checked', DEEP_RED), ('gold lid', HONEY),
                                ('green lid', OLIVE)])

    def Pieces(x0, y0, w, h):
        if pieceWord is None:
            return
        r = w * 0.11
        for i in range(int(1.2 * (w / r) * (h / r) / 8)):
            JAR_PIECES[pieceWord](s, x0 + w * rnd.uniform(0.15, 0.85), y0 + h * rnd.uniform(0.12, 0.9), r, rnd)
        if p.Has('dill'):
            objects.Dill(s, x0 + w * 0.6, y0 + h * 0.95, h * 0.5, 10)

    sizes = {1: [(CX - 40, 150, 200)], 2: [(CX - 80, 140, 190), (CX + 70, 110, 140)],
             3: [(CX - 92, 100, 150), (CX + 14, 110, 180), (CX + 112, 86, 120)]}[count]
    if p.Has('tall jar'):
        sizes = [(x, w * 0.8, h * 1.1) for x, w, h in sizes]
    elif p.Has('squat jar', 'wide jar'):
        sizes = [(x, w * 1.15, h * 0.7) for x, w, h in sizes]
    for x, w, h in sizes:
        food.GlassJar(s, x, 310, w, h, colour, lid=lid, pieces=Pieces)
    if count == 1:
        if p.Has('saucer', 'rosette', 'bowl'):
            food.CrystalVase(s, CX + 120, 320, 120, colour)
        else:
            objects.Spoon(s, CX + 110, 322, 110, -15, STEEL)
    for word, painter in (('dill', lambda: objects.Dill(s, CX + 150, 340, 80, 40)),
                          ('garlic', lambda: objects.Garlic(s, CX - 160, 330, 44)),
                          ('bay leaf', lambda: objects.BayLeaf(s, CX - 150, 336, 50, 10)),
                          ('horseradish leaves', lambda: food.Leaf(s, CX - 150, 330, 60, -20, '#4e7a2a')),
                          ('tomatoes', lambda: objects.Tomato(s, CX - 160, 326, 40)),
                          ('apples', lambda: objects.Apple(s, CX - 160, 330, 40)),
                          ('peppers', lambda: objects.Pepper(s, CX - 160, 326, 40)),
                          ('berries', lambda: [food.Berry(s, CX - 160 + d, 332, 8, colour) for d in (-12, 0, 12)]),
                          ('tangerines', lambda: objects.Orange(s, CX - 160, 326, 44)),
                          ('cinnamon', lambda: food.CinnamonStick(s, CX - 150, 334, 60, -10))):
        if p.Has(word):
            painter()
            break


DISHES = [
    # the composition named outright: these phrases are written into a row to choose it
    (('sauce boat', 'gravy boat', 'sauce bowl', 'sauce jug', 'sauce jar'), Sauce),
    (('teapot', 'samovar', 'tea cup'), TeaTable),
    (('liqueur bottle', 'decanter'), Liqueur),
    (('tumblers', 'tumbler', 'glass mugs'), Drinks),
    (('round pie', 'round tart'), OpenPie),
    (('cookies', 'biscuits', 'gingerbread'), Cookies),
    (('porridge',), PorridgeBowl),
    (('casserole', 'square dish'), Casserole),
    (('dessert glass',), DessertGlass),
    (('swiss roll', 'roll on a board'), SwissRoll),
    (('fritters', 'draniki'), Fritters),
    (('fried eggs', 'omelette'), EggsInPan),
    (('spread heaped', 'bowl of spread'), Spread),
    # the dish's own name first, then the vessel or the form it is served in
    (('borscht',), SoupInPlate),
    (('tureen',), Tureen),
    (('camp fire',), PotOnFire),
    (('pumpkin soup', 'kharcho', 'okroshka', 'soup'), SoupInBowl),
    (('vinegret',), DicedSalad),
    (('cabbage rolls', 'flattened', 'prawns', 'guriev kasha'), PanDish),
    (('chicken kiev', 'pozharsky', 'cutlet', 'strips of beef', 'pelmeni', 'vareniki', 'syrniki', 'macaroni', 'khvorost',
      'open pies', 'fried fish pieces', 'meat jelly'), HeapOnPlate),
    (('cocottes',), Cocottes),
    (('pâté', 'pate'), SmallDish),
    (('roast duck', 'roast chicken', 'roast goose'), RoastOnPlatter),
    (('potato wedges', 'pineapple', 'baked apples'), OnTray),
    (('pork ham', 'baked pork'), HamOnBoard),
    (('skewers',), Skewers),
    (('stuffed pike', 'whole fish'), LongFish),
    (('plov',), PotOfRice),
    (('buckwheat', 'clay pot'), StewPot),
    (('basket',), Basket),
    (('sharlotka',), WholeCake),
    (('vatrushki',), BunsOnBoard),
    (('bliny',), Pancakes),
    (('champagne jelly', 'mulled wine'), Glasses),
    (('kvass',), JugAndMug),
    (('cezve',), Cezve),
    (('kutia',), GrainBowl),
    (('dome', 'round layered'), DomeSalad),
    (('layers', 'layered salad', 'many-layered'), LayeredSlice),
    (('cucumbers', 'jam', 'zucchini spread'), JarOfPreserve),
    (('gooseberries',), VaseOfBerries),
    (('sauerkraut',), Tub),
    (('jar of', 'jars of'), Jars),
    (('melon',), Melon),
    (('pears',), Pears),
    (('bottle',), BottleAndBowl),
    # the widest forms last, so that a row naming one of the dishes above keeps its own
    (('salad bowl',), DicedSalad),
    (('a plate of', 'on a plate', 'on an oval dish'), MainOnPlate),
]


# ---------------------------------------------------------------- sides

def _Bread(s, x, foot, k, dark=False):
    objects.BreadSlice(s, x - 12 * k, foot - 30 * k, 60 * k, -10, rye=dark)
    objects.BreadSlice(s, x + 14 * k, foot - 26 * k, 60 * k, 12, rye=dark)


def _Jar(colour):
    return lambda s, x, foot, k: objects.Jar(s, x, foot, 60 * k, colour, cloth=TERRACOTTA, label=False)


def _Rolls(s, x, foot, k):
    for dx, dy in ((-22, 0), (22, 0), (0, -14)):
        food.Bun(s, x + dx * k, foot - 16 * k + dy * k, 48 * k, color='#c8803a')
    objects.Garlic(s, x + 40 * k, foot - 4 * k, 26 * k)


def _Lavash(s, x, foot, k):
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(x - 60 * k), F(foot - 8 * k), F(x - 40 * k), F(foot - 30 * k), F(x + 40 * k), F(foot - 34 * k), F(x + 60 * k),
        F(foot - 12 * k), F(x + 40 * k), F(foot + 4 * k), F(x - 40 * k), F(foot + 6 * k), F(x - 60 * k), F(foot - 8 * k)),
        s.Radial([(0, '#f8e4b0'), (1, '#e0b46a')]), OUT, 1)
    for i in range(8):
        s.Ellipse(x + (i * 37 % 90 - 45) * k, foot - (i * 13 % 24) * k - 4 * k, 4 * k, 2.5 * k, '#c08a3a', opacity=0.7)


def _Pumpkin(s, x, foot, k):
    s.Path('M %s %s C %s %s %s %s %s %s Z' % (F(x - 50 * k), F(foot - 40 * k), F(x - 52 * k), F(foot + 4 * k), F(x + 52 * k),
                                             F(foot + 4 * k), F(x + 50 * k), F(foot - 40 * k)), Shade(s, '#e0782a', 'h'), OUT, 1.2)
    s.Ellipse(x, foot - 40 * k, 50 * k, 16 * k, '#f8b04a', OUT, 1.2)
    s.Ellipse(x, foot - 38 * k, 22 * k, 8 * k, '#f0d08a', OUT, 0.8)
    for i in range(6):
        s.Ellipse(x - 12 * k + i * 5 * k, foot - 38 * k + (i % 2) * 3 * k, 2.5 * k, 1.5 * k, '#fff0c8')


def _Kazan(s, x, foot, k):
    food.Pot(s, x, foot - 50 * k, 88 * k, '#3d3430', dark=True)


def _Cup(drink, colour=WHITE):
    return lambda s, x, foot, k: objects.Cup(s, x, foot, 80 * k, colour, drink=drink)


def _Tumbler(s, x, foot, k):
    food.HandleGlass(s, x, foot, 40 * k, 70 * k, '#dcecf0')


def _Zucchini(s, x, foot, k):
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(x - 60 * k), F(foot - 14 * k), F(x - 60 * k), F(foot - 34 * k), F(x + 50 * k), F(foot - 36 * k), F(x + 60 * k),
        F(foot - 20 * k), F(x + 60 * k), F(foot), F(x - 50 * k), F(foot + 4 * k), F(x - 60 * k), F(foot - 14 * k)),
        s.Linear([(0, '#a8c860'), (0.5, '#5e8a2a'), (1, '#3e5e1a')]), OUT, 1.2)
    s.Rect(x + 56 * k, foot - 24 * k, 12 * k, 6 * k, '#6a5a2a', OUT, 0.8)


def _Quinces(s, x, foot, k):
    for dx, dy in ((-22, 0), (22, 4)):
        objects.Pear(s, x + dx * k, foot - 30 * k + dy * k, 56 * k, '#e8c83a')


def _Plums(s, x, foot, k):
    for dx, dy in ((-14, 0), (12, 4), (0, -10)):
        food.Berry(s, x + dx * k, foot - 12 * k + dy * k, 12 * k, '#d8c23a')


def _Raisins(s, x, foot, k):
    """A small saucer heaped with raisins."""
    food.Plate(s, x, foot - 10 * k, 70 * k, rim=HONEY)
    rnd = random.Random(7)
    for i in range(16):
        px = x + rnd.uniform(-20, 20) * k
        py = foot - 12 * k - rnd.uniform(0, 8) * k * (1 - abs(px - x) / (24 * k))
        colour = rnd.choice(('#4a2430', '#5e2e3a', '#3a1c24', '#7a4a2a'))
        s.Ellipse(px, py, 4.2 * k, 3 * k, colour, OUT, 0.5,
                  extra=' transform="rotate(%d %s %s)"' % (rnd.randint(-40, 40), F(px), F(py)))
        s.Path('M %s %s l %s %s' % (F(px - 2 * k), F(py - 0.5 * k), F(3 * k), F(-1 * k)), 'none', '#a8708a', 0.6, opacity=0.7)


def _Walnuts(s, x, foot, k):
    for dx in (-14, 14):
        s.Circle(x + dx * k, foot - 12 * k, 13 * k, Ball(s, '#b88a4a'), OUT, 1)
        s.Path('M %s %s l 0 24' % (F(x + dx * k), F(foot - 24 * k)), 'none', '#7a5a2a', 1)


def _Candle(s, x, foot, k):
    food.Candle(s, x, foot, 90 * k)


def _Window(s, x, foot, k):
    """A frosty winter window on the wall (drawn behind the table)."""
    w, h = 92, 84
    x0, y0 = x - w / 2, 18
    s.Rect(x0 - 6, y0 - 6, w + 12, h + 12, Shade(s, WOOD, 'h'), OUT, 1.2)
    s.Rect(x0, y0, w, h, s.Linear([(0, '#3a4e7a'), (1, '#8aa0c8')]), OUT, 1)
    rnd = random.Random(3)
    for _ in range(30):
        s.Circle(x0 + rnd.uniform(4, w - 4), y0 + rnd.uniform(4, h - 4), rnd.uniform(1, 2.2), '#ffffff', opacity=0.9)
    s.Path('M %s %s C %s %s %s %s %s %s L %s %s L %s %s Z' % (F(x0), F(y0 + h - 20), F(x0 + 30), F(y0 + h - 30), F(x0 + 80),
                                                          F(y0 + h - 16), F(x0 + w), F(y0 + h - 24), F(x0 + w), F(y0 + h),
                                                          F(x0), F(y0 + h)), '#f4f8ff')
    s.Line(x0 + w / 2, y0, x0 + w / 2, y0 + h, WOOD, 5)
    s.Line(x0, y0 + h * 0.45, x0 + w, y0 + h * 0.45, WOOD, 5)


def _Board(s, x, foot, k):
    food.Board(s, x, foot - 20 * k, 110 * k, 50 * k)
    for i in range(4):
        food.Bun(s, x - 30 * k + i * 20 * k, foot - 28 * k + (i % 2) * 6 * k, 22 * k, color='#f6ecd2')
    for i in range(20):
        s.Circle(x + (i * 29 % 90 - 45) * k, foot - (i * 11 % 30) * k - 10 * k, 1.3, '#ffffff', opacity=0.9)


def _SourCreamJug(s, x, foot, k):
    objects.Jug(s, x, foot, 70 * k, WHITE, band=TERRACOTTA)


def _SauceBowl(s, x, foot, k, colour):
    food.BowlBack(s, x, foot - 26 * k, 66 * k, WHITE, inside=colour)
    food.BowlFront(s, x, foot - 26 * k, 66 * k, WHITE, band=OLIVE)


def _Root(s, x, foot, k):
    """A horseradish root, pale and knobbly."""
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(x - 40 * k), F(foot - 14 * k), F(x - 30 * k), F(foot - 26 * k), F(x + 20 * k), F(foot - 20 * k), F(x + 44 * k),
        F(foot - 10 * k), F(x + 20 * k), F(foot - 4 * k), F(x - 30 * k), F(foot), F(x - 40 * k), F(foot - 14 * k)),
        s.Linear([(0, '#efe2c0'), (1, '#b8a27a')]), OUT, 1)
    for i in range(5):
        xx = x - 28 * k + i * 14 * k
        s.Path('M %s %s l 4 3' % (F(xx), F(foot - 15 * k + (i % 2) * 4 * k)), 'none', '#8a7450', 1)
    food.Leaf(s, x - 46 * k, foot - 22 * k, 40 * k, -150, '#5e8a2a')


def _HalfLemon(s, x, foot, k):
    objects.Lemon(s, x - 8 * k, foot - 16 * k, 40 * k)
    objects.LemonSlice(s, x + 20 * k, foot - 8 * k, 30 * k)


SIDES = [
    # phrase, tall (stands at the back), painter(s, x, foot, scale)
    ('winter window', 'wall', _Window),
    ('half a pumpkin', 'tall', _Pumpkin),
    ('kazan', 'tall', _Kazan),
    ('jug of kvass', 'tall', lambda s, x, f, k: food.HandleGlass(s, x, f, 50 * k, 84 * k, '#6a3414')),
    ('pampushki', 'low', _Rolls),
    ('lavash', 'low', _Lavash),
    ('rye bread', 'low', lambda s, x, f, k: _Bread(s, x, f, k, dark=True)),
    ('black bread', 'low', lambda s, x, f, k: _Bread(s, x, f, k, dark=True)),
    ('toasted white bread', 'low', _Bread),
    ('white bread', 'low', _Bread),
    ('floured board', 'low', _Board),
    ('jar of horseradish', 'tall', _Jar('#f2ecd8')),
    ('mustard', 'tall', _Jar('#e0b42a')),
    ('cup of tea', 'low', _Cup('#b8601e')),
    ('cup of coffee', 'low', _Cup('#3a1e10')),
    ('glass of water', 'tall', _Tumbler),
    ('jug', 'tall', _SourCreamJug),
    ('candle', 'tall', _Candle),
    ('fresh zucchini', 'low', _Zucchini),
    ('quinces', 'low', _Quinces),
    ('cherry plums', 'low', _Plums),
    ('raisins', 'low', _Raisins),
    ('walnuts', 'low', _Walnuts),
    ('pickles', 'low', lambda s, x, f, k: objects.Cucumber(s, x, f - 12 * k, 70 * k, -15)),
    ('lemon', 'low', _HalfLemon),
    ('tomatoes', 'low', lambda s, x, f, k: [objects.Tomato(s, x + dx * k, f - 16 * k, 34 * k) for dx in (-16, 16)]),
    ('aubergine', 'low', lambda s, x, f, k: objects.Eggplant(s, x, f - 14 * k, 70 * k, -20)),
    ('fresh vegetables', 'low', lambda s, x, f, k: (objects.Pepper(s, x - 14 * k, f - 20 * k, 36 * k),
                                                   objects.Cucumber(s, x + 16 * k, f - 8 * k, 60 * k, -20))),
    ('garlic', 'low', lambda s, x, f, k: objects.Garlic(s, x, f - 16 * k, 40 * k)),
    ('horseradish', 'low', lambda s, x, f, k: _Root(s, x, f, k)),
    ('carrot', 'low', lambda s, x, f, k: objects.Carrot(s, x, f - 10 * k, 70 * k, 160)),
    ('dill', 'low', lambda s, x, f, k: objects.Dill(s, x, f, 70 * k, 70)),
    ('coriander', 'low', lambda s, x, f, k: objects.HerbSprig(s, x, f, 60 * k, 70)),
    ('herbs', 'low', lambda s, x, f, k: objects.HerbSprig(s, x, f, 60 * k, 70)),
    ('cherry leaves', 'low', lambda s, x, f, k: food.Leaf(s, x, f - 10 * k, 50 * k, -20, '#4e7a2a')),
    ('onion', 'low', lambda s, x, f, k: objects.Onion(s, x, f - 18 * k, 40 * k)),
    ('cinnamon', 'low', lambda s, x, f, k: food.CinnamonStick(s, x, f - 8 * k, 60 * k, -10)),
    ('tkemali sauce', 'low', lambda s, x, f, k: _SauceBowl(s, x, f, k, '#b8b040')),
]

# the places of the sides: two at the back corners, two at the front
SLOTS = {'tall': [(62, 196), (378, 196)], 'low': [(70, 330), (372, 332), (64, 226), (378, 226)]}


def Sides(p):
    chosen = []
    for phrase, kind, painter in SIDES:
        if phrase in p.used or any(phrase in u for u in p.used):
            continue
        if re.search(r'\b' + re.escape(phrase), p.text):
            # a shorter phrase inside one already taken names the same thing
            if any(phrase in c[0] for c in chosen):
                continue
            chosen.append((phrase, kind, painter))
    return chosen[:4]


# ---------------------------------------------------------------- the picture

# The painters draw at one common size; most dishes are then enlarged about
# the front edge of the table to fill the picture, the wide ones less.
ANCHOR_Y = 335
SCALE = {'PanDish': 1.0, 'EggsInPan': 1.0, 'Jars': 0.98, 'Liqueur': 1.0, 'Spread': 1.05, 'Casserole': 1.05, 'Sauce': 1.05, 'Drinks': 1.05, 'TeaTable': 1.05, 'Glasses': 1.05, 'Skewers': 1.05, 'Tureen': 1.1, 'PotOnFire': 1.0, 'JugAndMug': 1.0, 'Cezve': 1.1,
         'LongFish': 1.1, 'RoastOnPlatter': 1.08, 'Tub': 1.05, 'JarOfPreserve': 1.05, 'BottleAndBowl': 1.05, 'StewPot': 1.1,
         'VaseOfBerries': 1.1, 'OnTray': 1.1, 'PotOfRice': 1.08, 'HamOnBoard': 1.1, 'Melon': 1.12, 'Pears': 1.1}

WALLS = [(CREAM, 'tiles', TERRACOTTA), ('#f2e4c6', 'dots', DEEP_RED), ('#efe0c0', 'flowers', TERRACOTTA),
         ('#f4ead2', 'stripes', OLIVE), ('#e9dcc0', 'tiles', TEAL)]
CLOTHS = [DEEP_RED, TEAL, OLIVE, TERRACOTTA, None]


# Where the dish stands: (shift to the right, scale, mirrored). The sides take the room it leaves.
LAYOUTS = [(0, 1.0, False), (-46, 0.84, False), (46, 0.84, True), (0, 1.0, True), (46, 0.84, False), (-46, 0.84, True),
           (-22, 0.93, True), (22, 0.93, False), (0, 0.9, True), (-58, 0.76, True), (58, 0.76, False), (0, 0.9, False)]


def FitTitle(text, width, largest=28):
    # PT Serif bold italic: about 0.52 of the size per letter
    return min(largest, width / (0.52 * max(1, len(text))))


def Draw(plan, width=W, height=H):
    s = Svg(width, height)
    base, pattern, ink = WALLS[plan.seed % len(WALLS)]
    decor.Wall(s, 0, 0, width, TABLE_Y + 2, base, pattern, ink)
    cloth = CLOTHS[(plan.seed // 7) % len(CLOTHS)]
    if cloth:
        decor.Cloth(s, 0, TABLE_Y, width, height - TABLE_Y, cloth, step=18, opacity=0.3)
    else:
        decor.WoodTable(s, 0, TABLE_Y, width, height - TABLE_Y)
    s.Rect(0, TABLE_Y - 2, width, 5, Dark(base, 0.25), opacity=0.5)
    # The dish first decides which words it draws itself; the sides are
    # chosen from what is left and drawn around it, the tall ones behind.
    main = Svg(width, height)
    main.nextId = 1000
    shift, scale, mirrored = LAYOUTS[plan.variant % len(LAYOUTS)]
    k = SCALE.get(plan.painter.__name__, 1.18) * scale
    main.Add('<g transform="translate(%s %s) scale(%s %s) translate(%s %s)">' % (
        F(CX + shift), F(ANCHOR_Y), F(-k if mirrored else k), F(k), F(-CX), F(-ANCHOR_Y)))
    plan.painter(main, plan)
    main.Add('</g>')
    sides = Sides(plan)
    tall = [sd for sd in sides if sd[1] == 'tall']
    low = [sd for sd in sides if sd[1] == 'low']
    for phrase, kind, painter in [sd for sd in sides if sd[1] == 'wall']:
        painter(s, 372, 0, 1)
    # a dish moved to one side leaves the other side's places first
    order = [1, 0] if shift < 0 else [0, 1]
    tallSlots = [SLOTS['tall'][i] for i in order]
    for (phrase, kind, painter), (x, foot) in zip(tall, tallSlots if len(tall) != 1 or shift else [SLOTS['tall'][1]]):
        painter(s, x, foot, 1)
    s.defs += main.defs
    s.body += main.body
    places = SLOTS['low']
    lowSlots = ([places[1], places[3], places[0], places[2]] if shift < 0 else
                [places[0], places[2], places[1], places[3]] if shift > 0 else places)
    free = lowSlots if not tall else lowSlots[:2] + ([lowSlots[2]] if len(tall) == 1 else [])
    for (phrase, kind, painter), (x, foot) in zip(low, free):
        painter(s, x, foot, 0.9)
    # the title on the wall, as on the page of a book
    size = FitTitle(plan.title, width - 60)
    decor.Title(s, width / 2, 30 + size * 0.9, plan.title, size)
    decor.Vignette(s, width, height, 0.18)
    decor.Border(s, 0, 0, width, height, ink)
    return s
