/*
 * Works out where a character's step leads, tests the way, and either starts the step or reacts to
 * what blocks it. One Stride is fitted to the walking grid, aimed, tested and perhaps bent round a
 * corner, and later stages rely on the speed and target that earlier ones left. A lift's step
 * comes back into gctrl_gchr_move for each rider before the lift itself is moved. Move scripts
 * take the shorter gchr_move, which on foot is stopped only far outside the map. Both remember the
 * last direction, so that a negative code can repeat it.
 */
#include "field/movement/movement.h"

#include <utility>

#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/blocked_steps.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/movement/corner_sliding.h"
#include "field/movement/heights.h"
#include "field/movement/moving_floors.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/step_advance.h"
#include "field/player/warps.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// A step that is being worked out.
struct Stride {
  int direction;
  // What one frame covers; equal to the distance when the step is over in a single frame.
  int speed;
  int distance;
  // For a routed step this is the corner of the route cell, not the character's exact position.
  Pos2Int from;
  Pos2Int to{};
  int under = 0;  // the walk code under the character's centre
  int advance = advance_mode::kPlain;
  int slipped = slip::kNone;
};

// With a grid of 8, 9 becomes 16 and 16 stays 16.
int RoundUpTo(int value, int grid) { return grid * SafeDiv(value + grid - 1, grid); }

int RoundDownTo(int value, int grid) { return grid * SafeDiv(value, grid); }

// A step covers whole walking steps in whole frames.
void FitToGrid(gameSystem& game, Stride& stride, int kind, bool routed) {
  auto& app = game.gameLibWork;
  const int grid = WalkStep(game);
  if (stride.speed == 0 || stride.distance == 0) {
    stride.speed = stride.distance = 0;
    return;
  }
  // A rider takes over the lift's speed as it is; rounding it here would alter the ride.
  if (kind == step_kind::kCarried) return;
  if (stride.speed == stride.distance)
    stride.speed = stride.distance = RoundUpTo(stride.distance, grid);
  if (app.move_masu_flg || routed) return;
  // The distance passed in is replaced by one derived from the speed, which is then lowered to
  // divide it evenly. With a grid of 8 and a speed of 6, the distance becomes 8, which takes 2
  // frames, so the speed becomes 4.
  stride.distance = RoundUpTo(stride.speed, grid);
  stride.speed =
      SafeDiv(stride.distance, SafeDiv(stride.distance + stride.speed - 1, stride.speed));
}

// Sets the target from the fitted speed and distance, so it must run after FitToGrid. For a
// partner that slides while walking in step, the slide speed replaces both values, even when they
// were 0.
void AimStride(gameSystem& game, int num, Stride& stride) {
  auto& app = game.gameLibWork;
  const int grid = WalkStep(game);
  const bool party = IsPartySlot(num);
  const int slide_speed = party ? app.ply_spd_chg[num] : 0;
  if (party) app.ply_fmov_muki[num] = stride.direction;
  if (num == app.ply_sub_num && slide_speed != 0 && WalksInStep(game))
    stride.speed = stride.distance = slide_speed;

  const Pos2Int way = facing::Vector(stride.direction);
  stride.to = stride.from + way * stride.distance;
  if ((app.gchr_flg[num] & (chr_bit::kOnGrid | chr_bit::kShoved)) ||
      (party && app.move_masu_flg == 2)) {
    // Rounds onwards in the direction of travel, and down on an axis without movement. With a grid
    // of 8, a target of 28 becomes 32 going right and 24 going left.
    const auto snap = [&](int value, int sign) {
      return sign > 0 ? RoundUpTo(value, grid) : RoundDownTo(value, grid);
    };
    stride.to = {snap(stride.to.x, way.x), snap(stride.to.y, way.y)};
  }
  if (slide_speed != 0 && SafeMod(stride.speed, grid) != 0) {
    stride.to = {RoundUpTo(stride.to.x, grid), RoundUpTo(stride.to.y, grid)};
  }
}

// Returns what stands at the target. A target between grid lines gives 0 without a look at the
// map, so collisions are met only where a walking step ends.
int TestStride(gameSystem& game, int num, const Stride& stride) {
  auto& app = game.gameLibWork;
  const int grid = WalkStep(game);
  if (SafeMod(stride.to.x, grid) != 0 || SafeMod(stride.to.y, grid) != 0) return 0;
  // When the step takes several frames, its whole length must fit the grid as well.
  if (stride.speed != stride.distance && SafeMod(stride.distance, grid) != 0) return 0;
  const int met = mov_hit_chk(game, num, stride.to.x, stride.to.y, stride.direction, 0);
  if (stride.speed <= grid || stride.under <= app.atrWlk[tile_kind::kWall] ||
      !IsWalkable(game, met))
    return met;
  // A fast step must not leap over a thin shape.
  return TestOneSlideOn(game, num, stride.from, stride.direction);
}

