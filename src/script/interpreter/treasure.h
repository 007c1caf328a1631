#pragma once

namespace cathedrion {

struct gameSystem;

// Hands over the content of the event's box and prepares the texts of its message. The cell at
// `cell` receives the item found.
void OpenTreasureBox(gameSystem& game, int cell);
// Chooses the wording of the treasure message for an item.
void TboxMsgModeSet(gameSystem& game, int itemIdx);
// Notes whether the box gave its content.
void checkGetItemTbox(gameSystem& game);

}  // namespace cathedrion
