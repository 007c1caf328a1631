/*
 * Decides whether a battler may use a card now. `IsBtlSkillUseOK` settles the cases outside a
 * battle, without a card or without a battler, then packs the situation into a `UseQuery` that the
 * conditions share. A table of rules picks the one condition that the card's effects call for;
 * back-row targets, limits on the user, a needed ally and mana follow in that order. The kind of
 * check asked for decides how far down that chain the answer goes, and nothing here writes to the
 * battle state.
 */
#include "battle/cards/usability.h"

#include <algorithm>
#include <array>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/targets.h"
#include "economy/currencies.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kStealsAnyBuff = 10;  // as param3 of `effect::kStealBuffs`

// A question of `IsBtlSkillUseOK`, with what its conditions need to answer it.
struct UseQuery {
  gameSystem& game;
  const GameLib& app;
  const GDAT::CardRow& row;
  int card;
  int user;
  int actor;
  int slot;
  int area;
  int hand_size;  // without the queued cards, if the caller asked for that
  bool is_full_check;

  // Counts straight from the hand and does not subtract queued cards, unlike `hand_size`. Swapping
  // one for the other changes the answer whenever `after_queue` is set.
  int Held(HandCount what) const { return GetTefudaNum(game, what); }
  int HeldAttacks() const { return GetTefudaCardTypeNum(game, HandType::kAttack, kNoSlot); }
  int LivingMembers() const { return BtlLivingCountGet(game, living::kPartySide); }

  // Until its enemy is chosen, a card is usable if it would be on any of them.
  template <typename Test>
  bool HoldsForTarget(Test test) const {
    // Once a target is being chosen, or when the card needs no choice, only the battler in `area`
    // counts, and an area with nobody in it fails the test.
    if (!IsEnemySelection(game, card) || app.isTargetSelectionMode) {
      const int target = BtlAreaChrGet(game, area);
      return target != kNoBattler && test(target);
    }
    bool anybody_lives = false;
    for (int enemy = app.btl_ply_max; enemy < app.btl_chr_max; ++enemy) {
      if (app.btl_chr_hp[enemy] < 1) continue;
      if (test(enemy)) return true;
      anybody_lives = true;
    }
    // With no enemy alive there is nobody to fail the test, so the card stays usable. If at least
    // one lives and none passes, the answer is false.
    return !anybody_lives;
  }

  bool TargetHas(int32_t ailments) const {
    // One matching bit is enough: a mask of strength down and speed down accepts a target that has
    // either.
    return HoldsForTarget([&](int target) { return (app.btl_chr_stat[target] & ailments) != 0; });
  }

  template <typename Test>
  bool HoldsForMember(Test test) const {
    const int members = PartyCount(game);
    for (int member = 0; member < members; ++member) {
      if (test(member)) return true;
    }
    // An empty party passes, as there is no member to rule the card out.
    return members == 0;
  }

  bool IsNeighbour(int member) const {
    return IsBtlAreaRinsetu(app.btl_chr_area[user], app.btl_chr_area[member]);
  }
};

using Q = const UseQuery&;
using Condition = bool (*)(Q);

bool Never(Q) { return false; }
bool Always(Q) { return true; }
bool CanPayGold(Q q) { return GetGold(q.game) >= q.row.param1; }
bool HasGraveyard(Q q) { return !Graveyard(q.game).empty(); }
bool HasDeck(Q q) { return !Deck(q.game).empty(); }
bool HasRoom(Q q) { return HasRoomForCard(q.game); }
bool CanCopyFromDeck(Q q) { return HasDeck(q) && HasRoom(q); }
// The hand size includes the card being asked about when it is held, hence more than 1 rather than
// more than 0.
bool HasOtherCard(Q q) { return q.hand_size > 1; }
// With `param1` at 2 the hand must have 3 cards: two to give up and the card itself.
bool HasCardsToGiveUp(Q q) { return q.hand_size > q.row.param1; }
bool HoldsAttack(Q q) { return q.HeldAttacks() > 0; }
bool HasBuriedAttack(Q q) { return ChkBochiCard(q.game, GraveyardHas::kAttack); }
bool InMiddleRow(Q q) { return q.app.btl_chr_pos[q.actor] == battle_row::kMiddle; }
// Compares the living with the full party: 4 places less 1 death is 3, which differs from 4
// members, so somebody can be revived.
bool SomebodyIsDown(Q q) { return q.app.btl_ply_max - q.app.btl_ply_death != q.app.player_max; }
bool HasLivingAlly(Q q) { return q.LivingMembers() > 1; }