// Tries to lead a step that is not free round the corner. Returns the old result when there is no
// way round, 0 when the stride now leads to the slip target, and kStopBit when the slip ends at a
// person or the ground is a slide.
int SlipRoundCorner(gameSystem& game, int num, Stride& stride, int met) {
  auto& app = game.gameLibWork;
  // Reading the flag also clears it, so running into a person suppresses just one slip. The player
  // test comes first, so that other characters leave the flag alone.
  if (num == app.plyIdx && std::exchange(app.ply_hit_mst, 0)) return met;
  stride.slipped = chr_nuru_move_chk(game, num, stride.direction, stride.speed);
  if (stride.slipped == slip::kNone) return met;
  if (IsSlideCode(game, stride.under)) return kStopBit;

  // chr_nuru_move_chk has left its target and direction in the nuru fields; the straight target is
  // given up for them.
  stride.to = {app.nuru_xw, app.nuru_yw};
  if (IsPartySlot(num) && stride.speed > WalkStep(game) && !IsWalkable(game, met))
    stride.advance = advance_mode::kSlipping;
  app.move_add_muki = app.nuru_vec;
  if (!(app.gchr_flg[num] & (chr_bit::kOnGrid | chr_bit::kFacingHeld | chr_bit::kShoved)))
    app.gchr_muki[num] = facing::Straight(app.nuru_vec);
  return stride.slipped == slip::kIntoPerson ? kStopBit : 0;
}

// People keep off warps and other triggers.
bool IsForbiddenToPeople(gameSystem& game, int found) {
  return found == kWarpArea || (found >= 0 && IsCellObject(game, found));
}

void TakeStride(gameSystem& game, int num, const Stride& stride) {
  auto& app = game.gameLibWork;
  if (num == app.plyIdx && app.gchr_move_type[num] == move_type::kPlayer) {
    app.ply_old_x = app.gchr_x[num];
    app.ply_old_y = app.gchr_y[num];
  }
  // Riders are found by their position relative to the lift, so they are carried before SetTarget
  // and the advance. That call re-enters gctrl_gchr_move and overwrites shared fields such as
  // nuru_xw, but this stride is held by the outer call. Lifts never count as riders, so the
  // nesting ends there.
  const bool lift = app.gchr_move_type[num] == move_type::kLift;
  if (lift) mov_flor_hit_chk(game, num, 0);
  app.gchr_old_move[num] = stride.direction;
  SetTarget(game, num, stride.to);
  chr_height_set(game, num);
  gctrl_gchr_move_add_sub(game, num, stride.advance, -1);
  if (lift) mov_flor_think(game, num, stride.to.x, stride.to.y);
}

// A move script knows of a ride only which cells it may enter.
bool RideBlocks(gameSystem& game, int num, Pos2Int to) {
  auto& app = game.gameLibWork;
  constexpr int kFirstWater = 47, kLastWater = 136, kNoFlying = 60;
  const int code = hit_chk2(game, to.x, to.y, 0, 0);
  // With kCharactersBlock set, the other rides skip the short test below and are held to the water
  // as well.
  const int ride = app.scr_flg[flag::kRide];
  // Ship and mount keep to the water; any other ride is held only where flying is barred.
  if (ride != ride::kShip && ride != ride::kMount && !app.scr_flg[flag::kCharactersBlock])
    return code == kNoFlying;
  const int other = chr_idx_search(game, num, to.x, to.y, search_mode::kTouch);
  // Objects that belong to cells do not block a ride, except floor objects.
  const bool solid =
      other >= 0 && other != kWarpArea &&
      (!IsCellObject(game, other) || app.gchr_char_type[other] == char_type::kFloorObject);
  // Codes 47 to 136 count as water, both ends included: 46 and 137 block, 47 and 136 let the ride
  // through.
  return solid || code < kFirstWater || code > kLastWater;
}

}  // namespace

