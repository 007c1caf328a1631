/*
 * Drives the soft keys and the controller's selection cursor directly, with no input device or
 * frame loop. Tests request keys as rectangles with a request number and a tag, then let
 * check_dim_key_get sort them into a grid of cells, or let sys_key_chk test a point against them.
 * Results come out in shared state: press words in app, the selection in app and shared_data, the
 * sound in plyKeepSe. That state outlasts a call, so the loops reset the fields they are about to
 * read.
 */
#include <gmock/gmock.h>

#include "platform/input/key_cursor.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_state.h"
#include "shell/game_system.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class KeyCursorTest : public GameTest {
 protected:
  KeyCursorTest() { sys_key_init(game, kScreenHeight, kScreenWidth); }
  // A negative request skips the numbering and leaves a key that has a place but no request
  // number. Otherwise the number and tag are set before the rectangle is requested.
  void Key(int key, int request, int tag, int x, int y, int w = 100, int h = 100) {
    if (request >= 0) sys_key_req_num_tag(game, request, tag);
    sys_key_req(game, key, x, y, w, h);
  }
};

// A key counts as pushed in while its bit is in joy and not in joyTrg, so a fresh tap answers
// false although the key is down. Index 3 stands for KEY_DIR_0 + 3, and the bit of KEY_DIR_0 + 4
// does not push it.
TEST_F(KeyCursorTest, AFreeKeyIsPushedInWhileHeldAndNotTapped) {
  struct Case {
    int idx;
    int64_t joy, trg;
    bool pushed;
  };
  const Case cases[] = {
      {3, KeyBit(KEY_DIR_0 + 3), 0, true},
      {3, KeyBit(KEY_DIR_0 + 3), KeyBit(KEY_DIR_0 + 3), false},
      {3, KeyBit(KEY_DIR_0 + 4), 0, false},
      {0, KeyBit(KEY_DIR_0), 0, true},
      {30, KeyBit(KEY_DIR_0 + 30), 0, true},
  };
  for (const Case& c : cases) {
    app.joy = c.joy;
    app.joyTrg = c.trg;
    EXPECT_EQ(IsKeyIdxOshikomi(game, c.idx), c.pushed) << c.idx << " " << c.joy << " " << c.trg;
  }
}

TEST_F(KeyCursorTest, TheSelectionIsClearedAndThenTakenByTheFirstAsk) {
  game.shared_data._selNum = 3;
  icade_key_csr_init(game);
  EXPECT_EQ(game.shared_data._selNum, -1);
  // The selection is free at -1, so the ask with 4 stores 4. The ask with 6 then finds it taken
  // and still answers 4.
  EXPECT_EQ(icade_key_csr_get(game, 4), 4);
  EXPECT_EQ(game.shared_data._selNum, 4);
  EXPECT_EQ(game.check_dim_key_csr_num, 4);
  EXPECT_EQ(icade_key_csr_get(game, 6), 4);
}

TEST_F(KeyCursorTest, AKeyIsFoundByAFieldAmongThoseWithARequestNumber) {
  Key(KEY_DIR_0 + 1, -1, 0, 0, 0);
  Key(KEY_DIR_0 + 2, 7, key_tag::kNone, 100, 0);
  Key(KEY_DIR_0 + 5, 9, key_tag::kListEntry, 200, 0);
  EXPECT_EQ(sys_button_key_idx_get(game, &SoftKey::request, 9), KEY_DIR_0 + 5);
  EXPECT_EQ(sys_button_key_idx_get(game, &SoftKey::tag, key_tag::kListEntry), KEY_DIR_0 + 5);
  // KEY_DIR_0 + 1 was given no request number, so the search passes it over and answers KEY_DIR_0
  // + 2.
  EXPECT_EQ(sys_button_key_idx_get(game, &SoftKey::tag, key_tag::kNone), KEY_DIR_0 + 2);
  EXPECT_EQ(sys_button_key_idx_get(game, &SoftKey::request, 8), -1);
}

TEST_F(KeyCursorTest, TheButtonStatesAreSetOneByOneOrClearedTogether) {
  InitSysKeyFlg(game);
  SetSysKeyFlg(game, 5, 2);
  // Index -1 can be read like a button: writing 2 to button 5 shows there as well.
  EXPECT_EQ(GetSysKeyFlg(game, -1), 2);
  EXPECT_EQ(GetSysKeyFlg(game, 5), 2);
  SetSysKeyFlg(game, 11, 1);
  EXPECT_EQ(GetSysKeyFlg(game, 11), 1);
  EXPECT_EQ(GetSysKeyFlg(game, 12), 0);
  EXPECT_EQ(GetSysKeyFlg(game, -2), 0);
  // A nonzero write to -1 leaves button 5 at its 2, while the zero write below clears buttons 5
  // and 11 along with -1.
  SetSysKeyFlg(game, -1, 3);
  EXPECT_EQ(GetSysKeyFlg(game, -1), 3);
  EXPECT_EQ(GetSysKeyFlg(game, 5), 2);
  SetSysKeyFlg(game, -1, 0);
  EXPECT_EQ(GetSysKeyFlg(game, -1), 0);
  EXPECT_EQ(GetSysKeyFlg(game, 5), 0);
  EXPECT_EQ(GetSysKeyFlg(game, 11), 0);
}