bool HasChangeableCost(Q q) {
  return HasOtherCard(q) && GetCostChangeOKCardNum(q.game, q.slot) >= 1;
}

bool CanShareBuffs(Q q) {
  return q.app.btl_chr_stat[q.user] & ailment::kAnyUp &&
         BtlLivingCountGet(q.game, living::kMembers) > 1;
}

// The loop does not skip the user, so `IsBtlAreaRinsetu` decides whether a battler's own area
// counts as a neighbour.
bool HasNeighbour(Q q) {
  return q.HoldsForMember([&](int member) { return q.IsNeighbour(member); });
}

bool HasLivingNeighbour(Q q) {
  return q.HoldsForMember(
      [&](int member) { return q.app.btl_chr_hp_write[member] >= 1 && q.IsNeighbour(member); });
}

bool HasDyingMember(Q q) {
  // A member at 0 also passes, not just one at 1.
  return q.HoldsForMember([&](int member) { return q.app.btl_chr_hp[member] <= 1; });
}

bool TargetHasGold(Q q) {
  return q.HoldsForTarget([&](int target) {
    // The side is tested first because the area may hold a party member, and `EnemyOf` should be
    // asked for an enemy's index only. An enemy already marked in `emy_steal_gold_flg` no longer
    // counts.
    return IsEnemy(q.game, target) && !q.app.emy_steal_gold_flg[EnemyOf(q.game, target)];
  });
}

bool TargetIsWeaker(Q q) {
  return q.HoldsForTarget([&](int target) {
    return q.app.btl_chr_hp_write[q.actor] >= q.app.btl_chr_hp_write[target];
  });
}

bool HasEqualCosts(Q q) {
  return q.hand_size >= q.row.param1 && ChkTefudaCardCostSame(q.game, q.row.param3, q.row.cost);
}

// A card outside the hand has no slot, so no cost of its own to match: any cost that enough hand
// cards share will do.
bool HasPairOfOneCost(Q q) {
  // The slot is tested before the cost table is read, so `kNoSlot` is never used as an index.
  const bool in_hand = q.slot != kNoSlot;
  return ChkTefudaCardCostSame(q.game, q.row.param1,
                               in_hand ? q.app.tefuda_card_cost_tbl[q.slot] : 0, in_hand);
}

bool HasCardToCopy(Q q) {
  // Only a full check looks for a card cheap enough to copy; the lighter checks ask for room
  // alone.
  return (!q.is_full_check || ChkTefudaCardCost(q.game, q.row.param1, 1)) && HasRoom(q);
}

bool HasNamesakes(Q q) {
  return GetTefudaCardNoSame(q.game, q.row.param3, q.app.btl_pha != BattleStep::kAction) != kNoCard;
}

bool HasChangedCard(Q q) {
  return ChkTefudaCardChangeCost(q.game, kNoSlot, q.slot) ||
         ChkTefudaCardChangePower(q.game, kNoSlot, q.slot);
}

bool HasChainToDiscard(Q q) {
  // Played from the hand, the card needs `param3` chain cards held; from elsewhere one is enough.
  // With `param3` at 2, a single chain card fails in the first case and passes in the second.
  return q.Held(HandCount::kChain) >= (q.slot == kNoSlot ? 1 : q.row.param3);
}

bool LastUsedIsOnTop(Q q) {
  const auto cards = Graveyard(q.game).cards();
  const int last_used = q.app.oldSelectSkillIdx;
  if (last_used == kNoCard || cards.empty()) return false;
  // The back of the graveyard is its top. The card just below the top is accepted only while
  // `IsBochiNotBottomIdx` is set, and the size test comes first so that `size() - 2` stays inside
  // the pile.
  return cards.back() == last_used ||
         (cards.size() >= 2 && q.app.IsBochiNotBottomIdx && cards[cards.size() - 2] == last_used);
}

// What a card with an effect in one of its columns needs of the battle.
struct UseRule {
  // Names the column to compare, so one loop serves both effect columns. A card may match rules on
  // each of them, and then the order of the table decides.
  int16_t GDAT::CardRow::*column;
  int effect;
  Condition holds;
  // Narrows a rule to some of the cards with its effect. Where it is false the rule is passed
  // over, not failed, and later rules still get their turn.
  Condition applies = Always;
};

constexpr auto kA = &GDAT::CardRow::effect_a;
constexpr auto kB = &GDAT::CardRow::effect_b;

