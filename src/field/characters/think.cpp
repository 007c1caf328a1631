/*
 * Runs one frame of a character: gchr_think moves it along its current step, Animate advances its
 * turns, trembling, hops and rises, and once nothing holds it back the next step is begun. That
 * step comes from its own walking on, from a lift's course or from a scripted move slot. Progress
 * is kept in per-slot counters of gameLibWork, where 0 or kNone mostly means that the animation is
 * at rest. Some fields serve more than one animation: a hop uses the frame counter of the rotation
 * and keeps its speed in gchr_object_z.
 */
#include "field/characters/think.h"

#include <algorithm>

#include "data/shell_field_tables.h"
#include "data/table_types.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/character_collision.h"
#include "field/movement/movement.h"
#include "field/movement/moving_floors.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/special_floors.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kClosingSpin = 0x10;  // in `gchr_muki_cnt`: landed, and finishing the turn

// Values of `gchr_rot_add`.
enum Rotation { kBackwardsToStop = 1, kForwardsToStop, kBackwardsForGood };

bool IsEvenFrame(gameSystem& game) { return (game.gameLibWork.sysTim & 1) == 0; }

// gchr_old_z packs a hop: the tens pick its row in the hop table and the ones count the hops left,
// so 23 is row 2 with three hops to go.
bool HasCountedHop(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return app.gchr_old_z[num] != 0 && !(app.gchr_flg[num] & chr_bit::kHopping);
}

// Lists what Animate may have to advance. An animation missing from this test would stand still on
// a character that is otherwise at rest.
bool HasNothingToDo(gameSystem& game, int num, int slot) {
  auto& app = game.gameLibWork;
  return IsAtTarget(game, num) && !HasCountedHop(game, num) &&
         (app.gchr_add_pru_cnt[num] == 0 || (app.gchr_flg[num] & chr_bit::kTrembling)) &&
         app.gchr_rot_add[num] == 0 && app.gchr_ang_idx[num] == 0 &&
         !move_char_exec_chk(game, slot, num, false) && app.gchr_add_z[num] == 0 &&
         app.gchr_object_muki[num] == facing::kNone && app.gchr_furu_cnt[num] < 1;
}

void StepRotation(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_rot_add[num] == 0 || !IsEvenFrame(game)) return;
  if (app.gchr_rot_add_frame[num] != 0) {
    // With a frame count of 3, two even frames wait and the third turns. Waiting frames set the
    // same facing again, which also brings the facing shown to a talker in line.
    if (++app.gchr_rot_add_frame_add[num] < app.gchr_rot_add_frame[num])
      return TurnTo(game, num, app.gchr_muki[num]);
    app.gchr_rot_add_frame_add[num] = 0;
  }
  const bool backwards =
      app.gchr_rot_add[num] == kBackwardsToStop || app.gchr_rot_add[num] == kBackwardsForGood;
  TurnTo(game, num, GetMukiHokan(game, num, app.gchr_muki[num], backwards ? -1 : 1));
  if (app.gchr_muki[num] != app.gchr_rot_muki[num]) return;
  // Counts extra rounds: with 2, the first two arrivals at gchr_rot_muki use them up and the third
  // stops the turn. kBackwardsForGood goes on regardless.
  if (app.gchr_rot_add_cnt[num] > 0) {
    --app.gchr_rot_add_cnt[num];
  } else if (app.gchr_rot_add[num] == kBackwardsToStop ||
             app.gchr_rot_add[num] == kForwardsToStop) {
    app.gchr_rot_add[num] = app.gchr_rot_add_frame[num] = 0;
  }
}

void StepPictureSpin(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_ang_idx[num] == 0) return;
  // The mask wraps the four angles both ways: 3 + 1 gives 0, and 0 - 1 gives 3. A round is counted
  // on coming back to 0.
  app.gchr_ang[num] = (app.gchr_ang[num] + (app.gchr_ang_idx[num] == 1 ? 1 : -1)) & 3;
  if (app.gchr_ang[num] == 0 && --app.gchr_ang_cnt[num] < 1) app.gchr_ang_idx[num] = 0;
}

