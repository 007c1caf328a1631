"""The assembler of event scripts."""

import pathlib
import unittest

from assemble_scripts import Assembler
from content_files import ContentError
from scenes import Speaker
from scripts.source import parse

SOURCE = pathlib.Path(__file__).parents[2] / "src"


# Every map carries the notices of the common script.
NOTICES = "routine notice-pick-up\n  hero: ok\nroutine notice-points-reached\n  hero: ok"


def assemble(text):
    assembler = Assembler(SOURCE, {"hero": Speaker(0, 1)})
    assembler.add_library(parse(NOTICES, "notices.library"))
    return assembler.assemble_map(parse("player at=1,1\n" + text, "a.script"), "a.script")


class ScriptsTest(unittest.TestCase):
    def test_operands_are_literals_or_references(self):
        data = assemble("top:\n  jump-if-equal 5 [count] top\ncell count 0x1234")
        self.assertTrue(data.startswith(bytes.fromhex("fffc00 09 0500 fc01 fc00 fffc01 3412")))

    def test_a_wide_literal_is_allowed_in_a_cell_and_as_a_number(self):
        assemble("cell wide 253\ncode:\n  set-variable 253 [wide]")

    def test_a_talk_is_the_message_with_its_speakers_slot(self):
        data = assemble("person elder at=2,2\n  hero smile: やあ / {hero}")
        self.assertIn("\\1\0%N000%%lx010101%やあ\0%n0A%\\E\0".encode("cp932"), data)

    def test_what_the_format_cannot_hold_is_refused_with_its_place(self):
        cases = {
            "\n".join(f"cell c{i}" for i in range(201)): "202: more than 200 labels",
            "jump nowhere": "2: label nowhere is not defined",
            "sound 508": "2: the literal 508 would be read as a reference",
            "bytes 255 252": "2: the bytes FF FC",
            "bytes" + " 0" * 65536 + "\nlate:": "3: this lies past address",
            "person a at=1,1 when var 409 == 1": "2: 409 does not fit",
            "person a at=1,1\n  hero: 😀": "3: 😀 is not a character of Shift-JIS",
            "person a at=1,1\n  hero: " + "あ" * 29: "3: a page holds",
            "person a at=1,1\n  var kMissing 1": "3: unknown name kMissing",
        }
        for source, message in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"^a.script:{message}"):
                assemble(source)


if __name__ == "__main__":
    unittest.main()
