"""Backgrounds and ornaments: walls, tables, tablecloths, title ribbons and
the red cross-stitch bands that run through the whole cookbook."""

import math

from kit import *  # noqa: F401,F403
from kit import Light, Dark, Mix, F, Polar


def Wall(s, x, y, w, h, base=CREAM, pattern='tiles', ink=TERRACOTTA):
    """A kitchen wall: a soft vertical gradient and a quiet pattern."""
    s.Rect(x, y, w, h, s.Linear([(0, Light(base, 0.35)), (1, Dark(base, 0.06))]))
    if pattern == 'tiles':
        step = 26
        for i in range(int(w // step) + 2):
            s.Line(x + i * step, y, x + i * step, y + h, Dark(base, 0.12), 1, opacity=0.6)
        for j in range(int(h // step) + 2):
            s.Line(x, y + j * step, x + w, y + j * step, Dark(base, 0.12), 1, opacity=0.6)
        for i in range(int(w // step) + 1):
            for j in range(int(h // step) + 1):
                if (i + j) % 2 == 0:
                    cx, cy = x + i * step + step / 2, y + j * step + step / 2
                    s.Path('M %s %s l 4 4 l -4 4 l -4 -4 Z' % (F(cx), F(cy - 4)), ink, opacity=0.22)
    elif pattern == 'dots':
        step = 22
        for j in range(int(h // step) + 2):
            for i in range(int(w // step) + 2):
                cx = x + i * step + (step / 2 if j % 2 else 0)
                cy = y + j * step
                s.Circle(cx, cy, 2.2, ink, opacity=0.18)
    elif pattern == 'stripes':
        step = 18
        for i in range(int(w // step) + 2):
            s.Rect(x + i * step, y, step / 2, h, Dark(base, 0.05), opacity=0.5)
            s.Line(x + i * step + step * 0.75, y, x + i * step + step * 0.75, y + h, ink, 1, opacity=0.15)
    elif pattern == 'flowers':
        step = 34
        for j in range(int(h // step) + 2):
            for i in range(int(w // step) + 2):
                cx = x + i * step + (step / 2 if j % 2 else 0)
                cy = y + j * step + 10
                for a in range(0, 360, 72):
                    px, py = Polar(cx, cy, 3.2, a)
                    s.Circle(px, py, 2.3, ink, opacity=0.2)
                s.Circle(cx, cy, 1.6, HONEY, opacity=0.45)


def WoodTable(s, x, y, w, h, base=WOOD):
    """A wooden table top seen from the front; its far edge is y."""
    s.Rect(x, y, w, h, s.Linear([(0, Light(base, 0.12)), (1, Dark(base, 0.25))]))
    plank = 14
    n = int(h // plank) + 1
    for j in range(n):
        yy = y + j * plank
        s.Line(x, yy, x + w, yy, Dark(base, 0.35), 1, opacity=0.6)
        for i in range(4):
            gx = x + ((j * 97 + i * 131) % max(1, int(w)))
            s.Path('M %s %s C %s %s %s %s %s %s' % (F(gx), F(yy + 5), F(gx + 20), F(yy + 3), F(gx + 40), F(yy + 8),
                                                   F(gx + 70), F(yy + 6)), 'none', Dark(base, 0.2), 1, opacity=0.5)
    s.Rect(x, y, w, 3, Light(base, 0.3), opacity=0.8)


def Cloth(s, x, y, w, h, color=DEEP_RED, step=16, base=CREAM_LIGHT, opacity=0.35):
    """A gingham tablecloth: stripes of one colour crossing on cream."""
    s.Rect(x, y, w, h, base)
    for i in range(int(w // step) + 2):
        s.Rect(x + i * step, y, step / 2, h, color, opacity=opacity)
    for j in range(int(h // step) + 2):
        s.Rect(x, y + j * step, w, step / 2, color, opacity=opacity)
    s.Rect(x, y, w, h, s.Linear([(0, '#ffffff', 0.0), (1, '#3a2010', 0.18)]))


def Linen(s, x, y, w, h, base=LINEN, border=DEEP_RED):
    """A plain linen cloth with a woven red border near its edges."""
    s.Rect(x, y, w, h, s.Linear([(0, Light(base, 0.25)), (1, Dark(base, 0.04))]))
    for yy in range(int(y) + 2, int(y + h), 4):
        s.Line(x, yy, x + w, yy, Dark(base, 0.08), 0.6, opacity=0.5)
    if border:
        s.Rect(x, y + 5, w, 3, border, opacity=0.7)
        s.Rect(x, y + 10, w, 1.2, border, opacity=0.6)


def Shelf(s, x, y, w, depth=10, base=WOOD):
    """A wall shelf whose top is y."""
    s.Rect(x, y, w, depth, s.Linear([(0, Light(base, 0.15)), (1, Dark(base, 0.2))]), OUT, 1)
    SoftShadow(s, x + w / 2, y + depth + 4, w / 2, 4, 0.25)


def Doily(s, cx, cy, rx, ry, color=WHITE):
    """A round lace doily under a dish."""
    n = 28
    for i in range(n):
        px, py = Polar(0, 0, 1, i * 360.0 / n)
        s.Ellipse(cx + px * rx, cy + py * ry, rx * 0.11, ry * 0.11, color, opacity=0.9)
    s.Ellipse(cx, cy, rx * 0.97, ry * 0.97, color, opacity=0.9)
    s.Ellipse(cx, cy, rx * 0.8, ry * 0.8, 'none', Dark(color, 0.12), 1)
    for i in range(n):
        px, py = Polar(0, 0, 1, i * 360.0 / n)
        s.Circle(cx + px * rx * 0.88, cy + py * ry * 0.88, 1.3, Dark(color, 0.14))


def Ribbon(s, cx, cy, w, h, text, size, color=TERRACOTTA, ink=CREAM_LIGHT, family=FONT_SERIF):
    """A title on a ribbon with folded ends, centred on (cx, cy)."""
    left, right = cx - w / 2, cx + w / 2
    top, bottom = cy - h / 2, cy + h / 2
    fold = h * 0.55
    dark = Dark(color, 0.35)
    SoftShadow(s, cx + 2, bottom + 3, w / 2, 3, 0.25)
    for side in (-1, 1):
        ex = left if side < 0 else right
        outer = ex + side * fold * 1.3
        s.Polygon([(ex - side * 6, top + fold * 0.5), (outer, top + fold * 0.5), (outer - side * fold * 0.55, cy + fold * 0.5 - 1),
                   (outer, bottom + fold * 0.5), (ex - side * 6, bottom + fold * 0.5)], Dark(color, 0.15), OUT, 1.2)
        s.Polygon([(ex, bottom), (ex - side * 6, bottom + fold * 0.5), (ex - side * 6, bottom)], dark, OUT, 1)
    s.Rect(left, top, w, h, s.Linear([(0, Light(color, 0.2)), (0.5, color), (1, Dark(color, 0.12))]), OUT, 1.4)
    s.Line(left + 3, top + 3.5, right - 3, top + 3.5, Light(color, 0.45), 1, opacity=0.8)
    s.Line(left + 3, bottom - 3.5, right - 3, bottom - 3.5, Dark(color, 0.3), 1, opacity=0.8)
    s.Text(cx + 1, cy + size * 0.36 + 1, text, size, Dark(color, 0.5), family=family, weight='bold', style='italic', opacity=0.6)
    s.Text(cx, cy + size * 0.36, text, size, ink, family=family, weight='bold', style='italic')


def Title(s, cx, y, text, size, color=DEEP_RED, halo=CREAM_LIGHT, family=FONT_SERIF, style='italic'):
    """Big lettering with a cream halo and a soft shadow; y is the baseline."""
    s.Text(cx + 2, y + 2, text, size, '#3a2010', family=family, weight='bold', style=style, opacity=0.3,
           extra=' filter="%s"' % s.Blur(1.5))
    s.Text(cx, y, text, size, halo, family=family, weight='bold', style=style, stroke=halo, sw=size * 0.16)
    s.Text(cx, y, text, size, color, family=family, weight='bold', style=style)


def Border(s, x, y, w, h, color=TERRACOTTA, inset=5):
    """A thin double frame inside the picture's edge, as in a printed book."""
    s.Rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, 'none', color, 1.6, opacity=0.8)
    s.Rect(x + inset + 3, y + inset + 3, w - 2 * inset - 6, h - 2 * inset - 6, 'none', color, 0.7, opacity=0.6)


def Vignette(s, w, h, strength=0.22):
    s.Rect(0, 0, w, h, s.Radial([(0.6, '#3a2010', 0), (1, '#3a2010', strength)], 0.5, 0.5, 0.75))


# ---------------------------------------------------------------- cross-stitch

def _DiamondMotif(u, v, period):
    """Colour index (0 none, 1 red, 2 dark, 3 honey, 4 olive) of the cell
    (u, v) in one repeat of the rushnyk band; v runs -3..3 across it."""
    u = u % period
    half = period // 2
    du = u - half // 2
    d = abs(du) + abs(v)
    if abs(du) <= 3:
        if d == 3:
            return 1
        if d == 1:
            return 2
        if d == 0:
            return 3
        if d == 2 and (du == 0 or v == 0):
            return 1
        return 0
    # between the diamonds: a small olive sprig crossed by red stitches
    dw = u - (half + half // 2)
    if abs(dw) <= 2:
        if dw == 0 and abs(v) <= 2:
            return 4
        if abs(dw) == abs(v) and abs(v) in (1, 2):
            return 4 if abs(v) == 2 else 1
    return 0


STITCH_COLOURS = {1: DEEP_RED, 2: '#3a1c16', 3: HONEY, 4: OLIVE_DARK}


def StitchBand(s, x, y, w, rows=13, cell=2, period=16, linen=LINEN, hem=Dark(LINEN, 0.12)):
    """A band of folk cross-stitch: a hem, a red line, a row of diamonds
    and sprigs, a red line and a hem; 'rows' cells tall, each 'cell' pixels."""
    h = rows * cell
    s.Rect(x, y, w, h, linen, extra=' shape-rendering="crispEdges"')
    cols = int(math.ceil(w / float(cell)))
    mid = rows // 2
    parts = []
    for r in range(rows):
        for c in range(cols):
            colour = None
            if r in (0, rows - 1):
                colour = hem
            elif r in (1, rows - 2):
                colour = DEEP_RED if (c % 4) != 3 else None
            elif abs(r - mid) <= 3:
                k = _DiamondMotif(c, r - mid, period)
                colour = STITCH_COLOURS.get(k)
            elif (r + c) % 2 == 0:
                colour = Dark(linen, 0.05)
            if colour:
                parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (
                    x + c * cell, y + r * cell, cell, cell, colour))
    s.Add('<g shape-rendering="crispEdges">%s</g>' % ''.join(parts))
    return h
