/*
 * Drives the calls that take cards out of the hand, the deck and the graveyard, and checks where
 * each card ends up and what it still carries. A card's own effect kind, its flags and the way it
 * leaves decide between graveyard, exile pile and no pile at all. The tests write the hand, piles
 * and battle state directly, make one call, then compare whole PileCards as well as the counters
 * kept in app. Where chance decides, the general random channel is seeded again just before the
 * call so that the pick can be foretold.
 */
#include "battle/cards/piles/removal.h"
#include <array>
#include <vector>

#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"
#include "data/card_tables.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;

// The kinds whose cards are always exiled when they are played, whatever the battle holds.
constexpr std::initializer_list<int> kSelfExilingKinds = {
    effect::kExile,           effect::kHealTargetAndExile,
    effect::kBoostWithPoison, effect::kExileAfterUse,
    effect::kSubstitutePlate, effect::kExileWhenShortOfMana,
    effect::kPowerFromGold,   effect::kExileHandForBoost,
    effect::kAlwaysExiled,    effect::kAlwaysExiledObstacle,
    effect::kBeastWhileHeld,  effect::kWithoutAttacks,
    effect::kResistance,      effect::kHitsPerMana,
    effect::kSameNameInHand};

class RemovalTest : public CardTest {
 protected:
  // The first card of an effect kind that has none of some others.
  static int CardWith(int kind, std::initializer_list<int> without = {}) {
    // Ids are tried in ascending order, so the lowest match wins. Callers must check for kNoCard
    // before they use the result as a card.
    for (int card = 0; card < card_id::kCount; ++card) {
      if (HasEffect(card, kind) && !HasAnyEffect(card, without)) return card;
    }
    return kNoCard;
  }
};

TEST_F(RemovalTest, ACardExilesItselfByItsKind) {
  for (const int kind : kSelfExilingKinds) {
    const int card = CardWith(kind);
    ASSERT_NE(card, kNoCard) << kind;
    EXPECT_TRUE(ChkSelfJyogaiCard(game, card)) << "kind " << kind << ", card " << card;
  }
  EXPECT_FALSE(ChkSelfJyogaiCard(game, kSlash));

  // A flinching card only in its second form.
  int flinching = 0;
  for (int card = 0; card < card_id::kCount; ++card) {
    // Cards with another reason to exile themselves are skipped, because their answer would not
    // depend on the form in param3.
    if (!HasEffect(card, effect::kFlinch) || HasAnyEffect(card, kSelfExilingKinds) ||
        HasEffect(card, effect::kExileWhenFree))
      continue;
    EXPECT_EQ(ChkSelfJyogaiCard(game, card), RowOf(card).param3 == card_mark::kVariantB) << card;
    ++flinching;
  }
  // Without this count the loop would also pass if it had skipped all the cards.
  EXPECT_GT(flinching, 0);
}

// 追い詰める-like cards exile themselves when the last use was free or their target is weakened.
TEST_F(RemovalTest, ACardThatIsExiledWhenFreeExilesItselfAtAWeakenedTarget) {
  // Leaving out the self-exiling kinds makes the answer depend on the last cost and the target's
  // state alone.
  const int card = CardWith(effect::kExileWhenFree, kSelfExilingKinds);
  ASSERT_NE(card, kNoCard);
  const int target = GetCardTargetIdx(game);
  ASSERT_NE(target, kNoBattler);
  app.keep_cost = 1;
  EXPECT_FALSE(ChkSelfJyogaiCard(game, card));
  app.keep_cost = 0;
  EXPECT_TRUE(ChkSelfJyogaiCard(game, card));
  // A cost of 1 shuts off the free-use reason again, so each status below has to bring about the
  // exile by itself.
  app.keep_cost = 1;
  for (const int32_t status : {ailment::kSpeedDown, ailment::kStrengthDown, ailment::kPoison}) {
    app.btl_chr_stat[target] = status;
    EXPECT_TRUE(ChkSelfJyogaiCard(game, card)) << status;
  }
  // Not all changes of state count as weakened: a lowered defence does not, even together with
  // raised speed.
  app.btl_chr_stat[target] = ailment::kSpeedUp | ailment::kDefenceDown;
  EXPECT_FALSE(ChkSelfJyogaiCard(game, card));
  // The flinch is held in another flag word, so the ailments are cleared to show that it is enough
  // alone.
  app.btl_chr_stat[target] = 0;
  app.btl_chr_flg3[target] = chr_flg3::kFlinch;
  EXPECT_TRUE(ChkSelfJyogaiCard(game, card));
}

