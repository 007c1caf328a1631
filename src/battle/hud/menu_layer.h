#pragma once

namespace cathedrion {

struct gameSystem;

// The party's hit points, the command panel, and over them whatever screen the battle's step has.
void BtlMenuDraw(gameSystem& game);
// A page of advice after a defeat.
void BtlDeadEndHintDraw(gameSystem& game);
// The graveyard and the deck as lists, with a button where a card is to be picked from them.
void SkillBochiDraw(gameSystem& game);
void BtlDeckDraw(gameSystem& game);
// The choice of a relic.
void BtlHihouDraw(gameSystem& game);
// Whether the cards being chosen from the hand are to be exiled, not discarded.
bool GetSelectMode(gameSystem& game);
// Darkens the battle under a screen that takes all the attention.
void DimTwice(gameSystem& game);

// The graveyard's button and count. It swells when a card arrives.
void BtlBochiIconDraw(gameSystem& game, int x, int y, int key);
// A button of the header, dark when `key` is 0. Returns how far it is pressed in.
int BtlButtonIconDraw(gameSystem& game, int icon, int x, int y, int key, int scale);

}  // namespace cathedrion
