#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "menus/collections/event_items.h"
#include "menus/collections/events.h"
#include "menus/collections/stickers.h"
#include "menus/menu_layers.h"
#include "pictures/crystals.h"
#include "pictures/cursors.h"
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

// Once the staff is held, the screen shows it and its description alone: no crystals, no
// sockets to tap, no arrow, and the keys leave the selection alone.
TEST_F(CrystalScreen, TheStaffTakesThePlaceOfTheCrystals) {
  for (int id = 0; id < 6; ++id) AddItem(game, kFirstCrystalItem + id, 1);
  AddItem(game, kStaffItem, 1);
  Open();
  const auto& layout = LayoutData::Get().satanMenuData;
  const std::vector<DrawnShape> staff = ShapesOfPattern(game, ptn::kStaff);
  ASSERT_EQ(staff.size(), 1u);
  EXPECT_TRUE(Near(staff[0].x, layout.staff_pos.x));
  EXPECT_TRUE(Near(staff[0].y, layout.staff_pos.y));
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kCrystalBase).empty());
  for (int id = 0; id < 6; ++id) {
    EXPECT_TRUE(ShapesOfPattern(game, ptn::kCrystal + id).empty()) << id;
    EXPECT_FALSE(driver_.FindSoftKey(14 + id)) << id;
  }
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kCursor).empty());
  EXPECT_TRUE(driver_.Shows(GetItemName(kStaffItem)));
  EXPECT_FALSE(driver_.Shows(GetItemName(kFirstCrystalItem)));
  for (engine::Key key : {engine::Key::kRight, engine::Key::kDown, engine::Key::kLeft}) {
    driver_.Hit(key, 2);
    driver_.Step(2);
    EXPECT_EQ(app.selPos, 0);
  }
}

// Moving over the grid: three in the top row, then 3, 5 and 4 below; sideways wraps in a row.
TEST_F(CrystalScreen, TheArrowKeysMoveOverTheGrid) {
  const struct {
    int from;
    engine::Key key;
    int to;
  } cases[] = {
      {2, engine::Key::kRight, 0}, {1, engine::Key::kDown, 5},  {3, engine::Key::kRight, 5},
      {5, engine::Key::kRight, 4}, {4, engine::Key::kRight, 3}, {0, engine::Key::kLeft, 2},
      {0, engine::Key::kDown, 3},  {4, engine::Key::kUp, 2},    {3, engine::Key::kDown, 0}};
  Open();
  driver_.Hit(engine::Key::kRight, 2);  // the first key only brings the keys into play
  driver_.Step(2);
  for (const auto& each : cases) {
    app.selPos = each.from;
    driver_.Hit(each.key, 2);
    driver_.Step(2);
    EXPECT_EQ(app.selPos, each.to) << each.from;
  }
}

// The return handlers of the crystal, sticker, event-item and event screens close them.
TEST_F(CrystalScreen, TheCollectionScreensReturnHandlersCloseThem) {
  using Handler = void (*)(gameSystem&);
  const std::pair<Handler, Handler> screens[] = {{menu_satan_init, menu_satan_ret},
                                                 {menu_sticker_init, menu_sticker_ret},
                                                 {menu_event_item_init, menu_event_item_ret},
                                                 {menu_event_init, menu_event_ret}};
  app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  for (const auto& [init, ret] : screens) {
    const int depth = game.delegate_idx;
    init(game);
    driver_.Step(3);
    EXPECT_EQ(game.delegate_idx, depth + 1);
    ret(game);
    EXPECT_EQ(game.delegate_idx, depth);
  }
}

}  // namespace
}  // namespace cathedrion
