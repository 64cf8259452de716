"""The button glyphs: small pictures on a transparent ground.

Each is drawn on a grid of 20 units and rendered at the size of the
buttons that carry it: 16 pixels for the standard kinds (OK, help, retry,
abort), which also sit on 20-pixel-high buttons, and 20 for the others,
whose buttons are 27 pixels high. Shapes are whole and half units, with one
dark outline, so that they stay crisp at that size.
"""

import math

from kit import *  # noqa: F401,F403
from kit import Svg, Dark, F

INK = '#3a2418'


def _Canvas(size):
    s = Svg(size, size)
    s.Open(k=size / 20.0)
    return s


def _Done(s):
    s.Close()
    return s


def Ok(size):
    s = _Canvas(size)
    s.Path('M 2.5 10.5 L 7.5 15.5 L 17.5 4', 'none', INK, 5.2)
    s.Path('M 2.5 10.5 L 7.5 15.5 L 17.5 4', 'none', '#3f9a2a', 3)
    s.Path('M 3.5 10 L 7.5 14', 'none', '#9ad86a', 1)
    return _Done(s)


def Help(size):
    s = _Canvas(size)
    s.Circle(10, 10, 8.6, s.Linear([(0, '#5a9ad8'), (1, '#1e4e9a')]), INK, 1.2)
    s.Path('M 7 7.6 C 7 4.6 13 4.6 13 7.6 C 13 9.8 10 9.8 10 12.2', 'none', '#ffffff', 2.2)
    s.Circle(10, 15.2, 1.3, '#ffffff')
    return _Done(s)


def Retry(size):
    # a curved arrow turning back to the left: "back"
    s = _Canvas(size)
    d = 'M 16.5 15 C 16.5 8 12 6 6.5 6.5'
    s.Path(d, 'none', INK, 4.6)
    s.Path(d, 'none', HONEY, 2.6)
    s.Polygon([(2, 6.5), (8, 1.8), (8, 11.2)], HONEY, INK, 1)
    return _Done(s)


def Abort(size):
    s = _Canvas(size)
    for d in ('M 4 4 L 16 16', 'M 16 4 L 4 16'):
        s.Path(d, 'none', INK, 5)
    for d in ('M 4 4 L 16 16', 'M 16 4 L 4 16'):
        s.Path(d, 'none', '#c8282a', 3)
    return _Done(s)


def About(size):
    # a chef's head and shoulders: the authors
    s = _Canvas(size)
    s.Path('M 3 19 C 3 13 7 12 10 12 C 13 12 17 13 17 19 Z', s.Linear([(0, TEAL), (1, Dark(TEAL, 0.3))]), INK, 1)
    s.Circle(10, 8.5, 3.6, '#f2c8a0', INK, 1)
    s.Path('M 5.5 5.5 C 4.5 2 8 1 10 2.5 C 12 1 15.5 2 14.5 5.5 Z', '#ffffff', INK, 1)
    return _Done(s)


def Book(size):
    s = _Canvas(size)
    s.Rect(3.5, 2.5, 13, 15.5, s.Linear([(0, '#c8383a'), (1, DEEP_RED_DARK)], 0, 0, 1, 0), INK, 1, rx=1)
    s.Rect(5, 2.5, 1.2, 15.5, '#5a1216')
    s.Rect(8, 6, 6.5, 3.5, HONEY_LIGHT, INK, 0.6)
    s.Path('M 16.5 16 L 5.5 16 L 5.5 18', 'none', CREAM, 1)
    return _Done(s)


def Forward(size):
    s = _Canvas(size)
    s.Polygon([(2, 7), (10, 7), (10, 2.5), (18, 10), (10, 17.5), (10, 13), (2, 13)],
              s.Linear([(0, '#8ad85a'), (1, '#2e8a1e')]), INK, 1.2)
    return _Done(s)


def List(size):
    s = _Canvas(size)
    s.Rect(3, 2, 14, 16, WHITE, INK, 1, rx=1)
    for i in range(4):
        y = 5.5 + i * 3.2
        s.Rect(5, y - 0.8, 1.6, 1.6, DEEP_RED)
        s.Line(8, y, 15, y, '#5a4a3a', 1.2)
    return _Done(s)


def Music(size):
    s = _Canvas(size)
    s.Path('M 7.5 15 L 7.5 4 L 16.5 2 L 16.5 13', 'none', INK, 1.8)
    s.Path('M 7.5 5.5 L 16.5 3.5', 'none', INK, 2.6)
    for x, y in ((5.5, 15.5), (14.5, 13.5)):
        s.Ellipse(x, y, 3, 2.3, TEAL, INK, 1, extra=' transform="rotate(-20 %s %s)"' % (F(x), F(y)))
    return _Done(s)


