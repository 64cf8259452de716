"""Tests of the picture checks, of the picture list reader, and that the
catalogue makes every picture the program loads.

    /usr/bin/python3 -m unittest discover -s tools/make-data/pictures

The GIFs here are written byte by byte, so that each one breaks exactly one
rule of the program's decoder and the check must name that fault.
"""

import os
import re
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import checks  # noqa: E402
import dishes  # noqa: E402

PALETTE = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
PIXELS = [0, 1, 2, 3, 3, 2, 1, 0]  # 4x2


def Lzw(pixels, minCodeSize=2):
    """Codes for the pixels, each sent as a root code, with a clear code
    every second pixel so that the code size stays minCodeSize + 1."""
    clear, end = 1 << minCodeSize, (1 << minCodeSize) + 1
    codes = []
    for i, p in enumerate(pixels):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    size = minCodeSize + 1
    value, bits, out = 0, 0, bytearray()
    for c in codes:
        value |= c << bits
        bits += size
        while bits >= 8:
            out.append(value & 0xFF)
            value >>= 8
            bits -= 8
    if bits:
        out.append(value)
    return bytes(out)


def Gif(signature=b'GIF87a', globalTable=True, extension=b'', imageFlags=0, data=None, cut=0, width=4, height=2):
    flags = 0x80 | 0x01 if globalTable else 0
    out = signature + struct.pack('<HHBBB', width, height, flags, 0, 0)
    if globalTable:
        out += b''.join(bytes(c) for c in PALETTE)
    out += extension
    out += b',' + struct.pack('<HHHHB', 0, 0, width, height, imageFlags)
    if imageFlags & 0x80:
        out += b''.join(bytes(c) for c in PALETTE)
    lzw = Lzw(PIXELS) if data is None else data
    out += bytes([2, len(lzw)]) + lzw + b'\x00;'
    return out[:len(out) - cut] if cut else out


class GifCheck(unittest.TestCase):
    def testAcceptsTheSubsetAndDecodesEveryPixel(self):
        indices, palette, size = checks.DecodeGifLikeTheProgram(Gif())
        self.assertEqual(size, (4, 2))
        self.assertEqual(indices, PIXELS)
        self.assertEqual(palette, PALETTE)

    def testRefusesWhatTheProgramRefuses(self):
        graphicControl = b'!\xf9\x04\x00\x00\x00\x00\x00'
        cases = [
            ('GIF89a signature', dict(signature=b'GIF89a'), 'signature'),
            ('extension before the image', dict(extension=graphicControl), 'extension'),
            ('no global colour table', dict(globalTable=False), 'no global colour table'),
            ('local colour table', dict(imageFlags=0x81), 'local colour table'),
            ('interlaced', dict(imageFlags=0x40), 'interlaced'),
            ('file cut in its data', dict(cut=8), 'unexpected end'),
            ('code beyond the table', dict(data=bytes([0xCC, 0x0B])), 'above the next free slot'),
            ('row wider than the decoder takes', dict(width=2050, height=1), 'image size'),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                with self.assertRaises(checks.CheckError) as caught:
                    checks.DecodeGifLikeTheProgram(Gif(**args))
                self.assertIn(message, str(caught.exception))


def Bmp8(rows, palette, bottomUp=True):
    height, width = len(rows), len(rows[0])
    rowBytes = (width + 3) // 4 * 4
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    ordered = list(reversed(rows)) if bottomUp else rows
    data = b''.join(bytes(r) + b'\x00' * (rowBytes - width) for r in ordered)
    header = b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height if bottomUp else -height, 1, 8, 0, len(data), 0, 0,
                       len(palette), 0)
    return header + info + table + data


class BmpReader(unittest.TestCase):
    def testReadsRowsTopFirstWhicheverWayTheyAreStored(self):
        rows = [[0, 1, 2], [3, 2, 1]]
        for bottomUp in (True, False):
            with self.subTest(bottomUp=bottomUp):
                width, height, pixels = checks.BmpPixels(Bmp8(rows, PALETTE, bottomUp))
                self.assertEqual((width, height), (3, 2))
                self.assertEqual(pixels, [[PALETTE[i] for i in r] for r in rows])

    def testRefusesAPixelBeyondItsTable(self):
        with self.assertRaises(checks.CheckError):
            checks.BmpPixels(Bmp8([[0, 5]], PALETTE))


