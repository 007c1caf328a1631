#include <gtest/gtest.h>

#include <cstdlib>

#include "menus/items/drag_list.h"
#include "support/widget_fixture.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

// A list of items in the area (100, 100, 400, 300): a grid of two columns of cells 100 wide, with
// four rows of 50 pixels shown, or a strip of four cells 100 wide.
class DragList : public WidgetTest {
 protected:
  void Grid(int items = 30) { Set(1, items, 2, 100, 50); }
  void Strip(int items = 30) { Set(0, items, 4, 100, 0); }

  // Drags slowly by (dx, dy), holds still and lets go, so that no flick is seen; then lets the
  // list settle.
  void SlowDrag(int dx, int dy) {
    Frames(8);
    Press(300, 250);
    for (int step = 1; step <= 10; ++step) MoveTo(300 + dx * step / 10, 250 + dy * step / 10);
    Frames(12);
    Lift(300 + dx, 250 + dy);
    Frames(60);
  }

  int first = 0;
  int cursor = 0;
  int tapped = -1;

 private:
  // Four cells are shown; a grid has two columns of them.
  void Set(int mode, int items, int columns, int add_x, int add_y) {
    const int row = mode == 1 ? columns : 1;
    drag_button_init(game, 0, mode, 100, 50, items, 4, row, 0);
    screen = [=, this] {
      const int cell = drag_button_ctrl(game, 0, first, cursor, true, 10);
      if (cell >= 0) tapped = cell;
      drag_area_set(game, 0, 100, 100, 400, 300, 0, 0, 4 * row, columns, 100, 50, add_x, add_y);
    };
  }
};

TEST_F(DragList, AGridCompletesTheRowThatTheDragReachedAndMovesWholeRowsExactly) {
  struct Case {
    int dy, first;
  };
  for (const Case& c : {Case{-51, 4}, Case{-100, 4}, Case{-101, 6}, Case{-20, 2}}) {
    Grid();
    first = 0;
    SlowDrag(0, c.dy);
    EXPECT_EQ(first, c.first) << c.dy;
    EXPECT_EQ(game.drag_btn_hoseiy[0], 0) << "settled";
  }
}

TEST_F(DragList, AStripGoesOnOnlyPastHalfACell) {
  struct Case {
    int dx, first;
  };
  for (const Case& c : {Case{-151, 2}, Case{-150, 1}, Case{-49, 0}}) {
    Strip();
    first = 0;
    SlowDrag(c.dx, 0);
    EXPECT_EQ(first, c.first) << c.dx;
  }
}

TEST_F(DragList, AFlickGlidesLosingSixtyPercentEachFrameAndSnapsToAWholeRow) {
  constexpr int kPixel = 65535;
  Grid();
  Frames(8);
  Press(300, 300);
  MoveTo(300, 240);
  Lift(300, 240);
  const int start = game.drag_btn_spdy[0];
  EXPECT_EQ(start % (10 * kPixel), 0);
  EXPECT_LE(start, -20 * kPixel) << "upward, at 20 pixels a frame or more";
  EXPECT_GE(start, -50 * kPixel);
  Frames();
  EXPECT_EQ(game.drag_btn_spdy[0], start * 40 / 100);
  Frames(60);
  EXPECT_EQ(game.drag_btn_spdy[0], 0);
  EXPECT_EQ(game.drag_btn_hoseiy[0], 0);
  EXPECT_GT(first, 0);
  EXPECT_EQ(first % 2, 0) << "a whole row";
}

TEST_F(DragList, StopsAtItsEnds) {
  Grid(12);  // three rows past the four shown: the last first item is 4
  SlowDrag(0, -140);
  EXPECT_EQ(first, 4);
  SlowDrag(0, 140);
  EXPECT_EQ(first, 0);
}

// Of eleven items in rows of two, a release stops at item 3 so that the last eight fill the grid;
// only a list dragged to its drawn end stops on the last whole row, and stays there.
TEST_F(DragList, AGridWithAnOpenLastRowSettlesWithItsLastItemsFillingIt) {
  struct Case {
    int from, dy, first;
  };
  for (const Case& c : {Case{0, -60, 3}, Case{2, -20, 3}, Case{0, -140, 4}, Case{4, -20, 4}}) {
    Grid(11);
    first = c.from;
    game.drag_btn_idx[0] = c.from;
    SlowDrag(0, c.dy);
    EXPECT_EQ(first, c.first) << "from " << c.from << " by " << c.dy;
    EXPECT_EQ(game.drag_btn_hoseiy[0], 0) << "settled";
  }
}

