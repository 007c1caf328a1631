#pragma once

namespace cathedrion {

constexpr int kCellSize = 60;  // the side of a map cell, in pixels

}  // namespace cathedrion
