#pragma once

namespace cathedrion {

struct gameSystem;

// The model slot of a battler.
int Btl74IdxGet(gameSystem& game, int battler);

}  // namespace cathedrion
