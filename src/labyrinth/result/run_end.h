#pragma once

namespace cathedrion {

struct gameSystem;

// Records the cleared floor.
void DungeonClearHensuuSet(gameSystem& game);

// Adds to a statistic of the labyrinth.
void DungeonZukanDataAdd(gameSystem& game, int statistic, int add);

// Adds a fallen enemy's coins to those won in the run.
void DungeonEmyDeathCoinSet(gameSystem& game);

// Releases the labyrinth's objects on the battle stage.
void DungeonEndObjectDelete(gameSystem& game);

}  // namespace cathedrion
