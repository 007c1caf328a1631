#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the choice of the next square.
void DMasuSelectCtrl(gameSystem& game);
// Draws its buttons.
void DMasuSelectDraw(gameSystem& game);
// The row of the square under the cursor.
int DungeonPieceActSelYGet(gameSystem& game);
// Puts the cursor back on the first square when the column offers fewer squares than its place.
void KeepSquareCursorInColumn(gameSystem& game);
// Starts a battle against monster group `btlNo`.
void DungeonBtlMigration(gameSystem& game, int btlNo);
// Whether the chosen square is an event whose battle keeps the music.
bool IsDungeonNotBossBgmChgEve(gameSystem& game);
// Counts a stop on a square.
void DungeonPieceStopCountAdd(gameSystem& game, int pieceID);

// Finishes the chosen square.
void DungeonAdvanceCell(gameSystem& game);
// Goes on to the next floor.
void DungeonKaisouAdd(gameSystem& game);

// The number of monsters in a group.
int EnemyCountInGroup(int emyGroup);
// Draws their icons in a row.
void EnemyGroupIconDraw(gameSystem& game, int x, int y, int emyGroup, int margin);

}  // namespace cathedrion
