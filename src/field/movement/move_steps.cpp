/*
 * Starts one step of a scripted move: the row at [slot][step] of the `move_` arrays is turned into
 * the running state of character `num` and, for fades and waits, of the slot. Each helper handles
 * one aspect and leaves its state alone where the step gives no order for it. The target must be
 * set first, because the jump goes to it and the facing is worked out from it. The result tells
 * whether a helper reported a change; aiming, scaling and the side effects report none.
 */
#include "field/movement/move_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "data/shell_field_tables.h"
#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/facing.h"
#include "field/characters/move_slot_state.h"
#include "field/characters/patterns.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/map/view.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/heights.h"
#include "field/movement/movement.h"
#include "field/movement/scripted_moves.h"
#include "script/field/event_patterns.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Rows of `AnimationCurveTable`.
enum MoveCurve { kLinearCurve = 0, kOnlyStepCurve = 5, kFirstStepCurve = 6, kLastStepCurve = 7 };

void AimStep(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  const Pos2Int target{app.move_pos_x[slot][step], app.move_pos_y[slot][step]};
  const bool first = step == 0, last = step == app.move_pos_cnt[slot] - 1;
  SetTarget(game, num, target);
  // The curve runs from this place to the target, so the start is taken before a jump can move the
  // character.
  app.gchr_start_x[num] = app.gchr_x[num];
  app.gchr_start_y[num] = app.gchr_y[num];
  app.gchr_curve_count[num] = 0;
  // In a move of three steps, step 0 gets the first curve, step 1 the linear one and step 2 the
  // last; a single step has a curve of its own.
  app.gchr_curve_mode[num] =
      first ? (last ? kOnlyStepCurve : kFirstStepCurve) : (last ? kLastStepCurve : kLinearCurve);
  // The time is distance over speed: 30 across and 40 down is a distance of 50, which at speed 5
  // takes 10. A step that stays in place still gets 1.
  app.gchr_curve_time[num] = std::max(
      SafeDiv(static_cast<int>(std::hypot(target.x - app.gchr_x[num], target.y - app.gchr_y[num])),
              app.move_spd[slot][step]),
      1);
  if (num == app.plyIdx) {
    app.ply_old_x = target.x;
    app.ply_old_y = target.y;
  }
  if (!IsAtTarget(game, num)) game.msg_bust_clr_flg = true;
}

void StartScaling(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  const int frames = app.move_scale_time[slot][step];
  // Leaves before the divisions below, and lets a scaling from an earlier step run on.
  if (frames == 0) return;
  app.gchr_scaleW_cnt[num] = app.gchr_scaleH_cnt[num] = frames;
  // The change is spread from the present scale, not from the scale of the step before: 100 to 160
  // over 30 frames adds 2 each.
  app.gchr_scaleW_add[num] = (app.move_scaleW[slot][step] - app.gchr_scaleW[num]) / frames;
  app.gchr_scaleH_add[num] = (app.move_scaleH[slot][step] - app.gchr_scaleH[num]) / frames;
  app.gchr_scale_wait_cnt[num] = 0;
}

bool TakeViewAlong(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int view = v2_chr_view_chk(game, num);
  if (view < 0) return false;
  // A character outside the limits of its view's scrolling unlocks the view. The upper limits are
  // themselves outside.
  if (app.gchr_x[num] < app.v2_scr_min_x[view] || app.gchr_x[num] >= app.v2_scr_max_x[view] ||
      app.gchr_y[num] < app.v2_scr_min_y[view] || app.gchr_y[num] >= app.v2_scr_max_y[view]) {
    app.scr_flg[flag::kViewLocked] = 0;
  }
  gctrl_char_view_change(game, num);
  return true;
}

bool JumpToStep(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  if (app.move_jmp[slot][step] == 0) return false;
  // Relies on AimStep having made this step's point the target.
  SetPlace(game, num, TargetOf(game, num));
  // Offsets from earlier steps end with the jump; those of this step are added afterwards by
  // StartPictureChanges.
  app.gchr_ofy[num] = app.gchr_ofy_tim[num] = app.gchr_ofs_x[num] = app.gchr_ofs_y[num] = 0;
  gctrl_play_pos_set(game, num);
  const bool view_moved =
      app.move_jmp[slot][step] == move_jump::kWithView && TakeViewAlong(game, num);
  if (app.move_jmp[slot][step] == move_jump::kWithView && num == app.plyIdx) {
    if (app.scr_hensu[var::kFieldWork] == 0) app.q_save_flg = true;
    map_name_idx2_reset(game);
    initScrView(game);
    resetCharMoveHeight(game, num, slot);
  }
  if (app.gchr_x[num] == 0) clearEffectMoveChar(game, num);  // taken off the map
  // A jump without a change of view reports nothing, although the character has moved.
  return view_moved;
}

