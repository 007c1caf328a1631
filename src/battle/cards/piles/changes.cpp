/*
 * Changes the cost and power deltas that lie beside the cards in each pile; a card's table values
 * stay as they are. The functions for the single piles lead to `ChangeCost` and `ChangePower`,
 * which keep the limits, and `ScaledChange` applies the doubling relic. A cost change in the hand
 * does more: it can set off a reflection and then rebuilds the hand's cost table. The last two
 * functions walk the battle's cards to end a turn's flags and to save growth.
 */
#include "battle/cards/piles/changes.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Limits the resulting power, not the delta: a card with a base of 20 can carry a delta of up to
// 9979.
constexpr int kMaxPower = 9999;

// Reductions double as well: -2 becomes -4.
int ScaledChange(gameSystem& game, int change) {
  return HihouKoukaChk(game, relic::kDoubleCardChanges, true) != 0 ? 2 * change : change;
}

// With a base of 3, a delta of -1 and a change of -4, the sum of -5 is held at -3 and the cost is
// 0. What goes beyond is not remembered, so a later +1 makes the cost 1.
void ChangeCost(int16_t& delta, int change, int base) {
  delta = static_cast<int16_t>(std::max(delta + change, -base));
}

// Base 20, delta 5, fixed 3 and a change of 4 that the relic doubles to 8 give a power of 36,
// stored as a delta of 16. The base is added and taken off again, so `level` makes a difference
// just where the clamp cuts in.
void ChangePower(gameSystem& game, const CardSlots& cards, int position, int change,
                 int fixed_change, int level) {
  if (!IsCard(cards.ids[position])) return;
  const int base = BasePower(cards.ids[position], level);
  const int power = base + cards.power_deltas[position] + fixed_change + ScaledChange(game, change);
  cards.power_deltas[position] =
      static_cast<int16_t>(std::clamp(power, -kMaxPower, kMaxPower) - base);
}

}  // namespace

void BtlTefudaCardCostChange(gameSystem& game, int slot, int change, int fixed_change,
                             bool by_card) {
  const PileCard card = Hand(game)[slot];
  if (!IsCard(card.id)) return;
  // The delta must be written first: the reflection below tests the cost that results from it. The
  // table is built last because the reflection can reset the slot's cost change.
  ChangeCost(Hand(game).cost_deltas[slot],
             fixed_change + (by_card ? ScaledChange(game, change) : change),
             BaseCost(card.id, card.level));
  if (HasEffect(card.id, effect::kReflectWhenFree)) {
    BtlForwardAddReflect(game, ActingBattler(game), card.id, card.level, slot);
  }
  game.gameLibWork.tefuda_card_cost_tbl = GetTefudaCardCost(game);
}

// `position` must hold a card, as its id is looked up without a test.
void BtlBochiCardCostChange(gameSystem& game, int position, int change, int fixed_change) {
  const Pile graveyard = Graveyard(game);
  ChangeCost(graveyard.cost_deltas[position], fixed_change + ScaledChange(game, change),
             RowOf(graveyard.ids[position]).cost);
}

void BtlTefudaCardPowerChange(gameSystem& game, int slot, int change, int fixed_change) {
  ChangePower(game, Hand(game), slot, change, fixed_change, 0);
}

void BtlBochiCardPowerChange(gameSystem& game, int position, int change, int fixed_change,
                             int level) {
  ChangePower(game, Graveyard(game), position, change, fixed_change, level);
}

void BtlJyogaiCardPowerChange(gameSystem& game, int position, int change, int fixed_change) {
  ChangePower(game, ExilePile(game), position, change, fixed_change, 0);
}

void BtlDeckCardPowerChange(gameSystem& game, int position, int change, int fixed_change) {
  ChangePower(game, Deck(game), position, change, fixed_change, 0);
}

void BtlTefudaCardFlgSet(gameSystem& game, int slot, int32_t flags) {
  game.gameLibWork.tefuda_card_flg[slot] |= flags;
}

void BtlTefudaCardFlgOff(gameSystem& game, int slot, int32_t flags) {
  game.gameLibWork.tefuda_card_flg[slot] &= ~flags;
}

// Two added cards and a `param2` of 1 ask for -2, which the relic can double to -4 because
// `by_card` is true.
void BtlAddCardKoukaCostDown(gameSystem& game, int added) {
  for (const int slot : HeldSlots(game)) {
    const int card = Hand(game).ids[slot];
    if (HasEffect(card, effect::kCheaperPerAddedCard)) {
      BtlTefudaCardCostChange(game, slot, -added * RowOf(card).param2, 0, true);
    }
  }
}

// Tests the computed cost, so it does not matter what made the card free. New charges stack on the
// earlier maximum: 1 from the effect and 2 from before give 3.
void BtlForwardAddReflect(gameSystem& game, int battler, int card, int level, int slot) {
  auto& app = game.gameLibWork;
  if (GetBtlCardCost(game, battler, card, slot, level) != 0) return;
  BtlReflectAndMukouFlgReset(game, battler);
  BtlChrFlgSet(game, battler, chr_flg::kReflect);
  const int charges = EffectAmount(card, effect::kReflectWhenFree) +
                      app.btl_stat_chk_max_cnt[battler][status_counter::kReflect];
  BtlStatusCounterSet(game, battler, status_counter::kReflect, charges, charges);
  PlayEffectOn(game, fx::kPartyReflects, battler, 0);
  // Uses up the reductions so far; left in place, they would keep the card free and the next cost
  // change would grant the reflection again.
  app.btl_ply_tefuda_card_cost_sub[slot] = 0;
}

// Clears this one bit; cost deltas and the other flags, such as `kFreeUntilUsed`, stay.
void BtlTurnEndCardFlgFlg(gameSystem& game) {
  ForEachBattleCard(game, [](const CardSlots& cards, int position) {
    cards.flags[position] &= ~card_flg::kFreeThisTurn;
  });
}

// Pairs cards and entries by order: the first growing card met writes to the first such entry, the
// second to the second. With two entries and three cards the third finds -1 and is not saved. The
// delta replaces the stored value, as it is a total and not a gain.
void BtlEndPowerKeizokuCardSet(gameSystem& game) {
  int written = 0;
  ForEachBattleCard(game, [&](const CardSlots& cards, int position) {
    if (cards.ids[position] != card_id::kGrowing) return;
    const int entry = GetDeckCardIdx(game, card_id::kGrowing, written);
    if (entry == -1) return;
    game.gameLibWork.scr_hensu[var::kRunDeckPowerChanges + entry] = cards.power_deltas[position];
    ++written;
  });
}

}  // namespace cathedrion
