/*
 * Drives the moves that a script gives to characters. Each busy slot in MoveChr holds a character
 * number, and the slot's index leads to its steps, wait and fades in the parallel arrays; -1 marks
 * a free slot. gchr_move_add brings a character to its target, and ControlMoveSteps then waits,
 * starts the next step, loops, or ends the move through move_chr_kill. Fades run beside this in
 * move_char_exec, for as long as their speed is not 0.
 */
#include "field/movement/scripted_moves.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/animation_curves.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/slots.h"
#include "field/movement/heights.h"
#include "field/movement/move_steps.h"
#include "field/movement/movement.h"
#include "field/movement/step_advance.h"
#include "field/player/directions.h"
#include "script/field/scripted_moves.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Moves a fade one frame on; false once it has ended.
bool AdvanceFade(int32_t& now, int32_t& speed, int32_t goal) {
  // The sign of the speed turns the end test round. A fade at 90 with speed 20 and goal 100
  // reaches 110, is set back to 100 and stops, and move_char_exec_chk reads the zeroed speed as
  // finished.
  now += speed;
  if (speed > 0 ? now < goal : now > goal) return true;
  now = goal;
  speed = 0;
  return false;
}

Pos2Int EasedPosition(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // With a curve time of 4 and a count from 0, successive calls see 0, 0.25, 0.5, 0.75 and 1. A
  // curve time of 0 is raised to 1 to keep the division valid.
  const float time = std::min(
      static_cast<float>(app.gchr_curve_count[num]++) / std::max(app.gchr_curve_time[num], 1), 1.f);
  // The target itself, not a truncated lerp, so that the arrival test in gchr_move_add holds.
  if (time == 1) return TargetOf(game, num);
  const float part = AnimationCurveTable::GetValue(app.gchr_curve_mode[num], time);
  return {static_cast<int>(FloatValueLerp(app.gchr_start_x[num], app.gchr_object_x[num], part)),
          static_cast<int>(FloatValueLerp(app.gchr_start_y[num], app.gchr_object_y[num], part))};
}

// A skipped message lands a move in the next frame.
int JustPast(int position, int target) {
  // Towards a target of 100 this gives 101 from 40 and 99 from 130, so gchr_move_add still answers
  // kMoving in this frame.
  return position == target ? target : target + (target > position ? 1 : -1);
}

bool MessageRunsMoves(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.scr_msg_wait == msg_wait::kEffects || app.mov_next_flg;
}

}  // namespace

void move_char_exec(gameSystem& game, int moveChrIdx, int num) {
  auto& app = game.gameLibWork;
  const int slot = moveChrIdx;
  if (slot < 0) return;
  bool runs = true;
  // Alpha comes first: a blend fade in the same slot stands still until the alpha speed is 0.
  if (app.move_alpha_spd[slot] != 0) {
    runs =
        AdvanceFade(app.move_alpha_now[slot], app.move_alpha_spd[slot], app.move_alpha_obj[slot]);
    app.gchr_alpha[num] = app.move_alpha_now[slot] / kFadeUnit;
  } else if (app.move_blend_add_spd[slot] != 0) {
    runs = AdvanceFade(app.move_blend_add_cnt_now[slot], app.move_blend_add_spd[slot],
                       app.move_blend_add_cnt_max[slot]);
    app.gchr_blend_add_cnt[num] = app.move_blend_add_cnt_now[slot] / kFadeUnit;
    app.gchr_blend_add_num[num] = app.move_blend_add_base[slot];
  }
  if (!runs) app.gchr_flg2[num] &= ~chr_bit2::kFadeRunsAlong;
}

int move_chr_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto slot = std::ranges::find(app.MoveChr, num);
  return slot == app.MoveChr.end() ? -1 : slot - app.MoveChr.begin();
}

int move_char_exec_chk(gameSystem& game, int moveChrIdx, int num, bool isAsync) {
  auto& app = game.gameLibWork;
  if (moveChrIdx < 0 ||
      (app.move_alpha_spd[moveChrIdx] == 0 && app.move_blend_add_spd[moveChrIdx] == 0)) {
    return 0;
  }
  return !isAsync || !(app.gchr_flg2[num] & chr_bit2::kFadeRunsAlong);
}