// An about-turn goes away from a wall, or else towards a character: 1 forwards, -1 backwards.
int SideOfAboutTurn(gameSystem& game, int num, int muki) {
  constexpr int kCellsLookedAt = 3;
  // A diagonal facing looks at neither side and turns forwards.
  if (facing::IsDiagonal(muki)) return 1;
  const int first_side = facing::IsVertical(muki) ? facing::kRight : facing::kDown;
  // Finds which direction of turning passes through the first side, so the answers below can be
  // given as towards it or away from it.
  const int towards_first = facing::Straight(muki + 1) == first_side ? 1 : -1;
  const auto wall = [&](Pos2Int at) {
    return spc_land_hit_chk(game, at.x / kCellSize, at.y / kCellSize) != 0;
  };
  const auto someone = [&](Pos2Int at) { return chr_hit_chk2(game, num, at.x, at.y) != -1; };
  // Nearer cells decide before farther ones, and at the same distance a wall decides before a
  // character. With a wall one cell away on the first side, a character on the other side is not
  // even looked for.
  for (int cells = 1; cells <= kCellsLookedAt; ++cells) {
    const Pos2Int aside = facing::Vector(first_side) * (cells * kCellSize);
    const Pos2Int first = PositionOf(game, num) + aside, second = PositionOf(game, num) - aside;
    if (wall(first)) return -towards_first;
    if (wall(second)) return towards_first;
    if (someone(first)) return towards_first;
    if (someone(second)) return -towards_first;
  }
  return 1;
}

int ShownFacing(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // A facing held in `gchr_talk_flg` goes before the character's own.
  return app.gchr_talk_flg[num] != facing::kNone ? app.gchr_talk_flg[num] : app.gchr_muki[num];
}

bool TurnsInHalves(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // Facings 2 apart, such as 1 and 3, make an about-turn. It is split only for a character
  // standing still on the map, and not while another gradual turn has a facing to reach.
  return app.scr_hensu[var::kTurnInHalves] && app.move_jmp[slot][step] == 0 &&
         app.gchr_x[num] != 0 && app.gchr_y[num] != 0 && IsAtTarget(game, num) &&
         std::abs(ShownFacing(game, num) - app.move_muki[slot][step]) == 2 &&
         app.gchr_object_muki[num] == facing::kNone;
}

bool FaceForStep(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // A held facing ignores the step's order unless the script's own turns are let through.
  if ((app.gchr_flg[num] & chr_bit::kFacingHeld) && !(app.gchr_flg2[num] & chr_bit2::kScriptTurns))
    return false;
  if (app.move_muki[slot][step] == move_facing::kWayOfTravel) {
    // Without a way to go there is no direction to derive. After a jump the character is already
    // at its target, so it keeps its facing.
    if (IsAtTarget(game, num)) return false;
    app.gchr_muki[num] = GetMoveMuki(game, num, app.gchr_x[num], app.gchr_y[num],
                                     app.gchr_object_x[num], app.gchr_object_y[num]);
  } else if (!(app.move_muki[slot][step] & move_facing::kGradually) ||
             !SetMukiHokan(game, num, slot, app.move_muki[slot][step] & 0xF,
                           app.move_muki_wait[slot][step])) {
    if (TurnsInHalves(game, slot, step, num)) {
      // The facing itself stays as it is here; the turn's goal, wait and direction are stored for
      // the turn to be carried out later.
      app.gchr_object_muki[num] = app.move_muki[slot][step];
      app.gchr_object_muki_wait[num] = app.scr_hensu[var::kTurnInHalvesWait];
      app.gchr_object_muki_add[num] = SideOfAboutTurn(game, num, ShownFacing(game, num));
    } else {
      app.gchr_muki[num] = app.move_muki[slot][step];
    }
  }
  // Also reached when a gradual or split turn was set up, and then shows the facing that the
  // character still has.
  TurnTo(game, num, app.gchr_muki[num]);
  gctrl_play_muki_set(game, num);
  return true;
}

