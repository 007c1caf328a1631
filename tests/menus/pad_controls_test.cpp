#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "draw2d/materials.h"
#include "menus/menu_layers.h"
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/options.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "shell/vocabulary/save_values.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// The pad-position screen pushed over the option view of the home base's configuration screen.
class PadControls : public testing::Test {
 protected:
  PadControls() {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
    app().mnuFlg |= layer::kStacked;
    menu_config_init(game(), false);
    driver_.Step(10);
    menu_config_option_init(game());
    driver_.Step(5);
  }

  gameSystem& game() { return driver_.game(); }
  GameLib& app() { return game().gameLibWork; }

  void OpenPadScreen(int mode, int size) {
    app().sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(mode);
    app().sys_save[sys::kPadSize] = static_cast<int8_t>(size);
    menu_setting_init(game());
    driver_.Step(3);
    driver_.Hit(engine::Key::kRight);  // the first key only wakes the cursor; right does nothing
    driver_.Step(10);
  }

  int PadWidth() const { return get_sys_image_size(2, 0) * Scale() / 100; }
  int PadHeight() const { return get_sys_image_size(2, 1) * Scale() / 100; }
  int Scale() const {
    const auto& save = driver_.game().gameLibWork.sys_save;
    if (save[sys::kMoveKeyMode] == 3 || save[sys::kPadSize] == 1) return 120;
    if (save[sys::kPadSize] == 2 || save[sys::kMoveKeyMode] == 4) return 80;
    return 100;
  }

  int Stored(int element) {
    std::ifstream file(std::filesystem::path(driver_.data_directory()) / "savedata0",
                       std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    return element < std::ssize(bytes) ? static_cast<uint8_t>(bytes[element]) : -999;
  }

  // Holds `key` for `frames` frames and gives the pad's place after each.
  std::vector<int> Hold(engine::Key key, int frames, bool vertical) {
    std::vector<int> places;
    driver_.engine().input().SetKey(key, true);
    for (int frame = 0; frame < frames; ++frame) {
      driver_.Step();
      places.push_back(vertical ? app().genCnt : app().selEqu);
    }
    driver_.engine().input().SetKey(key, false);
    driver_.Step(2);
    return places;
  }

  playtest::Driver driver_;
};

// Left starts a move by the keys; a held key steps 10, 11, ... up to 20 pixels a frame, and the
// pad is pulled back to the ends of its area, at the large pad's size too.
TEST_F(PadControls, HeldKeysMoveThePadFasterUpToTwentyAndStopAtTheEnds) {
  key_pos_chg(game(), 0, 0);
  OpenPadScreen(2, 0);
  ASSERT_EQ(app().selGrp, 0);
  driver_.Hit(engine::Key::kLeft);
  ASSERT_EQ(app().selGrp, 1) << "left starts moving the pad";
  for (const auto& [mode, size] : {std::pair{3, 0}, std::pair{2, 0}, std::pair{2, 2}}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode << " size " << size);
    app().sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(mode);
    app().sys_save[sys::kPadSize] = static_cast<int8_t>(size);
    app().selEqu = app().genCnt = 0;
    const int w = PadWidth();
    const int h = PadHeight();

    struct Run {
      engine::Key key;
      bool vertical;
      int sign, end;
    };
    for (const Run& run :
         {Run{engine::Key::kRight, false, 1, 426 - w}, Run{engine::Key::kLeft, false, -1, 0},
          Run{engine::Key::kUp, true, -1, -170}, Run{engine::Key::kDown, true, 1, 270 - h}}) {
      SCOPED_TRACE(static_cast<int>(run.key));
      int place = run.vertical ? app().genCnt : app().selEqu;
      const std::vector<int> places = Hold(run.key, 40, run.vertical);
      ASSERT_EQ(places[0], place) << "the key reaches the game in the next frame";
      for (int frame = 1; frame < std::ssize(places); ++frame) {
        place += run.sign * (10 + std::min(frame - 1, 10));
        place = run.sign > 0 ? std::min(place, run.end) : std::max(place, run.end);
        ASSERT_EQ(places[frame], place) << "frame " << frame;
      }
      EXPECT_EQ(app().selUse, 0) << "letting go resets the step";
    }
  }
}

