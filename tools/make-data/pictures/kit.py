"""The drawing kit: an SVG canvas and the house palette.

Every picture of the cookbook is one Svg canvas filled by the functions of
objects.py and scenes.py. The canvas keeps its gradients and filters in
<defs> and hands out ids, so a scene never has to name them itself.

The style: flat shapes with soft gradients, a dark brown outline (never
black), warm kitchen colours, a soft blurred shadow under each object.
"""

import math
from xml.sax.saxutils import escape

# The house palette.
CREAM = '#f7eed8'
CREAM_LIGHT = '#fcf7ea'
CREAM_DARK = '#ead9b4'
LINEN = '#efe2c4'
TERRACOTTA = '#c4643a'
TERRACOTTA_DARK = '#97452a'
OLIVE = '#7d8c3a'
OLIVE_DARK = '#56632a'
OLIVE_LIGHT = '#a8b55a'
HONEY = '#e2a33c'
HONEY_LIGHT = '#f4cd72'
DEEP_RED = '#a3282b'
DEEP_RED_DARK = '#741b1e'
WOOD = '#b37a49'
WOOD_DARK = '#7f5130'
WOOD_LIGHT = '#d3a06b'
BROWN = '#6b3f24'
OUT = '#4a2c1d'  # the outline colour of every object
WHITE = '#fffdf6'
STEEL = '#b9b6ae'
STEEL_DARK = '#7d7a73'
COPPER = '#c57a45'
TEAL = '#3e7f7a'

FONT_SERIF = 'PT Serif'
FONT_SANS = 'PT Sans'
FONT_MONO = 'DejaVu Sans Mono'


