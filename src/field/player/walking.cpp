/*
 * Turns keys, taps and automatic walking into one step of the player for each call of WalkPlayer.
 * ChooseDirection settles a direction, TurnBeforeWalking may spend the frame on turning, and
 * TakeWalkingStep moves the player and reacts to what lies ahead. `mov_joy_old` and `mov_vec`
 * carry keys and direction into the next frame, so that held keys can be told from new ones.
 * Further counters run across frames for standing still, being blocked and pressing against a
 * cell, and the order in which they are reset matters.
 */
#include "field/player/walking.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "field/map/view.h"
#include "field/movement/cell_tests.h"
#include "field/movement/heights.h"
#include "field/movement/movement.h"
#include "field/movement/special_floors.h"
#include "field/player/actions.h"
#include "field/player/directions.h"
#include "field/player/forced_save.h"
#include "field/player/leader_change.h"
#include "field/player/slide_key.h"
#include "field/player/talk_checks.h"
#include "field/player/touch_steering.h"
#include "field/route/route_following.h"
#include "platform/input/touch.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kWalkingAfterglow = 16;  // frames for which the player counts as walking

void ClearKeyWords(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.joyCnt = app.joyCntPad = app.joyPad = app.joy_mem = app.joy_wait = 0;
  app.joy = app.joyTrg = app.joyOld = app.joyNowTrg = app.joyOldOffTrg = 0;
  app.joyCntPadCnt = 0;
}

// The directions that have been pressed in this frame, or that a tap gives; nothing when neither
// came and the touch was watched as a tap on the player.
std::optional<int64_t> NewDirectionKeys(gameSystem& game, int speed) {
  auto& app = game.gameLibWork;
  // While the player still stands at the noted place the latest touch point counts, otherwise the
  // point where the touch began. Setting the place to -1 below breaks the match.
  const bool touched = PositionOf(game, app.plyIdx) == Pos2Int{app.top_chg_x, app.top_chg_y};
  const int x = touched ? game.last_touch_pos_x[0] : game.first_touch_pos_x[0];
  const int y = touched ? game.last_touch_pos_y[0] : game.first_touch_pos_y[0];
  const bool cancelled = isTapMoveCancelArea(game, x, y);
  // Emptied right after the lookup, so an area serves one call and has to be registered again for
  // the next.
  clearTapMoveCancelArea(game);
  if (cancelled) {
    touch_pos_clr(game);
    ply_next_pos_init(game);
    game.nowTapMoveCancelArea = true;
    // 0 and not nullopt: DirectionFromInput takes this as input without a direction, so a touch
    // can still zoom a pinched map back.
    return 0;
  }

  // Keys that were down in the last frame are masked out: with left held and up just pressed, only
  // up remains.
  int64_t keys = app.joy & ~app.mov_joy_old & DEF_KEY_MOVE;
  if (app.sys_save[sys::kMoveKeyMode] <= move_key_mode::kSimpleTap) {
    touch_pos_chg_key(game, keys, speed);
    if (HasTapTarget(game)) app.jidou_muki = facing::kNone;
  }
  if (keys == 0 && !HasTapTarget(game)) {
    WatchLeaderTouch(game, x, y);
    WatchLeaderButton(game);
    return std::nullopt;
  }
  app.top_chg_x = app.top_chg_y = -1;
  WatchLeaderButton(game);
  // When TapLeader takes the tap, the new keys are dropped together with the key words, so that
  // the player does not walk as well.
  if (keys != 0 && !HasTapTarget(game) && TapLeader(game, x, y)) keys = app.joy = app.joyTrg = 0;
  return keys;
}

