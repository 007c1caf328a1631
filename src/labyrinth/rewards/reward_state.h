#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RewardState {};

}  // namespace cathedrion
