/*
 * Runs one frame of a character: an action, walk or animation in progress is carried on first, and
 * a new scripted step is taken only when none of these holds the character up. `WalkOn` ends the
 * frame early, so the next step of a scripted move normally waits until the walk and the hop or
 * rotation are over. A character at rest can be shoved back or spun before `DecideNextStep` takes
 * its next scripted step or, without one, counts down its waits. `StartOwnStep` fills the per-slot
 * hop and rotation fields of `gameLibWork`, and later frames of `WalkOn` use them up.
 */
#include "field/player/think.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/map/view.h"
#include "field/movement/move_steps.h"
#include "field/movement/movement.h"
#include "field/movement/moving_floors.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/step_advance.h"
#include "field/player/actions.h"
#include "field/player/talk_checks.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kThinkingMargin = 120;

// Near the screen a living character thinks in each frame. Off screen, odd and even slots take
// turns: slot 4 can think when `game_think_cnt` is odd, slot 5 when it is even, and then only with
// one of the reasons in the last test.
bool ThinksInThisFrame(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!gchr_chk_life(game, num)) return false;
  if (chk_scr_area(game, num, app.gchr_x[num], app.gchr_y[num], kThinkingMargin, 0)) return true;
  // Off screen, only some think, and they only in every second frame.
  const bool thinks_off_screen = app.gchr_move_type[num] == move_type::kTwoCells ||
                                 (app.gchr_flg[num] & chr_bit::kThinksOffScreen) ||
                                 app.gchr_atr_type[num] == 1;
  if (!thinks_off_screen || ((app.game_think_cnt ^ num) & 1) == 0) return false;
  return move_chr_chk(game, num) >= 0 || (app.gchr_flg[num] & chr_bit::kAlwaysActive) ||
         app.gchr_move_type[num] == move_type::kLift;
}

bool HasOwnAnimation(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return app.gchr_old_z[num] != 0 || app.gchr_add_pru_cnt[num] != 0 || app.gchr_rot_add[num] != 0;
}

// Party slots are compared in fine units, so a slot with only a fraction of a unit left to go
// still counts as walking.
bool IsOnItsWay(gameSystem& game, int num) {
  return IsPartySlot(num) ? FinePositionOf(game, num) != TargetOf(game, num) * kFineUnit
                          : !IsAtTarget(game, num);
}

void ReleaseSteeringKeys(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.sys_save[sys::kMoveKeyMode] > move_key_mode::kSimpleTap) return;
  if (std::abs(app.ply_next_pos_x - app.gchr_x[num]) <= app.gchr_spd[num])
    app.ply_next_pos_key &= ~(_KEY_DIR_LEFT | _KEY_DIR_RIGHT);
  if (std::abs(app.ply_next_pos_y - app.gchr_y[num]) <= app.gchr_spd[num])
    app.ply_next_pos_key &= ~(_KEY_DIR_UP | _KEY_DIR_DOWN);
}

// The keys of a change of character were pressed during the step that has just ended. True when
// the player is free at once.
bool TakeCharacterKeys(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int64_t kChangeKeys = _KEY_DIR_8 | _KEY_DIR_9 | _KEY_DIR_11;
  // `WalkOn` comes here only while this is -1, so the new value keeps the keys from being taken
  // again until it is set back.
  app.chg_key_flgw = 6;
  if (!(app.chg_key_flg & kChangeKeys) || app.scr_hensu[var::kPartyOrder] > 1 ||
      app.scr_hensu[var::kPartyOrder + 1] > 1) {
    app.joy = app.joyTrg = 0;
    return true;
  }
  app.last_sepa_cnt = 6;
  app.chg_key_flg = 0;
  if (HasPlayerStatus(game, player_status::kCarrying | player_status::kStaysSeparate) ||
      app.scr_flg[flag::kPlayerSwitchLocked])
    return false;

  ply_main_chg(game);
  if (app.continue_flg == kSwitchAcrossMaps) {
    app.last_sepa_cnt = 20;
  } else {
    sp_chr_save(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]);
  }
  app.joy = app.joyTrg = app.joyAdd = app.joyAddTrg = 0;
  PlayDecideSound(game);
  return true;
}

void QuarterTurn(gameSystem& game, int num, bool backwards) {
  auto& app = game.gameLibWork;
  app.gchr_muki[num] = facing::Straight(app.gchr_muki[num] + (backwards ? -1 : 1));
}

