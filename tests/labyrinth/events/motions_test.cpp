#include <gtest/gtest.h>

#include <vector>

#include "labyrinth/events/motions.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class PortraitMotions : public LabyrinthTest {
 protected:
  PortraitMotions() {
    for (int position = 0; position < 3; ++position) {
      app.dEventBupData[position] = {.x = 200 + 300 * position, .y = 640, .alpha = 100};
      app.dMoveTime[position] = app.dMoveAlphaTime[position] = 1;
    }
    app.dMoveDataMax = 0;
  }

  // Ends the motion being built, so that the next one is built behind it.
  void Queue() { ++app.dMoveDataMax; }

  // The hop heights, in whole pixels, of `frames` frames of endless hops at `position`.
  std::vector<int> Heights(int position, int frames) {
    std::vector<int> heights;
    for (int frame = 0; frame < frames; ++frame) {
      DEventInfinityPyonCtrl(game);
      heights.push_back(app.dEventBupData[position].hop_height / 4096);
    }
    return heights;
  }
};

// A target measured from where the portrait stands, reached evenly over the motion's frames.
TEST_F(PortraitMotions, ARelativeTargetIsMeasuredFromThePortrait) {
  struct Case {
    int dx, dy;
  };
  for (const auto [dx, dy] : {Case{50, 0}, Case{-40, 0}, Case{0, -20}, Case{30, 10}}) {
    SCOPED_TRACE(testing::Message() << dx << ", " << dy);
    const EventPortrait& portrait = app.dEventBupData[1];
    const int x = portrait.x, y = portrait.y;
    DEventMoveBupIDSet(game, 1);
    DEventRelativeMoveSetX(game, 1, dx);
    DEventRelativeMoveSetY(game, 1, dy);
    EXPECT_EQ(app.dEventMoveData[0].target_x, x + dx);
    EXPECT_EQ(app.dEventMoveData[0].target_y, y + dy);
    DEventMoveTimeSet(game, 5, Travel::kEven);
    Queue();
    for (int frame = 1; frame <= 5; ++frame) {
      DEventMoveCtrl(game);
      EXPECT_EQ(portrait.x, x + dx * frame / 5) << frame;
      EXPECT_EQ(portrait.y, y + dy * frame / 5) << frame;
    }
    DEventMoveCtrl(game);
    EXPECT_EQ(app.dMoveDataMax, 0);
  }
}

// An endless hop passes from its motion to the portrait, which takes off in one frame and then
// rises and falls by the speed of its row until it lands, and takes off again.
TEST_F(PortraitMotions, AnEndlessHopPassesToThePortraitAndRepeats) {
  DEventMoveBupIDSet(game, 0);
  DEventMoveInfPyonSet(game, 0, 0, 1);
  EXPECT_EQ(app.dEventMoveData[0].hop_kind, 0);
  EXPECT_EQ(app.dEventMoveData[0].hop_wait, 0);
  EXPECT_EQ(app.dEventMoveData[0].endless_hop, 1);
  Queue();
  DEventMoveCtrl(game);
  const EventPortrait& portrait = app.dEventBupData[0];
  EXPECT_EQ(app.dMoveDataMax, 0);
  EXPECT_TRUE(portrait.hops_endlessly);
  EXPECT_EQ(portrait.endless_hop_kind, 0);
  EXPECT_EQ(portrait.hop_height, 0);

  // Row 0 starts at 16384 and falls by 4096 a frame.
  EXPECT_EQ(Heights(0, 10), (std::vector{0, 3, 5, 6, 6, 5, 3, 0, 0, 3}));
  EXPECT_TRUE(portrait.in_the_air);
}

// A hop wait makes the portrait step every that-many frames; a position that takes off or waits
// holds the positions after it for that frame.
TEST_F(PortraitMotions, AWaitingHopHoldsThePositionsAfterIt) {
  for (auto& portrait : app.dEventBupData) portrait.hops_endlessly = true;
  app.dEventBupData[0].endless_hop_wait = 2;
  for (int frame = 0; frame < 6; ++frame) DEventInfinityPyonCtrl(game);
  // Position 0 took off in frame 1 and stepped in frames 3 and 5; the second took off in frame 3
  // and stepped in frame 5, when the third took off.
  EXPECT_EQ(app.dEventBupData[0].hop_height, 12288 + 8192);
  EXPECT_EQ(app.dEventBupData[1].hop_height, 12288);
  EXPECT_TRUE(app.dEventBupData[2].in_the_air);
  EXPECT_EQ(app.dEventBupData[2].hop_height, 0);
}

}  // namespace
}  // namespace cathedrion