// The first rule that applies decides.
constexpr auto kUseRules = std::to_array<UseRule>({
    {kB, effect::kUnplayable, Never},
    {kA, effect::kShareBuffs, CanShareBuffs},
    {kA, effect::kAlwaysUsable, Always},
    {kA, effect::kFullRestore, [](Q q) { return q.app.btl_chr_hp_write[q.user] == 1; }},
    {kA, effect::kRandomBoosts, HasLivingNeighbour,
     [](Q q) { return skillTargetGet(q.game, q.card, q.user) == card_target::kNeighbours; }},
    {kA, effect::kGuardBesideAlly, HasNeighbour},
    {kA, effect::kBribeWeaken, [](Q q) { return GetGold(q.game) >= q.row.param2; }},
    {kA, effect::kPayGoldToHeal, CanPayGold},
    {kA, effect::kLoseRandomGold, CanPayGold},
    {kA, effect::kPowerFromGold, CanPayGold},
    {kA, effect::kStealGold, TargetHasGold},
    {kA, effect::kSpreadPoison, [](Q q) { return q.TargetHas(ailment::kPoison); }},
    {kA, effect::kHitsFromGold,
     [](Q q) { return SafeMod(GetGold(q.game), int{q.row.param1}) != 0; }},
    {kA, effect::kHitsPerExile, [](Q q) { return q.app.turn_jyogai_card_num != 0; }},
    {kA, effect::kSlayWeaker, TargetIsWeaker},
    {kA, effect::kDeepenDowns,
     [](Q q) { return q.TargetHas(ailment::kStrengthDown | ailment::kSpeedDown); }},
    {kA, effect::kChosenToDeckBottom, [](Q q) { return q.Held(HandCount::kAll) >= q.row.param3; }},
    {kA, effect::kRecoverSlash, [](Q q) { return ChkBochiCard(q.game, GraveyardHas::kSlash); }},
    {kA, effect::kGraveyardToDeckTop, HasGraveyard},
    {kA, effect::kGraveyardToHand, HasGraveyard},
    {kA, effect::kRecoverAttackPowerless, HasBuriedAttack},
    {kA, effect::kRecoverRandom, [](Q q) { return Graveyard(q.game).size() >= q.row.param3; }},
    {kA, effect::kDiscardChosen, HasCardsToGiveUp},
    {kA, effect::kDiscardForMana, [](Q q) { return q.Held(HandCount::kAll) > q.row.param1; }},
    {kA, effect::kChangeCostAndPlay, HasChangeableCost},
    {kA, effect::kChangeChosenCost, HasChangeableCost},
    {kA, effect::kRedraw, [](Q q) { return HasOtherCard(q) || q.row.param1 != 0; }},
    {kA, effect::kExileHandForBoost, HasOtherCard},
    {kA, effect::kDiscardFirst, HasOtherCard},
    {kA, effect::kBecomeChosenCard, HasOtherCard},
    {kA, effect::kChosenToDeckTop, HasOtherCard},
    {kA, effect::kReturnChosen, HasCardsToGiveUp},
    {kA, effect::kEndTurn, HasOtherCard, [](Q q) { return q.row.param3 == 0; }},
    {kA, effect::kManaForEqualCosts, HasEqualCosts},
    {kA, effect::kPowerFromHpSpent, [](Q q) { return q.app.keep_use_hp_num != 0; }},
    {kA, effect::kDeckCardToGraveyard, HasDeck},
    {kA, effect::kDeckCardToHand, HasDeck},
    {kA, effect::kDrawRandomToExile, HasDeck},
    {kA, effect::kCopyRandomAtCost, CanCopyFromDeck},
    {kA, effect::kCopyRandomForFree, CanCopyFromDeck},
    {kA, effect::kAddFreePair, HasRoom},
    {kA, effect::kDrawUntilAttack,
     [](Q q) { return ChkDeckCardTypeAttack(q.game) || HasBuriedAttack(q); }},
    {kA, effect::kShufflePowers, [](Q q) { return q.HeldAttacks() > 1; }},
    {kB, effect::kAfterCardsUsed, [](Q q) { return q.app.turn_use_card_num >= q.row.param2; }},
    {kA, effect::kFullHandOfOneCost,
     [](Q q) { return ChkTefudaCardCostSame(q.game, kHandSlots, q.row.cost, false); }},
    {kA, effect::kFreePair, HasPairOfOneCost},
    {kA, effect::kSwapHp, [](Q q) { return q.app.btl_chr_pos[q.actor] != battle_row::kFront; }},
    {kA, effect::kRallyFromMiddleRow, InMiddleRow},
    {kA, effect::kMiddleRowStrength, InMiddleRow},
    {kA, effect::kExileDearForMana,
     [](Q q) { return ChkTefudaCardCostAdove(q.game, q.row.power); }},
    {kA, effect::kDiscardDear, [](Q q) { return ChkTefudaCardCostAdove(q.game, q.row.param1); }},
    {kA, effect::kTakeBackLastAdded,
     [](Q q) { return q.app.keep_deck_add_card_idx != -1 || q.app.keep_bochi_add_card_idx != -1; }},
    {kA, effect::kGainSheep, [](Q q) { return GetHaveSheepCardFreeIdx(q.game) != kNoSlot; }},
    {kA, effect::kManaWithoutSheep, [](Q q) { return GetHaveSheepCard(q.game) == 0; }},
    {kA, effect::kDrawSameName, [](Q q) { return SameNameDeckCardChk(q.game, kNoCard); }},
    {kA, effect::kRecoverExiled, [](Q q) { return GetJyogaiCardNum(q.game) != 0; }},
    {kA, effect::kCopyCheapCard, HasCardToCopy},
    {kA, effect::kEmpowerPowerless, [](Q q) { return ChkTefudaCardPower(q.game, q.row.param1); }},
    {kA, effect::kManaWhenAllyDying, HasDyingMember},
    {kA, effect::kNeedsAilments,
     [](Q q) { return GetButStatAllNum(q.game, q.actor) >= q.row.param1; }},
    {kA, effect::kCopyExilingCard,
     [](Q q) { return HasOtherCard(q) && ChkTefudaCardKoukaJyogai(q.game) && HasRoom(q); }},
    {kA, effect::kSwapHandWithDeck,
     [](Q q) { return q.hand_size + Deck(q.game).size() - 1 <= kPileSize; }},
    {kA, effect::kCopyToDeckTop, [](Q q) { return !Deck(q.game).full(); }},
    {kA, effect::kDiscardKept,
     [](Q q) { return q.Held(HandCount::kKept) != 0 || !q.is_full_check; }},
    {kA, effect::kReviveRandom, SomebodyIsDown},
    {kA, effect::kRevive, SomebodyIsDown},
    {kA, effect::kSameNameInHand, HasNamesakes},
    {kB, effect::kWithoutAttacks, [](Q q) { return !HoldsAttack(q) && !q.app.use_atk_card_flg; }},
    {kA, effect::kAtExactCombo, [](Q q) { return q.app.skl_combo_num == q.row.param1; }},
    {kA, effect::kReverseChanges, HasChangedCard},
    {kA, effect::kPowerUpChosen, HoldsAttack},
    {kA, effect::kExileAttackForDamage, HoldsAttack},
    {kA, effect::kDiscardChosenChain, HasChainToDiscard},
    {kA, effect::kShieldToReflect, [](Q q) { return q.app.btl_chr_shield[q.actor] != 0; }},
    {kA, effect::kDiscardUnplayableAndKept,
     [](Q q) { return q.Held(HandCount::kUnplayable) + q.Held(HandCount::kKept) != 0; }},
    {kB, effect::kHitsPerMana,
     [](Q q) { return IsPartySide(q.game, q.actor) && q.app.btl_ply_mana[q.user] != 0; }},
    {kA, effect::kDiscardUnplayableToDraw, [](Q q) { return q.Held(HandCount::kUnplayable) != 0; }},
    {kA, effect::kTakeBackLastUsed, LastUsedIsOnTop},
    {kA, effect::kDearCardsCostDown,
     [](Q q) { return !(q.app.btl_chr_flg3[q.actor] & chr_flg3::kDearCardsCostDown); }},
    {kA, effect::kAwaken, [](Q q) { return !q.app.skill_skakusei_flg; }},
    {kA, effect::kRewindCards, [](Q q) { return !q.app.skill_time_reaper_flg; }},
    {kB, effect::kLastStand, [](Q q) { return !q.app.nonDeathFlg[q.actor]; }},
    {kA, effect::kFlinchAtLowHp, [](Q q) { return q.app.btl_chr_hp[q.user] <= q.row.param1; }},
    {kA, effect::kAbsorbDowns, [](Q q) { return q.TargetHas(ailment::kAnyDown); }},
    {kA, effect::kStealBuffs, [](Q q) { return IsBtlEnemyBuff(q.game, true); },
     [](Q q) { return q.row.param3 == kStealsAnyBuff; }},
    {kA, effect::kAddBubbles, [](Q q) { return q.app.use_skill_awa_num != 0; }},
    {kA, effect::kGraveyardIntoDeck, [](Q q) { return HasGraveyard(q) || HasDeck(q); }},
    {kA, effect::kPowerUpPair, [](Q q) { return q.Held(HandCount::kPair) != 0; }},
    {kA, effect::kRetreatAndCleanse, HasLivingAlly},
    {kA, effect::kChangeAndHealBack, HasLivingAlly},
    {kA, effect::kChangeAndHasten, HasLivingAlly},
});

