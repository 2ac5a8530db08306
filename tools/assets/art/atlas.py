"""Builds the atlas pages and their index, `sprites.txt`, from a folder of atlas folders."""

import json

from art import drawings, packing, png
from art.bitmap import CHANNELS, Bitmap
from art.tiles import PADDING, Tile
from support import AssetError, code_digest, digest, in_parallel, publish

_DEFAULT_SCALE = 1.5
_BACKGROUND_SIDE = 512  # A longer drawing gets a page of its own, at no more than one pixel to the unit.
_WHITE = None  # The key of the white block among the sprite names.
_WHITE_SIDE = 4
_CODE = code_digest(__file__, png.__file__)


class Page:
    """One texture: where each of its tiles lies, and the white block that plain fills sample."""

    def __init__(self, file, layout, tiles):
        self.file = file
        self._size = (layout.width, layout.height)
        self._white = layout.places[_WHITE]
        self._placed = [(tiles[name], place) for name, place in layout.places.items() if name is not _WHITE]

    def to_png(self, cache):
        key = digest(_CODE, self._size, self._white, [(tile.key, place) for tile, place in self._placed])
        return cache.get(key, lambda: self._compose(cache))

    def index_rows(self):
        yield "page", self.file, *self._size
        yield "white", self.file, *(corner + _WHITE_SIDE // 2 for corner in self._white)
        for tile, (x, y) in self._placed:
            drawing = tile.drawing
            pixels = (x + PADDING, y + PADDING, tile.width, tile.height)
            units = (f"{number:g}" for number in (drawing.width, drawing.height, *drawing.slices))
            yield "sprite", drawing.name, self.file, *pixels, *units

    def _compose(self, cache):
        page = Bitmap(*self._size)
        page.paste(Bitmap(_WHITE_SIDE, _WHITE_SIDE, b"\xff" * (_WHITE_SIDE**2 * CHANNELS)), *self._white)
        bitmaps = in_parallel(lambda placed: placed[0].bitmap(cache), self._placed)
        for bitmap, (_, place) in zip(bitmaps, self._placed):
            page.paste(bitmap, *place)
        return png.encode(page)


def build(source, output, cache):
    atlases = {folder: drawings.read_folder(folder) for folder in sorted(source.iterdir()) if folder.is_dir()}
    drawings.check_names_are_unique(drawing for atlas in atlases.values() for drawing in atlas)
    pages = [page for folder, atlas in atlases.items() for page in _lay_out(folder, atlas)]

    images = in_parallel(lambda page: page.to_png(cache), pages)
    files = {page.file: image for page, image in zip(pages, images)}
    rows = [row for page in pages for row in page.index_rows()]
    files["sprites.txt"] = "".join("\t".join(map(str, row)) + "\n" for row in rows).encode()
    publish(output, files, owned="*.png")


def _lay_out(folder, atlas):
    scale = _read_scale(folder / "atlas.json")
    small = {}
    groups = [small]
    for drawing in atlas:
        if max(drawing.width, drawing.height) > _BACKGROUND_SIDE:
            groups.append({drawing.name: Tile(drawing, min(scale, 1))})
        else:
            small[drawing.name] = Tile(drawing, scale)

    pages = []
    for tiles in groups:
        sizes = {name: tile.padded_size for name, tile in tiles.items()}
        try:
            layouts = packing.pack(sizes, {_WHITE: (_WHITE_SIDE, _WHITE_SIDE)})
        except ValueError as error:
            raise AssetError(f"{folder}: {error}") from None
        for layout in layouts:
            pages.append(Page(f"{folder.name}_{len(pages)}.png", layout, tiles))
    return pages


def _read_scale(path):
    if not path.exists():
        return _DEFAULT_SCALE
    try:
        scale = json.loads(path.read_bytes())["scale"]
        if 0 < scale <= _DEFAULT_SCALE:
            return scale
    except (ValueError, LookupError, TypeError):
        pass
    raise AssetError(f'{path}: expected {{"scale": S}}, with S above 0 and at most {_DEFAULT_SCALE}')
