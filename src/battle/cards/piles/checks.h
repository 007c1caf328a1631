#pragma once

namespace cathedrion {

struct gameSystem;

// What `GetTefudaCardTypeNum` counts.
enum class HandType { kAttack = 1, kAttackOrHeal = 3 };
// What `ChkBochiCard` looks for.
enum class GraveyardHas { kSlash = 0, kAttack = 2 };

// How many cards of a type the hand holds, or one slot of it.
int GetTefudaCardTypeNum(gameSystem& game, HandType type, int slot);
// The hand cards, but for one slot, whose cost can change.
int GetCostChangeOKCardNum(gameSystem& game, int except_slot);
// Whether a hand card costs at least so much.
bool ChkTefudaCardCostAdove(gameSystem& game, int cost);
// Whether enough hand cards cost exactly so much, the card that asks aside.
bool ChkTefudaCardCost(gameSystem& game, int cost, int count);
// Whether an attack card in hand has exactly a power.
bool ChkTefudaCardPower(gameSystem& game, int power);
// Whether two hand cards exile themselves when used.
bool ChkTefudaCardKoukaJyogai(gameSystem& game);
// Whether a slot has a cost delta; for kNoSlot, whether any but `except_slot` has.
bool ChkTefudaCardChangeCost(gameSystem& game, int slot, int except_slot);
// The same for the power delta.
bool ChkTefudaCardChangePower(gameSystem& game, int slot, int except_slot);
// Whether exactly `count` hand cards have a cost.
bool ChkTefudaCardCostSame(gameSystem& game, int count, int cost);
// Whether `count` hand cards share any cost; with `except_own`, not counting one of `own_cost`.
bool ChkTefudaCardCostSame(gameSystem& game, int count, int own_cost, bool except_own);
// The first card that the hand holds `count` times, or kNoCard. `except_own` does not count one
// copy of the card that asks.
int GetTefudaCardNoSame(gameSystem& game, int count, bool except_own);

// Whether the graveyard holds such a card.
bool ChkBochiCard(gameSystem& game, GraveyardHas what);
// Whether the deck holds an attack card.
bool ChkDeckCardTypeAttack(gameSystem& game);
// Whether the deck holds a card, or for kNoCard any card of the hand.
bool SameNameDeckCardChk(gameSystem& game, int card);
// The exiled cards that an effect can bring back.
int GetJyogaiCardNum(gameSystem& game);
// The cards in hand, deck and graveyard.
int GetBtlAllCardNum(gameSystem& game);
// Whether those three have room for another.
bool HasRoomForCard(gameSystem& game);
// The filled sheep slots.
int GetHaveSheepCard(gameSystem& game);
// The first empty one, or kNoSlot.
int GetHaveSheepCardFreeIdx(gameSystem& game);

}  // namespace cathedrion
