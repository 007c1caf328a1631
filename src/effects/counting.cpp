#include "effects/counting.h"

#include <utility>

#include "shell/game_system.h"

namespace cathedrion {

bool CountEffectEnd(gameSystem& game, EffectClass effect_class) {
  if (effect_class == EffectClass::kUncounted) return false;
  int32_t* own = &game.req_efe_idx;
  int32_t* other = &game.req_efe_idx2;
  if (effect_class == EffectClass::kSecond) std::swap(own, other);
  int32_t& counter = *own > 0 ? *own : *other;
  return counter > 0 && --counter == 0;
}

}  // namespace cathedrion
