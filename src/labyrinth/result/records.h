#pragma once

#include <string>
#include <vector>

namespace cathedrion {

struct gameSystem;

// What is known of each labyrinth: what is unlocked there, and the player's records. Those that
// depend on the difficulty are the current one's.

// The number of floors. Until the story is over the tower has five, unless `isMaxFloorChk`.
int GetDungeonKaisouMax(gameSystem& game, int dungeonIdx, bool isMaxFloorChk);

// Whether a map's runs get their themes by lot.
bool IsRandomDeckDungeon(int mapID);

// Whether a theme is unlocked.
bool ChkDeckUnLock(gameSystem& game, int idx);

// How many are.
int GetDeckTypeMax(gameSystem& game);

// A theme's short name.
std::u16string GetDeckThemeStr(int idx);

// Whether the theme may be chosen freely.
bool GetDungeonSelectTheme(gameSystem& game, int dungeonID);

// Whether karma may be chosen.
bool IsDungeonKarmaLVSet(gameSystem& game, int dungeonIdx);

// The highest level that may.
int GetDungeonSelectKarmaLV(gameSystem& game, int dungeonID);

// Runs, clears, and the most clears in a row.
int GetDungeonTryCount(gameSystem& game, int dungeonID);
int GetDungeonClearCount(gameSystem& game, int dungeonID);
int GetDungeonClearInALow(gameSystem& game, int dungeonID);

// Enemies, strong enemies and bosses defeated.
int GetDungeonEnemyKillCount(gameSystem& game, int dungeonID);
int GetDungeonEliteKillCount(gameSystem& game, int dungeonID);
int GetDungeonBossKillCount(gameSystem& game, int dungeonID);

// Squares finished.
int GetDungeonClearPieceCount(gameSystem& game, int dungeonID);

// The highest karma level cleared with a theme.
int GetDungeonClearKarmaLv(gameSystem& game, int dungeonID, int themeID);

// The clears with it.
int GetDungeonClearNum(gameSystem& game, int dungeonID, int themeID);

// Each of these, and the fastest time, as the screens show it.
std::u16string GetDungeonKaisouText(gameSystem& game, int dungeonID);
std::u16string GetDungeonTryCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonClearCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonClearInALowText(gameSystem& game, int dungeonID);
std::u16string GetDungeonEnemyKillCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonEliteKillCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonBossKillCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonClearPieceCountText(gameSystem& game, int dungeonID);
std::u16string GetDungeonClearTimeText(gameSystem& game, int dungeonID);
std::u16string GetDungeonClearKarmaLvText(gameSystem& game, int dungeonID, int themeID);
std::u16string GetDungeonSelectKarmaText(gameSystem& game, int dungeonID);
std::u16string GetDungeonSelectThemeText(gameSystem& game, int dungeonID);

// The labels of a labyrinth's details; `warpFlag` adds what may be chosen there.
std::vector<std::u16string> GetDungeonZukanTextTable(bool warpFlag);

// Their values.
std::vector<std::u16string> GetDungeonZukanTextTable2(gameSystem& game, int dungeonID,
                                                      bool warpFlag);

}  // namespace cathedrion
