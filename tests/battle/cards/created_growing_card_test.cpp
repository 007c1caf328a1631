#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

constexpr int kArmoury = 264;  // puts random attack cards of the theme into the hand
constexpr int kGrowingEntry = 4;

// The growing card keeps its growth in its own entry of the run deck, found by its glow index.
class CreatedGrowingCardTest : public CardTest {
 protected:
  using Rows = std::array<GDAT::CardRow, card_id::kCount>;

  CreatedGrowingCardTest() {
    for (int entry = 0; entry < kGrowingEntry + 2; ++entry)
      app.scr_hensu[var::kRunDeckPowerChanges + entry] = 0;
  }
};

// One that a battle made (the opening attack of a relic, put on top of the deck) has no such
// entry, so using it leaves every entry of the run deck as it was.
TEST_F(CreatedGrowingCardTest, UsingItChangesNoEntryOfTheRunDeck) {
  BtlCardDeckAdd(game, card_id::kGrowing, DeckPlace::kNewOnTop, 0, 0, false, kNoSlot, false,
                 kNoCard, false);
  Hand(game).Put(0, Deck(game).Remove(0));
  BtlDeleteCard(game, 0, false, true);
  for (int entry = 0; entry < kGrowingEntry + 2; ++entry)
    EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + entry], 0) << "entry " << entry;
}

// Each way in which a battle makes a card gives it no entry, whatever lay where it goes.
TEST_F(CreatedGrowingCardTest, EveryMakerGivesItNoRunDeckEntry) {
  struct Maker {
    std::string name;
    std::function<PileCard()> make;
  };
  const auto into_deck = [&](DeckPlace place) {
    return [this, place] {
      Deck(game).Append({.id = kSlash, .glow = kGrowingEntry});
      BtlCardDeckAdd(game, card_id::kGrowing, place, 0, 0, false, kNoSlot, true, kNoCard, false);
      return Deck(game)[app.keep_deck_add_card_idx];
    };
  };
  const std::vector<Maker> makers = {
      {"new on top", into_deck(DeckPlace::kNewOnTop)},
      {"new at the bottom", into_deck(DeckPlace::kNewAtBottom)},
      {"new at random", into_deck(DeckPlace::kNewAtRandom)},
      {"named into the hand",
       [&] {
         Hand(game).Put(0, {.id = kNoCard, .glow = kGrowingEntry});
         DesignationCardTefudaAdd(game, card_id::kGrowing, 0, 0, 0, 0);
         return Hand(game)[0];
       }},
      {"a random attack into the hand",
       [&] {
         app.cardList[0] = card_id::kGrowing;
         app.cardListMax = 1;
         SetHand({kArmoury});
         EXPECT_TRUE(UseFirstCard(kArmoury, app.btl_chr_area[0]));
         for (int slot = 0; slot < kHandSlots; ++slot) {
           if (Hand(game).ids[slot] == card_id::kGrowing) return Hand(game)[slot];
         }
         return PileCard{};
       }},
  };
  for (const Maker& maker : makers) {
    const PileCard made = maker.make();
    EXPECT_EQ(made.id, card_id::kGrowing) << maker.name;
    EXPECT_EQ(made.glow, kNoRunDeckEntry) << maker.name;
  }
}

// A growing card that leaves the hand for the deck without its changes is still the run deck's
// card, and goes on growing its own entry.
TEST_F(CreatedGrowingCardTest, AHandCardSentBackBareKeepsItsEntry) {
  Hand(game).Put(0, {.id = card_id::kGrowing, .glow = kGrowingEntry});
  BtlCardDeckAdd(game, card_id::kGrowing, DeckPlace::kBottom, 0, 0, true, 0, true, kNoCard, false);
  EXPECT_EQ(Deck(game)[app.keep_deck_add_card_idx].glow, kGrowingEntry);
}

// Only the card that its use takes from the hand grows. Another one that goes back to the deck
// after it, here the leftmost card at the end of the turn, keeps its power, and so does every
// entry of the run deck, that of the slot which the used card left included.
TEST_F(CreatedGrowingCardTest, OnlyTheCardInUseGrows) {
  const int growth = RowOf(card_id::kGrowing).param1;
  GiveRelicWith(relic::kLeftmostCardReturns);
  Hand(game).Put(0, {.id = card_id::kGrowing, .glow = 1});
  Hand(game).Put(1, {.id = card_id::kGrowing, .glow = kGrowingEntry});
  app.started_use = {.card = card_id::kGrowing, .slot = 1};
  BtlDeleteCard(game, 1, false, true);
  app.isTurnEnd = true;
  BtlTrunEndTefudaAllDelete(game);

  ASSERT_EQ(Deck(game).size(), 1);
  EXPECT_EQ(Deck(game)[0].power_delta, 0);
  for (int entry = 0; entry < kGrowingEntry + 2; ++entry) {
    EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + entry], entry == kGrowingEntry ? growth : 0)
        << "entry " << entry;
  }
}

// The card exiles itself as it is used; were it to go back to the deck instead, it would take its
// growth along there.
TEST_F(CreatedGrowingCardTest, ItGrowsOnItsWayBackToTheDeck) {
  auto rows = std::make_unique<Rows>(GDAT::skill_data_tbl);
  (*rows)[card_id::kGrowing].effect_b = effect::kNone;
  card_rows = rows.get();
  const int growth = RowOf(card_id::kGrowing).param1;
  app.btl_chr_flg3[0] |= chr_flg3::kCardReturnsToDeck;
  Hand(game).Put(0, {.id = card_id::kGrowing, .glow = kGrowingEntry});
  app.started_use = {.card = card_id::kGrowing, .slot = 0};
  BtlDeleteCard(game, 0, false, true);
  card_rows = &GDAT::skill_data_tbl;

  ASSERT_EQ(Deck(game).size(), 1);
  EXPECT_EQ(Deck(game)[0].power_delta, growth);
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + kGrowingEntry], growth);
}

}  // namespace
}  // namespace cathedrion
