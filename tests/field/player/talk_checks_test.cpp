/*
 * Checks the searches that decide which character or cell the player touches, talks to or presses.
 * Each test builds a small map from text rows, adds characters with Make, then runs a table of
 * positions and settings against expected answers. A search answers with a character index or a
 * walk code, and with -1 when it finds nothing. Positions are in pixels, 60 to a cell, so cell 2,
 * 1 begins at 120, 60. The rows of a table share the fixture's game and app state, so a row can
 * depend on what the one before it left behind.
 */
#include <gtest/gtest.h>

#include <array>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/walk_codes.h"
#include "field/movement/character_collision.h"
#include "field/player/talk_checks.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using TalkSearchTest = WalkingTest;

// Touch and stand answer with the trigger in the caller's own cell: 120, 120 gives object_ahead
// even when facing left, and the person in cell 2, 1 is no answer to a touch. Talk looks one
// column ahead and one row up, so from 60, 120 facing right it finds the person in cell 2, 1 and
// passes over the trigger in cell 2, 2, while from 60, 60 it finds nothing.
TEST_F(TalkSearchTest, OneCellSearchByMode) {
  Enter({"......", ".P....", "......"});
  const int here = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kTrigger});
  const int ahead = Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  const int object_ahead =
      Make({.x = 2, .y = 2, .image_num = 16, .char_type = char_type::kTrigger});
  struct Case {
    int x, y, muki, mode, want;
  };
  for (const Case& each : {Case{60, 60, facing::kRight, search_mode::kTouch, here},
                           {60, 60, facing::kRight, search_mode::kStand, here},
                           {60, 120, facing::kRight, search_mode::kTouch, -1},
                           {120, 120, facing::kLeft, search_mode::kStand, object_ahead},
                           {120, 60, facing::kLeft, search_mode::kTouch, -1},
                           {60, 60, facing::kRight, search_mode::kTalk, -1},
                           {60, 120, facing::kRight, search_mode::kTalk, ahead},
                           {240, 120, facing::kRight, search_mode::kTalk, -1},
                           {60, 60, facing::kRight, search_mode::kUpwards, -1},
                           {60, 60, facing::kRight, search_mode::kNear, -1},
                           {60, 60, facing::kRight, search_mode::kArrival, -1}}) {
    EXPECT_EQ(talk_chk(game, each.x, each.y, each.muki, each.mode), each.want)
        << each.x << "," << each.y << " mode " << each.mode;
  }
}

