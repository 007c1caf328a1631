#pragma once

namespace cathedrion {

struct gameSystem;

// Clears the counters of the roulette.
void RouletteDatInit(gameSystem& game);

// The daily roulette, a page of the shop hub.
void RouletteInit(gameSystem& game);
void RouletteCtrl(gameSystem& game);
void RouletteDraw(gameSystem& game);

// Leaves it, unless a prize is still to be announced.
void RouletteEnd(gameSystem& game);

// Whether receiving a prize would pass its cap.
bool RouletteGetItemMaxChk(gameSystem& game, int itemNo, int getNum);

// Pays `item_chk_cnt` of an item, unless `MaxChack`.
void RouletteGetItem(gameSystem& game, int GetItem, bool MaxChack);

// Saves all that a spin has changed.
void RouletteSaveFirst(gameSystem& game);

// Goes on to the save screen, once the shop hub has been introduced.
void Roulette_chk_ctrl(gameSystem& game);

// Opens the save screen.
void RouletteSave(gameSystem& game);

// Gives the shopkeeper the next line and another expression.
void setupSaveChar(gameSystem& game);

}  // namespace cathedrion
