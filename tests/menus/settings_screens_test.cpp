#include <gtest/gtest.h>

#include <string>

#include "draw2d/materials.h"
#include "menus/menu_layers.h"
#include "menus/settings/controller.h"
#include "menus/settings/help.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "shell/title/title_picture.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// Screens of the options that no menu opens, entered from the title by their phase, on the design
// screen and on a wide one with a margin.
class SettingsScreens : public testing::TestWithParam<engine::Size> {
 protected:
  SettingsScreens() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, "until phase 7\nwait 160", "title");
  }

  std::string Picture(std::string_view name) const {
    return std::string("shots/settings_") + std::string(name) + "_" +
           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

TEST_P(SettingsScreens, TheControllerScreenStoresItsChoicesAndReturnsToTheOptions) {
  app.sys_save[sys::kPadInUse] = 1;
  app.sys_save[sys::kPadButtons] = 9;
  app.title_jump = true;
  ShowTitleLogo(game, false);
  app.gamPha = Phase::kControllerOpen;
  driver_.Step(3);
  EXPECT_EQ(app.gamPha, Phase::kController);
  EXPECT_EQ(app.selOption, 1) << "the cursor starts on the stored choice";
  EXPECT_TRUE(driver_.Shows(u"iCade 設定"));
  EXPECT_TRUE(driver_.Shows(u"ボタンＦ"));
  driver_.Shot(Picture("controller"));

  driver_.Press(KEY_DIR_0);
  driver_.Step(2);
  EXPECT_EQ(app.selOption, 1) << "a tap is no controller move";
  EXPECT_EQ(app.sys_save[sys::kPadInUse], 1);
  driver_.Hit(engine::Key::kLeft);
  driver_.Step(2);
  EXPECT_EQ(app.selOption, 0);
  EXPECT_EQ(app.sys_save[sys::kPadInUse], 0) << "the choice under the cursor is stored";

  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(10);
  EXPECT_EQ(app.gamPha, Phase::kOptions)
      << "the tap that closed the screen leaves the options open";
  EXPECT_EQ(app.selOption, 0);
}

TEST_P(SettingsScreens, TheTapThatClosesTheLicencesLeavesTheOptionsOpen) {
  app.title_jump = true;
  ShowTitleLogo(game, false);
  app.gamPha = Phase::kOptionsOpen;
  driver_.Step(3);
  ASSERT_EQ(app.gamPha, Phase::kOptions);
  driver_.Press(game.keyButtonNasuFont);
  driver_.Step(2);
  ASSERT_TRUE(game.isDrawLicensesWin);

  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(10);
  EXPECT_FALSE(game.isDrawLicensesWin);
  EXPECT_EQ(app.gamPha, Phase::kOptions)
      << "the tap that closed the licences leaves the options open";
  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(10);
  EXPECT_NE(app.gamPha, Phase::kOptions) << "a second tap closes them";
}

// From the title the pad-position screen stands in for the option list; while the pad is being
// moved, the back key only ends the move, and a second back key closes the screen.
TEST_P(SettingsScreens, ThePadScreenFromTheTitleEndsAMoveOnBackBeforeItCloses) {
  app.sys_save[sys::kKeyCursor] = 0;  // no pad in use
  app.title_jump = true;
  ShowTitleLogo(game, false);
  app.gamPha = Phase::kOptionsOpen;
  driver_.Step(3);
  menu_setting_init(game);
  driver_.Step(3);
  ASSERT_EQ(app.sub_menu_flg, 1);
  EXPECT_TRUE(driver_.Shows(u"その他のボタンの透明度設定"));
  driver_.Shot(Picture("pad_position"));

  const auto area = driver_.FindSoftKey(KEY_DIR_ANA_ALL2);
  ASSERT_TRUE(area);
  const int home_x = app.selEqu;
  driver_.TouchDown(*area);
  driver_.Step(2);
  ASSERT_EQ(app.selGrp, 1) << "holding the pad area starts moving the pad";
  driver_.TouchMove({area->x + 60, area->y});
  driver_.Step(2);
  driver_.TouchUp({area->x + 60, area->y});
  driver_.Step(2);
  ASSERT_EQ(app.selGrp, 1);
  EXPECT_GT(app.selEqu, home_x);
  const int moved_x = app.selEqu;
  driver_.Shot(Picture("pad_position_moving"));

  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(2);
  EXPECT_EQ(app.sub_menu_flg, 1) << "the screen stays";
  EXPECT_EQ(app.selGrp, 0);
  EXPECT_EQ(app.selEqu, moved_x) << "the pad stays where it was moved";

  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(2);
  EXPECT_EQ(app.sub_menu_flg, 0) << "back to the option list";
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsX, moved_x) << "the new place is kept";
}