bool ChangeStepBits(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // Setting comes before clearing, so a bit named in both masks ends up clear: from 0, setting 3
  // and clearing 1 leaves 2.
  app.gchr_flg[num] =
      (app.gchr_flg[num] | app.move_flg_set[slot][step]) & ~app.move_flg_clr[slot][step];
  app.gchr_flg2[num] =
      (app.gchr_flg2[num] | app.move_flg2_set[slot][step]) & ~app.move_flg2_clr[slot][step];
  if (app.move_flg2_set[slot][step] & chr_bit2::kFloating) StartGchrFloating(game, num);
  if (app.move_flg2_clr[slot][step] & chr_bit2::kFloating) EndGchrFloating(game, num);
  // A count of 0 is no order and leaves a turn already under way.
  if (app.move_muki_cnt[slot][step] != 0)
    app.gchr_muki_add[num] = app.gchr_muki_cnt[num] = app.move_muki_cnt[slot][step];
  return ((app.move_flg_set[slot][step] | app.move_flg2_set[slot][step]) & chr_bit::kHidden) ||
         app.move_flg_clr[slot][step] || app.move_flg2_clr[slot][step] ||
         app.move_muki_cnt[slot][step];
}

bool StartHopOrRotation(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // A rotation of 0 means that the step has no order, so stopping needs a value of its own.
  constexpr int kStopRotating = 5;
  if (app.move_pyon_cnt[slot][step] == 0 && app.move_pyon_rot[slot][step] == 0) return false;
  const int frames = app.move_pyon_rot_frame[slot][step];
  // The rotation starts from the facing on show, which may be the one held in `gchr_talk_flg`.
  app.gchr_muki[num] = ShownFacing(game, num);
  // A hop goes before a plain rotation; the step's rotation then travels with it in `gchr_bef_z`.
  if (app.move_pyon_cnt[slot][step] != 0) {
    app.gchr_old_z[num] = app.move_pyon_cnt[slot][step];
    app.gchr_object_z[num] = app.gchr_make_z[num] = HopOf(app.gchr_old_z[num]).speed;
    app.gchr_bef_z[num] = app.move_pyon_rot[slot][step];
    app.gchr_pyon_wait[num] = app.gchr_pyon_wait_add[num] = app.move_pyon_wait[slot][step];
    // A hop takes a frame count of 0 as 1, while the plain rotation below stores the 0 as it is.
    app.gchr_rot_add_frame[num] = frames != 0 ? frames : 1;
    app.gchr_rot_add_frame_add[num] = 0;
    app.gchr_muki_cnt[num] = 0;
  } else {
    app.gchr_rot_add[num] =
        app.move_pyon_rot[slot][step] == kStopRotating ? 0 : app.move_pyon_rot[slot][step];
    app.gchr_rot_add_cnt[num] = app.move_pyon_rot_cnt[slot][step];
    app.gchr_rot_muki[num] = app.gchr_muki[num];
    app.gchr_rot_add_frame[num] = frames;
    if (frames != 0) app.gchr_rot_add_frame_add[num] = frames;
  }
  return true;
}

// A looping move looks around on its first pass only.
bool StartLookAround(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // Reading the order also erases it from the move's data, so a later pass finds 0 here.
  const int look = std::exchange(app.move_furu_dat[slot][step], 0);
  if (look == 0) return false;
  app.gchr_furu_idx[num] = app.gchr_furu_wait_cnt[num] = 0;
  // The tens give the number of looks and the units the wait, each at least 1: 32 is 3 looks with
  // 2 waits, 5 is 1 look with 5, and 30 is 3 looks with 1.
  app.gchr_furu_cnt[num] = std::max(look / 10, 1);
  app.gchr_furu_wait[num] = std::max(look % 10, 1) * m_FuruWaitCnt;
  // The facing before the first look is kept, since TurnTo below changes what is shown.
  app.gchr_furu_muki[num] = app.gchr_muki[num];
  TurnTo(game, num, GetFuruMuki(game, num, app.gchr_muki[num], 0));
  return true;
}

