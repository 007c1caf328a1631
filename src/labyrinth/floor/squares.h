#pragma once

namespace cathedrion {

// The kinds of square.
namespace square {
constexpr int kStrongEnemy = 1;
constexpr int kBoss = 2;
constexpr int kRareTreasure = 12;
constexpr int kStoryBoss = 19;
}  // namespace square

}  // namespace cathedrion
