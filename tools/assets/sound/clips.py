"""Builds a WAV file for each piece of music and each effect recipe in a folder."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from sound import effects, music, recipes
from support import AssetError, code_digest, digest, in_parallel, publish

_CODE = code_digest(*sorted(Path(__file__).parent.glob("*.py")))


@dataclass
class Clip:
    """`render` makes the WAV file from `content`, the clip's part of the file `source`."""

    name: str
    source: Path
    content: object
    render: Callable

    def to_wav(self, cache):
        try:
            return cache.get(digest(_CODE, self.content), lambda: self.render(self.content))
        except AssetError as error:
            raise AssetError(f"{self.source}: '{self.name}': {error}") from None


def build(source, output, cache):
    clips = {}
    for clip in _read_clips(source):
        first = clips.setdefault(f"{clip.name}.wav", clip)
        if first is not clip:
            raise AssetError(f"{clip.source}: duplicate clip name '{clip.name}', see {first.source}")
    waves = in_parallel(lambda clip: clip.to_wav(cache), clips.values())
    publish(output, dict(zip(clips, waves)), owned="*.wav")


def _read_clips(source):
    """Music comes first, so that the longest jobs start first."""
    for path in sorted(source.glob("music/*.abc")):
        yield Clip(path.stem, path, path.read_text(encoding="utf-8"), music.render)
    for path in sorted(source.glob("effects/*.sfx")):
        for recipe in recipes.read(path):
            yield Clip(recipe.name, path, recipe, effects.render)
