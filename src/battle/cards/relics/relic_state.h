#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RelicState {};

}  // namespace cathedrion
