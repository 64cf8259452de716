"""Read-back checks of the written pictures.

The GIF check decodes the file by the rules of the program's own decoder
(src/controls/GifImg): GIF signature, a global colour table, the image
separator directly after it (an extension block "!" there is refused), a
minimum code size of 2..9, codes packed least significant bit first in
sub-blocks, a code table of 4096 entries that must be cleared as soon as it
is full, and at most 2049 pixels a row. The pixels it gets are then compared
with ImageMagick's own decode of the same file, so a file passes only when
both decoders agree on every pixel.
"""

import struct


class CheckError(Exception):
    pass


MAX_ROW = 2049


class _Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def Take(self, n):
        if self.pos + n > len(self.data):
            raise CheckError('unexpected end of file at byte %d' % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def Byte(self):
        return self.Take(1)[0]


def DecodeGifLikeTheProgram(data):
    """Returns (indices, palette, (width, height)) or raises CheckError."""
    r = _Reader(data)
    header = r.Take(6)
    if header != b'GIF87a':
        raise CheckError('signature %r, wanted GIF87a' % header)
    _, _, flags, _, _ = struct.unpack('<HHBBB', r.Take(7))
    if not flags & 0x80:
        raise CheckError('no global colour table')
    count = 2 ** ((flags & 7) + 1)
    table = r.Take(3 * count)
    palette = [tuple(table[i * 3:i * 3 + 3]) for i in range(count)]
    separator = r.Byte()
    if separator == 0x21:
        raise CheckError('an extension block stands before the first image')
    if separator != 0x2C:
        raise CheckError('byte 0x%02x after the colour table, wanted the image separator' % separator)
    _, _, width, height, imageFlags = struct.unpack('<HHHHB', r.Take(9))
    if imageFlags & 0x80:
        raise CheckError('the image has a local colour table')
    if imageFlags & 0x40:
        raise CheckError('the image is interlaced')
    if width == 0 or height == 0 or width > MAX_ROW:
        raise CheckError('image size %dx%d' % (width, height))
    indices = _DecodeLzw(r, width * height)
    if len(indices) != width * height:
        raise CheckError('%d pixels decoded, wanted %d' % (len(indices), width * height))
    return indices, palette, (width, height)


def _DecodeLzw(r, wanted):
    minCodeSize = r.Byte()
    if not 2 <= minCodeSize <= 9:
        raise CheckError('minimum code size %d' % minCodeSize)
    clearCode = 1 << minCodeSize
    endCode = clearCode + 1
    maxRoot = clearCode - 1
    codeSize = minCodeSize + 1
    nextSlot = endCode + 1
    topSlot = 1 << codeSize
    prefix = [0] * 4096
    suffix = [0] * 4096
    state = {'bitsLeft': 0, 'blockLeft': 0, 'block': b'', 'index': 0, 'current': 0}

    def ReadBlock():
        length = r.Byte()
        if length == 0:
            raise CheckError('empty data sub-block while codes are still needed')
        state['block'] = r.Take(length)
        state['index'] = 0
        state['blockLeft'] = length

    def NextByte():
        if state['blockLeft'] <= 0:
            ReadBlock()
        b = state['block'][state['index']]
        state['index'] += 1
        state['blockLeft'] -= 1
        return b

    def NextCode():
        if state['bitsLeft'] == 0:
            state['current'] = NextByte()
            state['bitsLeft'] = 8
        code = state['current'] >> (8 - state['bitsLeft'])
        while codeSize > state['bitsLeft']:
            state['current'] = NextByte()
            code |= state['current'] << state['bitsLeft']
            state['bitsLeft'] += 8
        state['bitsLeft'] -= codeSize
        return code & ((1 << codeSize) - 1)

    def String(c):
        out = []
        while c > maxRoot:
            out.append(suffix[c])
            c = prefix[c]
        out.append(c)
        out.reverse()
        return out

    pixels = []
    old = 0
    full = False
    c = NextCode()
    # Each code yields at least one pixel, so the image size bounds the loop.
    for _ in range(wanted + 2):
        if c == endCode:
            break
        if c == clearCode:
            codeSize = minCodeSize + 1
            nextSlot = endCode + 1
            topSlot = 1 << codeSize
            while c == clearCode:
                c = NextCode()
            if c == endCode:
                raise CheckError('a clear code followed by the end code')
            if c >= nextSlot:
                c = 0
            old = c
            pixels.append(c)
        else:
            if c > nextSlot:
                raise CheckError('code %d above the next free slot %d' % (c, nextSlot))
            # A code one past the table (the KwKwK case) names the entry
            # about to be made: old's string and its own first pixel.
            known = c < nextSlot
            first = String(c if known else old)[0]
            prefix[nextSlot] = old
            suffix[nextSlot] = first
            nextSlot += 1
            if nextSlot >= topSlot:
                if codeSize < 12:
                    topSlot <<= 1
                    codeSize += 1
                else:
                    full = True
            pixels.extend(String(c))
            old = c
        c = NextCode()
        if full and c != clearCode:
            raise CheckError('the code table is full and no clear code follows')
        full = False
    else:
        raise CheckError('no end code after the image')
    return pixels


def CompareWithImageMagick(path, indices, palette, size, run):
    width, height = size
    rgb = run(['convert', str(path), '-depth', '8', 'rgb:-'])
    if len(rgb) != width * height * 3:
        raise CheckError('ImageMagick decodes %d bytes, wanted %d' % (len(rgb), width * height * 3))
    for i, index in enumerate(indices):
        if index >= len(palette):
            raise CheckError('pixel %d uses colour %d beyond the table' % (i, index))
        if palette[index] != tuple(rgb[i * 3:i * 3 + 3]):
            raise CheckError('pixel (%d, %d) decodes differently from ImageMagick' % (i % width, i // width))


def Bmp24Size(data):
    if data[:2] != b'BM' or len(data) < 54:
        raise CheckError('not a BMP file')
    offset, = struct.unpack('<I', data[10:14])
    headerSize, width, height, planes, bits, compression = struct.unpack('<IiiHHI', data[14:34])
    if headerSize < 40 or planes != 1 or bits != 24 or compression != 0:
        raise CheckError('BMP of %d bits, compression %d; wanted 24 bits uncompressed' % (bits, compression))
    rowBytes = (width * 3 + 3) // 4 * 4
    if offset + rowBytes * abs(height) > len(data):
        raise CheckError('BMP pixel data cut short')
    return width, abs(height)


def PngSize(data, alpha):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        raise CheckError('not a PNG file')
    width, height, depth, colourType = struct.unpack('>IIBB', data[16:26])
    wanted = 6 if alpha else 2
    if depth != 8 or colourType != wanted:
        raise CheckError('PNG colour type %d depth %d, wanted type %d depth 8' % (colourType, depth, wanted))
    return width, height


def ExpectSize(size, picture):
    if tuple(size) != (picture.width, picture.height):
        raise CheckError('size %dx%d, wanted %dx%d' % (size[0], size[1], picture.width, picture.height))


def FramesDiffer(path, picture, run):
    """Each frame of an animation strip must differ visibly from the next
    (and the last from the first, since the strips loop)."""
    count, frameWidth = picture.frames
    width, height = picture.width, picture.height
    rgb = run(['convert', str(path), '-alpha', 'off', '-depth', '8', 'rgb:-'])

    def Pixel(x, y):
        i = (y * width + x) * 3
        return rgb[i:i + 3]

    for f in range(count):
        g = (f + 1) % count
        columns = min(frameWidth, width - f * frameWidth, width - g * frameWidth)
        changed = 0
        for y in range(height):
            for x in range(columns):
                a = Pixel(f * frameWidth + x, y)
                b = Pixel(g * frameWidth + x, y)
                if sum(abs(a[k] - b[k]) for k in range(3)) > 48:
                    changed += 1
        if changed < max(20, columns * height // 200):
            raise CheckError('frames %d and %d differ in only %d pixels' % (f, g, changed))


def BmpPixels(data):
    """(width, height, rows of (r, g, b) top first) of an uncompressed 8- or
    24-bit BMP file image."""
    if data[:2] != b'BM' or len(data) < 54:
        raise CheckError('not a BMP file image')
    offset, = struct.unpack('<I', data[10:14])
    headerSize, width, height, planes, bits, compression = struct.unpack('<IiiHHI', data[14:34])
    if planes != 1 or bits not in (8, 24) or compression != 0:
        raise CheckError('BMP of %d bits, compression %d' % (bits, compression))
    palette = []
    if bits == 8:
        used, = struct.unpack('<I', data[46:50])
        count = used or 256
        start = 14 + headerSize
        for i in range(count):
            b, g, r = data[start + 4 * i:start + 4 * i + 3]
            palette.append((r, g, b))
    rowBytes = (width * bits // 8 + 3) // 4 * 4
    if offset + rowBytes * abs(height) > len(data):
        raise CheckError('BMP pixel data cut short')
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * rowBytes:offset + (y + 1) * rowBytes]
        if bits == 8:
            pixels = []
            for x in range(width):
                if row[x] >= len(palette):
                    raise CheckError('BMP pixel uses colour %d beyond its table' % row[x])
                pixels.append(palette[row[x]])
        else:
            pixels = [(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)]
        rows.append(pixels)
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def CompareWithTheProgram(path, indices, palette, size, run):
    """The program's own decoder (snedaria-data decode-gif) must accept the
    file and show the same pixels."""
    import os
    import tempfile
    width, height = size
    handle, bmp = tempfile.mkstemp(suffix='.bmp')
    os.close(handle)
    try:
        run(['snedaria-data', 'decode-gif', str(path), bmp])
        with open(bmp, 'rb') as f:
            bw, bh, rows = BmpPixels(f.read())
    finally:
        os.unlink(bmp)
    if (bw, bh) != (width, height):
        raise CheckError("the program's decoder gives %dx%d, wanted %dx%d" % (bw, bh, width, height))
    for y in range(height):
        for x in range(width):
            if rows[y][x] != palette[indices[y * width + x]]:
                raise CheckError("pixel (%d, %d) shows differently in the program's decoder" % (x, y))


# ---------------------------------------------------------------- near-identical pictures

# The hash leaves out the band at the top where every recipe picture carries its title: the words
# differ on every picture and would hide two drawings that are the same.
HASH_TOP = 70
HASH_COLUMNS, HASH_ROWS = 17, 16


def PictureHash(indices, palette, size, top=HASH_TOP):
    """A 256-bit difference hash of the decoded picture below its title band: the grey picture
    averaged into 17 x 16 cells, one bit a cell pair, set where a cell is brighter than its right
    neighbour. Two drawings of the same composition differ in few bits whatever their colours."""
    width, height = size
    grey = [(299 * r + 587 * g + 114 * b) // 1000 for r, g, b in palette]
    sums = [[0] * HASH_COLUMNS for _ in range(HASH_ROWS)]
    counts = [[0] * HASH_COLUMNS for _ in range(HASH_ROWS)]
    band = height - top
    columnOf = [x * HASH_COLUMNS // width for x in range(width)]
    for y in range(top, height, 2):
        row = (y - top) * HASH_ROWS // band
        sumRow, countRow = sums[row], counts[row]
        line = indices[y * width:(y + 1) * width]
        for x in range(0, width, 2):
            c = columnOf[x]
            sumRow[c] += grey[line[x]]
            countRow[c] += 1
    value = 0
    for row in range(HASH_ROWS):
        means = [sums[row][c] / max(1, counts[row][c]) for c in range(HASH_COLUMNS)]
        for c in range(HASH_COLUMNS - 1):
            value = value << 1 | (means[c] > means[c + 1])
    return value


def HashDistance(a, b):
    return bin(a ^ b).count('1')


def ClosestPairs(hashes):
    """Every pair of named hashes with its distance, closest first."""
    names = sorted(hashes)
    pairs = [(HashDistance(hashes[a], hashes[b]), a, b) for i, a in enumerate(names) for b in names[i + 1:]]
    return sorted(pairs)
