"""The art build, run on small sources and judged by the pages and the index that it writes."""

import itertools
import random
import tempfile
import unittest
from pathlib import Path

from art import atlas, drawings, packing, png
from support import AssetError, Cache

RED, BLUE, WHITE = (255, 0, 0, 255), (0, 0, 255, 255), (255, 255, 255, 255)


def square(name, fill="red", attributes=""):
    return f'<symbol id="{name}" viewBox="0 0 8 8" {attributes}><rect width="8" height="8" fill="{fill}"/></symbol>'


def paint(name, colour):
    return f'<defs><linearGradient id="{name}"><stop stop-color="{colour}"/></linearGradient></defs>'


class ArtTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "output"

    def build(self, files):
        source = Path(tempfile.mkdtemp(dir=self.root))
        for name, content in files.items():
            (source / name).parent.mkdir(exist_ok=True)
            is_svg = name.endswith(".svg")
            (source / name).write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>' if is_svg else content)
        atlas.build(source, self.output, Cache(self.root / "cache"))

    def row(self, *start):
        """The rest of the index row that starts with these fields."""
        rows = (line.split("\t") for line in (self.output / "sprites.txt").read_text().splitlines())
        return next(row[len(start) :] for row in rows if tuple(row[: len(start)]) == start)

    def page_pixel(self, file, x, y):
        return tuple(png.decode((self.output / file).read_bytes()).rows()[y][4 * x : 4 * x + 4])

    def pixel(self, sprite, right=0, down=0):
        file, x, y, *_ = self.row("sprite", sprite)
        return self.page_pixel(file, int(x) + right, int(y) + down)

    def test_index_gives_pixels_units_and_slices(self):
        self.build({
            "ui/a.svg": square("panel", attributes='width="40" height="20" data-slice="1 2 3 4.5"')
            + square("wall", attributes='width="600" height="100"'),
            "soft/a.svg": square("glow"),
            "soft/atlas.json": '{"scale": 0.5}',
        })
        self.assertEqual(self.row("sprite", "panel")[3:], ["60", "30", "40", "20", "1", "2", "3", "4.5"])
        self.assertEqual(self.row("sprite", "wall")[3:5], ["600", "100"])
        self.assertEqual(self.row("sprite", "glow")[3:5], ["4", "4"])
        pages = {self.row("sprite", name)[0] for name in ("panel", "wall", "glow")}
        self.assertEqual(len(pages), 3)
        for page in pages:
            self.assertEqual(self.page_pixel(page, *map(int, self.row("white", page))), WHITE)

    def test_sampling_at_an_edge_meets_neither_a_neighbour_nor_black(self):
        dot = '<symbol id="dot" viewBox="0 0 8 8"><rect x="2" y="2" width="4" height="4" fill="red"/></symbol>'
        self.build({"ui/a.svg": square("red") + square("blue", "blue") + dot})
        for corner in itertools.product((-2, 13), repeat=2):
            self.assertEqual((self.pixel("red", *corner), self.pixel("blue", *corner)), (RED, BLUE))
        for corner in itertools.product((2, 9), repeat=2):
            self.assertEqual(self.pixel("dot", *corner), (255, 0, 0, 0))

    def test_one_drawing_makes_six_colours(self):
        shapes = '<rect width="8" height="8" class="fill-mid"/><rect width="8" height="8" fill="blue" class="only-6"/>'
        self.build({"board/a.svg": f'<symbol id="x" viewBox="0 0 8 8" data-colours="item_{{nn}}">{shapes}</symbol>'})
        colours = [self.pixel(f"item_0{number}") for number in range(1, 7)]
        self.assertEqual(len(set(colours)), 6)
        self.assertEqual(colours[5], BLUE)

    def test_a_rebuild_follows_definitions_and_deletions(self):
        sources = {"_shared.svg": paint("ink", "red"), "ui/a.svg": square("a", "url(#ink)")}
        self.build(sources | {"old/b.svg": square("b")})
        self.assertEqual(self.pixel("a"), RED)
        self.build(sources | {"ui/_kit.svg": paint("ink", "blue")})
        self.assertEqual(self.pixel("a"), BLUE)
        self.assertEqual([page.name for page in self.output.glob("*.png")], ["ui_0.png"])

    def test_a_drawing_is_not_disturbed_by_definitions_that_it_does_not_use(self):
        def content(colour):
            path = self.root / "sheet.svg"
            path.write_text(f"<svg>{paint('other', colour)}{square('a')}</svg>")
            return drawings.read_file(path)[0].content

        self.assertEqual(content("red"), content("blue"))

    def test_faults_are_named_and_leave_the_last_build_alone(self):
        self.build({"ui/a.svg": square("good")})
        cases = {
            "b.svg: duplicate sprite name 'a'.*a.svg": {"one/a.svg": square("a"), "two/b.svg": square("a")},
            "a.svg: bad SVG.*line 1": {"ui/a.svg": "<g>"},
            "a.svg: 'a' refers to the unknown id '#gone'": {"ui/a.svg": square("a", "url(#gone)")},
            "a.svg: 'a': data-slice": {"ui/a.svg": square("a", attributes='data-slice="5 0 5 0"')},
            "'a' does not fit": {"ui/a.svg": square("a", attributes='width="3000" height="8"')},
            "atlas.json: expected": {"ui/a.svg": square("a"), "ui/atlas.json": '{"scale": "big"}'},
        }
        for message, files in cases.items():
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.build(files)
        self.assertEqual(self.pixel("good"), RED)

    def test_packing_overflows_to_more_pages_without_overlaps(self):
        dice = random.Random(1)
        sizes = {key: (dice.randint(10, 300), dice.randint(10, 300)) for key in range(300)}
        pages = packing.pack(sizes, {})
        self.assertEqual(len(pages), 2)
        self.assertCountEqual([key for page in pages for key in page.places], sizes)
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), packing.PAGE_LIMIT)
            boxes = [(x, y, x + sizes[key][0], y + sizes[key][1]) for key, (x, y) in page.places.items()]
            self.assertTrue(all(right <= page.width and bottom <= page.height for _, _, right, bottom in boxes))
            for one, other in itertools.combinations(boxes, 2):
                self.assertTrue(one[2] <= other[0] or other[2] <= one[0] or one[3] <= other[1] or other[3] <= one[1])
