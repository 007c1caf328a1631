#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct DeviceState {};

}  // namespace cathedrion
