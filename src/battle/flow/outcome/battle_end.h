#pragma once

namespace cathedrion {

struct gameSystem;

// Switches the battle's presentation off.
void PhaBtlEndInit(gameSystem& game);
// Puts the party back in order, releases the scene and tells the labyrinth where to go on.
void PhaBtlEndCtrl(gameSystem& game);

// Sends the labyrinth on with the event that started the battle.
void ResumeLabyrinthEvent(gameSystem& game);
// Books the premium currency that the battle has cost.
void BookPremiumCurrency(gameSystem& game);

}  // namespace cathedrion
