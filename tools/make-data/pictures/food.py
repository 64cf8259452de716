"""Vessels and the small things that fill them, for the recipe pictures.

Vessels are drawn in picture pixels around the middle of their opening
(cx, cy) with a width w, and return the ellipse (cx, cy, rx, ry) of the
surface that food goes on, so that any filling fits any vessel. The small
pieces (cutlets, cubes, berries, dumplings...) follow objects.py: drawn
around their own origin at a nominal 100 units and placed by (x, y, size).
"""

import math
import random

from kit import *  # noqa: F401,F403
from kit import SoftShadow, Shade, Ball, Light, Dark, Mix, F, Polar
from objects import Begin, End, Highlight


def Pen(w):
    """The outline width for an object w pixels wide."""
    return min(2.0, max(0.8, w * 0.01))


# ---------------------------------------------------------------- vessels

def Plate(s, cx, cy, w, rim=TERRACOTTA, deep=False, base=WHITE, flat=0.27):
    rx, ry = w / 2, w * flat
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + ry * 0.35, rx * 1.02, ry * 1.02, 0.28)
    if deep:
        s.Path('M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
            F(cx - rx * 0.55), F(cy + ry * 0.6), F(cx - rx * 0.6), F(cy + ry * 1.1), F(cx + rx * 0.6), F(cy + ry * 1.1),
            F(cx + rx * 0.55), F(cy + ry * 0.6), F(cx + rx * 0.55), F(cy + ry * 0.6), F(cx), F(cy), F(cx), F(cy),
            F(cx - rx * 0.55), F(cy + ry * 0.6)), Dark(base, 0.1), OUT, sw)
    s.Ellipse(cx, cy, rx, ry, s.Linear([(0, base), (1, Dark(base, 0.12))]), OUT, sw)
    if rim:
        s.Ellipse(cx, cy, rx * 0.89, ry * 0.86, 'none', rim, sw * 1.4)
        for i in range(36):
            px, py = Polar(0, 0, 1, i * 10)
            s.Circle(cx + px * rx * 0.945, cy + py * ry * 0.93, max(0.6, w * 0.006), rim, opacity=0.8)
    s.Ellipse(cx, cy + ry * 0.06, rx * 0.68, ry * 0.64, s.Linear([(0, Dark(base, 0.1)), (0.6, base)]),
              Mix(OUT, base, 0.6), sw * 0.6)
    return cx, cy + ry * 0.04, rx * 0.66, ry * 0.6


def Platter(s, cx, cy, w, h=None, rim=OLIVE, base=WHITE):
    """A long oval dish."""
    h = h or w * 0.32
    rx, ry = w / 2, h / 2
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + ry * 0.3, rx, ry, 0.28)
    s.Ellipse(cx, cy, rx, ry, s.Linear([(0, base), (1, Dark(base, 0.13))]), OUT, sw)
    if rim:
        s.Ellipse(cx, cy, rx * 0.92, ry * 0.86, 'none', rim, sw * 1.3)
    s.Ellipse(cx, cy + ry * 0.05, rx * 0.8, ry * 0.68, s.Linear([(0, Dark(base, 0.1)), (0.7, base)]),
              Mix(OUT, base, 0.6), sw * 0.6)
    return cx, cy + ry * 0.04, rx * 0.78, ry * 0.64


def BowlBack(s, cx, cy, w, color=TERRACOTTA, inside=None):
    rx, ry = w / 2, w * 0.14
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + w * 0.44, rx * 0.8, ry * 0.65, 0.3)
    s.Ellipse(cx, cy, rx, ry, s.Linear([(0, Dark(color, 0.35)), (1, Dark(color, 0.05))]), OUT, sw)
    if inside:
        s.Ellipse(cx, cy + ry * 0.12, rx * 0.92, ry * 0.8, s.Linear([(0, Light(inside, 0.15)), (1, Dark(inside, 0.15))]))
        s.Ellipse(cx - rx * 0.3, cy - ry * 0.1, rx * 0.25, ry * 0.18, '#ffffff', opacity=0.2)
    return cx, cy + ry * 0.1, rx * 0.88, ry * 0.75


def BowlFront(s, cx, cy, w, color=TERRACOTTA, band=CREAM, glass=False):
    k = w / 100.0
    sw = Pen(w) / k
    s.Open(cx, cy, k)
    body = 'M -50 0 A 50 14 0 0 0 50 0 C 50 26 34 40 20 44 L -20 44 C -34 40 -50 26 -50 0 Z'
    if glass:
        s.Path(body, s.Linear([(0, '#ffffff', 0.55), (0.5, '#dfeceb', 0.25), (1, '#ffffff', 0.55)], 0, 0, 1, 0), OUT, sw)
        for i in range(-3, 4):
            s.Path('M %s 8 L %s 40' % (F(i * 12), F(i * 9)), 'none', '#ffffff', 1.6, opacity=0.6)
    else:
        s.Path(body, Shade(s, color, 'h'), OUT, sw)
        if band:
            s.Path('M -47 12 C -30 22 30 22 47 12', 'none', band, 3.2)
            s.Path('M -44 20 C -28 29 28 29 44 20', 'none', band, 1.2, opacity=0.8)
            for i in range(9):
                px = -32 + i * 8
                s.Circle(px, 24.5 + abs(px) * 0.0 - (px * px) * 0.0016, 1.4, band)
    s.Path('M -40 6 C -40 20 -32 30 -24 35', 'none', '#ffffff', 2.5, opacity=0.35)
    s.Path('M -20 44 L 20 44 L 17 48 L -17 48 Z', Dark(color, 0.2) if not glass else '#dfe8e4', OUT, sw)
    s.Close()


def ClayPot(s, cx, cy, w, color='#b8683a', lid=False):
    """A round-bellied clay pot; (cx, cy) is the middle of its mouth."""
    k = w / 100.0
    sw = Pen(w) / k
    s.Open(cx, cy, k)
    SoftShadow(s, 4, 84, 42, 8, 0.3)
    s.Path('M -38 4 C -62 20 -64 62 -36 80 C -20 88 20 88 36 80 C 64 62 62 20 38 4 Z', Ball(s, color, 0.35, 0.3), OUT, sw)
    s.Path('M -52 40 C -20 52 20 52 52 40', 'none', CREAM, 3)
    s.Path('M -54 48 C -20 60 20 60 54 48', 'none', Dark(color, 0.3), 1.5)
    for i in range(7):
        px = -36 + i * 12
        s.Path('M %s %s l 4 6 l 4 -6' % (F(px), F(44 + abs(px) * 0.02)), 'none', CREAM, 1.6)
    s.Ellipse(0, 0, 42, 10, Dark(color, 0.4), OUT, sw)
    s.Ellipse(0, 0, 42, 10, 'none', Light(color, 0.2), sw * 2.5, opacity=0.0)
    s.Path('M -42 0 C -42 -6 42 -6 42 0', 'none', Light(color, 0.3), 3)
    s.Path('M -40 20 C -48 36 -46 52 -38 64', 'none', '#ffffff', 4, opacity=0.25)
    s.Close()
    return cx, cy + 1 * k, 38 * k, 8 * k


def Pot(s, cx, cy, w, color=TERRACOTTA, dark=False):
    """A tall cooking pot (a tureen, a kazan) open at the top."""
    k = w / 100.0
    sw = Pen(w) / k
    s.Open(cx, cy, k)
    SoftShadow(s, 4, 62, 52, 8, 0.3)
    for side in (-1, 1):
        d = 'M %s 6 C %s 4 %s 18 %s 20' % (F(side * 44), F(side * 60), F(side * 60), F(side * 44))
        s.Path(d, 'none', OUT, 9)
        s.Path(d, 'none', Dark(color, 0.25), 5.5)
    s.Path('M -46 0 L -46 54 C -46 64 46 64 46 54 L 46 0 Z', Shade(s, color, 'h'), OUT, sw)
    if not dark:
        s.Path('M -46 24 C -46 32 46 32 46 24', 'none', CREAM, 3)
        s.Path('M -46 30 C -46 38 46 38 46 30', 'none', CREAM, 1.2)
    s.Path('M -36 6 L -36 50', 'none', '#ffffff', 4, opacity=0.22)
    s.Ellipse(0, 0, 46, 10, Dark(color, 0.45), OUT, sw)
    s.Close()
    return cx, cy + 1 * k, 42 * k, 8 * k


