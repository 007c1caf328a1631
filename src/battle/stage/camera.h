#pragma once

namespace cathedrion {

struct gameSystem;

// At start-up: puts the battle camera on "centerObj" and keeps it in `iCamera`.
void AttachBattleCamera(gameSystem& game);

}  // namespace cathedrion
