/*
 * Puts questions to the hand, the deck, the graveyard, the exile rules and the status tables, and
 * compares the answers with piles laid out by hand. The first tests call the predicates directly;
 * later ones reach the same conditions through IsBtlSkillUseOK, with cards looked up by their
 * leading effect kind. The state sits in the fixture's game and app, which a test writes just
 * before it asks, so no battle step has to run. Many expected values are worked out from the card
 * table or from the Cost and Power helpers, so a changed table number need not break a test, while
 * the asserts on kNoCard stop it when a kind has no card left.
 */
#include <algorithm>
#include <functional>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/usability.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"
#include "data/card_tables.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kPoisonCounter = 1;  // its end value is the amount of poison

// The helpers ask on behalf of battler 0. Cost and Power read the card through its hand slot, so a
// change stored in cost_deltas or power_deltas of that slot shows in the result.
class PileChecksTest : public CardTest {
 protected:
  // The first card whose first effect is of a kind.
  static int CardLeadingWith(int kind) {
    // Ids are tried upwards from 0, so the lowest id wins. The callers assert that the result is
    // not kNoCard before they index the card table with it.
    for (int card = 0; card < card_id::kCount; ++card) {
      if (RowOf(card).effect_a == kind) return card;
    }
    return kNoCard;
  }
  // With the default kNoSlot the card is judged as if it lay in no hand slot. Pass a slot where
  // the card itself must be told apart from the other hand cards, as the reverse card below needs.
  bool Usable(int card, int slot = kNoSlot) {
    return IsBtlSkillUseOK(game, 0, card, UseCheck::kConditions, slot, kFoe, false);
  }
  int Cost(int card, int slot) { return GetBtlCardCost(game, 0, card, slot, 0); }
  int Power(int card, int slot) {
    return GetBtlCardPower(game, 0, card, 0, slot, GetCardTargetIdx(game));
  }
};

TEST_F(PileChecksTest, HandCostPowerAndDeltaPredicates) {
  SetHand({kSlash, kSweep, kPowerUp});
  // The bound is inclusive: a hand whose dearest card costs exactly the wanted amount passes, and
  // one more fails.
  const int dearest = std::max({Cost(kSlash, 0), Cost(kSweep, 1), Cost(kPowerUp, 2)});
  EXPECT_TRUE(ChkTefudaCardCostAdove(game, dearest));
  EXPECT_FALSE(ChkTefudaCardCostAdove(game, dearest + 1));

  // Only attack cards count for their power.
  const int slash_power = Power(kSlash, 0);
  EXPECT_TRUE(ChkTefudaCardPower(game, slash_power));
  const int support_power = Power(kPowerUp, 2);
  // The refusal can only be expected when no attack in the hand happens to have the same power as
  // the support card; otherwise true would be the right answer.
  if (support_power != slash_power && support_power != Power(kSweep, 1)) {
    EXPECT_FALSE(ChkTefudaCardPower(game, support_power));
  }
  // The power is read again after the change, so the match has to be made on the changed power and
  // not on the number in the table.
  Hand(game).power_deltas[0] = 3;
  EXPECT_TRUE(ChkTefudaCardPower(game, Power(kSlash, 0)));

  // The first slot argument asks about that one slot, the second leaves a slot out, and kNoSlot
  // switches either off. Only slot 0 has a power change here, so asking for slot 0 succeeds, while
  // asking for slot 1 or leaving out slot 0 fails.
  EXPECT_FALSE(ChkTefudaCardChangeCost(game, kNoSlot, kNoSlot));
  EXPECT_TRUE(ChkTefudaCardChangePower(game, kNoSlot, kNoSlot));
  EXPECT_TRUE(ChkTefudaCardChangePower(game, 0, kNoSlot));
  EXPECT_FALSE(ChkTefudaCardChangePower(game, 1, kNoSlot));
  EXPECT_FALSE(ChkTefudaCardChangePower(game, kNoSlot, 0));
  // A discount counts as a change as much as a surcharge does. With the change in slot 2, leaving
  // out slot 0 still finds it, but leaving out slot 2 does not.
  Hand(game).cost_deltas[2] = -1;
  EXPECT_TRUE(ChkTefudaCardChangeCost(game, 2, kNoSlot));
  EXPECT_TRUE(ChkTefudaCardChangeCost(game, kNoSlot, 0));
  EXPECT_FALSE(ChkTefudaCardChangeCost(game, kNoSlot, 2));
  EXPECT_FALSE(ChkTefudaCardChangeCost(game, 1, 2));
}

