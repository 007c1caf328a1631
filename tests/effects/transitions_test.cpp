#include "effects/transitions.h"

#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class TransitionTest : public GameTest {
 protected:
  int StepsToEnd() {
    int steps = 1;
    for (; !disp_efe_ctrl(game) && steps < 1000; ++steps) efe_draw(game);
    return steps;
  }
};

TEST_F(TransitionTest, EveryKindEndsAndLeavesItsCover) {
  // What each kind leaves of a screen that had the marker 2 in its cover flag.
  constexpr std::array kCover = {2, 0, 1, 0, 1, 1, 2, 0, 1, 2, 0, 1, 0, 1, 0, 3, 2, 2, 0, 1, 2, 1};
  for (int kind = transition::kFlash; kind <= transition::kCut; ++kind) {
    for (const int time : {-3, 0, 5}) {
      app.scr_flg[flag::kScreenCover] = 2;
      efe_set(game, kind, time, 100, 99, 0);
      EXPECT_EQ(StepsToEnd(), time > 0 ? 10 : 2) << kind;
      EXPECT_EQ(app.scr_flg[flag::kScreenCover], kCover[kind - 1]) << kind;
    }
  }
}

TEST_F(TransitionTest, AFadeGivesWayButAFlashGetsTheRequestLaidOnTop) {
  efe_set(game, transition::kFadeIn, 5, 0, 0, 0);
  efe_set(game, transition::kFlash, 2, 1, 2, 0);
  EXPECT_EQ(app.efe_draw_flg, transition::kFlash);

  efe_set(game, transition::kFadeOut, 5, 0, 0, 0);
  EXPECT_EQ(StepsToEnd(), 4);
  EXPECT_EQ(app.efe_draw_flg, transition::kFadeOut) << "it takes over the main slot";
  EXPECT_EQ(StepsToEnd(), 6);
}

TEST_F(TransitionTest, SkippingMessagesEndsATransitionAtOnce) {
  app.scr_hensu[var::kMessageSkip] = 1;
  efe_set(game, transition::kFadeOut, 60, 0, 0, 0);
  EXPECT_EQ(StepsToEnd(), 1);
  EXPECT_EQ(app.scr_flg[flag::kScreenCover], screen_cover::kBlack);
}

}  // namespace
}  // namespace cathedrion