// The tens of `gchr_rot_add` give the way round, its units the wait between turns.
void StepOwnRotation(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_rot_add[num] == 0 || (app.sysTim & 1)) return;
  // With 23 the count goes 1, 2, 3 on even ticks and the fourth even tick turns the character
  // forwards. With 13 the pace is the same, but the turns go backwards.
  if (app.gchr_rot_cnt[num] < app.gchr_rot_add[num] % 10) {
    ++app.gchr_rot_cnt[num];
    return;
  }
  app.gchr_rot_cnt[num] = 0;
  QuarterTurn(game, num, app.gchr_rot_add[num] < 20);
  if (app.gchr_muki[num] == facing::Straight(app.gchr_rot_muki[num])) app.gchr_rot_add[num] = 0;
}

// `gchr_old_z` counts the hops still to do. Gravity is taken off before the height changes, so a
// take-off at 576 gives speeds of 320, 64, -192 and -448, and heights of 320, 384, 192 and then 0:
// four frames a hop.
void StepOwnHop(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kGravity = 256;
  if (app.gchr_old_z[num] == 0) return;
  // A turning hop makes a quarter turn in each frame, backwards for 1 and forwards for other
  // values but 0.
  if (app.gchr_bef_z[num] != 0) QuarterTurn(game, num, app.gchr_bef_z[num] == 1);
  app.gchr_object_z[num] -= kGravity;
  app.gchr_z[num] += app.gchr_object_z[num];
  if (app.gchr_z[num] > 0) return;
  app.gchr_z[num] = 0;
  if (--app.gchr_old_z[num] != 0) app.gchr_object_z[num] = app.gchr_make_z[num];
}

int WalkOn(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  ReleaseSteeringKeys(game, num);
  int result = gctrl_gchr_move_add_sub(game, num, advance_mode::kThinking, move_chr_chk(game, num));
  app.gchr_stp_cnt[num] = 0;
  if (num == app.plyIdx && app.chg_key_flgw == -1 && TakeCharacterKeys(game))
    result = step_result::kIdle;
  StepTrembling(game, num);
  StepOwnRotation(game, num);
  StepOwnHop(game, num);
  return result;
}

void RideOnPlayer(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (num == 1) app.gchr_muki[num] = app.gchr_move_muki[num] = app.gchr_muki[app.plyIdx];
  CarryAbove(game, num, app.plyIdx, kCarriedOverlap);
}

// In a lift, a character outside the party sits out even when it is `ply_act_num`, and other party
// members join only while `move_masu_flg` is 2. In other actions a busy player takes part as well.
bool TakesPartInAction(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const bool carried = num == app.ply_act_num;
  if (app.ply_act_flg == player_action::kLift)
    return IsPartySlot(num) && (carried || app.move_masu_flg == 2);
  return carried || (num == app.plyIdx && HasPlayerStatus(game, player_status::kBusy));
}

// True when the shove has ended on a cell that the player cannot stay on.
bool BackOff(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kSlideFrames = 8, kLongestFlinch = 6;
  constexpr int32_t kShoveBits = chr_bit::kPoseHeld | chr_bit::kShoved | chr_bit::kKnockedBack;
  app.gchr_flg[num] |= chr_bit::kPoseHeld;
  gctrl_gchr_move(game, num, facing::Opposite(app.gchr_muki[num]), WalkStep(game),
                  step_kind::kObject, WalkStep(game));

  const int cell = num == app.plyIdx ? talk_chk(game, num, app.gchr_x[num], app.gchr_y[num],
                                                app.gchr_muki[num], talk_mode::kCells)
                                     : -1;
  // `atrWlk` is used as the last cell code of a kind, and each range starts at 0, so sea has to be
  // ruled out first. With sea at 10 and slide at 20, cell 5 does not slide and cell 15 does. A
  // limit below 1 matches nothing.
  const auto within = [&](int last) { return cell >= 0 && last >= 1 && cell <= last; };
  const bool slides = !within(app.atrWlk[tile_kind::kSea]) && within(app.atrWlk[tile_kind::kSlide]);
  if (slides) {
    app.ply_srp_flg = 1;
    app.ply_srp_cnt = kSlideFrames;
  }
  // A knock-back that meets no cell keeps its bits, and so can go on in later frames, until
  // `gchr_stp_cnt` is above 0. A plain shove ends after this one step.
  if (cell < 0 && (app.gchr_flg[num] & chr_bit::kKnockedBack)) {
    if (app.gchr_stp_cnt[num] > 0) app.gchr_flg[num] &= ~kShoveBits;
  } else {
    app.gchr_flg[num] &= ~kShoveBits;
    if (!slides) app.gchr_move_muki[num] = app.gchr_muki[num];
    app.gchr_dam_cnt[num] = std::min<int>(app.gchr_dam_cnt[num], kLongestFlinch);
  }
  return slides;
}

