/*
 * Checks how the picture of a character or a map cell is picked from moment to moment. Marks, step
 * counters and idle poses are computed from the slot arrays and a few script variables, map parts
 * from the layer arrays and the clock mapTim. Floating is followed frame by frame beside a small
 * model of the same wave, which has to change phase in the same frame as the game. Cases share one
 * field, so changed flags and tiles are put back after each of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/system/clock.h"
#include "field/characters/character_bits.h"
#include "field/characters/patterns.h"
#include "field/characters/slots.h"
#include "field/map/map_files.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class PatternTest : public WalkingTest {
 protected:
  PatternTest() {
    Enter({"........", "........", ".......P"});
    num = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
  }
  int num = 0;
};

TEST_F(PatternTest, TheMarkAboveACharacterIsTheTalkTargetItsBalloonOrItsEventVariable) {
  struct Case {
    int chr, talk_target, balloon, event, variable, want;
  };
  // The first match wins: being the talk target, then a balloon other than -1, then the variable
  // of the event. Event 3 reads variable 271 + 3 = 274, and a value of 0 there means no mark.
  // Event 0 has no variable, so the 7 stored at 271 is ignored. No character gives no mark, even
  // though the talk target is then -1 as well.
  for (const Case& c : {Case{-1, -1, 5, 3, 7, -1},
                        {1, 1, 5, 3, 7, 1},
                        {1, 0, 5, 3, 7, 5},
                        {1, 0, -1, 3, 7, 7},
                        {1, 0, -1, 3, 0, -1},
                        {1, 0, -1, 0, 7, -1}}) {
    game.gchr_rinsetu_idx = c.talk_target;
    // There is no slot -1 to write to.
    if (c.chr >= 0) {
      app.gchr_fuk[c.chr] = c.balloon;
      app.gchr_eve[c.chr] = c.event;
    }
    app.scr_hensu[271 + c.event] = c.variable;
    EXPECT_EQ(check_up_ptn(game, c.chr), c.want)
        << c.chr << " " << c.talk_target << " " << c.balloon << " " << c.event << " " << c.variable;
    app.scr_hensu[271 + c.event] = 0;
  }
}

TEST_F(PatternTest, TheCounterRunsFasterForHurledAndDashingPlayers) {
  struct Case {
    int chr, flags, dash, away, start, want;
  };
  const int player = app.plyIdx;
  int townsman = num;
  while (townsman < 4) townsman = Make({.x = 2, .y = 1, .image_num = 16});
  // The counter adds 1, or 3 with dash shoes while the target is elsewhere, and being hurled
  // doubles it to 2 or 6. It wraps at 40: 38 + 3 = 41 becomes 1, and so does 39 + 2. A held
  // animation keeps its 5.
  for (const Case& c : {Case{player, 0, 1, 1, 0, 3},
                        {player, chr_bit::kHurled, 1, 1, 0, 6},
                        {player, 0, 1, 0, 0, 1},
                        {player, 0, 0, 1, 0, 1},
                        {player, chr_bit::kAnimationHeld, 1, 1, 5, 5},
                        {player, 0, 1, 1, 38, 1},
                        {3, 0, 1, 1, 0, 3},
                        {townsman, 0, 1, 1, 0, 1},
                        {townsman, chr_bit::kHurled, 0, 1, 39, 1}}) {
    app.scr_hensu[var::kDashShoes] = c.dash;
    const int32_t kept = app.gchr_flg[c.chr];
    app.gchr_flg[c.chr] |= c.flags;
    // A target one cell away makes the character count as moving; an equal place means it has
    // arrived.
    app.gchr_object_x[c.chr] = app.gchr_x[c.chr] + c.away * kCellSize;
    app.gchr_object_y[c.chr] = app.gchr_y[c.chr];
    app.gchr_ptn_cnt[c.chr] = c.start;
    gchr_ptn_add(game, c.chr, 1);
    EXPECT_EQ(app.gchr_ptn_cnt[c.chr], c.want)
        << c.chr << " " << c.flags << " " << c.dash << " " << c.away << " " << c.start;
    app.gchr_flg[c.chr] = kept;
    app.gchr_object_x[c.chr] = app.gchr_x[c.chr];
  }
}

TEST_F(PatternTest, TheIdlePoseOffsetDependsOnThePicture) {
  struct Case {
    int chr, muki, want;
  };
  // The cases sit on the edges of the ranges. Pictures up to 5 give 13, but 30 from facing 4 on; 6
  // to 14 give 13 whatever the facing. 15 to 46 give 16, and beyond them 85 is the exception with
  // 1.
  for (const Case& c : {Case{85, 0, 1},
                        {0, 0, 13},
                        {5, 3, 13},
                        {5, 4, 30},
                        {2, 7, 30},
                        {6, 0, 13},
                        {14, 5, 13},
                        {15, 0, 16},
                        {46, 0, 16},
                        {47, 0, 0},
                        {84, 0, 0},
                        {86, 0, 0}}) {
    EXPECT_EQ(gchr_idling_ofs_get(c.chr, c.muki), c.want) << c.chr << " " << c.muki;
  }
}

TEST_F(PatternTest, APlayerAtItsTargetIsNotIdleWhileTheMiniMapWaits) {
  const int player = app.plyIdx;
  app.gchr_image_num[player] = 1;
  app.gchr_object_x[player] = app.gchr_x[player];
  app.gchr_object_y[player] = app.gchr_y[player];
  app.mini_map_wait = 3;
  EXPECT_FALSE(IsIdling(game, player));
  // Ice outweighs the waiting mini map: the wait is still 3 here, yet the player is idle.
  app.gchr_flg[player] |= chr_bit::kOnIce;
  EXPECT_TRUE(IsIdling(game, player));
  app.gchr_flg[player] &= ~chr_bit::kOnIce;
  app.mini_map_wait = 0;
  EXPECT_TRUE(IsIdling(game, player));
}

// The part under a pixel, with the tile animations of the map's tile group on that layer.
TEST_F(PatternTest, APartLookupAnimatesTilesAndIsZeroOutsideTheLimits) {
  const int family = gctrl_map_png_idx_get(game);
  ASSERT_GE(family, 0);
  app.scr_min_x = app.scr_min_y = 0;
  app.scr_max_x = 8 * kCellSize;
  app.scr_max_y = 3 * kCellSize;
  // Each water picture lasts 20 ticks: 19 is still the first, 45 / 20 gives the third, 544, and 80
  // comes round to 476. Tile 5 has no animation, and on layer 2 the same 476 stays as it is.
  struct Case {
    int layer, tile;
    unsigned clock;
    int x, want;
  };
  // Water (476, 20, 510, 544, 578) lies on the base layer of every group.
  for (const Case& c : {Case{0, 476, 0, 0, 476},
                        {0, 476, 19, 0, 476},
                        {0, 476, 20, 0, 510},
                        {0, 476, 45, 0, 544},
                        {0, 476, 60, 0, 578},
                        {0, 476, 80, 0, 476},
                        {0, 5, 20, 0, 5},
                        {0, 476, 20, 8 * kCellSize, 0},
                        {0, 476, 20, 8 * kCellSize - 1, 510},
                        {2, 476, 20, 0, 476},
                        {1, kNoTile, 20, 0, -1}}) {
    app.mapTim = c.clock;
    // The x of 480 is just outside the limit and its column 8 wraps to 0 for the write. The lookup
    // must still give 0, while 479 finds the tile in column 7.
    const int cx = c.x / kCellSize;
    // The tile goes into all the layer arrays, so the layer argument alone decides how it is read.
    app.map_data_put[cx % 8][1] = app.map_ex2_data[cx % 8][1] = c.tile;
    app.map_ex_data[cx % 8][1] = app.map_ex_data2[cx % 8][1] = c.tile;
    EXPECT_EQ(map_ptn_no_get(game, c.x, kCellSize + 1, c.layer), c.want)
        << "family " << family << " layer " << c.layer << " tile " << c.tile << " clock " << c.clock
        << " x " << c.x;
    app.map_data_put[cx % 8][1] = 0;
    app.map_ex2_data[cx % 8][1] = app.map_ex_data[cx % 8][1] = app.map_ex_data2[cx % 8][1] =
        kNoTile;
  }
}

// The height that the floating motion should give, by the wave of its phase.
float Wave(float lo, float hi, float t) {
  // Half the height of the wave: it starts at the middle, peaks after a quarter of a second and
  // repeats every second. From -20 to 20 that is 0 at t = 0 and 20 at t = 0.25.
  const float a = (hi - lo) / 2;
  float s = std::sin(2 * 3.14159265f * std::fmod(t, 1.0f) / 1.0f);
  // Near a crest or trough the wave snaps to its exact end, so a frame that just misses the peak
  // still reaches it.
  if (s > 0.99f) s = 1;
  if (s < -0.99f) s = -1;
  return lo + a + a * s;
}

TEST_F(PatternTest, FloatingRisesBobsAndComesDownFrameByFrame) {
  Step();
  // The model advances by a fixed step, so it only fits if the game's frame time is the same.
  ASSERT_FLOAT_EQ(engine::DeltaTime(), engine::kStepSeconds);
  StartGchrFloating(game, num);
  EXPECT_TRUE(IsEnableGchrFloating(game, num));
  PhaseGchrFloating phase = PhaseGchrFloating::Start;
  float t = 0;
  int z = 0;
  bool ended = false;
  for (int frame = 0; frame < 400 && phase != PhaseGchrFloating::Stop; ++frame) {
    // Asks for the end while the character is bobbing; the Down phase may begin only near the next
    // crest.
    if (frame == 150) {
      EndGchrFloating(game, num);
      phase = PhaseGchrFloating::End;
      ended = true;
    }
    // The time runs on through all phases. Leaving Start above 19 therefore joins the narrower
    // wave near its own top, at about 19.9, without a visible jump.
    t += engine::kStepSeconds;
    switch (phase) {
      case PhaseGchrFloating::Start: {
        const float h = Wave(-20, 20, t);
        if (h > 0) z = static_cast<int>(h * kHeightUnit);
        if (h > 19) phase = PhaseGchrFloating::Active;
        break;
      }
      case PhaseGchrFloating::Active: z = static_cast<int>(Wave(15, 20, t) * kHeightUnit); break;
      case PhaseGchrFloating::End: {
        const float h = Wave(15, 20, t);
        z = static_cast<int>(h * kHeightUnit);
        if (h > 19) phase = PhaseGchrFloating::Down;
        break;
      }
      case PhaseGchrFloating::Down: {
        const float h = Wave(0, 20, t);
        z = static_cast<int>(h * kHeightUnit);
        // Below 1 the character is set exactly on the ground and floating is over.
        if (h < 1) {
          z = 0;
          phase = PhaseGchrFloating::Stop;
        }
        break;
      }
      default: break;
    }
    UpdateGchrFloating(game, num);
    // The height may differ slightly through rounding, but the phase must match exactly.
    EXPECT_NEAR(app.gchr_z[num], z, 8) << "frame " << frame;
    EXPECT_EQ(game.m_PhaseGchrFloating[num], phase) << "frame " << frame;
    // One wrong frame would shift the later ones too, so the first failure ends the loop.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(phase, PhaseGchrFloating::Stop);
  EXPECT_FALSE(IsEnableGchrFloating(game, num));
}

// A family-0 map: its layer 1 animates (180, 16, 181, 182).
void EnterFamilyZero(GameLib& app, gameSystem& game) {
  // Leaves the map variable on the first map of family 0 for the test that called.
  for (int map = 0; map < 24; ++map) {
    app.scr_hensu[var::kMap] = map;
    if (gctrl_map_png_idx_get(game) == 0) return;
  }
  FAIL() << "no map of tile family 0";
}

// The lookup of an extra layer takes the animations of layer 1 of the map's tile family.
TEST_F(PatternTest, AnExtraLayerLookupTakesTheAnimationsOfLayerOne) {
  EnterFamilyZero(app, game);
  struct Case {
    unsigned clock;
    int want;
  };
  // These pictures last 16 ticks each: 32 / 16 gives the third, 182, and 48 starts again at 180.
  for (const Case& c : {Case{0, 180}, {16, 181}, {32, 182}, {48, 180}}) {
    app.mapTim = c.clock;
    app.map_ex_data[2][1] = app.map_ex_data2[2][1] = 180;
    EXPECT_EQ(map_ptn_no_get(game, 2 * kCellSize, kCellSize, 1), c.want) << c.clock;
  }
}

// Stilled scenery stops the pictures of water, not what the lookups of floors find on a cell.
TEST_F(PatternTest, APartLookupAnimatesAlsoWhileTheSceneryIsStill) {
  EnterFamilyZero(app, game);
  app.scr_flg[flag::kSceneryStill] = 1;
  // 20 ticks is one water picture on, so 476 has to read as 510 in spite of the still flag.
  app.mapTim = 20;
  app.map_data_put[2][1] = 476;
  EXPECT_EQ(map_ptn_no_get(game, 2 * kCellSize, kCellSize, 0), 510);
}

}  // namespace
}  // namespace cathedrion
