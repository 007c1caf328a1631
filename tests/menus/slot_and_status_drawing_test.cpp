#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw2d/image_tables.h"
#include "economy/currencies.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "menus/collections/status.h"
#include "menus/drawing_helpers.h"
#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "pictures/digits.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

bool Near(float a, float b) { return std::abs(a - b) < 0.5f; }

std::vector<DrawnShape> ShapesAt(const gameSystem& game, int pattern, float x, float y) {
  std::vector<DrawnShape> found = ShapesOfPattern(game, pattern);
  std::erase_if(found, [&](const DrawnShape& s) { return !Near(s.x, x) || !Near(s.y, y); });
  return found;
}

// The home menu of a party of three on the design screen, saved into the first slot.
class SlotAndStatusDrawing : public testing::Test {
 protected:
  SlotAndStatusDrawing() : driver_({.device = {.screen = {1136, 640}}}) {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
    game_save(game, now_get_game_time(game), 0);
    save_item_make(game);
  }

  // As the home menu does for the screens that take its place.
  void GiveWay() { app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked; }

  void OpenLoadScreen() {
    app.title_jump = true;
    app.sys_save[sys::kLastSlotRow] = 0;
    menu_load_init(game);
    driver_.Step(20);
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

TEST_F(SlotAndStatusDrawing, TheStatusScreensMemberTabsLieOverItsMainWindow) {
  GiveWay();
  menu_stat_init(game, 0);
  driver_.Step(10);
  const auto& main = LayoutData::Get().stateMenuData.main;
  const std::vector<DrawnShape> corner = ShapesAt(game, ptn::kWindowTopLeft, main.x, main.y);
  ASSERT_EQ(corner.size(), 1u);
  std::vector<DrawnShape> tabs = ShapesOfPattern(game, ptn::kTabLeft);
  std::ranges::copy(ShapesOfPattern(game, ptn::kDimTabLeft), std::back_inserter(tabs));
  ASSERT_EQ(tabs.size(), 3u) << "one tab for each member";
  for (const DrawnShape& tab : tabs)
    EXPECT_GT(tab.layer, corner[0].layer) << "the tab at y " << tab.y;
}

void DrawYesNoBox(gameSystem& game) { MenuYesNoDraw(game, u"売却しますか？", 0, 100, KEY_DIR_20); }

// The band carries the question; the answers stand under it.
TEST_F(SlotAndStatusDrawing, TheYesNoBoxsAnswersStandUnderItsBand) {
  GiveWay();
  add_menu(
      game, [](gameSystem&) {}, DrawYesNoBox, [](gameSystem& game) { kill_menu(game); });
  driver_.Step(3);
  EXPECT_EQ(ShapesAt(game, ptn::kWideBarLeft, -5, 240).size(), 1u) << "a wide bar";
  for (const int key : {KEY_DIR_20, KEY_DIR_21}) {
    EXPECT_EQ(game.sys_button_key[key].hit.y, 398) << "key " << key;
    EXPECT_EQ(game.sys_button_key[key].hit.height, 48) << "key " << key;
  }
}

}  // namespace
}  // namespace cathedrion
