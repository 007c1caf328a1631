#include "ui/menu_frame.h"

#include "shell/packed_values.h"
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

}  // namespace
}  // namespace cathedrion