TEST_F(PileChecksTest, GraveyardAndDeckPredicates) {
  const int slash = GDAT::skillSlashNoTbl[0];
  // Bury adds to what already lies there, so the graveyard grows from a support card to an attack
  // and then to a slash, and each answer turns true only when its own kind arrives.
  Bury({kPowerUp});
  EXPECT_FALSE(ChkBochiCard(game, GraveyardHas::kSlash));
  EXPECT_FALSE(ChkBochiCard(game, GraveyardHas::kAttack));
  Bury({kSweep});
  EXPECT_TRUE(ChkBochiCard(game, GraveyardHas::kAttack));
  Bury({slash});
  EXPECT_TRUE(ChkBochiCard(game, GraveyardHas::kSlash));

  SetDeck({kPowerUp});
  EXPECT_FALSE(ChkDeckCardTypeAttack(game));
  SetDeck({kPowerUp, kSweep});
  EXPECT_TRUE(ChkDeckCardTypeAttack(game));

  // With kNoCard the question is whether some hand card has a copy in the deck. With a card given,
  // only the deck is searched for it: kSpear is found although the hand holds just kSlash.
  SetHand({kSlash});
  SetDeck({kSpear, kPowerUp});
  EXPECT_FALSE(SameNameDeckCardChk(game, kNoCard));
  EXPECT_TRUE(SameNameDeckCardChk(game, kSpear));
  EXPECT_FALSE(SameNameDeckCardChk(game, kSlash));
  SetDeck({kSpear, kSlash});
  EXPECT_TRUE(SameNameDeckCardChk(game, kNoCard));
}

TEST_F(PileChecksTest, TheWeightOfLoweringAilmentsAndTheBuffsOfLivingEnemies) {
  // Lowered strength weighs 3 + 2, lowered speed 4 + 1 and poison its counter of 7, which makes
  // 17. The signs of the lowered values are dropped.
  app.btl_chr_stat[0] = ailment::kStrengthDown | ailment::kSpeedDown | ailment::kPoison;
  app.btl_chr_add_str[0] = -3;
  app.btl_chr_add_str2[0] = -2;
  app.btl_chr_add_agl[0] = -4;
  app.btl_chr_add_agl2[0] = -1;
  app.btl_stat_chk_max_cnt[0][kPoisonCounter] = 7;
  EXPECT_EQ(GetButStatAllNum(game, 0), 17);
  // The strength and poison numbers are still stored, but their status bits are gone, so only the
  // speed part of 4 + 1 remains. The bits decide what is counted.
  app.btl_chr_stat[0] = ailment::kSpeedDown;
  EXPECT_EQ(GetButStatAllNum(game, 0), 5);
  app.btl_chr_stat[0] = 0;
  EXPECT_EQ(GetButStatAllNum(game, 0), 0);

  EXPECT_FALSE(IsBtlEnemyBuff(game, true));
  // A buff on battler 0 must not count, since the question is about enemies.
  app.btl_chr_stat[0] = ailment::kSpeedUp;
  EXPECT_FALSE(IsBtlEnemyBuff(game, true));
  app.btl_chr_stat[kFoe] = ailment::kStrengthUp;
  EXPECT_TRUE(IsBtlEnemyBuff(game, false));
  // The strength bit stays set while the hit points fall to 0, so this refusal comes from the
  // enemy being dead.
  app.btl_chr_hp[kFoe] = 0;
  EXPECT_FALSE(IsBtlEnemyBuff(game, false));
  app.btl_chr_hp[kFoe] = 5;
  // Raised defence alone is not accepted as a buff here, whichever way the flag is set.
  app.btl_chr_stat[kFoe] = ailment::kDefenceUp;
  EXPECT_FALSE(IsBtlEnemyBuff(game, true));
  // The flag decides whether a shield counts: the same shield of 3 is accepted with true and
  // refused with false.
  app.btl_chr_shield[kFoe] = 3;
  EXPECT_TRUE(IsBtlEnemyBuff(game, true));
  EXPECT_FALSE(IsBtlEnemyBuff(game, false));
}

