/*
 * Answers questions about the hand, the deck, the graveyard and the exile pile without moving a
 * card. Most answers come from one of three helpers: the first position of an id, a count, or a
 * random position that passes a test. A random pick advances the game's random sequence, but only
 * when there is something to pick, so an added or dropped call can change later results.
 * BtlJyogaiCancelChk is no plain question either, since it advances a relic's counter.
 */
#include "battle/cards/piles/queries.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/triggers/relic_counters.h"
#include "economy/secret_room.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The cards that `GetBtlDeckCardIdx` seeks for 1 to 5.
constexpr std::array kSoughtCards = {230, 247, 265, 276, 256};

int PositionOf(std::span<const int16_t> cards, int card) {
  const auto found = std::ranges::find(cards, card);
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

int CopiesOf(std::span<const int16_t> cards, int card) {
  return static_cast<int>(std::ranges::count(cards, card));
}

template <typename Test>
int CountCards(std::span<const int16_t> cards, Test test) {
  return static_cast<int>(std::ranges::count_if(cards, test));
}

// Draws no number when no position passes.
template <typename Test>
int RandomPosition(gameSystem& game, int count, Test test) {
  std::vector<int> candidates;
  for (int position = 0; position < count; ++position) {
    if (test(position)) candidates.push_back(position);
  }
  // One draw chooses among the collected positions: with 1, 4 and 6 collected, a draw of 8 gives 8
  // % 3 = 2 and so position 6.
  return candidates.empty() ? -1 : candidates[srnd(game) % std::ssize(candidates)];
}

// The newest cards lie at the end. Of 5 cards with `recent` 2, the first 3 remain; when `recent`
// exceeds the size, the clamp gives an empty view instead of a negative length.
std::span<const int16_t> GraveyardBefore(gameSystem& game, int recent) {
  const Pile graveyard = Graveyard(game);
  return graveyard.ids.first(std::clamp(graveyard.size() - recent, 0, graveyard.size()));
}

bool IsUsableAttack(gameSystem& game, int card, int slot) {
  return IsAttackCard(card) &&
         IsBtlSkillUseOK(game, ActingBattler(game), card, UseCheck::kWithoutMana, slot,
                         game.gameLibWork.btl_cash_area_idx, false);
}

bool Counts(const PileCard& card, HandCount what) {
  switch (what) {
    case HandCount::kAll: return true;
    case HandCount::kSlash: return IsSlashCard(card.id);
    case HandCount::kChain: return IsChainCard(card.id);
    case HandCount::kUnplayable: return HasEffect(card.id, effect::kUnplayable);
    case HandCount::kKept: return card.flags & card_flg::kAnyKept;
    case HandCount::kStrikesWhileHeld: return HasEffect(card.id, effect::kStrikesWhileHeld);
    case HandCount::kLightSlash: return card.id == card_id::kLightSlash;
    // Accepts the first copy too; GetTefudaNum subtracts it afterwards.
    case HandCount::kFurtherBeasts: return card.id == card_id::kBeast;
    case HandCount::kPair: return card.id == card_id::kPairFirst || card.id == card_id::kPairSecond;
  }
  return false;
}

}  // namespace

int GetNoneTefudaIdx(gameSystem& game) { return PositionOf(Hand(game).ids, kNoCard); }

int GetTefudaFreeNum(gameSystem& game) { return CopiesOf(Hand(game).ids, kNoCard); }

int GetTefudaLockNum(gameSystem& game) { return CopiesOf(Hand(game).ids, kLockedSlot); }

int GetTefudaNum(gameSystem& game, HandCount what) {
  const int count = CountInHand(game, [&](int slot) { return Counts(Hand(game)[slot], what); });
  // Three copies count as 2. Without the lower bound, a hand with no copy would give -1.
  return what == HandCount::kFurtherBeasts ? std::max(count - 1, 0) : count;
}

PerHandSlot<int32_t> GetTefudaCardCost(gameSystem& game) {
  PerHandSlot<int32_t> costs;
  // Slots without a card need a mark of their own, because 0 is a real cost.
  costs.fill(-1);
  for (const int slot : HeldSlots(game)) costs[slot] = HandCardCost(game, slot);
  return costs;
}

int GetTefudaCostTotal(gameSystem& game, int battler) {
  if (IsEnemy(game, battler)) return 0;
  int total = 0;
  for (const int slot : HeldSlots(game)) {
    total += GetBtlCardCost(game, battler, Hand(game).ids[slot], slot, 0);
  }
  return total;
}