def Print(size):
    s = _Canvas(size)
    s.Rect(5.5, 1.5, 9, 6, WHITE, INK, 1)
    s.Rect(2, 7, 16, 7.5, s.Linear([(0, '#d8d2c4'), (1, '#8a847a')]), INK, 1, rx=1.5)
    s.Rect(5.5, 12, 9, 6.5, WHITE, INK, 1)
    s.Line(7, 14.5, 13, 14.5, '#7a6a5a', 0.8)
    s.Line(7, 16.5, 12, 16.5, '#7a6a5a', 0.8)
    s.Circle(15.5, 9.5, 0.9, '#3f9a2a')
    return _Done(s)


def Queue(size):
    # a page going into the print queue
    s = _Canvas(size)
    s.Path('M 3 2 L 11 2 L 14 5 L 14 18 L 3 18 Z', WHITE, INK, 1)
    s.Path('M 11 2 L 11 5 L 14 5', 'none', INK, 0.8)
    for i in range(4):
        s.Line(5, 7.5 + i * 2.5, 12, 7.5 + i * 2.5, '#8a7a6a', 0.8)
    s.Circle(15, 14.5, 4.3, '#3f9a2a', INK, 1)
    s.Path('M 15 12 L 15 17 M 12.5 14.5 L 17.5 14.5', 'none', '#ffffff', 1.6)
    return _Done(s)


def Rate(size):
    s = _Canvas(size)
    pts = []
    for i in range(10):
        r = 9 if i % 2 == 0 else 4
        a = math.radians(i * 36 - 90)
        pts.append((10 + r * math.cos(a), 10.6 + r * math.sin(a)))
    s.Polygon(pts, s.Linear([(0, '#ffe07a'), (1, '#d8901a')]), INK, 1)
    return _Done(s)


def Search(size):
    s = _Canvas(size)
    s.Line(12.5, 12.5, 17.5, 17.5, INK, 4.6)
    s.Line(12.5, 12.5, 17.5, 17.5, WOOD, 2.6)
    s.Circle(8.5, 8.5, 6, '#dff0f4', INK, 1.8)
    s.Path('M 5.5 7.5 A 3.5 3.5 0 0 1 8 5', 'none', '#ffffff', 1.4)
    return _Done(s)


def Secret(size):
    # the chef's toque: the cook's secrets
    s = _Canvas(size)
    s.Path('M 5 13 C 1 13 1 6 5 6.5 C 5 2 10 1 11 3.5 C 13 1 19 3 16 7 C 19 8 18 13 15 13 Z', WHITE, INK, 1)
    s.Rect(5, 13, 10, 5, s.Linear([(0, WHITE), (1, '#d8ccb0')]), INK, 1, rx=0.5)
    s.Line(8, 13, 8, 9, '#c8b898', 0.8)
    s.Line(12, 13, 12, 9, '#c8b898', 0.8)
    return _Done(s)


def Voice(size):
    # lips speaking: the spoken cues
    s = _Canvas(size)
    s.Path('M 2 10 C 5 5.5 8 6.5 10 8 C 12 6.5 15 5.5 18 10 C 15 15 5 15 2 10 Z', s.Linear([(0, '#e8585a'), (1, '#a8181e')]),
           INK, 1)
    s.Path('M 3 10 C 7 11 13 11 17 10', 'none', '#5a0a10', 1)
    s.Path('M 6 8.5 C 7.5 7.8 8.5 8 9 8.6', 'none', '#ffb0b0', 0.8)
    return _Done(s)


def _Size(draw, size):
    return lambda: draw(size)


GLYPHS = [
    ('g-ok', 16, _Size(Ok, 16)),
    ('g-help', 16, _Size(Help, 16)),
    ('g-retry', 16, _Size(Retry, 16)),
    ('g-abort', 16, _Size(Abort, 16)),
    ('g-about', 20, _Size(About, 20)),
    ('g-book', 20, _Size(Book, 20)),
    ('g-forward', 20, _Size(Forward, 20)),
    ('g-list', 20, _Size(List, 20)),
    ('g-music', 20, _Size(Music, 20)),
    ('g-print', 20, _Size(Print, 20)),
    ('g-queue', 20, _Size(Queue, 20)),
    ('g-rate', 20, _Size(Rate, 20)),
    ('g-search', 20, _Size(Search, 20)),
    ('g-secret', 20, _Size(Secret, 20)),
    ('g-voice', 20, _Size(Voice, 20)),
]
