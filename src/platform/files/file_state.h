#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct FileState {};

}  // namespace cathedrion
