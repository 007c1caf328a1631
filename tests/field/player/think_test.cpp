#include <gtest/gtest.h>

#include <string>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/player/actions.h"
#include "field/player/think.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using PlayerThinkTest = WalkingTest;

// The wait counts down on every call; a character that needs hit points never acts without them,
// one that is always active acts through waits and script holds.
TEST_F(PlayerThinkTest, ACharacterActsOnceItsWaitIsOverAndNoScriptHoldsIt) {
  Enter({"...", ".P."});
  struct Case {
    int16_t wait;
    int32_t flags;
    int16_t hp;
    int16_t lock;
    bool acts;
    int16_t wait_after;
  };
  for (const Case& c : {Case{0, 0, 5, 0, true, 0},
                        {1, 0, 5, 0, true, 0},
                        {2, 0, 5, 0, false, 1},
                        {0, 0, 5, 3, false, 0},
                        {0, chr_bit::kNeedsHp, 0, 0, false, 0},
                        {0, chr_bit::kNeedsHp, 1, 0, true, 0},
                        {3, chr_bit::kAlwaysActive, 0, 3, true, 2},
                        {3, chr_bit::kAlwaysActive | chr_bit::kNeedsHp, 0, 0, false, 2}}) {
    app.gchr_act_cnt[0] = c.wait;
    app.gchr_flg[0] = chr_bit::kExists | c.flags;
    app.gchr_hp[0] = c.hp;
    app.scr_msg_wait_time = c.lock;
    EXPECT_EQ(tnk_act_chk(game, 0), c.acts)
        << c.wait << " " << c.flags << " " << c.hp << " " << c.lock;
    EXPECT_EQ(app.gchr_act_cnt[0], c.wait_after) << c.wait << " " << c.flags;
  }
}

// The action in progress is run for the character it concerns; a jump or an act of the player's
// also runs for the player, and lifting runs only for the party, the lifted one or both in step.
TEST_F(PlayerThinkTest, AnActionRunsOnlyForTheCharactersItConcerns) {
  Enter({"......", ".P....", "......"});
  Make({.x = 3, .y = 1, .image_num = chr_picture::kLeader});
  Make({.x = 4, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  struct Case {
    int action, status, num, act_num, masu;
    bool runs;
  };
  for (const Case& c : {Case{player_action::kLift, 0, 1, 1, 0, true},
                        {player_action::kLift, 0, 0, 1, 0, false},
                        {player_action::kLift, 0, 0, 1, 2, true},
                        {player_action::kLift, player_status::kActing, 0, 1, 0, false},
                        {player_action::kLift, 0, 2, 2, 2, false},
                        {10, 0, 2, 2, 0, true},
                        {10, 0, 0, 2, 0, false},
                        {10, player_status::kJumping, 0, 2, 0, true},
                        {10, player_status::kActing, 1, 2, 0, false},
                        {10, player_status::kActing, 2, 2, 0, true}}) {
    app.ply_act_flg = c.action;
    app.scr_hensu[var::kPlayerStatus] = c.status;
    app.ply_act_num = c.act_num;
    app.move_masu_flg = c.masu;
    app.gchr_hp[c.num] = 10;
    app.ply_act_time_out = 0;
    const int result = gctrl_gchr_think(game, c.num);
    EXPECT_EQ(app.ply_act_time_out != 0, c.runs)
        << c.action << " " << c.status << " " << c.num << " " << c.act_num << " " << c.masu;
    if (!c.runs) {
      EXPECT_EQ(result, 1);
    }
  }
}

// A character out of play is put away when it stops thinking; while it spins it turns a quarter
// every fourth count.
TEST_F(PlayerThinkTest, OutOfPlayCharactersSpinAndArePutAway) {
  const std::string row = "P" + std::string(59, '.');
  Enter({row});
  const int far = Make({.x = 57, .image_num = 16, .char_type = char_type::kPerson});
  app.gchr_out_cnt[far] = 5;
  EXPECT_EQ(gctrl_gchr_think(game, far), 1);
  EXPECT_TRUE(app.gchr_flg[far] & chr_bit::kDormant);
  EXPECT_EQ(app.gchr_think_cnt[far], 120);
  EXPECT_EQ(app.gchr_out_cnt[far], 0);

  struct Case {
    int16_t count;
    int muki_after;
  };
  for (const Case& c : {Case{8, facing::kRight}, Case{6, facing::kDown}, Case{0, facing::kDown}}) {
    app.gchr_muki[0] = app.gchr_move_muki[0] = facing::kDown;
    app.gchr_out_cnt[0] = c.count;
    gctrl_gchr_think(game, 0);
    EXPECT_EQ(app.gchr_muki[0], c.muki_after) << c.count;
    EXPECT_EQ(app.gchr_move_muki[0], c.muki_after) << c.count;
  }
}

// A partner carried by the player stands on the player's head, turned the player's way.
TEST_F(PlayerThinkTest, ACarriedPartnerRidesOnThePlayer) {
  Enter({"......", "......", ".P...."});
  const int partner = Make({.x = 4, .y = 2, .image_num = chr_picture::kLeader});
  app.ply_act_num = partner;
  app.scr_hensu[var::kPlayerStatus] = player_status::kCarriesPartner;
  app.gchr_muki[0] = facing::kLeft;
  app.gchr_atr_size_y[partner] = 50;
  SyncFinePosition(game, partner);
  gctrl_gchr_think(game, partner);
  EXPECT_EQ(PositionOf(game, partner), (Pos2Int{60, 120 - 50 + 9}));
  EXPECT_EQ(TargetOf(game, partner), (Pos2Int{60, 120 - 50 + 9}));
  EXPECT_EQ(app.ply_fmov_x[partner], 60 * 65536);
  EXPECT_EQ(app.ply_fmov_y[partner], (120 - 50 + 9) * 65536);
  EXPECT_EQ(app.gchr_muki[partner], facing::kLeft);
  EXPECT_EQ(app.gchr_move_muki[partner], facing::kLeft);
}

// A bumped character steps back a walking step against its facing and flinches for six frames at
// most.
TEST_F(PlayerThinkTest, ABumpedCharacterStepsBack) {
  Enter({"......", "......", ".P...."});
  const int other = Make({.x = 3, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  app.gchr_muki[other] = facing::kRight;
  app.gchr_move_muki[other] = facing::kUp;
  app.gchr_flg[other] |= chr_bit::kShoved;
  app.gchr_dam_cnt[other] = 10;
  SyncFinePosition(game, other);
  gctrl_gchr_think(game, other);
  EXPECT_EQ(TargetOf(game, other), (Cell(3, 1) - Pos2Int{kCellSize / game.cel_move_cnt, 0}));
  EXPECT_EQ(app.gchr_flg[other] & (chr_bit::kPoseHeld | chr_bit::kShoved), 0);
  EXPECT_EQ(app.gchr_move_muki[other], facing::kRight);
  EXPECT_EQ(app.gchr_dam_cnt[other], 6);
}

}  // namespace
}  // namespace cathedrion