TEST_F(RemovalTest, TheEnemyDiscardTakesARandomCardAndSaysSo) {
  // Returns the number drawn right after the act. If it equals the one drawn after doing nothing,
  // the act used up no random number.
  const auto next_number_after = [&](auto act) {
    set_seed(game, random_channel::kGeneral, 5);
    act();
    return srnd(game);
  };
  const int untouched = next_number_after([] {});
  app.turnInitMsgFlg = false;
  // Before the test deals a hand there is nothing to discard: no random number is drawn and
  // nothing is logged, yet the message flag is still set.
  EXPECT_EQ(next_number_after([&] { BtlRanDeleteTefudaCard(game); }), untouched);
  EXPECT_TRUE(app.turnInitMsgFlg);
  EXPECT_EQ(Graveyard(game).size(), 0);
  EXPECT_EQ(app.btl_msg_log_tbl[1], u"");

  SetHand({kSlash, kSpear, kSweep});
  set_seed(game, random_channel::kGeneral, 5);
  // Foretells the pick with the same seed: one draw, modulo the three cards held. It must be read
  // before the discard changes the hand, and the seed set again afterwards.
  const int discarded = HandIds()[srnd(game) % 3];
  set_seed(game, random_channel::kGeneral, 5);
  BtlRanDeleteTefudaCard(game);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(discarded));
  EXPECT_EQ(GetTefudaNum(game), 2);
  // The hand closes up, so the last of the three slots is empty whichever card was taken.
  EXPECT_EQ(Hand(game).ids[2], kNoCard);
  EXPECT_EQ(app.btl_msg_log_tbl[1],
            GetCardName(card_id::kEnemyDiscard, 0) + u"の効果で手札を１枚墓地へ送った");
}

TEST_F(RemovalTest, ADeckCardReachesTheGraveyardWithItsLastingChangesAndTheDeckCloses) {
  using namespace card_flg;
  constexpr int kLastPeriod = 56;  // 5 cheaper whenever it reaches the graveyard with its cost
  // The cost change outlasts the move only under kLastingCost, the power change only under
  // kLastingPower; level, flags and glow stay. With kLastingCost, card 56 goes from -5 to -10;
  // without it the change ends at 0, not at -5.
  const struct {
    PileCard in_deck;
    PileCard buried;
  } cases[] = {
      {{kSweep, 1, -1, 5, 0, 4}, {kSweep, 1, 0, 0, 0, 4}},
      {{kSweep, 1, -1, 5, kLastingCost, 4}, {kSweep, 1, -1, 0, kLastingCost, 4}},
      {{kSweep, 1, -1, 5, kLastingPower, 4}, {kSweep, 1, 0, 5, kLastingPower, 4}},
      {{kSweep, 1, -1, 5, kFreeThisTurn | kKept, 4}, {kSweep, 1, 0, 0, kFreeThisTurn | kKept, 4}},
      {{kLastPeriod, 0, -5, 0, kLastingCost, 2}, {kLastPeriod, 0, -10, 0, kLastingCost, 2}},
      {{kLastPeriod, 0, -5, 0, kFreeThisTurn, 2}, {kLastPeriod, 0, 0, 0, kFreeThisTurn, 2}},
  };
  for (const auto& [in_deck, buried] : cases) {
    SetDeck({kSlash});
    Deck(game).Append(in_deck);
    // A card behind the removed one shows that the gap closes and that its glow moves along with
    // it.
    Deck(game).Append({.id = kSpear, .glow = 9});
    Graveyard(game).Clear();
    BtlDeleteDeckCard(game, 1);
    ASSERT_EQ(Graveyard(game).size(), 1);
    EXPECT_EQ(Graveyard(game)[0], buried) << in_deck.flags;
    EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSlash, kSpear));
    EXPECT_EQ(Deck(game)[1].glow, 9);
    // Index 2 is now past the end of the deck, and must be blank instead of keeping a second copy
    // of the spear.
    EXPECT_EQ(Deck(game)[2], PileCard{});
  }
}

