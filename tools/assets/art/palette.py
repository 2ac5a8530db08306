"""The six snack colours, and the stylesheet that paints a drawing in one of them."""

SHADES = ("light", "mid", "dark", "rim")

COLOURS = (
    ("#ff9a9e", "#f5334d", "#b80f30", "#7c0a22"),  # red
    ("#fff6a8", "#ffd21f", "#f09a00", "#a35c00"),  # yellow
    ("#c8f97a", "#5ccf2a", "#259416", "#14600f"),  # green
    ("#9fe6ff", "#1ea7f5", "#0a63c9", "#0a3b85"),  # blue
    ("#f3b4ff", "#b74cf0", "#7a1fc0", "#4b1080"),  # purple
    ("#ffd08a", "#ff8c1a", "#e05500", "#8f3300"),  # orange
)


def variants(pattern):
    """The sprite name and stylesheet of each colour, for a name pattern such as `item_{nn}`."""
    for number, colour in enumerate(COLOURS, start=1):
        name = pattern.replace("{nn}", f"{number:02}").replace("{n}", str(number))
        rules = [
            f".{shade}{{stop-color:{value}}}.fill-{shade}{{fill:{value}}}.stroke-{shade}{{stroke:{value}}}"
            for shade, value in zip(SHADES, colour)
        ]
        # An element of the class `only-3` is drawn in the third colour alone, which gives each its own silhouette.
        rules += [f".only-{other}{{display:none}}" for other in range(1, len(COLOURS) + 1) if other != number]
        yield name, "".join(rules)
