/*
 * Drives screen transitions by hand and checks how long they last, what cover they leave and what
 * they draw. efe_set makes a request, disp_efe_ctrl advances by one step and returns true when the
 * main transition ends, and efe_draw draws the current state. A positive time takes twice as many
 * steps. There is a main slot and an overlay slot, both kept in app; tests that make several
 * requests often clear efe_draw_flg in between, so that the next one gets the main slot.
 */
#include "effects/transitions.h"

#include <limits>
#include <utility>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "effects/requests.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/menu_layers.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class TransitionTest : public GameTest {
 protected:
  // Counts calls of disp_efe_ctrl including the one that reports the end, and draws after each of
  // the others. No draw follows the last step. A transition that never ends gives 1000.
  int StepsToEnd() {
    int steps = 1;
    for (; !disp_efe_ctrl(game) && steps < 1000; ++steps) efe_draw(game);
    return steps;
  }
};

TEST_F(TransitionTest, EveryKindEndsAndLeavesItsCover) {
  // What each kind leaves of a screen that had the marker 2 in its cover flag.
  constexpr std::array kCover = {2, 0, 1, 0, 1, 1, 2, 0, 1, 2, 0, 1, 0, 1, 0, 3, 2, 2, 0, 1, 2, 1};
  // Kinds are numbered without gaps, and kind 1 has the first entry of kCover. An entry of 2 means
  // that the kind leaves the flag alone.
  for (int kind = transition::kFlash; kind <= transition::kCut; ++kind) {
    for (const int time : {-3, 0, 5}) {
      app.scr_flg[flag::kScreenCover] = 2;
      efe_set(game, kind, time, 100, 99, 0);
      // A time of 5 takes 10 steps; zero and negative times still take 2.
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
  // The flash of time 2 ends after 4 steps, and the fade has been advancing beside it all along.
  EXPECT_EQ(StepsToEnd(), 4);
  EXPECT_EQ(app.efe_draw_flg, transition::kFadeOut) << "it takes over the main slot";
  // The fade needs 10 steps and had 4 of them as an overlay, so 6 remain.
  EXPECT_EQ(StepsToEnd(), 6);
}

TEST_F(TransitionTest, SkippingMessagesEndsATransitionAtOnce) {
  app.scr_hensu[var::kMessageSkip] = 1;
  efe_set(game, transition::kFadeOut, 60, 0, 0, 0);
  // It would otherwise take 120 steps. The cover is still set, so ending early leaves the same
  // screen as running to the end.
  EXPECT_EQ(StepsToEnd(), 1);
  EXPECT_EQ(app.scr_flg[flag::kScreenCover], screen_cover::kBlack);
}

TEST_F(TransitionTest, AnOverlayThatOutlivesTheMainOneTakesItsPlace) {
  efe_set(game, transition::kFlash, 1, 1, 2, 0);
  efe_set(game, transition::kFadeOut, 5, 0, 200, 0);
  EXPECT_EQ(app.efe_draw_next_bg, 2);
  // The flash of time 1 lasts two steps. The call that ends it also moves the fade into the main
  // slot and empties the overlay slot.
  EXPECT_FALSE(disp_efe_ctrl(game));
  EXPECT_TRUE(disp_efe_ctrl(game));
  EXPECT_EQ(app.efe_draw_flg, transition::kFadeOut);
  EXPECT_EQ(app.efe_fade_draw_flg, transition::kNone);
  EXPECT_EQ(app.efe_draw_next_bg, 200) << "the fade keeps the height it was asked for";
}

TEST_F(TransitionTest, TheZoomEndsOnTheRequestedScale) {
  game.layer_zoom[1] = 2.0f;
  efe_set(game, transition::kZoom, 3, 100, 0, 0);
  for (int step = 0; step < 3; ++step) disp_efe_ctrl(game);
  efe_draw(game);
  // Three of six steps from 2.0 to 1.0 give 1.5; the requested 100 stands for a scale of 1.
  EXPECT_NEAR(game.layer_zoom[1], 1.5f, 0.001f);
  EXPECT_EQ(StepsToEnd(), 3);
  // StepsToEnd does not draw after the last step, so that step itself must set the final scale.
  EXPECT_FLOAT_EQ(game.layer_zoom[1], 1.0f);
  EXPECT_EQ(game.zoom_normal_flg, 1);
}

TEST_F(TransitionTest, AKindOrTimeFromAScriptIsKeptAsAsked) {
  // A kind that no transition has runs as a plain wait: it must not pass for another kind.
  efe_set(game, 256 + transition::kFlash, 3, 1, 2, 0);
  EXPECT_EQ(app.efe_draw_flg, 256 + transition::kFlash);
  EXPECT_EQ(StepsToEnd(), 6);
  // The end is marked by a bit added to the kind, which stays readable. Kept in a single byte, 256
  // + kFlash would have become kFlash.
  EXPECT_EQ(app.efe_draw_flg, (256 + transition::kFlash) | transition::kEnded);

  // Only a time whose steps would not fit is shortened.
  for (const auto& [time, steps] :
       {std::pair(100'000, 200'000), std::pair(1'000'000'000, 2'000'000'000),
        std::pair(std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1)}) {
    // Twice 1'000'000'000 still fits an int. Twice the largest int does not, and the steps stop at
    // 2'147'483'646, the largest even number that fits.
    efe_set(game, transition::kFadeOut, time, 0, 0, 0);
    EXPECT_EQ(app.efe_draw_st_time, steps) << time;
    app.efe_draw_flg = transition::kNone;
  }
}

TEST_F(TransitionTest, ABackgroundOfNineStandsForTheScriptsValueInTheMainSlotOnly) {
  app.scr_hensu[var::kTransitionRequest] = 5;
  efe_set(game, transition::kFlash, 6, 1, 9, 0);
  EXPECT_EQ(app.efe_draw_next_bg, 5);
  efe_set(game, transition::kFadeOut, 4, 0, 9, 0);
  EXPECT_EQ(app.efe_fade_draw_next_bg, 9);
  EXPECT_EQ(app.efe_draw_next_bg, 5);
  // An overlay that has ended draws nothing and is gone after the draw.
  for (int step = 0; step < 8; ++step) disp_efe_ctrl(game);
  // The fade of time 4 ends after these 8 steps while the flash of time 6 has 4 left, so the fade
  // does not move into the main slot and the background there stays 5.
  EXPECT_EQ(app.efe_fade_draw_flg, transition::kFadeOut | transition::kEnded);
  efe_draw(game);
  EXPECT_EQ(app.efe_fade_draw_flg, transition::kNone);
  EXPECT_EQ(app.efe_draw_next_bg, 5);
}

TEST_F(TransitionTest, StripesAreSetUpForTheirTime) {
  for (int kind : {transition::kCombOpen, transition::kCombClose}) {
    // Without this the second kind would be requested while the first still holds the main slot.
    app.efe_draw_flg = 0;
    efe_set(game, kind, 6, 0, 0, 0);
    EXPECT_EQ(app.efe_draw_slide_x[0], 0);
    EXPECT_EQ(app.efe_draw_slide_x[15], -120);
    EXPECT_EQ(app.efe_draw_slide_x[16], -128);
    EXPECT_EQ(app.efe_draw_slide_x[31], -8);
    // The distance of 1704 is spread over the 12 steps of a time of 6, which makes 142 a step.
    for (int16_t speed : app.efe_draw_slide_spd) EXPECT_EQ(speed, 1704 / 12);
  }
  for (int kind : {transition::kArrowsOpen, transition::kArrowsClose}) {
    app.efe_draw_flg = 0;
    efe_set(game, kind, 7, 0, 0, 0);
    for (int row = 0; row < 32; ++row) {
      const int start = app.efe_draw_slide_x[row];
      EXPECT_TRUE(start <= -40 && start >= -185 && start % 5 == 0) << start;
      // This is 32 times the way from the start to 1224, spread over 14 steps, so a row that
      // starts further left moves faster and all arrive together. From -40 the speed is 2889, from
      // -185 it is 3220.
      EXPECT_EQ(app.efe_draw_slide_spd[row], (39168 - 32 * start) / 14);
    }
  }
}

TEST_F(TransitionTest, AnOpeningClearsTheCoverAndTheOpeningMarkOfTwoOnly) {
  for (const auto& [mark, left] : {std::pair(2, 0), std::pair(1, 1), std::pair(3, 3)}) {
    app.scr_flg[flag::kScreenCover] = 1;
    app.scr_flg[flag::kOpeningCover] = mark;
    app.efe_draw_flg = 0;
    efe_set(game, transition::kFadeIn, 5, 0, 0, 0);
    // One step of the ten is enough: the covers go when the opening starts, not when it ends.
    disp_efe_ctrl(game);
    EXPECT_EQ(app.scr_flg[flag::kScreenCover], 0);
    EXPECT_EQ(app.scr_flg[flag::kOpeningCover], left) << mark;
  }
  app.scr_flg[flag::kScreenCover] = 1;
  app.scr_flg[flag::kOpeningCover] = 2;
  app.efe_draw_flg = 0;
  // A flash is no opening, so both flags keep their values.
  efe_set(game, transition::kFlash, 5, 1, 0, 0);
  disp_efe_ctrl(game);
  EXPECT_EQ(app.scr_flg[flag::kScreenCover], 1);
  EXPECT_EQ(app.scr_flg[flag::kOpeningCover], 2);
}

TEST_F(TransitionTest, SkippingALabyrinthEventEndsATransitionAtItsNextStep) {
  struct Case {
    int layers;
    LabyrinthStep step;
    bool skipping, ends;
  };
  // The first case meets all three conditions; each of the others lacks just one and must run on.
  for (const auto& [layers, step, skipping, ends] :
       {Case{layer::kLabyrinth, LabyrinthStep::kEvent, true, true},
        {0, LabyrinthStep::kEvent, true, false},
        {layer::kLabyrinth, LabyrinthStep::kEventOpen, true, false},
        {layer::kLabyrinth, LabyrinthStep::kEvent, false, false}}) {
    app.mnuFlg = layers;
    app.dungeonPha = step;
    app.isDEventSkipOn = skipping;
    app.efe_draw_flg = 0;
    efe_set(game, transition::kFadeOut, 30, 0, 0, 0);
    EXPECT_EQ(disp_efe_ctrl(game), ends);
  }
}

TEST_F(TransitionTest, QuittingEndsATransitionWithoutGoingOnWithTheWarp) {
  for (const auto& [quit, going_on] :
       {std::pair(QuitDialog::kOpening, false), std::pair(QuitDialog::kRequested, true)}) {
    app.game_end_flg = quit;
    app.efe_draw_flg = 0;
    app.efe_wait_pha = warp_transition::kClosing;
    app.efe_wait_worp_x = -1;
    app.scr_hensu[var::kEventEndCode] = 1;
    efe_set(game, transition::kIrisClose, 1, 568, 320, 0);
    disp_efe_ctrl(game);
    // A time of 1 ends on its second step. The screen is covered in both cases, but only with
    // kRequested does the warp move on to kArrived.
    EXPECT_TRUE(disp_efe_ctrl(game));
    EXPECT_EQ(app.scr_flg[flag::kScreenCover], 1);
    EXPECT_EQ(app.efe_wait_pha, going_on ? warp_transition::kArrived : warp_transition::kClosing)
        << static_cast<int>(quit);
  }
}

class TransitionDrawingTest : public DrawTest {
 protected:
  // The rectangles that a transition draws after `steps` of its steps.
  std::vector<RectInt> Drawn(int kind, int time, int spd, int bg, int steps) {
    // The steps run without drawing and StartFrame comes just before the single draw, so only the
    // rectangles of the last state are collected. Clearing the slot afterwards lets the next call
    // start in it.
    efe_set(game, kind, time, spd, bg, 0);
    for (int step = 0; step < steps; ++step) disp_efe_ctrl(game);
    StartFrame();
    efe_draw(game);
    std::vector<RectInt> drawn;
    for (int request = 0; request < game.req_cnt; ++request) drawn.push_back(AreaOf(request));
    app.efe_draw_flg = transition::kNone;
    return drawn;
  }
};

TEST_F(TransitionDrawingTest, BarsFramesAndTheIrisCoverTheirShare) {
  using transition::kAtScreenCentre;
  struct Case {
    int kind, time, spd, bg, steps;
    std::vector<RectInt> drawn;
  };
  // For an iris, spd and bg are its centre; for the fade, bg is the height it covers. The opening
  // iris around (200, 100) has each edge three quarters of the way to the screen's edge: the left
  // one is at 200 - 150 = 50 and the right one at 200 + 702 = 902.
  const std::vector<Case> cases = {
      {transition::kBarsOpen, 5, 0, 0, 0, {{0, 0, 1136, 320}, {0, 320, 1136, 320}}},
      {transition::kBarsClose, 5, 0, 100, 3, {{0, 0, 1136, 100}, {0, 540, 1136, 100}}},
      {transition::kFrameClose,
       5,
       0,
       0,
       5,
       {{0, 0, 1136, 60}, {0, 580, 1136, 60}, {0, 60, 60, 520}, {1076, 60, 60, 520}}},
      {transition::kFrameOpen, 5, 0, 0, 10, {}},  // it has ended
      {transition::kIrisClose,
       4,
       kAtScreenCentre,
       kAtScreenCentre,
       7,
       {{0, 0, 1136, 320}, {0, 320, 1136, 320}, {0, 0, 568, 640}, {568, 0, 568, 640}}},
      {transition::kIrisOpen,
       4,
       200,
       100,
       7,
       {{0, 0, 1136, 25}, {0, 505, 1136, 135}, {0, 0, 50, 640}, {902, 0, 234, 640}}},
      {transition::kFadeOut, 5, 0, 300, 5, {{0, 0, 1136, 300}}},
  };
  for (const auto& [kind, time, spd, bg, steps, drawn] : cases) {
    EXPECT_EQ(Drawn(kind, time, spd, bg, steps), drawn) << kind;
  }
}

TEST_F(TransitionDrawingTest, AWhiteFadeOfMoreThan255StepsShowsNoWhite) {
  // The values match a whole-number share per step: 255 over 200 steps is 1, giving 100 after 100
  // steps, while 255 over 400 steps is 0. The rectangle is still drawn.
  for (const auto& [time, alpha] : {std::pair(100, 100), std::pair(200, 0)}) {
    ASSERT_EQ(Drawn(transition::kWhiteOut, time, 0, 0, 100).size(), 1u);
    EXPECT_NEAR(game.req_col[0][0].a * 255, alpha, 1) << time;
  }
}

TEST_F(TransitionDrawingTest, ALongTransitionDrawsItsShareWithoutOverflowing) {
  // Half way through, whatever the length.
  for (const int time : {10, 5'000'000, 1'000'000'000}) {
    efe_set(game, transition::kFadeOut, time, 0, 0, 0);
    // The whole length is twice the time, so this jumps to the middle without stepping. At the
    // longest time, the steps multiplied by a height of 320 would be far beyond an int.
    app.efe_draw_time = time;
    StartFrame();
    efe_draw(game);
    ASSERT_EQ(game.req_cnt, 1) << time;
    EXPECT_NEAR(game.req_col[0][0].a * 255, 127, 1) << time;

    // The unfinished fade gives way to this request, so the slot need not be cleared first.
    efe_set(game, transition::kBarsClose, time, 0, 0, 0);
    app.efe_draw_time = time;
    StartFrame();
    efe_draw(game);
    ASSERT_EQ(game.req_cnt, 2) << time;
    // Half of a bar's 320 pixels, plus one.
    EXPECT_EQ(AreaOf(0).height, 161) << time;
    app.efe_draw_flg = transition::kNone;
  }
}

TEST_F(TransitionDrawingTest, TheArrowWipeKeepsToTheTopOfTheScreen) {
  const std::vector<RectInt> drawn = Drawn(transition::kArrowsOpen, 10, 0, 0, 5);
  // With nothing drawn, the loop below would pass without checking anything.
  ASSERT_FALSE(drawn.empty());
  for (const RectInt& area : drawn) EXPECT_LE(area.y + area.height, 256);
}

}  // namespace
}  // namespace cathedrion
