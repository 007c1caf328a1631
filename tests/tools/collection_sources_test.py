"""The check that everything the collections count can be obtained, and its list of sources."""

import pathlib
import shutil
import tempfile
import unittest

import tables
from collection_sources import check
from content_files import ContentError

ROOT = pathlib.Path(__file__).parents[2]
SOURCE, CONTENT = ROOT / "src", ROOT / "content"


def report_of(edits=()):
    """The report for the shipped content with `(file, old, new)` replacements made in a copy."""
    with tempfile.TemporaryDirectory() as folder:
        content = pathlib.Path(folder, "content")
        shutil.copytree(CONTENT, content)
        for name, old, new in edits:
            path = content / name
            text = path.read_text("utf-8")
            if old not in text:
                raise AssertionError(f"{old!r} is not in {name}")
            path.write_text(text.replace(old, new, 1), "utf-8")
        checked, _ = tables.build(SOURCE, content)
        return check(checked, content, SOURCE)


class CollectionSourcesTest(unittest.TestCase):
    def test_the_shipped_content_names_a_source_for_each_thing(self):
        lines = {line.split(":")[0]: line for line in report_of().splitlines()}
        self.assertEqual(len(lines), 350 + 165 + 59 + 100)
        for thing, source in (
                ("card 0", "theme 0 opened by a new game"),
                ("card 70", "`open-theme 1` in story.library"),
                ("card 8", "gacha box 0"),
                ("relic 6", "reward of achievement 4"),
                ("relic 8", "the secret room's quest relics"),
                ("relic 155", "labyrinth event 35, once var 2 reaches 5, once var 1 reaches 80 in "
                              "035-butterfly-guide.scene"),
                ("item 405", "`give 405` in side-quests.library (routine baker-talk, line 11)"),
                ("item 407", "labyrinth scene 41 in 5-requests.scene"),
                ("achievement 43", "monsters knocked out, 10 (mission::kFirstKills)"),
                ("relic 141", "OUT OF REACH"),
                ("achievement 99", "OUT OF REACH")):
            self.assertIn(source, lines[thing])

    def test_a_thing_that_nothing_gives_fails_the_build(self):
        cases = (
            (("labyrinth/events/035-butterfly-guide.scene", "  relic 155\n", "\n"), "relic 155: nothing gives it"),
            (("scripts/side-quests.library", "give 405; ", ""), "item 405: nothing gives it"),
            (("labyrinth/events/054-brazier-colours.scene", "  bit 54 on\n", "\n"),
             "relic 159: nothing gives it"),
            (("tables/home_base.tables", "\n29:                -1", "\n29:                31"),
             "achievement 29: it waits on a circle"),
            (("tables/home_base.tables", "0:                 -1           0        -1           200    1",
              "0:                 -1           0        -1           200    2"),
             "clearing the cave happens once, but the goal is 2"),
        )
        for edit, fault in cases:
            with self.subTest(edit=edit[0], fault=fault):
                with self.assertRaisesRegex(ContentError, fault):
                    report_of([edit])

    def test_an_excused_thing_that_gains_a_source_must_lose_its_excuse(self):
        edit = ("labyrinth/events/035-butterfly-guide.scene", "  relic 155\n", "  relic 155; relic 141\n")
        with self.assertRaisesRegex(ContentError, "relic 141 is given by .*no longer out of reach"):
            report_of([edit])


if __name__ == "__main__":
    unittest.main()
