/*
 * Checks the hard-key grid cursor, the switch between tap and pad control, the stored pad position
 * and the arithmetic of the analog gauges. The tests run no frame loop: they write input and state
 * into the fixture's game and app objects, call one function directly and read the same objects
 * back. State left by one call is therefore still there for the next, so loops set up again
 * whatever the function reads or changes before each case.
 */
#include <gmock/gmock.h>

#include "field/map/map_state.h"
#include "platform/input/game_pads.h"
#include "platform/input/hard_keys.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_state.h"
#include "shell/game_system.h"
#include "shell/vocabulary/save_values.h"
#include "shell/vocabulary/system_save.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using HardKeyStepsTest = GameTest;

// Table 3 is (0 3 6) (1 4 7) (2 5 8) (9 9 9): column x of row y holds 3 x + y, the last row 9s.
TEST_F(HardKeyStepsTest, OneStepMovesToTheNextCellOfAnotherValue) {
  struct Case {
    int x, y, mode, to_x, to_y, now;
  };
  // Modes 0 to 3 step up, down, left and right. From (0, 0), up wraps to row 3 with its 9 and left
  // wraps to column 2 with its 6. A sideways step in row 3 meets nothing but 9s, so the cursor
  // stays at column 1.
  const Case cases[] = {
      {0, 0, 1, 0, 1, 1}, {0, 0, 3, 1, 0, 3}, {0, 0, 0, 0, 3, 9},
      {0, 0, 2, 2, 0, 6}, {1, 3, 3, 1, 3, 9}, {1, 3, 2, 1, 3, 9},
  };
  for (const Case& c : cases) {
    hard_key_init(game, 3, c.x, c.y, 0, 0);
    hard_key_cur_move(game, c.mode);
    EXPECT_EQ(app.hard_key_x, c.to_x) << c.x << c.y << " mode " << c.mode;
    EXPECT_EQ(app.hard_key_y, c.to_y) << c.x << c.y << " mode " << c.mode;
    EXPECT_EQ(app.hard_key_now, c.now) << c.x << c.y << " mode " << c.mode;
  }
}

TEST_F(HardKeyStepsTest, TheCursorJumpsToAValueAndStartsAgainWhereItIs) {
  hard_key_init(game, 3, 0, 0, 0, 0);
  // The value 5 is 3 * 1 + 2, hence column 1 of row 2. The value 9 fills the whole last row, and
  // the jump takes its first cell, column 0, although the cursor comes from column 1.
  hard_key_move(game, 5);
  EXPECT_EQ(app.hard_key_x, 1);
  EXPECT_EQ(app.hard_key_y, 2);
  EXPECT_EQ(app.hard_key_now, 5);
  hard_key_move(game, 9);
  EXPECT_EQ(app.hard_key_x, 0);
  EXPECT_EQ(app.hard_key_y, 3);

  hard_key_init(game, 3, 1, 1, 0, 0);
  // Spoils both the working copy of the table and the current value, so the reset has to restore
  // the copy and read the value again from (1, 1), which is 3 * 1 + 1 = 4.
  app.hard_key_tbl_clone[0][0] = 77;
  app.hard_key_now = 77;
  hard_key_reset(game);
  EXPECT_EQ(app.hard_key_tbl_clone[0][0], 0);
  EXPECT_EQ(app.hard_key_x, 1);
  EXPECT_EQ(app.hard_key_y, 1);
  EXPECT_EQ(app.hard_key_now, 4);
}

TEST_F(HardKeyStepsTest, GivenBoundsCutTheTableAndWrapTheCursor) {
  hard_key_init(game, 3, 1, 1, 2, 2);
  EXPECT_EQ(app.hard_max_x, 2);
  EXPECT_EQ(app.hard_max_y, 2);
  // Only the rows are cut from the copy; each row keeps its three cells, and hard_max_x alone
  // holds the cursor within two columns.
  ASSERT_EQ(app.hard_key_tbl_clone.size(), 2u);
  EXPECT_EQ(app.hard_key_tbl_clone[0].size(), 3u);
  const auto step = [&](int64_t key) {
    app.joyCnt = key;
    game.plyKeepSe = kNoSound;
    hard_key_ctrl(game, true);
  };
  // From (1, 1), column 2 is out of bounds, so the step wraps to column 0, value 1. The step down
  // then wraps from row 1 to row 0, value 0.
  step(_KEY_DIR_RIGHT);
  EXPECT_EQ(app.hard_key_x, 0);
  EXPECT_EQ(app.hard_key_now, 1);
  EXPECT_EQ(game.plyKeepSe, sound::kCursor);
  step(_KEY_DIR_DOWN);
  EXPECT_EQ(app.hard_key_y, 0);
  EXPECT_EQ(app.hard_key_now, 0);
  // All 9s: nowhere to go, and no sound.
  hard_key_init(game, 3, 0, 3, 0, 0);
  step(_KEY_DIR_RIGHT);
  EXPECT_EQ(app.hard_key_x, 0);
  EXPECT_EQ(game.plyKeepSe, kNoSound);
}

