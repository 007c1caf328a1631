/*
 * Works out what a card costs and how strong it is at this moment, without changing any game
 * state. GetBtlCardCost and GetBtlCardPower start from the card's table row and add the hand
 * slot's own changes, then the effects of statuses and relics; HandCardCost and HandCardPower call
 * them for the acting battler. Cards in the deck or graveyard lists take another path:
 * ListPowerBonus gives just the amount to add, from the delta stored in the pile and from relics.
 * Results depend on the current battle step, the acting battler and the chosen enemy, so they hold
 * only until one of these changes.
 */
#include "battle/cards/cost_and_power.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/effect_kinds.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kDearCost = 2;
constexpr int kCardAttackType = 1;

// What a status that lowers costs takes off.
int StatusDiscount(gameSystem& game) {
  // A relic value other than 0 replaces the usual discount of 1; it is not added to it.
  const int doubled = HihouKoukaChk(game, relic::kDoubleCardChanges, true);
  return doubled != 0 ? doubled : 1;
}

// The first effect that matches decides. The cases for all mana and for hand size drop the cost
// passed in, and with it any delta of the slot. The result can be negative, as with cost 1 and
// three slash cards in hand, so the caller has to clamp it.
int CostByOwnEffect(gameSystem& game, int card, int cost) {
  const auto& app = game.gameLibWork;
  if (HasEffect(card, effect::kCostsAllMana)) {
    const int actor = ActingBattler(game);
    return IsEnemy(game, actor) ? 0 : app.btl_ply_mana[actor];
  }
  if (HasEffect(card, effect::kCheaperPerSlash))
    return cost - GetTefudaNum(game, HandCount::kSlash);
  if (HasEffect(card, effect::kCostsHandSize)) return GetTefudaNum(game);
  if (HasEffect(card, effect::kDearerWithLevel)) {
    // With a stored level of 9 and a param1 of 5, the cost rises by (9 + 1) / 5 = 2.
    return cost + SafeDiv(app.scr_hensu[var::kPartyLevel] + 1, int{RowOf(card).param1});
  }
  return cost;
}

// The discounts add up: a slash attack that targets a side gets both the slash and the area relic.
int RelicDiscount(gameSystem& game, int battler, int card, int slot) {
  int discount = 0;
  if (IsSlashCard(card)) discount += HihouKoukaChk(game, relic::kSlashCostDown);
  if (IsChainCard(card)) discount += HihouKoukaChk(game, relic::kChainCostDown);
  if (IsAttackCard(card) && skillTargetGet(game, card, battler) == card_target::kSide) {
    discount += HihouKoukaChk(game, relic::kAreaAttackCostDown);
  }
  if (game.gameLibWork.first_chr_cost_down_flg &&
      ChkUseCardJyogai(game, battler, slot, card, false, false)) {
    discount += HihouKoukaChk(game, relic::kFirstTurnExileCostDown);
  }
  return discount;
}

int ListPowerBonus(gameSystem& game, int card, int cost, int level, int stored_delta) {
  int bonus = stored_delta;
  if (HasEffect(card, effect::kWeakerPerDeckCard)) {
    bonus -= Deck(game).size() * RowOf(card).param1;
  } else if (HasEffect(card, effect::kPowerFromCost)) {
    bonus += cost * RowOf(card).param1;
  }
  bonus += RelicPowerBonus(game, card, cost);

  // The percentage is taken from the base power with its attack boost, not from the bonus gathered
  // above. A base of 12 and a relic value of 50 add 12 * 50 / 100 = 6.
  const int base = BasePower(card, level) + AttackBoost(game, card);
  if (card == card_id::kLightSlash || card == card_id::kDoubleSpear) {
    bonus += base * HihouKoukaChk(game, relic::kFirstThemeStarterPower) / 100;
  } else if (card == card_id::kChainWhip || card == card_id::kBloodBlow) {
    bonus += base * HihouKoukaChk(game, relic::kSecondThemeStarterPower) / 100;
  }
  return bonus;
}

// List rows are sorted by card, so a row number says nothing about the place in the pile. The row
// stores that place plus one: a stored 4 means position 3. The open list must belong to the pile
// that is then read.
int ListedPosition(const gameSystem& game, int row) {
  return game.listData.shop_item_list[row] - 1;
}

}  // namespace

int GetBtlCardCost(gameSystem& game, int battler, int card, int slot, int level) {
  const auto& app = game.gameLibWork;
  // With a hand slot, the level comes from the card held there and the `level` argument is
  // ignored.
  const PileCard held = slot >= 0 ? Hand(game)[slot] : PileCard{.level = level};
  int cost = BaseCost(card, held.level);
  if (!app.battle_flg) return std::max(cost, 0);
  if (battler == kNoBattler) return cost + held.cost_delta;

  // In the two pile viewers the slot's flags and delta are left out. Elsewhere a free flag wins
  // over the flag for a cost of one, and both skip every later change.
  if (app.btl_pha != BattleStep::kDeckViewer && app.btl_pha != BattleStep::kGraveyardViewer) {
    if (held.flags & card_flg::kAnyFree) return 0;
    if (held.flags & card_flg::kCostsOne) return 1;
    cost += held.cost_delta;
  }
  if (HasEffect(card, effect::kFreeAtOneHp) && app.btl_chr_hp[battler] == 1) return 0;
  cost = CostByOwnEffect(game, card, cost);

  const bool can_change = !IsNotCostChangeCard(card);
  if (can_change && !IsAttackCard(card) && app.btl_chr_flg2[battler] & chr_flg2::kSupportCostDown) {
    cost -= StatusDiscount(game);
  }
  cost -= RelicDiscount(game, battler, card, slot);
  // This tests the cost after the discounts above. With discounts of 1 and no relics, a support
  // card of cost 3 drops to 2, still counts as dear and ends at 1; one of cost 2 drops to 1 and
  // gets nothing more here.
  if (can_change && cost >= kDearCost && app.btl_chr_flg3[battler] & chr_flg3::kDearCardsCostDown) {
    cost -= StatusDiscount(game);
  }
  return std::max(cost, 0);
}

