#!/usr/bin/env python3
"""Shows drawings side by side with their names, as one PNG."""

import argparse
import base64
import fnmatch
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from art import drawings
from art.tiles import Tile
from support import AssetError, default_cache, in_parallel, run

GROUNDS = {"blue": ("#3a5194", "#ffffff"), "cream": ("#ffedc8", "#5b3418")}
SHEET_WIDTH = 1500
LONGEST_SIDE = 720
GAP = 12
CAPTION_HEIGHT = 18
LETTER_WIDTH = 7


def read_tiles(paths, pattern, scale):
    for path in map(Path.resolve, paths):
        for drawing in drawings.read_folder(path) if path.is_dir() else drawings.read_file(path):
            if fnmatch.fnmatch(drawing.name, pattern):
                yield Tile(drawing, min(scale, LONGEST_SIDE / max(drawing.width, drawing.height)))


def cell(tile, image, centre, top, ink):
    """The drawing, a faint frame that shows where it would be cut off, and its name."""
    box = f'x="{centre - tile.width // 2}" y="{top + CAPTION_HEIGHT}" width="{tile.width}" height="{tile.height}"'
    return (
        f'<rect {box} fill="none" stroke="{ink}" opacity=".15"/>'
        f'<image {box} href="data:image/png;base64,{base64.b64encode(image).decode()}"/>'
        f'<text x="{centre}" y="{top + CAPTION_HEIGHT - 5}" fill="{ink}">{escape(tile.drawing.name)}</text>'
    )


def compose(tiles, ground, ink):
    cache = default_cache()
    images = in_parallel(lambda tile: cache.get(f"{tile.key}.png", tile.to_png), tiles)
    cells = []
    left = top = right = bottom = GAP
    for tile, image in zip(tiles, images):
        width = max(tile.width, LETTER_WIDTH * len(tile.drawing.name))
        if left + width + GAP > SHEET_WIDTH:
            left, top = GAP, bottom
        cells.append(cell(tile, image, left + width // 2, top, ink))
        left += width + GAP
        right = max(right, left)
        bottom = max(bottom, top + CAPTION_HEIGHT + tile.height + GAP)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}" '
        f'font-family="sans-serif" font-size="12" text-anchor="middle">{"".join(cells)}</svg>'
    )
    return run(["rsvg-convert", "--unlimited", "--background-color", ground], document.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("sources", type=Path, nargs="+", help="SVG files or atlas folders")
    parser.add_argument("--ground", choices=GROUNDS, default="blue")
    parser.add_argument("--scale", type=float, default=1.5, help="pixels to the design unit")
    parser.add_argument("--only", default="*", metavar="PATTERN", help="sprite names to show, such as 'item_*'")
    arguments = parser.parse_args()
    try:
        tiles = list(read_tiles(arguments.sources, arguments.only, arguments.scale))
        if not tiles:
            raise AssetError("there are no such drawings")
        arguments.output.write_bytes(compose(tiles, *GROUNDS[arguments.ground]))
    except (AssetError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
