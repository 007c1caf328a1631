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


def load(**descriptions):
    """Each keyword is sheet_topic, with the calls of its description."""
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        (folder / "catalogue.py").write_text(CATALOGUE)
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