int DirectionOfKeys(gameSystem& game, int64_t pressed) {
  auto& app = game.gameLibWork;
  const int64_t held = app.joy & DEF_KEY_MOVE;
  // While the same keys stay down, the last direction is kept. The keys are decoded again only if
  // there was none.
  if (pressed == 0 && held != 0 && held == (app.mov_joy_old & DEF_KEY_MOVE)) {
    return app.mov_vec != facing::kNone ? app.mov_vec : key_vect_get(game, held);
  }
  // A pending restart refuses new or changed keys, so that StandStill runs and turns the flag into
  // an event request. Keys held unchanged have already been answered above.
  if (app.scr_flg[flag::kRestartScript] == 1) return facing::kNone;
  // Joins keys still held with new ones, so right held and up pressed now can give a diagonal.
  const int64_t keys = (app.mov_joy_old & held) | pressed;
  const int both = keys != 0 ? key_vect_get(game, keys) : facing::kNone;
  if (facing::IsDiagonal(both)) return ice_yuka_chk(game) ? ice_yuka_mov_chk(game, both) : both;
  // Without a diagonal the new key wins over the held one. If a key was merely released, `pressed`
  // is 0 and the answer is none; DirectionFromInput then falls back on the keys still held.
  return pressed != 0 ? key_vect_get(game, pressed) : facing::kNone;
}

// The second frame without a direction saves, once.
void SaveOnStop(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Walking sets the wait to 1, so the first frame of standing only counts it down.
  if (game.game_q_save_wait > 0) {
    --game.game_q_save_wait;
    return;
  }
  // The script's request is used up even if `kFieldWork` then prevents the save, whereas
  // `game_q_save_flg` survives and is tried again.
  const bool asked = std::exchange(app.scr_flg[flag::kLateStoryFlag], 0);
  if (!(game.game_q_save_flg || asked) || app.scr_hensu[var::kFieldWork]) return;
  game.game_q_save_flg = 0;
  ForcedSave(game);
}

void StandStill(gameSystem& game) {
  auto& app = game.gameLibWork;
  SaveOnStop(game);
  if (app.scr_hensu[var::kHomeBaseOpen]) app.isKyotenMenuOpen = true;
  // The player has come to a stop, so the pending restart becomes a request for the map-entered
  // event, and clearing the flag lets new keys through again.
  if (app.scr_flg[flag::kRestartScript] == 1) {
    app.scr_hensu[var::kEventRequest] = event_request::kMapEntered;
    app.scr_hensu[var::kMenuReturn] = app.scr_flg[flag::kRestartScript] = 0;
  }
  app.scr_hensu[var::kMessageSkip] = 0;
  game.m_IsEnableScriptSkip = false;
}

int DirectionFromInput(gameSystem& game, int speed) {
  auto& app = game.gameLibWork;
  app.itemIdx = app.itemIdxSta = app.player_walk_end_flg_bk = 0;
  chk_ply_spc_ctrl(game);
  game.shared_data.sys_window_flg |= sys_window::kField;

  // A touch that is only a tap on the player leaves a pinched map as it is. A key that zooms the
  // map back also walks.
  const std::optional<int64_t> steered = NewDirectionKeys(game, speed);
  const int64_t pressed = steered.value_or(0);
  const bool touching =
      app.sys_save[sys::kMoveKeyMode] <= move_key_mode::kSimpleTap && game.touch_pos_x[0] != -1;
  if (steered && (pressed != 0 || touching) && IsMapPinched(game)) {
    // `pressed` was read before the keys are wiped and still gives a direction below. As 0 is then
    // stored in `mov_joy_old`, a key that stays down counts as new in the next frame.
    app.joy = 0;
    ResetMapZoom(game);
    ply_next_pos_init(game);
  }
  int direction = DirectionOfKeys(game, pressed);
  if (direction != facing::kNone) {
    // Armed again in each frame with a direction, so the countdown in SaveOnStop begins when the
    // walking ends.
    game.game_q_save_wait = game.game_q_save_flg = 1;
  } else {
    StandStill(game);
    // Keys that are down but gave no direction, such as the one left after releasing the other of
    // a pair, still walk although StandStill has run.
    direction = key_vect_get(game, app.joy);
  }
  // Stored last, because the comparisons above need the values of the frame before.
  app.mov_joy_old = static_cast<int32_t>(app.joy);
  app.mov_vec = direction;
  return direction;
}

