#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/gacha/boxes.h"
#include "menus/collections/stickers.h"
#include "menus/menu_layers.h"
#include "pictures/crystals.h"
#include "pictures/windows.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

bool Near(float a, float b) { return std::abs(a - b) < 0.5f; }

// The windows whose top left corner stands at (x, y).
int WindowsAt(const gameSystem& game, int x, int y) {
  int found = 0;
  for (const DrawnShape& corner : ShapesOfPattern(game, ptn::kWindowTopLeft))
    found += Near(corner.x, x) && Near(corner.y, y);
  return found;
}

class CrystalScreen : public testing::Test {
 protected:
  CrystalScreen() : driver_({.device = {.screen = {1136, 640}}}) {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
  }

  // As the collection hub opens it, with the cursor on the first crystal.
  void Open() {
    app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
    menu_satan_init(game);
    driver_.Step(10);
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

// A crystal not yet found is told in the item screen's description window; a found one in the
// window of its own description.
TEST_F(CrystalScreen, AMissingCrystalIsToldInTheItemDescriptionWindow) {
  const LayoutData& layout = LayoutData::Get();
  const auto& missing = layout.m_itemMenuData.descriptionData.main;
  const auto& found = layout.hihouMenuData.descriptionData.main;
  Open();
  EXPECT_TRUE(driver_.Shows(u"まだ入手していません。"));
  EXPECT_EQ(WindowsAt(game, missing.x, missing.y), 1);
  EXPECT_EQ(WindowsAt(game, found.x, found.y), 0);

  // The window keeps clear of the base with its sockets.
  const std::vector<DrawnShape> base = ShapesOfPattern(game, ptn::kCrystalBase);
  ASSERT_EQ(base.size(), 1u);
  EXPECT_LE(base[0].x + base[0].width, missing.x);

  AddItem(game, kFirstCrystalItem, 1);
  driver_.Step(2);
  EXPECT_FALSE(driver_.Shows(u"まだ入手していません。"));
  EXPECT_EQ(WindowsAt(game, found.x, found.y), 1);
  EXPECT_EQ(WindowsAt(game, missing.x, missing.y), 0);
}

}  // namespace
}  // namespace cathedrion
