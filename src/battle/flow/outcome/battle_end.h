#pragma once

namespace cathedrion {

struct gameSystem;

// Switches the battle's presentation off.
void PhaBtlEndInit(gameSystem& game);
// Puts the party back in order, releases the scene and tells the labyrinth where to go on.
void PhaBtlEndCtrl(gameSystem& game);

}  // namespace cathedrion
