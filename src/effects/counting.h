#pragma once

namespace cathedrion {

struct gameSystem;

// Which counter the requester of an effect raises, and its end lowers again.
enum class EffectClass {
  kUncounted = 0,
  kFirst = 1,   // `req_efe_idx`: flows wait for it
  kSecond = 2,  // `req_efe_idx2`: a battle goes on meanwhile
};

// Counts an effect as ended; true when that has brought a counter to 0. One template serves both
// classes for some effects: the haste burst is awaited at the end of a turn, yet played beside the
// action when a skill or a change of rows hastens someone, and its end lowers one counter only. So
// an end whose own counter is spent settles the other, and one that finds both spent changes
// nothing; else the counter raised for it would stay up, and a flow waiting for 0 would wait for
// ever.
bool CountEffectEnd(gameSystem& game, EffectClass effect_class);

}  // namespace cathedrion
