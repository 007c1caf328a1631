/*
 * Changes the cost, power and flags of cards that stay in the hand, and marks battlers whose cards
 * are to cost less. The card to change is usually the one in `tefudaIdx`, chosen beforehand, and
 * an empty slot makes such an effect do nothing. Most changes are kept as differences from the
 * card's row, while the trade of powers fills `power_replace_tbl` and raises a flag for it. One
 * effect may go on to queue the changed card for use.
 */
#include <algorithm>
#include <string>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Bounds the trade of powers, whose random picks can be rejected any number of times.
constexpr int kMostShuffleDraws = 500;

void ApplyChangeChosenCost(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  if (!HoldsCard(game, slot)) return;
  // Variant A lowers the cost and the others raise it: a `param1` of 2 becomes -2 or +2.
  BtlTefudaCardCostChange(
      game, slot, cast.row.param3 == card_mark::kVariantA ? -cast.row.param1 : cast.row.param1, 0,
      true);
  BtlTefudaCardFlgSet(game, slot, card_flg::kLastingCost);
}

void ApplyChangeCostAndPlay(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Comes first, so that the mana check below works with the changed cost.
  ApplyChangeChosenCost(game, cast);
  const int slot = app.tefudaIdx;
  if (cast.row.param3 != card_mark::kVariantB || !HoldsCard(game, slot) ||
      IsEnemy(game, cast.target)) {
    return;
  }
  const int card = app.btl_ply_tefuda_card[slot];
  // Mana is a condition here and not a price, as the queued use costs nothing. With a changed cost
  // of 3 and 2 mana, the card stays in the hand and keeps its new cost.
  if (ManaOf(game, cast.target) < GetBtlCardCost(game, cast.target, card, slot, 0)) return;
  if (IsBtlSkillUseOK(game, cast.target, card, UseCheck::kFull, slot, app.btl_cash_area_idx,
                      false)) {
    QueueFreeUse(game, slot);
  }
}

void ApplyPowerUpChosen(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (HoldsCard(game, app.tefudaIdx)) AddLastingPower(game, app.tefudaIdx, cast.amount);
}

void ApplyEmpowerPowerless(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  if (!HoldsCard(game, slot)) return;
  AddLastingPower(game, slot, cast.row.power);
  // A card that still has its own power is finished here and simply keeps the addition.
  if (!(app.tefuda_card_flg[slot] & card_flg::kNoDamage)) return;
  // Its own power stays lost.
  BtlTefudaCardFlgOff(game, slot, card_flg::kNoDamage);
  // Once the flag is off, the row's power would count again. Taking it off the difference cancels
  // it: a row power of 30 lowers the difference by 30, which leaves what effects have added.
  app.btl_ply_tefuda_card_power_sub[slot] -= RowOf(app.btl_ply_tefuda_card[slot]).power;
}

void ApplyPowerUpPair(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int card = app.btl_ply_tefuda_card[slot];
    if (card == card_id::kPairFirst) BtlTefudaCardPowerChange(game, slot, cast.row.param1, 0);
    if (card == card_id::kPairSecond) BtlTefudaCardPowerChange(game, slot, cast.row.param2, 0);
  }
}

void ApplyGiveKeep(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  if (HoldsCard(game, app.tefudaIdx)) {
    BtlTefudaCardFlgSet(game, app.tefudaIdx, card_flg::kKeptByEffect);
  }
}

void ApplyFreePair(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  for (int chosen = 0; chosen < std::min<int>(app.tefuda_select_cnt_max, kHandSlots); ++chosen) {
    const int slot = app.tefuda_select_idx_tbl[chosen];
    if (HoldsCard(game, slot)) BtlTefudaCardFlgSet(game, slot, card_flg::kFreeThisTurn);
  }
  // Worked out after the loop, so that the table takes in the flags just set.
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
}

void ApplyReverseChanges(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  if (!HoldsCard(game, slot)) return;
  std::u16string reversed;
  if (ChkTefudaCardChangePower(game, slot, kNoSlot)) {
    // Flips the sign around the row's value: +20 becomes -20, and for the cost below, -1 becomes
    // +1.
    app.btl_ply_tefuda_card_power_sub[slot] *= -1;
    reversed = u"威力";
  }
  if (ChkTefudaCardChangeCost(game, slot, kNoSlot)) {
    app.btl_ply_tefuda_card_cost_sub[slot] *= -1;
    reversed += reversed.empty() ? u"コスト" : u"とコスト";
  }
  // Counts as a hit only if at least one of the two differed from the row.
  app.attack_hit_flg = !reversed.empty();
  ShowMessage(game, reversed, u"の増減を逆にした");
}

