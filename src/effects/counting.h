#pragma once

namespace cathedrion {

struct gameSystem;

// Which counter the requester of an effect raises, and its end lowers again.
enum class EffectClass {
  kUncounted = 0,
  kFirst = 1,   // `req_efe_idx`: flows wait for it
  kSecond = 2,  // `req_efe_idx2`: a battle goes on meanwhile
};

// Counts an effect as ended: it lowers the counter of its class, also below 0, and says whether
// that has brought the counter to 0. The requester raised the same counter, so a template serves
// one class only.
bool CountEffectEnd(gameSystem& game, EffectClass effect_class);

}  // namespace cathedrion
