"""The compiler of labyrinth scenes."""

import unittest

from scene_checks import SceneError
from scenes import Speaker, compile_sources

CAST = {"hero": Speaker(0, 1), "monster": Speaker(10)}


def compile_event(body):
    return compile_sources({"a.scene": "event 0\n" + body}, CAST, {"hit": 19}, {})["event", 0]


class ScenesTest(unittest.TestCase):
    def test_a_question_stays_under_its_choices_and_every_answer_ends(self):
        lines, hints = compile_event("""
            show hero:left
            hero smile: 開ける？ / {hero}
            choice はい
              hint (宝箱)
              chest
            choice いいえ
              hint (一、
              hint 二)
              narrator: [-ＨＰ－７]
              damage all 7
        """)
        self.assertEqual(lines, [
            r"%BUPHL010000%\K", "%N000%%BUPHL010101%", "開ける？", r"%n0A%\N",
            r"%N999%%BUPALLGRY%\Pはい", r"\Pいいえ\K",
            r"\ANS000", r"%TAKA%\K", r"\E",
            r"\ANS001", "%N999%%BUPALLGRY%", r"%C2%ＨＰ－７\K", r"%DSET(3,7)%\E",
        ])
        self.assertEqual(hints, ["(宝箱)", "", "(一、", "二)"])

    def test_what_the_interpreter_cannot_hold_is_refused_with_its_place(self):
        cases = {
            "%WARP(1)%": "unknown or malformed tag",
            "jump 12": "label 12 is defined 0 times",
            "monster: " + "あ" * 29: "29 characters",
            "monster: 一 / 二 / 三 / 四": "4 lines of text",
            "monster: " + " / ".join(["[+金]と[-毒]と"] * 3): "12 runs of colour",
            "%MOVE_L" + "+".join(["(W1)"] * 21) + "%": "21 motion steps",
            "hop hero": "hero has not entered",
            "sound silence": "unknown sound",
            "gold": "wrong arguments",
            "chest; gold 5": "must end its line",
            "+ chest": "cannot run on",
            "+ gold 5": "runs on into no speech or beat",
            "+ gold 5\nchoice 一": "runs on into no speech or beat",
        }
        for source, reason in cases.items():
            with self.subTest(source), self.assertRaisesRegex(SceneError, f"^a.scene:2: .*{reason}"):
                compile_event(source)

    def test_a_lone_choice_may_take_the_narration_plate_on_a_line_of_its_own(self):
        lines, _ = compile_event("""
            show hero:centre
            hero: 振り向く？
            plate-apart
            choice 振り向く
              hint (戦闘)
              wait 20
        """)
        self.assertEqual(lines[3:6], ["%N999%%BUPALLGRY%", r"\P振り向く\K", r"\ANS000"])
        self.assertEqual(lines[-1], r"%MOVE_C(W20)%\E", "a pause goes to a slot that holds someone")

    def test_a_flash_colour_may_carry_a_digit_above_its_low_24_bits_but_no_more(self):
        self.assertEqual(compile_event("%EFE(17,6,200,0xFEE82EE,0)%")[0], [r"%EFE(17,6,200,0xFEE82EE,0)%\E"])
        with self.assertRaisesRegex(SceneError, "unknown or malformed tag"):
            compile_event("%EFE(17,6,200,0xFFEE82EE,0)%")

    def test_a_speaker_without_a_portrait_has_a_line_of_tags_that_joins_the_page_of_his_words(self):
        cast = {**CAST, "keeper": Speaker(67)}
        lines, _ = compile_sources(
            {"a.scene": "event 0\nkeeper: 一 / 二 / 三\nmonster: 四"}, cast, {}, {})["event", 0]
        self.assertEqual(lines, [
            "%N067%%BUPALLGRYS%", "一", "二", r"三\K", "%N010%%BUPALLGRY%", r"四\E",
        ])

    def test_a_speaker_who_names_himself_on_his_words_may_take_a_speaker_line_for_one_speech(self):
        lines, _ = compile_event("speaker-line\nmonster: 一\nmonster: 二")
        self.assertEqual(lines, ["%N010%%BUPALLGRYS%", r"一\K", "%N010%%BUPALLGRY%", r"二\E"])
        for source in ("speaker-line\nhero: 一", "speaker-line\nnarrator: 一"):
            with self.subTest(source), self.assertRaisesRegex(SceneError, "has no speaker line"):
                compile_event(source)

    def test_a_numbered_battle_carries_its_number_and_the_same_flashes(self):
        plain, _ = compile_event("battle")
        numbered, _ = compile_event("battle 438")
        self.assertEqual(numbered[0], r"%BTL(438)%\K")
        self.assertEqual(numbered[1:], plain[1:])

    def test_a_change_of_place_slides_the_cast_off_and_back_through_a_fade(self):
        cast = {**CAST, "doll": Speaker(1, 2)}
        lines, _ = compile_sources(
            {"a.scene": "event 0\nenter hero:left doll:right\nmove-on"}, cast, {}, {})["event", 0]
        self.assertEqual(lines[1:], [
            r"%MOVE_L(MR1)+(X1600,S6)%%MOVE_R(MR1)+(X1600,S6)%\K", r"%EFE(14,40)%\K",
            r"%MOVE_L(MR0)+(X220,S6)+(AL0)+(AL100,AS5)%%MOVE_R(MR0)+(X926,S6)+(AL0)+(AL100,AS5)%"
            r"%EFE(13,40)%\E",
        ])

    def test_a_closing_colour_tag_written_out_is_kept_and_a_span_at_the_end_needs_none(self):
        self.assertEqual(compile_event("monster: [-ＨＰ－７]")[0][1], r"%C2%ＨＰ－７\E")
        self.assertEqual(compile_event("monster: %C2%ＨＰ－７%C0%")[0][1], r"%C2%ＨＰ－７%C0%\E")

    def test_a_held_part_of_a_page_stays_while_the_rest_follows_and_shares_its_lines(self):
        self.assertEqual(compile_event("monster: 一 // 二 / 三")[0], ["%N010%%BUPALLGRY%", r"一\N", "二", r"三\E"])
        with self.assertRaisesRegex(SceneError, "4 lines of text"):
            compile_event("monster: 一 / 二 // 三 / 四")

    def test_a_page_or_the_event_may_end_on_a_line_of_its_own(self):
        lines, _ = compile_event("monster: 一\n\\K\nmonster: 二\ngold 5\n\\E")
        self.assertEqual(lines, ["%N010%%BUPALLGRY%", "一", r"\K", "%N010%%BUPALLGRY%", "二\\K",
                                 "%GSET(5)%", r"\E"])
        # A screen's word ends its page whatever follows it.
        self.assertEqual(compile_event("%BTL(1)%\n\\E")[0], [r"%BTL(1)%\K", r"\E"])

    def test_tags_that_run_on_share_the_page_after_them(self):
        lines, _ = compile_event("monster: 一\n+ card 350; gold 5\nnarrator: 二 / [-三]")
        self.assertEqual(lines, ["%N010%%BUPALLGRY%", r"一\K", "%N999%%BUPALLGRY%%CSET(350)%%GSET(5)%",
                                 "二", r"%C2%三\E"])
        # Before a beat they keep a line of their own, and the two lines are one beat.
        lines, _ = compile_event("+ gold 5\nsp 2; level 1\nmonster: 一")
        self.assertEqual(lines, ["%GSET(5)%", r"%ADDP(2)%%ADDL(1)%\K", "%N010%%BUPALLGRY%", r"一\E"])

    def test_the_tag_that_does_nothing_is_allowed(self):
        self.assertEqual(compile_event("%V06%")[0], [r"%V06%\E"])


if __name__ == "__main__":
    unittest.main()
