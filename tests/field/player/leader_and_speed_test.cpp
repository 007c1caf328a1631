/*
 * Checks rules around the walking player: how fast it moves, when the lead may change, whether the
 * airship is near enough, which screen areas cancel a tap move, and how a kept pick-up is emptied.
 * The tests use a tiny map laid out with Enter, where P marks the player's cell, then set flags,
 * variables and coordinates directly in app and game before calling the function under test. The
 * state is shared by all rounds of a table loop, so each round sets the values its answer depends
 * on. The last test drives the leader change frame by frame until it reports its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/player/forced_save.h"
#include "field/player/leader_change.h"
#include "field/player/vehicles.h"
#include "field/player/walking.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

TEST_F(WalkingTest, TheWalkingSpeedFollowsTheRideAndTheDashOption) {
  Enter({"....", ".P..", "...."});
  // A cell is 60 units wide, so this is the distance covered per frame when a cell takes
  // cel_move_cnt frames; expected speeds are multiples of it.
  const int step = 60 / game.cel_move_cnt;
  struct Case {
    int ride, fast_walk, status, worp_walk, pusher, expected_steps;
  };
  constexpr int kInStep = player_status::kSeparate | player_status::kLinked;
  // Dash doubles the speed on foot, but a worp_walk, a pusher or being separate and linked at once
  // brings it back to one step; separate alone does not. The ship ignores the dash, and the
  // airship keeps two steps even with all of those set and the dash off.
  for (const Case c :
       {Case{ride::kOnFoot, 0, 0, 0, -1, 1}, Case{ride::kOnFoot, 1, 0, 0, -1, 2},
        Case{ride::kOnFoot, 1, player_status::kSeparate, 0, -1, 2},
        Case{ride::kOnFoot, 1, kInStep, 0, -1, 1}, Case{ride::kOnFoot, 1, 0, 1, -1, 1},
        Case{ride::kOnFoot, 1, 0, 0, 3, 1}, Case{ride::kShip, 1, 0, 0, -1, 1},
        Case{ride::kMount, 0, 0, 0, -1, 1}, Case{ride::kAirship, 0, 0, 0, -1, 2},
        Case{ride::kAirship2, 0, kInStep, 1, 3, 2}}) {
    app.scr_flg[flag::kRide] = c.ride;
    app.sys_save[sys::kFastWalk] = c.fast_walk;
    app.scr_hensu[var::kPlayerStatus] = c.status;
    app.worpWalk = c.worp_walk;
    app.pshChr = c.pusher;
    EXPECT_EQ(chr_mov_spd_get(game), c.expected_steps * step)
        << c.ride << " " << c.fast_walk << " " << c.status << " " << c.worp_walk << " " << c.pusher;
  }
}

TEST_F(WalkingTest, TheLeaderCanChangeOnlyWhenNothingElseIsUnderWay) {
  Enter({"....", ".P..", "...."});
  struct Case {
    int flag, x, y;
    int64_t joy;
    int members;
    bool expected;
  };
  // The first row is the one state that allows a change. Each later row spoils a single condition:
  // a change already running, a pending x or y, a held direction key, or a party of one.
  for (const Case c : {Case{0, -1, -1, 0, 2, true}, Case{1, -1, -1, 0, 2, false},
                       Case{0, 60, -1, 0, 2, false}, Case{0, -1, 60, 0, 2, false},
                       Case{0, -1, -1, _KEY_DIR_UP, 2, false}, Case{0, -1, -1, 0, 1, false}}) {
    app.top_chg_flg = c.flag;
    app.top_chg_x = c.x;
    app.top_chg_y = c.y;
    app.joy = c.joy;
    // Slots past the party's size must be set to -1, the mark of an empty slot, or members from
    // the round before would still be counted.
    for (int slot = 0; slot < 6; ++slot)
      app.scr_hensu[var::kPartyOrder + slot] = slot < c.members ? slot : -1;
    EXPECT_EQ(isEnableChangeFrontCharacter(game), c.expected)
        << c.flag << " " << c.x << " " << c.y << " " << c.joy << " " << c.members;
  }
}

TEST_F(WalkingTest, TheAirshipIsNextToThePlayerWithinACellOnBothAxes) {
  Enter({"....", ".P..", "...."});
  const Pos2Int at = Player();
  struct Case {
    int present, dx, dy;
    bool expected;
  };
  // The limit is inclusive and applies to each axis separately: 60 off on both still counts, 61 on
  // one does not. An absent airship fails even at distance 0.
  for (const Case c : {Case{1, 0, 0, true}, Case{1, 60, -60, true}, Case{1, -60, 60, true},
                       Case{1, 61, 0, false}, Case{1, 0, -61, false}, Case{0, 0, 0, false}}) {
    app.scr_flg[flag::kAirshipPresent] = c.present;
    app.scr_hensu[var::kAirshipX] = at.x + c.dx;
    app.scr_hensu[var::kAirshipY] = at.y + c.dy;
    EXPECT_EQ(IsAirShipRinsetu(game) != 0, c.expected) << c.present << " " << c.dx << " " << c.dy;
  }
}

TEST_F(WalkingTest, ACancelAreaHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
  Enter({"....", ".P..", "...."});
  clearTapMoveCancelArea(game);
  EXPECT_FALSE(isTapMoveCancelArea(game, 0, 0));
  // Only slots 2 and 3 are filled, so the search has to look past unused slots. Slot 2 spans x
  // from 100 to 119 and y from 50 to 59, since 100 + 20 and 50 + 10 are already outside.
  game.tapCancelAreaX[2] = 100;
  game.tapCancelAreaY[2] = 50;
  game.tapCancelAreaW[2] = 20;
  game.tapCancelAreaH[2] = 10;
  game.tapCancelAreaX[3] = 300;  // no width: empty
  game.tapCancelAreaY[3] = 300;
  game.tapCancelAreaH[3] = 10;
  struct Case {
    int x, y;
    bool expected;
  };
  for (const Case c :
       {Case{100, 50, true}, Case{119, 59, true}, Case{120, 55, false}, Case{110, 60, false},
        Case{99, 55, false}, Case{110, 49, false}, Case{300, 305, false}}) {
    EXPECT_EQ(isTapMoveCancelArea(game, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  clearTapMoveCancelArea(game);
  EXPECT_FALSE(isTapMoveCancelArea(game, 100, 50));
}

TEST_F(WalkingTest, AKeptPickUpIsEmptiedByItsClear) {
  Enter({"....", ".P..", "...."});
  // The arguments are the item, the index of a script variable and the amount; emptying puts -1 in
  // the first two and 0 in the last.
  requestEatKeep(game, 12, 3000, 5);
  EXPECT_TRUE(isEatKeep(game));
  clearEatKeep(game);
  EXPECT_FALSE(isEatKeep(game));
  EXPECT_EQ(game.itemEatKeep, -1);
  EXPECT_EQ(game.hensuEatKeep, -1);
  EXPECT_EQ(game.numEatKeep, 0);
}

// The hop rises, hangs from its fourth to its tenth frame and falls; the player turns a quarter on
// every even frame from the sixth, and the lead passes on in the twelfth, wrapping to the first.
TEST_F(WalkingTest, TheLeaderHopsTurnsOnceRoundAndPassesTheLeadOn) {
  Enter({"....", ".P..", "...."});
  const int num = app.plyIdx;
  struct Party {
    std::array<int, 3> order;
    int leader, next;
  };
  // The last party has a leader, 9, who stands in no slot; the lead then goes to 5, the second
  // slot, as if the first member had been leading.
  for (const Party party : {Party{{3, 5, -1}, 3, 5}, Party{{3, 5, -1}, 5, 3},
                            Party{{3, 5, 7}, 7, 3}, Party{{3, 5, 7}, 9, 5}}) {
    for (int slot = 0; slot < 6; ++slot)
      app.scr_hensu[var::kPartyOrder + slot] = slot < 3 ? party.order[slot] : -1;
    app.scr_hensu[var::kLeader] = party.leader;
    app.gchr_muki[num] = facing::kDown;
    app.gchr_z[num] = 0;
    app.top_chg_flg = 1;
    app.gchr_object_z[num] = 49152;
    std::vector<int> heights, facings, leaders;
    int frames = 0;
    while (TopChrChgCtrl(game)) {
      // The bound turns a hop that does not end into a failure instead of an endless loop.
      ASSERT_LT(++frames, 40);
      heights.push_back(app.gchr_z[num]);
      facings.push_back(app.gchr_muki[num]);
      leaders.push_back(app.scr_hensu[var::kLeader]);
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(heights, (std::vector<int>{32768, 49152, 49152, 49152, 49152, 49152, 49152, 49152,
                                         49152, 49152, 32768, 0}));
    EXPECT_EQ(facings, (std::vector<int>{3, 3, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3}));
    std::vector<int> expected_leaders(12, party.next);
    // Ten samples still show the old leader and the last two the new one.
    std::fill_n(expected_leaders.begin(), 10, party.leader);
    EXPECT_EQ(leaders, expected_leaders);
    // The leader's picture follows the new member number: 69 + 5 = 74 when 5 takes over.
    EXPECT_EQ(app.image_ptn[chr_picture::kLeader], 69 + party.next);
    EXPECT_EQ(app.top_chg_flg, 0);
    EXPECT_EQ(app.gchr_object_z[num], 0);
    EXPECT_FALSE(TopChrChgCtrl(game));
  }
}

}  // namespace
}  // namespace cathedrion