TEST_F(KeyCursorTest, TheStepDirectionIsReported) {
  struct Case {
    int add_x, add_y, reported;
  };
  const Case cases[] = {{-1, 0, 3}, {1, 0, 1}, {0, -1, 0}, {0, 1, 2}};
  for (const Case& c : cases) {
    // -1 is none of the four answers, so a value left from the preceding case cannot pass for this
    // one.
    game.icade_btn_num_trg = -1;
    game.tag_typ_flg = TagBit(key_tag::kReportStep);
    game.sys_menu_csr_add_x = c.add_x;
    game.sys_menu_csr_add_y = c.add_y;
    btntrg_tag_typ_set(game);
    EXPECT_EQ(game.icade_btn_num_trg, c.reported) << c.add_x << c.add_y;
  }
  game.icade_btn_num_trg = 2;
  game.tag_typ_flg = 0;
  btntrg_tag_typ_set(game);
  EXPECT_EQ(game.icade_btn_num_trg, 2);
}

TEST_F(KeyCursorTest, ACellGivesItsNumberToTheSelection) {
  Key(KEY_DIR_0, 4, key_tag::kListEntry, 100, 300);
  Key(KEY_DIR_0 + 1, 6, key_tag::kListEntry, 300, 300);
  // The grid is built from the keys requested so far, so this has to follow them. Keys at x 100
  // and 300 with the same y become columns 0 and 1 of row 0, and the selection then receives their
  // request numbers, 4 and 6, not their key numbers.
  check_dim_key_get(game);
  struct Case {
    int column, row;
    bool sound;
    int selected, heard;
  };
  const Case cases[] = {{1, 0, true, 6, sound::kCursor}, {0, 0, false, 4, kNoSound}};
  for (const Case& c : cases) {
    // Cleared so that the silent second move does not show the cursor sound of the first.
    game.plyKeepSe = kNoSound;
    icade_csr_move_num_set(game, c.column, c.row, c.sound);
    EXPECT_EQ(app.selNum, c.selected) << c.column;
    EXPECT_EQ(game.plyKeepSe, c.heard) << c.column;
  }
}

// A cell without a key gives the selection its number, -1, and the sound still follows.
TEST_F(KeyCursorTest, AnEmptyCellGivesTheSelectionNoNumber) {
  Key(KEY_DIR_0, 4, key_tag::kListEntry, 100, 300);
  check_dim_key_get(game);
  // Selects 4 first, so that the -1 seen later must come from the move to the empty cell.
  icade_csr_move_num_set(game, 0, 0, false);
  game.plyKeepSe = kNoSound;
  icade_csr_move_num_set(game, 5, 5, true);
  EXPECT_EQ(app.selNum, -1);
  EXPECT_EQ(game.shared_data._selNum, -1);
  EXPECT_EQ(game.plyKeepSe, sound::kCursor);
}

TEST_F(KeyCursorTest, TheFreedGridHoldsNoKey) {
  Key(KEY_DIR_0, 4, key_tag::kListEntry, 100, 300);
  check_dim_key_get(game);
  // Asserted first, since a -1 after the free would prove nothing if the cell had been empty all
  // along.
  ASSERT_EQ(KeyInCell(game, 0, 0), KEY_DIR_0);
  dim_key_work_free(game);
  EXPECT_EQ(KeyInCell(game, 0, 0), -1);
}

// Two keys side by side: the point on their common edge belongs to the right-hand one only.
TEST_F(KeyCursorTest, AConfirmPressesOnlyTheKeysThatHoldThePoint) {
  struct Case {
    int x, y, action;
    int64_t joy, trg;
  };
  // With x 100 and width 100 the left key covers 100 to 199; y 300, the top edge, still counts as
  // inside. A tap sets the bit in joy and joyTrg, a hold in joy alone.
  const int64_t left = KeyBit(KEY_DIR_0), right = KeyBit(KEY_DIR_0 + 1);
  const Case cases[] = {
      {200, 350, key_action::kTap, right, right}, {150, 350, key_action::kTap, left, left},
      {150, 350, key_action::kHold, left, 0},     {150, 350, key_action::kNone, 0, 0},
      {150, 300, key_action::kTap, left, left},
  };
  for (const Case& c : cases) {
    Key(KEY_DIR_0, 4, key_tag::kListEntry, 100, 300);
    Key(KEY_DIR_0 + 1, 6, key_tag::kListEntry, 200, 300);
    // A nonzero count marks the controller as in use; at 0 the tap would go to icade_joy_mem
    // instead of joyTrg.
    game.icade_btn_on_cnt = 100;
    app.joy = app.joyTrg = app.joyNowTrg = 0;
    sys_key_chk(game, c.x, c.y, c.action);
    EXPECT_EQ(app.joy, c.joy) << c.x << "," << c.y << " action " << c.action;
    EXPECT_EQ(app.joyTrg, c.trg) << c.x << "," << c.y << " action " << c.action;
  }
}

// The three keys share one rectangle. The first is pressed and the stop key then ends the search,
// so neither its own bit nor that of KEY_DIR_0 + 2 appears.
TEST_F(KeyCursorTest, AStopKeyEndsTheSearchOnlyAfterAPress) {
  Key(KEY_DIR_0, 4, key_tag::kListEntry, 100, 300);
  Key(KEY_DIR_0 + 1, 5, key_tag::kStop, 100, 300);
  Key(KEY_DIR_0 + 2, 6, key_tag::kListEntry, 100, 300);
  game.icade_btn_on_cnt = 100;
  app.joyTrg = 0;
  sys_key_chk(game, 150, 350, key_action::kTap);
  EXPECT_EQ(app.joyTrg, KeyBit(KEY_DIR_0));
  // Without the controller in use, the bits are only noted.
  game.icade_btn_on_cnt = 0;
  app.joyTrg = 0;
  game.icade_joy_mem = 0;
  sys_key_chk(game, 150, 350, key_action::kTap);
  EXPECT_EQ(app.joyTrg, 0);
  EXPECT_EQ(game.icade_joy_mem, KeyBit(KEY_DIR_0));
}

}  // namespace
}  // namespace cathedrion
