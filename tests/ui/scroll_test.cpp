#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

using ScrollBar = DrawTest;

// The thumb spans the share of the track that is in view, and all of it when the content is
// empty or shorter than the band.
TEST_F(ScrollBar, TheThumbShowsTheShareInView) {
  constexpr int kX = 500;
  constexpr int kY = 100;
  constexpr int kLength = 400;
  struct Case {
    int pos, size, max, top, length;
  };
  const int top_end = get_ptn_height(game, ptn::kThumbTop);
  const int bottom_end = get_ptn_height(game, ptn::kThumbBottom);
  for (const Case& each :
       {Case{50, 100, 200, 100, 200}, Case{0, 300, 0, 0, kLength}, Case{0, 500, 100, 0, kLength}}) {
    DrawScrollListBar(game, kX, kY, kLength, each.pos, each.size, each.max);
    const std::vector<Placed> drawn = TakePatterns();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0], (Placed{ptn::kTrackTop, kX, kY}));
    EXPECT_EQ(drawn[2], (Placed{ptn::kTrackBottom, kX, kY + kLength - bottom_end})) << each.max;
    const int thumb = kY + each.top;
    EXPECT_EQ(drawn[3], (Placed{ptn::kThumbTop, kX, thumb})) << each.max;
    EXPECT_EQ(drawn[4], (Placed{ptn::kThumbMiddle, kX, thumb + top_end})) << each.max;
    EXPECT_EQ(drawn[5], (Placed{ptn::kThumbBottom, kX, thumb + each.length - bottom_end}))
        << each.max;
  }
}

// A thumb shorter than its two ends stretches its middle by a negative share, back over the ends,
// rather than dropping it.
TEST_F(ScrollBar, AThumbShorterThanItsEndsStretchesItsMiddleBack) {
  const int ends = get_ptn_height(game, ptn::kThumbTop) + get_ptn_height(game, ptn::kThumbBottom);
  for (const int length : {ends + 4, ends - 2, 4}) {
    DrawScrollListBar(game, 500, 100, 400, 0, length * 10, 4000);
    EXPECT_EQ(AreaOf(4).height, length - ends) << length;
    TakePatterns();
  }
}

class ScrollTracking : public GameTest {
 protected:
  static constexpr int64_t kRowKeys = _KEY_DIR_10;

  // Ten rows of 100 px in a band of 300.
  ScrollData list{0, 80, 100, 1, 300, 0, 10, 0, KEY_DIR_24};

  // One frame with the finger at `y` (or lifted), pressing a row key or not.
  void Frame(int y, bool on_a_row = false) {
    game.touch_pos_x[0] = y == kNoTouch ? kNoTouch : 200;
    game.touch_pos_y[0] = y;
    app.joyCnt = on_a_row ? kRowKeys : 0;
    UpdateScrollPos(game, list, kRowKeys);
  }
};

TEST_F(ScrollTracking, ADragStopsBeingATapAtFifteenPixels) {
  Frame(kNoTouch);
  Frame(400, true);
  Frame(386);
  EXPECT_EQ(list.pos, 14);
  EXPECT_TRUE(list.keyFlag);
  Frame(385);
  EXPECT_EQ(list.pos, 15);
  EXPECT_FALSE(list.keyFlag);
  Frame(375);
  EXPECT_EQ(list.spd, 8);
  Frame(kNoTouch);
  EXPECT_TRUE(list.keyFlag);
  EXPECT_EQ(list.tap_pos, kNoTouch);
}

TEST_F(ScrollTracking, AThrownListLosesATwentiethEachFrameAndStopsAtItsEnd) {
  list.spd = 19;
  std::vector<int> speeds;
  while (list.spd != 0) {
    Frame(kNoTouch);
    speeds.push_back(list.spd);
  }
  EXPECT_EQ(speeds.front(), 18);
  EXPECT_EQ(speeds.back(), 0);
  EXPECT_EQ(speeds[speeds.size() - 2], 1);

  list.pos = 690;
  list.spd = 50;
  Frame(kNoTouch);
  EXPECT_EQ(list.pos, 700);
  EXPECT_EQ(list.spd, 47);
}

TEST_F(ScrollTracking, AFingerThatCameDownBesideTheRowsMovesNothing) {
  Frame(kNoTouch);
  Frame(400);
  Frame(300);
  EXPECT_EQ(list.pos, 0);
  EXPECT_EQ(list.spd, 0);
}

TEST(ScrollData, GridGeometry) {
  ScrollData grid(7, 80, 100, 5, 300, 0, 23, 10, 0);
  EXPECT_EQ(grid.pos, 200);
  EXPECT_EQ(grid.list_size, 510);
  grid.pos = 250;
  grid.X_MAX = 3;
  EXPECT_EQ(grid.GetStartIdx(), 6);

  ScrollData rows(0, 80, 100, 1, 300, 0, 10, 10, 0);
  SetScrollPos(5, rows);
  EXPECT_EQ(rows.pos, 310);  // its bottom, and twice the offset, at the band's foot
  SetScrollPos(1, rows);
  EXPECT_EQ(rows.pos, 90);
}

}  // namespace
}  // namespace cathedrion
