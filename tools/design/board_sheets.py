#!/usr/bin/env python3
"""Shows the opening boards of many stages side by side, with their numbers, as PNG sheets.

    tools/design/board_sheets.py build/release/bin/drive /tmp/sheets --stages 1-500 --missions
"""

import argparse
import base64
import subprocess
import sys
import tempfile
from pathlib import Path

# The part of a 720 x 1280 screenshot that shows the goals, the moves and the board.
CROP_LEFT, CROP_TOP, CROP_WIDTH, CROP_HEIGHT = 20, 95, 680, 910
TILE_WIDTH = 170
TILE_HEIGHT = TILE_WIDTH * CROP_HEIGHT // CROP_WIDTH
COLUMNS, ROWS = 10, 5
CAPTION = 18
GAP = 8


def numbers(stages, missions):
    first, _, last = stages.partition("-")
    chosen = list(range(int(first), int(last or first) + 1))
    if missions:
        chosen += [10001 + 10 * part + level for part in range(7) for level in range(5)]
    return chosen


def take_shots(drive, chosen, folder, resources):
    command = [drive] + (["--resources", resources] if resources else [])
    script = "".join(f"stage {number}\nshot {folder / f'{number}.png'}\n" for number in chosen)
    answer = subprocess.run(command, input=script, capture_output=True, text=True, check=False)
    failed = [line for line in answer.stdout.splitlines() if '"ok":false' in line]
    if answer.returncode != 0 or failed:
        sys.exit(f"error: drive failed: {failed[:3] or answer.stderr[-500:]}")


def tile(number, image, left, top):
    data = base64.b64encode(image.read_bytes()).decode()
    return (
        f'<text x="{left + TILE_WIDTH // 2}" y="{top + CAPTION - 4}">{number}</text>'
        f'<svg x="{left}" y="{top + CAPTION}" width="{TILE_WIDTH}" height="{TILE_HEIGHT}" '
        f'viewBox="{CROP_LEFT} {CROP_TOP} {CROP_WIDTH} {CROP_HEIGHT}">'
        f'<image width="720" height="1280" href="data:image/png;base64,{data}"/></svg>'
    )


def compose(chosen, folder, output):
    width = GAP + COLUMNS * (TILE_WIDTH + GAP)
    height = GAP + ROWS * (TILE_HEIGHT + CAPTION + GAP)
    tiles = []
    for index, number in enumerate(chosen):
        left = GAP + index % COLUMNS * (TILE_WIDTH + GAP)
        top = GAP + index // COLUMNS * (TILE_HEIGHT + CAPTION + GAP)
        tiles.append(tile(number, folder / f"{number}.png", left, top))
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="sans-serif" font-size="14" text-anchor="middle">{"".join(tiles)}</svg>'
    )
    subprocess.run(
        ["rsvg-convert", "--unlimited", "--background-color", "#ffffff", "-o", str(output)],
        input=document.encode(),
        check=True,
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive", help="the drive program")
    parser.add_argument("output", type=Path, help="the folder for the sheets")
    parser.add_argument("--stages", default="1-500", help="a stage, or the first and the last")
    parser.add_argument("--missions", action="store_true", help="the special missions' stages too")
    parser.add_argument("--resources", help="stages and tables to use")
    arguments = parser.parse_args()
    chosen = numbers(arguments.stages, arguments.missions)
    arguments.output.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as shots:
        take_shots(arguments.drive, chosen, Path(shots), arguments.resources)
        per_sheet = COLUMNS * ROWS
        for start in range(0, len(chosen), per_sheet):
            part = chosen[start : start + per_sheet]
            compose(part, Path(shots), arguments.output / f"boards-{part[0]}-{part[-1]}.png")


if __name__ == "__main__":
    main()
