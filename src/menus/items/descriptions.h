#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// A card's or skill's name; empty for -1.
std::u16string GetSkillName(int card);

}  // namespace cathedrion
