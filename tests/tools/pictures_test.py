"""The picture pipeline: packing, what it generates, and the faults that it refuses."""

import itertools
import pathlib
import tempfile
import unittest

import pictures_layout as layout
import pictures_model as model
from content_files import ContentError

CATALOGUE = """
from pictures_model import Table, sheet
SHARED = Table("shared_ptn", 40, 200, [(50, 10, 20, 20)])
sheet("first", "set_001", SHARED, 100)
sheet("second", "set_002", SHARED, 200)
"""


ANCHORED = """
from pictures_model import Table, sheet
CELLS = Table("cells_ptn", 4, 200, [(1, 1, 20, 30, 0, 10), (23, 1, 20, 30, 0, 10), (45, 1, 8, 8)],
              anchored=True)
sheet("first", "set_001", CELLS, 0)
"""


def load(catalogue=CATALOGUE, **descriptions):
    """Each keyword is sheet_topic, with the calls of its description."""
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        (folder / "catalogue.py").write_text(catalogue)
        for key, calls in descriptions.items():
            source = folder / "sheets" / f"{key.replace('_', '/')}.py"
            source.parent.mkdir(parents=True, exist_ok=True)
            source.write_text(f"from pictures_model import pattern\n{calls}\n")
        art = model.load(folder, None)
        return art, layout.lay_out_all(art)


class PicturesTest(unittest.TestCase):
    def test_packing_keeps_given_rows_and_margins(self):
        _, layouts = load(first_a="for n in range(1, 40): pattern(100 + n, None, 5 + n, 60 - n, '')")
        (packed,) = layouts.values()
        self.assertEqual(packed.rectangles[0], (50, 10, 20, 20))
        self.assertEqual(len(packed.rectangles), 40)
        self.assertLessEqual(packed.width, 200)
        for a, b in itertools.combinations(packed.rectangles.values(), 2):
            gaps = [max(a[i] - b[i] - b[i + 2], b[i] - a[i] - a[i + 2]) for i in (0, 1)]
            self.assertGreaterEqual(max(gaps), 2, (a, b))

    def test_names_go_by_topic_and_gaps_by_sheet(self):
        art, layouts = load(first_a="pattern(101, 'kOne', 8, 8, '')", second_b="pattern(202, 'kTwo', 8, 8, '')")
        self.assertIn("kOne = 101", layout.names_header(art, "a"))
        self.assertNotIn("kTwo", layout.names_header(art, "a"))
        self.assertIn("second_unmade[] = {0, 1, 3,", layout.tables_source(art, layouts))

    def test_given_anchors_hold_with_or_without_a_picture(self):
        art, layouts = load(ANCHORED, first_a="pattern(0, None, 20, 30, ''); pattern(3, None, 9, 9, '', anchor=(4, 5))")
        source = layout.tables_source(art, layouts)
        self.assertIn("1, 1, 20, 30, 0, 10,\n    23, 1, 20, 30, 0, 10,\n    45, 1, 8, 8, 0, 0,\n", source)
        self.assertRegex(source, r"\d+, \d+, 9, 9, 4, 5,\n")
        with self.assertRaisesRegex(ContentError, r"a\.py:2: .*is anchored at \(0, 10\)"):
            load(ANCHORED, first_a="pattern(1, None, 20, 30, '', anchor=(0, 0))")

    def test_faults_name_their_line(self):
        for calls, reason in (
            ("pattern(140, None, 8, 8)", "holds patterns 100 to 139"),
            ("pattern(101, None, 8, 8); pattern(101, None, 8, 8)", "already made"),
            ("pattern(101, 'kA', 8, 8); pattern(102, 'kA', 8, 8)", "already named"),
            ("pattern(100, None, 8, 8)", "is 20 x 20"),
            ("pattern(101, None, 8, 8); pattern(201, None, 9, 8, sheet='second')", "is 8 x 8"),
            ("pattern(101, None, 8.5, 8)", "whole pixels"),
            ("misspelt()", "NameError"),
        ):
            with self.subTest(calls), self.assertRaisesRegex(ContentError, rf"a\.py:2: .*{reason}"):
                load(first_a=calls)


if __name__ == "__main__":
    unittest.main()
