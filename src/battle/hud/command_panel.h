#pragma once

namespace cathedrion {

struct gameSystem;

// The player's side of the screen: the end-turn and change buttons, the mana, the hand and the text
// of the active card.
void BtlCommandDraw(gameSystem& game);
// A brightness that dips from 100 to 69 and comes back, for what waits to be confirmed.
int PulsingBrightness(const gameSystem& game);

// Whether the party's side is acting, or an enemy.
bool IsBtlChrActionTurn(gameSystem& game);
bool IsBtlEmyActionTurn(gameSystem& game);
bool IsBtlEnemy(gameSystem& game, int battler);
// Whether the acting battler takes commands.
bool IsBtlCommandDraw(gameSystem& game);
// Whether the command being carried out is a card.
bool IsBtlSkillUse(gameSystem& game);

// The mana to which a member is refilled.
int GetBtlManaMax(gameSystem& game, int battler, bool is_turn_start);
// The mana that a formation change costs.
int GetBtlChangeCost(gameSystem& game);
// Whether a member can pay for a change, is not bound, and has somebody to change with.
bool IsBtlChangeUseOk(gameSystem& game, int battler);
// Whether no card of the hand can be used.
bool IsUnusableAllCard(gameSystem& game);
// How many lines a card's text has.
int GetBtlCardSetumeiGyou(int card);

// Whether the end-of-turn button is shown: not over the status list or the sheep dialog, nor while
// aiming.
bool IsAllowedToEndButtonDraw(gameSystem& game);
// Whether a tap on the enemies aims at one.
bool IsAllowedToEmyTapAreaSet(gameSystem& game);
// Registers the soft key that lies over the enemies.
void RegisterEnemyTapArea(gameSystem& game);

}  // namespace cathedrion
