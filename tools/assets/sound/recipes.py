"""Reads the recipes of the sound effects. docs/assets.md describes their form."""

from dataclasses import dataclass, field

from sound import instruments
from support import AssetError

_SETTINGS = ("level", "reverb")


@dataclass
class Layer:
    """One ingredient, heard at each of `starts`. Times are in seconds, and `gain` is its peak in dB."""

    starts: list
    gain: float
    length: float
    kind: str
    words: list


@dataclass
class Recipe:
    name: str
    level: float = 0
    reverb: float = 0
    layers: list = field(default_factory=list)


def read(path):
    recipes = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        try:
            _read_line(line.partition("#")[0].strip(), recipes)
        except ValueError as error:
            raise AssetError(f"{path}:{number}: {error}") from None
    return recipes


def _read_line(line, recipes):
    if not line:
        return
    if line.startswith("[") and line.endswith("]"):
        recipes.append(Recipe(line[1:-1]))
        return
    if not recipes:
        raise ValueError("expected a [clip name] first")
    words = line.split()
    if words[0] in _SETTINGS and len(words) == 2:
        setattr(recipes[-1], words[0], float(words[1]))
    else:
        recipes[-1].layers.append(_read_layer(words))


def _read_layer(words):
    if len(words) < 5:
        raise ValueError("expected a setting, or START GAIN LENGTH KIND and what to play")
    starts, gain, length, kind, *rest = words
    if kind in instruments.PROGRAMS and float(rest[0]) <= 0:
        raise ValueError("a note must last some time")
    return Layer([float(start) for start in starts.split(",")], float(gain), float(length), kind, rest)
