#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/cards/piles/pile_state.h"

namespace cathedrion {

struct gameSystem;

// What `GetTefudaNum` counts.
enum class HandCount {
  kAll = 0,
  kSlash = 1,
  kChain = 2,
  kUnplayable = 3,
  kKept = 4,
  kStrikesWhileHeld = 5,
  kLightSlash = 6,
  kFurtherBeasts = 7,  // copies of `card_id::kBeast` beyond the first
  kPair = 8,           // `card_id::kPairFirst` and kPairSecond
};
// What `GetTefudaCardIdx` picks.
enum class HandPick { kUsableAttack = 0, kStrongerAttack = 1 };
// What `GetBochiCardIdx` picks.
enum class GraveyardPick { kSlash = 0, kChain = 1, kUsableAttack = 2, kCardInUse = 3 };
// What `GetBochiCardNum` counts.
enum class GraveyardCount {
  kSlash = 0,
  kChain = 1,
  kEarlierAttacks = 2,
  kCoin = 4,
  kLightSlash = 5
};
// The `sought` of `GetBtlDeckCardIdx` that picks a chain card; 1 to 5 each name a card.
constexpr int kSeekChainCard = 0;

// The first empty hand slot, or kNoSlot.
int GetNoneTefudaIdx(gameSystem& game);
// The empty slots, and the locked ones.
int GetTefudaFreeNum(gameSystem& game);
int GetTefudaLockNum(gameSystem& game);
// How many such cards the hand holds.
int GetTefudaNum(gameSystem& game, HandCount what = HandCount::kAll);
// The cost of each hand card for the acting battler, -1 for no card.
PerHandSlot<int32_t> GetTefudaCardCost(gameSystem& game);
// The cost of the whole hand for a member; 0 for an enemy.
int GetTefudaCostTotal(gameSystem& game, int battler);
// The base id of each hand card, kNoCard for none.
PerHandSlot<int32_t> GetTefudaCardNo(gameSystem& game);
// Whether a hand card has an effect kind.
bool ChkTefudaSpecificCard(gameSystem& game, int effect_kind);
// Whether the hand holds a sheep card.
bool ChkTefudaCardTypeSheep(gameSystem& game);
// Whether an id is a sheep card, and not one of their spare rows.
bool IsSeepCard(int card);
// Whether another hand card costs as much as that in a slot.
bool ChkSelectCardCostSame(gameSystem& game, int slot);
// A random slot with such a card, or kNoSlot.
int GetTefudaCardIdx(gameSystem& game, HandPick what);

// Whether the deck holds any of some cards.
bool DeckCardChk(gameSystem& game, std::span<const int32_t> cards);
// The deck position of the card that a parameter seeks, or -1.
int GetBtlDeckCardIdx(gameSystem& game, int sought);
// The lowest attack card of the deck; position 0 when there is none.
int GetDeckCardTypeAttackTop(gameSystem& game);
// The position of a card in the run deck after skipping some copies of it, or -1.
int GetDeckCardIdx(gameSystem& game, int card, int skipped);
// The copies of a card in the deck and the graveyard, without its most recent cards.
int GetAllSameCardNum(gameSystem& game, int card, int recent_left_out);

// A graveyard position with such a card, never the most recent; -1 for none.
int GetBochiCardIdx(gameSystem& game, GraveyardPick what);
// How many such cards the graveyard holds.
int GetBochiCardNum(gameSystem& game, GraveyardCount what);
// Whether effects have sent two copies of a card to the graveyard in this action.
bool KoukaBochiSameCardChk(gameSystem& game);
// Whether effects can bring a card back from exile: any but those that do so themselves.
bool CanLeaveExile(int card);
// A random exile position whose card can be brought back, or -1.
int GetJyogaiCardIdx(gameSystem& game);

// The attack cards among those that this labyrinth offers.
std::vector<int> SetThemeAttackCardtbl(gameSystem& game);
// Whether a card's effect works on an enemy that takes 1 from every hit.
bool IsSkillMetalSkillOK(int card);
// How many cards may be picked from a reward.
int GetHousyuuValue(gameSystem& game);
// Counts an exile for the relic that spares every few. True when this one is spared.
bool BtlJyogaiCancelChk(gameSystem& game);
// The first cost that `count` hand cards share, the card in use included; 0 for none.
int GetHealMana(gameSystem& game, int count);
// The turns that the members have taken, in all.
int GetPlayerAllActTurn(gameSystem& game);
// The power of a card that acts from the deck or the graveyard.
int GetBochiHatudouCardPower(gameSystem& game, int card, int cost, int level);

}  // namespace cathedrion
