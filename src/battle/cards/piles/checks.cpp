/*
 * Answers yes-or-no and how-many questions about the hand and the piles, and assigns nothing to
 * them. Most hand checks pass a test on a slot to `CountInHand` and compare the count. The checks
 * for shared costs and equal cards read `tefuda_card_cost_tbl` and `tefuda_card_no_tbl` instead,
 * so those tables must be rebuilt after a change of the hand before these answers are right.
 */
#include "battle/cards/piles/checks.h"

#include <algorithm>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// A view into the script variables, not a copy; an entry of `kNoCard` is an empty slot.
std::span<const int16_t> SheepSlots(gameSystem& game) {
  return std::span(game.gameLibWork.scr_hensu).subspan(var::kSheepCards, kSheepSlots);
}

// Raised and lowered values both count. The excepted slot is left out even if it is the one with a
// change.
bool AnyOtherHasDelta(gameSystem& game, std::span<const int16_t> deltas, int except_slot) {
  return CountInHand(game, [&](int slot) { return slot != except_slot && deltas[slot] != 0; }) > 0;
}

}  // namespace

// Attacks count for both types and heals just for `kAttackOrHeal`. With a slot given, the result
// is 0 or 1.
int GetTefudaCardTypeNum(gameSystem& game, HandType type, int slot) {
  return CountInHand(game, [&](int held) {
    const int card = Hand(game).ids[held];
    const bool counts = IsAttackCard(card) ||
                        (type == HandType::kAttackOrHeal && RowOf(card).kind == card_kind::kHeal);
    return counts && (slot == kNoSlot || held == slot);
  });
}

int GetCostChangeOKCardNum(gameSystem& game, int except_slot) {
  return CountInHand(game, [&](int slot) {
    return slot != except_slot && !IsNotCostChangeCard(Hand(game).ids[slot]);
  });
}

bool ChkTefudaCardCostAdove(gameSystem& game, int cost) {
  return CountInHand(game, [&](int slot) { return HandCardCost(game, slot) >= cost; }) > 0;
}

bool ChkTefudaCardCost(gameSystem& game, int cost, int count) {
  const auto ids = Hand(game).ids;
  // Without the asking card in hand, `find` gives the end, an index that no slot has, so nothing
  // is left out. Of several copies just the first is left out: with costs 1, 1 and 0 and the asker
  // in slot 0, one card costs 1.
  const auto asking_slot = std::ranges::find(ids, card_id::kCheapCopy) - ids.begin();
  return CountInHand(game, [&](int slot) {
           return slot != asking_slot && HandCardCost(game, slot) == cost;
         }) >= count;
}

bool ChkTefudaCardPower(gameSystem& game, int power) {
  return CountInHand(game, [&](int slot) {
           return IsAttackCard(Hand(game).ids[slot]) && HandCardPower(game, slot) == power;
         }) > 0;
}

// No slot is left out, so a single exiling card is not enough.
bool ChkTefudaCardKoukaJyogai(gameSystem& game) {
  return CountInHand(game, [&](int slot) { return ExilesWhenPlayed(game, slot); }) >= 2;
}

bool ChkTefudaCardChangeCost(gameSystem& game, int slot, int except_slot) {
  const CardSlots hand = Hand(game);
  if (slot == kNoSlot) return AnyOtherHasDelta(game, hand.cost_deltas, except_slot);
  // A slot with a negative id answers false, whatever delta it still holds.
  return hand.ids[slot] >= 0 && hand.cost_deltas[slot] != 0;
}

bool ChkTefudaCardChangePower(gameSystem& game, int slot, int except_slot) {
  const CardSlots hand = Hand(game);
  if (slot == kNoSlot) return AnyOtherHasDelta(game, hand.power_deltas, except_slot);
  return hand.power_deltas[slot] != 0;
}

// Exactly, not at least: costs of 1, 1 and 1 fail for a `count` of 2.
bool ChkTefudaCardCostSame(gameSystem& game, int count, int cost) {
  return std::ranges::count(game.gameLibWork.tefuda_card_cost_tbl, cost) == count;
}

bool ChkTefudaCardCostSame(gameSystem& game, int count, int own_cost, bool except_own) {
  const auto& costs = game.gameLibWork.tefuda_card_cost_tbl;
  return std::ranges::any_of(costs, [&](int cost) {
    const auto sharing = std::ranges::count(costs, cost);
    // The asker's own cost needs one card more than `count`, which discounts the asker itself.
    // With costs 2, 2 and 1 and a `count` of 2, the answer is true, but false when the asker costs
    // 2 and is excepted. Entries of -1 stand for no cost and must not match each other.
    return except_own && cost == own_cost ? sharing > count : cost != -1 && sharing >= count;
  });
}

int GetTefudaCardNoSame(gameSystem& game, int count, bool except_own) {
  const auto& cards = game.gameLibWork.tefuda_card_no_tbl;
  for (const int card : cards) {
    // Just `kNamesakes` has a copy taken off: two of them count as 1 and fail for a `count` of 2,
    // while two of another card pass.
    const int own = except_own && card == card_id::kNamesakes ? 1 : 0;
    if (card != kNoCard && std::ranges::count(cards, card) - own >= count) return card;
  }
  return kNoCard;
}

bool ChkBochiCard(gameSystem& game, GraveyardHas what) {
  return std::ranges::any_of(Graveyard(game).cards(),
                             what == GraveyardHas::kSlash ? IsSlashCard : IsAttackCard);
}

bool ChkDeckCardTypeAttack(gameSystem& game) {
  return std::ranges::any_of(Deck(game).cards(), IsAttackCard);
}

bool SameNameDeckCardChk(gameSystem& game, int card) {
  const auto deck = Deck(game).cards();
  if (card != kNoCard) return IsListed(deck, card);
  return CountInHand(game, [&](int slot) { return IsListed(deck, Hand(game).ids[slot]); }) > 0;
}

// Can be less than the size of the exile pile, so it does not serve as a bound for positions in
// it.
int GetJyogaiCardNum(gameSystem& game) {
  return static_cast<int>(std::ranges::count_if(ExilePile(game).cards(), CanLeaveExile));
}

int GetBtlAllCardNum(gameSystem& game) {
  return GetTefudaNum(game) + Graveyard(game).size() + Deck(game).size();
}

// One pile's size is the limit for the three together. Exiled cards are not in the sum, so each
// one that comes back takes up room.
bool HasRoomForCard(gameSystem& game) { return GetBtlAllCardNum(game) < kPileSize; }

// Slots can have gaps: with the first and third filled and the second empty, this gives 2 while
// the first free index is 1. The count is therefore no index for the next card.
int GetHaveSheepCard(gameSystem& game) {
  return kSheepSlots - static_cast<int>(std::ranges::count(SheepSlots(game), kNoCard));
}

int GetHaveSheepCardFreeIdx(gameSystem& game) {
  const auto slots = SheepSlots(game);
  const auto free = std::ranges::find(slots, kNoCard);
  return free == slots.end() ? kNoSlot : static_cast<int>(free - slots.begin());
}

}  // namespace cathedrion