bool MeetsCondition(Q q) {
  for (const UseRule& rule : kUseRules) {
    // Returning at the first match makes order matter. `effect::kUnplayable` stands first so that
    // no other effect on the card can overrule it, and a card with `effect::kAlwaysUsable` is
    // never asked about the column B rules below that row.
    if (q.row.*rule.column == rule.effect && rule.applies(q)) return rule.holds(q);
  }
  // An effect without a rule needs nothing special. The same goes for `effect::kEndTurn` with a
  // nonzero `param3`, whose rule does not apply, unless another rule matches.
  return true;
}

bool HasBackRowTarget(Q q) {
  // For this mark the number of living members decides instead of the formation, and exactly one
  // is the count that fails.
  if (q.row.param3 == card_mark::kVariantB) return q.LivingMembers() != 1;
  const int back = FormationBackBattler(q.game);
  return back != kNoBattler && q.app.btl_chr_hp_write[back] > 0;
}

bool IsOpenToUser(Q q) {
  // The first matching effect settles the answer, so a card with both the ward and the substitute
  // effect is judged by the ward alone. The ward is tracked per battler, the substitute by one
  // flag for the whole battle.
  if (q.row.effect_b == effect::kOncePerBattleWard) return !q.app.hajaUseFlg[q.user];
  if (q.row.effect_a == effect::kSubstitute) return !q.app.isMigawariUse;
  if (q.row.effect_b == effect::kNotFromBackRow) return q.actor != FormationBackBattler(q.game);
  return true;
}

