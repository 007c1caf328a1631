#pragma once

namespace cathedrion {

struct gameSystem;

// Which counter the requester of an effect raises, and its end lowers again.
enum class EffectClass {
  kUncounted = 0,
  kFirst = 1,   // `req_efe_idx`: flows wait for it
  kSecond = 2,  // `req_efe_idx2`: a battle goes on meanwhile
};

// Counts an effect as ended; true when that has brought a counter to 0. A few effects are requested
// under either class, so one whose own counter is spent settles the other.
bool CountEffectEnd(gameSystem& game, EffectClass effect_class);

}  // namespace cathedrion