TEST_F(PileChecksTest, CardsThatNeedSomethingInThePilesWaitForIt) {
  // In each row, refuse builds piles that lack just the needed card and allow then supplies it.
  // The lambdas work on the fixture's own piles, so allow starts from whatever refuse left.
  const struct {
    int kind;
    std::function<void()> refuse, allow;
  } rows[] = {
      {effect::kRecoverSlash,
       [&] {
         // An attack that is not one of the slashes is buried as well, so a check that accepted
         // just any attack would be caught.
         Bury({kPowerUp, kSweep});
       },
       [&] { Bury({GDAT::skillSlashNoTbl[0]}); }},
      {effect::kRecoverAttackPowerless, [&] { Bury({kPowerUp}); }, [&] { Bury({kSweep}); }},
      {effect::kDrawUntilAttack,
       [&] {
         // Neither the deck nor the graveyard holds an attack at first, so a reshuffle could not
         // bring one up either.
         SetDeck({kPowerUp});
         Bury({kPowerUp});
       },
       [&] {
         SetDeck({kPowerUp, kSweep});
       }},
      {effect::kDrawSameName,
       [&] {
         SetHand({kSlash});
         SetDeck({kSpear});
       },
       [&] {
         SetDeck({kSpear, kSlash});
       }},
  };
  for (const auto& [kind, refuse, allow] : rows) {
    const int card = CardLeadingWith(kind);
    ASSERT_NE(card, kNoCard) << kind;
    // The piles are emptied for each row because Bury only adds. The slash left by the first row
    // would otherwise satisfy the second row's card before its allow has run.
    SetHand({});
    SetDeck({});
    Graveyard(game).Clear();
    refuse();
    EXPECT_FALSE(Usable(card)) << kind;
    allow();
    EXPECT_TRUE(Usable(card)) << kind;
  }
}

TEST_F(PileChecksTest, CardsThatNeedAilmentsOrABuffedEnemyWaitForThem) {
  const int needs_ailments = CardLeadingWith(effect::kNeedsAilments);
  ASSERT_NE(needs_ailments, kNoCard);
  // The needed weight stands in the card's param1. Poison is the only ailment set, so its counter
  // alone makes up the weight: need - 1 falls one short, and need itself is enough.
  const int need = RowOf(needs_ailments).param1;
  app.btl_chr_stat[0] = ailment::kPoison;
  app.btl_stat_chk_max_cnt[0][kPoisonCounter] = static_cast<int8_t>(need - 1);
  EXPECT_FALSE(Usable(needs_ailments));
  app.btl_stat_chk_max_cnt[0][kPoisonCounter] = static_cast<int8_t>(need);
  EXPECT_TRUE(Usable(needs_ailments));

  // For cards with this param3 a shield is enough to be worth stealing, so the loop moves only the
  // shield between 0 and 3. Other stealing cards are passed over, because the test makes no
  // statement about them.
  constexpr int kStealsAnyBuff = 10;
  for (int card = 0; card < card_id::kFirstEnemySkill; ++card) {
    if (RowOf(card).effect_a != effect::kStealBuffs || RowOf(card).param3 != kStealsAnyBuff)
      continue;
    app.btl_chr_shield[kFoe] = 0;
    EXPECT_FALSE(Usable(card)) << card;
    app.btl_chr_shield[kFoe] = 3;
    EXPECT_TRUE(Usable(card)) << card;
  }
}