void WarpInPlace(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.player_walk_end_flg_bk = app.player_walk_end_flg;
  app.worpPosX = app.gchr_object_x[num];
  app.worpPosY = app.gchr_object_y[num];
  app.worpMap = app.mapNum;
  app.worpMuki = app.gchr_muki[num];
  app.local_map_jmp = 2;
  app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
  if (app.scr_hensu[var::kFieldWork] == 0) app.q_save_flg = true;
}

void JumpToOwnStep(gameSystem& game, int num, int kind) {
  auto& app = game.gameLibWork;
  if (kind != move_jump::kQuietly && num == app.plyIdx) return WarpInPlace(game, num);
  // The target must be set before this. The fine position has to follow, or a party slot would
  // still count as on its way after the jump.
  SetPlace(game, num, TargetOf(game, num));
  SyncFinePosition(game, num);
  if (kind != move_jump::kQuietly && v2_chr_view_chk(game, num) >= 0)
    gctrl_char_view_change(game, num);
}

void FaceForOwnStep(gameSystem& game, int num, int muki) {
  auto& app = game.gameLibWork;
  if ((app.gchr_flg[num] & chr_bit::kFacingHeld) && !(app.gchr_flg2[num] & chr_bit2::kScriptTurns))
    return;
  // A character already on its target has no way of travel and keeps its facing. Otherwise adding
  // 45 rounds to the nearest quarter: 40 degrees gives 0, 50 gives 1.
  if (muki == move_facing::kWayOfTravel) {
    if (IsAtTarget(game, num)) return;
    muki = facing::Straight((sub_deg_get(app.gchr_x[num], app.gchr_y[num], app.gchr_object_x[num],
                                         app.gchr_object_y[num]) +
                             45) /
                            90);
    app.gchr_talk_flg[num] = facing::kNone;
  } else if (num == app.plyIdx && app.gchr_talk_id != -1) {
    app.gchr_talk_flg[std::exchange(app.gchr_talk_id, -1)] = facing::kNone;
  }
  app.gchr_muki[num] = app.gchr_move_muki[num] = muki & ~move_facing::kGradually;
  if (num == app.plyIdx) app.worpMuki = app.gchr_muki[num];
  gctrl_play_muki_set(game, num);
}

// The player's own think step knows fewer fields of a step than the others'.
void StartOwnStep(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  constexpr int kTakeOffSpeed = 576;
  // The target comes first, because both the jump and a facing by way of travel read it.
  SetTarget(game, num, {app.move_pos_x[slot][step], app.move_pos_y[slot][step]});
  if (app.move_jmp[slot][step] != 0) JumpToOwnStep(game, num, app.move_jmp[slot][step]);
  app.gchr_spd[num] = app.move_spd[slot][step];
  FaceForOwnStep(game, num, app.move_muki[slot][step]);
  if (app.move_jmp[slot][step] != 0 && app.move_jmp[slot][step] != move_jump::kQuietly &&
      num == app.ply_sub_num) {
    app.worpMukiSub = app.gchr_move_muki[num];
    app.worpPosXSub = app.gchr_x[num];
    app.worpPosYSub = app.gchr_y[num];
  }
  if (num > 0 && num == ply_npc_get(game)) app.ply_npc_muki = app.gchr_muki[num];

  app.move_wait_time[slot] = app.move_wait[slot][step];
  // Bits are set before others are cleared, so a bit named in both ends up clear.
  app.gchr_flg[num] =
      (app.gchr_flg[num] | app.move_flg_set[slot][step]) & ~app.move_flg_clr[slot][step];
  const int rotation = app.move_pyon_rot[slot][step];
  // With hops, the rotation is the turning done in the air. Without them it starts a turn on the
  // spot, where a value below 10 gives only the way round, with no wait: 2 becomes 20, while 23
  // stays as it is.
  if (app.move_pyon_cnt[slot][step] != 0) {
    app.gchr_old_z[num] = app.move_pyon_cnt[slot][step];
    app.gchr_make_z[num] = app.gchr_object_z[num] = kTakeOffSpeed;
    app.gchr_bef_z[num] = rotation;
  } else if (rotation != 0) {
    app.gchr_rot_add[num] = rotation < 10 ? 10 * rotation : rotation;
    app.gchr_rot_cnt[num] = 0;
    app.gchr_rot_muki[num] = app.gchr_muki[num];
  }
  StartTrembling(game, slot, step, num);
  StartHeadShake(game, slot, step, num);
  RunStepCommand(game, slot, step);
}

