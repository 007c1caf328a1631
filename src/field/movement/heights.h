#pragma once

namespace cathedrion {

struct gameSystem;

// The height level that is level with every other.
constexpr int kAnyLevel = 15;

// The height level of a cell; 0 outside the map.
int LevelOfCell(gameSystem& game, int mx, int my);

// Gives a character's corners the levels of the cells at its target.
void chr_height_set(gameSystem& game, int num);

// Gives them all one level.
void gchr_hig_set(gameSystem& game, int num, int hig);

// Whether they differ.
bool IsGchrHeightStep(gameSystem& game, int num);

// The lowest of them.
int GetGchrHeightLow(gameSystem& game, int num);

// The bridge that covers a cell, or -1.
int GetIdxOnMLCData(gameSystem& game, int mx, int my);

// Whether there is one.
bool IsOnMLCData(gameSystem& game, int mx, int my);

// Whether a figure touches a bridge: any for `height` -1, else one above that level, or with `isUp`
// one that is not.
bool IsCharMultiLevelCrossing(gameSystem& game, int cx, int cy, bool isHeadCheck, int height,
                              bool isUp);

// The same for the player and the followers, at the player's level.
bool IsFairyMultiLevelCrossing(gameSystem& game, bool isUp);

// Notes that the player has come out from under a bridge.
void UpdateMultiLevelCrossing(gameSystem& game);

}  // namespace cathedrion