def Pan(s, cx, cy, w, squash=0.42):
    """A frying pan seen from in front and above, handle to the right."""
    rx, ry = w / 2, w / 2 * squash
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + ry * 0.4, rx * 1.02, ry * 1.05, 0.32)
    s.Path('M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(cx + rx * 0.9), F(cy - ry * 0.1), F(cx + rx * 1.75), F(cy - ry * 0.5), F(cx + rx * 1.82), F(cy - ry * 0.5),
        F(cx + rx * 1.84), F(cy - ry * 0.2), F(cx + rx * 1.76), F(cy - ry * 0.15), F(cx + rx * 0.92), F(cy + ry * 0.25)),
        Shade(s, '#3d3430'), OUT, sw)
    s.Path('M %s %s L %s %s C %s %s %s %s %s %s Z' % (
        F(cx - rx), F(cy), F(cx - rx * 0.96), F(cy + ry * 0.4), F(cx - rx * 0.6), F(cy + ry * 1.55), F(cx + rx * 0.6),
        F(cy + ry * 1.55), F(cx + rx * 0.96), F(cy + ry * 0.4)), s.Linear([(0, '#4a423e'), (1, '#241e1b')]), OUT, sw)
    s.Path('M %s %s L %s %s' % (F(cx + rx * 0.96), F(cy + ry * 0.4), F(cx + rx), F(cy)), 'none', OUT, sw)
    s.Ellipse(cx, cy, rx, ry, s.Linear([(0, '#5c534e'), (1, '#2f2926')]), OUT, sw)
    s.Ellipse(cx, cy + ry * 0.06, rx * 0.88, ry * 0.82, s.Radial([(0, '#4a423e'), (1, '#332c29')]), '#1f1a18', sw * 0.6)
    return cx, cy + ry * 0.06, rx * 0.84, ry * 0.76


def Tray(s, cx, cy, w, h=None, color='#8f8a80', ceramic=False):
    """A baking tray or dish seen from the front; (cx, cy) the middle of its top."""
    h = h or w * 0.36
    sw = Pen(w)
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    inset = w * 0.08
    SoftShadow(s, cx + 4, y1 + h * 0.16, w * 0.5, h * 0.16, 0.3)
    base = TERRACOTTA if ceramic else color
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x0), F(y1), F(x1), F(y1), F(x1 - inset * 0.4), F(y1 + h * 0.22),
                                                  F(x0 + inset * 0.4), F(y1 + h * 0.22)), Shade(s, Dark(base, 0.1), 'h'), OUT, sw)
    if ceramic:
        s.Line(x0 + 4, y1 + h * 0.1, x1 - 4, y1 + h * 0.1, CREAM, 2.2)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x0 + inset), F(y0), F(x1 - inset), F(y0), F(x1), F(y1), F(x0), F(y1)),
           s.Linear([(0, Light(base, 0.25)), (1, base)]), OUT, sw)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(x0 + inset * 1.5), F(y0 + h * 0.1), F(x1 - inset * 1.5), F(y0 + h * 0.1),
                                                  F(x1 - inset * 0.7), F(y1 - h * 0.1), F(x0 + inset * 0.7), F(y1 - h * 0.1)),
           s.Linear([(0, Dark(base, 0.25)), (1, Dark(base, 0.1))]), Dark(base, 0.4), sw * 0.6)
    return cx, cy, w / 2 - inset * 1.6, h / 2 - h * 0.14


def Board(s, cx, cy, w, h=None):
    """A wooden chopping board with a handle on the left."""
    h = h or w * 0.42
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + h * 0.38, w * 0.52, h * 0.25, 0.3)
    s.Rect(cx - w / 2 - w * 0.14, cy - h * 0.1, w * 0.2, h * 0.2, Shade(s, WOOD), OUT, sw, rx=h * 0.1)
    s.Circle(cx - w / 2 - w * 0.08, cy, h * 0.04, Dark(WOOD, 0.5))
    s.Rect(cx - w / 2, cy - h / 2 + h * 0.12, w, h * 0.88, Dark(WOOD, 0.2), OUT, sw, rx=h * 0.12)
    s.Rect(cx - w / 2, cy - h / 2, w, h * 0.84, s.Linear([(0, WOOD_LIGHT), (1, WOOD)]), OUT, sw, rx=h * 0.12)
    for i in range(5):
        yy = cy - h / 2 + h * (0.15 + i * 0.15)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - w * 0.42), F(yy), F(cx - w * 0.1), F(yy - 3), F(cx + w * 0.1), F(yy + 3),
                                                F(cx + w * 0.42), F(yy)), 'none', Dark(WOOD, 0.15), 1, opacity=0.6)
    return cx, cy - h * 0.08, w * 0.42, h * 0.34


def Basket(s, cx, cy, w):
    """A wicker basket; returns the ellipse of its opening."""
    rx, ry = w / 2, w * 0.16
    sw = Pen(w)
    SoftShadow(s, cx + 4, cy + w * 0.36, rx * 0.86, ry * 0.6, 0.3)
    body = 'M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        F(cx - rx), F(cy), F(cx - rx), F(cy + w * 0.3), F(cx - rx * 0.6), F(cy + w * 0.36), F(cx), F(cy + w * 0.36),
        F(cx), F(cy + w * 0.36), F(cx + rx * 0.6), F(cy + w * 0.36), F(cx + rx), F(cy + w * 0.3), F(cx + rx), F(cy))
    s.Ellipse(cx, cy, rx, ry, Dark(WOOD, 0.4), OUT, sw)
    return (cx, cy, rx * 0.92, ry * 0.8), body


def BasketFront(s, cx, cy, w, body):
    rx, ry = w / 2, w * 0.16
    sw = Pen(w)
    s.Path(body, s.Linear([(0, '#d9a862'), (1, '#a86e34')]), OUT, sw)
    clip = s.ClipPath(body)
    s.Open(clip=clip)
    rows = 6
    for j in range(rows):
        yy = cy + ry * 0.6 + j * w * 0.05
        for i in range(16):
            xx = cx - rx + i * w / 15.0 + (j % 2) * w / 30.0
            s.Ellipse(xx, yy, w / 34.0, w * 0.018, '#e7bb74', Dark('#a86e34', 0.2), sw * 0.5)
    s.Close()
    s.Ellipse(cx, cy, rx, ry, 'none', OUT, sw)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - rx), F(cy), F(cx - rx), F(cy + ry * 1.4), F(cx + rx), F(cy + ry * 1.4),
                                            F(cx + rx), F(cy)), 'none', '#b07838', w * 0.04)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - rx), F(cy), F(cx - rx), F(cy + ry * 1.4), F(cx + rx), F(cy + ry * 1.4),
                                            F(cx + rx), F(cy)), 'none', '#e9c07c', w * 0.015)


def GlassJar(s, cx, foot, w, h, contents, lid=DEEP_RED, pieces=None):
    """A glass jar standing on foot, its contents seen through the glass."""
    sw = Pen(w)
    x0, x1, top = cx - w / 2, cx + w / 2, foot - h
    SoftShadow(s, cx + 3, foot, w * 0.55, w * 0.08, 0.3)
    body = 'M %s %s L %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        F(x0 + w * 0.08), F(top + h * 0.1), F(x0), F(top + h * 0.22), F(x0), F(top + h * 0.22), F(x0), F(top + h * 0.3),
        F(x0), F(foot - h * 0.05), F(x1), F(foot - h * 0.05), F(x1), F(top + h * 0.3), F(x1), F(top + h * 0.22),
        F(x1 - w * 0.08), F(top + h * 0.1))
    clip = s.ClipPath(body)
    s.Open(clip=clip)
    s.Rect(x0, top + h * 0.2, w, h, s.Linear([(0, Light(contents, 0.2)), (0.5, contents), (1, Dark(contents, 0.3))], 0, 0, 1, 0))
    if pieces:
        pieces(x0, top + h * 0.24, w, h * 0.74)
    s.Close()
    s.Path(body, s.Linear([(0, '#ffffff', 0.35), (0.3, '#ffffff', 0.05), (1, '#ffffff', 0.25)], 0, 0, 1, 0), OUT, sw)
    s.Rect(x0 + w * 0.1, top + h * 0.3, w * 0.09, h * 0.56, '#ffffff', opacity=0.45, rx=w * 0.04)
    s.Rect(x0 + w * 0.04, top, w * 0.92, h * 0.12, Shade(s, lid, 'h'), OUT, sw, rx=w * 0.03)
    s.Line(x0 + w * 0.06, top + h * 0.06, x1 - w * 0.06, top + h * 0.06, Light(lid, 0.3), 1, opacity=0.8)


