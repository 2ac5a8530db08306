#!/usr/bin/env python3
"""Draws the share of the bots' wins along the route as an SVG, from the lines that autoplay prints.

Usage:
    stagegen --measure --out resources/Data/Stage --plays 100 --seed 8000000 > game.jsonl
    stagegen --measure --out resources/Data/Stage --plays 100 --seed 8000000 --bot casual > casual.jsonl
    tools/design/plot_curve.py game.jsonl casual.jsonl > docs/images/win-curve.svg

Only the route's stages are drawn; the special missions' lines are left out.
"""
import json
import sys

WIDTH, HEIGHT, MARGIN = 1000, 340, 40
# The game's bot's band: at least 85 % on the first 20 stages, 55 to 95 % up to stage 100, then easing down
# over fifty stages to 25 to 85 %. The casual player's bot wins every stage in a tenth of its plays at least.
BAND = [(1, 0.85, 1), (20, 0.85, 1), (21, 0.55, 0.95), (100, 0.55, 0.95), (150, 0.25, 0.85), (500, 0.25, 0.85)]
CASUAL_LEAST = 0.1
ROUTE_LENGTH = 500
CURVES = [("#c0392b", "the game's bot"), ("#2c6fbb", "the casual player's bot")]


def read(path):
    points = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line.startswith("{"):
                row = json.loads(line)
                if row["stage"] <= ROUTE_LENGTH:
                    points.append((row["stage"], row["wins"] / row["plays"]))
    if not points:
        sys.exit(f"plot_curve.py: no lines of autoplay in {path}")
    return points


def main():
    if not 1 <= len(sys.argv) - 1 <= len(CURVES):
        sys.exit(__doc__)
    curves = [read(path) for path in sys.argv[1:]]
    last = max(stage for points in curves for stage, _ in points)

    def x(stage):
        return MARGIN + (stage - 1) / max(1, last - 1) * (WIDTH - 2 * MARGIN)

    def y(share):
        return HEIGHT - MARGIN - share * (HEIGHT - 2 * MARGIN)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
           f'font-size="12"><rect width="100%" height="100%" fill="#fffaf0"/>']
    for share in (0, 0.25, 0.5, 0.75, 1):
        out.append(f'<line x1="{MARGIN}" x2="{WIDTH - MARGIN}" y1="{y(share):.1f}" y2="{y(share):.1f}" '
                   f'stroke="#ddd"/><text x="4" y="{y(share) + 4:.1f}">{int(share * 100)}%</text>')
    for stage in range(50, last + 1, 50):
        out.append(f'<text x="{x(stage) - 10:.1f}" y="{HEIGHT - 18}">{stage}</text>')
    band = [(stage, low, high) for stage, low, high in BAND if stage <= last]
    outline = [f"{x(stage):.1f},{y(high):.1f}" for stage, _, high in band]
    outline += [f"{x(stage):.1f},{y(low):.1f}" for stage, low, _ in reversed(band)]
    out.append(f'<polygon points="{" ".join(outline)}" fill="#8fd18f" fill-opacity="0.25"/>')
    out.append(f'<line x1="{MARGIN}" x2="{WIDTH - MARGIN}" y1="{y(CASUAL_LEAST):.1f}" y2="{y(CASUAL_LEAST):.1f}" '
               f'stroke="#2c6fbb" stroke-dasharray="4 4" stroke-opacity="0.6"/>')
    legend = []
    for (colour, name), points in zip(CURVES, curves):
        path = " ".join(f"{x(stage):.1f},{y(share):.1f}" for stage, share in points)
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="1.1"/>')
        legend.append(f'<tspan fill="{colour}">{name}</tspan>')
    out.append(f'<text x="{MARGIN}" y="20">Share of plays won, by stage: {", ".join(legend)} '
               f'(green: the game\'s bot\'s band; dashed: the casual bot\'s least)</text></svg>')
    print("\n".join(out))


if __name__ == "__main__":
    main()