PerHandSlot<int32_t> GetTefudaCardNo(gameSystem& game) {
  PerHandSlot<int32_t> cards;
  cards.fill(kNoCard);
  for (const int slot : HeldSlots(game)) cards[slot] = GetSkillNoBeforeChange(Hand(game).ids[slot]);
  return cards;
}

bool ChkTefudaSpecificCard(gameSystem& game, int effect_kind) {
  return std::ranges::any_of(Hand(game).ids,
                             [=](int card) { return HasEffect(card, effect_kind); });
}

bool ChkTefudaCardTypeSheep(gameSystem& game) {
  return std::ranges::any_of(Hand(game).ids, IsSeepCard);
}

bool IsSeepCard(int card) { return card >= card_id::kFirstSheep && card <= card_id::kLastSheep; }

bool ChkSelectCardCostSame(gameSystem& game, int slot) {
  const int cost = HandCardCost(game, slot);
  return CountInHand(game, [&](int other) {
           // The slot itself is left out, as its cost would otherwise always match.
           return other != slot && HandCardCost(game, other) == cost;
         }) > 0;
}

int GetTefudaCardIdx(gameSystem& game, HandPick what) {
  // Goes over all slots and not just the held ones, so the tests also meet the ids that mark empty
  // and locked slots.
  return RandomPosition(game, kHandSlots, [&](int slot) {
    const int card = Hand(game).ids[slot];
    if (what == HandPick::kUsableAttack) return IsUsableAttack(game, card, slot);
    // Strictly more: an attack whose power equals keep_power is not picked.
    return IsAttackCard(card) && HandCardPower(game, slot) > game.gameLibWork.keep_power;
  });
}

bool DeckCardChk(gameSystem& game, std::span<const int32_t> cards) {
  return std::ranges::any_of(Deck(game).cards(), [&](int card) { return IsListed(cards, card); });
}

int GetBtlDeckCardIdx(gameSystem& game, int sought) {
  const Pile deck = Deck(game);
  if (sought == kSeekChainCard) {
    return RandomPosition(game, deck.size(),
                          [&](int position) { return IsChainCard(deck.ids[position]); });
  }
  // Here `sought` counts from 1, so 2 seeks kSoughtCards[1], card 247. Any other number finds
  // nothing. Unlike the chain search, this takes the lowest matching position and draws no random
  // number.
  if (sought < 1 || sought > std::ssize(kSoughtCards)) return -1;
  return PositionOf(deck.cards(), kSoughtCards[sought - 1]);
}

int GetDeckCardTypeAttackTop(gameSystem& game) {
  const Pile deck = Deck(game);
  // Searches from the last position towards the front and stops before 0, which is the answer in
  // any case. A result of 0 therefore does not prove that the first card is an attack, or even
  // that the deck has a card.
  for (int position = deck.size() - 1; position > 0; --position) {
    if (IsAttackCard(deck.ids[position])) return position;
  }
  return 0;
}

int GetDeckCardIdx(gameSystem& game, int card, int skipped) {
  const auto& save = game.gameLibWork.scr_hensu;
  for (int position = 0; position < save[var::kRunDeckSize]; ++position) {
    // `skipped` is tested and lowered only when the id matches. With copies at 2 and 5 and
    // `skipped` 1, position 2 uses up the skip and 5 is returned.
    if (save[var::kRunDeck + position] == card && skipped-- == 0) return position;
  }
  return -1;
}

int GetAllSameCardNum(gameSystem& game, int card, int recent_left_out) {
  return CopiesOf(Deck(game).cards(), card) +
         CopiesOf(GraveyardBefore(game, recent_left_out), card);
}

int GetBochiCardIdx(gameSystem& game, GraveyardPick what) {
  const auto cards = GraveyardBefore(game, 1);
  // Takes the oldest match, without a random number.
  if (what == GraveyardPick::kCardInUse) return PositionOf(cards, game.gameLibWork.selectSkillIdx);
  return RandomPosition(game, static_cast<int>(cards.size()), [&](int position) {
    const int card = cards[position];
    if (what == GraveyardPick::kSlash) return IsSlashCard(card);
    if (what == GraveyardPick::kChain) return IsChainCard(card) && card != card_id::kChainRecovery;
    // A graveyard card has no hand slot, hence kNoSlot. Cards that are cast from the graveyard by
    // their own effect are not candidates.
    return !HasEffect(card, effect::kCastFromGraveyard) && IsUsableAttack(game, card, kNoSlot);
  });
}