// In the choosing state up and down switch the button and the select key steps its opacity; while
// moving, the select key only ends the move and a tap on the other button steps that one.
TEST_F(PadControls, TheKeysChooseTheButtonAndTheSelectKeyEndsAMove) {
  app().sys_save[sys::kKeyCursor] = 1;
  OpenPadScreen(2, 0);
  app().sys_save[sys::kHomeIconAlpha] = 50;
  app().sys_save[sys::kFieldIconAlpha] = 50;
  driver_.Hit(engine::Key::kDown);
  EXPECT_EQ(app().selPos, 1);
  driver_.Hit(engine::Key::kReturn);
  EXPECT_EQ(app().sys_save[sys::kFieldIconAlpha], 60);
  EXPECT_EQ(app().sys_save[sys::kHomeIconAlpha], 50);
  EXPECT_EQ(Stored(sys::kFieldIconAlpha), 60) << "the system save is written";
  driver_.Hit(engine::Key::kUp);
  EXPECT_EQ(app().selPos, 0);

  driver_.Hit(engine::Key::kLeft);
  ASSERT_EQ(app().selGrp, 1);
  driver_.Hit(engine::Key::kReturn);
  EXPECT_EQ(app().selGrp, 0) << "the select key ends the move";
  EXPECT_EQ(app().sys_save[sys::kHomeIconAlpha], 50) << "and steps nothing";

  driver_.Hit(engine::Key::kLeft);
  ASSERT_EQ(app().selGrp, 1);
  driver_.Press(KEY_DIR_1);
  driver_.Step(2);
  EXPECT_EQ(app().selGrp, 0);
  EXPECT_EQ(app().selPos, 1);
  EXPECT_EQ(app().sys_save[sys::kFieldIconAlpha], 70);
}

// Closing from the home base stores the pad's place, above the area's top as well, as two 16-bit
// values, low byte first, writes the system save and pops the screen.
TEST_F(PadControls, ClosingStoresThePlaceInTheRecordAndPopsTheScreen) {
  const int depth = game().delegate_idx;
  key_pos_chg(game(), 0, 0);
  OpenPadScreen(2, 0);
  ASSERT_EQ(game().delegate_idx, depth + 1) << "pushed on the menu stack";
  driver_.Hit(engine::Key::kLeft);
  Hold(engine::Key::kUp, 30, true);
  Hold(engine::Key::kRight, 3, false);
  ASSERT_EQ(app().genCnt, -170);
  ASSERT_EQ(app().selEqu, 33);
  driver_.Hit(engine::Key::kEscape);  // ends the move, as keys drive the game
  ASSERT_EQ(app().selGrp, 0);
  driver_.Hit(engine::Key::kEscape);
  driver_.Step(4);
  EXPECT_EQ(game().delegate_idx, depth) << "popped";
  EXPECT_EQ(game().shared_data.key_disp_ofs[0].ofsX, 33);
  EXPECT_EQ(game().shared_data.key_disp_ofs[0].ofsY, -170);
  EXPECT_EQ(Stored(sys::kPadOffsetX) | Stored(sys::kPadOffsetX + 1) << 8, 33);
  EXPECT_EQ(static_cast<int16_t>(Stored(sys::kPadOffsetY) | Stored(sys::kPadOffsetY + 1) << 8),
            -170);
  EXPECT_EQ(app().selGrp, 0);
  EXPECT_EQ(app().selEqu, 0);
  EXPECT_EQ(app().genCnt, 0);
}

// The describing lines and the two captions of the screen.
TEST_F(PadControls, TheScreenShowsItsTexts) {
  OpenPadScreen(2, 0);
  for (const char16_t* text :
       {u"左下の操作パッドをドラッグ、", u"またはエリア内を選択すると配置場所が変更できます。",
        u"左上のアイコンは｢その他のボタンの透明度設定｣の", u"確認用サンプルです。",
        u"操作パッド、ボタンの透明度設定", u"その他のボタンの透明度設定", u"：その他のボタン透明度",
        u"オプション"})
    EXPECT_TRUE(driver_.Shows(text)) << std::u16string_view(text).size();
}

// A button of the controller given to the back row, which the decide row has, swaps the two.
TEST_F(PadControls, GivingTheBackRowTheDecideButtonSwapsThem) {
  app().sys_save[sys::kPadButtons] = 4;
  app().sys_save[sys::kPadButtons + 1] = 7;
  app().title_jump = true;
  app().gamPha = Phase::kControllerOpen;
  driver_.Step(3);
  ASSERT_EQ(app().gamPha, Phase::kController);
  EXPECT_TRUE(driver_.Shows(u"ボタンＡ"));
  EXPECT_TRUE(driver_.Shows(u"ボタンＤ"));
  game().icade_opt_chg_num = 3;
  game().icade_opt_chg_btn = 4;
  icade_config_ctrl(game());
  EXPECT_EQ(app().sys_save[sys::kPadButtons + 1], 4);
  EXPECT_EQ(app().sys_save[sys::kPadButtons], 7);
  EXPECT_EQ(Stored(sys::kPadButtons + 1), 4);
  EXPECT_EQ(Stored(sys::kPadButtons), 7);
}

}  // namespace
}  // namespace cathedrion
