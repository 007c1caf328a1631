#include <gmock/gmock.h>

#include "draw2d/materials.h"
#include "platform/input/key_ids.h"
#include "shell/game_step.h"
#include "shell/game_system.h"
#include "shell/startup.h"
#include "shell/vocabulary/phase.h"
#include "shell/vocabulary/save_values.h"
#include "shell/vocabulary/system_save.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

// A running game on the field between screens, before the phase machine is set going.
class GameStepTest : public GameTest {
 protected:
  GameStepTest() {
    game_sys_init(game);
    app._init_flg = 0;
    game.gameWork.gameMode = StartUpMode::kRunning;
    game.shared_data.key_disp_ofs[0] = {100, 20};
  }

  void Pass() {
    game.shared_data.sys_window_flg = sys_window::kField;
    game_exec(game);
  }

  RectInt Pad() const { return game.sys_button_key[KEY_DIR_MOVE].area; }
};

TEST_F(GameStepTest, TheMovementPadTakesTheSizeOfItsModeAndAvoidsRoundedCorners) {
  const int w = get_sys_image_size(2, 0);
  const int h = get_sys_image_size(2, 1);
  ASSERT_GT(w, 0);
  struct Case {
    int mode, percent;
    bool rounded;
    int margin;
  };
  for (const Case& c :
       {Case{move_key_mode::kPad, 100, false, 0}, Case{move_key_mode::kLargePad, 120, false, 0},
        Case{move_key_mode::kSmallPad, 80, false, 0}, Case{move_key_mode::kPad, 100, true, 72}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " rounded " << c.rounded);
    app.sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(c.mode);
    game.kadomaruFlg = c.rounded;
    game.disp_size_ofs = c.margin;
    app.menu_return[0] = 0;
    game.shared_data.menuKeyChk = 0;
    game.shared_data.syswindow_key_on_wait = 0;
    Pass();
    ASSERT_TRUE(game.sys_button_key[KEY_DIR_MOVE].registered());
    const int d = c.rounded ? 19 : 46;
    EXPECT_EQ(Pad().x, 100 - d - c.margin);
    EXPECT_EQ(Pad().y, 20 + 250);
    EXPECT_EQ(Pad().width, w * c.percent / 100 + 180);
    EXPECT_EQ(Pad().height, h * c.percent / 100 + 180);
    EXPECT_EQ(game.sys_button_key[KEY_DIR_MOVE].tag, key_tag::kAnalogPad);
    EXPECT_EQ(game.sys_key_proc[KEY_DIR_MOVE], KEY_ON_PROC_ANA);
    EXPECT_EQ(game.sys_key_draw_proc[KEY_DIR_MOVE], KEY_DRAW_PROC);
    EXPECT_NE(game.tag_typ_flg & 0x40, 0);
    // The field's bit holds the window keys off.
    EXPECT_EQ(game.shared_data.menuKeyChk, _KEY_DIR_SOFT1);
    EXPECT_EQ(game.shared_data.syswindow_key_on_wait, 12);
  }

  // Without a direction held the pad forgets its direction.
  game.shared_data.key_deg = 3;
  Pass();
  EXPECT_EQ(game.shared_data.key_deg, -1);
}

// A driving controller is seen afresh in every pass; with it, or with tap control, there is no pad
// and the menu key comes only through the soft label.
TEST_F(GameStepTest, AControllerOrTapControlLeavesThePadOut) {
  struct Case {
    int mode;
    bool controller;
  };
  for (const Case& c : {Case{move_key_mode::kPad, true}, Case{move_key_mode::kSimpleTap, false}}) {
    SCOPED_TRACE(c.mode);
    app.sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(c.mode);
    game.icade_btn_on_cnt = c.controller ? 100 : 0;
    game.shared_data.key_deg = 3;
    game.shared_data.menuKeyChk = 0;
    Pass();
    EXPECT_EQ(app.sys_save[sys::kKeyCursor], c.controller ? 1 : 0);
    EXPECT_FALSE(game.sys_button_key[KEY_DIR_MOVE].registered());
    EXPECT_EQ(game.shared_data.key_deg, -1);
    EXPECT_EQ(game.shared_data.menuKeyChk, 0);
  }
}

// A stored count of n hidden passes runs n + 1 of them; a new count restarts from there.
TEST_F(GameStepTest, HiddenPassesFollowTheCountAndRestartWhenItIsStoredAgain) {
  std::vector<int> hidden;
  app.not_flip_cnt = 1;
  for (int pass = 0; pass < 6; ++pass) {
    not_flip_cnt_ctrl(game);
    hidden.push_back(game.not_render_flg);
    if (pass == 1) app.not_flip_cnt = 2;
  }
  EXPECT_THAT(hidden, testing::ElementsAre(1, 1, 1, 1, 1, 0));
}

}  // namespace
}  // namespace cathedrion
