/*
 * Gives the rest of the field code points and yes-or-no answers in place of the parallel arrays of
 * gameLibWork, which are indexed by character slot. A character's place exists in several copies:
 * position, target, previous place, the place where it was made and, for the two party slots, a
 * fine position. StandAt sets the first two and SetHome adds the next two, but neither touches the
 * fine one, so SyncFinePosition must follow where that has to agree. Slot numbers are not checked
 * here.
 */
#include "field/characters/slots.h"

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {

Pos2Int CellInFront(Pos2Int at, int muki) {
  return at + facing::Vector(facing::Straight(muki)) * kCellSize;
}

Pos2Int PositionOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.gchr_x[num], app.gchr_y[num]};
}

Pos2Int TargetOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.gchr_object_x[num], app.gchr_object_y[num]};
}

Pos2Int BoxSizeOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.gchr_atr_size_x[num], app.gchr_atr_size_y[num]};
}

Pos2Int CentreOf(gameSystem& game, int num) {
  return PositionOf(game, num) + BoxSizeOf(game, num) / 2;
}

bool IsAtTarget(gameSystem& game, int num) { return PositionOf(game, num) == TargetOf(game, num); }

void SetPlace(gameSystem& game, int num, Pos2Int at) {
  auto& app = game.gameLibWork;
  app.gchr_x[num] = at.x;
  app.gchr_y[num] = at.y;
}

// Moving the target alone leaves a step to be walked: IsAtTarget is false until the position
// catches up.
void SetTarget(gameSystem& game, int num, Pos2Int at) {
  auto& app = game.gameLibWork;
  app.gchr_object_x[num] = at.x;
  app.gchr_object_y[num] = at.y;
}

// Both are needed for a character to be at rest; with the position alone it would still have a
// step to its old target.
void StandAt(gameSystem& game, int num, Pos2Int at) {
  SetPlace(game, num, at);
  SetTarget(game, num, at);
}

void SetHome(gameSystem& game, int num, Pos2Int at) {
  auto& app = game.gameLibWork;
  StandAt(game, num, at);
  app.gchr_old_x[num] = app.gchr_make_x[num] = at.x;
  app.gchr_old_y[num] = app.gchr_make_y[num] = at.y;
}

Pos2Int FinePositionOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.ply_fmov_x[num], app.ply_fmov_y[num]};
}

void SyncFinePosition(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!IsPartySlot(num)) return;
  // Pixel 3 becomes 196608, and any fraction of a pixel gathered so far is dropped.
  app.ply_fmov_x[num] = app.gchr_x[num] * kFineUnit;
  app.ply_fmov_y[num] = app.gchr_y[num] * kFineUnit;
}

void TurnTo(gameSystem& game, int num, int muki) {
  auto& app = game.gameLibWork;
  app.gchr_muki[num] = muki;
  // kNone means that it shows a talker no facing of its own, and turning must not give it one.
  if (app.gchr_talk_flg[num] != facing::kNone) app.gchr_talk_flg[num] = muki;
}

void CarryAbove(gameSystem& game, int carried, int carrier, int overlap) {
  auto& app = game.gameLibWork;
  // Left edges are aligned, not centres. With the carrier at y 100, a carried height of 16 and an
  // overlap of 9, the carried box starts at 93 and reaches 9 pixels into the carrier.
  StandAt(game, carried,
          {app.gchr_x[carrier], app.gchr_y[carrier] - app.gchr_atr_size_y[carried] + overlap});
  SyncFinePosition(game, carried);
}

bool IsPresent(gameSystem& game, int num) {
  return gchr_chk_life(game, num) && !(game.gameLibWork.gchr_flg[num] & chr_bit::kHidden);
}

bool IsCellObject(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int type = app.gchr_char_type[num];
  return type == char_type::kTrigger || type == char_type::kFloorObject ||
         type == char_type::kAirTrigger || type == char_type::kLandmark;
}

bool KeepsGoing(gameSystem& game, int num) {
  // Relies on the order of the move_type values: one added between these two would also walk on by
  // itself.
  auto& app = game.gameLibWork;
  return app.gchr_move_type[num] >= move_type::kSlidesBack &&
         app.gchr_move_type[num] <= move_type::kSettles;
}

// Depends on the frame count that CelMoveCntSet stored last, so it changes with dashing and with
// the map.
int WalkStep(gameSystem& game) { return SafeDiv(kCellSize, game.cel_move_cnt); }

bool IsWalkable(gameSystem& game, int code) {
  return code < game.gameLibWork.atrWlk[tile_kind::kBlocked];
}

bool HasPlayerStatus(gameSystem& game, int bits) {
  return game.gameLibWork.scr_hensu[var::kPlayerStatus] & bits;
}

bool WalksInStep(gameSystem& game) {
  // Two calls, because HasPlayerStatus is satisfied by any one of the bits it is given and both
  // are required here.
  return HasPlayerStatus(game, player_status::kSeparate) &&
         HasPlayerStatus(game, player_status::kLinked);
}

bool IsRiding(gameSystem& game) { return game.gameLibWork.scr_flg[flag::kRide] != ride::kOnFoot; }

bool RidesAirship(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.scr_flg[flag::kRide] == ride::kAirship || app.scr_flg[flag::kRide] == ride::kAirship2;
}

bool IsOnWorldMap(gameSystem& game) { return game.gameLibWork.scr_hensu[var::kMap] <= kWorldMap; }

int CurrentMapCode(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Map 5, place 2 gives 22. The place has the two low bits, so it must be 0 to 3, and the map
  // keeps its low six bits.
  return app.scr_hensu[var::kPlace] | (app.scr_hensu[var::kMap] & 0x3F) << 2;
}

bool IsPlayerHeld(gameSystem& game) {
  return Scr_lock_chk(game) || game.gameLibWork.scr_msg_wait != 0;
}

bool MessageAwaitsMoves(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.scr_msg_wait == msg_wait::kEffects || app.scr_msg_wait == msg_wait::kEffectsToo;
}

}  // namespace cathedrion
