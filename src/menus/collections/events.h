#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// The name of a labyrinth event in its list.
std::u16string GetEventName(gameSystem& game, int eventID);

}  // namespace cathedrion
