#!/usr/bin/env python3
"""Draws the share of the bot's wins along the route as an SVG.

Usage: autoplay --stages 1-500 --plays 20 --seed 5000 --bare | tools/design/plot_curve.py > docs/images/win-curve.svg
"""
import json
import sys

WIDTH, HEIGHT, MARGIN = 1000, 320, 40


def main():
    points = []
    for line in sys.stdin:
        line = line.strip()
        if not line.startswith("{"):
            continue
        row = json.loads(line)
        points.append((row["stage"], row["wins"] / row["plays"]))
    if not points:
        sys.exit("plot_curve.py: no lines of autoplay on standard input")
    last = max(stage for stage, _ in points)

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
    # The bands that the route aims for.
    for first, end, low, high in ((1, 20, 0.85, 1), (21, 100, 0.55, 0.95), (101, last, 0.25, 0.85)):
        out.append(f'<rect x="{x(first):.1f}" y="{y(high):.1f}" width="{x(min(end, last)) - x(first):.1f}" '
                   f'height="{y(low) - y(high):.1f}" fill="#8fd18f" fill-opacity="0.25"/>')
    path = " ".join(f"{x(stage):.1f},{y(share):.1f}" for stage, share in points)
    out.append(f'<polyline points="{path}" fill="none" stroke="#c0392b" stroke-width="1.2"/>')
    out.append(f'<text x="{MARGIN}" y="20">Share of the bot\'s plays won, by stage (green: the aim)</text></svg>')
    print("\n".join(out))


if __name__ == "__main__":
    main()
