"""Turns source files into drawings: one small, self-contained SVG document for each sprite."""

import functools
from dataclasses import dataclass
from pathlib import Path
from xml.etree.ElementTree import Element
from xml.sax.saxutils import escape

from art import palette
from art.svg import SvgFile, to_markup
from support import AssetError

_UNDRAWN_TAGS = {"defs", "style", "title", "desc", "metadata"}
# The other attributes of a root or symbol, such as fill, are inherited by what it holds.
_FRAME_ATTRIBUTES = {"id", "x", "y", "width", "height", "viewBox", "version", "data-slice", "data-colours"}


@dataclass(frozen=True)
class Drawing:
    """One sprite. Its size and slices (left, top, right, bottom) are in design units."""

    name: str
    source: Path
    width: float
    height: float
    slices: tuple
    view_box: tuple
    content: str

    def document(self, pixel_width, pixel_height):
        """An SVG document in which the drawing fills exactly that many pixels."""
        view_box = " ".join(f"{number:g}" for number in self.view_box)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixel_width}" height="{pixel_height}" '
            f'viewBox="{view_box}" preserveAspectRatio="none">{self.content}</svg>'
        )


def read_folder(folder):
    """The drawings of every file in an atlas folder."""
    paths = sorted(path for path in folder.glob("*.svg") if not path.name.startswith("_"))
    return [drawing for path in paths for drawing in read_file(path)]


def read_file(path):
    """The drawings of a file: one for each top-level symbol or, if it has none, the file itself."""
    source = SvgFile(path, _libraries(path.parent) + _libraries(path.parent.parent))
    frames = source.root.findall("symbol") or [source.root]
    return [drawing for frame in frames for drawing in _read_frame(source, frame)]


def check_names_are_unique(drawings):
    sources = {}
    for drawing in drawings:
        if drawing.name in sources:
            raise AssetError(f"{drawing.source}: duplicate sprite name '{drawing.name}', see {sources[drawing.name]}")
        sources[drawing.name] = drawing.source


@functools.cache
def _libraries(folder):
    return tuple(SvgFile(path) for path in sorted(folder.glob("_*.svg")))


def _read_frame(source, frame):
    name = source.path.stem if frame is source.root else frame.get("id")
    if not name:
        raise AssetError(f"{source.path}: a symbol has no id")
    try:
        geometry = _geometry(frame)
    except ValueError as error:
        raise AssetError(f"{source.path}: '{name}': {error}") from None

    body = _body(source.root, frame)
    styles = source.styles()
    definitions = source.definitions_for(body + styles, name)
    pattern = frame.get("data-colours")
    for sprite, colours in palette.variants(pattern) if pattern else [(name, "")]:
        content = f"<style>{escape(styles + colours)}</style>{body}<defs>{definitions}</defs>"
        yield Drawing(sprite, source.path, *geometry, content)


def _body(root, frame):
    inherited = root.attrib | frame.attrib
    group = Element("g", {key: value for key, value in inherited.items() if key not in _FRAME_ATTRIBUTES})
    group.extend([child for child in frame if child.tag not in _UNDRAWN_TAGS])
    return to_markup(group)


def _geometry(frame):
    view_box = _numbers(frame, "viewBox", 4)
    width = _numbers(frame, "width", 1) or view_box[2:3]
    height = _numbers(frame, "height", 1) or view_box[3:]
    if not width or not height or min(width + height + view_box[2:]) <= 0:
        raise ValueError("needs a viewBox, or a width and a height, above zero")
    slices = _numbers(frame, "data-slice", 4) or (0, 0, 0, 0)
    left, top, right, bottom = slices
    if min(slices) < 0 or left + right > width[0] or top + bottom > height[0]:
        raise ValueError("data-slice does not fit in the drawing")
    return width[0], height[0], slices, view_box or (0, 0, *width, *height)


def _numbers(frame, attribute, count):
    words = frame.get(attribute, "").replace(",", " ").split()
    if len(words) not in (0, count):
        raise ValueError(f"{attribute} must hold {count} number(s)")
    return tuple(float(word.removesuffix("px")) for word in words)
