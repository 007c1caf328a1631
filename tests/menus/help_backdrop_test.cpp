#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/image_slots.h"
#include "menus/settings/help.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class HelpBackdrop : public DrawTest {};

// The help draws the same header, band and topics whether the title opened it or the stack holds
// it.
TEST_F(HelpBackdrop, TheStackedHelpDrawsWhatTheTitlesHelpDraws) {
  // The backdrop of the menus stands loaded, as it is over the home base.
  const auto& slots = game.shared_data.all_img;
  const auto loaded = std::ranges::find_if(slots, [](int texture) { return texture != -1; });
  ASSERT_NE(loaded, slots.end());
  game.shared_data.all_img[image_slot::kMenuBackdrop2] = *loaded;
  app.menuBackFadeTime = 0;
  app.selGrp = app.selPha = app.selPos = 0;
  app.title_jump = 1;
  menu_help_draw(game);
  const std::vector<Placed> from_title = TakePatterns();
  app.title_jump = 0;
  menu_help_draw(game);
  EXPECT_EQ(TakePatterns(), from_title);
}

// The older information screen draws no menu backdrop of its own either.
TEST_F(HelpBackdrop, TheOlderInformationScreenDrawsNoBackdrop) {
  auto& slots = game.shared_data.all_img;
  const auto loaded = std::ranges::find_if(slots, [](int texture) { return texture != -1; });
  ASSERT_NE(loaded, slots.end());
  const int texture = *loaded;
  app.menuBackFadeTime = 0;
  menu_jyouhou_draw(game);
  const std::vector<Placed> without = TakePatterns();
  slots[image_slot::kMenuBackdrop2] = texture;
  menu_jyouhou_draw(game);
  EXPECT_EQ(TakePatterns(), without);
  EXPECT_FALSE(app.menuBackDrawFlg);
}

}  // namespace
}  // namespace cathedrion