TEST_F(PileChecksTest, CardsThatNeedAHandCardOfACostOrPowerOrWithAChangeWaitForIt) {
  const int dear = CardLeadingWith(effect::kDiscardDear);
  ASSERT_NE(dear, kNoCard);
  const int16_t want = RowOf(dear).param1;
  SetHand({dear, kSlash});
  // The card's own cost is part of the expected maximum, so it can meet its own condition while it
  // lies in the hand. Either outcome is accepted here, depending on the costs in the table.
  EXPECT_EQ(Usable(dear, 0), std::max(Cost(kSlash, 1), Cost(dear, 0)) >= want) << want;
  // A surcharge of the full wanted amount lifts the sweep to the bound whatever it costs by
  // itself, so from here on the card must be usable.
  Hand(game).Put(1, {kSweep, 0, want, 0, card_flg::kLastingCost});
  EXPECT_TRUE(Usable(dear, 0));

  const int for_mana = CardLeadingWith(effect::kExileDearForMana);
  ASSERT_NE(for_mana, kNoCard);
  SetHand({for_mana, kSlash});
  // This kind keeps its bound in the power column of its row, not in param1 as the discarding card
  // does.
  EXPECT_EQ(Usable(for_mana, 0),
            std::max(Cost(kSlash, 1), Cost(for_mana, 0)) >= RowOf(for_mana).power);

  const int empower = CardLeadingWith(effect::kEmpowerPowerless);
  ASSERT_NE(empower, kNoCard);
  const int power = RowOf(empower).param1;
  SetHand({empower, kSweep});
  // The match is on an exact power, not on a minimum, so the answer before the change depends on
  // the table.
  EXPECT_EQ(Usable(empower, 0), Power(kSweep, 1) == power);
  // The change fills the gap between the sweep's present power and the wanted one, so the two are
  // equal afterwards in any case.
  Hand(game).power_deltas[1] = static_cast<int16_t>(power - Power(kSweep, 1));
  EXPECT_TRUE(Usable(empower, 0));

  const int reverse = CardLeadingWith(effect::kReverseChanges);
  ASSERT_NE(reverse, kNoCard);
  SetHand({reverse, kSweep});
  EXPECT_FALSE(Usable(reverse, 0));
  Hand(game).cost_deltas[0] = -1;
  EXPECT_FALSE(Usable(reverse, 0)) << "its own change does not count";
  Hand(game).cost_deltas[1] = -1;
  EXPECT_TRUE(Usable(reverse, 0));
  // The cost change is taken back first, so that the power change in the same slot has to satisfy
  // the condition by itself. Slot 0 keeps its own change, which still does not count.
  Hand(game).cost_deltas[1] = 0;
  Hand(game).power_deltas[1] = 2;
  EXPECT_TRUE(Usable(reverse, 0));
}

TEST_F(PileChecksTest, OutsideABattleEveryCardIsUsableAndInsideOnlyCardsOfTheTable) {
  int unplayable = kNoCard;
  // The loop stops at the first hit through its own condition, so the lowest unplayable id is
  // kept.
  for (int card = 0; card < card_id::kCount && unplayable == kNoCard; ++card) {
    if (RowOf(card).effect_b == effect::kUnplayable) unplayable = card;
  }
  ASSERT_NE(unplayable, kNoCard);
  EXPECT_FALSE(Usable(unplayable));
  // Without a battler the answer is yes even under the full check and even for an unplayable card.
  EXPECT_TRUE(IsBtlSkillUseOK(game, kNoBattler, unplayable, UseCheck::kFull, kNoSlot, kFoe, false));
  // kCount is the first id past the table, and kNoCard is no card at all. Inside a battle both are
  // refused.
  EXPECT_FALSE(Usable(card_id::kCount));
  EXPECT_FALSE(Usable(kNoCard));
  // Outside a battle the answer comes before any look at the card, so even the id past the table
  // is accepted.
  app.battle_flg = false;
  EXPECT_TRUE(Usable(unplayable));
  EXPECT_TRUE(Usable(card_id::kCount));
}

TEST_F(PileChecksTest, SheepAndEqualCostsInTheHand) {
  // The range of sheep includes both its ends, so the cases are the two ends and their outer
  // neighbours.
  for (const auto& [card, sheep] : {std::pair{card_id::kFirstSheep, true},
                                    {card_id::kLastSheep, true},
                                    {card_id::kLastSheep + 1, false},
                                    {card_id::kFirstSheep - 1, false}}) {
    SetHand({kSlash, card});
    EXPECT_EQ(ChkTefudaCardTypeSheep(game), sheep) << card;
    EXPECT_EQ(IsSeepCard(card), sheep) << card;
  }

  SetHand({kSlash, kSweep, kSlash});
  // The two questions below only mean something while the two kinds differ in cost, so a table
  // that made them equal stops the test here.
  ASSERT_NE(Cost(kSweep, 1), Cost(kSlash, 0));
  EXPECT_TRUE(ChkSelectCardCostSame(game, 0));
  EXPECT_FALSE(ChkSelectCardCostSame(game, 1));
  // The change moves the third card from the slash's cost to the sweep's. With costs of 1 and 2,
  // for instance, it would be +1. The pair is then slots 1 and 2, and slot 0 loses its partner.
  Hand(game).cost_deltas[2] = static_cast<int16_t>(Cost(kSweep, 1) - Cost(kSlash, 2));
  EXPECT_FALSE(ChkSelectCardCostSame(game, 0));
  EXPECT_TRUE(ChkSelectCardCostSame(game, 1));
}

