#include <vector>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

using DeckPlacesTest = CardTest;

// Each asking mode finds the first deck place of its own card, and no place for any other mode.
TEST_F(DeckPlacesTest, EachModeFindsTheFirstPlaceOfItsCard) {
  const std::vector<int> deck = {kSlash, 256, 276, 265, 247, 230, 256, 230};
  for (const int card : deck) Deck(game).Append({card});
  struct Case {
    int mode;
    int position;
  };
  const std::vector<Case> cases = {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, -1}, {-1, -1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.mode);
    EXPECT_EQ(GetBtlDeckCardIdx(game, test.mode), test.position);
  }
  Deck(game).Clear();
  Deck(game).Append({kSlash});
  for (int mode = 1; mode <= 5; ++mode) EXPECT_EQ(GetBtlDeckCardIdx(game, mode), -1);
}

// A hand card sent to the deck without its changes still takes its run deck's place along.
TEST_F(DeckPlacesTest, AHandCardSentBackWithoutItsChangesKeepsItsRunDeckPlace) {
  Deck(game).Append({.id = kSweep, .glow = 3});
  SetHand({kSlash, kSpear});
  Hand(game).Put(1, {.id = kSpear,
                     .level = 1,
                     .cost_delta = -1,
                     .power_delta = 2,
                     .flags = card_flg::kLastingCost,
                     .glow = 7});
  BtlCardDeckAdd(game, kSpear, DeckPlace::kTop, 1, 0, true, 1, true, kNoCard, false);
  ASSERT_EQ(Deck(game).size(), 2);
  const PileCard top = Deck(game)[0];
  EXPECT_EQ(top.id, kSpear);
  EXPECT_EQ(top.level, 1);
  EXPECT_EQ(top.cost_delta, 0);
  EXPECT_EQ(top.power_delta, 0);
  EXPECT_EQ(top.glow, 7);
  EXPECT_EQ(Deck(game)[1].glow, 3);
  const PileCard left = Hand(game)[1];
  EXPECT_EQ(left.id, kNoCard);
  EXPECT_EQ(left.cost_delta, 0);
  EXPECT_EQ(left.flags, 0);
  EXPECT_EQ(left.glow, 7);
}

// Removing a run-deck entry moves every growing card that points past the first entry back one.
TEST_F(DeckPlacesTest, EveryGrowingCardInTheBattleFollowsItsRunDeckEntryDown) {
  constexpr int kGrowing = card_id::kGrowing;
  SetHand({kGrowing, kSlash});
  Hand(game).glows[0] = Hand(game).glows[1] = 3;
  Graveyard(game).Append({kGrowing, 0, 0, 0, 0, 1});
  Graveyard(game).Append({kGrowing, 0, 0, 0, 0, 0});
  ExilePile(game).Append({kGrowing, 0, 0, 0, 0, kNoRunDeckEntry});
  ExilePile(game).Append({kGrowing, 0, 0, 0, 0, 2});
  Deck(game).Append({kGrowing, 0, 0, 0, 0, 5});
  Deck(game).Append({kSlash, 0, 0, 0, 0, 5});
  BtlGlowIdxShift(game);
  EXPECT_EQ(Hand(game).glows[0], 2);
  EXPECT_EQ(Hand(game).glows[1], 3);
  EXPECT_EQ(Graveyard(game)[0].glow, 0);
  EXPECT_EQ(Graveyard(game)[1].glow, 0);
  EXPECT_EQ(ExilePile(game)[0].glow, kNoRunDeckEntry);
  EXPECT_EQ(ExilePile(game)[1].glow, 1);
  EXPECT_EQ(Deck(game)[0].glow, 4);
  EXPECT_EQ(Deck(game)[1].glow, 5);
}

TEST_F(DeckPlacesTest, OnlyThePartyCountsForTheDeckEntryRelicAndOnlyCopyCardsCopy) {
  EXPECT_FALSE(IsUseCardEnemy(game, 0));
  EXPECT_FALSE(IsUseCardEnemy(game, kFoe));
  EXPECT_FALSE(IsBtlDeckAddDamage(game, 0));
  GiveRelicWith(relic::kDamageOnDeckAdd);
  EXPECT_TRUE(IsBtlDeckAddDamage(game, 0));
  EXPECT_FALSE(IsBtlDeckAddDamage(game, kFoe));
  for (const auto& [card, copies] : {std::pair{186, true},
                                     {203, true},
                                     {331, true},
                                     {266, true},
                                     {306, true},
                                     {602, true},
                                     {kSlash, false},
                                     {kDig, false}}) {
    EXPECT_EQ(IsCardCopySkill(card), copies) << card;
  }
}

// A snowman grows on every entry, also when the graveyard is shuffled back in.
TEST_F(DeckPlacesTest, ACardThatGrowsInTheDeckGrowsOnAReshuffleToo) {
  constexpr int kSnowman = 158;  // four more power for each entry
  for (const bool reshuffle : {false, true}) {
    SCOPED_TRACE(reshuffle ? "reshuffled" : "added");
    Deck(game).Clear();
    Deck(game).Append({kSnowman});
    BtlCardDeckAddKouka(game, kSnowman, 0, false, false, reshuffle);
    BtlCardDeckAddKouka(game, kSnowman, 0, false, false, reshuffle);
    EXPECT_EQ(Deck(game)[0].power_delta, 8);
  }
}

// A ripening card gets cheaper and stronger whenever it enters the deck, until used: each entry,
// a reshuffle too, takes 1 from its cost and adds 5 to its power.
TEST_F(DeckPlacesTest, ARipeningCardGetsCheaperAndStrongerEachTimeItEntersTheDeck) {
  constexpr int kRipeFruit = 252;
  for (const bool reshuffle : {false, true}) {
    SCOPED_TRACE(reshuffle ? "reshuffled" : "added");
    Deck(game).Clear();
    Deck(game).Append({kRipeFruit});
    BtlCardDeckAddKouka(game, kRipeFruit, 0, false, false, reshuffle);
    BtlCardDeckAddKouka(game, kRipeFruit, 0, false, false, reshuffle);
    EXPECT_EQ(Deck(game)[0].cost_delta, -2);
    EXPECT_EQ(Deck(game)[0].power_delta, 10);
  }
}

}  // namespace
}  // namespace cathedrion
