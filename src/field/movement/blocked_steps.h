#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// What a character does when the map blocks its step to `to`.
void MeetWall(gameSystem& game, int num, Pos2Int to);

// What it does when another character does.
void MeetCharacter(gameSystem& game, int num, Pos2Int to, int direction, int speed);

// Counts a step that led nowhere.
void CountBlockedStep(gameSystem& game, int num);

// Makes a thrown or sliding object a still one.
void ComeToRest(gameSystem& game, int num);

}  // namespace cathedrion