class PictureList(unittest.TestCase):
    def Read(self, text):
        handle, path = tempfile.mkstemp(suffix='.tsv')
        with os.fdopen(handle, 'w', encoding='utf-8') as f:
            f.write(text)
        try:
            return catalogue.ReadPictureList(path)
        finally:
            os.unlink(path)

    def testReadsRowsAndSkipsComments(self):
        rows = self.Read('# file\ttitle\tpicture\nBorsch.gif\tБорщ\tA plate of borscht\n\n')
        self.assertEqual(rows, [('borsch.gif', 'Борщ', 'A plate of borscht')])

    def testRefusesBadRows(self):
        cases = [
            ('two columns', 'a.gif\tБорщ\n', 'three'),
            ('an empty description', 'a.gif\tБорщ\t \n', 'three'),
            ('a name longer than 8.3', 'borschtsch.gif\tБорщ\tsoup\n', '8.3'),
            ('not a GIF', 'a.bmp\tБорщ\tsoup\n', '8.3'),
            ('a name twice, in another case', 'a.gif\tБорщ\tsoup\nA.GIF\tЩи\tsoup\n', 'twice'),
            ('no rows at all', '# only a comment\n', 'no picture'),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                with self.assertRaises(catalogue.CatalogueError) as caught:
                    self.Read(text)
                self.assertIn(message, str(caught.exception))


class DishPlan(unittest.TestCase):
    def testTheDishNamedFirstInTheVocabularyWins(self):
        # "baked apples" names a tray of apples, but a roast duck comes first
        plan = dishes.Plan('Утка с яблоками', 'A roast duck on a platter surrounded by baked apples')
        self.assertEqual(plan.painter.__name__, 'RoastOnPlatter')

    def testAWordTheDishDrawsIsNoSide(self):
        plan = dishes.Plan('Борщ', 'A plate of borscht with sour cream and dill; garlic pampushki beside it')
        dishes.Draw(plan)
        sides = [phrase for phrase, kind, painter in dishes.Sides(plan)]
        self.assertIn('pampushki', sides)
        self.assertNotIn('dill', sides)

    def testAnUnknownDishStopsTheRun(self):
        with self.assertRaises(dishes.NoDish):
            dishes.Plan('Нечто', 'Something nobody can draw')


def _Picture(width, height, paint):
    """indices, a grey palette and the size of a picture painted by paint(x, y) -> 0..255."""
    return [paint(x, y) for y in range(height) for x in range(width)], [(i, i, i) for i in range(256)], (width, height)


class NearIdentical(unittest.TestCase):
    W, H = 220, 180

    def Hash(self, paint, top=20):
        return checks.PictureHash(*_Picture(self.W, self.H, paint), top=top)

    def testTheSameCompositionInOtherColoursIsClose(self):
        disc = lambda cx, bright, dark: lambda x, y: bright if (x - cx) ** 2 + (y - 100) ** 2 < 60 ** 2 else dark
        plain = self.Hash(disc(110, 220, 60))
        self.assertLessEqual(checks.HashDistance(plain, self.Hash(disc(110, 180, 20))), 4)
        # the same disc at the other side of the picture is another composition
        self.assertGreater(checks.HashDistance(plain, self.Hash(disc(40, 220, 60))), 40)

    def testTheTitleBandIsLeftOut(self):
        base = lambda x, y: (x * 7 + y * 3) % 256
        titled = lambda x, y: 255 if y < 20 and x % 9 < 4 else base(x, y)
        self.assertEqual(self.Hash(base), self.Hash(titled))
        self.assertNotEqual(self.Hash(base, top=0), self.Hash(titled, top=0))

    def testClosestPairsComeFirst(self):
        pairs = checks.ClosestPairs({'a.gif': 0b1111, 'b.gif': 0b1110, 'c.gif': 0})
        self.assertEqual(pairs, [(1, 'a.gif', 'b.gif'), (3, 'b.gif', 'c.gif'), (4, 'a.gif', 'c.gif')])


class ProgramResources(unittest.TestCase):
    """The program loads its window pictures by name (ResourceImage("tips")
    is :/tips.png) and its button glyphs by name too; a name the catalogue
    does not make is a window shown without its picture."""

    ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    LOADS = re.compile(r'ResourceImage\("([^"]+)"\)|SetGlyph\("([^"]+)"\)|"(g-[a-z-]+)"')

    def NamesTheProgramLoads(self):
        names = set()
        for folder, _, files in os.walk(os.path.join(self.ROOT, 'src')):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    with open(os.path.join(folder, name), encoding='utf-8') as f:
                        for match in self.LOADS.finditer(f.read()):
                            names.add(next(g for g in match.groups() if g))
        return names

    def testEveryPictureTheProgramLoadsIsMade(self):
        pictures = catalogue.AllPictures(os.path.join(self.ROOT, 'tools', 'make-data', 'recipes', 'pictures.tsv'))
        made = {p.name[:-len('.png')]: p for p in pictures if p.folder == 'src/app/resources'}
        loaded = self.NamesTheProgramLoads()
        self.assertIn('tips', loaded)  # the scan itself finds the names
        self.assertEqual(sorted(loaded - set(made)), [])
        for name in sorted(n for n in loaded if n.startswith('g-')):
            with self.subTest(name):
                self.assertEqual(made[name].kind, 'png-alpha')  # a glyph keeps its transparent ground


if __name__ == '__main__':
    unittest.main()
