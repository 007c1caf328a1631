#pragma once

namespace cathedrion {

struct gameSystem;

// A character's row; the middle counts as the back in a party of fewer than three.
int GetBtlChrPos(gameSystem& game, int character);

// Lets the party run in.
void DungeonChrRun(gameSystem& game, int time, int wait, float offset_x);

// Moves members out of each other's rows, and gives the fighters their places.
void BtlChrPosDatSet(gameSystem& game);

// Finds the centre bone of a formation place's model.
void DungeonChrCenterBoneTransformIdxSet(gameSystem& game, int place);

// Lets the member in a place droop if it is badly hurt.
void DungeonChrStatusMotionChk(gameSystem& game, int place);

}  // namespace cathedrion