// Only the cards that are always exiled leave the deck or a forced discard for the exile pile,
// which counts them but leaves the cost and power of the last hand card exiled.
TEST_F(RemovalTest, OnlyAlwaysExiledCardsAreExiledFromTheDeckOrByAForcedDiscard) {
  using namespace card_flg;
  const int exiled = CardWith(effect::kAlwaysExiled);
  // This card exiles itself when played, but has neither of the always-exiled kinds, so a forced
  // discard must bury it.
  const int self = CardWith(effect::kExile, {effect::kAlwaysExiled, effect::kAlwaysExiledObstacle});
  ASSERT_NE(exiled, kNoCard);
  ASSERT_NE(self, kNoCard);
  // 7 is a marker: finding it unchanged at the end proves that neither exile wrote its cost here.
  app.keep_jyogai_card_cost = 7;
  SetDeck({});
  // From the deck, the cost change of -1 is dropped for want of kLastingCost, while the power
  // change of 3 is kept.
  Deck(game).Append({exiled, 0, -1, 3, kLastingPower | kFreeThisTurn, 2});
  Deck(game).Append({kSlash});
  BtlDeleteDeckCard(game, 0);
  EXPECT_EQ(Graveyard(game).size(), 0);
  ASSERT_EQ(ExilePile(game).size(), 1);
  EXPECT_EQ(ExilePile(game)[0], (PileCard{exiled, 0, 0, 3, kLastingPower | kFreeThisTurn, 2}));
  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSlash));

  SetHand({kSlash, exiled, self});
  // From the hand, by contrast, the cost change of -2 survives without kLastingCost, and the kKept
  // flag is what gets removed.
  Hand(game).Put(1, {exiled, 1, -2, 4, kKept | kLastingPower | kFreeThisTurn, 6});
  BtlRanDeleteTefuda(game, 1, true);
  ASSERT_EQ(ExilePile(game).size(), 2);
  EXPECT_EQ(ExilePile(game)[1], (PileCard{exiled, 1, -2, 4, kLastingPower | kFreeThisTurn, 6}));
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, self, kNoCard, kNoCard, kNoCard));
  // The hand has closed up, so the same index 1 now holds the card that merely exiles itself when
  // played.
  BtlRanDeleteTefuda(game, 1, true);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(self));

  // One exile came from the deck and one from the hand, and both are counted.
  EXPECT_EQ(app.turn_jyogai_card_num, 2);
  EXPECT_EQ(app.oneTurnJogaiValue, 2);
  EXPECT_EQ(app.keep_jyogai_card_cost, 7);
  EXPECT_FALSE(app.ply_card_jyogai_flg);
}

