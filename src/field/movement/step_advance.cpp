/*
 * Moves one character a frame towards its target and tells whether it is still moving, has arrived
 * or has to stay. The controlled player also has a fine position: AdvancePlayer steps it,
 * AdvanceOwnWalk handles the arrival, and ChainWalk turns the overshoot into the next step while
 * the same direction is held. Other characters, and the player in a scripted move, take plain
 * pixel steps and get their fine position set again after each one.
 */
#include "field/movement/step_advance.h"

#include <algorithm>

#include "economy/achievements.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/movement/blocked_steps.h"
#include "field/movement/cell_tests.h"
#include "field/movement/collision.h"
#include "field/movement/corner_sliding.h"
#include "field/movement/movement.h"
#include "field/player/directions.h"
#include "field/player/slide_key.h"
#include "field/player/talk_checks.h"
#include "field/player/touch_steering.h"
#include "field/route/route_following.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

int SignOf(int value) { return (value > 0) - (value < 0); }

// Leaves the player's speed in old_speed for the partner, who copies it while scripts are
// unlocked, move_chr_cnt is 0 and no kPartnerMoves bit is set; -1 there gives half a walk step
// instead. A nonzero ply_spd_chg replaces the answer for a party slot but does not reach
// old_speed.
int SpeedOfOwnWalk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kPartnerMoves = 0x1 | player_status::kSeparate;
  int speed = app.gchr_spd[num];
  if (num == app.plyIdx) {
    game.player_old_mov = 2;
    app.old_speed = speed;
  } else if (num == app.ply_sub_num && !Scr_lock_chk(game) && app.move_chr_cnt == 0 &&
             !HasPlayerStatus(game, kPartnerMoves)) {
    speed = app.old_speed == -1 ? WalkStep(game) / 2 : app.old_speed;
  }
  return IsPartySlot(num) && app.ply_spd_chg[num] != 0 ? app.ply_spd_chg[num] : speed;
}

// A slide lasts for as long as the player keeps meeting slide cells.
void LookForSlideCell(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.atrWlk[tile_kind::kSlide] > 0 &&
      IsSlideCode(game, talk_chk(game, num, app.gchr_x[num], app.gchr_y[num], app.gchr_muki[num],
                                 talk_mode::kCells)))
    srip_spc_key_set(game);
}

void NotePlayerWalking(gameSystem& game, int num) {
  game.shared_data.sys_window_flg |= sys_window::kField;
  LookForSlideCell(game, num);
}

// The fine position may overshoot the target, the pixel position never. Answers with the fine step.
Pos2Int AdvancePlayer(gameSystem& game, int num, int speed) {
  auto& app = game.gameLibWork;
  constexpr int kSlowestDiagonal = kFineUnit * 3 / 4;
  const Pos2Int fine = FinePositionOf(game, num);
  const Pos2Int left = TargetOf(game, num) * kFineUnit - fine;
  int pace = app.ply_fmov_spd[num] != 0 ? app.ply_fmov_spd[num] : speed * kFineUnit;
  // A diagonal frame moves both axes, so each gets three quarters of the pace: 4 pixels become 3.
  if (!app.chg_key_flg && left.x != 0 && left.y != 0 && app.ply_efe_cnt < 0)
    pace = std::max(pace * 3 / 4, kSlowestDiagonal);

  // `within` stops at the target, while `step` keeps the full pace on an axis without a tap
  // target. With 2 fine units left and a pace of 8, the pixel position moves by 2 and the fine one
  // by 8, which leaves 6 for ChainWalk.
  const Pos2Int within{ply_mov_add_get(left.x, pace), ply_mov_add_get(left.y, pace)};
  const bool routed = app.sys_save[sys::kMoveKeyMode] == move_key_mode::kTap;
  const Pos2Int step{routed && app.ply_next_pos_x != -1 ? within.x : SignOf(left.x) * pace,
                     routed && app.ply_next_pos_y != -1 ? within.y : SignOf(left.y) * pace};
  SetPlace(game, num, (fine + within) / kFineUnit);
  // An axis that has arrived waits on its target for the other. Carried past it, the fine point
  // would swing back towards it, and a walk chained in such a frame would step against the held
  // key on that axis.
  const bool arrived = within == left;
  app.ply_fmov_x[num] += arrived ? step.x : within.x;
  app.ply_fmov_y[num] += arrived ? step.y : within.y;
  return step;
}

int HeldDirection(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // No direction matches the one being walked, so a shoved player does not chain into another
  // step.
  if (app.gchr_flg[num] & chr_bit::kShoved) return facing::kNone;
  if (app.sys_save[sys::kMoveKeyMode] <= move_key_mode::kSimpleTap && !(app.joy & DEF_KEY_MOVE))
    return key_vect_get(game, ply_next_pos_key_get(game));
  // A real key press drops the tapped target.
  if (HasTapTarget(game)) ply_next_pos_init(game);
  return key_vect_get(game, app.joy);
}

// Takes fine units and gives pixels, rounded to the walk grid in the direction of travel. On a
// grid of 8, pixel 13 gives 16 going up the axis and 8 going down it; a point already on the grid
// stays.
Pos2Int NextGridPoint(gameSystem& game, Pos2Int fine, Pos2Int way) {
  const int grid = std::max(WalkStep(game), 1);
  const auto round = [&](int value, int sign) {
    return (value + (sign > 0 ? grid * kFineUnit - 1 : 0)) / (grid * kFineUnit) * grid;
  };
  return {round(fine.x, way.x), round(fine.y, way.y)};
}

