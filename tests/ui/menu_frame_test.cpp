#include "ui/menu_frame.h"

#include <utility>
#include <vector>

#include "pictures/widgets.h"
#include "shell/packed_values.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

using MenuFrame = WidgetTest;

TEST_F(MenuFrame, TheLabyrinthPanelCountsUpToTheGold) {
  sint_set(app.scr_hensu, var::kGold, 1000);
  screen = [&] { menu_time_gold_drawF(game, 672, 10, money_panel::kLabyrinth, false); };
  Frames(177);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kRunStartGold), 999);
  Frames(5);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kRunStartGold), 1000);
}

// The currencies stand in the money panel as large as the clock and the spirit beside them.
TEST_F(MenuFrame, TheMoneyPanelsPicturesShareOneSize) {
  for (const auto& [mode, neighbour] : {std::pair{money_panel::kHome, ptn::kClockIcon},
                                        std::pair{money_panel::kLabyrinth, ptn::kSpiritIcon}}) {
    screen = [&] { menu_time_gold_drawF(game, 672, 10, mode, false); };
    Frames();
    const std::vector<DrawnShape> beside = ShapesOfPattern(game, neighbour);
    ASSERT_EQ(beside.size(), 1u) << "panel " << mode;
    int currencies = 0;
    for (const int icon : {ptn::kGoldIcon, ptn::kCoinIcon, ptn::kPremiumIcon}) {
      for (const DrawnShape& shape : ShapesOfPattern(game, icon)) {
        EXPECT_EQ(shape.height, beside[0].height) << "icon " << icon << " in panel " << mode;
        ++currencies;
      }
    }
    EXPECT_EQ(currencies, 2) << "panel " << mode;
  }
}

TEST_F(MenuFrame, MarkedNumbersBecomeFullWidth) {
  EXPECT_EQ(skl_setumei_chk(game, 0, u"&12&回、&3&&a&4", 0), u"１２回、３&a４");
}

TEST_F(MenuFrame, TheHudFadesWhileThePadIsHeld) {
  app.sys_save[sys::kHomeIconAlpha] = 50;
  app.sys_save[sys::kFieldIconAlpha] = 80;
  game.shared_data.key_deg = -1;
  cock_half_wait_init(game);
  EXPECT_EQ(get_top_field_menu_icon_alpha2(game), 80);

  game.shared_data.key_deg = 1024;
  cock_half_wait_init(game);
  for (int i = 0; i < 9; ++i) TopMenuIconAlphaGet(game);
  EXPECT_EQ(TopMenuIconAlphaGet(game), 20);
  EXPECT_EQ(get_top_field_menu_icon_alpha2(game), 0);
}

// The controls fade after frames in which the player stood still with no key steering him, even
// with a tap target waiting; a steer starts the count again, and a move with nothing steering
// (a script walking him) leaves it where it was.
TEST_F(MenuFrame, TheHudCountsOnlyFramesWithNothingSteering) {
  struct Case {
    int16_t moved, key_deg, target_x;
    int counted;
  };
  constexpr int kStart = 12;
  for (const auto [moved, key_deg, target_x, counted] : {Case{0, -1, -1, kStart + 1},
                                                         {0, -1, 300, kStart + 1},
                                                         {0, 1024, -1, 0},
                                                         {1, 1024, -1, 0},
                                                         {1, -1, -1, kStart},
                                                         {1, -1, 300, 0}}) {
    app.cock_half_wait = kStart;
    game.player_move_flg = moved;
    game.shared_data.key_deg = key_deg;
    app.ply_next_pos_x = target_x;
    app.ply_next_pos_y = -1;
    CountHudIdleFrames(game);
    EXPECT_EQ(int{app.cock_half_wait}, counted) << moved << " " << key_deg << " " << target_x;
  }
  app.cock_half_wait = 40;
  game.player_move_flg = 0;
  game.shared_data.key_deg = -1;
  app.ply_next_pos_x = -1;
  CountHudIdleFrames(game);
  EXPECT_EQ(int{app.cock_half_wait}, 40);
}

}  // namespace
}  // namespace cathedrion