def Cocotte(s, cx, foot, w):
    """A small metal cocotte with a golden cheese crust and a long handle."""
    sw = Pen(w)
    h = w * 0.5
    SoftShadow(s, cx + 3, foot, w * 0.55, w * 0.08, 0.3)
    s.Path('M %s %s L %s %s' % (F(cx + w * 0.42), F(foot - h * 0.72), F(cx + w * 1.0), F(foot - h * 1.15)), 'none', OUT, w * 0.1)
    s.Path('M %s %s L %s %s' % (F(cx + w * 0.42), F(foot - h * 0.72), F(cx + w * 1.0), F(foot - h * 1.15)), 'none', STEEL, w * 0.06)
    s.Path('M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(cx - w / 2), F(foot - h * 0.8), F(cx - w * 0.4), F(foot - h * 0.08), F(cx - w * 0.2), F(foot + h * 0.04),
        F(cx + w * 0.2), F(foot + h * 0.04), F(cx + w * 0.4), F(foot - h * 0.08), F(cx + w / 2), F(foot - h * 0.8)),
        s.Linear([(0, '#dcd9d2'), (0.4, '#a9a59c'), (1, '#6d6a64')], 0, 0, 1, 0), OUT, sw)
    s.Ellipse(cx, foot - h * 0.8, w / 2, w * 0.12, s.Linear([(0, '#efefea'), (1, '#8c8982')]), OUT, sw)
    s.Ellipse(cx, foot - h * 0.8, w * 0.44, w * 0.095, s.Radial([(0, '#f6d279'), (0.6, '#e0a246'), (1, '#a8642a')]))
    rnd = random.Random(int(cx * 7 + foot))
    for _ in range(14):
        a = rnd.uniform(0, 360)
        r = rnd.uniform(0, 0.8)
        px, py = Polar(0, 0, r, a)
        s.Ellipse(cx + px * w * 0.4, foot - h * 0.8 + py * w * 0.085, w * 0.035, w * 0.02, '#b46d2a', opacity=0.7)


def Campfire(s, cx, foot, w):
    """Logs and flames; returns where a pot hangs above them."""
    sw = Pen(w)
    SoftShadow(s, cx, foot, w * 0.55, w * 0.07, 0.35)
    s.Circle(cx, foot - w * 0.15, w * 0.45, HONEY_LIGHT, opacity=0.45, extra=' filter="%s"' % s.Blur(w * 0.12))
    for a, d in ((-18, 1), (18, -1), (0, 0)):
        s.Open(cx, foot - w * 0.04, 1, a)
        s.Rect(-w * 0.42, -w * 0.045, w * 0.84, w * 0.09, Shade(s, WOOD_DARK), OUT, sw, rx=w * 0.04)
        s.Ellipse(w * 0.42 * (1 if d >= 0 else -1), 0, w * 0.03, w * 0.045, WOOD_LIGHT, OUT, sw * 0.6)
        s.Close()
    for i, (dx, hh) in enumerate(((-0.18, 0.42), (0.0, 0.62), (0.16, 0.46), (-0.06, 0.3), (0.08, 0.34))):
        x = cx + dx * w
        top = foot - hh * w
        s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            F(x - w * 0.12), F(foot - w * 0.05), F(x - w * 0.14), F(foot - hh * w * 0.5), F(x - w * 0.02), F(top + hh * w * 0.3),
            F(x), F(top), F(x + w * 0.04), F(top + hh * w * 0.35), F(x + w * 0.14), F(foot - hh * w * 0.5), F(x + w * 0.12),
            F(foot - w * 0.05)), s.Linear([(0, '#fff2a8'), (0.5, '#f6a02a'), (1, '#d9461f')]), opacity=0.95)
    # the tripod
    for dx in (-0.5, 0.5):
        s.Line(cx + dx * w, foot, cx, foot - w * 1.05, WOOD_DARK, w * 0.035)
    return foot - w * 1.05


def Grill(s, cx, top, w):
    """A charcoal grill box with glowing coals; top is its rim."""
    sw = Pen(w)
    h = w * 0.3
    SoftShadow(s, cx + 4, top + h + w * 0.22, w * 0.5, w * 0.05, 0.35)
    for dx in (-0.42, 0.42):
        s.Line(cx + dx * w, top + h, cx + dx * w * 1.05, top + h + w * 0.22, '#3a3330', w * 0.03)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(cx - w / 2), F(top), F(cx + w / 2), F(top), F(cx + w * 0.46), F(top + h),
                                                  F(cx - w * 0.46), F(top + h)), s.Linear([(0, '#5a524d'), (1, '#2a2422')]), OUT, sw)
    for i in range(6):
        s.Circle(cx - w * 0.3 + i * w * 0.12, top + h * 0.7, w * 0.015, '#1a1514')
    s.Rect(cx - w / 2, top - w * 0.035, w, w * 0.05, '#4a423e', OUT, sw)
    rnd = random.Random(7)
    for _ in range(40):
        x = cx + rnd.uniform(-0.47, 0.47) * w
        s.Circle(x, top - w * 0.03 + rnd.uniform(-1, 1) * w * 0.008, w * rnd.uniform(0.02, 0.035),
                 rnd.choice(['#f26b1d', '#ffb13b', '#c8321a', '#5a2a18']), OUT, sw * 0.3)
    s.Rect(cx - w / 2, top - w * 0.1, w, w * 0.08, HONEY_LIGHT, opacity=0.25, extra=' filter="%s"' % s.Blur(w * 0.03))


def CrystalVase(s, cx, foot, w, contents, pieces=None):
    """A cut-glass rosette on a short stem, filled."""
    sw = Pen(w)
    h = w * 0.62
    SoftShadow(s, cx + 3, foot, w * 0.38, w * 0.06, 0.3)
    s.Ellipse(cx, foot - w * 0.03, w * 0.3, w * 0.06, '#e9f1ee', OUT, sw)
    s.Rect(cx - w * 0.05, foot - h * 0.4, w * 0.1, h * 0.38, '#e3ecea', OUT, sw)
    bowl = 'M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(cx - w / 2), F(foot - h), F(cx - w * 0.48), F(foot - h * 0.5), F(cx - w * 0.2), F(foot - h * 0.38), F(cx),
        F(foot - h * 0.38), F(cx + w * 0.2), F(foot - h * 0.38), F(cx + w * 0.48), F(foot - h * 0.5), F(cx + w / 2), F(foot - h))
    s.Path(bowl, s.Linear([(0, Light(contents, 0.2)), (1, Dark(contents, 0.25))]), OUT, sw)
    clip = s.ClipPath(bowl)
    s.Open(clip=clip)
    if pieces:
        pieces()
    for i in range(-4, 5):
        s.Path('M %s %s L %s %s L %s %s' % (F(cx + i * w * 0.1), F(foot - h), F(cx + i * w * 0.1 + w * 0.05), F(foot - h * 0.7),
                                           F(cx + i * w * 0.08), F(foot - h * 0.4)), 'none', '#ffffff', 1.4, opacity=0.55)
    s.Close()
    s.Ellipse(cx, foot - h, w / 2, w * 0.1, 'none', OUT, sw)
    s.Ellipse(cx, foot - h, w * 0.47, w * 0.085, Light(contents, 0.1), '#ffffff', 1, opacity=0.9)
    return cx, foot - h, w * 0.44, w * 0.08


def TallGlass(s, cx, foot, w, h, fill, level=0.8, berries=False):
    """A tall footed glass, filled to level."""
    sw = Pen(w * 2)
    SoftShadow(s, cx + 2, foot, w * 0.6, w * 0.1, 0.25)
    top = foot - h
    bowl = 'M %s %s L %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(cx - w / 2), F(top), F(cx - w * 0.44), F(top + h * 0.5), F(cx - w * 0.4), F(top + h * 0.64), F(cx - w * 0.08),
        F(top + h * 0.68), F(cx), F(top + h * 0.68), F(cx + w * 0.08), F(top + h * 0.68), F(cx + w * 0.4), F(top + h * 0.64),
        F(cx + w * 0.44), F(top + h * 0.5), F(cx + w / 2), F(top))
    s.Path(bowl, '#ffffff', opacity=0.35)
    level_y = top + h * 0.68 * (1 - level)
    clip = s.ClipPath(bowl)
    s.Open(clip=clip)
    s.Rect(cx - w, level_y, w * 2, h, s.Linear([(0, Light(fill, 0.2)), (0.5, fill), (1, Dark(fill, 0.2))], 0, 0, 1, 0))
    if berries:
        rnd = random.Random(int(cx))
        for i in range(6):
            bx = cx + rnd.uniform(-0.3, 0.3) * w
            by = level_y + h * (0.1 + i * 0.08)
            if i % 2:
                Raspberry(s, bx, by, w * 0.28)
            else:
                StrawberryHalf(s, bx, by, w * 0.32)
    s.Close()
    s.Ellipse(cx, level_y, w * 0.47 - (level_y - top) / h * w * 0.1, w * 0.07, Light(fill, 0.25), opacity=0.95)
    s.Path(bowl, 'none', OUT, sw * 0.6)
    s.Ellipse(cx, top, w / 2, w * 0.07, 'none', OUT, sw * 0.6)
    s.Path('M %s %s L %s %s L %s %s L %s %s Z' % (F(cx - w * 0.04), F(top + h * 0.68), F(cx - w * 0.05), F(foot - w * 0.05),
                                                  F(cx + w * 0.05), F(foot - w * 0.05), F(cx + w * 0.04), F(top + h * 0.68)),
           '#eef0ea', OUT, sw * 0.5)
    s.Ellipse(cx, foot - w * 0.05, w * 0.36, w * 0.08, '#eef0ea', OUT, sw * 0.5)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - w * 0.36), F(top + h * 0.06), F(cx - w * 0.36), F(top + h * 0.3),
                                            F(cx - w * 0.3), F(top + h * 0.5), F(cx - w * 0.18), F(top + h * 0.6)),
           'none', '#ffffff', w * 0.06, opacity=0.6)