TEST_F(PileChecksTest, ARunDeckPositionSkipsEarlierCopies) {
  const int ids[] = {kSlash, kSpear, kSlash, kSweep, kSlash};
  app.scr_hensu[var::kRunDeckSize] = 5;
  for (int i = 0; i < 5; ++i) app.scr_hensu[var::kRunDeck + i] = static_cast<int16_t>(ids[i]);
  // The slashes lie at 0, 2 and 4, so skipping one gives 2, skipping two gives 4, and skipping
  // three runs out and gives -1, as for a card that is not there.
  for (const auto& [card, skipped, position] : {std::tuple{kSlash, 0, 0},
                                                {kSlash, 1, 2},
                                                {kSlash, 2, 4},
                                                {kSlash, 3, -1},
                                                {kSweep, 0, 3},
                                                {kPowerUp, 0, -1}}) {
    EXPECT_EQ(GetDeckCardIdx(game, card, skipped), position) << card << " " << skipped;
  }
  // The last slash is still stored at position 4, but the stored size now ends the search before
  // it.
  app.scr_hensu[var::kRunDeckSize] = 4;
  EXPECT_EQ(GetDeckCardIdx(game, kSlash, 2), -1);
}

TEST_F(PileChecksTest, GraveyardCountsAndPicksLeaveOutTheMostRecentCard) {
  const int slash = GDAT::skillSlashNoTbl[0];
  // The chain card buried below must differ from kChainRecovery, so the second table entry steps
  // in when the first is that card. Otherwise the chain pick would have no candidate.
  const int chain = GDAT::skillChainNoTbl[0] == card_id::kChainRecovery ? GDAT::skillChainNoTbl[1]
                                                                        : GDAT::skillChainNoTbl[0];
  const int coin = GDAT::skillZeniNoTbl[0];
  Bury({slash, kPowerUp, chain, coin, slash, card_id::kChainRecovery, slash});
  // These expected numbers run over the whole graveyard, so the plain counts include the newest
  // card. Of the counts asked here, only kEarlierAttacks leaves it out.
  const auto count = [&](auto is) {
    return static_cast<int>(std::ranges::count_if(Graveyard(game).cards(), is));
  };
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kSlash), count(IsSlashCard));
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kChain), count(IsChainCard));
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kCoin),
            count([](int card) { return std::ranges::count(GDAT::skillZeniNoTbl, card) != 0; }));
  // The slash taken from the table may itself be kLightSlash, so the starting number is counted
  // instead of being taken as 0.
  const int light_slashes = count([](int card) { return card == card_id::kLightSlash; });
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kLightSlash), light_slashes);
  Bury({card_id::kLightSlash});
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kLightSlash), light_slashes + 1);

  // The picks are random, so a range of seeds is tried on the general channel. The newest card now
  // lies at index 7, which a slash pick must stay below; the slash at 6 has become a fair choice.
  for (int seed = 1; seed < 30; ++seed) {
    set_seed(game, random_channel::kGeneral, seed);
    const int chain_pick = GetBochiCardIdx(game, GraveyardPick::kChain);
    ASSERT_GE(chain_pick, 0);
    EXPECT_NE(Graveyard(game).ids[chain_pick], card_id::kChainRecovery);
    EXPECT_TRUE(IsChainCard(Graveyard(game).ids[chain_pick]));
    const int slash_pick = GetBochiCardIdx(game, GraveyardPick::kSlash);
    ASSERT_GE(slash_pick, 0);
    EXPECT_TRUE(IsSlashCard(Graveyard(game).ids[slash_pick]));
    EXPECT_LT(slash_pick, Graveyard(game).size() - 1);
  }

  Graveyard(game).Clear();
  // The sweep is the newest card and the support card is no attack, which leaves only the slash at
  // 0 whatever the seed.
  Bury({kSlash, kPowerUp, kSweep});
  for (int seed = 1; seed < 10; ++seed) {
    set_seed(game, random_channel::kGeneral, seed);
    EXPECT_EQ(GetBochiCardIdx(game, GraveyardPick::kUsableAttack), 0);
  }
  // Two attacks lie in the graveyard, but the newest one is not counted, so the result is 1.
  EXPECT_EQ(GetBochiCardNum(game, GraveyardCount::kEarlierAttacks), 1);
}

