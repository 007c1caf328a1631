/*
 * Checks the player's special actions: jumps, the change of control between the two party
 * characters, and the small status routines around them. A jump follows a fixed order: facing and
 * status bits, the landing point, ply_act_init, then ply_act_go once a frame until ply_act_flg is
 * back at kNone. The outcome depends on state shared through app and its script variables, above
 * all the bits of kPlayerStatus, which bear on who may act and who is in control afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "field/movement/jumps.h"
#include "field/movement/moving_floors.h"
#include "field/player/actions.h"
#include "field/player/think.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"
#include "shell/vocabulary/phase.h"

namespace cathedrion {
namespace {

// The map is open floor, so no wall or ledge can cut an action short. The player starts at (2, 3)
// and the partner, registered in ply_sub_num, at (4, 3).
class ActionTest : public WalkingTest {
 protected:
  ActionTest() {
    Enter({"......", "......", "......", "..P...", "......", "......", "......"});
    partner = Make({.x = 4, .y = 3, .image_num = 3});
    app.ply_sub_num = partner;
  }
  // Each slot has an x and y pair in ply_act_mov_pos, starting at index 2. The point must be
  // written before ply_act_init, which works out the jump's speed from it.
  void Land(Pos2Int at) {
    app.ply_act_mov_pos[2 + 2 * app.plyIdx] = at.x;
    app.ply_act_mov_pos[3 + 2 * app.plyIdx] = at.y;
  }
  // What each frame of the action answers, until it stops answering 0.
  std::vector<int> Run(std::vector<int>* ys = nullptr) {
    // The loop ends by the action flag and not by the answer, so five zeros can be a complete
    // jump. The limit of 60 frames makes an endless action fail instead of hang.
    std::vector<int> results;
    while (results.size() < 60) {
      results.push_back(ply_act_go(game, app.plyIdx));
      if (ys) ys->push_back(app.gchr_object_y[app.plyIdx]);
      if (app.ply_act_flg == player_action::kNone) break;
    }
    return results;
  }
  int partner = 0;
};

TEST_F(ActionTest, StatusTestsReadTheirBits) {
  struct Case {
    int bits, flg;
    bool want;
  };
  // Flag 0 accepts either 0x04 or 0x08, and 1 to 4 test one bit each: 0x04, 0x08, 0x02 and 0x80.
  // The flags 5 and -1 lie outside that range and give false even with eight bits set.
  for (const Case& c : {Case{0x04, 0, true},
                        {0x08, 0, true},
                        {0x02, 0, false},
                        {0x04, 1, true},
                        {0x08, 1, false},
                        {0x08, 2, true},
                        {0x04, 2, false},
                        {0x02, 3, true},
                        {0x80, 3, false},
                        {0x80, 4, true},
                        {0x02, 4, false},
                        {0xFF, 5, false},
                        {0xFF, -1, false}}) {
    app.scr_hensu[var::kPlayerStatus] = c.bits;
    EXPECT_EQ(ply_status_chk(game, c.flg), c.want) << c.bits << " " << c.flg;
  }
}

TEST_F(ActionTest, AStatusResetForgetsTheCornersAndTheApexes) {
  app.oldMapX = {3, 4};
  app.oldMapY = {5, 6};
  app.ply_act_mov_sub = {1, 2, 3, 4, 5, 6};
  ply_status_init(game);
  EXPECT_EQ(app.oldMapX, (std::array<int32_t, 2>{}));
  EXPECT_EQ(app.oldMapY, (std::array<int32_t, 2>{}));
  EXPECT_EQ(app.ply_act_mov_sub, (std::array<int16_t, 6>{}));
}

TEST_F(ActionTest, AStatusSaveKeepsHitPointsAndASeparatePartnersPlace) {
  // The order is crossed, so hit points saved by slot instead of by party member would land in the
  // wrong entry.
  app.scr_hensu[var::kPartyOrder + 0] = 1;
  app.scr_hensu[var::kPartyOrder + 1] = 0;
  app.gchr_hp[0] = 17;
  app.gchr_hp[partner] = 23;
  ply_status_set(game, 0);
  EXPECT_EQ(app.scr_hensu[var::kFieldHp + 1], 17);
  ply_status_set(game, partner);
  EXPECT_EQ(app.scr_hensu[var::kFieldHp + 0], 23);
  EXPECT_EQ(app.scr_hensu[var::kSwitchSlotX + partner], 0);
  app.scr_hensu[var::kPlayerStatus] = player_status::kSeparate;
  ply_status_set(game, partner);
  EXPECT_EQ(app.scr_hensu[var::kSwitchSlotX + partner], app.gchr_x[partner]);
  EXPECT_EQ(app.scr_hensu[var::kSwitchSlotY + partner], app.gchr_y[partner]);
  // The partner now stands for member 2, so its 5 must not overwrite the 23 of member 0.
  app.scr_hensu[var::kPartyOrder + 1] = 2;
  app.gchr_hp[partner] = 5;
  ply_status_set(game, partner);
  EXPECT_EQ(app.scr_hensu[var::kFieldHp + 0], 23);
}

TEST_F(ActionTest, TheScrollAreaHoldsItsMinimaButNotItsMaxima) {
  app.scr_min_x = 60;
  app.scr_min_y = 120;
  app.scr_max_x = 300;
  app.scr_max_y = 360;
  struct Case {
    int x, y;
    bool want;
  };
  for (const Case& c : {Case{60, 120, true},
                        {299, 359, true},
                        {300, 200, false},
                        {100, 360, false},
                        {59, 200, false},
                        {100, 119, false}}) {
    EXPECT_EQ(scroll_area_chk(game, c.x, c.y), c.want) << c.x << "," << c.y;
  }
}

// Arc {-6, -4, -2, 4, 6}: five frames, and it lands on the point whatever the speed.
TEST_F(ActionTest, AHorizontalJumpTakesFiveArcFramesAndEndsOnItsPoint) {
  // The distance is 123 pixels and the speed 123 / 4 = 30, of which no multiple is 123. The arc
  // adds up to -2 in height. So the last frame has to set the landing point itself rather than
  // rely on the sums.
  const Pos2Int start = Player(), landing = start + Pos2Int{2 * kCellSize + 3, 0};
  app.gchr_muki[0] = facing::kRight;
  app.scr_hensu[var::kPlayerStatus] = player_status::kJumping;
  Land(landing);
  game.shared_data.syswindow_key_on_wait = 0;
  ply_act_init(game, 0, player_action::kJump);
  EXPECT_EQ(app.ply_act_flg, player_action::kHorizontalJump);
  EXPECT_EQ(app.gchr_spd_x[0], (2 * kCellSize + 3) / 4);
  EXPECT_GE(game.shared_data.syswindow_key_on_wait, 22);
  std::vector<int> ys;
  EXPECT_EQ(Run(&ys), (std::vector<int>{0, 0, 0, 0, 0}));
  ASSERT_GE(ys.size(), 4u);
  EXPECT_EQ(ys[0], start.y - 6);
  EXPECT_EQ(ys[1], start.y - 10);
  EXPECT_EQ(ys[2], start.y - 12);
  EXPECT_EQ(ys[3], start.y - 8);
  EXPECT_EQ(Player(), landing);
  EXPECT_EQ(app.ply_act_flg, player_action::kNone);
  EXPECT_FALSE(HasPlayerStatus(game, player_status::kJumping));
  EXPECT_EQ(app.joy_wait, 3);
}

// Jumping up, the rise is 10 a frame and the fall 5; jumping down, the rise is 5 and the fall 10.
// Peak and landing are both met exactly: -70 is followed by -72, not -80, and 114 by 120, not 124.
// The peak lies two steps of 6 above the landing at -60, or one step above the start on the way
// down.
TEST_F(ActionTest, AVerticalJumpRisesToItsApexAndFallsAtTheTurnedSpeed) {
  struct Case {
    int muki, land_dy;
    std::vector<int> dys;
  };
  // A step is 6 pixels in a town.
  for (const Case& c :
       {Case{facing::kUp, -60, {-10, -20, -30, -40, -50, -60, -70, -72, -67, -62, -60}},
        Case{facing::kDown, 120, {-5, -6, 4, 14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114, 120}}}) {
    StandAt(game, 0, Cell(2, 3));
    const Pos2Int start = Player();
    app.gchr_muki[0] = c.muki;
    app.scr_hensu[var::kPlayerStatus] = player_status::kJumping | player_status::kSeparate;
    Land(start + Pos2Int{0, c.land_dy});
    ply_act_init(game, 0, player_action::kJump);
    EXPECT_EQ(app.ply_act_flg, player_action::kVerticalJump) << c.muki;
    std::vector<int> ys;
    const std::vector<int> results = Run(&ys);
    for (int& y : ys) y -= start.y;
    // The last recorded height is replaced by the player's position, so the series ends where the
    // player really stands.
    ys.back() = Player().y - start.y;
    EXPECT_EQ(ys, c.dys) << c.muki;
    EXPECT_EQ(results.back(), 1) << c.muki;
    EXPECT_EQ(results.size(), c.dys.size()) << c.muki;
    EXPECT_EQ(Player(), (start + Pos2Int{0, c.land_dy})) << c.muki;
  }
}

TEST_F(ActionTest, AJumpIsRefusedToAFallenPlayerAndTheCarriedPartner) {
  app.gchr_muki[0] = facing::kRight;
  Land(Player() + Pos2Int{120, 0});
  // With 0 hit points no jump starts, and one already running answers 1 once they are gone.
  app.gchr_hp[0] = 0;
  ply_act_init(game, 0, player_action::kJump);
  EXPECT_NE(app.ply_act_flg, player_action::kHorizontalJump);
  app.gchr_hp[0] = 1;
  ply_act_init(game, 0, player_action::kJump);
  ASSERT_EQ(app.ply_act_flg, player_action::kHorizontalJump);
  app.gchr_hp[0] = 0;
  EXPECT_EQ(ply_act_go(game, 0), 1);
  app.gchr_hp[0] = 1;
  app.scr_hensu[var::kPlayerStatus] = player_status::kOnlyPlayerActs;
  EXPECT_EQ(ply_act_go(game, partner), 1);
  app.scr_hensu[var::kPlayerStatus] = player_status::kCarriesPartner;
  EXPECT_EQ(ply_act_go(game, partner), 1);
  app.scr_hensu[var::kPlayerStatus] = player_status::kJumping;
  const int third = Make({.x = 0, .y = 0, .image_num = 16});
  const int fourth = Make({.x = 1, .y = 0, .image_num = 16});
  EXPECT_EQ(ply_act_go(game, fourth), 1);
  EXPECT_NE(third, fourth);
}

// A jump that the player did not start itself ends with the partner in control.
TEST_F(ActionTest, ALandingWithoutTheJumpBitHandsControlOver) {
  app.gchr_muki[0] = facing::kRight;
  // Equal entry maps put both characters on one map, so control can pass at once with no map to
  // load.
  app.scr_hensu[var::kEntryMap + 1] = app.scr_hensu[var::kEntryMap];
  Land(Player() + Pos2Int{120, 0});
  ply_act_init(game, 0, player_action::kJump);
  EXPECT_EQ(Run().back(), 99);
  EXPECT_EQ(app.plyIdx, partner);
  EXPECT_TRUE(HasPlayerStatus(game, player_status::kSeparate));
}

TEST_F(ActionTest, AnActionEndClearsTheBitsOfWhoActed) {
  app.ply_act_flg = player_action::kHorizontalJump;
  app.ply_act_num = 0;
  app.gchr_spd_x[partner] = app.gchr_spd_y[partner] = 3;
  app.gchr_flg[partner] |= chr_bit::kAnimationHeld;
  app.worpWalk = 2;
  // All bits are set, so those missing afterwards are the ones the call cleared. Ending for the
  // partner takes out 0x40C and leaves 0xFBF3; ending for slot 0 further down takes out 0x30 and
  // leaves 0xFFCF.
  app.scr_hensu[var::kPlayerStatus] = -1;
  game.shared_data.syswindow_key_on_wait = 5;
  ply_act_end(game, partner);
  EXPECT_EQ(app.scr_hensu[var::kPlayerStatus],
            static_cast<int16_t>(0xFFFF & ~(0x04 | 0x08 | 0x400)));
  EXPECT_EQ(app.ply_act_num, -1);
  EXPECT_EQ(app.gchr_spd_x[partner], 0);
  EXPECT_EQ(app.gchr_spd_y[partner], 0);
  EXPECT_FALSE(app.gchr_flg[partner] & chr_bit::kAnimationHeld);
  EXPECT_EQ(app.ply_act_flg, player_action::kNone);
  EXPECT_EQ(app.worpWalk, 0);
  EXPECT_EQ(game.shared_data.syswindow_key_on_wait, 7);
  app.scr_hensu[var::kPlayerStatus] = -1;
  ply_act_end(game, 0);
  EXPECT_EQ(app.scr_hensu[var::kPlayerStatus], static_cast<int16_t>(0xFFFF & ~(0x10 | 0x20)));
}

TEST_F(ActionTest, ASwitchToAnotherMapFirstLoadsItThenWarps) {
  // An entry is the map times 4 plus the place: 12 is map 3, place 0, and 21 is map 5, place 1.
  app.scr_hensu[var::kEntryMap + 0] = 3 * 4;
  app.scr_hensu[var::kEntryMap + 1] = 5 * 4 + 1;
  app.continue_flg = 0;
  ply_main_chg(game);
  EXPECT_EQ(app.gamPha, Phase::kMapLoading);
  EXPECT_EQ(app.continue_flg, kSwitchAcrossMaps);
  EXPECT_EQ(app.plyIdx, 0);
  // The second call finds continue_flg as the first one left it and completes the change. It
  // stores where the old character stayed, 3 * 4 + 2 = 14, and warps to 21, the partner's entry.
  app.scr_hensu[var::kMap] = 3;
  app.scr_hensu[var::kPlace] = 2;
  ply_main_chg(game);
  EXPECT_EQ(app.scr_hensu[var::kEntryMap + 0], 3 * 4 + 2);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], 6);
  EXPECT_EQ(app.worpMap, 5 * 4 + 1);
  EXPECT_EQ(app.plyIdx, partner);
  EXPECT_EQ(app.scr_hensu[var::kLeadCharacter], partner);
}

TEST_F(ActionTest, ASwitchOnOneMapExchangesPlacesAndFacings) {
  app.scr_hensu[var::kEntryMap + 1] = app.scr_hensu[var::kEntryMap];
  // Read before the call, because the exchange overwrites both positions.
  const Pos2Int mine = Player(), theirs = PositionOf(game, partner);
  app.gchr_muki[0] = facing::kUp;
  app.gchr_muki[partner] = facing::kLeft;
  ply_main_chg(game);
  EXPECT_EQ(app.plyIdx, partner);
  EXPECT_EQ(app.ply_sub_num, 0);
  EXPECT_EQ(PositionOf(game, partner), mine);
  EXPECT_EQ(PositionOf(game, 0), theirs);
  EXPECT_EQ(app.gchr_muki[partner], facing::kUp);
  EXPECT_EQ(app.gchr_muki[0], facing::kLeft);
  EXPECT_EQ(app.scr_hensu[var::kSwitchSlotX + 0], mine.x);
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter], partner);
}

TEST_F(ActionTest, FieldStatusTimersRunOnlyForMembersStillStanding) {
  app.scr_hensu[var::kPartyOrder + 0] = 0;
  app.scr_hensu[var::kPartyOrder + 1] = 1;
  app.scr_hensu[var::kFieldHp + 0] = 5;
  app.scr_hensu[var::kFieldHp + 1] = 0;
  // Timers lie in pairs, with a member's entry at 2 * k + member. Member 0 has hit points left and
  // counts from 3 to 2; member 1 has none, and its timers go straight to 0.
  for (int k = 0; k < 9; ++k) {
    app.scr_hensu[var::kFieldStatusTimers + 2 * k] = 3;
    app.scr_hensu[var::kFieldStatusTimers + 2 * k + 1] = 3;
  }
  // A timer at 0 must stay there and not run on to -1.
  app.scr_hensu[var::kFieldStatusTimers + 2 * 8] = 0;
  chk_ply_spc_ctrl(game);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(app.scr_hensu[var::kFieldStatusTimers + 2 * k], 2) << k;
    EXPECT_EQ(app.scr_hensu[var::kFieldStatusTimers + 2 * k + 1], 0) << k;
  }
  EXPECT_EQ(app.scr_hensu[var::kFieldStatusTimers + 2 * 8], 0);
}

TEST_F(ActionTest, ATurnWaitsForItsCountdown) {
  app.gchr_muki_chg[partner] = 2;
  EXPECT_FALSE(muki_chg_chk(game, partner));
  EXPECT_FALSE(muki_chg_chk(game, partner));
  EXPECT_TRUE(muki_chg_chk(game, partner));
  EXPECT_EQ(app.gchr_muki_chg[partner], 0);
}

TEST_F(ActionTest, TheCompanionIsItsSlotWhileItsPictureIsAsked) {
  EXPECT_EQ(ply_npc_get(game), 0);
  app.ply_npc_num = 4;
  app.ply_npc_img = 9;
  // A stored slot and picture are not enough: slot 4 is given out once kCompanionPicture holds the
  // same picture, 9.
  EXPECT_EQ(ply_npc_get(game), 0);
  app.scr_hensu[var::kCompanionPicture] = 9;
  EXPECT_EQ(ply_npc_get(game), 4);
}

TEST_F(ActionTest, AFloorWithoutARowOrAlreadyMovingDoesNotStart) {
  // A base speed of 4 is ready, but the refusal must leave the current speed at 0.
  app.gchr_think_val[partner] = 0;
  app.gchr_spd[partner] = 0;
  app.gchr_bas_spd[partner] = 4;
  EXPECT_FALSE(mov_flor_flg_chk(game, partner));
  EXPECT_EQ(app.gchr_spd[partner], 0);
}

}  // namespace
}  // namespace cathedrion
