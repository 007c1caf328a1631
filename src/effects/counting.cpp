/*
 * Lowers one of two counters when an effect ends and reports when it reaches 0.
 */
#include "effects/counting.h"

#include "shell/game_system.h"

namespace cathedrion {

bool CountEffectEnd(gameSystem& game, EffectClass effect_class) {
  if (effect_class == EffectClass::kUncounted) return false;
  int32_t& counter = effect_class == EffectClass::kFirst ? game.req_efe_idx : game.req_efe_idx2;
  // From 0 it goes to -1 and gives false.
  return --counter == 0;
}

}  // namespace cathedrion