TEST_F(PileChecksTest, MetalRewardsTurnsAndThePowerOfACardOutsideTheHand) {
  for (const int kind : {effect::kSteal, effect::kPiercesMetal, effect::kShieldFromPlan,
                         effect::kDrawChain, effect::kCastSameName, effect::kCopiesToGraveyard,
                         effect::kCallAllies, effect::kCallAlly, effect::kReturnsToHand}) {
    for (int card = 0; card < card_id::kCount; ++card) {
      // Only the first card with the effect is asked for each kind, and the effect may stand in
      // any place that HasEffect looks at.
      if (!HasEffect(card, kind)) continue;
      EXPECT_TRUE(IsSkillMetalSkillOK(card)) << kind;
      break;
    }
  }
  EXPECT_FALSE(IsSkillMetalSkillOK(kSlash));

  app.btl_chr_turn[0] = 3;
  app.btl_chr_turn[1] = 4;
  app.btl_chr_turn[kFoe] = 50;
  EXPECT_EQ(GetPlayerAllActTurn(game), 3);

  // The last argument is the level: one level adds power_per_level once to the base power.
  EXPECT_EQ(GetBochiHatudouCardPower(game, kSweep, RowOf(kSweep).cost, 1),
            RowOf(kSweep).power + RowOf(kSweep).power_per_level);
  EXPECT_EQ(GetHousyuuValue(game), 1);
  const int picks = GiveRelicWith(relic::kExtraRewardPicks);
  // Without the relic the value is 1, and the relic's own number comes on top of it.
  EXPECT_EQ(GetHousyuuValue(game), picks + 1);
  const int bonus = GiveRelicWith(relic::kAttackPower);
  EXPECT_EQ(GetBochiHatudouCardPower(game, kSweep, 2, 0), RowOf(kSweep).power + bonus);
  // The attack bonus is still active, yet the support card keeps its table power.
  EXPECT_EQ(GetBochiHatudouCardPower(game, kPowerUp, 2, 0), RowOf(kPowerUp).power);
}

// The card that picks two cards of one cost takes first a card that has a partner, then its
// partner, and never a card whose cost cannot change.
TEST_F(PileChecksTest, APairIsPickedByCostAndOnlyOfCardsWhoseCostCanChange) {
  constexpr int kBell = 328;  // its cost never changes
  app.btl_pha = BattleStep::kCardChoice;
  // The answers of SelectCardChk depend on the card whose use has started and on the battle step,
  // so both are set before the first question.
  app.started_use.card = card_id::kFreePair;
  SetHand({kSlash, kSweep, kSlash, kBell});
  ASSERT_NE(Cost(kSweep, 1), Cost(kSlash, 0));
  // The bell gets the same cost as the slashes, so it would have partners. Its refusal can then
  // only come from the rule on fixed costs.
  Hand(game).cost_deltas[3] = static_cast<int16_t>(Cost(kSlash, 0) - Cost(kBell, 3));
  ASSERT_EQ(Cost(kBell, 3), Cost(kSlash, 0));
  const auto allowed = [&](int slot) { return SelectCardChk(game, Hand(game).ids[slot], slot); };
  app.tefuda_select_cnt = 0;
  EXPECT_TRUE(allowed(0));
  EXPECT_FALSE(allowed(1));
  EXPECT_FALSE(allowed(3));
  // With slot 0 already picked, it cannot be picked again, slot 1 has another cost, and slot 2 is
  // the partner that remains.
  app.tefuda_select_cnt = 1;
  app.tefuda_select_idx_tbl[0] = 0;
  EXPECT_FALSE(allowed(0));
  EXPECT_FALSE(allowed(1));
  EXPECT_TRUE(allowed(2));
  EXPECT_FALSE(allowed(3));
  // Once two cards are picked the pair rule no longer holds anything back, so even the unmatched
  // sweep is allowed.
  app.tefuda_select_cnt = 2;
  EXPECT_TRUE(allowed(1));
}

}  // namespace
}  // namespace cathedrion