bool StartPictureChanges(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // Offsets add up from step to step until a jump sets them back to 0.
  app.gchr_ofs_x[num] += app.move_draw_ofx[slot][step];
  app.gchr_ofs_y[num] += app.move_draw_ofy[slot][step];
  if (app.move_ang_cnt[slot][step] != 0) {
    app.gchr_ang_cnt[num] = app.move_ang_cnt[slot][step];
    app.gchr_ang_idx[num] = app.move_ang[slot][step] == 3 ? 2 : 1;
    app.gchr_ang[num] = 0;
  }
  StartTrembling(game, slot, step, num);
  // A positive number requests a pattern, -1 leaves the present one running, and 0 or anything
  // lower frees it.
  if (app.move_ptn_num[slot][step] > 0) {
    RequestEvePtnCtrl(game, num, app.move_ptn_num[slot][step], app.move_ptn_spd[slot][step]);
  } else if (app.move_ptn_num[slot][step] != -1) {
    FreeEvePtnCtrl(game, num);
  }
  // A height of 0 is no order, so it does not bring back a character raised by an earlier step.
  if (app.move_pos_z[slot][step] != 0) {
    app.gchr_add_z[num] = app.move_pos_z[slot][step];
    app.gchr_add_zspd[num] = app.move_zspd[slot][step];
  }
  return app.move_draw_ofx[slot][step] || app.move_draw_ofy[slot][step] ||
         app.move_ang_cnt[slot][step] || app.move_pru_cnt[slot][step] ||
         app.move_ptn_num[slot][step] != -1 || app.move_pos_z[slot][step];
}

// A time above 100 lets the move go on beside the fade, over the remainder; a whole number of
// hundreds leaves nothing to fade over, so no fade runs.
int StepFadeSpeed(gameSystem& game, int num, int from, int to, int time) {
  auto& app = game.gameLibWork;
  // Exactly 100 is still an ordinary time. 130 sets the bit and fades over 30, so going from 0 to
  // 90 gives a speed of 3 times kFadeUnit.
  if (time > 100) {
    app.gchr_flg2[num] |= chr_bit2::kFadeRunsAlong;
    time %= 100;
  }
  return time == 0 ? 0 : (to - from) * kFadeUnit / time;
}

bool StartAlphaFade(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  if (app.move_alpha[slot][step] == -1) return false;
  // Stops a fade left over from an earlier step, also when the new alpha is set at once or is
  // already reached.
  app.move_alpha_spd[slot] = 0;
  if (app.move_alpha_time[slot][step] < 1) {
    app.gchr_alpha[num] = app.move_alpha[slot][step];
  } else if (app.move_alpha[slot][step] != app.gchr_alpha[num]) {
    // Goal and present value are scaled by kFadeUnit so that the whole-number speed can stand for
    // less than one alpha level.
    app.move_alpha_obj[slot] = app.move_alpha[slot][step] * kFadeUnit;
    app.move_alpha_now[slot] = app.gchr_alpha[num] * kFadeUnit;
    app.move_alpha_spd[slot] =
        StepFadeSpeed(game, num, app.gchr_alpha[num], app.move_alpha[slot][step],
                      app.move_alpha_time[slot][step]);
  }
  return true;
}

bool StartBlendFade(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  if (app.move_blend_add[slot][step] == -1) return false;
  app.move_blend_add_base[slot] = app.move_blend_add[slot][step];
  // The scaled goal is stored even when the time is below 1; the speed of 0 then keeps a fade from
  // running.
  app.move_blend_add_cnt_max[slot] = app.move_blend_add_cnt[slot][step] * kFadeUnit;
  app.move_blend_add_cnt_now[slot] = app.move_blend_add_spd[slot] = 0;
  if (app.move_blend_add_time[slot][step] < 1) {
    app.gchr_blend_add_cnt[num] = app.move_blend_add_cnt[slot][step];
    // Only the immediate change writes the character's blend number here; a fade leaves it and has
    // the new one in `move_blend_add_base`.
    app.gchr_blend_add_num[num] = app.move_blend_add[slot][step];
  } else {
    app.move_blend_add_cnt_now[slot] = app.gchr_blend_add_cnt[num] * kFadeUnit;
    app.move_blend_add_spd[slot] =
        StepFadeSpeed(game, num, app.gchr_blend_add_cnt[num], app.move_blend_add_cnt[slot][step],
                      app.move_blend_add_time[slot][step]);
  }
  return true;
}

