#pragma once

namespace cathedrion {

struct gameSystem;

// At start-up: puts the battle camera on "centerObj" and keeps it in `iCamera`.
void AttachBattleCamera(gameSystem& game);

// Ends the glide of `iCamera`, if there is one.
void StopCameraGlide(gameSystem& game);

}  // namespace cathedrion
