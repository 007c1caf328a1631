#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/system/input.h"
#include "menus/driver.h"
#include "shell/game_system.h"
#include "shell/vocabulary/variables.h"
#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

using DriverHelpers = WidgetTest;

// The chart that is up is the one asked about, and no chart is up at first.
TEST_F(DriverHelpers, TheChartUpIsTheOneAskedAbout) {
  for (const int mode : {0, 2, 7, 11}) EXPECT_FALSE(IsMenuChartSetMode(game, mode)) << mode;
  app.menu_chart_mode = 7;
  for (const int mode : {0, 2, 7, 11}) EXPECT_EQ(IsMenuChartSetMode(game, mode), mode == 7);
}

// A lure of strength 100 attracts levels 0 to 5, of 50 levels 1 to 4, of anything else 2 to 3.
TEST_F(DriverHelpers, ALureAttractsLevelsByItsStrength) {
  constexpr int kLures = 1436;
  struct Case {
    int strength, lowest, highest;
  };
  for (const int idx : {0, 3}) {
    for (const Case& c : {Case{100, 0, 5}, Case{50, 1, 4}, Case{0, 2, 3}, Case{99, 2, 3},
                          Case{-1, 2, 3}, Case{200, 2, 3}}) {
      app.scr_hensu[kLures + idx] = static_cast<int16_t>(c.strength);
      EXPECT_EQ(mayose_lv_min_get(game, idx), c.lowest) << idx << " " << c.strength;
      EXPECT_EQ(mayose_lv_max_get(game, idx), c.highest) << idx << " " << c.strength;
    }
  }
}

// Ending the lure hands the script its answer, shows the keys again and skips a frame.
TEST_F(DriverHelpers, TheEndOfALureAnswersTheScript) {
  game.shared_data.key_spr_not_draw = 1;
  app.scr_hensu[var::kFunctionResult] = 0;
  app.scr_hensu[var::kFunctionRequest] = 9;
  app.menuBupLoadFlg = true;
  app.not_flip_cnt = 0;
  mayose_end(game);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 1);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], 0);
  EXPECT_FALSE(app.menuBupLoadFlg);
  EXPECT_EQ(app.not_flip_cnt, 1);
}

// Each on-screen button answers to one pad button, the one that its check code names; a check
// that is not asked for answers no.
TEST_F(DriverHelpers, EachOnScreenButtonAnswersToItsPadButton) {
  std::map<int, int> bound;
  const auto bind = [&](int button, std::initializer_list<int> codes) {
    for (const int code : codes) bound[code] = button;
  };
  bind(1, {100, 117, 118});
  bind(4, {101, 106, 111, 121, 122});
  bind(2, {102, 103, 105, 109, 110, 114, 120, 127});
  bind(5, {107, 125, 132});
  bind(8, {108, 123, 126});
  bind(7, {112});
  bind(0, {115});
  bind(3, {1, 104, 113, 116, 119, 124, 128, 129, 130, 131, 133});
  for (int button = 0; button <= 8; ++button) {
    const auto pad = static_cast<engine::JoystickButton>(button);
    engine_->input().SetPadButton(pad, true);
    Step();
    for (int code = -1; code <= 140; ++code) {
      const auto it = bound.find(code);
      const bool expected = it != bound.end() && it->second == button;
      EXPECT_EQ(IsButtonDownSoftKey(game, code, true), expected)
          << "button " << button << ", code " << code;
      EXPECT_FALSE(IsButtonDownSoftKey(game, code, false)) << "button " << button << ", " << code;
    }
    engine_->input().SetPadButton(pad, false);
    Step();
    for (const auto& [code, held] : bound)
      EXPECT_FALSE(IsButtonDownSoftKey(game, code, true)) << "released " << button << ", " << code;
  }
}

}  // namespace
}  // namespace cathedrion
