#pragma once

#include <cstdint>
#include <span>

namespace cathedrion {

struct GameLib;

// Gives each tile a walk code, such that every tile_kind is one range of codes. `kinds` has one
// entry for each tile.
void AssignWalkCodes(GameLib& app, std::span<const int8_t> kinds);

}  // namespace cathedrion