int gctrl_gchr_move(gameSystem& game, int num, int code, int movesize, int flg, int speed) {
  auto& app = game.gameLibWork;
  if (IsPartySlot(num)) {
    game.player_move_flg = 1;
    if (app.chr_ptn_lock_wait[num] == -1) app.chr_ptn_lock_wait[num] = 6;
  }
  // Must come before the next line, which replaces every negative code, kHalt included, with the
  // last direction.
  if (code == step_code::kHalt) speed = movesize = 0;
  if (code < 0) code = app.gchr_old_move[num];
  Stride stride{
      .direction = code & 0xF, .speed = speed, .distance = movesize, .from = PositionOf(game, num)};
  // Keeps the speed as requested; FitToGrid changes only the stride's copy.
  app.gchr_spd[num] = speed;
  app.gchr_move_muki[num] = stride.direction;
  const bool routed = touch_mov_cel_chk(game, num, step_kind::kPlayer);
  // A routed step covers one route cell and is measured from that cell's corner, so a character
  // standing off the corner is still led to the next cell's edge.
  if (routed) {
    stride.distance = ROUTE_CEL_SIZE(game);
    stride.from = {RoundDownTo(app.gchr_x[num], stride.distance),
                   RoundDownTo(app.gchr_y[num], stride.distance)};
  }

  const Pos2Int middle = (stride.from + Pos2Int{kHalfCell, kHalfCell}) / kCellSize;
  stride.under = map_hit_get(game, num, middle.x, middle.y, 0);
  game.m_IsOnStairs = toti_kaidan_chk(game, stride.under);
  app.now_worp_hit = 0;
  if (num == app.plyIdx)
    app.now_worp_hit = gctrl_ex_worp_hit_chk(game, num, stride.from.x, stride.from.y) == 0;
  // Clears the last slip target, so that an old one cannot be taken for this step's.
  app.nuru_xw = app.nuru_yw = -1;

  const bool only_turns = code & step_code::kTurnOnly;
  FitToGrid(game, stride, flg, routed);
  if (!only_turns) AimStride(game, num, stride);
  if (!(app.gchr_flg[num] & chr_bit::kFacingHeld)) app.gchr_muki[num] = stride.direction;
  // A code beyond the eight facings has no row in the slide tables that the test below reads.
  if (only_turns || stride.speed == 0 || !facing::IsFacing(stride.direction)) return 0;

  int met = TestStride(game, num, stride);
  if (!IsStepFree(game, met)) met = SlipRoundCorner(game, num, stride, met);
  // The target may already be the slip target, so this has to follow the slip. The blocked code
  // sends the person to the wall branch, but a scripted one still goes through.
  if (app.gchr_char_type[num] == char_type::kPerson && !(met & kStopBit) &&
      app.gchr_move_type[num] != move_type::kGhost &&
      IsForbiddenToPeople(
          game, gctrl_chr_idx_search(game, num, stride.to.x, stride.to.y, search_mode::kTouch))) {
    met = app.atrWlk[tile_kind::kBlocked];
  }

  // A cell object ignores the stop bit and is judged by the tests after it. Lifts and scripted
  // characters pass walls there; a carried rider does not, and can be held back while its lift
  // goes on.
  if ((met & kStopBit) && !IsCellObject(game, num)) {
    MeetCharacter(game, num, stride.to,
                  stride.slipped == slip::kIntoPerson ? app.nuru_vec : stride.direction,
                  stride.speed);
  } else if (IsWalkable(game, met) || flg == step_kind::kLift ||
             (app.gchr_flg[num] & chr_bit::kScripted)) {
    TakeStride(game, num, stride);
  } else {
    MeetWall(game, num, stride.to);
  }
  return 0;
}

// Speed, direction and facing are set before the tests, so a refused step still turns the
// character.
void gchr_move(gameSystem& game, int num, int code, int movesize, int speed, int chrSiz) {
  auto& app = game.gameLibWork;
  if (code == step_code::kHalt) speed = movesize = 0;
  if (code < 0) code = app.gchr_old_move[num];
  const Pos2Int way = facing::Vector(code & 0xF);
  const Pos2Int to = PositionOf(game, num) + way * movesize;
  // A diagonal step moves along both axes, but is recorded and shown as left or right: down and to
  // the right counts as kRight.
  const int direction = !facing::IsDiagonal(code & 0xF) ? code & 0xF
                        : way.x > 0                     ? facing::kRight
                                                        : facing::kLeft;
  app.gchr_spd[num] = speed;
  app.gchr_move_muki[num] = direction;
  if (!(app.gchr_flg[num] & chr_bit::kFacingHeld)) app.gchr_muki[num] = direction;
  if (speed == 0 || (code & step_code::kTurnOnly)) return;

  if (chrSiz <= 1) {
    // Only a player who rides, and is not scripted, is tested against the terrain. A refusal drops
    // the held key, and ends a walk into a warp that would otherwise wait for its arrival.
    if (num == app.plyIdx && IsRiding(game) && !(app.gchr_flg[num] & chr_bit::kScripted) &&
        RideBlocks(game, num, to)) {
      CountBlockedStep(game, num);
      app.movKey = 0;
      if (app.worpWalk) {
        app.worpWalk = 1;
        app.player_walk_end_flg |= walk_bit::kEnded;
      }
      return;
    }
    if (hit_chk(game, to.x, to.y, 0, 0) == kFarOutside) return;
  }
  if (num == app.plyIdx) app.player_walk_end_flg |= walk_bit::kStarted;
  app.gchr_old_move[num] = direction;
  SetTarget(game, num, to);
  gchr_move_add(game, num);
}

void gctrl_play_pos_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The fine positions have room for the two party slots only.
  if (!IsPartySlot(num)) return;
  SyncFinePosition(game, num);
  gchr_hig_get(game, num, app.gchr_x[num], app.gchr_y[num]);
}

void run_scr_work_clr(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_move_flg > 0) --app.scr_move_flg;
  for (int x = 0; x < app.map_size_x; ++x) {
    for (int y = 0; y < app.map_size_y; ++y) {
      // A count protects its cell for one call. A cell counted in this frame keeps kHeld now, but
      // its count is zeroed, so the next call removes the bit unless the cell was counted again.
      if (std::exchange(app.map_atr_cnt[x][y], 0) == 0) app.map_data[x][y] &= ~cell_bit::kHeld;
    }
  }
  app.map_top_obj_wind_flg = 0;
  ship_btn_ctrl_init(game);
}

bool Scr_event_go_chk(gameSystem& game, int ev_num) {
  return Scr_event_go_chk_sub(game, ev_num, 0);
}

}  // namespace cathedrion
