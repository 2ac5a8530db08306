"""Reads one SVG source file and finds the definitions that a drawing in it needs."""

import re
from xml.etree import ElementTree

from support import AssetError

_SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_REFERENCE = re.compile(r"""(?:url\(\s*(?:'|"|&quot;)?|href=")#([^\s)'"&]+)""")


class SvgFile:
    """A parsed source. Ids that it lacks are looked up in `libraries`, nearest first."""

    def __init__(self, path, libraries=()):
        self.path = path
        self.root = _parse(path)
        self._scope = (self, *libraries)
        self._markup = {}
        self._elements = {}
        self._styles = "".join(style.text or "" for style in self.root.iter("style"))
        for element in self.root.iter():
            name = element.get("id")
            if name is not None and self._elements.setdefault(name, element) is not element:
                raise AssetError(f"{path}: the id '{name}' is defined twice")

    def styles(self):
        """Every style rule in scope, with the nearest last so that it wins."""
        return "".join(source._styles for source in reversed(self._scope))

    def definitions_for(self, markup, user):
        """The definitions that `markup` refers to, directly or not.

        Leaving the rest out keeps rendering quick, and spares a drawing from being redrawn when its neighbour changes.
        """
        found = {}
        wanted = _REFERENCE.findall(markup)
        while wanted:
            name = wanted.pop()
            if name not in found:
                found[name] = self._definition(name, user)
                wanted += _REFERENCE.findall(found[name])
        return "".join(found.values())

    def _definition(self, name, user):
        for source in self._scope:
            if name in source._elements:
                if name not in source._markup:
                    source._markup[name] = to_markup(source._elements[name])
                return source._markup[name]
        raise AssetError(f"{self.path}: '{user}' refers to the unknown id '#{name}'")


def to_markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def _parse(path):
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise AssetError(f"{path}: bad SVG: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(_SVG_NAMESPACE)
        if _XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(_XLINK_HREF))
    if root.tag != "svg":
        raise AssetError(f"{path}: bad SVG: the root element is <{root.tag}>")
    return root
