#pragma once

#include <functional>

#include "playtest/bot/bot.h"
#include "playtest/driver.h"

// What a play script needs to follow the story from labyrinth to labyrinth.
namespace playtest {

// Reads every talk, notice and chart until the top menu or a run is ready for the player.
void ReadOn(Driver& driver);
// The same, but false as soon as `elsewhere` holds, or when nothing came.
bool ReadOnUntil(Driver& driver, const std::function<bool()>& elsewhere);

// Whether the home base's top menu waits for the player.
bool AtTopMenu(const Driver& driver);

// Goes from the top menu through the gate. Throws Failure when the labyrinth is not listed there.
void TakeGate(Driver& driver, int labyrinth);
// The same, but false, and back at the top menu, when the labyrinth is not listed.
bool TryGate(Driver& driver, int labyrinth);

// Stands in for a won run. The bot plays only the story's squares and the bosses, against enemies
// of one hit point; the scenes, the result and the way home are the game's own.
void RushRun(Driver& driver, BotOptions options);

}  // namespace playtest
