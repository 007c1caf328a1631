"""The characters of the item, card, relic and hint texts."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/content"))

from content_files import ContentError, Place, placed
from tables_checks import check_text_characters


def check(name, *lines):
    check_text_characters(name, placed([placed(line, Place("test.tables", 7)) for line in lines],
                                       Place("test.tables", 1)))


class TextCharactersTest(unittest.TestCase):
    def test_codes_remarks_decimals_and_the_allowed_half_width_words_pass(self):
        check("skill_setumei_tbl", "%Dダメージを与える", "%0除外", "０.１５ターン加速", "(マナは消費しない)",
              "自身のLV１につき＋1")
        check("hihouFlavor", "ただしzuzや%P0といった一部の魔族は", "裏に小さく｢２０....｣と", "II世の遺品")
        check("gameOverText", "ゾルコインが溜まったらどんどんzuzガチャを回して、")
        check("item_flavor_tbl", "名前：%P0", "　魔界の名士【魔王ｚｕｚ】")

    def test_half_width_letters_digits_and_signs_are_refused_with_their_place(self):
        for name, line, reason in (("item_flavor_tbl", "名前：魔王zuz", "'zu'"),
                                   ("hihouFlavor", "ただしzuzは", "'zu'"),
                                   ("gameOverText", "魔王zuzのガチャを回そう", "'zu'"),
                                   ("gameOverText", "まずはzuzガチャを引いてみよう", "'zu'"),
                                   ("gameOverText", "zuzクリスタルを集めよう", "'zu'"),
                                   ("item_flavor_tbl", "魔界のzuzガチャ好き", "'zu'"),
                                   ("hihouFlavor", "ゾルコインが溜まったらどんどんzuzガチャを回して、", "'zu'"),
                                   ("hihouSetumei", "威力を50％アップ", "'50'"),
                                   ("hihouSetumei", "威力を５０%アップ", "code"),
                                   ("item_setumei_tbl", "%Q0の持ち物", "code"),
                                   ("skill_name_tbl", "ライト スラッシュ", "' '"),
                                   ("skill_setumei_tbl", "手札に加える(最大５枚", r"'\('"),
                                   ("skill_setumei_tbl", "１.", r"'\.'"),
                                   ("hihouSetumei", "LV１につき", "'LV'"),
                                   ("skill_setumei_tbl", "ＨＰ!", "'!'")):
            with self.subTest(line), self.assertRaisesRegex(ContentError, rf"test.tables:7: .*{reason}"):
                check(name, line)

    def test_a_half_width_word_stands_once_in_its_table(self):
        with self.assertRaisesRegex(ContentError, "'LV' stands half-width once"):
            check("skill_setumei_tbl", "自身のLV１につき", "LVが上がる")


if __name__ == "__main__":
    unittest.main()
