#pragma once

// What the player is told of records that were set aside or could not be written.
namespace cathedrion {

struct gameSystem;

// Shows a banner for each record set aside since the last call, once the title has been reached,
// and one for each save that could not be written, at once. Runs every frame.
void TellOfRecordTrouble(gameSystem& game);

}  // namespace cathedrion
