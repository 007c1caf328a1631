/*
 * Gives four queries fixed answers, zero or false, whatever the arguments, and two further calls
 * empty bodies that leave the game state untouched.
 */
#include "labyrinth/floor/generation.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"

namespace cathedrion {

int GetDungeonPopCard(gameSystem&, int, bool) { return {}; }

bool IsDungeonAreaEnd(gameSystem&) { return {}; }

bool IsDungeonLastFloor(gameSystem&, int, bool) { return {}; }

bool IsDungeonLastArea(gameSystem&) { return {}; }

void DungeonAdvanceCell(gameSystem&) {}

void DungeonKaisouAdd(gameSystem&) {}

}  // namespace cathedrion