int gchr_move_add(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (num == app.pshChr && app.gchr_think_cnt[num] != 0) {
    --app.gchr_think_cnt[num];
    return step_result::kMoving;
  }
  const Pos2Int target = TargetOf(game, num);
  const int speed = StepSpeed(app.gchr_spd[num]);
  Pos2Int at{app.gchr_x[num] + ply_mov_add_get(target.x - app.gchr_x[num], speed),
             app.gchr_y[num] + ply_mov_add_get(target.y - app.gchr_y[num], speed)};
  // Later choices replace earlier ones: the eased place overrides the walked one, and a message
  // skip overrides both. A character already at its target leaves the curve count alone.
  if (app.scr_flg[flag::kEasedMoves] && !IsAtTarget(game, num)) at = EasedPosition(game, num);
  if (app.scr_hensu[var::kMessageSkip]) at = {JustPast(at.x, target.x), JustPast(at.y, target.y)};
  SetPlace(game, num, at);
  gctrl_play_pos_set(game, num);

  if (at != target) return step_result::kMoving;
  if (num == app.plyIdx) app.player_walk_end_flg |= walk_bit::kEnded;
  return step_result::kArrived;
}

void ControlMoveSteps(gameSystem& game, int slot, int num) {
  auto& app = game.gameLibWork;
  auto& wait = app.move_wait_time[slot];
  auto& next = app.move_pos_idx[slot];
  const int count = app.move_pos_cnt[slot];
  if (wait > 0) {
    // A message skip cuts a wait short: 30 drops to 29 and then to 1, the next frame makes it 0,
    // and the frame after that goes on to the steps.
    if (--wait > 1 && app.scr_hensu[var::kMessageSkip]) wait = 1;
    return;
  }
  if (next >= count) {
    if (app.move_lop_flg[slot]) {
      next = 0;
    } else {
      move_chr_kill(game, num);
    }
    return;
  }
  // Balloon steps take no frame of their own, so a run of them is shown at once. If they end the
  // list, the next call loops or ends the move.
  while (next < count && app.move_wait[slot][next] == kBalloonStep)
    ShowStepBalloon(game, slot, next++, num);
  if (next == count) return;
  const bool changed = StartMoveStep(game, slot, next, num);
  // A last step that changes nothing ends the move in the same frame. `wait` refers to the slot's
  // own value, so a wait left there by StartMoveStep keeps the move alive.
  if (++next >= count && !changed && !app.move_lop_flg[slot] && wait == 0 &&
      IsAtTarget(game, num)) {
    move_chr_kill(game, num);
  }
}

void move_chr_kill(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Counted afresh from the slots that stay busy.
  app.move_chr_cnt = 0;
  for (int slot = 0; slot < kMoveSlots; ++slot) {
    if (app.MoveChr[slot] == -1) continue;
    if (app.MoveChr[slot] != num) {
      ++app.move_chr_cnt;
      continue;
    }
    if (num < kCharacterSlots) {
      if (num == app.plyIdx) app.worpWalk = 0;
      if (num == app.move_aft_eve) app.npc_eve_req = std::exchange(app.move_aft_eve, -1);
      app.gchr_spd[num] = app.move_chr_spd_mem[slot];
      app.gchr_move_muki[num] = app.gchr_muki[num];
    }
    FreeMoveSlot(game, slot);
  }
  if (app.move_chr_cnt == 0) {
    app.move_act_flg = 0;
    app.move_lop_chr = -1;
  }
}

void FreeMoveSlot(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  app.MoveChr[slot] = -1;
  app.move_pos_cnt[slot] = app.move_pos_idx[slot] = 0;
  app.move_alpha_spd[slot] = app.move_blend_add_spd[slot] = 0;
}

void move_lop_end_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int slot = move_chr_chk(game, num);
  if (slot < 0) return;
  // With the index at the count and looping off, ControlMoveSteps ends the move once any wait has
  // run out.
  app.move_pos_idx[slot] = app.move_pos_cnt[slot];
  app.move_lop_flg[slot] = 0;
  app.move_lop_chr = -1;
  if (num >= kCharacterSlots) return;
  SetTarget(game, num, PositionOf(game, num));
  SyncFinePosition(game, num);
}

