/*
 * Exercises the move slots that carry out scripted walks, fades, turns and loops. Arrays indexed
 * by slot hold the character in MoveChr, its list of steps, and the count and index of those
 * steps; arrays indexed by character hold its present state and its target. The tests fill both
 * kinds directly, call one function or run frames, and compare what is left in them. Slot 0 is
 * used throughout, so tests that loop over cases reset it between cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/event_camera.h"
#include "field/movement/movement.h"
#include "field/movement/scripted_moves.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class ScriptedMoveTest : public WalkingTest {
 protected:
  // Image 16 gives a character with four facings and image 2 one with eight, which the turning
  // tests rely on. At cell (1, 1), `num` starts at pixel (60, 60).
  ScriptedMoveTest() {
    Enter({"........", "........", ".......P"});
    num = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
    eight = Make({.x = 3, .y = 1, .image_num = 2, .char_type = char_type::kSolid});
  }
  // Adds a step that does nothing but walk to a cell.
  int AddStep(int who, Pos2Int cell) {
    app.MoveChr[slot] = who;
    // The count is also the index of the next free step, so calls append in order. The slot is
    // claimed by plain assignment, without looking for a free one, and a caller that reuses it
    // must zero the count first.
    const int step = app.move_pos_cnt[slot]++;
    app.move_pos_x[slot][step] = cell.x * kCellSize;
    app.move_pos_y[slot][step] = cell.y * kCellSize;
    app.move_spd[slot][step] = 6;
    app.move_height[slot][step] = 1;
    app.move_muki[slot][step] = move_facing::kWayOfTravel;
    app.move_alpha[slot][step] = app.move_blend_add[slot][step] = app.move_ptn_num[slot][step] = -1;
    app.move_fset_para[slot][step][0] = app.move_hset_para[slot][step][0] = -1;
    app.move_snd_para[slot][step][0] = 99;
    return step;
  }
  static constexpr int slot = 0;
  int num = 0, eight = 0;
};

TEST_F(ScriptedMoveTest, AFadeHoldsTheMoveOnlyWhileItRunsAndIsNotAsynchronous) {
  struct Case {
    int slot, alpha_spd, blend_spd, flg2;
    bool async;
    int want;
  };
  // A speed of either sign counts as a running fade, and slot -1 never holds. Being asynchronous
  // takes both the argument and bit 0x10000 in gchr_flg2: either one alone still holds the move.
  for (const Case& c : {Case{-1, 5, 0, 0, false, 0},
                        {slot, 0, 0, 0, false, 0},
                        {slot, 5, 0, 0, false, 1},
                        {slot, 0, -5, 0, false, 1},
                        {slot, 5, 0, 0, true, 1},
                        {slot, 5, 0, 0x10000, true, 0},
                        {slot, 0, 5, 0x10000, false, 1}}) {
    app.move_alpha_spd[slot] = c.alpha_spd;
    app.move_blend_add_spd[slot] = c.blend_spd;
    app.gchr_flg2[num] = c.flg2;
    EXPECT_EQ(move_char_exec_chk(game, c.slot, num, c.async), c.want)
        << c.slot << " " << c.alpha_spd << " " << c.blend_spd << " " << c.flg2 << " " << c.async;
  }
}

TEST_F(ScriptedMoveTest, AnAlphaFadeRunsBeforeABlendFadeAndBothStopAtTheirGoals) {
  // Slot values carry 12 fractional bits, so 100 * 4096 is an alpha of 100; the character's own
  // fields hold the whole number.
  app.move_alpha_now[slot] = 100 * 4096;
  app.move_alpha_obj[slot] = 0;
  app.move_alpha_spd[slot] = -40 * 4096;
  app.move_blend_add_cnt_now[slot] = 0;
  app.move_blend_add_cnt_max[slot] = 5 * 4096;
  app.move_blend_add_spd[slot] = 2 * 4096;
  app.move_blend_add_base[slot] = 3;
  app.gchr_flg2[num] = 0x10000;
  std::vector<int> alphas, blends;
  for (int frame = 0; frame < 6; ++frame) {
    move_char_exec(game, slot, num);
    alphas.push_back(app.gchr_alpha[num]);
    blends.push_back(app.gchr_blend_add_cnt[num]);
  }
  // Alpha goes 60, 20, then -20 clamped to 0. Only from the fourth frame does the blend count
  // rise: 2, 4, then 6 clamped to 5.
  EXPECT_EQ(alphas, (std::vector<int>{60, 20, 0, 0, 0, 0}));
  EXPECT_EQ(blends, (std::vector<int>{0, 0, 0, 2, 4, 5}));
  EXPECT_EQ(app.gchr_blend_add_num[num], 3);
  // Reaching the goal zeroes the speed, and a zero speed is what makes move_char_exec_chk stop
  // holding the move.
  EXPECT_EQ(app.move_alpha_spd[slot], 0);
  EXPECT_EQ(app.move_blend_add_spd[slot], 0);
  EXPECT_EQ(app.gchr_flg2[num] & 0x10000, 0);
}

TEST_F(ScriptedMoveTest, WalkingClampsToTheSpeedAndAPushedBlockWaitsFirst) {
  struct Case {
    bool pushed, skip;
    std::vector<int> results, xs;
  };
  const int x0 = app.gchr_x[num];
  // With 25 pixels to go at speed 10, the third step would reach x0 + 30 and is clamped to x0 +
  // 25, returning 2 instead of 255. With message skip on, the first frame jumps to one pixel past
  // the target and the second arrives.
  for (const Case& c :
       {Case{false, false, {255, 255, 2}, {x0 + 10, x0 + 20, x0 + 25}},
        Case{true, false, {255, 255, 255, 255, 2}, {x0, x0, x0 + 10, x0 + 20, x0 + 25}},
        Case{false, true, {255, 2}, {x0 + 26, x0 + 25}}}) {
    StandAt(game, num, {x0, app.gchr_y[num]});
    app.gchr_object_x[num] = x0 + 25;
    app.gchr_spd[num] = 10;
    app.pshChr = c.pushed ? num : -1;
    // The wait of 2 is set in every case but delays only the character named in pshChr, which
    // stands still for two frames before its first step.
    app.gchr_think_cnt[num] = 2;
    app.scr_hensu[var::kMessageSkip] = c.skip;
    std::vector<int> results, xs;
    // The limit of 8 frames ends the loop even if the character never arrives.
    for (int frame = 0; frame < 8 && (results.empty() || results.back() != 2); ++frame) {
      results.push_back(gchr_move_add(game, num));
      xs.push_back(app.gchr_x[num]);
    }
    EXPECT_EQ(results, c.results) << c.pushed << c.skip;
    EXPECT_EQ(xs, c.xs) << c.pushed << c.skip;
  }
}

TEST_F(ScriptedMoveTest, ThePlayersArrivalMarksItsWalkEnded) {
  const int player = app.plyIdx;
  app.player_walk_end_flg = 0;
  // The 3 pixels left are less than the speed of 10, so a single call arrives.
  app.gchr_object_x[player] = app.gchr_x[player] + 3;
  app.gchr_spd[player] = 10;
  EXPECT_EQ(gchr_move_add(game, player), step_result::kArrived);
  EXPECT_TRUE(app.player_walk_end_flg & 0x4);
}

TEST_F(ScriptedMoveTest, EndingAMoveRestoresTheSpeedAndQueuesItsEvent) {
  AddStep(num, {2, 1});
  // `num` sits in two slots that remember the same speed, so the restored value is 7 whichever
  // slot is handled last.
  app.move_chr_spd_mem[slot] = app.move_chr_spd_mem[slot + 1] = 7;
  app.MoveChr[slot + 1] = num;
  app.MoveChr[slot + 2] = eight;
  app.move_aft_eve = num;
  app.move_act_flg = 1;
  app.move_lop_chr = num;
  app.gchr_muki[num] = facing::kUp;
  app.gchr_move_muki[num] = facing::kLeft;
  move_chr_kill(game, num);
  EXPECT_EQ(app.MoveChr[slot], -1);
  EXPECT_EQ(app.MoveChr[slot + 1], -1);
  EXPECT_EQ(app.move_pos_cnt[slot], 0);
  EXPECT_EQ(app.move_pos_idx[slot], 0);
  EXPECT_EQ(app.gchr_spd[num], 7);
  // The direction of movement falls back to the direction faced: up, not left.
  EXPECT_EQ(app.gchr_move_muki[num], facing::kUp);
  // The event waiting on this character's move becomes the requested one, and the waiting field
  // returns to -1 so that it is queued once.
  EXPECT_EQ(app.npc_eve_req, num);
  EXPECT_EQ(app.move_aft_eve, -1);
  // `eight` still has a slot, so one move remains. The active flag and the loop's character
  // therefore stay, even though the loop names the character just ended.
  EXPECT_EQ(app.move_chr_cnt, 1);
  EXPECT_EQ(app.move_act_flg, 1);
  EXPECT_EQ(app.move_lop_chr, num);

  app.MoveChr[slot + 3] = 232;
  const int16_t speed = app.gchr_spd[eight];
  // The slot is found by the number it holds; the speed of `eight`, which is still moving, must
  // not change.
  move_chr_kill(game, 232);
  EXPECT_EQ(app.MoveChr[slot + 3], -1);
  EXPECT_EQ(app.gchr_spd[eight], speed);
  // This ends the last move, and only now are the active flag and the loop's character cleared.
  move_chr_kill(game, eight);
  EXPECT_EQ(app.move_chr_cnt, 0);
  EXPECT_EQ(app.move_act_flg, 0);
  EXPECT_EQ(app.move_lop_chr, -1);
}

// A slot freed in the middle of a blend fade, by the end of its move or by the entry into a map,
// leaves no fade behind for the next move in it.
TEST_F(ScriptedMoveTest, ASlotFreedDuringABlendFadeLeavesNoFadeForTheNextMoveInIt) {
  struct Case {
    const char* name;
    // The signature is that of move_chr_kill. move_chr_init takes no character, so a lambda wraps
    // it and ignores the number.
    void (*free)(gameSystem&, int num);
  };
  for (const Case& each : {Case{"the move ends", move_chr_kill},
                           Case{"a map is entered", [](gameSystem&g, int) { move_chr_init(g); }}}) {
    move_chr_init(game);
    AddStep(num, {2, 1});
    app.move_blend_add_base[slot] = 2;
    app.move_blend_add_cnt_now[slot] = 0;
    app.move_blend_add_cnt_max[slot] = 50 * 4096;
    app.move_blend_add_spd[slot] = 4096;
    move_char_exec(game, slot, num);
    // One frame has raised the count from 0 to 1 of 50, so the slot is freed with most of the fade
    // still to run.
    ASSERT_EQ(app.gchr_blend_add_cnt[num], 1) << each.name;
    each.free(game, num);

    // The next character must get the very slot just freed, otherwise the checks below would look
    // at a slot that never had a fade.
    ASSERT_EQ(move_chr_make_idx_get(game, eight), slot) << each.name;
    app.move_pos_cnt[slot] = 0;
    AddStep(eight, {4, 1});
    // With its blend fields at zero, a leftover speed of 4096 would show as a count rising by one
    // each frame.
    app.gchr_blend_add_cnt[eight] = app.gchr_blend_add_num[eight] = 0;
    EXPECT_EQ(move_char_exec_chk(game, slot, eight, false), 0) << each.name;
    for (int frame = 0; frame < 3; ++frame) move_char_exec(game, slot, eight);
    EXPECT_EQ(app.gchr_blend_add_cnt[eight], 0) << each.name;
    EXPECT_EQ(app.gchr_blend_add_num[eight], 0) << each.name;
  }
}

TEST_F(ScriptedMoveTest, APlayersEndedMoveEndsItsWalkIn) {
  const int player = app.plyIdx;
  AddStep(player, {2, 1});
  app.worpWalk = 3;
  move_chr_kill(game, player);
  EXPECT_EQ(app.worpWalk, 0);
}

TEST_F(ScriptedMoveTest, APlainStateUndoesWhatMovesDid) {
  app.gchr_alpha[num] = 40;
  app.gchr_spd[num] = 3;
  app.gchr_bas_spd[num] = 2;
  app.gchr_z[num] = app.gchr_make_z[num] = app.gchr_object_z[num] = 5;
  app.gchr_add_pru[num] = app.gchr_rot_add[num] = app.gchr_blend_add_cnt[num] = 2;
  app.gchr_talk_flg[num] = 1;
  app.gchr_make_scaleW[num] = 0.5f;
  // The scales given at creation differ from the present ones, which shows below that the reset
  // returns to 0.5 and 2, not to 1. The creation height, by contrast, is itself zeroed.
  app.gchr_make_scaleH[num] = 2;
  app.gchr_scaleW[num] = app.gchr_scaleH[num] = 3;
  app.gchr_scaleW_cnt[num] = 4;
  // Of these bits only 0x80 is expected to survive, next to the bit that marks the character as
  // existing. The literal 0x80000000 is unsigned, so the cast keeps the mask signed.
  app.gchr_flg[num] |= 0x20 | 0x40 | 0x100 | 0x1000 | 0x800000 | 0x10000000 | 0x40000000 |
                       static_cast<int32_t>(0x80000000) | 0x80;
  app.gchr_flg2[num] |= 0x10000 | 0x20000 | 0x100000 | 0x8;
  app.gchr_height[num] = {3, 3, 3, 3};
  StartGchrFloating(game, num);
  clearEffectMoveChar(game, num);
  EXPECT_EQ(app.gchr_alpha[num], 100);
  EXPECT_EQ(app.gchr_spd[num], 12);
  EXPECT_EQ(app.gchr_bas_spd[num], 8);
  EXPECT_EQ(app.gchr_z[num], 0);
  EXPECT_EQ(app.gchr_make_z[num], 0);
  EXPECT_EQ(app.gchr_object_z[num], 0);
  EXPECT_EQ(app.gchr_add_pru[num], 0);
  EXPECT_EQ(app.gchr_rot_add[num], 0);
  EXPECT_EQ(app.gchr_blend_add_cnt[num], 0);
  // The cast lets 255 match even if the field is signed and holds -1.
  EXPECT_EQ(static_cast<uint8_t>(app.gchr_talk_flg[num]), 255);
  EXPECT_FLOAT_EQ(app.gchr_scaleW[num], 0.5f);
  EXPECT_FLOAT_EQ(app.gchr_scaleH[num], 2);
  EXPECT_EQ(app.gchr_scaleW_cnt[num], 0);
  EXPECT_EQ(app.gchr_flg[num], chr_bit::kExists | 0x80);
  EXPECT_EQ(app.gchr_flg2[num], 0x8);
  EXPECT_EQ(app.gchr_height[num], (std::array<int8_t, 4>{1, 1, 1, 1}));
  EXPECT_FALSE(IsEnableGchrFloating(game, num));
}

TEST_F(ScriptedMoveTest, TheRemainingStepsTakeThePresentLevel) {
  for (int i = 0; i < 4; ++i) AddStep(num, {1 + i, 1});
  // Steps 0 and 1 count as done and keep the level 1 from AddStep. Steps 2 and 3 take 6, the first
  // of the four levels, and entry 4 lies past the count and stays 0.
  app.move_pos_idx[slot] = 2;
  app.gchr_height[num] = {6, 2, 2, 2};
  resetCharMoveHeight(game, num, slot);
  EXPECT_EQ(app.move_height[slot][0], 1);
  EXPECT_EQ(app.move_height[slot][1], 1);
  EXPECT_EQ(app.move_height[slot][2], 6);
  EXPECT_EQ(app.move_height[slot][3], 6);
  EXPECT_EQ(app.move_height[slot][4], 0);
  // These two calls have no expectation of their own: they only have to return for a slot of 32
  // and a character of 229.
  resetCharMoveHeight(game, num, 32);
  resetCharMoveHeight(game, 229, slot);
}

TEST_F(ScriptedMoveTest, AGradualTurnTakesTheShorterWayAndItsWait) {
  struct Case {
    bool eight;
    int from, to, wait, flg2_clr;
    bool want;
    int muki_now, add, muki_wait;
  };
  // Eight facings run round in the order 0, 4, 1, 5, 2, with 7 just before 0, so 0 to 3 is shorter
  // backwards. Opposite facings turn forwards, unless 0x40000 forces backwards; 0x80000 forces
  // forwards. With no wait the first step is taken at once and the next waits 3; a wait of 2 keeps
  // the old facing and waits 6. Four facings run 0, 1, 2, 3.
  for (const Case& c : {Case{true, 0, 2, 0, 0, true, 4, 1, 3},
                        {true, 0, 2, 2, 0, true, 0, 1, 6},
                        {true, 0, 3, 0, 0, true, 7, -1, 3},
                        {true, 0, 2, 0, 0x40000, true, 7, -1, 3},
                        {true, 0, 6, 0, 0x80000, true, 4, 1, 3},
                        {true, 0, 4, 0, 0, false, 0, 0, 0},
                        {true, 0, 4, 1, 0, true, 0, 1, 3},
                        {true, 5, 5, 1, 0, false, 5, 0, 0},
                        {false, 0, 2, 0, 0, true, 1, 1, 3},
                        {false, 3, 0, 0, 0, false, 3, 0, 0}}) {
    const int who = c.eight ? eight : num;
    const int step = AddStep(who, {1, 1});
    app.move_pos_idx[slot] = step;
    app.move_flg2_clr[slot][step] = c.flg2_clr;
    app.move_muki[slot][step] = c.to | 0x10;
    app.gchr_muki[who] = c.from;
    app.gchr_object_muki_add[who] = app.gchr_object_muki_wait[who] = 0;
    app.gchr_talk_flg[who] = -1;
    const auto where = ::testing::Message() << c.eight << " " << c.from << "->" << c.to << " wait "
                                            << c.wait << " " << c.flg2_clr;
    EXPECT_EQ(SetMukiHokan(game, who, slot, c.to, c.wait), c.want) << where;
    // The 0x10 that asks for a gradual turn is removed whatever the result, leaving the plain
    // facing in the step.
    EXPECT_EQ(app.move_muki[slot][step], c.to) << where;
    EXPECT_EQ(app.gchr_muki[who], c.muki_now) << where;
    // When no turn starts, because the facing is equal or a single immediate step away, the facing
    // is left as it was and the turn fields are not compared.
    if (c.want) {
      EXPECT_EQ(app.gchr_object_muki[who], c.to) << where;
      EXPECT_EQ(app.gchr_object_muki_add[who], c.add) << where;
      EXPECT_EQ(app.gchr_object_muki_wait[who], c.muki_wait) << where;
      EXPECT_EQ(app.gchr_object_muki_cnt[who], 0) << where;
    }
    app.MoveChr[slot] = -1;
    app.move_pos_cnt[slot] = app.move_pos_idx[slot] = 0;
  }
}

// Facing 0x12 with no wait on an eight-way character: 4 at once, then 1, 5 and 2.
TEST_F(ScriptedMoveTest, AGradualTurnOfEightFacingsStepsEveryFourFrames) {
  app.gchr_muki[eight] = facing::kRight;
  const int step = AddStep(eight, {3, 1});
  app.move_muki[slot][step] = 0x12;
  app.move_wait[slot][step] = 30;
  std::vector<int> facings;
  for (int frame = 0; frame < 30; ++frame) {
    Wait(1);
    facings.push_back(app.gchr_muki[eight]);
  }
  std::vector<int> order, lengths;
  for (const int muki : facings) {
    // Groups equal neighbouring facings into runs: `order` gets the facing and `lengths` the
    // number of frames it lasted.
    if (order.empty() || order.back() != muki) {
      order.push_back(muki);
      lengths.push_back(0);
    }
    ++lengths.back();
  }
  EXPECT_EQ(order, (std::vector<int>{4, 1, 5, 2}));
  ASSERT_EQ(lengths.size(), 4u);
  // Only the two middle runs are measured; the last one simply goes on until sampling stops.
  EXPECT_EQ(lengths[1], 4);
  EXPECT_EQ(lengths[2], 4);
}

// Ending a looping move stops it where the character stands, fine position included for the
// party's slots, and forgets the loop.
TEST_F(ScriptedMoveTest, EndingALoopStopsTheMoveWhereItStands) {
  for (const int who : {num, eight}) {
    app.MoveChr.fill(-1);
    app.move_pos_cnt[slot] = 0;
    AddStep(who, {4, 1});
    AddStep(who, {5, 1});
    app.move_pos_idx[slot] = 1;
    app.move_lop_flg[slot] = 1;
    app.move_lop_chr = who;
    app.gchr_x[who] = 100;
    app.gchr_y[who] = 70;
    app.gchr_object_x[who] = 300;
    app.ply_fmov_x[1] = app.ply_fmov_y[1] = 7;
    move_lop_end_set(game, who);
    // The index moves from 1 to 2, equal to the number of steps, so none is left to walk.
    EXPECT_EQ(app.move_pos_idx[slot], 2) << who;
    EXPECT_EQ(app.move_lop_flg[slot], 0) << who;
    EXPECT_EQ(app.move_lop_chr, -1) << who;
    EXPECT_EQ(app.gchr_object_x[who], 100) << who;
    EXPECT_EQ(app.gchr_object_y[who], 70) << who;
    // Fine positions have 16 fractional bits, hence 100 * 65536. For a character other than number
    // 1 the entry keeps its 7.
    EXPECT_EQ(app.ply_fmov_x[1], who == 1 ? 100 * 65536 : 7) << who;
    EXPECT_EQ(app.ply_fmov_y[1], who == 1 ? 70 * 65536 : 7) << who;
  }
  app.move_lop_chr = num;
  app.move_lop_flg[slot] = 1;
  // Character 5 is not the one looping, so the call must leave the loop alone.
  move_lop_end_set(game, 5);
  EXPECT_EQ(app.move_lop_chr, num);
  EXPECT_EQ(app.move_lop_flg[slot], 1);
}

TEST_F(ScriptedMoveTest, AOneStepRequestIsDoneWhenItHasNoTargetOrIsReached) {
  struct Case {
    int8_t flg;
    int who;
    int16_t x, y;
    bool want;
    int8_t flg_after;
  };
  const Pos2Int at = PositionOf(game, num);
  // A negative x or y alone means there is no target. Reaching the target, or having none, turns
  // the flag from 1 to 2. The result is true whenever a request with flag 1 names this character,
  // even if it still has to walk; a flag of 0 or 2 gives false.
  for (const Case& c : {Case{1, num, -1, 60, true, 2},
                        {1, num, 60, -1, true, 2},
                        {1, num, static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), true, 2},
                        {1, num, 300, static_cast<int16_t>(at.y), true, 1},
                        {1, eight, -1, -1, false, 1},
                        {2, num, -1, -1, false, 2},
                        {0, num, -1, -1, false, 0}}) {
    app.chr_mov_flg = c.flg;
    app.chr_mov_num = c.who;
    app.chr_mov_x = c.x;
    app.chr_mov_y = c.y;
    EXPECT_EQ(chr_mov_code_get(game, num), c.want) << c.flg << " " << c.who << " " << c.x;
    EXPECT_EQ(app.chr_mov_flg, c.flg_after) << c.flg << " " << c.who << " " << c.x;
  }
}

}  // namespace
}  // namespace cathedrion