def HandleGlass(s, cx, foot, w, h, fill):
    """A glass with a handle (for mulled wine, kvass, tea)."""
    sw = Pen(w * 2)
    SoftShadow(s, cx + 3, foot, w * 0.6, w * 0.09, 0.28)
    top = foot - h
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx + w * 0.44), F(top + h * 0.2), F(cx + w * 0.9), F(top + h * 0.15),
                                            F(cx + w * 0.9), F(top + h * 0.8), F(cx + w * 0.42), F(top + h * 0.75)), 'none', OUT, w * 0.16)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx + w * 0.44), F(top + h * 0.2), F(cx + w * 0.9), F(top + h * 0.15),
                                            F(cx + w * 0.9), F(top + h * 0.8), F(cx + w * 0.42), F(top + h * 0.75)), 'none', '#e8efe9', w * 0.1)
    body = 'M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(cx - w / 2), F(top), F(cx - w * 0.42), F(foot - w * 0.05), F(cx - w * 0.2), F(foot + w * 0.02), F(cx + w * 0.2),
        F(foot + w * 0.02), F(cx + w * 0.42), F(foot - w * 0.05), F(cx + w / 2), F(top))
    clip = s.ClipPath(body)
    s.Open(clip=clip)
    s.Rect(cx - w, top + h * 0.1, w * 2, h, s.Linear([(0, Light(fill, 0.15)), (0.5, fill), (1, Dark(fill, 0.3))], 0, 0, 1, 0))
    s.Close()
    s.Path(body, s.Linear([(0, '#ffffff', 0.4), (0.3, '#ffffff', 0.05), (1, '#ffffff', 0.2)], 0, 0, 1, 0), OUT, sw * 0.7)
    s.Ellipse(cx, top + h * 0.1, w * 0.49, w * 0.08, Light(fill, 0.2), opacity=0.9)
    s.Ellipse(cx, top, w / 2, w * 0.08, 'none', OUT, sw * 0.6)
    s.Rect(cx - w * 0.36, top + h * 0.2, w * 0.08, h * 0.6, '#ffffff', opacity=0.4, rx=w * 0.04)


def _Drink(s, fill):
    """A dark drink in glass, lit through from the left: amber where the
    light passes, its own colour in the middle, darker at the far side."""
    return s.Linear([(0, Mix(fill, '#f0a848', 0.55)), (0.35, Mix(fill, '#d88a3a', 0.3)), (0.7, fill),
                     (1, Dark(fill, 0.35))], 0, 0, 1, 0)


def _Bubbles(s, cx, top, bottom, half, seed, count=14):
    rnd = random.Random(seed)
    for _ in range(count):
        y = rnd.uniform(top, bottom)
        s.Circle(cx + rnd.uniform(-half, half), y, rnd.uniform(0.8, 1.8), '#f8d8a0', opacity=rnd.uniform(0.35, 0.7))


def _Foam(s, cx, y, rx, ry, seed, rise=0.0):
    """A cap of foam on a drink: a soft ellipse with a bubbly edge."""
    rnd = random.Random(seed)
    s.Ellipse(cx, y - ry * rise, rx, ry * (1 + rise), s.Radial([(0, '#fff8e8'), (0.7, '#f2e0c0'), (1, '#d8bc90')], 0.45, 0.4, 0.6),
              OUT, 0.8)
    for i in range(int(rx / 3)):
        a = rnd.uniform(0, 2 * math.pi)
        s.Circle(cx + math.cos(a) * rx * 0.8, y - ry * rise + math.sin(a) * ry * 0.7, rnd.uniform(1, 2.4), '#ffffff', opacity=0.7)


def GlassJug(s, cx, foot, w, h, fill, level=0.8):
    """A glass jug with a round belly, a lip and spout, and a handle on the
    right; filled to level of its height, the drink lit from the left."""
    sw = Pen(w * 1.6)
    top = foot - h
    SoftShadow(s, cx + 4, foot, w * 0.55, w * 0.08, 0.3)
    # the handle, behind the right side
    handle = 'M %s %s C %s %s %s %s %s %s' % (F(cx + w * 0.34), F(top + h * 0.2), F(cx + w * 0.85), F(top + h * 0.18),
                                               F(cx + w * 0.8), F(top + h * 0.7), F(cx + w * 0.42), F(top + h * 0.72))
    s.Path(handle, 'none', OUT, w * 0.13)
    s.Path(handle, 'none', '#e2ece6', w * 0.08)
    s.Path(handle, 'none', '#ffffff', w * 0.025, opacity=0.7)
    body = ('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s '
            'C %s %s %s %s %s %s C %s %s %s %s %s %s Z') % (
        F(cx - w * 0.36), F(top + h * 0.02),
        F(cx - w * 0.3), F(top + h * 0.12), F(cx - w * 0.3), F(top + h * 0.2), F(cx - w * 0.36), F(top + h * 0.3),
        F(cx - w * 0.56), F(top + h * 0.5), F(cx - w * 0.52), F(foot - h * 0.06), F(cx - w * 0.34), F(foot),
        F(cx - w * 0.1), F(foot + h * 0.01), F(cx + w * 0.1), F(foot + h * 0.01), F(cx + w * 0.34), F(foot),
        F(cx + w * 0.52), F(foot - h * 0.06), F(cx + w * 0.56), F(top + h * 0.5), F(cx + w * 0.36), F(top + h * 0.3),
        F(cx + w * 0.3), F(top + h * 0.2), F(cx + w * 0.3), F(top + h * 0.1), F(cx + w * 0.34), F(top))
    s.Path(body, '#eef4f0', opacity=0.35)
    clip = s.ClipPath(body)
    surface = foot - h * level
    s.Open(clip=clip)
    s.Rect(cx - w, surface, w * 2, h, _Drink(s, fill))
    s.Ellipse(cx - w * 0.12, surface + h * 0.35, w * 0.22, h * 0.28, '#f0a050', opacity=0.25,
              extra=' filter="%s"' % s.Blur(w * 0.06))
    _Bubbles(s, cx, surface + h * 0.1, foot - h * 0.06, w * 0.3, int(cx))
    _Foam(s, cx, surface, w * 0.5, h * 0.035, int(cx) + 1)
    s.Close()
    # the glass over it: its rim, its lip and spout, its light
    s.Path(body, s.Linear([(0, '#ffffff', 0.25), (0.25, '#ffffff', 0.0), (0.85, '#ffffff', 0.0), (1, '#ffffff', 0.15)], 0, 0, 1, 0),
           OUT, sw)
    s.Ellipse(cx, top + h * 0.01, w * 0.35, w * 0.06, 'none', OUT, sw * 0.8)
    # the spout: the rim drawn out to a point on the left
    s.Path('M %s %s Q %s %s %s %s Q %s %s %s %s Z' % (F(cx - w * 0.3), F(top - w * 0.035), F(cx - w * 0.4), F(top - w * 0.04),
                                                    F(cx - w * 0.47), F(top - w * 0.09), F(cx - w * 0.42), F(top + w * 0.03),
                                                    F(cx - w * 0.33), F(top + w * 0.06)), '#eef4f0', OUT, sw * 0.8, opacity=0.9)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - w * 0.4), F(top + h * 0.36), F(cx - w * 0.47), F(top + h * 0.5),
                                            F(cx - w * 0.45), F(foot - h * 0.2), F(cx - w * 0.36), F(foot - h * 0.1)),
           'none', '#ffffff', w * 0.05, opacity=0.55)
    s.Path('M %s %s L %s %s' % (F(cx - w * 0.25), F(top + h * 0.06), F(cx - w * 0.24), F(top + h * 0.24)),
           'none', '#ffffff', w * 0.03, opacity=0.6)


