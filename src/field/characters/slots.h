#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// A pixel in `ply_fmov_x` and `ply_fmov_y`.
constexpr int kFineUnit = 65536;

// A pixel in `gchr_z`.
constexpr int kHeightUnit = 4096;

// How far what is carried reaches into its carrier's box.
constexpr int kCarriedOverlap = 9;

// Whether a slot is the player's or the partner's own.
constexpr bool IsPartySlot(int num) { return num == 0 || num == 1; }

// A corner pixel of a box: 0 and 1 the top, 2 and 3 the bottom, left first.
constexpr Pos2Int CornerOf(Pos2Int top_left, Pos2Int size, int corner) {
  return top_left + Pos2Int{corner & 1 ? size.x - 1 : 0, corner & 2 ? size.y - 1 : 0};
}

// The place one cell on; diagonals count as straight facings.
Pos2Int CellInFront(Pos2Int at, int muki);

// Where a character is, where its step ends, and the size and centre of its box.
Pos2Int PositionOf(gameSystem& game, int num);
Pos2Int TargetOf(gameSystem& game, int num);
Pos2Int BoxSizeOf(gameSystem& game, int num);
Pos2Int CentreOf(gameSystem& game, int num);

// Whether it has finished its step.
bool IsAtTarget(gameSystem& game, int num);

// Set its position, its target, or both.
void SetPlace(gameSystem& game, int num, Pos2Int at);
void SetTarget(gameSystem& game, int num, Pos2Int at);
void StandAt(gameSystem& game, int num, Pos2Int at);

// Stands it at a place that also counts as where it was made.
void SetHome(gameSystem& game, int num, Pos2Int at);

// A party slot's position in kFineUnit.
Pos2Int FinePositionOf(gameSystem& game, int num);

// Makes that equal to the pixel position. Other slots have none.
void SyncFinePosition(gameSystem& game, int num);

// Sets a character's facing, and the one that it shows a talker.
void TurnTo(gameSystem& game, int num, int muki);

// Puts one character on the head of another.
void CarryAbove(gameSystem& game, int carried, int carrier, int overlap);

// Whether a character is alive and not hidden.
bool IsPresent(gameSystem& game, int num);

// Whether it is stepped on rather than bumped into.
bool IsCellObject(gameSystem& game, int num);

// Whether it walks on by itself until it is blocked.
bool KeepsGoing(gameSystem& game, int num);

// The pixels that the player walks in a frame.
int WalkStep(gameSystem& game);

// Whether a walk code lets a character pass.
bool IsWalkable(gameSystem& game, int code);

// Whether any of some player_status bits is set.
bool HasPlayerStatus(gameSystem& game, int bits);

// Whether the partner takes every step with the player.
bool WalksInStep(gameSystem& game);

// Whether the player is on any vehicle, on the airship, or on the world map.
bool IsRiding(gameSystem& game);
bool RidesAirship(gameSystem& game);
bool IsOnWorldMap(gameSystem& game);

// Map x 4 + place.
int CurrentMapCode(gameSystem& game);

// Whether an event or a message has the player wait.
bool IsPlayerHeld(gameSystem& game);

// Whether a message waits for scripted moves, or lets them run.
bool MessageAwaitsMoves(gameSystem& game);

}  // namespace cathedrion
