#pragma once

namespace cathedrion {

struct gameSystem;

// Hides the character that triggers warps.
void worp_chr_clr(gameSystem& game);

}  // namespace cathedrion