int ChooseDirection(gameSystem& game, int speed) {
  auto& app = game.gameLibWork;
  // Input is not read during such a walk; the player goes on the way they face.
  if (app.worpWalk) {
    app.joy_wait = std::max<int64_t>(app.joy_wait, 3);
    return app.gchr_muki[app.plyIdx];
  }
  int direction = facing::kNone;
  if (!app.play_lock_cnt && !app.movKey && !game.pinch_flg &&
      !(app.joy & (_KEY_DIR_SELECT | _KEY_DIR_0 | _KEY_DIR_1))) {
    direction = DirectionFromInput(game, speed);
  }
  // With `kHoldToWalk` the direction stored by TurnBeforeWalking carries on when the input gives
  // none, also while input is locked.
  return direction == facing::kNone && app.sys_save[sys::kHoldToWalk] ? app.jidou_muki : direction;
}

// Answers with the direction to walk in: none when the frame goes on turning.
int TurnBeforeWalking(gameSystem& game, int num, int direction) {
  auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kFieldViewState]) app.movKey = 1;
  app.ply_srp_flg = 0;
  if (app.scr_hensu[var::kEventKind] == event_kind::kFall || app.ply_ent_flg) {
    direction = facing::kNone;
  } else if (direction != app.gchr_move_muki[num]) {
    app.gchr_muki[num] = app.gchr_move_muki[num] = app.ply_fmov_muki[num] = direction;
    // A player who was standing only turns in this frame; one who was already moving turns and
    // steps at once.
    if (!game.player_old_mov) {
      app.movKey = 0;
      direction = facing::kNone;
    }
  }
  // Stores the outcome, which is none after a frame spent on turning. Steering towards a tap is
  // not stored, so it does not go on as automatic walking.
  if (app.sys_save[sys::kHoldToWalk] && !HasTapTarget(game)) app.jidou_muki = direction;
  return direction;
}

void CountBlockedFrames(gameSystem& game, int num, bool blocked) {
  auto& app = game.gameLibWork;
  constexpr int kFramesToResetLevel = 4, kFramesToGiveUpTap = 6;
  if (!blocked) {
    game.cntPlayMoveStop = app.ply_next_move_not_cnt = 0;
    return;
  }
  spc_key_set(game, 0, 0, slide_request::kStop);
  // The count stops at 4, so the height is set once, in the fourth blocked frame in a row, and not
  // again until the count is reset.
  if (game.cntPlayMoveStop < kFramesToResetLevel && ++game.cntPlayMoveStop == kFramesToResetLevel)
    chr_height_set(game, num);
  // Simple taps give up their target in the sixth blocked frame in a row; in other modes the count
  // is held at 0.
  if (app.sys_save[sys::kMoveKeyMode] != move_key_mode::kSimpleTap) {
    app.ply_next_move_not_cnt = 0;
  } else if (++app.ply_next_move_not_cnt >= kFramesToGiveUpTap) {
    ply_next_pos_init(game);
  }
}

// The two downward diagonals reach 3 steps ahead instead of 2: with a step of 4, 12 pixels instead
// of 8.
int ReachAhead(gameSystem& game, int direction) {
  return (direction == facing::kDownLeft || direction == facing::kDownRight ? 3 : 2) *
         WalkStep(game);
}

