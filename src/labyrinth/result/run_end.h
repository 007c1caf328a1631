#pragma once

namespace cathedrion {

struct gameSystem;

// Sums up the run and opens the result screen.
void DungeonResultInit(gameSystem& game);
// One frame of that screen.
void DungeonResultCtrl(gameSystem& game);
// Draws the effect of a clear, then the screen.
void DungeonResultDraw(gameSystem& game);
// What the back key does there.
void DungeonResultEndSet(gameSystem& game);
// Writes the records and leaves once the screen has faded. `isEfeThrough` is for a run that was
// resumed after its last square: it is summed up too, and there is no fade to wait for.
void DungeonResultEnd(gameSystem& game, bool isEfeThrough);
// Whether the run is over.
bool IsDungeonResultPhase(gameSystem& game);

// Adds to a statistic of the labyrinth.
void DungeonZukanDataAdd(gameSystem& game, int addMode, int add);
// Sets or improves one of its records.
void DungeonZukanDataSet(gameSystem& game, int setMode, int setValue);
// Whether a labyrinth has no fastest time at this difficulty yet.
bool IsDZukanClearTimeDefault(gameSystem& game, int dungeonIdx);
// Opens the next karma level after a clear at the highest.
void DungeonKarumaLvAdd(gameSystem& game, int dungeonIdx);
// Advances the achievements of a clear.
void DungeonClearJissekiChk(gameSystem& game);
// The floors behind the party: the current one too, unless it fell or gave up there.
int FloorsCompleted(const gameSystem& game);
// Records the cleared floor for the quests that ask for it, raising a goal's variable only.
void DungeonClearHensuuSet(gameSystem& game);
// Announces the side quests whose condition has just been met.
void SubQuestClrChk(gameSystem& game);

// Adds a finished floor's rewards to those won in the run.
void DungeonClearHousyuuSet(gameSystem& game);
// Adds a fallen enemy's coins to them.
void DungeonEmyDeathCoinSet(gameSystem& game);

// Releases the labyrinth's objects on the battle stage.
void DungeonEndObjectDelete(gameSystem& game);
// Returns from the deck viewer.
void DungeonDeckEnd(gameSystem& game);

}  // namespace cathedrion
