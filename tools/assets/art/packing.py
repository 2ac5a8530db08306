"""Packs rectangles into as little texture as it can, by the skyline method."""

from dataclasses import dataclass, field

PAGE_LIMIT = 2048
_WIDTH_STEP = 128


@dataclass
class Layout:
    """A page, trimmed to its contents. `places` maps each rectangle's key to its top left corner."""

    width: int = 0
    height: int = 0
    places: dict = field(default_factory=dict)


def pack(sizes, on_every_page):
    """Lays out `sizes` (key to width and height) on pages that each also hold the rectangles `on_every_page`."""
    waiting = dict(sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True))
    pages = []
    while waiting:
        page = _smallest_page(waiting | on_every_page)
        if page is None:
            page = _fill(on_every_page | waiting, PAGE_LIMIT)
        if page.places.keys().isdisjoint(waiting):
            raise ValueError(f"'{next(iter(waiting))}' does not fit on a page of {PAGE_LIMIT} x {PAGE_LIMIT}")
        pages.append(page)
        waiting = {key: size for key, size in waiting.items() if key not in page.places}
    return pages


def _smallest_page(sizes):
    """The smallest single page that holds everything, or None."""
    area = sum(width * height for width, height in sizes.values())
    widths = [width for width in range(PAGE_LIMIT, 0, -_WIDTH_STEP) if width * PAGE_LIMIT >= area]
    pages = [_fill(sizes, width) for width in widths]
    complete = [page for page in pages if len(page.places) == len(sizes)]
    return min(complete, key=lambda page: page.width * page.height, default=None)


def _fill(sizes, page_width):
    """Places the rectangles in order, each as near the top as it goes, and skips those that find no room."""
    page = Layout()
    skyline = [(0, 0)]  # From each x up to the next one, the page is taken down to y.
    for key, (width, height) in sizes.items():
        spots = [(_depth(skyline, index, width), x) for index, (x, _) in enumerate(skyline) if x + width <= page_width]
        y, x = min(spots, default=(PAGE_LIMIT, 0))
        if y + height > PAGE_LIMIT:
            continue
        page.places[key] = (x, y)
        page.width = max(page.width, x + width)
        page.height = max(page.height, y + height)
        skyline = _covered(skyline, x, x + width, y + height)
    return page


def _depth(skyline, index, width):
    right = skyline[index][0] + width
    depth = 0
    for x, y in skyline[index:]:
        if x >= right:
            break
        depth = max(depth, y)
    return depth


def _covered(skyline, left, right, depth):
    before = [step for step in skyline if step[0] < left]
    beside = [y for x, y in skyline if x <= right][-1]
    after = [step for step in skyline if step[0] > right]
    if not before or before[-1][1] != depth:
        before.append((left, depth))
    return before + [(right, beside)] + after