// Does one thing in a call: a wait, a step, the return to the first step, or the end of the move.
// A wait of 3 takes three calls to reach 0, and the next step starts in the fourth.
void ControlOwnMove(gameSystem& game, int slot, int num) {
  auto& app = game.gameLibWork;
  constexpr int kHurriedFrameRate = 200;
  auto& wait = app.move_wait_time[slot];
  auto& next = app.move_pos_idx[slot];
  if (wait > 0) {
    if (--wait > 0 && num == 0 && (app.joy & _KEY_DIR_SELECT) && app.scr_flg[flag::kScreenCover]) {
      game.shared_data.frate_high = kHurriedFrameRate;
    }
  } else if (next < app.move_pos_cnt[slot]) {
    StartOwnStep(game, slot, next++, num);
    // A last step with no wait and nothing left to walk or animate ends the move at once.
    // Otherwise a later call ends it, when the step is done.
    if (!app.move_lop_flg[slot] && wait == 0 && next >= app.move_pos_cnt[slot] &&
        IsAtTarget(game, num) && !HasOwnAnimation(game, num)) {
      move_chr_kill(game, num);
    }
  } else if (app.move_lop_flg[slot]) {
    next = 0;
  } else {
    move_chr_kill(game, num);
  }
}

void DecideNextStep(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // While a scripted move exists, the waits below stand still. Without one, the turning wait is
  // counted only in frames where `tnk_act_chk` passes, so it runs after the other wait and not
  // beside it.
  if (const int slot = move_chr_chk(game, num); slot >= 0) return ControlOwnMove(game, slot, num);
  if (!tnk_act_chk(game, num) || !muki_chg_chk(game, num)) return;
  if (app.gchr_move_type[num] == move_type::kVanishingBox) tbox_tmp_think(game, num);
  if (app.gchr_move_type[num] == move_type::kSwitch) switch_on_chr_chk(game, num);
}

}  // namespace

int gctrl_gchr_think(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kBusy = 1, kFramesOutOfPlay = 120;
  if (!ThinksInThisFrame(game, num)) {
    if (app.gchr_out_cnt[num] > 0) {
      app.gchr_flg[num] |= chr_bit::kDormant;
      app.gchr_think_cnt[num] = kFramesOutOfPlay;
      app.gchr_out_cnt[num] = 0;
    }
    return kBusy;
  }
  // A moving floor keeps its next turning point in these fields.
  if (app.gchr_move_type[num] != move_type::kLift) {
    app.gchr_bef_x[num] = app.gchr_x[num];
    app.gchr_bef_y[num] = app.gchr_y[num];
  }

  int result = step_result::kIdle;
  if (app.ply_act_flg > 0) {
    if (!TakesPartInAction(game, num)) return kBusy;
    result = ply_act_go(game, num);
  } else if (app.ply_efe_cnt < 0) {
    if (app.gchr_move_type[num] == move_type::kLift) {
      RunLift(game, num);
    } else if (IsOnItsWay(game, num) || HasOwnAnimation(game, num)) {
      return WalkOn(game, num);
    } else if (num == app.ply_act_num && HasPlayerStatus(game, player_status::kCarrying)) {
      RideOnPlayer(game, num);
    }
  }

  // Held steps stop shoves, spins and scripted moves alike, but an action or a lift has already
  // had its frame above.
  if (app.gchr_flg[num] & chr_bit::kStepsHeld) return result;
  app.gchr_flg[num] &= ~chr_bit::kInStep;
  if (app.gchr_flg[num] & chr_bit::kShoved) {
    if (BackOff(game, num)) result = kBusy;
  } else if (app.gchr_out_cnt[num] != 0 && app.gchr_out_cnt[num] % 4 == 0) {
    QuarterTurn(game, num, false);
    app.gchr_move_muki[num] = app.gchr_muki[num];
  }
  DecideNextStep(game, num);
  return result;
}

bool tnk_act_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Counted before it is tested, so a wait of 1 passes in the same call, and it runs down even
  // under a script lock. The always-active bit gets past wait and lock, but not past the HP test.
  if (app.gchr_act_cnt[num] != 0) --app.gchr_act_cnt[num];
  if ((app.gchr_flg[num] & chr_bit::kNeedsHp) && app.gchr_hp[num] == 0) return false;
  return (app.gchr_flg[num] & chr_bit::kAlwaysActive) ||
         (app.gchr_act_cnt[num] == 0 && !Scr_lock_chk(game));
}

bool muki_chg_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Tested before it is counted, so a wait of 2 gives false twice and true on the third call.
  if (app.gchr_muki_chg[num] == 0) return true;
  --app.gchr_muki_chg[num];
  return false;
}

}  // namespace cathedrion
