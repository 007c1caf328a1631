#pragma once

#include <cstdint>

#include "playtest/driver.h"

namespace playtest {

// Sends random taps, drags, keys, pauses and restarts for that many frames. The same seed sends
// the same ones. A game that is quit is started again.
void RunMonkey(Driver& driver, int frames, uint32_t seed);

}  // namespace playtest