TEST_F(RemovalTest, MillingPastTheDeckReshufflesTheGraveyardAndCountsTheCost) {
  SetDeck({kSlash, kSweep});
  Bury({kSpear, kSpear, kSpear, kSpear, kSpear});
  // The two deck cards join the five buried ones, all seven are shuffled back, and the third card
  // is then sent: 7 - 1 = 6 stay in the deck and 1 lies in the graveyard.
  BtlDeckCardSendBochi(game, 3);
  EXPECT_EQ(Graveyard(game).size(), 1);
  EXPECT_EQ(Deck(game).size(), 6);
  EXPECT_EQ(app.keep_send_card_cost, RowOf(kSlash).cost + RowOf(kSweep).cost + RowOf(kSpear).cost);

  Deck(game).Clear();
  Graveyard(game).Clear();
  Deck(game).Append({kSweep, 0, -1, 0, card_flg::kLastingCost});
  // Cleared so that the total of the first part cannot be taken for the result of the second.
  app.keep_send_card_cost = 0;
  BtlDeckCardSendBochi(game, 1);
  // The cost counted is the one after the card's lasting change, not the bare cost in its row.
  EXPECT_EQ(app.keep_send_card_cost, RowOf(kSweep).cost - 1);
  EXPECT_EQ(Graveyard(game).size(), 1);
}

TEST_F(RemovalTest, APanickedMemberReturnsItsLeftmostCardWithoutItsCostChange) {
  GiveRelicWith(relic::kLeftmostCardReturns);
  // The cost reduction has to be in force, or the panicked case would prove nothing.
  ASSERT_NE(HihouKoukaChk(game, relic::kReturnedCardCostDown), 0);
  for (const auto& [panicked, cost_delta] : {std::pair{true, -1}, {false, -2}}) {
    // Put back on each pass because the call itself rewrites the cost of the card in the slot:
    // without panic, -1 becomes -2.
    Hand(game).Put(0, {kSweep, 0, -1, 0, card_flg::kLastingCost});
    app.btl_chr_flg2[0] = panicked ? chr_flg2::kPanic : 0;
    EXPECT_TRUE(isBtlTurnEndReturnDeckBottom(game, 0, true, true));
    EXPECT_EQ(Hand(game)[0].cost_delta, cost_delta) << panicked;
  }
  // Slot 1 is not the leftmost, so its card does not return.
  EXPECT_FALSE(isBtlTurnEndReturnDeckBottom(game, 1, true, true));
  EXPECT_FALSE(isBtlTurnEndReturnDeckBottom(game, 0, false, true));
}

TEST_F(RemovalTest, AGraveyardCardBecomesTheMostRecentWithAllItCarries) {
  const PileCard moved{kSpear, 1, -1, 2, card_flg::kLastingCost, 2};
  Graveyard(game).Append({.id = kSlash, .glow = 1});
  Graveyard(game).Append(moved);
  Graveyard(game).Append({.id = kSweep, .glow = 3});
  BtlSkillUseBochiAttackCardMoveBottom(game, 1);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSlash, kSweep, kSpear));
  EXPECT_EQ(Graveyard(game)[2], moved);
  // Index 2 is already the most recent card and index 3 is past the end; both calls leave the
  // order alone.
  BtlSkillUseBochiAttackCardMoveBottom(game, 2);
  BtlSkillUseBochiAttackCardMoveBottom(game, 3);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSlash, kSweep, kSpear));
}

// A power change of an exiled card stays within four digits, and a relic doubles it.
TEST_F(RemovalTest, AnExiledCardsPowerChangeIsBoundedAndDoubledByItsRelic) {
  ExilePile(game).Append({kSlash});
  // Both amounts are added to the change: 0 + 3 + 2 = 5.
  BtlJyogaiCardPowerChange(game, 0, 3, 2);
  EXPECT_EQ(ExilePile(game)[0].power_delta, 5);
  BtlJyogaiCardPowerChange(game, 0, 20000, 0);
  // The limit holds for the card's power and its change together, so the change stops at 9999 less
  // the printed power, and likewise at -9999 below.
  EXPECT_EQ(ExilePile(game)[0].power_delta, 9999 - RowOf(kSlash).power);
  BtlJyogaiCardPowerChange(game, 0, -30000, 0);
  EXPECT_EQ(ExilePile(game)[0].power_delta, -9999 - RowOf(kSlash).power);

  ASSERT_NE(GiveRelicWith(relic::kDoubleCardChanges), 0);
  // A fresh card starts from a change of 0, away from the limit reached above.
  ExilePile(game).Put(0, {kSlash});
  BtlJyogaiCardPowerChange(game, 0, 3, 1);
  // The relic doubles the first amount but not the second: 2 * 3 + 1 = 7.
  EXPECT_EQ(ExilePile(game)[0].power_delta, 1 + 2 * 3);
}