int HandCardCost(gameSystem& game, int slot) {
  return GetBtlCardCost(game, ActingBattler(game), Hand(game).ids[slot], slot, 0);
}

int GetBtlCardPower(gameSystem& game, int character, int card, int level, int slot, int target) {
  const auto& app = game.gameLibWork;
  int power = RowOf(card).power + AttackBoost(game, card);
  const int level_power = level * RowOf(card).power_per_level;
  const bool in_hand = slot >= 0;
  // A card that is no longer in a slot has its delta in keep_pow_sub_num.
  const int delta = in_hand ? app.btl_ply_tefuda_card_power_sub[slot] : app.keep_pow_sub_num;
  if (character == kNoCharacter)
    return power + level_power + (app.battle_flg && in_hand ? delta : 0);

  // The replacement takes the place of table power and attack boost together; the delta is still
  // added to it.
  if (app.power_replace_flg && IsAttackCard(card)) {
    const int replacement = in_hand ? app.power_replace_tbl[slot] : app.tefudaReplaceKeep;
    if (replacement != kNoReplacement) power = replacement;
  }
  if (IsSupportTypeSkill(card)) return power + level_power + delta;
  if (!app.battle_flg) return power + level_power;
  // `character` is an id, while the damage calculation wants a battler's place. The level is
  // handed over as an argument there, so level_power is not added as well.
  const int user = tairetu_idx_get(game, character);
  return static_cast<int>(BtlDamageChangeKoukaChk(
      game, user, target, power + delta, kCardAttackType, card, slot, level, false, false));
}

int HandCardPower(gameSystem& game, int slot) {
  const PileCard card = Hand(game)[slot];
  return GetBtlCardPower(game, GetCharaID(game, ActingBattler(game)), card.id, card.level, slot,
                         GetCardTargetIdx(game));
}

int GetBtlCardDamCount(int card, int level) {
  // A card with 2 hits and kHitsPerLevel states 5 hits at level 3.
  return RowOf(card).hits + (RowOf(card).effect_a == effect::kHitsPerLevel ? level : 0);
}

int GetCardTargetIdx(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.battle_flg ? BtlEmyAreaIdxGet(game, app.btl_cash_area_idx) : kNoBattler;
}

int GetDeckCardPowerChangeKouka(gameSystem& game, int row, int card, int cost, int level) {
  return ListPowerBonus(game, card, cost, level,
                        Deck(game).power_deltas[ListedPosition(game, row)]);
}

int GetBochiCardPowerChangeKouka(gameSystem& game, int index, int card, int cost, int level,
                                 bool is_list_row) {
  const int position = is_list_row ? ListedPosition(game, index) : index;
  return ListPowerBonus(game, card, cost, level, Graveyard(game).power_deltas[position]);
}

int RelicPowerBonus(gameSystem& game, int card, int cost) {
  const auto& app = game.gameLibWork;
  const int combo = app.skl_combo_num;
  int bonus = 0;
  const int high_cost = HihouKoukaChk(game, relic::kPowerFromHighCost);
  // The relic's value is the threshold, and the cost itself is the bonus: with a value of 3, a
  // card of cost 4 gains 4 and one of cost 2 gains nothing.
  if (high_cost != 0 && cost >= high_cost) bonus += cost;
  if (cost == 0 && card < card_id::kFirstSheep) bonus += HihouKoukaChk(game, relic::kFreeCardPower);
  // Here the relic's value is a divisor, so a smaller value gives more power. A stored floor of 9
  // and a value of 5 add 10 / 5 = 2. The combo relics below work the same way.
  bonus +=
      SafeDiv(app.scr_hensu[var::kLabyrinthFloor] + 1, HihouKoukaChk(game, relic::kPowerFromFloor));
  if (!IsSupportTypeSkill(card)) bonus += HihouKoukaChk(game, relic::kAttackPower);
  if (IsSlashCard(card)) bonus += HihouKoukaChk(game, relic::kSlashPower);
  bonus += SafeDiv(combo, HihouKoukaChk(game, relic::kPowerFromCombo));
  // Battler 0 can gain from both combo relics at once.
  if (ActingBattler(game) == 0) {
    bonus += SafeDiv(combo, HihouKoukaChk(game, relic::kFirstMemberComboPower));
  }
  return bonus;
}

bool IsNotCostChangeCard(int card) {
  return HasAnyEffect(card, {effect::kFixedCost, effect::kCostsHandSize}) || IsSeepCard(card);
}

}  // namespace cathedrion
