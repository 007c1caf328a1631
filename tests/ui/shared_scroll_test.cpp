#include <utility>

#include "support/widget_fixture.h"
#include "ui/drag_flick.h"
#include "ui/lists/list_data.h"

namespace cathedrion {
namespace {

TEST(ScrollData, ExplicitValuesTakeTheClipBeforeThePitch) {
  const ScrollData data = CreateScrollData(7, 80, 300, 100, 5, 99, 2, 23, 10, 4);
  EXPECT_EQ(data.idx, 7);
  EXPECT_EQ(data.btn_size, 80);
  EXPECT_EQ(data.clip_size, 300);
  EXPECT_EQ(data.margin, 100);
  EXPECT_EQ(data.X_MAX, 5);
  EXPECT_EQ(data.offset, 2);
  EXPECT_EQ(data.length, 23);
  EXPECT_EQ(data.ofs_y, 10);
  EXPECT_EQ(data.dragID, 4);
  EXPECT_EQ(data.pos, 200);
  EXPECT_EQ(data.list_size, 510);
  EXPECT_EQ(data.spd, 0);
  EXPECT_EQ(data.tap_pos, 0);
  EXPECT_EQ(data.waitCount, 0);
  EXPECT_FALSE(data.keyFlag);
}

// The row's top goes to the band's top, less the offset of the first row, and never above 0.
TEST(ScrollData, StartsAtTheRowOfACell) {
  ScrollData grid(0, 80, 100, 3, 300, 0, 30, 10, 0);
  for (const auto& [idx, pos] : {std::pair{7, 190}, std::pair{2, 0}, std::pair{3, 90}}) {
    grid.pos = 555;
    SetScrollStartPos(idx, grid);
    EXPECT_EQ(grid.pos, pos) << idx;
  }
}

TEST(ListRecords, ADefaultListHoldsNoRows) {
  ListData list;
  list.Add(1, 2, 3);
  EXPECT_EQ(list.length, 0);
  EXPECT_EQ(list.have_item_list.size(), 0);
}

class SharedScroll : public WidgetTest {
 protected:
  // Ten rows of 80 px, one every 100 px, in a band of 300, from entry 2.
  void SetUp() override {
    app.have_item_list_max = 10;
    InitScrollPos(game, 2, 80, 100, 400, 300, 2, 10);
  }
};

// The shortest move into view; a visible row only stops the coasting.
TEST_F(SharedScroll, BringsARowIntoViewTheShortestWay) {
  const struct {
    int from, idx, pos;
    bool moves;
  } cases[] = {
      {0, 7, 280, true},     // below: its foot at the band's foot
      {280, 6, 280, false},  // in view
      {280, 5, 280, false},  // top edge at the band's top
      {280, 4, 200, true},   // above: its top at the band's top
      {0, 4, 0, false},      // foot exactly at the band's foot
  };
  for (const auto& c : cases) {
    game.scroll_pos_y = c.from;
    game.scroll_spd_y = 9;
    game.scroll_sta_y = 33;
    game.scroll_pos_y_bk = 44;
    SetScrollPos(game, c.idx);
    EXPECT_EQ(game.scroll_pos_y, c.pos) << c.idx;
    EXPECT_EQ(game.scroll_spd_y, 0) << c.idx;
    EXPECT_EQ(game.scroll_sta_y, c.moves ? -1 : 33) << c.idx;
    EXPECT_EQ(game.scroll_pos_y_bk, c.moves ? 0 : 44) << c.idx;
  }
}

TEST_F(SharedScroll, IsListOverFromTheLastRow) {
  EXPECT_FALSE(IsListOver(game, 9));
  EXPECT_TRUE(IsListOver(game, 10));
  EXPECT_TRUE(IsListOver(game, 11));
  EXPECT_EQ(GetScrollDispMax(game), 4);
}

// A tap on a row stops a coasting list where it is; a drag moves it with the finger.
TEST_F(SharedScroll, ATapStopsTheCoastingAndADragFollowsTheFinger) {
  screen = [&] {
    UpdateScrollPos(game);
    drag_area_set(game, 0, 100, 100, 400, 300, 0, 0, 4, 1, 400, 80, 0, 100);
  };
  Frames(8);  // a new slot is deaf for its first frames
  game.scroll_pos_y = 100;
  game.scroll_spd_y = 60;
  Press(150, 150);
  EXPECT_NE(game.scroll_spd_y, 0);
  Lift(150, 150);
  EXPECT_EQ(game.scroll_spd_y, 0);
  const int stopped = game.scroll_pos_y;
  Frames(3);
  EXPECT_EQ(game.scroll_pos_y, stopped);

  Press(150, 350);
  MoveTo(150, 320);
  EXPECT_EQ(game.scroll_sta_y, stopped);
  MoveTo(150, 300);
  EXPECT_EQ(game.scroll_pos_y, stopped + 50);
  EXPECT_EQ(game.scroll_spd_y, 40);
  EXPECT_FALSE(game.scroll_key);
  Lift(150, 300);
  EXPECT_TRUE(game.scroll_key);
  EXPECT_EQ(game.scroll_sta_y, -1);
}

}  // namespace
}  // namespace cathedrion