TEST_F(DragList, AListThatFitsDoesNotMoveButAnswersTapsOnItsItemsAlone) {
  Grid(5);
  SlowDrag(0, -120);
  EXPECT_EQ(first, 0);
  Frames(8);
  Tap(250, 160);  // the second cell of the second row
  EXPECT_EQ(tapped, 3);
  tapped = -1;
  Tap(250, 210);  // the cell after the last item
  EXPECT_EQ(tapped, -1);
}

// Once the list has settled, a cursor that the move left out of view comes back to the nearest
// shown row, in its own column.
TEST_F(DragList, ACursorLeftOutOfViewComesBackToTheNearestShownRowInItsColumn) {
  Grid();
  cursor = 1;
  SlowDrag(0, -101);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(cursor, 7);
  cursor = 13;
  SlowDrag(0, 101);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(cursor, 7);
}

TEST_F(DragList, AStripFlickGlidesEitherWayAndSettles) {
  constexpr int kPixel = 65535;
  for (const int dx : {-60, 60}) {
    Strip();
    first = game.drag_btn_idx[0] = 10;
    Frames(8);
    Press(300, 250);
    MoveTo(300 + dx, 250);
    Lift(300 + dx, 250);
    const int start = game.drag_btn_spdx[0];
    EXPECT_EQ(start % (10 * kPixel), 0) << dx;
    EXPECT_GE(std::abs(start), 20 * kPixel) << dx;
    EXPECT_LE(std::abs(start), 50 * kPixel) << dx;
    EXPECT_EQ(start < 0, dx < 0) << "leftward leads to later items";
    Frames();
    EXPECT_EQ(game.drag_btn_spdx[0], start * 40 / 100);
    Frames(60);
    EXPECT_EQ(game.drag_btn_spdx[0], 0);
    EXPECT_EQ(game.drag_btn_hoseix[0], 0);
    EXPECT_EQ(first > 10, dx < 0) << first;
    EXPECT_NE(first, 10);
  }
}

// A touch during a glide stops the list where it is drawn: the first item takes up the whole
// cells of the glide, and the rest is kept as the drawing offset.
TEST_F(DragList, ATouchDuringAGlideHoldsTheListWhereItIsDrawn) {
  Grid();
  Frames(8);
  Press(300, 300);
  MoveTo(300, 240);
  Lift(300, 240);
  Frames();
  ASSERT_NE(game.drag_btn_spdy[0], 0);
  const auto drawn_at = [&] {
    return (first + game.drag_btn_add_idx[0]) / 2 * 50 - game.drag_btn_add_posy[0];
  };
  const int before = drawn_at();
  Press(300, 250);
  EXPECT_EQ(game.drag_btn_spdy[0], 0);
  EXPECT_EQ(game.drag_btn_addy[0], 0);
  EXPECT_EQ(game.drag_btn_hoseiy[0], 0);
  EXPECT_EQ(drawn_at(), before);
}

// A moving strip moves what it draws across only, and a moving grid down only, whatever offset the
// other axis holds.
TEST_F(DragList, AMovingListMovesItsDrawingAlongItsOwnAxisOnly) {
  struct Case {
    int mode;
    int x, y;
  };
  for (const Case& c : {Case{0, 70, 20}, Case{1, 100, 13}}) {
    drag_button_init(game, 0, c.mode, 100, 50, 30, 4, c.mode == 1 ? 2 : 1, 0);
    game.drag_set_flg[0] = 1;
    game.drag_btn_stat[0] = gesture::kDragging;
    game.drag_btn_idx[0] = 3;
    game.drag_btn_add_idx[0] = 2;
    game.drag_btn_add_posx[0] = -30;
    game.drag_btn_add_posy[0] = -7;
    int x = 100, y = 20, start = 99;
    EXPECT_TRUE(drag_button_draw_ctrl(game, 0, x, y, start));
    EXPECT_EQ(x, c.x) << c.mode;
    EXPECT_EQ(y, c.y) << c.mode;
    EXPECT_EQ(start, 5) << c.mode;
  }
}

}  // namespace
}  // namespace cathedrion