// Halving drops the remainder, so x 153 still counts (87 gives 43) and x 152 does not (88 gives
// 44). Of two characters on one spot the one made later wins, and the scenery at 180, 60 is not
// found by distance.
TEST_F(TalkSearchTest, TouchByDistanceAndTheAdjacentCharacter) {
  Enter({"......", ".P....", "......"});
  const int me = app.plyIdx;
  const int low = Make({.x = 4, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  const int high = Make({.x = 4, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  const int scenery = Make({.x = 3, .y = 1, .image_num = 16, .char_type = char_type::kScenery});
  struct Case {
    int x, y, want;
  };
  // Both stand at 240,60; they count while (|dx| + |dy|) / 2 < 60 - 16.
  for (const Case& each : {Case{240, 60, high},
                           {153, 60, high},
                           {152, 60, -1},
                           {240, 148, -1},
                           {240, 147, high},
                           {200, 100, high},
                           {180, 90, -1}}) {
    EXPECT_EQ(chr_touch_chk(game, me, each.x, each.y), each.want) << each.x << "," << each.y;
  }
  // With the later one hidden the search falls back to the other. A character does not find
  // itself, so low gets nothing at its own spot.
  app.gchr_flg[high] |= chr_bit::kHidden;
  EXPECT_EQ(chr_touch_chk(game, me, 240, 60), low);
  EXPECT_EQ(chr_touch_chk(game, low, 240, 60), -1);
  // The adjacent character is returned to the player even from 0, 0, far outside the touch
  // distance. Low asks from the scenery's own spot and still gets nothing, so it does not share
  // this shortcut.
  game.gchr_rinsetu_idx = scenery;
  EXPECT_EQ(chr_touch_chk(game, me, 0, 0), scenery);
  EXPECT_EQ(chr_touch_chk(game, low, 180, 60), -1);
}

// Two characters are states of one switch when they stand on the same spot and one has picture 55
// and the other 56, in either order. A repeated picture, another cell or an index of -1 gives 0.
TEST_F(TalkSearchTest, TwoStatesOfOneSwitch) {
  Enter({"......", ".P....", "......"});
  const int a = Make({.x = 3, .y = 1, .image_num = 55});
  const int b = Make({.x = 3, .y = 1, .image_num = 56});
  const int c = Make({.x = 3, .y = 1, .image_num = 55});
  const int d = Make({.x = 4, .y = 1, .image_num = 56});
  struct Case {
    int t, bk, want;
  };
  for (const Case& each :
       {Case{a, b, 1}, {b, a, 1}, {a, c, 0}, {a, d, 0}, {-1, b, 0}, {a, -1, 0}, {-1, -1, 0}}) {
    EXPECT_EQ(swt_on_off_chr_chk(game, each.t, each.bk), each.want) << each.t << " " << each.bk;
  }
}

// Pressing and letting go have different limits, so the order of the rows matters. The switch's
// centre is at x 150 and the player's at x + 30: at 23 they are 97 apart, 48 after halving, which
// holds a pressed switch down but would not press it.
TEST_F(TalkSearchTest, AFloorSwitchIsPressedAtHalfABoxAndLetGoBeyondFourFifths) {
  Enter({"......", "P.....", "......"});
  const int me = app.plyIdx;
  const int floor_switch =
      Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kTrigger, .move_type = 17});
  struct Step {
    int x;
    bool exact;
    int flag, events;
  };
  // The player's box is lower than a cell; standing here its centre is level with the switch's.
  const int kLevelY = 60 + (kCellSize - app.gchr_atr_size_y[me]) / 2;
  int events = 0;
  // Centres 61 pixels apart (30 after halving) press it; 98 apart (49) let it go.
  for (const Step& step : {Step{58, true, 0, 0},
                           {60, false, 0, 0},
                           {59, true, 2, 1},
                           {100, true, 2, 1},
                           {23, true, 2, 1},
                           {22, true, 0, 2},
                           {22, true, 0, 2}}) {
    StandAt(game, me, {step.x, kLevelY});
    // Fine positions count 65536 to the pixel, so adding 1 puts the player just off a whole pixel.
    // At x 60 that keeps the switch up, although the centres are only 60 apart.
    app.ply_fmov_x[me] = (step.x << 16) + (step.exact ? 0 : 1);
    app.ply_fmov_y[me] = kLevelY << 16;
    // Cleared before each step so that the sum grows only when this call reports a change. The
    // repeated row at x 22 adds nothing because the switch is already up.
    app.scr_hensu[var::kSwitchCharacter] = 0;
    app.scr_flg[flag::kEventRunning] = 0;
    switch_on_chr_chk(game, floor_switch);
    events += app.scr_hensu[var::kSwitchCharacter];
    EXPECT_EQ(app.scr_flg[flag::kSwitchPressed], step.flag) << step.x;
    EXPECT_EQ(events, step.events) << step.x;
  }
}

// The player is to the left of the talker, so a turn means facing left. Picture -1 or the 0x8000
// bit gives -1, and a width of 120 makes the talker keep the up facing it was made with.
TEST_F(TalkSearchTest, ATalkerTurnsOnlyWhenItCan) {
  Enter({"......", ".P....", "......"});
  const int me = app.plyIdx;
  const int num = Make({.x = 3, .y = 1, .image_num = 16, .muki = facing::kUp});
  struct Case {
    int picture;
    int32_t flg2;
    int w;
    int want;
  };
  for (const Case& each : {Case{16, 0, 60, facing::kLeft},
                           {85, 0, 60, facing::kLeft},
                           {-1, 0, 60, -1},
                           {46, 0, 60, facing::kLeft},
                           {16, 0x8000, 60, -1},
                           {16, 0, 120, facing::kUp}}) {
    app.gchr_image_num[num] = each.picture;
    app.gchr_flg2[num] = each.flg2;
    app.gchr_atr_size_x[num] = each.w;
    EXPECT_EQ(talk_dir_chk(game, num, me), each.want) << each.picture << " " << each.w;
  }
}

// Kinds: floor, wall, a talk cell, a counter and shallows.
TEST_F(TalkSearchTest, TalkCellsAnswerUnderfootAndCountersNeedEnoughProbes) {
  Enter({"......", ".P....", "......", "......"});
  constexpr std::array<int8_t, 5> kKinds = {tile_kind::kFloor, tile_kind::kWall,
                                            tile_kind::kLastLedge, tile_kind::kSlide,
                                            tile_kind::kShallows};
  // Afterwards chgWlk[i] holds the walk code for kKinds[i], so the map can be filled with codes:
  // entry 0 is floor, 2 the talk cell and 3 the counter.
  AssignWalkCodes(app, kKinds);
  for (int x = 0; x < app.map_size_x; ++x)
    for (int y = 0; y < app.map_size_y; ++y) app.map_data[x][y] = app.chgWlk[0];
  const int talk = app.chgWlk[2], counter = app.chgWlk[3];
  app.map_data[2][1] = talk;
  app.map_data[1][2] = counter;
  const int me = app.plyIdx;
  struct Case {
    Pos2Int stand, probe;
    int muki, want;
  };
  // The talk cell at x 120 still answers from 104, 16 pixels short, but not from 103. For the
  // counter in cell 1, 2 the probe matters: facing up, 30 pixels ahead is enough, while facing
  // left 30 finds nothing and 60 finds it.
  for (const Case& each : {Case{{120, 60}, {120, 60}, facing::kRight, talk},
                           {{104, 60}, {104, 60}, facing::kRight, talk},
                           {{103, 60}, {103, 60}, facing::kRight, -1},
                           {{60, 180}, {60, 150}, facing::kUp, counter},
                           {{120, 120}, {90, 120}, facing::kLeft, -1},
                           {{120, 120}, {60, 120}, facing::kLeft, counter}}) {
    StandAt(game, me, each.stand);
    app.gchr_muki[me] = each.muki;
    EXPECT_EQ(
        talk_chk_sub(game, me, each.probe.x, each.probe.y, each.muki, talk_mode::kCells, -1, -1),
        each.want)
        << each.stand.x << "," << each.stand.y << " " << each.muki;
  }
  StandAt(game, me, {120, 60});
  app.gchr_muki[me] = facing::kRight;
  // The last row asked about the counter, so the talk cell is searched again before its event
  // position is read.
  talk_chk_sub(game, me, 120, 60, facing::kRight, talk_mode::kCells, -1, -1);
  EXPECT_EQ(app.chr_eve_pos_x, 120);
  EXPECT_EQ(app.chr_eve_pos_y, 60);
}

}  // namespace
}  // namespace cathedrion