// Closing stores the pad where the screen left it, without pulling it into the area again.
TEST_P(SettingsScreens, ThePadScreenStoresThePadWhereItStands) {
  app.sys_save[sys::kKeyCursor] = 0;
  app.title_jump = true;
  ShowTitleLogo(game, false);
  app.gamPha = Phase::kOptionsOpen;
  driver_.Step(3);
  key_pos_chg(game, 500, 300);
  menu_setting_init(game);
  driver_.Step(3);
  driver_.Press(KEY_DIR_SOFT1);
  driver_.Step(2);
  ASSERT_EQ(app.sub_menu_flg, 0);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsX, 500);
  EXPECT_EQ(game.shared_data.key_disp_ofs[0].ofsY, 300);
  EXPECT_EQ(static_cast<uint8_t>(app.sys_save[sys::kPadOffsetX]) |
                static_cast<uint8_t>(app.sys_save[sys::kPadOffsetX + 1]) << 8,
            500);
}

// A pad dragged across its area is drawn centred on the finger, on every screen.
TEST_P(SettingsScreens, ThePadBeingDraggedIsCentredOnTheFinger) {
  app.sys_save[sys::kKeyCursor] = 0;
  app.title_jump = true;
  ShowTitleLogo(game, false);
  app.gamPha = Phase::kOptionsOpen;
  driver_.Step(3);
  menu_setting_init(game);
  driver_.Step(3);
  const auto area = driver_.FindSoftKey(KEY_DIR_ANA_ALL2);
  ASSERT_TRUE(area);
  const playtest::Point finger{200, 400};  // inside the pad area, in the design area
  driver_.TouchDown(finger);
  driver_.Step(2);
  driver_.TouchMove(finger);
  driver_.Step(2);
  ASSERT_EQ(app.selGrp, 1);
  const int size = app.sys_save[sys::kPadSize];
  const int scale = size == 1 ? 120 : size == 2 ? 80 : 100;
  const int width = get_sys_image_size(2, 0) * scale / 100;
  const int height = get_sys_image_size(2, 1) * scale / 100;
  // The screen draws the pad's left edge at shift + 44 + x of the design area.
  const int shift = (game.kadomaruFlg ? 27 : 0) - game.disp_size_ofs;
  EXPECT_EQ(shift + 44 + app.selEqu + width / 2, finger.x) << "the pad is centred on the finger";
  EXPECT_EQ(app.genCnt, finger.y - height / 2 - 340);
  driver_.Shot(Picture("pad_under_finger"));
  driver_.TouchUp(finger);
  driver_.Step(2);
}

// From a new story to the open home menu, over which the plainer statistics screen is pushed.
TEST_P(SettingsScreens, TheOlderStatisticsScreenStepsByRowsRoundItsEnds) {
  playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
  app.mnuFlg |= layer::kStacked;
  menu_jyouhou_init(game);
  driver_.Step(3);
  EXPECT_TRUE(driver_.Shows(u"さまざまなプレイ情報を確認することができます。"));
  driver_.Shot(Picture("statistics"));

  driver_.Hit(engine::Key::kLeft);  // the first key press only switches to the keys
  driver_.Step(10);
  driver_.Hit(engine::Key::kUp);
  driver_.Step(3);
  EXPECT_EQ(game.scroll_pos_y, 132) << "up from the top goes to the end";
  EXPECT_EQ(app.jyouhou_idx_sta, 132);
  driver_.Step(10);
  driver_.Hit(engine::Key::kUp);
  driver_.Step(3);
  EXPECT_EQ(game.scroll_pos_y, 88) << "one row of 44 pixels";
  driver_.Shot(Picture("statistics_end"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsScreens,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
