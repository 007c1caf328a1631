#include <vector>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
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

}  // namespace
}  // namespace cathedrion
