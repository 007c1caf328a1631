#pragma once

namespace cathedrion {

struct gameSystem;

// Applies what monsters, relics, karma and the altar do as a battle opens, and gives the first
// mana.
void PhaBtlInitKoukaChk(gameSystem& game);

}  // namespace cathedrion
