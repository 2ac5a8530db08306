"""Renders drawings to padded bitmaps, ready to be pasted on an atlas page."""

import math
import zlib
from pathlib import Path

from art import png
from art.bitmap import Bitmap
from support import AssetError, code_digest, digest, run

PADDING = 2

_CODE = code_digest(__file__, Path(__file__).with_name("bitmap.py"))


class Tile:
    """A drawing at one scale. `width` and `height` are its pixels, and `padded_size` adds the padding."""

    def __init__(self, drawing, scale):
        self.drawing = drawing
        self.width = math.ceil(drawing.width * scale)
        self.height = math.ceil(drawing.height * scale)
        self.padded_size = (self.width + 2 * PADDING, self.height + 2 * PADDING)
        self._document = drawing.document(self.width, self.height)
        self.key = digest(_CODE, self._document)

    def bitmap(self, cache):
        return Bitmap(*self.padded_size, zlib.decompress(cache.get(self.key, self._render)))

    def to_png(self):
        """The bare drawing, without padding."""
        try:
            return run(["rsvg-convert"], self._document.encode())
        except AssetError as error:
            raise AssetError(f"{self.drawing.source}: '{self.drawing.name}': {error}") from None

    def _render(self):
        return zlib.compress(png.decode(self.to_png()).extruded(PADDING).bled().pixels, 1)
