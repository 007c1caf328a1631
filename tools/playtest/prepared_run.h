#pragma once

#include "playtest/driver.h"

namespace playtest {

// Puts the party in the middle of the first room of its map, where a save may place it.
void StandInFirstRoom(cathedrion::gameSystem& game);

// The player who is about to enter a labyrinth.
struct Preparation {
  int labyrinth = 1;
  // Of the cards and relics beyond those that a theme starts with, and of the stickers.
  int collection_percent = 0;
  bool easy = false;
};

// Writes an auto-save of that player, and continues it from the title. The beginner's cave is
// entered by the hero alone, with its lessons; any other labyrinth by the whole party after the
// story, with every theme and karma level open.
void EnterPreparedRun(Driver& driver, const Preparation& preparation);

}  // namespace playtest