// A card that was only lent for the battle leaves the run deck too when it is used, but not when
// it is discarded.
TEST_F(RemovalTest, AUsedCardThatLeavesTheRunDeckEntersNoPile) {
  const auto run_deck = [&] {
    std::vector<int> cards;
    for (int i = 0; i < app.scr_hensu[var::kRunDeckSize]; ++i)
      cards.push_back(app.scr_hensu[var::kRunDeck + i]);
    return cards;
  };
  app.scr_hensu[var::kRunDeckSize] = 3;
  for (int i = 0; i < 3; ++i)
    app.scr_hensu[var::kRunDeck + i] = static_cast<int16_t>(std::array{kSlash, kSweep, kSweep}[i]);

  // The flag alone does not touch the run deck: here the card is discarded, goes to the graveyard,
  // and both sweeps stay listed.
  Hand(game).Put(0, {.id = kSweep, .flags = card_flg::kLeavesRunDeck | card_flg::kKept});
  BtlDeleteCard(game, 0, true, false);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSweep));
  EXPECT_THAT(run_deck(), ElementsAre(kSlash, kSweep, kSweep));

  Graveyard(game).Clear();
  // Each use strikes one sweep from the run deck, not all of them. By the third use none is left,
  // and the list stays as it is.
  for (const auto& expected : {std::vector{kSlash, kSweep}, {kSlash}, {kSlash}}) {
    Hand(game).Put(0, {.id = kSweep, .flags = card_flg::kLeavesRunDeck});
    BtlDeleteCard(game, 0, false, true);
    EXPECT_EQ(Hand(game)[0], PileCard{});
    EXPECT_EQ(Graveyard(game).size() + ExilePile(game).size() + Deck(game).size(), 0);
    EXPECT_EQ(run_deck(), expected);
  }
}

// A member who casts twice exiles what it plays, and a growing card grows twice on its way there.
TEST_F(RemovalTest, AGrowingCardCastTwiceGrowsTwiceInExile) {
  const int growth = RowOf(card_id::kGrowing).param1;
  // With a growth of 0 the sums below would hold even if the card never grew.
  ASSERT_NE(growth, 0);
  app.btl_chr_flg2[0] |= chr_flg2::kCastTwiceAndExile;
  // The glow also names the card's run deck entry, so the growth is recorded for entry 3 as well
  // as on the exiled card.
  Hand(game).Put(0, {.id = card_id::kGrowing, .glow = 3});
  BtlDeleteCard(game, 0, false, true);
  ASSERT_EQ(ExilePile(game).size(), 1);
  EXPECT_EQ(ExilePile(game)[0].power_delta, 2 * growth);
  EXPECT_EQ(ExilePile(game)[0].glow, 3);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 3], 2 * growth);
  // A card exiled by its use raises this flag, unlike the forced discard, and counts as one exile
  // though it is cast twice.
  EXPECT_TRUE(app.ply_card_jyogai_flg);
  EXPECT_EQ(app.turn_jyogai_card_num, 1);

  // A card without a run deck entry still grows in the exile pile, but entry 3 keeps the value
  // from the first card.
  Hand(game).Put(0, {.id = card_id::kGrowing, .glow = kNoRunDeckEntry});
  BtlDeleteCard(game, 0, false, true);
  EXPECT_EQ(ExilePile(game)[1].power_delta, 2 * growth);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 3], 2 * growth);
}

}  // namespace
}  // namespace cathedrion