// A cell that gives way only after the player has pressed against it for a while.
void PressAgainstCell(gameSystem& game, int num, int direction) {
  auto& app = game.gameLibWork;
  const bool sliding = spc_key_info(game);
  // The frames of pressing that are needed: 12 or 14 at rest, 2 with `now_mov_flg`, and 20 more
  // during a slide, so 12 becomes 32.
  const int limit = (app.now_mov_flg > 0 ? 2 : game.japan ? 12 : 14) + (sliding ? 20 : 0);
  auto& frames = app.ply_hit_mv_cnt;
  if (frames >= limit) {
    // The step that breaks through is twice as long as the probe. `move_masu_flg` is 1 for this
    // one call and then gets its old value back.
    const int mode = std::exchange(app.move_masu_flg, 1);
    gctrl_gchr_move(game, num, direction, 2 * ReachAhead(game, direction), step_kind::kPlayer,
                    WalkStep(game));
    app.move_masu_flg = mode;
    frames = 0;
    return;
  }
  // From the 13th frame on a random draw may end the slide. The count is tested first, so no
  // random number is drawn earlier. With a limit of 12 this is reached only while sliding.
  if (++frames >= 13 && (srnd(game) & 15) == 0) {
    spc_key_set(game, 0, 0, slide_request::kStop);
  } else if (frames >= 7) {
    spc_key_chk(game);
  }
  // If the slide ended just now, the limit loses its 20 frames and the count gives back 10: 18
  // becomes 8, which is below 12 or 14 again, so the cell does not give way at once.
  if (sliding && !spc_key_info(game)) frames = std::max(frames - 10, 0);
}

void ReactToCellAhead(gameSystem& game, int num, int direction, Pos2Int before) {
  auto& app = game.gameLibWork;
  const Pos2Int reached = PositionOf(game, num);
  // Probes from the step's target, with the longer reach in place of the speed. Both are borrowed
  // for this one call and put back before the answer is used.
  SetPlace(game, num, TargetOf(game, num));
  const int speed = std::exchange(app.gchr_spd[num], ReachAhead(game, direction));
  const int cell = talk_chk_sub(game, num, app.gchr_x[num], app.gchr_y[num], direction,
                                talk_mode::kBlocking, -1, -1);
  app.gchr_spd[num] = speed;
  SetPlace(game, num, reached);

  // A cell up to the `kSea` bound takes the step back, and the player presses against it instead.
  if (cell >= 1 && cell <= app.atrWlk[tile_kind::kSea]) {
    StandAt(game, num, before);
    SyncFinePosition(game, num);
    return PressAgainstCell(game, num, direction);
  }
  app.ply_hit_mv_cnt = 0;
  if (cell == -1) {
    app.mini_map_wait = kWalkingAfterglow;
  } else if (cell >= 1 && cell <= app.atrWlk[tile_kind::kSlide]) {
    // Reached for cells above the `kSea` bound: the step stands, and the held keys are passed on
    // as a request to slide.
    spc_key_set(game, app.joy & DEF_KEY_MOVE, 2 * game.cel_move_cnt, slide_request::kPress);
  }
}

void TakeWalkingStep(gameSystem& game, int num, int direction, int distance, int speed) {
  auto& app = game.gameLibWork;
  app.player_walk_end_flg = walk_bit::kWalking;
  // Snaps to the grid before the position is noted, so that the correction itself does not count
  // as having moved.
  ply_pos_correct(game, num, speed);
  const Pos2Int before = PositionOf(game, num);
  app.move_add_muki = direction;
  gctrl_gchr_move(game, num, direction, distance, step_kind::kPlayer, speed);

  const bool moved = PositionOf(game, num) != before;
  CountBlockedFrames(game, num, !moved);
  if (app.gchr_x[num] != before.x) app.map_top_obj_wind_flg = direction + 1;
  // With `scr_move_flg` set the cell ahead is not probed, so the step is not taken back and no
  // pressing builds up.
  if (app.scr_move_flg == 0) {
    ReactToCellAhead(game, num, direction, before);
  } else {
    app.ply_hit_mv_cnt = 0;
    if (moved) app.mini_map_wait = kWalkingAfterglow;
  }
  // The second slot gets the same step even when the player's own was blocked or taken back.
  if (WalksInStep(game))
    gctrl_gchr_move(game, app.ply_sub_num, direction, distance, step_kind::kPlayer, speed);
}

}  // namespace

