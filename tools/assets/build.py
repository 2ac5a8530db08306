#!/usr/bin/env python3
"""Turns the sources of the game's art or sound into the files that it loads. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

from art import atlas
from sound import clips
from support import AssetError, default_cache

BUILDERS = {"art": atlas.build, "sound": clips.build}


def write_stamp(stamp, source):
    """Tells the build system what was read. Folders are listed too, so that a new or deleted file counts."""
    inputs = [source, *source.rglob("*"), *Path(__file__).parent.rglob("*.py")]
    target, *prerequisites = (str(path.resolve()).replace(" ", "\\ ") for path in [stamp, *inputs])
    stamp.with_suffix(".d").write_text(f"{target}: {' '.join(prerequisites)}\n", encoding="utf-8")
    stamp.touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=BUILDERS)
    parser.add_argument("source", type=Path, help="the folder of sources, such as assets/art")
    parser.add_argument("output", type=Path, help="the folder to write")
    parser.add_argument("--stamp", type=Path, help="a file to touch on success; its dependency file goes beside it")
    arguments = parser.parse_args()
    try:
        BUILDERS[arguments.kind](arguments.source, arguments.output, default_cache())
        if arguments.stamp:
            write_stamp(arguments.stamp, arguments.source)
    except (AssetError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
