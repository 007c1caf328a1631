/*
 * Checks how controller input becomes game input. Event codes lead to table rows and rows to
 * buttons, some of them assigned in the system save. Requests by event code then set key bits for
 * the assigned button, while button events, given as bit masks, move the menu cursor. The rest
 * covers the controller mode, the colours that pulse with the system time and the search for a
 * selected option.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/input/key_ids.h"
#include "platform/input/special_pads.h"
#include "shell/vocabulary/system_save.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class ControllerTest : public GameTest {
 protected:
  ControllerTest() {
    icade_btn_data_init(game);
    icade_joy_data_work_set(game);
  }
};

TEST_F(ControllerTest, EachEventCodeFindsItsPressRowAndItsButton) {
  // The directions' press rows come first, then their release rows, then a pair for each button.
  for (int code = 24; code <= 27; ++code) EXPECT_EQ(icade_key_code_tbl_idx_get(code), code - 24);
  for (int code = 28; code <= 33; ++code) {
    EXPECT_EQ(icade_key_code_tbl_idx_get(code), 8 + (code - 28) * 2) << code;
  }
  // The system save element for each code from 28 up, which is not in rising order. Code 32 has
  // row 8 + 4 * 2 = 16, and rows 16 and 17, press and release, both give the button held in
  // element 108.
  constexpr std::array kElements = {102, 105, 104, 103, 108, 106};
  for (int code = 28; code <= 33; ++code) {
    const int row = icade_key_code_tbl_idx_get(code);
    EXPECT_EQ(icade_key_code_idx_get(game, row), app.sys_save[kElements[code - 28]]) << code;
    EXPECT_EQ(icade_key_code_idx_get(game, row + 1), app.sys_save[kElements[code - 28]]) << code;
  }
  for (int row = 0; row < 8; ++row) EXPECT_EQ(icade_key_code_idx_get(game, row), row % 4);
  for (int code : {0, 23, 34, 35, 40}) EXPECT_EQ(icade_key_code_tbl_idx_get(code), -1) << code;
}

TEST_F(ControllerTest, TheCursorPulsesThroughItsTablesAndTheTextThroughItsGreys) {
  // The divisor sets the speed: at time 45, a divisor of 2 gives entry 22 % 22 = 0, so 99, and a
  // divisor of 3 gives entry 15, so 70. The repeated 51, and 99 across the wrap, hold each end for
  // two entries.
  constexpr std::array kPulse = {99, 95, 90, 85, 80, 75, 70, 65, 60, 55, 51,
                                 51, 55, 60, 65, 70, 75, 80, 85, 90, 95, 99};
  constexpr std::array kRise = {51, 55, 60, 65, 70, 75, 80, 85, 90, 95, 99};
  constexpr std::array kGrey = {255, 240, 224, 208, 192, 176, 160, 144, 128,
                                128, 144, 160, 176, 192, 208, 224, 240, 255};
  for (int t = 0; t < 100; ++t) {
    SCOPED_TRACE(t);
    app.sysTim = t;
    EXPECT_EQ(icade_col_par_get(game), kPulse[(t / 2) % 22]);
    EXPECT_EQ(b_icade_col_par_get(game), kPulse[(t / 2) % 22]);
    EXPECT_EQ(GetActiveRGB(game), kPulse[(t / 2) % 22]);
    EXPECT_EQ(b_icade_col_par_get_sub(2, t), kPulse[(t / 2) % 22]);
    EXPECT_EQ(b_icade_col_par_get_sub(3, t), kPulse[(t / 3) % 22]);
    EXPECT_EQ(b_up_icade_col_par_get_sub(1, t), kRise[t % 11]);
    EXPECT_EQ(b_up_icade_col_par_get_sub(4, t), kRise[(t / 4) % 11]);
    // The grey fills all three colour bytes: at time 1, 240 is 0xF0 and the colour 0xF0F0F0.
    EXPECT_EQ(icade_fnt_col_get(game), kGrey[t % 18] * 0x010101);
  }
}

TEST_F(ControllerTest, ARequestByEventCodeGivesTheAssignedButtonItsColumn) {
  const int lb = app.sys_save[sys::kPadButtons + 6];
  const int rb = app.sys_save[sys::kPadButtons + 4];
  EXPECT_EQ(icase_joy_act_chk(game, lb), 0);
  xplay_btn_act_req(game, 32, 0);
  EXPECT_EQ(icase_joy_act_chk(game, lb), KeyBit(15));
  // Cleared so that the bit from the first request cannot be taken for an answer to the second.
  icase_joy_act_clr(game);
  xplay_btn_act_req(game, 32, 1);
  EXPECT_EQ(icase_joy_act_chk(game, lb), 0);
  xplay_btn_act_req(game, 33, 1);
  EXPECT_EQ(icase_joy_act_chk(game, rb), KeyBit(27));
  icase_joy_act_clr(game);
  xplay_btn_act_req(game, 33, 0);
  EXPECT_EQ(icase_joy_act_chk(game, rb), KeyBit(39));
  // A directly acting button ignores requests.
  const int a = app.sys_save[sys::kPadButtons];
  xplay_btn_act_req(game, 28, 1);
  EXPECT_EQ(icase_joy_act_chk(game, a), _KEY_DIR_SELECT);
  // Code 34 has no row in the table, so the request need only return.
  xplay_btn_act_req(game, 34, 0);
}

TEST_F(ControllerTest, ButtonEventsPressTheConfirmAndStepTheCursor) {
  icade_buttonDown(game, 1 << 9);
  EXPECT_FALSE(game.icade_button_selected[9]);  // ignored before the first event check
  game.icade_active = true;
  icade_buttonDown(game, 1 << 9);
  EXPECT_TRUE(game.icade_button_selected[9]);
  EXPECT_EQ(game.icade_btn_num, 9);
  EXPECT_EQ(game.sys_key_wait, 12);
  EXPECT_EQ(game.sys_menu_csr_select, 1);
  game.sys_menu_csr_select = 2;
  icade_buttonUp(game, 1 << 9);
  EXPECT_FALSE(game.icade_button_selected[9]);
  EXPECT_EQ(game.sys_menu_csr_select, -1);

  const std::array<std::array<int, 2>, 4> steps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    game.m_SysKeyFlg = {};
    // No step has the value 7, so both axes are seen to be written, even the one set to 0.
    game.sys_menu_csr_add_x = game.sys_menu_csr_add_y = 7;
    icade_buttonDown(game, 1 << b);
    EXPECT_EQ(game.sys_menu_csr_add_x, steps[b][0]);
    EXPECT_EQ(game.sys_menu_csr_add_y, steps[b][1]);
    EXPECT_EQ(game.m_SysKeyFlg[b], 1);
    EXPECT_EQ(game.sys_key_flg, 1);
    icade_buttonUp(game, 1 << b);
    EXPECT_EQ(game.m_SysKeyFlg[b], 3);
  }
  // Bits beyond the twelve buttons are ignored.
  icade_buttonDown(game, 1 << 12);
  // Two bits in one mask select neither button.
  icade_buttonDown(game, 3);
  for (int b = 0; b < 12; ++b) EXPECT_FALSE(game.icade_button_selected[b]) << b;
}

TEST_F(ControllerTest, TheControllerModeFollowsActivityOrTheSlideOutKeys) {
  game.icade_btn_on_cnt = 5;
  xplay_ctrl(game);
  EXPECT_EQ(app.sys_save[sys::kKeyCursor], 1);
  game.icade_btn_on_cnt = 0;
  xplay_ctrl(game);
  EXPECT_EQ(app.sys_save[sys::kKeyCursor], 0);

  xplay_ctrl_init(game);
  EXPECT_EQ(game.xplay_flg, 0);
  EXPECT_EQ(xplay_chk(game), 0);
  EXPECT_EQ(xplay_key_chk(game), 0);
  // With xplay_flg set, a count of 5 no longer keeps the mode on: after 30 frames both are back at
  // 0.
  game.xplay_flg = 1;
  game.icade_btn_on_cnt = 5;
  app.sys_save[sys::kKeyCursor] = 1;
  for (int frame = 0; frame < 30; ++frame) xplay_ctrl(game);
  EXPECT_EQ(app.sys_save[sys::kKeyCursor], 0);
  EXPECT_EQ(game.icade_btn_on_cnt, 0);
}

// Rows of 3, 2 and 4 items cover options 0 to 2, 3 to 4 and 5 to 8, and the cases touch both ends
// of each. Option 8 less 3 and 2 leaves item 3 of row 2, and selOpt is that row's element less the
// base, 104 - 100 = 4.
TEST_F(ControllerTest, TheSelectionIsFoundByCumulativeItemCounts) {
  constexpr std::array kCounts = {3, 2, 4};
  constexpr std::array kElements = {102, 103, 104};
  struct Case {
    int option, row, item;
  };
  for (const Case c :
       {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 0}, Case{4, 1, 1}, Case{5, 2, 0}, Case{8, 2, 3}}) {
    SCOPED_TRACE(c.option);
    selOpt_selOptNum_set(game, c.option, 100, kCounts, kElements);
    EXPECT_EQ(app.selOptIdx, c.row);
    EXPECT_EQ(app.selOptNum, c.item);
    EXPECT_EQ(app.selOpt, kElements[c.row] - 100);
  }
}

TEST_F(ControllerTest, TheEmptyHooksAnswerNothing) {
  EXPECT_FALSE(Input_GetKeyDown(13));
  EXPECT_EQ(iphone_game_controller_ctrl(), -1);
  EXPECT_FALSE(xplay_key_down_chk(13));
}

}  // namespace
}  // namespace cathedrion
