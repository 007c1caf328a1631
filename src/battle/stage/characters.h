#pragma once

namespace cathedrion {

struct gameSystem;

// Takes the party's models off the camera's layers.
void Btl74VisibleCamera(gameSystem& game, int menu_mode);

}  // namespace cathedrion
