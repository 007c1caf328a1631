/*
 * Declares an empty struct, so a value of it holds no data.
 */
#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct ResultState {};

}  // namespace cathedrion
