"""The table pipeline: what it accepts, what it writes, and how it refuses bad content."""

import pathlib
import shutil
import struct
import tempfile
import unittest

import tables
from content_files import ContentError, read_constants, read_sections
from cpp_tables import TableSet

ROOT = pathlib.Path(__file__).resolve().parents[2]
HEADER = """
namespace cathedrion::shop {
constexpr int kRows = 3;
struct Ware {
  int8_t rank;
  List<int16_t> prices;  // by day
};
extern const std::array<Ware, kRows> wares;
extern const std::array<Text, 2 * kRows> notes;
}
"""
WARES = "[shop::wares]\ncolumns: rank prices\n"


class ScratchTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)


class SectionTest(ScratchTest):
    def read(self, text):
        (self.folder / "shop.h").write_text(HEADER, "utf-8")
        (self.folder / "shop.tables").write_text(text, "utf-8")
        result = TableSet(self.folder, ["shop.h"], read_constants([self.folder / "shop.h"]))
        for section in read_sections(self.folder / "shop.tables"):
            result.read(section)
        return result

    def test_rows_are_numbered_continued_and_filled(self):
        result = self.read(WARES + "1: shop::kRows+0x10 \\\n (5  # cheap\n 6)\nrest: -1 ()\n"
                           '[shop::notes] per=2\n"a # b"\n"c" "d\\n"\nrest:\n')
        self.assertEqual([(ware.rank, ware.prices) for ware in result["shop::wares"]],
                         [(-1, []), (19, [5, 6]), (-1, [])])
        self.assertEqual(result["shop::notes"], ["a # b", "", "c", "d\n", "", ""])
        self.assertIn('u"d\\n"', result.source())

    def test_faults_name_file_line_and_reason(self):
        cases = [
            (WARES + "rest: 1 () 2", r"3: shop::wares\[0\] takes 2 values, not 3"),
            (WARES + "rest: 1 (\nkPrice)", "4: unknown name 'kPrice'"),
            (WARES + "rest: 0 ()\n2: 128 ()", r"4: .*rank: 128 does not fit int8_t"),
            (WARES + 'rest: "1" ()', "3: .*rank takes int8_t"),
            (WARES + "0: 1 ()\n0: 1 ()", "4: row 0 is given twice"),
            (WARES + "3: 1 ()", "3: shop::wares has only 3 rows"),
            (WARES + "0: 1 ()", "1: row 1 of shop::wares is missing"),
            (WARES + "rest: 1 (2", r"3: '\(' is never closed"),
            ("[shop::wares]\ncolumns: prices rank", "1: the first line must be"),
            ('[shop::notes] per=2 width=3\nrest: "long"', "2: 'long' has 4 characters"),
            ("[shop::stock]", "1: no header declares"),
        ]
        for text, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ContentError, "tables:" + message):
                self.read(text)


class GameContentTest(ScratchTest):
    def setUp(self):
        super().setUp()
        for path in (ROOT / "content").rglob("*.tables"):
            copy = self.folder / path.relative_to(ROOT / "content")
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(path, copy)

    def build_with(self, record):
        (self.folder / "extra.tables").write_text(record, "utf-8")
        return tables.build(ROOT / "src", self.folder)

    def test_one_record_fills_the_tables_and_the_data_file(self):
        result, data = self.build_with('[monster 399]\nname: "影"\nmodel: 4\nvariant: 1\n'
                                       "hp: 70000\nsteal: 7\nthink: 3\nskills: 661 672\nflags: 0x10")
        self.assertEqual(result["GDAT::monster_dat_tbl2"][399].picture, 260)
        self.assertEqual(result["GDAT::monster_name_tbl"][399], "影")
        self.assertEqual(result["GDAT::monster_skill_tbl"][399], [661, 672, 999, 999, 999])
        self.assertEqual(struct.unpack_from("<H", data, 2), (15,))
        self.assertEqual(struct.unpack_from("<15i", data, 4 + 60 * 399),
                         (70000, 0, 100, 0, 0, 0, 100, 0, 0, 7, -1, -1, 3, 400, 16))

    def test_a_record_is_checked_against_the_other_tables(self):
        for line, message in (("skills: 900", "there is no skill 900"),
                              ("skills: 662 816", "skill 816 is a blank enemy row"),
                              ("skills: 873", "there is no skill 873"),
                              ("model: 58", "'model' must be 0 to 57"),
                              ("wings: 2", "unknown field 'wings'")):
            with self.subTest(line), self.assertRaisesRegex(ContentError, "tables:2: " + message):
                self.build_with("[monster 399]\n" + line)

    def test_a_group_must_leave_room_for_its_monsters(self):
        encounters = self.folder / "monsters" / "encounters.tables"
        monsters = self.folder / "monsters" / "monsters.tables"
        text, records = encounters.read_text("utf-8"), monsters.read_text("utf-8")
        cases = [
            ("13: 9 -1 9 -1 9 -1", "13: 9 9 9 -1 9 -1", "", "holds at most 3 monsters"),
            ("", "", "size: 1", "monster 3 of size class 0 has no room in area 4"),  # behind it
            ("", "", "size: 4", "monster 9 of size class 4 has no room in area 2"),
            ("13: 9 -1 9 -1 9 -1", "13: -1 -1 9 -1 -1 -1", "size: 2", "class 2 has no room"),
        ]
        for old, new, size, message in cases:
            with self.subTest(message):
                encounters.write_text(text.replace(old, new, 1) if old else text, "utf-8")
                monsters.write_text(records.replace("[monster 9]\n", f"[monster 9]\n{size}\n"),
                                    "utf-8")
                with self.assertRaisesRegex(ContentError, message):
                    self.build_with("")


if __name__ == "__main__":
    unittest.main()