// More than a question: it can set the event actor, and meeting nobody clears bk_talk_id and
// makParCnt. Contacts come first, then falls, then sea cells.
bool WouldStartSomething(gameSystem& game, int num, Pos2Int at, int muki) {
  auto& app = game.gameLibWork;
  const int met = talk_chk(game, num, at.x, at.y, muki, talk_mode::kContact);
  if (met < 0) {
    app.bk_talk_id = -1;
    app.makParCnt = 0;
  } else {
    if (app.gchr_move_type[met] == move_type::kContact) return true;
    app.scr_hensu[var::kEventActor] = num;
    if (Scr_event_go_chk_sub(game, met, 1)) return true;
  }
  if (map_fal_chk(game, num)) return true;
  const int cell = talk_chk_sub(game, num, at.x, at.y, muki, talk_mode::kBlocking, -1, -1);
  return cell >= 0 && app.atrWlk[tile_kind::kSea] > 0 && cell <= app.atrWlk[tile_kind::kSea];
}

// Spends what the player has overshot on the next step, when its key is still held.
int ChainWalk(gameSystem& game, int num, Pos2Int step) {
  auto& app = game.gameLibWork;
  const Pos2Int fine = FinePositionOf(game, num);
  const int muki = app.ply_fmov_muki[num];
  // The pixel position stands on the target here, so an equal fine position means that nothing was
  // overshot.
  if (fine == PositionOf(game, num) * kFineUnit || HeldDirection(game, num) != muki)
    return step_result::kArrived;

  // Tests a frame further than the target set below. On a grid of 8, at pixel 18 with a step of 8,
  // the target is 24 but the test is made at 32.
  const Pos2Int ahead = NextGridPoint(game, fine + step, step);
  if (WouldStartSomething(game, num, ahead, muki)) return step_result::kIdle;
  int met = mov_hit_chk(game, num, ahead.x, ahead.y, muki, 0);
  if (facing::IsDiagonal(muki) && IsStepFree(game, met))
    met = TestOneSlideOn(game, num, PositionOf(game, num), muki);
  if (!IsStepFree(game, met)) return step_result::kArrived;

  // Only now does the pixel position take up the overshoot; the tests above still needed it on the
  // old target.
  SetPlace(game, num, fine / kFineUnit);
  SetTarget(game, num, NextGridPoint(game, fine, step));
  app.player_walk_end_flg &= ~walk_bit::kEnded;
  NotePlayerWalking(game, num);
  HosuuCountAdd(game);
  return step_result::kMoving;
}

int AdvanceOwnWalk(gameSystem& game, int num, int mode, int speed) {
  auto& app = game.gameLibWork;
  const Pos2Int step = AdvancePlayer(game, num, speed);
  int result = step_result::kMoving;
  if (!IsAtTarget(game, num)) {
    NotePlayerWalking(game, num);
  } else {
    // Without an overshoot ChainWalk answers kArrived, so a slip ends here even with the key held.
    if (mode == advance_mode::kSlipping) SyncFinePosition(game, num);
    if (app.chg_key_flg) app.chg_key_flgw = -1;
    // Set before ChainWalk, which clears the bit again when the walk goes on.
    app.player_walk_end_flg |= walk_bit::kEnded;
    if (!IsPlayerHeld(game)) app.dmg_yuka_chk = 1;
    result = ChainWalk(game, num, step);
  }

  if (result != step_result::kMoving) {
    SyncFinePosition(game, num);
    if (mode == advance_mode::kThinking) LookForSlideCell(game, num);
  } else if (WalksInStep(game)) {
    app.chr_ind_spd = speed;
    app.chr_ind_muki = app.ply_fmov_muki[num];
  }
  return result;
}

}  // namespace

int gctrl_gchr_move_add_sub(gameSystem& game, int num, int mode, int eve) {
  auto& app = game.gameLibWork;
  const bool own_walk = eve == -1;
  // SpeedOfOwnWalk also records the player's speed, so it runs before any early return.
  const int speed = StepSpeed(own_walk ? SpeedOfOwnWalk(game, num) : app.gchr_spd[num]);
  // A count of 3 holds the character still for three frames that still report kMoving.
  if (num == app.pshChr && app.gchr_think_cnt[num] > 0) {
    --app.gchr_think_cnt[num];
    return step_result::kMoving;
  }
  if (own_walk && num == app.plyIdx) return AdvanceOwnWalk(game, num, mode, speed);

  // Both axes stop at the target, so there is no overshoot to carry over.
  SetPlace(game, num,
           PositionOf(game, num) +
               Pos2Int{ply_mov_add_get(app.gchr_object_x[num] - app.gchr_x[num], speed),
                       ply_mov_add_get(app.gchr_object_y[num] - app.gchr_y[num], speed)});
  SyncFinePosition(game, num);
  if (!IsAtTarget(game, num)) return step_result::kMoving;
  // The partner falls back to half a walk step until the player's next own step records a speed.
  if (num == app.ply_sub_num) app.old_speed = -1;
  if (own_walk && app.gchr_char_type[num] == char_type::kBlock &&
      (app.gchr_flg[num] & chr_bit::kThrown) &&
      hit_chk(game, app.gchr_x[num], app.gchr_y[num], 0, 0) >= app.atrWlk[tile_kind::kSlide]) {
    ComeToRest(game, num);
  }
  return step_result::kArrived;
}

int StepSpeed(int speed) { return std::max(speed, 1); }

int gctrl_gchr_move_add(gameSystem& game, int num, int mode, int eve) {
  return gctrl_gchr_move_add_sub(game, num, mode, eve);
}

}  // namespace cathedrion
