/*
 * Drives gchr_think one frame at a time and compares the facing, sprite angle, height or shift it
 * leaves with a written-out sequence. A test places a character, writes the animation's counters
 * straight into the arrays of app, and lets ThinkTest::Think advance the clock and collect the
 * values. Those counters are used up as the animation runs, so a loop over cases has to set them
 * again before each run. Many sequences are longer than their animation, to show that the
 * character then stays at rest.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "field/characters/record.h"
#include "field/characters/think.h"
#include "field/walking_fixture.h"
#include "script/field/treasure_rows.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16;

class ThinkTest : public WalkingTest {
 protected:
  void SetUp() override {
    WalkingTest::SetUp();
    Enter({"......", ".P....", "......"});
  }

  // Runs the think step of `num` for `frames` frames and records a field after each.
  template <typename Field>
  std::vector<int> Think(int num, int frames, Field field) {
    std::vector<int> seen;
    for (int frame = 0; frame < frames; ++frame) {
      // The clock moves before the step, so a test that sets sysTim to 1 gets its first step at 2.
      // The trembling and rotation sequences depend on this, as they change on even values.
      ++app.sysTim;
      gchr_think(game, num);
      seen.push_back(field());
    }
    return seen;
  }
};

// With the index at 0 and no wait, the first step already moves on to the second entry. The
// townsperson facing down (3) shows 3, 2, 3, then 0 as the second count begins, then 3, 2, 3
// again, and rests at 3. The leader facing up (1) has a cycle of its own and shows 1, 4, 1 before
// resting.
TEST_F(ThinkTest, ALookAroundShowsItsCycleOncePerCountAndReturns) {
  struct Case {
    int picture, muki, count, wait;
    std::vector<int> facings;
  };
  for (const Case& c :
       {Case{kTownsperson, facing::kDown, 2, 0, {3, 2, 3, 0, 3, 2, 3, 3, 3}},
        Case{chr_picture::kLeader, facing::kUp, 1, 0, {1, 4, 1, 1, 1, 1, 1, 1, 1}}}) {
    const int num = Make({.x = 3, .y = 0, .image_num = c.picture, .muki = c.muki});
    app.gchr_furu_cnt[num] = c.count;
    app.gchr_furu_wait[num] = c.wait;
    app.gchr_furu_wait_cnt[num] = app.gchr_furu_idx[num] = 0;
    app.gchr_furu_muki[num] = c.muki;
    EXPECT_EQ(Think(num, 9, [&] { return int{app.gchr_muki[num]}; }), c.facings)
        << c.picture << " " << c.muki << " " << c.count << " " << c.wait;
    EXPECT_EQ(app.gchr_furu_cnt[num], 0);
  }
}

// Two whole turns of four quarters take eight frames, counting up for way 1 and down for way 2.
// The last two frames show that the angle stays 0 once the way has been cleared.
TEST_F(ThinkTest, ASpinTurnsTheSpriteAQuarterAFrameForItsWholeTurns) {
  const int num = Make({.x = 3, .y = 0, .image_num = kTownsperson});
  for (const auto& [way, angles] : {std::pair{1, std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 0, 0}},
                                    std::pair{2, std::vector<int>{3, 2, 1, 0, 3, 2, 1, 0, 0, 0}}}) {
    app.gchr_ang[num] = 0;
    app.gchr_ang_idx[num] = way;
    app.gchr_ang_cnt[num] = 2;
    EXPECT_EQ(Think(num, 10, [&] { return int{app.gchr_ang[num]}; }), angles) << way;
    EXPECT_EQ(app.gchr_ang_idx[num], 0) << way;
  }
}

TEST_F(ThinkTest, HopsFollowOneAnotherAndWaitBetweenUpdates) {
  const int num = Make({.x = 3, .y = 0, .image_num = kTownsperson});
  struct Case {
    int hops, wait;
    std::vector<int> heights;
  };
  for (const Case& c : {Case{2, 0, {3, 5, 6, 6, 5, 3, 0, 3, 5, 6, 6, 5, 3, 0, 0}},
                        Case{1, 1, {3, 3, 5, 5, 6, 6, 6, 6, 5, 5, 3, 3, 0, 0, 0}}}) {
    app.gchr_z[num] = 0;
    // Despite its name this is no height: it holds the hops still to do, and reads 0 when the last
    // one has landed.
    app.gchr_old_z[num] = c.hops;
    // Both speeds start at the launch speed of the row. The second hop of the first case reaches
    // the same heights as the first, so the launch speed has to survive a landing.
    app.gchr_make_z[num] = app.gchr_object_z[num] = pyon_spd_tbl[0].speed;
    app.gchr_bef_z[num] = app.gchr_muki_cnt[num] = 0;
    app.gchr_pyon_wait[num] = 0;
    // A wait of 1 keeps each height for two frames, so the seven heights of one hop take 14
    // frames, as long as two hops without a wait. The fifteenth frame is the rest after them.
    app.gchr_pyon_wait_add[num] = c.wait;
    app.gchr_rot_add_frame[num] = app.gchr_rot_add_frame_add[num] = 0;
    // Heights are kept in steps of 1/4096, and the division drops the fraction before they are
    // compared.
    EXPECT_EQ(Think(num, 15, [&] { return app.gchr_z[num] / 4096; }), c.heights) << c.hops;
    EXPECT_EQ(app.gchr_old_z[num], 0) << c.hops;
  }
}

// Row 0 rises and falls by its gravity; a turning hop of a higher row that lands mid-turn spins
// on on the ground until the turn is whole, while row 0 ends on landing.
TEST_F(ThinkTest, AHopRisesFallsAndFinishesItsTurn) {
  struct Case {
    int row, turn;
    std::vector<int> heights;
    int final_muki;
  };
  const int num = Make({.x = 3, .y = 0, .image_num = chr_picture::kLeader, .muki = 0});
  for (const Case& c : {Case{0, 0, {3, 5, 6, 6, 5, 3, 0, 0, 0, 0}, 0},
                        Case{1, 2, {6, 10, 12, 12, 10, 6, 0, 0, 0, 0}, 0},
                        Case{0, 2, {3, 5, 6, 6, 5, 3, 0, 0, 0, 0}, 7}}) {
    app.gchr_muki[num] = 0;
    app.gchr_muki_cnt[num] = 0;
    // The tens select the row of pyon_spd_tbl and the units count the hops, so row 1 with one hop
    // is 11. The speeds set next must come from the same row.
    app.gchr_old_z[num] = c.row * 10 + 1;
    app.gchr_make_z[num] = app.gchr_object_z[num] = pyon_spd_tbl[c.row].speed;
    app.gchr_bef_z[num] = c.turn;
    app.gchr_pyon_wait[num] = app.gchr_pyon_wait_add[num] = 0;
    app.gchr_rot_add_frame[num] = app.gchr_rot_add_frame_add[num] = 0;
    EXPECT_EQ(Think(num, 10, [&] { return app.gchr_z[num] / 4096; }), c.heights) << c.row;
    EXPECT_EQ(app.gchr_old_z[num], 0) << c.row;
    // The turn of row 1 comes back round to 0 within the ten frames, while row 0 breaks off at 7
    // when it lands.
    EXPECT_EQ(app.gchr_muki[num], c.final_muki) << c.row;
  }
}

// The last step is cut to what is left: a rise of 10 at speed 4 goes 4, 8, 10, not 12. A rise of 8
// divides evenly and gets no extra step. Height and speed carry the same sign, so a fall passes
// both as negative numbers.
TEST_F(ThinkTest, ARiseAddsItsSpeedAndThenTheRest) {
  const int num = Make({.x = 3, .y = 0, .image_num = kTownsperson});
  struct Case {
    int height, speed;
    std::vector<int> heights;
  };
  for (const Case& c :
       {Case{10, 4, {4, 8, 10, 10}}, Case{-10, -4, {-4, -8, -10, -10}}, Case{8, 4, {4, 8, 8, 8}}}) {
    app.gchr_z[num] = 0;
    app.gchr_add_z[num] = c.height;
    app.gchr_add_zspd[num] = c.speed;
    EXPECT_EQ(Think(num, 4, [&] { return app.gchr_z[num]; }), c.heights) << c.height;
    EXPECT_EQ(app.gchr_add_z[num], 0);
  }
}

TEST_F(ThinkTest, TremblingAndRotationAdvanceOnEvenFrames) {
  const int num = Make({.x = 3, .y = 0, .image_num = kTownsperson, .muki = facing::kRight});
  app.sysTim = 1;  // the first frame is even
  app.gchr_add_pru_cnt[num] = 3;
  EXPECT_EQ(Think(num, 10, [&] { return int{app.gchr_add_pru[num]}; }),
            (std::vector<int>{3, 3, 0, 0, 3, 3, 0, 0, 0, 0}));
  EXPECT_EQ(app.gchr_add_pru_cnt[num], 0);
  // A single tremble, started shifted as a move step starts it, shows 3 and then 0.
  app.sysTim = 0;
  app.gchr_add_pru_cnt[num] = 1;
  app.gchr_add_pru[num] = 3;
  // The -1 tells a finished tremble from one that is still counting but unshifted, since both
  // leave the shift at 0.
  EXPECT_EQ(Think(num, 4,
                  [&] { return app.gchr_add_pru_cnt[num] != 0 ? int{app.gchr_add_pru[num]} : -1; }),
            (std::vector<int>{3, 0, 0, -1}));

  struct Case {
    int rotation, stop, passes;
    std::vector<int> facings;
    int left;
  };
  // Rotation 1 counts down from 0 and halts at the first sight of its stop, 1. Rotation 2 counts
  // up and meets 1 at once, but its one pass lets it go round to 1 again. Rotation 3 ignores its
  // stop, runs through 0 and stays switched on.
  for (const Case& c : {Case{1, facing::kUp, 0, {3, 3, 2, 2, 1, 1, 1, 1, 1, 1}, 0},
                        Case{2, facing::kUp, 1, {1, 1, 2, 2, 3, 3, 0, 0, 1, 1}, 0},
                        Case{3, facing::kRight, 0, {3, 3, 2, 2, 1, 1, 0, 0, 3, 3}, 3}}) {
    app.gchr_muki[num] = facing::kRight;
    app.gchr_rot_add[num] = c.rotation;
    app.gchr_rot_muki[num] = c.stop;
    app.gchr_rot_add_cnt[num] = c.passes;
    app.gchr_rot_add_frame[num] = app.gchr_rot_add_frame_add[num] = 0;
    app.sysTim = 1;
    EXPECT_EQ(Think(num, 10, [&] { return int{app.gchr_muki[num]}; }), c.facings) << c.rotation;
    EXPECT_EQ(app.gchr_rot_add[num], c.left) << c.rotation;
  }
}

// A block pushed onto a box starts the box's event when it comes to rest.
TEST_F(ThinkTest, APushedBlockThatComesToRestOnABoxStartsItsEvent) {
  const int box = Make({.x = 4, .y = 1, .image_num = box_picture::kWooden});
  const int block = Make({.x = 3, .y = 1, .image_num = kTownsperson, .muki = facing::kUp});
  app.pshChr = block;
  app.gchr_object_x[block] = 4 * 60;
  // One step covers a whole cell of 60, so the block is at its goal almost at once. The loop
  // leaves a few spare frames for it to come to rest, and stops at the first 2 so that no later
  // step disturbs the result.
  app.gchr_spd[block] = 60;
  app.gchr_think_cnt[block] = 0;
  int result = 0;
  for (int frame = 0; frame < 5 && result != 2; ++frame) result = gchr_think(game, block);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(app.pshChr, -1);
  EXPECT_EQ(app.gchr_muki[block], facing::kRight);
  EXPECT_EQ(app.scr_flg[flag::kBitSelector], 2);
  EXPECT_EQ(app.scr_hensu[var::kSwitchCharacter], 3);
  EXPECT_EQ(app.scr_hensu[var::kEventActor], block);
  EXPECT_EQ(app.eve_chr_num, box);
}

// Each frame of a look-around shows its entry, also on the frames that wait for the next one,
// whatever else turned the character in that frame.
TEST_F(ThinkTest, ALookAroundHoldsItsEntryThroughItsWaits) {
  const int num = Make({.x = 3, .y = 0, .image_num = kTownsperson, .muki = facing::kDown});
  app.gchr_furu_idx[num] = app.gchr_furu_wait_cnt[num] = 0;
  app.gchr_furu_cnt[num] = 1;
  app.gchr_furu_wait[num] = 2;
  app.gchr_furu_muki[num] = facing::kDown;
  app.gchr_muki[num] = facing::kRight;  // its first entry, as a scripted step starts it
  app.gchr_rot_add[num] = 3;            // turning backwards for good
  app.gchr_rot_add_frame[num] = app.gchr_rot_add_frame_add[num] = 0;
  app.sysTim = 1;
  // A wait of 2 gives an entry three frames. The first entry, 0, was already set before the run
  // and so appears only twice, then come 3, 2 and 3 for three frames each. The twelfth frame is
  // the return to the facing down.
  EXPECT_EQ(Think(num, 12, [&] { return int{app.gchr_muki[num]}; }),
            (std::vector<int>{0, 0, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3}));
}

}  // namespace
}  // namespace cathedrion