def GlassMug(s, cx, foot, w, h, fill):
    """A thick faceted glass beer mug with a handle on the right, full,
    its foam rising over the rim."""
    sw = Pen(w * 2)
    top = foot - h
    SoftShadow(s, cx + 3, foot, w * 0.6, w * 0.09, 0.3)
    handle = 'M %s %s C %s %s %s %s %s %s' % (F(cx + w * 0.44), F(top + h * 0.2), F(cx + w * 0.92), F(top + h * 0.18),
                                               F(cx + w * 0.92), F(top + h * 0.82), F(cx + w * 0.44), F(top + h * 0.78))
    s.Path(handle, 'none', OUT, w * 0.18)
    s.Path(handle, 'none', '#e2ece6', w * 0.12)
    s.Path(handle, 'none', '#ffffff', w * 0.03, opacity=0.7)
    body = 'M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (
        F(cx - w / 2), F(top), F(cx - w * 0.47), F(foot - w * 0.04), F(cx - w * 0.2), F(foot + w * 0.03), F(cx + w * 0.2),
        F(foot + w * 0.03), F(cx + w * 0.47), F(foot - w * 0.04), F(cx + w / 2), F(top))
    clip = s.ClipPath(body)
    s.Open(clip=clip)
    s.Rect(cx - w, top + h * 0.08, w * 2, h, _Drink(s, fill))
    _Bubbles(s, cx, top + h * 0.15, foot - h * 0.12, w * 0.36, int(cx) + 2, 10)
    # the thick bottom of the glass
    s.Rect(cx - w, foot - h * 0.1, w * 2, h * 0.2, '#e8f0ea', opacity=0.55)
    s.Close()
    # the facets of the glass
    for i in range(1, 6):
        fx = cx - w / 2 + i * w / 6.0
        s.Line(fx, top + h * 0.04, fx + (fx - cx) * -0.05, foot - h * 0.06, '#ffffff', 1.2, opacity=0.35)
    s.Path(body, s.Linear([(0, '#ffffff', 0.35), (0.3, '#ffffff', 0.05), (1, '#ffffff', 0.2)], 0, 0, 1, 0), OUT, sw)
    _Foam(s, cx, top + h * 0.06, w * 0.5, w * 0.09, int(cx) + 3, rise=0.5)
    s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - w * 0.42), F(top + h * 0.06), F(cx - w * 0.46), F(top + h * 0.2),
                                            F(cx - w * 0.44), F(top + h * 0.26), F(cx - w * 0.4), F(top + h * 0.3)),
           'none', '#fff8e8', w * 0.07)
    s.Rect(cx - w * 0.34, top + h * 0.3, w * 0.07, h * 0.5, '#ffffff', opacity=0.4, rx=w * 0.035)


def Cezve(s, cx, foot, w):
    """A copper Turkish coffee pot with a long handle to the left."""
    sw = Pen(w)
    h = w * 0.9
    SoftShadow(s, cx + 3, foot, w * 0.5, w * 0.08, 0.3)
    s.Path('M %s %s L %s %s' % (F(cx - w * 0.4), F(foot - h * 0.82), F(cx - w * 1.15), F(foot - h * 1.2)), 'none', OUT, w * 0.13)
    s.Path('M %s %s L %s %s' % (F(cx - w * 0.4), F(foot - h * 0.82), F(cx - w * 1.15), F(foot - h * 1.2)), 'none', WOOD_DARK, w * 0.08)
    # a waisted body: narrow neck, wide belly, flat foot
    pts = [(-0.42, 1.0), (-0.32, 0.8), (-0.5, 0.4), (-0.5, 0.1), (-0.4, 0.0), (0.4, 0.0), (0.5, 0.1), (0.5, 0.4),
           (0.32, 0.8), (0.42, 1.0)]
    d = 'M %s %s' % (F(cx + pts[0][0] * w), F(foot - pts[0][1] * h))
    d += ' C %s %s %s %s %s %s' % (F(cx - 0.3 * w), F(foot - 0.9 * h), F(cx - 0.3 * w), F(foot - 0.75 * h), F(cx - 0.42 * w), F(foot - 0.6 * h))
    d += ' C %s %s %s %s %s %s' % (F(cx - 0.56 * w), F(foot - 0.4 * h), F(cx - 0.54 * w), F(foot - 0.05 * h), F(cx - 0.4 * w), F(foot))
    d += ' L %s %s' % (F(cx + 0.4 * w), F(foot))
    d += ' C %s %s %s %s %s %s' % (F(cx + 0.54 * w), F(foot - 0.05 * h), F(cx + 0.56 * w), F(foot - 0.4 * h), F(cx + 0.42 * w), F(foot - 0.6 * h))
    d += ' C %s %s %s %s %s %s Z' % (F(cx + 0.3 * w), F(foot - 0.75 * h), F(cx + 0.3 * w), F(foot - 0.9 * h), F(cx + 0.42 * w), F(foot - h))
    del pts
    s.Path(d, s.Linear([(0, '#f0b07a'), (0.4, COPPER), (1, '#7c4224')], 0, 0, 1, 0), OUT, sw)
    s.Path('M %s %s L %s %s L %s %s Z' % (F(cx + w * 0.38), F(foot - h), F(cx + w * 0.6), F(foot - h * 1.08), F(cx + w * 0.4),
                                          F(foot - h * 0.9)), COPPER, OUT, sw)
    s.Ellipse(cx, foot - h, w * 0.42, w * 0.09, '#5a3018', OUT, sw)
    s.Ellipse(cx, foot - h + w * 0.01, w * 0.36, w * 0.065, s.Radial([(0, '#e8c49a'), (1, '#a86a3c')]))
    for i in range(4):
        yy = foot - h * (0.2 + i * 0.16)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - w * 0.46), F(yy), F(cx - w * 0.2), F(yy + w * 0.05), F(cx + w * 0.2),
                                                F(yy + w * 0.05), F(cx + w * 0.46), F(yy)), 'none', '#8a4a26', 1, opacity=0.5)
    s.Rect(cx - w * 0.3, foot - h * 0.75, w * 0.08, h * 0.6, '#ffffff', opacity=0.3, rx=w * 0.04)


def Tub(s, cx, cy, w):
    """A wooden tub with iron hoops; (cx, cy) the middle of its opening."""
    sw = Pen(w)
    h = w * 0.62
    rx, ry = w / 2, w * 0.13
    SoftShadow(s, cx + 4, cy + h, rx * 0.9, ry * 0.6, 0.3)
    body = 'M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z' % (F(cx - rx), F(cy), F(cx - rx * 0.85), F(cy + h),
                                                               F(cx - rx * 0.5), F(cy + h + ry), F(cx + rx * 0.5), F(cy + h + ry),
                                                               F(cx + rx * 0.85), F(cy + h), F(cx + rx), F(cy))
    s.Path(body, s.Linear([(0, WOOD_DARK), (0.35, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 1, 0), OUT, sw)
    for i in range(1, 8):
        t = i / 8.0
        x_top = cx - rx + t * 2 * rx
        x_bot = cx - rx * 0.85 + t * 1.7 * rx
        s.Line(x_top, cy + ry * math.sin(math.pi * t), x_bot, cy + h + ry * math.sin(math.pi * t) * 0.9, Dark(WOOD, 0.3), 1)
    for f in (0.22, 0.78):
        yy = cy + h * f
        xx = rx - rx * 0.15 * f
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - xx), F(yy), F(cx - xx * 0.6), F(yy + ry * 1.3), F(cx + xx * 0.6),
                                                F(yy + ry * 1.3), F(cx + xx), F(yy)), 'none', '#3d3430', w * 0.05)
        s.Path('M %s %s C %s %s %s %s %s %s' % (F(cx - xx), F(yy - 1), F(cx - xx * 0.6), F(yy + ry * 1.3 - 1), F(cx + xx * 0.6),
                                                F(yy + ry * 1.3 - 1), F(cx + xx), F(yy - 1)), 'none', '#7d7a73', w * 0.015)
    s.Ellipse(cx, cy, rx, ry, Dark(WOOD, 0.35), OUT, sw)
    return cx, cy + ry * 0.1, rx * 0.9, ry * 0.78


def MelonHalf(s, cx, cy, w):
    """Half a melon lying cut side up; returns its hollow."""
    sw = Pen(w)
    rx, ry = w / 2, w * 0.2
    SoftShadow(s, cx + 4, cy + w * 0.3, rx * 0.9, ry * 0.5, 0.3)
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(cx - rx), F(cy), F(cx - rx), F(cy + w * 0.3), F(cx - rx * 0.4), F(cy + w * 0.34), F(cx), F(cy + w * 0.34),
        F(cx + rx * 0.4), F(cy + w * 0.34), F(cx + rx), F(cy + w * 0.3), F(cx + rx), F(cy)),
        s.Linear([(0, '#c9c45a'), (0.5, '#a6a33c'), (1, '#6e6e28')], 0, 0, 1, 0), OUT, sw)
    for i in range(-4, 5):
        s.Path('M %s %s C %s %s %s %s' % (F(cx + i * rx * 0.22), F(cy + ry * 0.6), F(cx + i * rx * 0.2), F(cy + w * 0.2),
                                         F(cx + i * rx * 0.12), F(cy + w * 0.32)), 'none', '#e8e09a', 1.3, opacity=0.7)
    s.Ellipse(cx, cy, rx, ry, '#b7c25a', OUT, sw)
    s.Ellipse(cx, cy, rx * 0.93, ry * 0.88, s.Radial([(0, '#f7c77a'), (0.7, '#f2a35a'), (1, '#e8e6a0')]))
    return cx, cy - ry * 0.05, rx * 0.8, ry * 0.7


# ---------------------------------------------------------------- food pieces

