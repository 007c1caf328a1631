#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct SettingsState {};

}  // namespace cathedrion
