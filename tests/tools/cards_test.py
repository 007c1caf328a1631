"""The card records: what they inherit and fill in, and what they refuse."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/content"))

from card_checks import check_kinds_used
from cards import read_cards
from content_files import ContentError

PAIRS = "[GDAT::skillNoChangeTbl]\ncolumns: base upgraded\n3 560\n"


def read(records):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder, "cards/test.tables")
        path.parent.mkdir()
        path.write_text(PAIRS + records, "utf-8")
        return read_cards(pathlib.Path(folder))


class CardRecordsTest(unittest.TestCase):
    def test_an_upgrade_starts_from_its_base_and_its_text_follows_its_numbers(self):
        cards = read('[card 3]\nname: "力"\nkind: kSupport\nparam1: 30\neffects: kNone kExile\n'
                     'text: "{param1:turns}ターン" "%0除外"\n[card 560]\nparam1: 45\n')
        upgrade = cards[560]
        self.assertEqual((upgrade["name"], upgrade["effect_a"], upgrade["effect_b"]), (["力"], -1, 601))
        self.assertEqual([cards[3]["text"][0], upgrade["text"][0]], ["０.３ターン", "０.４５ターン"])
        self.assertEqual(upgrade["tone"], cards[3]["tone"])

    def test_faults_are_reported_with_their_place(self):
        for line, reason in (("effects: kNoSuchThing", "unknown name"),
                             ('name: "ながすぎるなまえ"', "characters"),
                             ('text: "{colour}"', "names no number"),
                             ('text: "%0除外" "あと"', "out of place"),
                             ("like: 9", "earlier card"),
                             ("param1: 150", "param1 150 is not one of"),
                             ("cost: 4", "cost 4 is not one of"),
                             ("kind: kSupport\neffects: kStrength kPartyShield\nparam2: 3",
                              "effect_b 950 is not one of -1 to 947"),
                             ('name: "Ａ"', "Japanese"),
                             ('name: "まな" "ひつじ"', "up to five characters is one part"),
                             ('[card 363]\nname: "まなひつじ"', "sheep cards but one"),
                             ("effects: kStrength", "aimed at an ally"),
                             ("kind: kSupport\neffects: kSlow", "aimed at a foe"),
                             ('name: "パワー" "アップ"', "already names card 3"),
                             ('text: "３ダメージを受ける"', "types the number ３"),
                             ('effects: kDrawAfter\nparam1: 2\ntext: "２枚ドロー"', "types the number ２"),
                             ('[card 816]\nname: "ふみならす"', "enemy row 816 stays blank"),
                             ("[card 871]\npower: 90\neffects: kFlinch\nparam1: 1", "enemy row 871 stays blank")):
            with self.subTest(line), self.assertRaisesRegex(ContentError, rf"test.tables:\d+: .*{reason}"):
                read(f'[card 3]\nname: "パワー" "アップ"\nkind: kSupport\n[card 5]\n{line}\n')


    def test_an_attack_card_steps_up_to_the_power_of_its_upgrade(self):
        card = ('[card 3]\nname: "突き"\npower: 12\n{step}text: "%Dダメージを与える"\n'
                '[card 560]\npower: 18\npower_per_level: 0\n')
        self.assertEqual(read(card.format(step="power_per_level: 6\n"))[3]["power_per_level"], 6)
        with self.assertRaisesRegex(ContentError, r"test.tables:\d+: power 12 and a step of 0 do not reach the 18"):
            read(card.format(step=""))

    def test_an_upgrade_costs_what_its_base_costs_at_its_first_level(self):
        card = ('[card 3]\nname: "力"\nkind: kSupport\ncost: 1\ntext: "力を得る"\n'
                '[card 560]\ncost: 0\n{cost_down}')
        cost_down = "[GDAT::skillCostDownTbl]\n3\n"
        self.assertEqual(read(card.format(cost_down=cost_down))[560]["cost"], 0)
        with self.assertRaisesRegex(ContentError,
                                    r"test.tables:\d+: cost 0 differs from the 1 that its base card 3"):
            read(card.format(cost_down=""))

    def test_a_rule_may_fix_the_numbers_that_a_text_types(self):
        cards = read('[card 3]\nname: "二度"\nkind: kSupport\neffects: kNextCardTwice\n'
                     'text: "次のカードは２回発動し、" "１枚ドロー"\n')
        self.assertEqual(cards[3]["text"], ["次のカードは２回発動し、", "１枚ドロー"])

    def test_every_kind_is_on_a_row_or_listed(self):
        cards = read_cards()
        check_kinds_used(cards)
        carrier = next(card for card in cards if card["effect_a"] == 822 or card["effect_b"] == 822)
        without = [{**card, "effect_b": -1} if card is carrier else card for card in cards]
        with self.assertRaisesRegex(ContentError, "kRelay is on no card"):
            check_kinds_used(without)
        blank = [{**card, "effect_a": -1, "effect_b": -1} if 660 <= number < 816 else card
                 for number, card in enumerate(cards)]
        with self.assertRaisesRegex(ContentError, "on no card or enemy skill"):
            check_kinds_used(blank)


if __name__ == "__main__":
    unittest.main()
