#pragma once

namespace cathedrion {

struct gameSystem;

// Applies what a card does on entering a hand slot. `is_non_skill` says that no effect drew it.
void BtlDrawCardKoukaChk(gameSystem& game, int card, int slot, bool is_non_skill);

// Adds a sheep card to the run deck, unless that is full.
void SheepCardDeckAdd(gameSystem& game, int card);

}  // namespace cathedrion
