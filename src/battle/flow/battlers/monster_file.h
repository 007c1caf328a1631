#pragma once

#include <cstdint>
#include <span>

#include "battle/flow/battlers/monster_record.h"

namespace cathedrion {

struct gameSystem;

// A monster's record from the monster table and the bytes of the monster data file. What the file
// does not hold is logged and left at 0.
MonsterRecord AssembleMonsterRecord(int monster, std::span<const int8_t> file);
// The monster data file, which stays in `any_buff` until the next read; empty when it cannot be
// used.
std::span<const int8_t> ReadMonsterFile(gameSystem& game);

}  // namespace cathedrion
