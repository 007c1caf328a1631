/*
 * Checks how damage cells, moving belts and ice act on the characters who stand on them. The floor
 * tests draw a small map with Enter, mark some tiles through the tables, place characters by pixel
 * and call the floor routines directly. Those routines hand state on through app: the two tracking
 * slots, the shift left for each slot and the damage cell last met. The calls within a test
 * therefore build on one another, and their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/slots.h"
#include "field/movement/special_floors.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

using SpecialFloorTest = WalkingTest;

// Slot 0 starts with the player, and 230 marks a free slot. Both calls answer with the slot used,
// so setting a twice gives 1 twice, while -1 means that no slot was free or that the character had
// none.
TEST_F(SpecialFloorTest, TwoCharactersAtMostAreTracked) {
  Enter({"P....."});
  const int a = Make({.x = 2}), b = Make({.x = 3});
  EXPECT_EQ(app.mov_yuka_chk_chr, (std::array<int16_t, 2>{static_cast<int16_t>(app.plyIdx), 230}));
  EXPECT_EQ(mov_yuka_ctrl_chr_set(game, a), 1);
  EXPECT_EQ(mov_yuka_ctrl_chr_set(game, a), 1);
  EXPECT_EQ(mov_yuka_ctrl_chr_set(game, b), -1);
  EXPECT_EQ(mov_yuka_ctrl_chr_clr(game, b), -1);
  // Freeing a slot must wipe its remaining shift, or the next character put there would inherit 60
  // pixels of movement. The kShoved bit belongs to the character and stays set.
  app.mov_yuka_x[1] = 60;
  app.gchr_flg[a] |= chr_bit::kShoved;
  EXPECT_EQ(mov_yuka_ctrl_chr_clr(game, a), 1);
  EXPECT_EQ(app.mov_yuka_chk_chr[1], 230);
  EXPECT_EQ(app.mov_yuka_x[1], 0);
  EXPECT_TRUE(app.gchr_flg[a] & chr_bit::kShoved);
  EXPECT_EQ(mov_yuka_ctrl_chr_clr(game, app.plyIdx), 0);
  EXPECT_EQ(mov_yuka_ctrl_chr_set(game, b), 0);
  EXPECT_EQ(mov_yuka_ctrl_chr_set(game, a), 1);
}

TEST_F(SpecialFloorTest, PartyDamageIsAShareOfMaximumHpAndLeavesOne) {
  Enter({"P"});
  for (int place = 0; place < 6; ++place) app.scr_hensu[var::kFormation + place] = -1;
  app.scr_hensu[var::kFormation + 0] = 0;
  app.scr_hensu[var::kFormation + 2] = 1;
  app.scr_hensu[var::kFormation + 5] = 2;
  const auto hp = [&](int n) {
    return sint_get2(app.scr_hensu, var::kHpLow + n, var::kHpHigh + n);
  };
  const auto set_hp = [&](int n, int value) {
    sint_set2(app.scr_hensu, var::kHpLow + n, var::kHpHigh + n, value);
  };
  const int h0 = chr_para_get(game, 0, party_parameter::kMaxHp);
  ASSERT_GT(h0, 10);
  struct Case {
    int idx, dmg, hp, left, hurt;
  };
  // An idx of -1 hurts all three members and 3 hurts nobody. A damage of 0 still costs 1 (50 to
  // 49), a loss of the full maximum stops at 1, and a member already at 1 counts as hurt though
  // nothing is lost. 70000 does not fit in 16 bits, so it needs both halves of the stored value.
  for (const Case& each : {Case{-1, 15, 100000, 100000 - h0 * 15 / 100, 3},
                           {0, 15, 100000, 100000 - h0 * 15 / 100, 1},
                           {0, 0, 50, 49, 1},
                           {0, 100, h0 - 1, 1, 1},
                           {0, 1, 70000, 70000 - std::max(h0 / 100, 1), 1},
                           {3, 15, 50, 50, 0},
                           {0, 15, 1, 1, 1}}) {
    for (const int n : {0, 1, 2}) set_hp(n, each.hp);
    EXPECT_EQ(party_dmg(game, each.idx, each.dmg), each.hurt) << each.idx << " " << each.dmg;
    EXPECT_EQ(hp(0), each.idx == 3 ? each.hp : each.left) << each.idx << " " << each.dmg;
  }
  set_hp(0, 500);
  // A member with this status bit is passed over: the count drops from 3 to 2 and the 500 stays.
  app.scr_hensu[var::kMemberStatus + 0] |= 0x4000;
  EXPECT_EQ(party_dmg(game, -1, 15), 2);
  EXPECT_EQ(hp(0), 500);
}

TEST_F(SpecialFloorTest, ADamageCellHurtsOnceAndTheNextOnlyAfterTheFirstIsForgotten) {
  OnEveryFamily(tables.damage, GDAT::DamageFloor{Part('x'), Part('x'), 0});
  Enter({".....", "Pxx..", "....."});
  const int me = app.plyIdx;
  const auto test_at = [&](int x) {
    StandAt(game, me, {x, 60});
    app.dmg_yuka_chk = 1;
    const int before = app.scr_hensu[var::kHpLow];
    DamageYukaCtrl(game);
    EXPECT_EQ(app.dmg_yuka_chk, 0);
    return before != app.scr_hensu[var::kHpLow];
  };
  // Far above 1, since a hit on a member at 1 would change nothing and test_at would miss it.
  app.scr_hensu[var::kHpLow] = 20000;
  EXPECT_FALSE(test_at(0));
  EXPECT_EQ(app.yuka_dam_ptn, -1);
  EXPECT_TRUE(test_at(60));
  EXPECT_EQ(app.yuka_dam_ptn, Part('x'));
  EXPECT_EQ(app.yuka_dam_posx, 1);
  EXPECT_EQ(app.yuka_dam_posy, 1);
  EXPECT_FALSE(test_at(60));
  EXPECT_FALSE(test_at(90));  // a sole still stands on the first cell
  EXPECT_EQ(app.yuka_dam_posx, 1);
  // Going from the first cell to the second takes two calls. The first one at 120 only forgets the
  // old cell; the second finds none remembered and hurts.
  EXPECT_FALSE(test_at(120));
  EXPECT_EQ(app.yuka_dam_ptn, -1);
  EXPECT_TRUE(test_at(120));
  EXPECT_EQ(app.yuka_dam_posx, 2);
  EXPECT_FALSE(test_at(180));
  EXPECT_EQ(app.yuka_dam_ptn, -1);
  app.dmg_yuka_chk = 0;
  StandAt(game, me, {60, 60});
  DamageYukaCtrl(game);
  EXPECT_EQ(app.yuka_dam_ptn, -1);
}

TEST_F(SpecialFloorTest, ABeltSnapsTheRowFirstAndPushesTrackedCharactersAtDoubleSpeed) {
  OnEveryFamily(tables.belts, TileRange{Part('>'), Part('v'), 0});
  Enter({"......", "P>....", "......", "......"});
  const int me = app.plyIdx;
  // The player stands 10 pixels off in both axes. A belt to the right corrects only y in this call
  // and starts no shift; the push comes in a later call, once the row is exact.
  StandAt(game, me, {50, 70});
  jidou_yuka_mov_chk(game);
  EXPECT_EQ(app.gchr_object_y[me], 60);
  EXPECT_EQ(app.gchr_object_x[me], 50);
  EXPECT_EQ(app.mov_yuka_x[0], 0);
  StandAt(game, me, {60, 60});
  app.jidou_muki = facing::kDown;
  jidou_yuka_mov_chk(game);
  EXPECT_EQ(app.mov_yuka_x[0], 60);
  EXPECT_EQ(app.mov_yuka_y[0], 0);
  EXPECT_EQ(app.gchr_move_muki[me], facing::kRight);
  EXPECT_EQ(TargetOf(game, me), (Pos2Int{120, 60}));
  EXPECT_EQ(app.gchr_spd[me], 2 * 60 / game.cel_move_cnt);
  EXPECT_TRUE(app.gchr_flg[me] & chr_bit::kShoved);
  EXPECT_TRUE(app.gchr_flg[me] & chr_bit::kAnimationHeld);
  EXPECT_EQ(app.jidou_muki, facing::kNone);
  StandAt(game, me, {120, 60});
  jidou_yuka_mov_chk(game);
  EXPECT_EQ(app.mov_yuka_x[0], 0);
  EXPECT_FALSE(app.gchr_flg[me] & chr_bit::kShoved);
  EXPECT_FALSE(app.gchr_flg[me] & chr_bit::kAnimationHeld);

  // An untracked character is left alone; a tracked one rides.
  const int other = Make({.x = 1, .y = 1, .image_num = 16});
  StandAt(game, other, {60, 60});
  jidou_yuka_mov_chk(game);
  EXPECT_EQ(TargetOf(game, other), (Pos2Int{60, 60}));
  mov_yuka_ctrl_chr_set(game, other);
  jidou_yuka_mov_chk(game);
  EXPECT_EQ(TargetOf(game, other), (Pos2Int{120, 60}));
  EXPECT_EQ(app.mov_yuka_x[1], 60);
}

TEST_F(SpecialFloorTest, IceShortensASlideToTheWallAndBendsADiagonal) {
  OnEveryFamily(tables.ice, LayerTile{Part('i'), 0});
  Enter({"......", "Piii#.", "......"});
  const int me = app.plyIdx;
  game.cel_move_cnt = 12;  // a step of 5 pixels
  // The wall begins at 240 and the box is 60 wide, so it can go no further than x = 180. From 140
  // that leaves 40 of the usual 60 pixels, which is 8 whole steps of 5.
  StandAt(game, me, {140, 60});
  app.gchr_move_muki[me] = facing::kRight;
  EXPECT_EQ(ice_yuka_chk(game), 1);
  ice_yuka_mov_chk(game);
  EXPECT_EQ(app.mov_yuka_x[0], 40);
  EXPECT_TRUE(app.gchr_flg[me] & chr_bit::kOnIce);
  EXPECT_EQ(app.joy_wait, 5);

  // Up-right on ice under a wall: the horizontal part carries it.
  Enter({"......", "######", "Piii..", "......"});
  StandAt(game, me, {60, 120});
  app.gchr_move_muki[me] = facing::kUpRight;
  ice_yuka_mov_chk(game);
  EXPECT_EQ(app.gchr_move_muki[me], facing::kRight);
  EXPECT_EQ(app.mov_yuka_x[0], 60);
  EXPECT_EQ(app.mov_yuka_y[0], 0);
  EXPECT_EQ(TargetOf(game, me), (Pos2Int{120, 120}));

  // Free up-right: still turned into its horizontal part.
  Enter({"......", "......", "Piii..", "......"});
  StandAt(game, me, {60, 120});
  app.gchr_move_muki[me] = facing::kUpRight;
  ice_yuka_mov_chk(game);
  EXPECT_EQ(app.mov_yuka_y[0], 0);
  EXPECT_EQ(app.mov_yuka_x[0], 60);

  // Off the ice the slide ends where it stops.
  StandAt(game, me, {0, 120});
  // A shift and the ice bit are left over as if from a slide, but the cell at (0, 120) is not ice.
  app.mov_yuka_x[0] = 60;
  app.gchr_flg[me] |= chr_bit::kOnIce;
  ice_yuka_mov_chk(game);
  EXPECT_EQ(app.mov_yuka_x[0], 0);
  EXPECT_FALSE(app.gchr_flg[me] & chr_bit::kOnIce);
  EXPECT_EQ(app.ply_old_x, 0);
  EXPECT_EQ(app.ply_old_y, 120);
  EXPECT_EQ(ice_yuka_chk(game), 0);
}

}  // namespace
}  // namespace cathedrion