void StepGradualTurn(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_object_muki[num] == facing::kNone) return;
  // A wait of 3 lets three calls pass and turns on the fourth.
  if (app.gchr_object_muki_cnt[num] < app.gchr_object_muki_wait[num]) {
    ++app.gchr_object_muki_cnt[num];
    return;
  }
  app.gchr_object_muki_cnt[num] = 0;
  const int next = GetMukiHokan(game, num, app.gchr_muki[num], app.gchr_object_muki_add[num]);
  // A facing that the character does not have would never be reached.
  const bool reachable =
      next != app.gchr_muki[num] && IsListed(GetVecTbl(game, num), app.gchr_object_muki[num]);
  TurnTo(game, num, reachable ? next : app.gchr_object_muki[num]);
  // Takes the new facing over into a party slot's fine movement as well.
  gctrl_play_muki_set(game, num);
  if (app.gchr_muki[num] == app.gchr_object_muki[num]) app.gchr_object_muki[num] = facing::kNone;
}

void StepLookAround(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_furu_cnt[num] < 1) return;
  if (app.gchr_furu_wait_cnt[num] < app.gchr_furu_wait[num]) {
    ++app.gchr_furu_wait_cnt[num];
  } else {
    app.gchr_furu_wait_cnt[num] = 0;
    // A round runs through entries 0 to 3, so a count of 2 shows eight before the character
    // returns to gchr_furu_muki.
    if (IsFuruEnd(++app.gchr_furu_idx[num])) {
      app.gchr_furu_idx[num] = 0;
      --app.gchr_furu_cnt[num];
    }
  }
  // The entry is shown on the waiting frames too, over any turn made earlier in the step.
  TurnTo(game, num,
         app.gchr_furu_cnt[num] == 0
             ? app.gchr_furu_muki[num]
             : GetFuruMuki(game, num, app.gchr_furu_muki[num], app.gchr_furu_idx[num]));
}

void LandFromHop(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int hops = app.gchr_old_z[num] % 10;
  app.gchr_z[num] = 0;
  // More hops to come: the speed starts afresh from gchr_make_z and the ones digit drops, as from
  // 23 to 22.
  if (hops >= 2) {
    app.gchr_object_z[num] = app.gchr_make_z[num];
    --app.gchr_old_z[num];
  } else if (app.gchr_muki_cnt[num] % std::ssize(GetVecTbl(game, num)) != 0) {
    app.gchr_object_z[num] = app.gchr_make_z[num];
    // The last hop ended partway through a turn. The flag stops the height from changing while
    // StepHop turns on until the round is whole.
    app.gchr_muki_cnt[num] |= kClosingSpin;
    app.gchr_old_z[num] -= hops;
  } else {
    app.gchr_rot_add_frame_add[num] = 0;
    app.gchr_old_z[num] = 0;
  }
}

void StepHop(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_pyon_wait[num] > 0) {
    --app.gchr_pyon_wait[num];
    return;
  }
  app.gchr_pyon_wait[num] = app.gchr_pyon_wait_add[num];
  // Read before the counter moves on, so a hop acts on the first of its frames: with a count of 3,
  // one call acts and two wait.
  const bool due = app.gchr_rot_add_frame_add[num] == 0;
  if (++app.gchr_rot_add_frame_add[num] >= app.gchr_rot_add_frame[num])
    app.gchr_rot_add_frame_add[num] = 0;
  if (!due) return;

  // In a hop gchr_bef_z is the direction of spin: 0 for none, 1 for backwards, anything else
  // forwards.
  if (app.gchr_bef_z[num] != 0) {
    TurnTo(game, num,
           GetMukiHokan(game, num, app.gchr_muki[num], app.gchr_bef_z[num] == 1 ? -1 : 1));
    // The mask wraps the turn count but keeps kClosingSpin: with 8 facings, 0x17 + 1 becomes 0x10,
    // a whole round. The number of facings must be a power of two for this.
    app.gchr_muki_cnt[num] =
        (app.gchr_muki_cnt[num] + 1) & (kClosingSpin | (std::ssize(GetVecTbl(game, num)) - 1));
  }
  if (app.gchr_muki_cnt[num] < kClosingSpin) {
    // gchr_object_z is the upward speed here, and gravity comes off first. Speed 8 with gravity 2
    // gives heights 6, 10, 12, 12, 10, 6 and 0.
    app.gchr_object_z[num] -= HopOf(app.gchr_old_z[num]).gravity;
    app.gchr_z[num] += app.gchr_object_z[num];
  }
  // Also true throughout a closing spin, where the height is 0; LandFromHop then checks whether
  // the round is whole.
  if (app.gchr_z[num] <= 0) LandFromHop(game, num);
}