bool WalkPlayer(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  // Wiping the key words first leaves ChooseDirection no key to walk by while a menu is open.
  if (app.sys_save[sys::kKeyCursor] && (app.menu_open_flg || app.gmenu_open_flg))
    ClearKeyWords(game);
  app.gchr_think_cnt[num] = 0;
  app.ply_srp_cnt = 0;
  int distance = WalkStep(game), speed = chr_mov_spd_get(game);

  int direction = ChooseDirection(game, speed);
  // Decided before the turn below, which can also end without a direction and must not be taken
  // for a glide.
  const bool glides = direction == facing::kNone && app.movKey == 1;
  if (direction != facing::kNone) {
    direction = TurnBeforeWalking(game, num, direction);
  } else {
    app.gchr_stp_cnt[num] = app.ply_jmp_cnt = 0;
  }
  if (glides) {
    app.gchr_flg[num] |= chr_bit::kPoseHeld;
    direction = app.gchr_muki[num];
    // A glide goes the way the player faces, and mov_srp_chk replaces both distance and speed.
    distance = speed = mov_srp_chk(game, num, distance, 1);
  }
  app.scr_hensu[var::kPlayerFacing] = app.gchr_muki[num];
  if (direction == facing::kNone) {
    game.cntPlayMoveStop = 0;
  } else {
    TakeWalkingStep(game, num, direction, distance, speed);
  }
  return glides;
}

// Ship and mount move one step a frame, other vehicles two. On foot it is two only if none of the
// conditions below holds the player back: with a step of 4, 8 pixels instead of 4.
int chr_mov_spd_get(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsRiding(game))
    return WalkStep(game) *
           (app.scr_flg[flag::kRide] == ride::kShip || app.scr_flg[flag::kRide] == ride::kMount
                ? 1
                : 2);
  const bool fast = !WalksInStep(game) && !app.worpWalk && !Scr_lock_chk(game) &&
                    app.pshChr == -1 && speed_max_chk(game);
  return WalkStep(game) * (fast ? 2 : 1);
}

void ply_pos_correct(gameSystem& game, int num, int spd) {
  auto& app = game.gameLibWork;
  // At least 1, since a speed of 0 would otherwise divide by zero below.
  const int grid = std::max(std::min(spd, WalkStep(game)), 1);
  const Pos2Int off{app.gchr_x[num] % grid, app.gchr_y[num] % grid};
  if (off == Pos2Int{}) return;
  // With a grid of 4, an x of 37 is 1 too far, so 1 is taken off the target and the character
  // stands there.
  StandAt(game, num, TargetOf(game, num) - off);
  SyncFinePosition(game, num);
}

// Zero sizes are what empties an area: isTapMoveCancelArea asks for a distance of 0 or more that
// is less than the size.
void clearTapMoveCancelArea(gameSystem& game) {
  game.tapCancelAreaX.fill(0);
  game.tapCancelAreaY.fill(0);
  game.tapCancelAreaW.fill(0);
  game.tapCancelAreaH.fill(0);
}

// Left and upper edges belong to an area, right and lower ones do not: x 10 with width 5 covers 10
// to 14.
bool isTapMoveCancelArea(gameSystem& game, int x, int y) {
  for (int i = 0; i < std::ssize(game.tapCancelAreaX); ++i) {
    const int across = x - game.tapCancelAreaX[i], down = y - game.tapCancelAreaY[i];
    if (across >= 0 && across < game.tapCancelAreaW[i] && down >= 0 &&
        down < game.tapCancelAreaH[i])
      return true;
  }
  return false;
}

// Any difference from the camera's own zoom counts, whether larger or smaller.
bool IsMapPinched(gameSystem& game) { return game.layer_zoom[1] != GetMapCameraZoom(game); }

void ResetMapZoom(gameSystem& game) {
  efe_set(game, transition::kZoom, 6, 100, 0, 0);
  // ChooseDirection reads no input while this is set, so clearing it lets the player walk again.
  game.pinch_flg = 0;
}

}  // namespace cathedrion