def Cutlet(s, x, y, size, color='#9a5424', crumbs=True, angle=0):
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 2 C -52 -20 -20 -28 4 -26 C 30 -28 52 -16 50 4 C 48 22 20 28 -2 26 C -30 26 -48 20 -50 2 Z',
           s.Radial([(0, Light(color, 0.3)), (0.7, color), (1, Dark(color, 0.3))], 0.45, 0.4, 0.6), OUT, sw)
    if crumbs:
        rnd = random.Random(int(x * 13 + y))
        for _ in range(22):
            px, py = rnd.uniform(-40, 40), rnd.uniform(-18, 18)
            s.Circle(px, py, rnd.uniform(1.5, 3), rnd.choice([Light(color, 0.4), Dark(color, 0.25)]), opacity=0.8)
    Highlight(s, -18, -12, 14, 5, -8, 0.25)
    End(s)


def BeefStrip(s, x, y, size, angle=0, color='#8a4624'):
    """A strip of beef browned in the pan, 100 units long and about 26
    wide: flat, a little bent, darker at its seared edges."""
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 -10 C -30 -16 -8 -12 10 -14 C 28 -16 42 -13 50 -10 C 54 -3 53 6 49 12 C 36 15 22 11 6 13 '
           'C -14 15 -32 15 -49 11 C -54 4 -54 -4 -50 -10 Z',
           s.Linear([(0, Light(color, 0.32)), (0.5, color), (1, Dark(color, 0.38))]), OUT, sw)
    s.Path('M -42 -8 C -22 -12 10 -10 40 -11', 'none', Light(color, 0.5), 3.5, opacity=0.6)
    for px in (-30, -6, 20):
        s.Path('M %s -4 l 4 10' % F(px), 'none', Dark(color, 0.3), 1.6, opacity=0.55)
    End(s)


def FriedOnion(s, x, y, r, angle=0):
    """A half ring of onion fried golden."""
    s.Open(x, y, 1, angle)
    d = 'M %s 0 A %s %s 0 0 1 %s 0' % (F(-r), F(r), F(r * 0.7), F(r))
    s.Path(d, 'none', OUT, r * 0.5, opacity=0.8)
    s.Path(d, 'none', '#e8b45a', r * 0.32)
    s.Path(d, 'none', '#fbe3a0', r * 0.1, opacity=0.8)
    s.Close()


def FlatChicken(s, x, y, size, squash=0.5, seed=1):
    """A chicken opened along its breast bone and pressed flat, fried deep
    gold, seen from above at the angle of a pan (squash): the breast in
    the middle, the legs spread towards us, the wings folded at the sides.
    100 units wide, centred on (x, y)."""
    sw = Begin(s, x, y, size, squash=squash)
    skin = s.Radial([(0, '#f8cc6c'), (0.5, '#dc8a34'), (1, '#9a4c1a')], 0.5, 0.42, 0.62)
    leg = s.Radial([(0, '#f4bc5c'), (0.6, '#d07a2c'), (1, '#8e4416')], 0.4, 0.35, 0.7)
    SoftShadow(s, 3, 8, 54, 44, 0.35, 4)
    for side in (-1, 1):
        # the wing, folded against the side
        s.Path('M %s -26 C %s -34 %s -22 %s -6 C %s 4 %s 6 %s 2 Z' % (
            F(side * 30), F(side * 50), F(side * 60), F(side * 58), F(side * 54), F(side * 42), F(side * 32)), leg, OUT, sw)
        s.Path('M %s -22 C %s -18 %s -10 %s -4' % (F(side * 40), F(side * 48), F(side * 52), F(side * 52)),
               'none', '#8e4416', 1.6, opacity=0.6)
        # the leg: the drumstick with the knuckle of its bone, then the thigh
        s.Path('M %s 14 C %s 22 %s 36 %s 48 C %s 58 %s 64 %s 58 C %s 52 %s 46 %s 40 Z' % (
            F(side * 24), F(side * 44), F(side * 50), F(side * 53), F(side * 52), F(side * 40), F(side * 37),
            F(side * 30), F(side * 22), F(side * 8)), leg, OUT, sw)
        s.Circle(side * 48, 58, 4.5, '#f2e2c0', OUT, sw * 0.8)
        s.Circle(side * 51, 61, 3.5, '#f2e2c0', OUT, sw * 0.8)
        s.Ellipse(0, 0, 22, 16, leg, OUT, sw,
                  extra=' transform="translate(%s 18) rotate(%s)"' % (F(side * 28), F(side * 40)))
        s.Path('M %s 14 C %s 20 %s 30 %s 40' % (F(side * 26), F(side * 34), F(side * 38), F(side * 42)),
               'none', '#fff0b8', 3, opacity=0.35)
    # the breast, split down the middle and pressed out
    s.Path('M -34 -34 C -32 -54 32 -54 34 -34 C 44 -10 36 22 0 34 C -36 22 -44 -10 -34 -34 Z', skin, OUT, sw)
    s.Path('M 0 -46 C 2 -26 -2 0 0 30', 'none', '#8e4416', 1.4, opacity=0.5)
    rnd = random.Random(seed)
    clip = s.ClipPath('M -34 -34 C -32 -54 32 -54 34 -34 C 44 -10 36 22 0 34 C -36 22 -44 -10 -34 -34 Z')
    s.Open(clip=clip)
    for _ in range(10):  # the darker patches where the pan pressed hardest
        s.Ellipse(rnd.uniform(-26, 26), rnd.uniform(-38, 26), rnd.uniform(5, 10), rnd.uniform(3, 6), '#7a3812',
                  opacity=rnd.uniform(0.15, 0.3), extra=' filter="%s"' % s.Blur(2))
    s.Close()
    for _ in range(40):  # the crackling: crisp bubbles of skin, pepper, garlic
        px, py = rnd.uniform(-30, 30), rnd.uniform(-40, 28)
        if abs(px) > 30 - max(0, py) * 0.8:
            continue
        kind = rnd.random()
        if kind < 0.45:
            s.Circle(px, py, rnd.uniform(1.2, 2.2), '#fde2a0', opacity=0.55)
        elif kind < 0.8:
            s.Circle(px, py, rnd.uniform(0.8, 1.4), '#4a2410', opacity=0.7)
        else:
            s.Ellipse(px, py, 1.6, 1.1, '#f6ecd0', OUT, 0.3)
    Highlight(s, -12, -30, 12, 5, -10, 0.35)
    End(s)


def CarrotFlower(s, x, y, r):
    """A round of carrot cut with notches into a flower, lying flat."""
    pts = []
    for i in range(24):
        rr = r if i % 2 == 0 else r * 0.8
        px, py = Polar(0, 0, rr, i * 15)
        pts.append((x + px, y + py * 0.6))
    s.Polygon(pts, s.Radial([(0, '#f8a850'), (0.7, '#ec7a22'), (1, '#c8561a')]), OUT, max(0.5, r * 0.1))
    s.Ellipse(x, y, r * 0.35, r * 0.21, '#f8c070', opacity=0.9)