bool SetMukiHokan(gameSystem& game, int num, int moveChrIdx, int muki, int wait) {
  auto& app = game.gameLibWork;
  constexpr int kWaitUnit = 3;
  const int slot = moveChrIdx, step = app.move_pos_idx[slot];
  app.move_muki[slot][step] = muki;
  const auto order = GetVecTbl(game, num);
  const int length = order.size();
  // The mask wraps a code into the table only if the length is a power of two.
  const auto place = [&](int code) { return std::ranges::find(order, code & (length - 1)); };
  // Places to pass in table order: of 8, going from place 6 to place 1 takes (1 - 6 + 8) % 8 = 3.
  const int forwards = (place(muki) - place(app.gchr_muki[num]) + length) % length;
  if (forwards == 0) return false;

  // The step's flags decide first, backwards before forwards, and then the shorter way. Of 8
  // places, 5 forwards becomes 3 backwards, but an even 4 goes forwards.
  const bool back =
      (app.move_flg2_clr[slot][step] & chr_bit2::kTurnBackwards) ||
      (!(app.move_flg2_clr[slot][step] & chr_bit2::kTurnForwards) && forwards > length / 2);
  const int way = back ? -1 : 1;
  if ((back ? length - forwards : forwards) == 1 && wait < 1) return false;
  // Without a wait the first place is turned at once; with one, the present facing is held first.
  // Waits of 0 and 1 both give 3, and 4 gives 12.
  TurnTo(game, num,
         wait < 1 ? GetMukiHokan(game, num, app.gchr_muki[num], way) : app.gchr_muki[num]);
  app.gchr_object_muki[num] = muki;
  app.gchr_object_muki_add[num] = way;
  app.gchr_object_muki_cnt[num] = 0;
  app.gchr_object_muki_wait[num] = std::max(wait, 1) * kWaitUnit;
  return true;
}

void resetCharMoveHeight(gameSystem& game, int num, int moveChrIdx) {
  auto& app = game.gameLibWork;
  const int slot = moveChrIdx;
  if (!IsFieldCharacter(num) || slot < 0 || slot >= kMoveSlots) return;
  for (int step = app.move_pos_idx[slot]; step < app.move_pos_cnt[slot]; ++step) {
    app.move_height[slot][step] = app.gchr_height[num][0];
  }
}

void clearEffectMoveChar(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.gchr_alpha[num] = 100;
  app.gchr_spd[num] = 12;
  app.gchr_bas_spd[num] = 8;
  app.gchr_make_z[num] = app.gchr_old_z[num] = app.gchr_z[num] = app.gchr_object_z[num] =
      app.gchr_bef_z[num] = 0;
  app.gchr_add_pru[num] = app.gchr_add_pru_cnt[num] = app.gchr_rot_add[num] =
      app.gchr_rot_add_frame[num] = 0;
  app.gchr_ang_idx[num] = app.gchr_blend_add_cnt[num] = 0;
  app.gchr_scale_wait_cnt[num] = app.gchr_scaleW_cnt[num] = app.gchr_scaleH_cnt[num] = 0;
  app.gchr_scaleW_add[num] = app.gchr_scaleH_add[num] = 0;
  app.gchr_scaleW[num] = app.gchr_make_scaleW[num];
  app.gchr_scaleH[num] = app.gchr_make_scaleH[num];
  app.gchr_talk_flg[num] = facing::kNone;
  app.gchr_flg[num] &=
      ~(chr_bit::kHidden | chr_bit::kAnimationHeld | chr_bit::kBlinking | chr_bit::kTrembling |
        chr_bit::kSpinsForward | chr_bit::kSpinsBackward | chr_bit::kNoShadow | chr_bit::kHopping);
  app.gchr_flg2[num] &= ~(chr_bit2::kFadeRunsAlong | chr_bit2::kOnTop | chr_bit2::kMirrored);
  gchr_hig_set(game, num, 1);
  ResetGchrFloating(game, num);
}

bool move_play_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // While move_act_flg is clear the character does not matter; once it is set, only a player with
  // a move slot gets true.
  return MessageRunsMoves(game) &&
         (!app.move_act_flg || (num == app.plyIdx && move_chr_chk(game, num) >= 0));
}

bool move_char_chk(gameSystem& game, int num) {
  return MessageRunsMoves(game) && (game.gameLibWork.move_act_flg || move_chr_chk(game, num) >= 0);
}

bool chr_mov_code_get(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.chr_mov_flg != move_script::kWalking || app.chr_mov_num != num) return false;
  // A coordinate of -1 counts as arrived at once. The answer is still true in this frame, but a
  // later call that finds kReady answers false.
  if (app.chr_mov_x == -1 || app.chr_mov_y == -1 ||
      PositionOf(game, num) == Pos2Int{app.chr_mov_x, app.chr_mov_y}) {
    app.chr_mov_flg = move_script::kReady;
  }
  return true;
}

}  // namespace cathedrion