int GetBochiCardNum(gameSystem& game, GraveyardCount what) {
  const auto cards = Graveyard(game).cards();
  switch (what) {
    case GraveyardCount::kSlash: return CountCards(cards, IsSlashCard);
    case GraveyardCount::kChain: return CountCards(cards, IsChainCard);
    // Leaves out the newest card of the graveyard, whatever it is; the other cases count the whole
    // pile.
    case GraveyardCount::kEarlierAttacks: return CountCards(GraveyardBefore(game, 1), IsAttackCard);
    case GraveyardCount::kCoin:
      return CountCards(cards, [](int card) { return IsListed(GDAT::skillZeniNoTbl, card); });
    case GraveyardCount::kLightSlash: return CopiesOf(cards, card_id::kLightSlash);
  }
  // Reached by a number that no enumerator has, such as 3.
  return 0;
}

bool KoukaBochiSameCardChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The bound keeps the view within kPileSize when the counter has gone higher.
  const auto cards =
      std::span(app.btl_kouka_bochi_card).first(std::min(app.btl_kouka_bochi_card_num, kPileSize));
  // Each card also finds itself, so only a count above 1 means a second copy.
  return std::ranges::any_of(cards, [&](int card) { return CopiesOf(cards, card) > 1; });
}

bool CanLeaveExile(int card) {
  // IsCard has to pass before the id may be used to look up a row. Only effect_a is compared.
  return IsCard(card) && RowOf(card).effect_a != effect::kRecoverExiled;
}

int GetJyogaiCardIdx(gameSystem& game) {
  const Pile exile = ExilePile(game);
  return RandomPosition(game, exile.size(),
                        [&](int position) { return CanLeaveExile(exile.ids[position]); });
}

std::vector<int> SetThemeAttackCardtbl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  std::vector<int> attacks;
  std::ranges::copy_if(std::span(app.cardList).first(app.cardListMax), std::back_inserter(attacks),
                       IsAttackCard);
  return attacks;
}

bool IsSkillMetalSkillOK(int card) {
  return HasAnyEffect(card, {effect::kSteal, effect::kPiercesMetal, effect::kShieldFromPlan,
                             effect::kDrawChain, effect::kCastSameName, effect::kCopiesToGraveyard,
                             effect::kCallAllies, effect::kCallAlly, effect::kReturnsToHand});
}

// One pick is the base, and the relic's value comes on top: a value of 2 allows 3 picks.
int GetHousyuuValue(gameSystem& game) { return HihouKoukaChk(game, relic::kExtraRewardPicks) + 1; }

bool BtlJyogaiCancelChk(gameSystem& game) {
  // Call it once for each exile that is really due, since every call counts towards the relic's
  // next spared card.
  return HihouDataCtrl(game, relic::kSpareFromExile, 1,
                       HihouKoukaChk(game, relic::kSpareFromExile));
}

int GetHealMana(gameSystem& game, int count) {
  const auto& app = game.gameLibWork;
  for (const int cost : app.tefuda_card_cost_tbl) {
    // The card in use adds one to the cards of its cost. With hand costs 2, 1 and 2, keep_cost 2
    // and `count` 3, cost 2 reaches 2 + 1 = 3 and is returned.
    const int in_use = cost == app.keep_cost ? 1 : 0;
    // Entries of -1 are skipped, or slots without a card would count as sharing a cost.
    if (cost != -1 && std::ranges::count(app.tefuda_card_cost_tbl, cost) + in_use >= count)
      return cost;
  }
  return 0;
}

int GetPlayerAllActTurn(gameSystem& game) {
  const auto& turns = game.gameLibWork.btl_chr_turn;
  // The members' counters come first in the table, so the sum stops after PartyCount entries and
  // leaves out the enemies.
  return std::accumulate(turns.begin(), turns.begin() + PartyCount(game), 0);
}

int GetBochiHatudouCardPower(gameSystem& game, int card, int cost, int level) {
  // Such a card has no hand slot, so no slot's power change enters the sum. `cost` matters only
  // for the relic bonus.
  return BasePower(card, level) + GetHimituValue(game, boost::kAttackPower) +
         RelicPowerBonus(game, card, cost);
}

}  // namespace cathedrion
