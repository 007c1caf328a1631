#pragma once

// The hub of the gacha, the secret room and the roulette.
namespace cathedrion {

struct gameSystem;

// The hub's autosave, which writes the premium record too; `bdraw` shows the saved notice.
void requestSaveKakinShop(gameSystem& game, bool bdraw);

}  // namespace cathedrion
