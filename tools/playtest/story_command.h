#pragma once

#include <ostream>

#include "playtest/driver.h"

// Plays the whole story as a player would: a new game, every chapter, the ending, and the game
// after it with the townspeople's requests.
namespace playtest {

struct StoryOptions {
  bool restarts = false;  // ends the game with no warning after every scene, and continues
  bool setbacks = false;  // loses or gives up the first run of each labyrinth, in turn
  int last_quest = 0;     // stops once this main quest is finished, from 1; 0 plays on to the end
};

// Throws Failure when the player is stranded: when no step that the game offers moves on.
void PlayStory(Driver& driver, const StoryOptions& options, std::ostream& out);

}  // namespace playtest