def StuffedPike(s, x, y, length, seed=1):
    """A stuffed pike lying on its side, head to the left, cut across into
    round slices set back together, a flower of carrot on each; centred on
    (x, y), length pixels from snout to tail."""
    k = length / 200.0
    sw = min(2.0, max(0.8, length * 0.006)) / k
    s.Open(x, y, k)
    SoftShadow(s, 4, 18, 96, 8, 0.3)
    skin = s.Linear([(0, '#4e5a2e'), (0.35, '#7e8a4a'), (0.7, '#c8c08a'), (1, '#eee4c4')])
    fin = s.Linear([(0, '#a8944e'), (1, '#6e6a36')])
    # the fins behind the body: the dorsal and anal fins set far back, as a pike's are
    s.Path('M 34 -15 C 44 -30 58 -28 64 -9 Z', fin, OUT, sw)
    s.Path('M 38 16 C 48 28 60 26 64 9 Z', fin, OUT, sw)
    s.Path('M 72 -3 L 100 -24 C 93 -8 93 8 100 24 L 72 3 Z', fin, OUT, sw)
    for a in (-16, -8, 0, 8, 16):
        s.Line(76, a * 0.12, 96, a, '#4e5a2e', 0.8, opacity=0.6)
    body = ('M -100 2 C -96 -4 -84 -11 -66 -13 C -44 -18 -10 -19 20 -17 C 42 -15 60 -9 74 -4 L 74 4 '
            'C 60 10 42 17 20 19 C -10 21 -44 20 -66 15 C -82 12 -94 8 -100 5 Z')
    s.Path(body, skin, OUT, sw)
    clip = s.ClipPath(body)
    s.Open(clip=clip)
    rnd = random.Random(seed)
    for _ in range(44):  # the pale spots of a pike's flank
        px, py = rnd.uniform(-54, 70), rnd.uniform(-12, 8)
        s.Ellipse(px, py, rnd.uniform(1.6, 2.6), rnd.uniform(0.9, 1.4), '#e4dc9a', opacity=0.55)
    s.Rect(-100, -24, 200, 8, '#2e3a1a', opacity=0.25)
    # the cuts: between the slices the stuffing shows, pale in a ring of skin
    cuts = ((-50, -16, 18), (-26, -18, 19.5), (-2, -19, 20.5), (22, -17, 19), (46, -13.5, 16))
    for cxu, top, bottom in cuts:
        mid, half = (top + bottom) / 2.0, (bottom - top) / 2.0
        s.Ellipse(cxu + 2.5, mid, 3, half + 2, '#2a2010', opacity=0.35)
        s.Ellipse(cxu, mid, 4.2, half + 1, s.Radial([(0, '#fbeede'), (0.6, '#f0d8bc'), (1, '#d8b890')]), '#4e5a2e', 1.6)
        for j in (-0.4, 0.1, 0.55):
            s.Circle(cxu - 0.5, mid + j * half, 1.1, '#e07a2a', opacity=0.85)
        s.Circle(cxu + 0.8, mid - 0.15 * half, 0.9, '#6a9a2e', opacity=0.8)
    s.Close()
    s.Path(body, 'none', OUT, sw)
    # the head: the long flat snout, the gill cover, the eye
    s.Path('M -58 -13 C -52 -4 -52 8 -58 15', 'none', '#3a4420', 1.4)
    s.Path('M -100 3.5 C -92 4 -84 4.5 -76 6', 'none', '#3a2a18', 1.2)
    s.Circle(-80, -6, 3.6, '#f4e8b0', OUT, 0.8)
    s.Circle(-80.4, -6, 1.8, '#1a120c')
    s.Path('M -52 4 C -44 8 -40 12 -42 16 C -48 14 -52 10 -52 4 Z', fin, OUT, sw * 0.7)
    s.Path('M -70 -12 C -40 -16 0 -17 40 -13', 'none', '#ffffff', 1.6, opacity=0.3)
    s.Close()
    # a flower of carrot and a drop of mayonnaise on each slice
    for i in range(len(cuts) - 1):
        mid = (cuts[i][0] + cuts[i + 1][0]) / 2.0
        top = -18.5 + abs(mid) * 0.03
        CarrotFlower(s, x + mid * k, y + top * k, 5.5 * k)
        s.Circle(x + mid * k, y + (top - 0.6) * k, 1.4 * k, '#fffbe8', OUT, 0.4)


def Mound(s, cx, cy, rx, ry, color, speckles=(), seed=1, height=None):
    """A soft heap (mashed potato, rice, kasha, salad) sitting on (cx, cy)."""
    height = height if height is not None else ry * 1.6
    sw = Pen(rx * 2) * 0.8
    d = 'M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(cx - rx), F(cy), F(cx - rx * 0.9), F(cy - height * 0.7), F(cx - rx * 0.4), F(cy - height), F(cx), F(cy - height),
        F(cx + rx * 0.4), F(cy - height), F(cx + rx * 0.9), F(cy - height * 0.7), F(cx + rx), F(cy),
        F(cx + rx * 0.5), F(cy + ry), F(cx - rx * 0.5), F(cy + ry), F(cx - rx), F(cy))
    s.Path(d, s.Radial([(0, Light(color, 0.35)), (0.6, color), (1, Dark(color, 0.22))], 0.45, 0.35, 0.7, 0.4, 0.25), OUT, sw)
    if speckles:
        rnd = random.Random(seed)
        clip = s.ClipPath(d)
        s.Open(clip=clip)
        for _ in range(int(rx * ry / 6) + 10):
            px = cx + rnd.uniform(-1, 1) * rx
            py = cy - rnd.uniform(-0.2, 1) * height
            c = rnd.choice(speckles)
            s.Ellipse(px, py, rx * 0.05, rx * 0.03, c, opacity=0.9)
        s.Close()
    s.Ellipse(cx - rx * 0.3, cy - height * 0.7, rx * 0.22, height * 0.12, '#ffffff', opacity=0.3)


def Liquid(s, cx, cy, rx, ry, color):
    s.Ellipse(cx, cy, rx, ry, s.Radial([(0, Light(color, 0.25)), (0.7, color), (1, Dark(color, 0.3))], 0.45, 0.4, 0.6))
    s.Ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.3, ry * 0.15, '#ffffff', opacity=0.3)


def Dollop(s, x, y, size, color=WHITE):
    """A spoonful of sour cream or cream."""
    sw = Begin(s, x, y, size)
    s.Path('M -50 10 C -52 -10 -30 -18 -14 -16 C -10 -34 16 -36 22 -20 C 44 -24 56 -4 46 10 C 30 22 -30 22 -50 10 Z',
           s.Radial([(0, '#ffffff'), (0.7, color), (1, Dark(color, 0.12))], 0.4, 0.3, 0.7), OUT, sw * 0.7)
    s.Path('M -24 0 C -10 -10 14 -10 24 -2', 'none', Dark(color, 0.1), 2)
    End(s)


def Butter(s, x, y, size):
    sw = Begin(s, x, y, size)
    s.Path('M -40 0 L -30 -20 L 34 -20 L 44 0 L 34 16 L -30 16 Z', s.Linear([(0, '#fff3b8'), (1, '#f2d36a')]), OUT, sw * 0.7)
    s.Path('M -40 0 L 44 0', 'none', '#e3b94a', 2)
    s.Ellipse(-6, -10, 20, 4, '#ffffff', opacity=0.5)
    End(s)


def Cube(s, x, y, size, color, seed=0):
    """A small diced piece seen from above at an angle."""
    sw = Begin(s, x, y, size, rotate=(seed * 37) % 40 - 20)
    s.Polygon([(-40, -20), (20, -40), (50, -10), (-10, 10)], Light(color, 0.25), OUT, sw * 0.7)
    s.Polygon([(-40, -20), (-10, 10), (-10, 44), (-40, 20)], Dark(color, 0.12), OUT, sw * 0.7)
    s.Polygon([(-10, 10), (50, -10), (50, 26), (-10, 44)], color, OUT, sw * 0.7)
    End(s)


def Pea(s, x, y, r):
    s.Circle(x, y, r, s.Radial([(0, '#b8dc6a'), (0.7, '#6e9e2e'), (1, '#4a6e1e')], 0.4, 0.35, 0.65), '#3c5418', max(0.5, r * 0.25))


def Berry(s, x, y, r, color):
    s.Circle(x, y, r, Ball(s, color), Dark(color, 0.5), max(0.5, r * 0.2))
    s.Circle(x - r * 0.35, y - r * 0.35, r * 0.25, '#ffffff', opacity=0.6)


def Raspberry(s, x, y, size):
    for i in range(7):
        px, py = Polar(x, y, size * 0.22, i * 51) if i else (x, y)
        s.Circle(px, py, size * 0.17, Ball(s, '#c8243a'), '#7a1224', 0.5)


def StrawberryHalf(s, x, y, size):
    sw = Begin(s, x, y, size)
    s.Path('M 0 44 C -30 30 -46 0 -40 -20 C -36 -38 -10 -40 0 -34 C 10 -40 36 -38 40 -20 C 46 0 30 30 0 44 Z',
           s.Radial([(0, '#ffd0c0'), (0.5, '#f06050'), (1, '#c8202a')]), '#8a1620', sw * 0.7)
    for px, py in ((-18, -10), (16, -8), (0, 10), (-10, 22), (12, 20)):
        s.Ellipse(px, py, 2.5, 3.5, '#f9e08a')
    s.Path('M -20 -34 L 0 -46 L 20 -34 L 6 -36 L 0 -30 L -6 -36 Z', OLIVE)
    End(s)


def Olive(s, x, y, r, color='#2d2a26'):
    s.Ellipse(x, y, r, r * 0.78, Ball(s, color), OUT, max(0.5, r * 0.15))
    s.Ellipse(x + r * 0.1, y, r * 0.3, r * 0.22, '#5a2a2a')


def EggSlice(s, x, y, r, yolk='#f4b62a'):
    s.Ellipse(x, y, r, r * 0.78, s.Radial([(0, '#ffffff'), (1, '#ebe4d2')]), OUT, max(0.5, r * 0.12))
    s.Circle(x, y, r * 0.45, s.Radial([(0, Light(yolk, 0.3)), (1, yolk)]), Dark(yolk, 0.2), max(0.4, r * 0.08))


def Leaf(s, x, y, size, angle=0, color=OLIVE):
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 0 C -30 -24 20 -24 50 0 C 20 24 -30 24 -50 0 Z', Shade(s, color), OUT, sw * 0.7)
    s.Path('M -46 0 L 46 0', 'none', Light(color, 0.35), 2)
    End(s)


