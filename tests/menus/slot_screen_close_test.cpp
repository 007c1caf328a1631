/*
 * Follows the ways in which the load and save screens close: from a question back to the list, by
 * sliding out, back to the title's phase, or off the menu stack with the opener's cursor put back.
 * Most tests store the step and the flags by hand and call the return function once, while the
 * slide-out and the refused slot run through the control functions. The menu index is 1 while the
 * screen is open and 0 once it is popped. A second fixture compares the painter of slot
 * differences with a plain number painter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/numbers.h"
#include "menus/home/save_load.h"
#include "platform/input/key_ids.h"
#include "playtest/prepared_run.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/lists/cursor.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class SlotScreenClose : public GameTest {
 protected:
  SlotScreenClose() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(SlotScreenClose, TheLoadScreensCloseRestoresTheCursorAndPopsOnlyFromTheList) {
  // This is the opener's cursor: row 3 of 6 in a grid two wide, with looping on. Opening the load
  // screen has to remember it.
  sel_ctrl_sub_init(game, selection::kGrid, 3, 6, 2, 1);
  app.title_jump = 0;
  menu_load_init(game);
  ASSERT_EQ(game.delegate_idx, 1);
  // Overwritten so that the 3 and 6 found after the close are restored values and not untouched
  // ones.
  app.selNum = 0;
  app.selMax = 9;

  app.sys_menu_pha = save_step::kLoadQuestion;
  menu_load_ret(game);
  EXPECT_EQ(app.sys_menu_pha, save_step::kLoadList);
  EXPECT_EQ(game.delegate_idx, 1);
  // Still the value stored above: stepping back from the question must not restore the opener's
  // cursor yet.
  EXPECT_EQ(app.selMax, 9);

  app.selMnu = 4;
  menu_load_ret(game);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.selNum, 3);
  EXPECT_EQ(app.selMax, 6);
  EXPECT_EQ(app.selVec, selection::kGrid);
  EXPECT_EQ(app.selXlen, 2);
  EXPECT_EQ(app.selLoopMode, 1);
  EXPECT_EQ(app.selMnu, 1);
}

TEST_F(SlotScreenClose, TheLoadScreenOpenedByTheTitleGoesBackToItsPhase) {
  app.bk_gamPha = Phase::kTitle;
  // Opened this way the screen runs as a phase of its own, and its close goes to the phase held in
  // bk_gamPha and clears title_jump.
  app.title_jump = 1;
  menu_load_init(game);
  EXPECT_EQ(app.gamPha, Phase::kLoad);
  EXPECT_TRUE(app.menuBupLoadFlg);
  app.not_flip_cnt = 0;
  app.returnIcadeCursor = -1;
  menu_load_ret(game);
  EXPECT_EQ(app.gamPha, Phase::kTitle);
  EXPECT_FALSE(app.menuBupLoadFlg);
  EXPECT_EQ(app.returnIcadeCursor, 2);
  EXPECT_EQ(app.not_flip_cnt, 2);
  EXPECT_EQ(app.title_jump, 0);
  EXPECT_EQ(app.selMnu, 1);
}

TEST_F(SlotScreenClose, TheSaveScreensCloseLeavesTheQuestionOrSlidesOrPops) {
  struct Case {
    int step;
    bool slide_out, gacha, review;
    int opt, use;
    bool popped;
  };
  // The question is left first, without closing the screen. On the list a slide-out keeps the
  // screen open for now, and the other cases pop it.
  const std::vector<Case> cases = {
      {save_step::kSaveQuestion, false, false, false, 0, 0, false},
      {save_step::kSaveList, true, false, false, 0, 0, false},
      {save_step::kSaveList, false, false, false, 0, 0, true},
      {save_step::kSaveList, false, true, false, 3, 2, true},
      {save_step::kSaveList, false, true, false, 0, 1, true},
      {save_step::kSaveList, false, false, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.slide_out << c.gacha << c.review);
    menu_work_init(game);
    app.title_jump = 0;
    app.kakin_shop_flg = 0;
    menu_save_init(game);
    ASSERT_EQ(game.delegate_idx, 1);
    app.sys_menu_pha = c.step;
    app.sftKeyChg2 = 5;
    app.scut_save_flg = c.slide_out;
    app.kakin_gatya_flg = c.gacha;
    app.review_flg = c.review;
    app.selOpt = c.opt;
    app.selUse = c.use;
    app.cptDrw = 0;
    app.menuFadeTime = app.menuFadeTime2 = 0;
    app.not_flip_cnt = 0;
    app.ply_next_pos_wait = 0;
    app.selGrp = 0;
    menu_save_ret(game);

    EXPECT_EQ(game.delegate_idx, c.popped ? 0 : 1);
    // The mask was cleared before the call, so this bit can only come from the return, and only
    // the gacha cases may set it.
    EXPECT_EQ((app.cptDrw & 0x4000000) != 0, c.gacha);
    if (c.step == save_step::kSaveQuestion) {
      EXPECT_EQ(app.sys_menu_pha, save_step::kSaveList);
      EXPECT_EQ(app.sftKeyChg2, 0);
      continue;
    }
    // Only the two fade timers start here. The pop comes later, from the control function, as the
    // slide-out test below shows.
    if (c.slide_out) {
      EXPECT_EQ(app.menuFadeTime, -8);
      EXPECT_EQ(app.menuFadeTime2, -8);
      continue;
    }
    if (c.review) {
      EXPECT_EQ(app.not_flip_cnt, 0);
      EXPECT_EQ(app.selMax, 7);
      continue;
    }
    // The gacha gets its own cursor back: with opt 3 and use 2, selSys is 3 and both group and row
    // are 2. Its flag stays on only when opt is not 0.
    if (c.gacha) {
      EXPECT_EQ(app.selSys, c.opt);
      EXPECT_EQ(app.selGrp, c.use);
      EXPECT_EQ(app.selNum, c.use);
      EXPECT_EQ(app.selMax, 4);
      EXPECT_EQ(app.kakin_gatya_flg != 0, c.opt != 0);
      EXPECT_EQ(app.not_flip_cnt, 0);
    } else {
      EXPECT_EQ(app.selNum, slot_screen::kSave);
      EXPECT_EQ(app.selMax, 7);
      EXPECT_EQ(app.selXlen, 1);
      EXPECT_EQ(app.not_flip_cnt, 4);
      EXPECT_EQ(app.ply_next_pos_wait, 5);
    }
  }
}

TEST_F(SlotScreenClose, AnOpenerOfSevenOrMoreGetsTheFirstEntry) {
  app.title_jump = 0;
  menu_save_init(game);
  // The opener's menu has seven entries, rows 0 to 6, so 9 cannot be a row and the cursor falls
  // back to 0.
  app.selSys = 9;
  menu_save_ret(game);
  EXPECT_EQ(app.selNum, 0);
  EXPECT_EQ(app.selMax, 7);
}

TEST_F(SlotScreenClose, ASlideOutClosesTheSaveScreenAndAsksTheDriverToFinish) {
  app.title_jump = 0;
  menu_save_init(game);
  ASSERT_EQ(game.delegate_idx, 1);
  app.scut_save_flg = 1;
  menu_save_ret(game);
  ASSERT_EQ(app.menuFadeTime, -8);
  // The limit of 20 frames makes a slide-out that never ends fail below and not hang the test.
  for (int frame = 0; frame < 20 && game.delegate_idx == 1; ++frame) menu_save_ctrl(game);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.scut_save_flg, 1);
  EXPECT_EQ(game.menu_ret_snd_cancel_flg, 1);
  EXPECT_EQ(game.menu_ret_req_flg, 1);
}

TEST_F(SlotScreenClose, AnEmptySlotIsRefusedAndTheMessageGoesBackToTheList) {
  app.title_jump = 0;
  menu_load_init(game);
  // With a save in the slot, the key press below would not lead to the refusal.
  ASSERT_FALSE(GetSaveButtonData(game, app.itemIdx).exist);
  app.joyTrg = _KEY_DIR_SELECT;
  menu_load_ctrl(game);
  // No driver refreshes the input here, so the press must be cleared by hand or the next call
  // would see it again.
  app.joyTrg = 0;
  EXPECT_EQ(app.selGrp, 2);
  EXPECT_EQ(app.diaStr, u"セーブデータがありません。セーブデータ作成後選択できます。");
  EXPECT_EQ(app.diaSubStr, u"");
  menu_load_ctrl(game);
  EXPECT_EQ(app.selGrp, 2) << "it waits for its key";
  app.joyOldOffTrg = _KEY_DIR_22;
  menu_load_ctrl(game);
  EXPECT_EQ(app.selGrp, 0);
  EXPECT_EQ(game.delegate_idx, 1);
}

TEST_F(SlotScreenClose, TheClearSaveQueryFollowsItsFlag) {
  // The -1 shows that the query tests for any value other than 0, not for 1 or for positive ones.
  for (const int flag : {0, 1, -1}) {
    app.clr_save_flg = flag;
    EXPECT_EQ(GetSaveClearMode(game), flag != 0);
  }
}

class SlotDifference : public DrawTest {
 protected:
};

// The difference in digits at half scale: its own colour for a rise, a fall and none.
TEST_F(SlotDifference, TheDifferenceInDigitsIsColouredByItsSign) {
  struct Case {
    int num, num2, shown, col;
  };
  // A rise from 5 to 12 shows 7 in colour 2, and a fall from 12 to 5 shows 7 in colour 1. Equal
  // numbers show the number itself, here 8, and not a difference of 0.
  for (const Case& c : std::vector<Case>{{12, 5, 7, 2}, {5, 12, 7, 1}, {8, 8, 8, 0}}) {
    SCOPED_TRACE(c.num);
    for (const int size : {0, 5}) {
      draw_kazu_img_sub(game, c.shown, 1, 400, 100, 50, 50, c.col, size, 0, 0, 0, 100);
      const std::vector<Placed> expected = TakePatterns();
      ASSERT_FALSE(expected.empty());
      para_num_draw(game, c.num, c.num2, 400, 100, size);
      EXPECT_EQ(TakePatterns(), expected) << size;
    }
  }
}

}  // namespace
}  // namespace cathedrion
