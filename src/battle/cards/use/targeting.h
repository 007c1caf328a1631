#pragma once

namespace cathedrion {

struct gameSystem;

// How `GetBtlTargetEmy` picks.
enum class EnemyPick { kFirst = 0, kRandom = 1 };

// One frame of the hand's input: selects, drags and plays cards.
void BtlPlyCardUseCtrl(gameSystem& game);
// One frame of choosing the enemy for a card that waits for one.
void BtlTargetSelectionCtrl(gameSystem& game);
// Shows on the order bar what the selected card would do to the order.
void BtlActChgSkillTempSet(gameSystem& game);
// Whether cards are played by keys or by a double tap, rather than by a swipe.
bool IsCardKeyMode(gameSystem& game);
// Whether the key cursor may move over the hand.
bool IsAllowedToBtlCardIdxMove(gameSystem& game);
// Whether a pick from the hand, the deck or the graveyard is open.
bool SkillPhaseChk(gameSystem& game);
// Whether a double cast is pending, which keeps the player from the hand.
bool SkillUseTefudaCard(gameSystem& game);
// Slides a card back to its slot from the last touch less the grip, or from a point. The touch is
// taken as the display reports it, margins included. With `only_if_dragged` a card that has not
// followed the finger yet stays still.
void BtlCardDragBack(gameSystem& game, int slot, bool only_if_dragged);
void BtlCardDragBack(gameSystem& game, int slot, int x, int y, bool only_if_dragged);
// The entry of `btlSelectionPosTbl` for the next card that waits for its enemy.
int GetBtlSelectionCardPosIdx(gameSystem& game);
// A living enemy's battler.
int GetBtlTargetEmy(gameSystem& game, EnemyPick pick);
// The foremost living enemy that can be hurt.
int BtlEmyFastAreaTargetGet(gameSystem& game);
// The area of the enemy nearest to the last touch.
int GetTapNearEmyArea(gameSystem& game);
// Refuses a `battle_command` that cannot be given now, with the reason. True when it did.
bool IsBtlSelectCommandErr(gameSystem& game, int command);

}  // namespace cathedrion