void ApplyDearCardsCostDown(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kDearCardsCostDown);
}

void ApplyAwaken(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int next = GetNextActChrIdx(game, cast.user);
  // With nobody to act next, no one is marked and `skill_skakusei_flg` stays as it was.
  if (next == kNoBattler) return;
  BtlChrFlgSet2(game, next, chr_flg2::kSupportCostDown);
  app.skill_skakusei_flg = true;
}

// An attack card in hand while the powers are traded.
struct TradedAttack {
  int hits = 0;  // 0 for a slot without an attack card
  // Hits times base power, so that cards with different numbers of hits can be traded fairly.
  int total_power = 0;
  // Set once another slot, or at the end its own, has received this power; it keeps a power from
  // being handed out twice.
  bool given_away = false;
};

TradedAttack AttackInSlot(gameSystem& game, int battler, int slot) {
  auto& app = game.gameLibWork;
  const PileCard card = Hand(game)[slot];
  if (!IsAttackCard(card.id)) return {};
  // The later cases override this count. With a `keep_mana` of 3 and a `param1` of 2, a card with
  // `kHitsPerMana` has 6 hits, and a base power of 10 makes a total of 60.
  int hits = SklKougekiKaisuuGet(game, card.id, 0, battler, card.level, true, false, slot, false);
  if (HasEffect(card.id, effect::kGambleHits)) hits = RowOf(card.id).param1;
  if (HasEffect(card.id, effect::kHitsPerMana)) hits = app.keep_mana * RowOf(card.id).param1;
  // An attack card must not report 0, which marks a slot without one and would also be a divisor
  // in the trade.
  if (hits == 0) hits = 1;
  return {.hits = hits, .total_power = hits * BasePower(card.id, card.level)};
}

void ApplyShufflePowers(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  PerHandSlot<TradedAttack> attacks;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    attacks[slot] = AttackInSlot(game, cast.target, slot);
  }
  // The attack slots that still await a power. While it is above 0, one of them lies at or after
  // `slot`, which keeps `slot` inside the hand.
  auto left = kHandSlots - std::ranges::count(attacks, 0, &TradedAttack::hits);

  // -1 stays in the slots that receive no traded power.
  app.power_replace_tbl.fill(-1);
  for (int draw = 0, slot = 0; draw < kMostShuffleDraws && left > 0; ++draw) {
    if (attacks[slot].hits == 0) {
      ++slot;
      continue;
    }
    int giver = srnd(game) % kHandSlots;
    if (attacks[giver].hits == 0 || giver == slot || attacks[giver].given_away) {
      // Only the last card may be left with its own power.
      if (left > 1 || attacks[slot].given_away) continue;
      giver = slot;
    }
    attacks[giver].given_away = true;
    // The receiver spreads the giver's total over its own hits: 60 over 4 hits gives 15 each.
    // Division rounds down, so 3 over 4 would be 0 and is raised to 1.
    app.power_replace_tbl[slot] = std::max(attacks[giver].total_power / attacks[slot].hits, 1);
    ++slot;
    --left;
  }
  app.power_replace_flg = true;
  app.attack_hit_flg = true;
}

constexpr auto kHandSupportRules = std::to_array<Rule>({
    {effect::kChangeCostAndPlay, ApplyChangeCostAndPlay},
    {effect::kDearCardsCostDown, ApplyDearCardsCostDown},
    {effect::kChangeChosenCost, ApplyChangeChosenCost},
    {effect::kPowerUpChosen, ApplyPowerUpChosen},
    {effect::kReverseChanges, ApplyReverseChanges},
    {effect::kEmpowerPowerless, ApplyEmpowerPowerless},
    {effect::kShufflePowers, ApplyShufflePowers},
    {effect::kGiveKeep, ApplyGiveKeep},
    {effect::kAwaken, ApplyAwaken},
    {effect::kFreePair, ApplyFreePair},
    {effect::kPowerUpPair, ApplyPowerUpPair},
});

}  // namespace

void ApplyHandSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kHandSupportRules); }

}  // namespace cathedrion
