#pragma once

#include "playtest/bot/bot.h"

namespace playtest {

// The bot between battles: makes the one touch that the labyrinth's screen is waiting for, if
// there is any.
void Explore(Driver& driver, const BotOptions& options);

}  // namespace playtest
