#pragma once

namespace cathedrion {

struct gameSystem;

constexpr int kBattleMapCount = 8;
constexpr float kSquareLength = 14.4f;  // by which the map slides from one square to the next
// The patterns that every background has: the first, and that of a labyrinth's last floor.
constexpr int kFirstMapPattern = 0;
constexpr int kLastFloorPattern = 2;

// Loads a battle background in one of its patterns; -1 stands for the first.
void Btl3DMapLoad(gameSystem& game, int field, int random_index, int pattern);

// The same.
void BtlMapLoad(gameSystem& game, int field, int random_index, int pattern);

// Loads the background of the current map, or uses the loaded one again. False when another has to
// go first: ask again in the next frame.
bool BtlMapLoad(gameSystem& game, int pattern);

// The background of the current map.
int BtlMapIdxGet(gameSystem& game);

// That of a map counted from 0, unless the current map chooses its own.
int BtlDungeonMapIdxGet(gameSystem& game, int map_index);

// Switches a map's "effect" and "option" objects as the graphics quality asks.
void BtlMapEffectActiveCtrl(gameSystem& game, int slot, bool is_init);

// Whether a map that is used again has them switched anew.
bool IsBtlMapEffectActiveReset(gameSystem& game);

// Places the map for the party's column of the labyrinth.
void DungeonMapStartPosSet(gameSystem& game);

// Slides it on by a square, or at the floor's end to the way out.
void BtlMapSlide(gameSystem& game, int time);

// Sets the lights for the background and the graphics quality.
void BtlDirectionalLightSet(gameSystem& game);

// Switches on a background's bloom and vignette.
void BtlImageEffectOn(gameSystem& game, int field);

}  // namespace cathedrion
