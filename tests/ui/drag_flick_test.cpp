#include "ui/drag_flick.h"

#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

class Gestures : public WidgetTest {
 protected:
  // Four tap areas of 200 x 40, one every 50 pixels from the top of (100, 100, 400, 300).
  void RegisterArea() { drag_area_set(game, 0, 100, 100, 400, 300, 0, 0, 4, 1, 200, 40, 0, 50); }

  void Swipe(Pos2Int from, Pos2Int to) {
    Press(from.x, from.y);
    MoveTo(to.x, to.y);
    Lift(to.x, to.y);
  }
};

TEST_F(Gestures, AreToldApart) {
  DragReport last;
  screen = [&] {
    const DragReport report = TrackDrag(game, 0, true, 15, 6);
    if (report.result > gesture::kDragging) last = report;
    RegisterArea();
  };
  const struct {
    Pos2Int from, to;
    int result, key_area;
  } cases[] = {
      {{150, 220}, {155, 220}, gesture::kTap, 2},
      {{150, 245}, {150, 245}, gesture::kNone, -1},
      {{150, 220}, {175, 230}, gesture::kFlickRight, -1},
      {{150, 220}, {225, 220}, gesture::kFlickRight + 2, -1},
      {{150, 350}, {150, 200}, gesture::kFlickUp + 3, -1},
      {{150, 220}, {170, 240}, gesture::kNone, -1},
      {{50, 220}, {250, 220}, gesture::kNone, -1},
  };
  for (const auto& [from, to, result, key_area] : cases) {
    Frames(8);
    last = {};
    Swipe(from, to);
    Frames();
    EXPECT_EQ(last.result, result) << "to " << to.x << ", " << to.y;
    EXPECT_EQ(last.key_area, key_area);
  }
}

TEST_F(Gestures, ADrumSnapsToTheNearestCellAndPicksTappedOnes) {
  int first = 0;
  int selected = 0;
  int picked = -1;
  drag_button_init(game, 0, drum::kVertical, 200, 50, 10, 4, 1, 0);
  screen = [&] {
    picked = std::max(picked, dram_button_ctrl(game, 0, first, selected, false, 0));
    RegisterArea();
  };
  Frames(8);
  Swipe({150, 150}, {150, 230});
  Frames(10);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(picked, -1);
  Tap(150, 270);
  EXPECT_EQ(picked, 1);
}

TEST_F(Gestures, APageSlideWrapsRound) {
  app.have_item_list_max = 10;
  app.itemIdxSta = 8;
  app.itemIdx = 9;
  flick_start(game, 1, 4);
  for (int i = 1; i < 6; ++i) flick_update(game);
  EXPECT_EQ(app.menu_pos_add_x, -852);
  for (int i = 6; i < 12; ++i) flick_update(game);
  EXPECT_EQ(app.menu_pos_spd_x, 0);
  flick_end(game, 4);
  EXPECT_EQ(app.itemIdxSta, 0);
  EXPECT_EQ(app.itemIdx, 1);
}

}  // namespace
}  // namespace cathedrion