def Parsley(s, x, y, size):
    """A curly green leaf cluster."""
    for i, (dx, dy) in enumerate(((0, 0), (-0.3, 0.2), (0.3, 0.2), (0, 0.35), (-0.15, -0.2), (0.18, -0.18))):
        s.Circle(x + dx * size, y + dy * size * 0.6, size * 0.2, Ball(s, '#5c8a2a' if i % 2 else '#79a83a'), '#3c5418', 0.6)


def Wedge(s, x, y, size, angle=0):
    """A roasted potato wedge with its skin along the back."""
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 8 C -34 -26 34 -26 50 8 C 30 14 -30 14 -50 8 Z', s.Linear([(0, '#f8d47a'), (1, '#e0a040')]), OUT, sw)
    s.Path('M -50 8 C -34 -26 34 -26 50 8 C 34 -16 -34 -16 -50 8 Z', '#9a5a24', OUT, sw * 0.8)
    for px in (-20, 6, 24):
        s.Ellipse(px, 4, 5, 2, '#c8782a', opacity=0.6)
    End(s)


def Bun(s, x, y, size, filling=None, color='#c8803a', shape='round', angle=0):
    """A baked bun or pie: round, or a long pirozhok; filling shows in
    the middle of an open one."""
    sw = Begin(s, x, y, size, angle)
    if shape == 'long':
        d = 'M -50 10 C -54 -14 -30 -30 0 -30 C 30 -30 54 -14 50 10 C 40 20 -40 20 -50 10 Z'
    elif shape == 'boat':
        d = 'M -54 6 C -40 -26 40 -26 54 6 C 40 22 -40 22 -54 6 Z'
    else:
        d = 'M -48 6 C -52 -30 -24 -40 0 -40 C 24 -40 52 -30 48 6 C 40 22 -40 22 -48 6 Z'
    s.Path(d, s.Radial([(0, Light(color, 0.45)), (0.6, color), (1, Dark(color, 0.3))], 0.42, 0.3, 0.7, 0.4, 0.2), OUT, sw)
    if filling:
        if shape == 'boat':
            s.Ellipse(0, -4, 30, 9, s.Radial([(0, Light(filling, 0.3)), (1, filling)]), OUT, sw * 0.6)
        else:
            s.Ellipse(0, -12, 26, 14, s.Radial([(0, Light(filling, 0.2)), (1, Dark(filling, 0.05))]), OUT, sw * 0.6)
    else:
        s.Ellipse(-10, -24, 18, 6, '#ffffff', opacity=0.3)
    End(s)


def CabbageRoll(s, x, y, size, angle=0):
    """A cabbage roll: a pale green leaf wrapped round its filling."""
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 4 C -52 -20 -30 -26 0 -26 C 30 -26 52 -20 50 4 C 48 22 30 24 0 24 C -30 24 -48 22 -50 4 Z',
           s.Linear([(0, '#eef0c0'), (0.5, '#cfd88a'), (1, '#9aa84a')]), OUT, sw)
    for t in (-30, -10, 10, 30):
        s.Path('M %s -22 C %s -8 %s 8 %s 22' % (F(t - 4), F(t + 4), F(t - 4), F(t + 2)), 'none', '#f6f8dc', 1.6)
    s.Path('M -50 4 C -40 -6 -30 -4 -26 6', 'none', '#8a9a3a', 1.2)
    s.Ellipse(-18, -14, 18, 4, '#ffffff', opacity=0.35)
    End(s)


def Twist(s, x, y, size, angle=0):
    """A khvorost twist dusted with sugar."""
    sw = Begin(s, x, y, size, angle)
    s.Path('M -50 -10 L 30 -22 C 46 -24 54 -8 40 -2 L -40 14 C -56 16 -60 -6 -50 -10 Z',
           s.Linear([(0, '#f4cf86'), (1, '#cf8f3c')]), OUT, sw)
    s.Path('M -14 -2 C -6 -10 6 -12 14 -6 C 6 2 -6 4 -14 -2 Z', '#a8682a', OUT, sw * 0.6)
    rnd = random.Random(int(x * 3 + y))
    for _ in range(10):
        s.Circle(rnd.uniform(-44, 40), rnd.uniform(-14, 6), 1.8, '#ffffff', opacity=0.9)
    End(s)


def Prawn(s, x, y, size, angle=0):
    sw = Begin(s, x, y, size, angle)
    s.Path('M -40 -10 C -40 -40 20 -44 40 -14 C 50 4 36 30 14 26 L 20 10 C 30 8 30 -8 20 -16 C 4 -30 -24 -26 -24 -8 Z',
           s.Linear([(0, '#ffb49a'), (0.6, '#f0785a'), (1, '#c8482e')]), OUT, sw)
    for t in (-14, 0, 14, 26):
        s.Path('M %s %s C %s %s %s %s' % (F(t - 6), F(-26 + abs(t) * 0.1), F(t), F(-16), F(t - 2), F(-8)), 'none', '#ffe0d0', 1.5)
    s.Path('M 14 26 L 2 40 L 22 34 L 30 44 L 28 24 Z', '#e0603e', OUT, sw * 0.8)
    End(s)


def Ring(s, x, y, r, color, inner=0.4, squash=0.55):
    """A ring (pineapple, onion) lying flat."""
    s.Ellipse(x, y + r * squash * 0.15, r, r * squash, Dark(color, 0.2), OUT, max(0.5, r * 0.08))
    s.Ellipse(x, y, r, r * squash, s.Radial([(0, Light(color, 0.3)), (1, color)]), OUT, max(0.5, r * 0.08))
    s.Ellipse(x, y, r * inner, r * inner * squash, Dark(color, 0.35), OUT, max(0.4, r * 0.06))


def OnionRing(s, x, y, r, angle=0):
    s.Ellipse(x, y, r, r * 0.6, 'none', '#7a4a6a', r * 0.22, extra=' transform="rotate(%s %s %s)"' % (F(angle), F(x), F(y)))
    s.Ellipse(x, y, r, r * 0.6, 'none', '#f2e6ee', r * 0.12, extra=' transform="rotate(%s %s %s)"' % (F(angle), F(x), F(y)))


def Candle(s, x, foot, h):
    w = h * 0.18
    SoftShadow(s, x + 2, foot, w * 1.6, w * 0.4, 0.3)
    s.Ellipse(x, foot - w * 0.15, w * 1.5, w * 0.45, s.Linear([(0, '#f3d486'), (1, '#99692a')]), OUT, 1)
    s.Rect(x - w / 2, foot - h, w, h * 0.96, s.Linear([(0, '#ffffff'), (1, '#eadbb8')], 0, 0, 1, 0), OUT, 1)
    s.Circle(x, foot - h - w * 1.1, w * 1.7, HONEY_LIGHT, opacity=0.55, extra=' filter="%s"' % s.Blur(w * 0.8))
    s.Path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        F(x), F(foot - h - 1), F(x - w * 0.6), F(foot - h - w * 0.6), F(x - w * 0.2), F(foot - h - w * 1.6), F(x),
        F(foot - h - w * 2.2), F(x + w * 0.2), F(foot - h - w * 1.6), F(x + w * 0.6), F(foot - h - w * 0.6), F(x), F(foot - h - 1)),
        s.Linear([(0, '#fff6c0'), (1, '#f08a28')]))


def CinnamonStick(s, x, y, size, angle=0):
    sw = Begin(s, x, y, size, angle)
    s.Rect(-50, -7, 100, 14, s.Linear([(0, '#b06a38'), (1, '#6e3a1c')]), OUT, sw, rx=5)
    s.Ellipse(50, 0, 5, 7, '#8a4a24', OUT, sw * 0.7)
    s.Path('M 46 -4 C 52 -2 52 2 46 4', 'none', '#c88a5a', 1.2)
    End(s)


def StarAnise(s, x, y, r):
    for i in range(8):
        px, py = Polar(x, y, r * 0.55, i * 45)
        s.Ellipse(px, py, r * 0.42, r * 0.2, '#7a3e1e', OUT, 0.6,
                  extra=' transform="rotate(%s %s %s)"' % (F(i * 45), F(px), F(py)))
        s.Circle(Polar(x, y, r * 0.6, i * 45)[0], Polar(x, y, r * 0.6, i * 45)[1], r * 0.1, '#c88a4a')
    s.Circle(x, y, r * 0.18, '#5a2a14')


def OrangeSlice(s, x, y, r, color='#ee8a22'):
    s.Circle(x, y, r, color, OUT, max(0.6, r * 0.08))
    s.Circle(x, y, r * 0.86, '#fff0c8')
    s.Circle(x, y, r * 0.78, Light(color, 0.25))
    for i in range(10):
        px, py = Polar(x, y, r * 0.42, i * 36)
        s.Ellipse(px, py, r * 0.3, r * 0.11, Light(color, 0.55), opacity=0.7,
                  extra=' transform="rotate(%s %s %s)"' % (F(i * 36), F(px), F(py)))
    s.Circle(x, y, r * 0.08, '#fff0c8')
