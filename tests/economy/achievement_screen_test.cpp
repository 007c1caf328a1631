#include <gtest/gtest.h>

#include <ranges>

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "economy/achievement_screen.h"
#include "platform/device/services.h"
#include "shell/party/new_game.h"

namespace cathedrion {
namespace {

// The screen saves what it shows of the charts: to the test's own data folder, not to the
// bundles that the fixture reads its pictures from.
class AchievementScreen : public DrawTest {
 protected:
  AchievementScreen() {
    game.mem_path = Binding::get_mem_path();
    game_data_init(game);
  }
};

// The rate under the header is outlined in black, so that it reads over any background.
TEST_F(AchievementScreen, TheRateIsOutlined) {
  app.scr_hensu[var::kChartsShown] = -1;
  menu_jisseki_init(game);
  StartFrame();
  setHutiColor(game, 0xFF0000, 255);  // whatever an earlier drawing left
  menu_jisseki_draw(game);
  int bodies = 0;
  int outlines = 0;
  for (const int i : game.font_str_req_dict) {
    const FontStrReqPos& glyph = game.str_req[i];
    if (glyph.c != u'率') continue;
    const int colour = ColorChgHexadecimal(glyph.col);
    if (colour == 0xFFFFFF) ++bodies;
    if (colour == 0x000000) ++outlines;
  }
  EXPECT_EQ(bodies, 1);
  EXPECT_EQ(outlines, 8);
}

}  // namespace
}  // namespace cathedrion
