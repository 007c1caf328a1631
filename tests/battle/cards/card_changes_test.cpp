/*
 * Tests how costs and powers of cards change in the hand, graveyard, deck and exile pile, and how
 * grown power is written back to the run deck. Each test picks a suitable card from the tables,
 * fills the piles through the fixture, calls one battle function and compares the stored deltas.
 * Steps within a test share state, and nothing here takes a relic back, so the relic cases come
 * last.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"
#include "data/card_tables.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

class CardChangesTest : public CardTest {
 protected:
  // Answers the lowest matching id below the special cards. Searching by property keeps the tests
  // independent of particular ids, and callers assert against `kNoCard` so that a table without a
  // match fails clearly.
  static int FirstCard(const std::function<bool(int)>& test) {
    for (int card = 0; card < card_id::kFirstSpecial; ++card) {
      if (test(card)) return card;
    }
    return kNoCard;
  }
  static bool Has(int card, int kind) {
    return RowOf(card).effect_a == kind || RowOf(card).effect_b == kind;
  }
  // A levelled cost-down card that costs something.
  static int CostDownCard() {
    // A cost of at least 4 keeps the small reductions in the cases, down to -3, clear of the floor
    // at minus the cost. Two levels are needed for level 1 to exist.
    return FirstCard([](int card) {
      return std::ranges::count(GDAT::skillCostDownTbl, card) > 0 && RowOf(card).levels >= 2 &&
             RowOf(card).cost >= 4;
    });
  }
};

// The expected delta is start + change + fixed, never below minus the level-0 cost, although the
// card is at level 1. The relic doubles the change but not the fixed part: -1 and -1 give -2
// without it and -3 with it.
TEST_F(CardChangesTest, AGraveyardCostChangeIgnoresTheLevelAndIsAlwaysDoubled) {
  const int card = CostDownCard();
  ASSERT_NE(card, kNoCard);
  const int base = RowOf(card).cost;
  struct Case {
    bool relic;
    int change, fixed, start, expected;
  };
  for (const auto& [relic, change, fixed, start, expected] : {
           // The first entry has to name `Case`, because the list's type is deduced from it and
           // the bare braces add nothing to that.
           Case{false, 2, 1, 0, 3},
           {false, -1, -1, 0, -2},
           {false, -(base + 5), 0, 0, -base},
           {false, -1, 0, -base, -base},
           {false, 0, -(base - 1), 0, -(base - 1)},
           {false, 0, -base, 0, -base},
           {true, -1, 0, 0, -2},
           {true, -1, -1, 0, -3},
           {true, 1, 0, -1, 1},
       }) {
    if (relic) GiveRelicWith(relic::kDoubleCardChanges);
    Graveyard(game).Clear();
    // A neighbour at index 0 puts the target at index 1, so a change that hits the wrong card
    // shows up.
    Bury({kSlash});
    Graveyard(game).Append(
        {.id = static_cast<int16_t>(card), .level = 1, .cost_delta = static_cast<int16_t>(start)});
    BtlBochiCardCostChange(game, 1, change, fixed);
    EXPECT_EQ(Graveyard(game)[1].cost_delta, expected)
        << "relic " << relic << " change " << change << " fixed " << fixed;
    EXPECT_EQ(Graveyard(game)[0].cost_delta, 0);
  }
}

TEST_F(CardChangesTest, AGraveyardPowerChangeClampsAgainstTheGivenLevel) {
  // Power has to grow with the level, or the cases for levels 0 and 1 would expect the same limit.
  const int card = FirstCard([](int c) {
    return IsAttackCard(c) && RowOf(c).levels >= 2 && RowOf(c).power_per_level > 0;
  });
  ASSERT_NE(card, kNoCard);
  const int power = RowOf(card).power;
  const int per_level = RowOf(card).power_per_level;
  struct Case {
    int change, fixed, level, expected;
  };
  for (const auto& [change, fixed, level, expected] : {
           // The limit applies to the total power, not the delta: a card of power 10 that gains 2
           // per level can rise by 9989 at level 0 and by 9987 at level 1. The last four rows land
           // exactly on a limit and one past it, on both sides.
           Case{3, 2, 0, 5},
           {20000, 0, 0, 9999 - power},
           {20000, 0, 1, 9999 - power - per_level},
           {-20000, 0, 0, -9999 - power},
           {-20000, 0, 1, -9999 - power - per_level},
           {9999 - power, 0, 0, 9999 - power},
           {10000 - power, 0, 0, 9999 - power},
           {-9999 - power, 0, 0, -9999 - power},
           {-10000 - power, 0, 0, -9999 - power},
       }) {
    Graveyard(game).Clear();
    // The card stays at level 1 in every row, so only the level passed to the call can move the
    // limit.
    Graveyard(game).Append({.id = static_cast<int16_t>(card), .level = 1});
    BtlBochiCardPowerChange(game, 0, change, fixed, level);
    EXPECT_EQ(Graveyard(game)[0].power_delta, expected)
        << "change " << change << " fixed " << fixed << " level " << level;
  }
  GiveRelicWith(relic::kDoubleCardChanges);
  Graveyard(game).Clear();
  Graveyard(game).Append({.id = static_cast<int16_t>(card)});
  BtlBochiCardPowerChange(game, 0, 3, 1, 0);
  // The relic doubles the change alone: 2 * 3 + 1 = 7.
  EXPECT_EQ(Graveyard(game)[0].power_delta, 7);
}

TEST_F(CardChangesTest, AFreeCardGivesReflectionAndCostsAgain) {
  const int card = FirstCard([](int c) { return Has(c, effect::kReflectWhenFree); });
  ASSERT_NE(card, kNoCard);
  // Each effect has its own parameter, so the amount comes from the slot that holds the
  // reflection.
  const int reflect =
      RowOf(card).effect_b == effect::kReflectWhenFree ? RowOf(card).param2 : RowOf(card).param1;
  const int cost = RowOf(card).cost;
  // A card that costs nothing would already be free, and the first step below needs one that is
  // not.
  ASSERT_GT(cost, 0);

  // Not yet free: nothing happens.
  SetHand({kSlash, card});
  // Leaves a cost of 1: a card of cost 3 gets a delta of -2.
  Hand(game).cost_deltas[1] = static_cast<int16_t>(1 - cost);
  BtlForwardAddReflect(game, 0, card, 0, 1);
  EXPECT_EQ(app.btl_chr_flg[0] & chr_flg::kReflect, 0);
  EXPECT_EQ(Hand(game).cost_deltas[1], 1 - cost);

  // Free: the reflection adds to what the battler had.
  app.btl_stat_chk_max_cnt[0][status_counter::kReflect] = 2;
  Hand(game).cost_deltas[1] = static_cast<int16_t>(-cost);
  BtlForwardAddReflect(game, 0, card, 0, 1);
  EXPECT_NE(app.btl_chr_flg[0] & chr_flg::kReflect, 0);
  EXPECT_EQ(app.btl_stat_chk_max_cnt[0][status_counter::kReflect], 2 + reflect);
  // Using up the free state clears the delta, so the card has its full cost again.
  EXPECT_EQ(Hand(game).cost_deltas[1], 0);

  // A cost change to 0 in the hand does the same at once.
  app.btl_chr_flg[0] = 0;
  app.btl_stat_chk_max_cnt[0][status_counter::kReflect] = 0;
  SetHand({card});
  // Lowers the cost by 3 more than needed, so the trigger must also work when the change
  // overshoots 0.
  BtlTefudaCardCostChange(game, 0, -(cost + 3), 0, false);
  EXPECT_NE(app.btl_chr_flg[0] & chr_flg::kReflect, 0);
  EXPECT_EQ(app.btl_stat_chk_max_cnt[0][status_counter::kReflect], reflect);
  EXPECT_EQ(Hand(game).cost_deltas[0], 0);
  // The cost table kept for the hand must show the restored cost too, not only the delta.
  EXPECT_EQ(app.tefuda_card_cost_tbl[0], GetBtlCardCost(game, 0, card, 0, 0));
}

TEST_F(CardChangesTest, AddedCardsLowerTheCostOfTheCardsThatProfit) {
  const int card = FirstCard([](int c) { return Has(c, effect::kCheaperPerAddedCard); });
  ASSERT_NE(card, kNoCard);
  const int step = RowOf(card).param2;
  const int base = GetBtlCardCost(game, 0, card, 0, 0);
  ASSERT_GT(step, 0);
  SetHand({kSlash, card});
  BtlAddCardKoukaCostDown(game, 1);
  EXPECT_EQ(Hand(game).cost_deltas[0], 0);
  // The reduction stops at the card's cost. With step 2 and cost 3, one added card gives -2, and
  // with the relic -3 rather than -4.
  EXPECT_EQ(Hand(game).cost_deltas[1], -std::min(step, base));
  GiveRelicWith(relic::kDoubleCardChanges);
  SetHand({kSlash, card});
  BtlAddCardKoukaCostDown(game, 1);
  EXPECT_EQ(Hand(game).cost_deltas[1], -std::min(2 * step, base));
  SetHand({card});
  // The relic still counts here, and fifty cards push far past the floor.
  BtlAddCardKoukaCostDown(game, 50);
  EXPECT_EQ(Hand(game).cost_deltas[0], -base);
}

TEST_F(CardChangesTest, GrowingCardsWriteTheirPowerBackInPileOrder) {
  // Sets the size, the ids and a zero power change for each card. Entries beyond the new size keep
  // their old values.
  const auto run_deck = [&](std::vector<int> ids) {
    app.scr_hensu[var::kRunDeckSize] = static_cast<int16_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
      app.scr_hensu[var::kRunDeck + i] = static_cast<int16_t>(ids[i]);
      app.scr_hensu[var::kRunDeckPowerChanges + i] = 0;
    }
  };
  constexpr int g = card_id::kGrowing;
  // Two growing cards, at 1 and 3, compete for three grown powers: 5 in the hand, 7 in the
  // graveyard and 9 in the deck. The first two are taken in that order and the 9 finds no place.
  run_deck({kSlash, g, kSweep, g});
  SetHand({kSlash});
  // Placed at slot 2, leaving slot 1 unfilled, so the search has to go on past a gap in the hand.
  Hand(game).Put(2, {.id = g, .power_delta = 5});
  Graveyard(game).Append({.id = g, .power_delta = 7});
  SetDeck({g});
  Deck(game).power_deltas[0] = 9;
  BtlEndPowerKeizokuCardSet(game);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 0], 0);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 1], 5);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 3], 7);

  // The deck comes before the exile pile.
  run_deck({g});
  SetHand({});
  Graveyard(game).Clear();
  // The exile pile is filled first, yet the deck's 6 must win over its 4, so the order of filling
  // plays no part.
  ExilePile(game).Append({.id = g, .power_delta = 4});
  SetDeck({g});
  Deck(game).power_deltas[0] = 6;
  BtlEndPowerKeizokuCardSet(game);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 0], 6);

  // No growing card in the run deck: nothing is written.
  run_deck({kSlash});
  // A nonzero marker tells an untouched entry from one overwritten with 0.
  app.scr_hensu[var::kRunDeckPowerChanges] = 1;
  BtlEndPowerKeizokuCardSet(game);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges], 1);
}

}  // namespace
}  // namespace cathedrion