void StepRise(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The speed carries the sign of the rise. A rise of 10 at speed 4 goes 4, 4 and then 2, so it
  // does not overshoot.
  const int rest = app.gchr_add_z[num] - app.gchr_add_zspd[num];
  // Without a height speed the rise would never end and hold the character's move; it is made
  // at once.
  const bool last =
      app.gchr_add_zspd[num] == 0 || (app.gchr_add_zspd[num] > 0 ? rest < 0 : rest > 0);
  const int rise = last ? app.gchr_add_z[num] : app.gchr_add_zspd[num];
  app.gchr_z[num] += rise;
  app.gchr_add_z[num] -= rise;
}

bool HasFinishedStep(gameSystem& game, int num, int slot) {
  auto& app = game.gameLibWork;
  // Whatever still runs holds the scripted move back, except kBackwardsForGood, which never ends
  // and would block it for good. The comparison relies on the order of Rotation.
  if (slot < 0 || !IsAtTarget(game, num) || app.gchr_add_pru_cnt[num] != 0 ||
      app.gchr_ang_idx[num] != 0 || app.gchr_object_muki[num] != facing::kNone ||
      app.gchr_furu_cnt[num] != 0 ||
      (app.gchr_rot_add[num] != 0 && app.gchr_rot_add[num] <= kForwardsToStop)) {
    return false;
  }
  // A belt has taken the character elsewhere: its next step starts from there.
  const int entry = mov_yuka_ctrl_idx_get(game, num);
  const int step = app.move_pos_idx[slot];
  if (entry >= 0 && (app.mov_yuka_x[entry] != 0 || app.mov_yuka_y[entry] != 0) &&
      step < app.move_pos_cnt[slot]) {
    app.move_pos_x[slot][step] = app.gchr_object_x[num];
    app.move_pos_y[slot][step] = app.gchr_object_y[num];
  }
  return !move_char_exec_chk(game, slot, num, true);
}

// True when nothing holds the next step back.
bool Animate(gameSystem& game, int num, int slot) {
  auto& app = game.gameLibWork;
  bool arrived = num == app.pshChr && IsAtTarget(game, num);
  // Keeps the new place of a pushed block as soon as it arrives; this does nothing for an unlisted
  // one.
  if (arrived) sp_chr_hensu_set(game, num);
  StepTrembling(game, num);
  StepRotation(game, num);
  StepPictureSpin(game, num);
  StepGradualTurn(game, num);
  // Comes after the other turns because its facing is the one to be shown.
  StepLookAround(game, num);
  move_char_exec(game, slot, num);
  // A hop and a rise both change gchr_z, so only one of them runs, and a scripted step cannot
  // finish during either.
  if (HasCountedHop(game, num)) {
    StepHop(game, num);
  } else if (app.gchr_add_z[num] != 0) {
    StepRise(game, num);
  } else {
    arrived |= HasFinishedStep(game, num, slot);
  }
  return arrived;
}

void StopWalkingOnByKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsPlayerHeld(game) && app.sys_save[sys::kHoldToWalk] &&
      app.sys_save[sys::kMoveKeyMode] >= move_key_mode::kPad && (app.joyTrg & _KEY_DIR_SELECT)) {
    app.jidou_muki = facing::kNone;
  }
}

// True when the block has come to rest on something that starts an event.
bool FinishPush(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kPushedBySlot = 2, kPlainBlock = 3, kPictureBias = 995;
  if (app.gchr_muki[num] == facing::kUp) TurnTo(game, num, facing::kRight);
  // The push is over whether or not something lies underneath, so this comes before the early
  // return.
  app.pshChr = -1;
  const int under = chr_idx_search(game, num, app.gchr_object_x[num], app.gchr_object_y[num],
                                   search_mode::kTouch);
  if (under == -1) return false;
  // These variables are filled in before the call, so that they are in place when an event starts.
  app.scr_flg[flag::kBitSelector] = kPushedBySlot;
  // For the two special kinds the picture gives the number: 996 becomes 1.
  app.scr_hensu[var::kSwitchCharacter] = app.gchr_spc[num] == 5 || app.gchr_spc[num] == 6
                                             ? app.gchr_image_num[num] - kPictureBias
                                             : kPlainBlock;
  app.scr_hensu[var::kEventActor] = num;
  return Scr_event_go_chk_sub(game, under, 0);
}

}  // namespace

int gchr_think(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int slot = move_chr_chk(game, num);
  // A moving floor keeps its next turning point in these fields.
  if (app.gchr_move_type[num] != move_type::kLift) {
    app.gchr_bef_x[num] = app.gchr_x[num];
    app.gchr_bef_y[num] = app.gchr_y[num];
  }

  int result = step_result::kIdle;
  if (!HasNothingToDo(game, num, slot)) {
    result = gchr_move_add(game, num);
    app.gchr_stp_cnt[num] = 0;
    if (result != step_result::kIdle && num == app.plyIdx) StopWalkingOnByKey(game);
    // Without a move slot this usually ends the call, even on the frame of arrival. The next frame
    // finds nothing left to do, skips this block and can begin a new step.
    if (!Animate(game, num, slot)) return result;
  }

  // Animations have run by now; the flag only keeps new steps from starting.
  if (app.gchr_flg[num] & chr_bit::kStepsHeld) return result;
  if (KeepsGoing(game, num))
    gctrl_gchr_move(game, num, app.gchr_move_muki[num], kCellSize, step_kind::kObject,
                    app.gchr_spd[num]);
  // Reached only with the block at its target: either it had nothing to do, or Animate saw it
  // arrive.
  if (num == app.pshChr && FinishPush(game, num)) return step_result::kArrived;
  app.gchr_flg[num] &= ~chr_bit::kInStep;
  if (slot < 0) {
    // Nothing else drives a moving floor's travel, waits and turns.
    if (app.gchr_move_type[num] == move_type::kLift) RunLift(game, num);
  } else if (!mov_yuka_chk(game, num)) {
    ControlMoveSteps(game, slot, num);
  }
  return result;
}

void gctrl_play_muki_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (IsPartySlot(num)) app.ply_fmov_muki[num] = app.gchr_muki[num];
}

void StepTrembling(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!IsEvenFrame(game) || app.gchr_add_pru_cnt[num] == 0 ||
      (app.gchr_flg[num] & chr_bit::kTrembling))
    return;
  // The count drops only when the offset is 0, so trembling ends in the character's proper place.
  // A count of 3 shows the offset twice, each time followed by 0, and then stops.
  app.gchr_add_pru[num] =
      app.gchr_add_pru[num] == 0 && --app.gchr_add_pru_cnt[num] != 0 ? kTrembleOffset : 0;
}

const CharacterHop& HopOf(int hop_state) {
  // State 23 gives row 2. States beyond the table use its last row, and negative ones the first.
  return pyon_spd_tbl[std::clamp<int>(hop_state / 10, 0, pyon_spd_tbl.size() - 1)];
}

}  // namespace cathedrion
