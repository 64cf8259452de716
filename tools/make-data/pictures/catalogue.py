"""Every picture the cookbook shows: its file, its form, its size and the
function that draws it.

The sizes are those of the places the windows show them in: the recipe
pictures fit the picture window (505x603, picture centred, the OK button in
its top-left corner), the collection pictures fill the collection window
(457x337), the banner its 474x78 frame, the tips the did-you-know window's
193x244 picture, the strip the contents tree's 347x26 bands. The window
resources have the sizes of their controls; an animation strip holds its
frames side by side, each as wide as its control.
"""

import csv
import zlib

import animations
import dishes
import glyphs
import scenes


class CatalogueError(Exception):
    pass


class Picture:
    """One file to make. kind is gif, bmp, png (opaque) or png-alpha;
    frames is (count, frame width) for an animation strip, else None."""

    def __init__(self, name, folder, kind, width, height, draw, frames=None, plan=None):
        self.name = name
        self.plan = plan  # a recipe picture's plan (dishes.Plan), None for the others
        self.recipe = plan is not None
        self.folder = folder
        self.kind = kind
        self.width = width
        self.height = height
        self.draw = draw
        self.frames = frames


RECIPE_SIZE = (440, 360)
COLLECTION_SIZE = (457, 337)
TIP_SIZE = (193, 244)


def _Bind(function, *args):
    return lambda: function(*args)


def ReadPictureList(path):
    """The rows (file name, title, description) of the recipe picture list;
    lines starting with # are comments."""
    try:
        with open(path, encoding='utf-8') as f:
            text = f.read()
    except OSError as e:
        raise CatalogueError('%s: %s' % (path, e.strerror))
    rows = []
    seen = set()
    for number, row in enumerate(csv.reader(text.splitlines(), delimiter='\t', quoting=csv.QUOTE_NONE), 1):
        if not row or not ''.join(row).strip() or row[0].startswith('#'):
            continue
        if len(row) != 3 or not all(cell.strip() for cell in row):
            raise CatalogueError('%s:%d: wanted three tab-separated columns' % (path, number))
        name, title, description = (cell.strip() for cell in row)
        stem, dot, ext = name.partition('.')
        if ext.lower() != 'gif' or not 1 <= len(stem) <= 8 or not stem.isascii() or not stem.replace('_', '').isalnum():
            raise CatalogueError('%s:%d: %r is no 8.3 GIF file name' % (path, number, name))
        if name.lower() in seen:
            raise CatalogueError('%s:%d: %s is listed twice' % (path, number, name))
        seen.add(name.lower())
        rows.append((name.lower(), title, description))
    if not rows:
        raise CatalogueError('%s lists no picture' % path)
    return rows


def AllPictures(pictureList):
    pictures = []
    drawn = {}  # painter -> rows it has drawn so far
    for name, title, description in ReadPictureList(pictureList):
        try:
            plan = dishes.Plan(title, description)
        except dishes.NoDish as e:
            raise CatalogueError('%s (%s): %s' % (name, title, e))
        # each painter starts at a layout of its own, so that two painters' first dishes differ too
        ordinal = drawn.get(plan.painter, 0)
        drawn[plan.painter] = ordinal + 1
        plan.variant = ordinal + zlib.crc32(plan.painter.__name__.encode('ascii')) % len(dishes.LAYOUTS)
        pictures.append(Picture(name, 'data/gif', 'gif', *RECIPE_SIZE, draw=_Bind(dishes.Draw, plan, *RECIPE_SIZE),
                                plan=plan))

    for stem, draw in scenes.COLLECTIONS:
        pictures.append(Picture(stem + '.gif', 'data/gif', 'gif', *COLLECTION_SIZE, draw=draw))
    pictures.append(Picture('baner2.gif', 'data/gif', 'gif', 474, 78, scenes.Banner))
    for number in range(1, 9):
        pictures.append(Picture('%d.bmp' % number, 'data/gif', 'bmp', *TIP_SIZE, draw=_Bind(scenes.Tip, number)))
    pictures.append(Picture('10.bmp', 'data/gif', 'bmp', 347, 26, scenes.Strip))

    resources = 'src/app/resources'
    pictures.append(Picture('opening.png', resources, 'png', 350, 390, scenes.Opening))
    pictures.append(Picture('frame.png', resources, 'png', 161, 241, scenes.Frame))
    pictures.append(Picture('notebook.png', resources, 'png', 84, 84, scenes.Notebook))
    pictures.append(Picture('barcode.png', resources, 'png', 160, 100, scenes.Barcode))
    pictures.append(Picture('tips.png', resources, 'png', *TIP_SIZE, draw=scenes.TipsOpening))
    pictures.append(Picture('film.png', resources, 'png', scenes.FILM_W, scenes.FILM_H, scenes.Film))
    pictures.append(Picture('rating.png', resources, 'png', 70, 122, scenes.Rating))
    for stem, count, width, height, draw in animations.STRIPS:
        pictures.append(Picture(stem + '.png', resources, 'png', count * width, height, draw, frames=(count, width)))
    for stem, size, draw in glyphs.GLYPHS:
        pictures.append(Picture(stem + '.png', resources, 'png-alpha', size, size, draw))

    names = [p.folder + '/' + p.name for p in pictures]
    doubles = sorted({n for n in names if names.count(n) > 1})
    if doubles:
        raise CatalogueError('made twice: ' + ', '.join(doubles))
    return pictures