def Hex(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def Mix(a, b, t):
    """Colour a moved the fraction t of the way towards b."""
    ra, ga, ba = Hex(a)
    rb, gb, bb = Hex(b)
    return '#%02x%02x%02x' % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def Light(c, t=0.35):
    return Mix(c, '#ffffff', t)


def Dark(c, t=0.3):
    return Mix(c, '#000000', t)


def F(v):
    """A number as SVG wants it: short, no trailing zeros."""
    s = '%.3f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def Pts(points):
    return ' '.join('%s,%s' % (F(x), F(y)) for x, y in points)


def Polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


class Svg:
    """One picture under construction."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.nextId = 0
        self.cache = {}

    def NewId(self, prefix):
        self.nextId += 1
        return '%s%d' % (prefix, self.nextId)

    def Add(self, text):
        self.body.append(text)

    # Gradients are cached by their description, so a hundred tomatoes
    # share one gradient definition.
    def Linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ('lin', tuple(stops), x1, y1, x2, y2, user)
        if key in self.cache:
            return 'url(#%s)' % self.cache[key]
        gid = self.NewId('l')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        parts = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>' %
                 (gid, F(x1), F(y1), F(x2), F(y2), units)]
        parts += [self._Stop(s) for s in stops]
        parts.append('</linearGradient>')
        self.defs.append(''.join(parts))
        self.cache[key] = gid
        return 'url(#%s)' % gid

    def Radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ('rad', tuple(stops), cx, cy, r, fx, fy)
        if key in self.cache:
            return 'url(#%s)' % self.cache[key]
        gid = self.NewId('r')
        focus = ''
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (F(fx), F(fy))
        parts = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>' %
                 (gid, F(cx), F(cy), F(r), focus)]
        parts += [self._Stop(s) for s in stops]
        parts.append('</radialGradient>')
        self.defs.append(''.join(parts))
        self.cache[key] = gid
        return 'url(#%s)' % gid

    @staticmethod
    def _Stop(stop):
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        extra = '' if opacity == 1 else ' stop-opacity="%s"' % F(opacity)
        return '<stop offset="%s" stop-color="%s"%s/>' % (F(offset), colour, extra)

    def Blur(self, deviation):
        key = ('blur', deviation)
        if key in self.cache:
            return 'url(#%s)' % self.cache[key]
        fid = self.NewId('f')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, F(deviation)))
        self.cache[key] = fid
        return 'url(#%s)' % fid

    def ClipRect(self, x, y, w, h):
        cid = self.NewId('c')
        self.defs.append('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' %
                         (cid, F(x), F(y), F(w), F(h)))
        return 'url(#%s)' % cid

    def ClipPath(self, d):
        cid = self.NewId('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return 'url(#%s)' % cid

    # Groups: every object is drawn around its own origin and placed with
    # a transform, so one function serves every size and angle.
    def Open(self, x=0, y=0, k=1, rotate=0, opacity=1, clip=None, extra='', squash=1):
        t = []
        if x or y:
            t.append('translate(%s %s)' % (F(x), F(y)))
        if rotate:
            t.append('rotate(%s)' % F(rotate))
        if k != 1 or squash != 1:
            t.append('scale(%s %s)' % (F(k), F(k * squash)))
        attrs = ''
        if t:
            attrs += ' transform="%s"' % ' '.join(t)
        if opacity != 1:
            attrs += ' opacity="%s"' % F(opacity)
        if clip:
            attrs += ' clip-path="%s"' % clip
        self.Add('<g%s%s>' % (attrs, extra))

    def Close(self):
        self.Add('</g>')

    def Shape(self, tag, fill='none', stroke=None, sw=0, opacity=1, extra='', **geometry):
        attrs = ''.join(' %s="%s"' % (k.replace('_', '-'), F(v) if isinstance(v, (int, float)) else v)
                        for k, v in geometry.items())
        attrs += ' fill="%s"' % fill
        if stroke and sw:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, F(sw))
        if opacity != 1:
            attrs += ' opacity="%s"' % F(opacity)
        self.Add('<%s%s%s/>' % (tag, attrs, extra))

    def Rect(self, x, y, w, h, fill, stroke=None, sw=0, rx=0, opacity=1, extra=''):
        if rx:
            self.Shape('rect', fill, stroke, sw, opacity, extra, x=x, y=y, width=w, height=h, rx=rx)
        else:
            self.Shape('rect', fill, stroke, sw, opacity, extra, x=x, y=y, width=w, height=h)

    def Circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=1, extra=''):
        self.Shape('circle', fill, stroke, sw, opacity, extra, cx=cx, cy=cy, r=r)

    def Ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, opacity=1, extra=''):
        self.Shape('ellipse', fill, stroke, sw, opacity, extra, cx=cx, cy=cy, rx=rx, ry=ry)

    def Path(self, d, fill='none', stroke=None, sw=0, opacity=1, extra=''):
        self.Shape('path', fill, stroke, sw, opacity, extra, d=d)

    def Line(self, x1, y1, x2, y2, stroke, sw, opacity=1):
        self.Shape('line', 'none', stroke, sw, opacity, x1=x1, y1=y1, x2=x2, y2=y2)

    def Polygon(self, points, fill, stroke=None, sw=0, opacity=1):
        self.Shape('polygon', fill, stroke, sw, opacity, points=Pts(points))

    def Polyline(self, points, stroke, sw, opacity=1):
        self.Shape('polyline', 'none', stroke, sw, opacity, points=Pts(points))

    def Text(self, x, y, text, size, fill, family=FONT_SERIF, weight='normal', style='normal',
             anchor='middle', stroke=None, sw=0, opacity=1, spacing=0, extra=''):
        attrs = ' x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" font-style="%s"' % (
            F(x), F(y), family, F(size), weight, style)
        attrs += ' text-anchor="%s" fill="%s"' % (anchor, fill)
        if spacing:
            attrs += ' letter-spacing="%s"' % F(spacing)
        if stroke and sw:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, F(sw))
        if opacity != 1:
            attrs += ' opacity="%s"' % F(opacity)
        self.Add('<text%s%s>%s</text>' % (attrs, extra, escape(text)))

    def Render(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.width, self.height, self.width, self.height,
                                               ''.join(self.defs), '\n'.join(self.body)))


def SoftShadow(s, cx, cy, rx, ry, opacity=0.28, blur=None):
    """The blurred shadow that sits every object on its table."""
    if blur is None:
        blur = max(1.0, ry * 0.45)
    s.Ellipse(cx, cy, rx, ry, '#3a2010', opacity=opacity, extra=' filter="%s"' % s.Blur(blur))


def Shade(s, base, angle='v'):
    """A soft top-lit gradient of one colour."""
    if angle == 'v':
        return s.Linear([(0, Light(base, 0.28)), (0.55, base), (1, Dark(base, 0.22))])
    return s.Linear([(0, Light(base, 0.25)), (0.5, base), (1, Dark(base, 0.25))], 0, 0, 1, 0)


def Ball(s, base, fx=0.35, fy=0.3):
    """A round-object gradient lit from the upper left."""
    return s.Radial([(0, Light(base, 0.45)), (0.45, base), (1, Dark(base, 0.3))], 0.42, 0.4, 0.62,
                    fx, fy)
