#pragma once

namespace cathedrion {

struct gameSystem;

// The effects of karma.
namespace karma {
constexpr int kEnemyDamage = 4;
constexpr int kEnemyDamage2 = 5;
constexpr int kEnemyDamage3 = 6;
constexpr int kBossDamage = 32;
constexpr int kBossDamage2 = 33;
constexpr int kStrongEnemyDamage = 40;
constexpr int kStrongEnemyDamage2 = 41;
}  // namespace karma

// The value of a `karma` effect; 0 while it is not active.
int karma_kouka_chk(gameSystem& game, int karma_effect);

}  // namespace cathedrion
