/*
 * Draws the menu scroll bar for several list sizes and compares the six pieces it requests, three
 * for the track and three for the thumb, with the expected places and lengths. Each case is drawn,
 * collected and cleared before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

class RowScrollBar : public DrawTest {
 protected:
  struct Piece {
    int pattern, y, length;
    bool operator==(const Piece&) const = default;
    // GoogleTest finds this by its name and prints a failed piece in words instead of raw bytes.
    friend void PrintTo(const Piece& piece, std::ostream* out) {
      *out << piece.pattern << " at " << piece.y << " of " << piece.length;
    }
  };
  std::vector<Piece> TakePieces(int x) {
    std::vector<Piece> pieces;
    for (int i = 0; i < game.req_cnt; ++i) {
      // Piece has no x, so the column is checked here.
      EXPECT_EQ(AreaOf(i).x, x);
      pieces.push_back({PatternOf(i), AreaOf(i).y, AreaOf(i).height});
    }
    // Sorting by pattern keeps the order of drawing out of the comparison.
    std::ranges::sort(pieces, {}, &Piece::pattern);
    // The new frame comes last, or the next case would collect these pieces again.
    StartFrame();
    return pieces;
  }
};

// Ten-pixel caps; the track spans the bar, the thumb the rows shown.
TEST_F(RowScrollBar, TheRowScrollBarsThumbStandsForTheRowsShown) {
  struct Case {
    int height, list_max, disp_max, start;
    std::vector<Piece> pieces;
  };
  // In the first case a row is 300 / 10 = 30 pixels, so the thumb starts at 100 + 3 * 30 = 190 and
  // is 4 * 30 = 120 long, caps included. With fewer rows than fit, the thumb fills the track and
  // goes no further.
  const std::vector<Case> cases = {
      {300,
       10,
       4,
       3,
       {{157, 100, 10},
        {158, 110, 280},
        {159, 390, 10},
        {160, 190, 10},
        {161, 200, 100},
        {162, 300, 10}}},
      {300,
       4,
       4,
       0,
       {{157, 100, 10},
        {158, 110, 280},
        {159, 390, 10},
        {160, 100, 10},
        {161, 110, 280},
        {162, 390, 10}}},
      {300,
       3,
       5,
       0,
       {{157, 100, 10},
        {158, 110, 280},
        {159, 390, 10},
        {160, 100, 10},
        {161, 110, 280},
        {162, 390, 10}}},
      // A row is 9 pixels, so the thumb starts 7 rows down at 63 (7/12 of 108 would fall short).
      {108,
       12,
       4,
       7,
       {{157, 100, 10},
        {158, 110, 88},
        {159, 198, 10},
        {160, 163, 10},
        {161, 173, 16},
        {162, 189, 10}}},
  };
  for (const Case& c : cases) {
    MenuScrollbarDraw(game, 500, 100, c.height, c.list_max, c.disp_max, c.start);
    EXPECT_EQ(TakePieces(500), c.pieces) << c.list_max << " " << c.disp_max << " " << c.start;
  }
}

}  // namespace
}  // namespace cathedrion
