#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct CollectionState {};

}  // namespace cathedrion