void StartStepTransition(gameSystem& game, int slot, int step) {
  auto& app = game.gameLibWork;
  constexpr int kMuted = 2;
  enum { kKind, kTime, kSpeed, kColour, kKeyWait, kHigh, kHigher };
  const auto byte = [&](int index) -> int {
    // Read as unsigned, because a stored -1 has to count as 255 when the bytes are joined below.
    return static_cast<uint8_t>(app.move_efe_para[slot][step][index]);
  };
  const int kind = byte(kKind);
  if (kind == transition::kNone || app.scr_flg[flag::kMoveEffects] == kMuted) return;
  int speed = byte(kSpeed), colour = byte(kColour);
  if (kind == transition::kIrisOpen || kind == transition::kIrisClose) {
    // The iris kinds need more than a byte: a low byte of 0x2C with a high byte of 0x01 is a speed
    // of 300.
    speed += byte(kHigh) << 8;
    colour += byte(kHigher) << 8;
  } else if (kind == transition::kColourPulse) {
    // Here both extra bytes widen the colour to 24 bits: 0x30, 0x20 and 0x10 make 0x102030.
    colour += byte(kHigh) << 8 | byte(kHigher) << 16;
  }
  efe_set(game, kind, byte(kTime), speed, colour, byte(kKeyWait));
}

void RunStepSideEffects(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  StartStepTransition(game, slot, step);
  // Sound, flag and variable each have a value that means no order: kNoMoveSound for the track and
  // -1 for an index.
  if (const auto [track, sound] = app.move_snd_para[slot][step]; track != kNoMoveSound)
    scr_snd_req(game, track, static_cast<uint8_t>(sound));
  StartHeadShake(game, slot, step, num);
  if (const auto [index, value] = app.move_fset_para[slot][step]; index != -1)
    scr_flg_set(game, index, value);
  if (const auto [index, value] = app.move_hset_para[slot][step]; index != -1)
    scr_hensu_set(game, index, value);
  // The command comes last, when the step's flag and variable are already set.
  RunStepCommand(game, slot, step);
}

}  // namespace

bool StartMoveStep(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  AimStep(game, slot, step, num);
  StartScaling(game, slot, step, num);
  // `changed` is gathered with |=, which always evaluates its right side. A logical or would skip
  // the remaining helpers after the first change.
  bool changed = JumpToStep(game, slot, step, num);
  app.gchr_spd[num] = app.move_spd[slot][step];
  app.gchr_ang[num] = app.move_ang[slot][step];
  // Comes after the jump, so the step's own level is the one that stays on all four corners.
  gchr_hig_set(game, num, app.move_height[slot][step]);
  changed |= FaceForStep(game, slot, step, num);
  app.move_wait_time[slot] = app.move_wait[slot][step];
  changed |= ChangeStepBits(game, slot, step, num);
  changed |= StartHopOrRotation(game, slot, step, num);
  changed |= StartLookAround(game, slot, step, num);
  changed |= StartPictureChanges(game, slot, step, num);
  changed |= StartAlphaFade(game, slot, step, num);
  changed |= StartBlendFade(game, slot, step, num);
  RunStepSideEffects(game, slot, step, num);
  return changed;
}

void ShowStepBalloon(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // The step's alpha fields are read with another meaning here: the value picks the balloon and
  // the time is its life. Such a step must not go through StartAlphaFade as well.
  app.gchr_fuk[num] = app.move_alpha[slot][step];
  app.gchr_fuk_mode[num] = static_cast<int8_t>(balloon::kScripted);
  app.gchr_fuk_move_cnt[num] = 12;
  app.gchr_fuk_life_time[num] = app.move_alpha_time[slot][step];
}

void StartHeadShake(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // Without a count the picture is left alone too.
  if (app.move_kubifuri_cnt[slot][step] <= 0) return;
  app.gchr_image_num[num] = app.move_kubifuri_img[slot][step];
  app.gchr_kubifuri_cnt[num] = app.move_kubifuri_cnt[slot][step];
  app.gchr_kubifuri_wait[num] = app.move_kubifuri_wait[slot][step];
}

void StartTrembling(gameSystem& game, int slot, int step, int num) {
  auto& app = game.gameLibWork;
  // A count of 0 lets a trembling already under way run out by itself.
  if (app.move_pru_cnt[slot][step] == 0) return;
  app.gchr_add_pru_cnt[num] = app.move_pru_cnt[slot][step];
  app.gchr_add_pru[num] = kTrembleOffset;
}

void RunStepCommand(gameSystem& game, int slot, int step) {
  auto& app = game.gameLibWork;
  constexpr int kVibrate = 'V';
  // Any other command letter is passed over without effect.
  if (const auto [command, value] = app.move_cmd_para[slot][step]; command == kVibrate)
    vib_time_set(game, value);
}

}  // namespace cathedrion