bool CanPayMana(Q q, bool after_queue) {
  const int cost = GetBtlCardCost(q.game, q.user, q.card, q.slot, 0);
  int mana = q.app.btl_ply_mana[q.user];
  // Queued uses have not been paid yet, so their costs come off first. With 5 mana and queued
  // costs of 2 and 1, 2 remain and a card costing 3 is refused, unless it pays with HP or
  // `IsCostZeroUse` is set.
  for (int row = 0; after_queue && row < q.app.btl_keep_use_card_idx; ++row) {
    const QueuedUse& use = q.app.btl_keep_card_data[row];
    mana -= GetBtlCardCost(q.game, q.user, use.card, use.slot, 0);
  }
  return mana >= cost || HasEffect(q.card, effect::kPayWithHp) || q.app.IsCostZeroUse;
}

}  // namespace

bool IsBtlSkillUseOK(gameSystem& game, int battler, int card, UseCheck check, int slot, int area,
                     bool after_queue) {
  const auto& app = game.gameLibWork;
  // These three exits come before the query is built, because `RowOf` needs a real card and the
  // conditions index battler tables with `battler`. Outside a battle even an invalid card answers
  // true, as that test is first.
  if (!app.battle_flg) return true;
  if (!IsCard(card)) return false;
  if (battler == kNoBattler) return true;

  // Queued cards still count as held, so 5 in hand with 2 queued leave 3 for this card's
  // conditions.
  const int hand_size = GetTefudaNum(game) - (after_queue ? app.btl_keep_use_card_idx : 0);
  // The values must follow the order of the fields in `UseQuery`. Six of them in a row are ints,
  // so two swapped ones would compile without complaint.
  const UseQuery q{game,        app,
                   RowOf(card), card,
                   battler,     ActingBattler(game),
                   slot,        area,
                   hand_size,   check == UseCheck::kFull};
  if (!MeetsCondition(q)) return false;
  if (q.row.target == card_target::kBack && !HasBackRowTarget(q)) return false;
  if (!IsOpenToUser(q)) return false;
  // A conditions-only check ends here, before the ally and mana tests; moving either above this
  // line would make it stricter.
  if (check == UseCheck::kConditions) return true;

  // Revival cards are exempt because their target is a fallen member, whom a count of living
  // allies would not include.
  const bool needs_ally = q.row.param2 == card_mark::kNotSelf && q.row.effect_a != effect::kRevive;
  if (needs_ally && !HasLivingAlly(q)) return false;
  // Mana is skipped for battlers beyond the party as well, so `CanPayMana` reads `btl_ply_mana`
  // for party indices only.
  if (app.bcombo_ply_flg2 || check == UseCheck::kWithoutMana || battler >= PartyCount(game))
    return true;
  return CanPayMana(q, after_queue);
}

}  // namespace cathedrion
