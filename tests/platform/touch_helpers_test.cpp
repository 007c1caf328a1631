/*
 * Tests small input helpers: matching a touch position to one of three tracked slots, looking for
 * a tracked finger in a rectangle, and reading the mouse wheel. It also checks a clock and a
 * countdown that advance by frame. The tests write the tracked positions straight into the game
 * object, with -1 for a free slot.
 */
#include <gmock/gmock.h>

#include "platform/input/touch.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using TouchHelpersTest = GameTest;

TEST_F(TouchHelpersTest, APositionIsMatchedToANearbyOrFreeSlot) {
  struct Case {
    std::array<Pos2Int, 3> slots;  // -1 free
    int x, y, ofs, ofs_add, slot;
  };
  constexpr Pos2Int kFree = {-1, -1};
  // With 26 + 26 a position 40 away matches its slot, while one 100 away takes the first free
  // slot, or the nearest if none is free. With 0 + 80 no free slot is taken: a finger 200 away
  // still matches, but one thousands of pixels away gives -1.
  const Case cases[] = {
      {{kFree, kFree, kFree}, 0, 0, 26, 26, -1},
      {{kFree, kFree, kFree}, 100, 100, 26, 26, 0},
      {{kFree, kFree, kFree}, 100, 100, 0, 80, -1},
      {{Pos2Int{100, 100}, kFree, kFree}, 140, 100, 26, 26, 0},
      {{Pos2Int{100, 100}, kFree, kFree}, 200, 100, 26, 26, 1},
      {{Pos2Int{100, 100}, kFree, kFree}, 170, 100, 0, 80, 0},
      {{Pos2Int{100, 100}, kFree, kFree}, 300, 100, 0, 80, 0},
      {{kFree, Pos2Int{100, 100}, kFree}, 300, 100, 26, 26, 0},
      {{Pos2Int{100, 100}, {300, 300}, {500, 100}}, 350, 300, 26, 26, 1},
      {{Pos2Int{100, 100}, {300, 300}, {500, 100}}, 700, 700, 26, 26, 1},
      {{Pos2Int{100, 100}, kFree, kFree}, 6000, 5000, 0, 80, -1},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 3; ++slot) {
      game.old_mv_x[slot] = c.slots[slot].x;
      game.old_mv_y[slot] = c.slots[slot].y;
    }
    EXPECT_EQ(getPointerId(game, c.x, c.y, c.ofs, c.ofs_add), c.slot)
        << c.x << "," << c.y << " ofs " << c.ofs << "+" << c.ofs_add;
  }
}

TEST_F(TouchHelpersTest, AFingerIsFoundInARectangleWithoutItsFarEdges) {
  struct Case {
    int tracked, sx, sy, ex, ey;
    bool inside;
  };
  const Case cases[] = {
      {150, 100, 100, 200, 200, true},  {150, 150, 150, 151, 151, true},
      {150, 100, 100, 150, 200, false}, {150, 100, 100, 200, 150, false},
      {-1, 100, 100, 200, 200, false},
  };
  for (const Case& c : cases) {
    game.old_mv_x.fill(-1);
    // A slot with -1 here is not matched, even though old_mv_x2 and old_mv_y2 still hold a point
    // inside the rectangle.
    game.old_mv_x[1] = c.tracked;
    game.old_mv_x2[1] = game.old_mv_y2[1] = 150;
    EXPECT_EQ(last_move_chk(game, c.sx, c.sy, c.ex, c.ey), c.inside)
        << c.tracked << " in " << c.sx << "," << c.sy << "-" << c.ex << "," << c.ey;
  }
}

TEST_F(TouchHelpersTest, TheWheelIsReadInTheFrameItTurns) {
  // A turn shows only after the next Step and is gone one Step later; its sign gives the
  // direction.
  engine_->input().TurnWheel(1);
  Step();
  EXPECT_TRUE(IsMouthWheelUp());
  EXPECT_FALSE(IsMouthWheelDown());
  Step();
  EXPECT_FALSE(IsMouthWheelUp());
  engine_->input().TurnWheel(-2);
  Step();
  EXPECT_TRUE(IsMouthWheelDown());
  EXPECT_FALSE(IsMouthWheelUp());
}

TEST_F(TouchHelpersTest, TheAmplitudeClockAndTheEffectClearingCountdown) {
  game.timeAmplitude = 5;
  initAmplitude(game);
  EXPECT_EQ(game.timeAmplitude, 0);
  game.timeAmplitude = 5;
  resetAmplitude(game);
  EXPECT_EQ(game.timeAmplitude, 0);
  Step();
  deltaAmplitude(game);
  EXPECT_NEAR(game.timeAmplitude, 1.f / 60, 1e-5);

  game.star_efe_destroy = 3;
  star_efe_destroy_clr(game);
  EXPECT_EQ(game.star_efe_destroy, 2);
  // The countdown stops at 0 and does not go negative.
  game.star_efe_destroy = 0;
  star_efe_destroy_clr(game);
  EXPECT_EQ(game.star_efe_destroy, 0);
}

}  // namespace
}  // namespace cathedrion
