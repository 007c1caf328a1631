#pragma once

#include <cstdint>
#include <string>

namespace cathedrion {

struct gameSystem;

// The caption of a play statistic.
std::u16string GetInfoText(int idx);

// Its value.
int64_t JouhouDataGet(gameSystem& game, int listIdx);

}  // namespace cathedrion