class PadSwitchTest : public GameTest {
 protected:
  PadSwitchTest() { Ready(); }
  // Puts every condition in the state that lets the switch act, so that a test can then break a
  // single one.
  void Ready() {
    app.key_pad_chg_draw = 1;
    app.pad_chg_wait = 0;
    app.menu_open_anime = 0;
    app.gmenu_open_anime = 0;
    app.menu_open_flg = true;
    app.ply_next_pos_x = -1;
    app.ply_next_pos_y = -1;
    app.sys_save[sys::kKeyCursor] = 0;
    game.back_sys_key_mode = -1;
  }
  void Tap() {
    app.joyTrg = _KEY_DIR_27;
    game.plyKeepSe = kNoSound;
    pad_chg_chk(game);
  }
};

TEST_F(PadSwitchTest, TheSwitchTradesTapsForThePadAndBack) {
  struct Case {
    int mode, pad_size, tap_style, after;
  };
  // The saved pad size picks the pad to change to (0 plain, 1 large, 2 small), and the saved tap
  // style picks the tap mode (0 tap, 1 simple tap).
  const Case cases[] = {{move_key_mode::kSimpleTap, 1, 0, move_key_mode::kLargePad},
                        {move_key_mode::kTap, 2, 1, move_key_mode::kSmallPad},
                        {move_key_mode::kPad, 0, 1, move_key_mode::kSimpleTap},
                        {move_key_mode::kSmallPad, 0, 0, move_key_mode::kTap}};
  for (const Case& c : cases) {
    app.sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(c.mode);
    app.sys_save[sys::kPadSize] = static_cast<int8_t>(c.pad_size);
    app.sys_save[sys::kTapStyle] = static_cast<int8_t>(c.tap_style);
    game.zoom_tx = 100;
    game.zoom_ty = 100;
    Tap();
    EXPECT_EQ(app.sys_save[sys::kMoveKeyMode], c.after) << c.mode;
    EXPECT_EQ(game.plyKeepSe, sound::kDecide);
    EXPECT_EQ(game.zoom_tx, -1);
    EXPECT_EQ(game.zoom_ty, -1);
    EXPECT_EQ(game.back_sys_key_mode, -1);
  }
  // While back_sys_key_mode is -1 the switch leaves it alone, as the loop shows; with any mode
  // held there, here 0, the new mode is written to it as well.
  game.back_sys_key_mode = 0;
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kTap;
  app.sys_save[sys::kPadSize] = 0;
  Tap();
  EXPECT_EQ(game.back_sys_key_mode, move_key_mode::kPad);
}

TEST_F(PadSwitchTest, TheSwitchWaitsForEveryCondition) {
  const std::function<void()> blocks[] = {
      [&] { app.key_pad_chg_draw = 0; },  [&] { app.pad_chg_wait = 1; },
      [&] { app.menu_open_anime = 1; },   [&] { app.gmenu_open_anime = 1; },
      [&] { app.menu_open_flg = false; }, [&] { app.ply_next_pos_x = 5; },
      [&] { app.ply_next_pos_y = 5; },    [&] { app.sys_save[sys::kKeyCursor] = 1; },
  };
  for (size_t i = 0; i < std::size(blocks); ++i) {
    // Must come before the block, or the condition broken by the previous case would hide a
    // missing check of this one.
    Ready();
    app.sys_save[sys::kMoveKeyMode] = move_key_mode::kTap;
    blocks[i]();
    Tap();
    EXPECT_EQ(app.sys_save[sys::kMoveKeyMode], move_key_mode::kTap) << i;
  }
}

TEST_F(HardKeyStepsTest, AKeptCoordinateOfThePadStaysPut) {
  key_pos_chg(game, 40, 50);
  key_pos_chg(game, kKeepOffset, 120);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsX, 40);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsY, 120);
  key_pos_chg(game, 70, kKeepOffset);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsX, 70);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsY, 120);
}

TEST_F(HardKeyStepsTest, AFingerOnAGaugeGivesAPlaceOnItsBarAndAFirstRow) {
  game.shared_data.analog_gage_x_w[1] = 300;
  game.shared_data.analog_gage_y_w[1] = 200;
  game.screen_ofx = 50;
  game.screen_ofy = 0;
  struct Case {
    int start, dist, mode, place;
  };
  const Case cases[] = {
      {100, 200, 1, 150}, {100, 100, 1, 100}, {400, 100, 1, 0}, {150, 100, 0, 50}};
  for (const Case& c : cases) {
    EXPECT_EQ(get_analog_item_bar_cur_pos(game, c.start, c.dist, c.mode, 1), c.place) << c.start;
  }
  // With 20 items and 5 rows the last possible first row is 15, so half way gives 7.5, cut to 7.
  // Fewer items than rows, or a bar of length 0, gives row 0.
  EXPECT_EQ(analog_item_start_idx_move(0, 100, 20, 5), 0);
  EXPECT_EQ(analog_item_start_idx_move(50, 100, 20, 5), 7);
  EXPECT_EQ(analog_item_start_idx_move(100, 100, 20, 5), 15);
  EXPECT_EQ(analog_item_start_idx_move(50, 100, 3, 5), 0);
  EXPECT_EQ(analog_item_start_idx_move(50, 0, 20, 5), 0);
}

}  // namespace
}  // namespace cathedrion
