/*
 * Calls the functions behind card drawing directly and reads the outcome from the battle state
 * they share. The graveyard returns to the deck in two ways: BtlBochiCardReset moves and shuffles
 * what lies there, while BtlDrawCardReset acts on an empty deck and also pays out a relic's
 * strength. The other tests cover enemies that gain strength from draws, and the queue of draw
 * requests, whose last entry hands the battle back to another step.
 */
#include <algorithm>

#include "battle/cards/piles/drawing.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/monster_record.h"
#include "card_fixture.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class DrawingTest : public CardTest {};

TEST_F(DrawingTest, TheGraveyardGoesUnderTheDeckWithAllItCarriesAndIsShuffled) {
  const PileCard changed{kSweep, 1, -1, 2, card_flg::kLastingCost | card_flg::kLastingPower, 5};
  SetDeck({kSlash, kSpear});
  Graveyard(game).Append(changed);
  Graveyard(game).Append({.id = kDig, .glow = 6});
  set_seed(game, random_channel::kGeneral, 3);
  BtlBochiCardReset(game);
  EXPECT_EQ(Graveyard(game).size(), 0);
  EXPECT_EQ(Graveyard(game)[0].id, kNoCard);
  EXPECT_EQ(Graveyard(game)[1].id, kNoCard);
  EXPECT_THAT(Ids(Deck(game).cards()), UnorderedElementsAre(kSlash, kSpear, kSweep, kDig));
  EXPECT_EQ(app.turn_return_card_num, 2);
  const auto cards = Deck(game).cards();
  // The shuffle may put the sweep anywhere, so it is found by its id and then compared as a whole,
  // with level, deltas, flags and glow.
  EXPECT_EQ(Deck(game)[static_cast<int>(std::ranges::find(cards, kSweep) - cards.begin())],
            changed);

  // The shuffle draws one number for each card of the deck.
  const int after = srnd(game);
  // Two cards of the deck and two of the graveyard take four numbers, so from the same seed the
  // fifth must be the one read right after the shuffle.
  set_seed(game, random_channel::kGeneral, 3);
  for (int card = 0; card < 4; ++card) srnd(game);
  EXPECT_EQ(srnd(game), after);
}

TEST_F(DrawingTest, ARefillOfTheEmptyDeckStrengthensThePartyAndCountsReturnsForACard) {
  const int strength = GiveRelicWith(relic::kStrengthOnReshuffle);
  ASSERT_GT(strength, 0);
  SetDeck({});
  Bury({kSlash, kSpear});
  BtlDrawCardReset(game, false);
  EXPECT_EQ(Deck(game).size(), 2);
  EXPECT_EQ(app.btl_chr_add_str[0], strength);
  EXPECT_EQ(app.turn_return_card_num, 0);

  Deck(game).Clear();
  Bury({kSweep, kDig});
  // The flag decides whether the returned cards are counted; the strength comes with either value
  // and adds up.
  BtlDrawCardReset(game, true);
  EXPECT_EQ(app.btl_chr_add_str[0], 2 * strength);
  EXPECT_EQ(app.turn_return_card_num, 2);

  // Called directly, the reset works on a deck that still holds cards and raises the count from 2
  // to 3, but gives no strength.
  Bury({kSweep});
  BtlBochiCardReset(game);
  EXPECT_EQ(app.btl_chr_add_str[0], 2 * strength);
  EXPECT_EQ(app.turn_return_card_num, 3);
}

TEST_F(DrawingTest, EnemiesThatFeedOnDrawsGainThreeStrengthForEachCard) {
  StartBattle({{}}, {{.hp = 99},
                     {.hp = 99, .traits = monster_trait::kFeedsOnDraws},
                     {.hp = 99, .traits = monster_trait::kFeedsOnDraws}});
  BtlCardDrawEmyStrUp(game, 2);
  EXPECT_EQ(app.btl_chr_add_str[kFoe], 0);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 1], 6);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 2], 6);
  BtlCardDrawEmyStrUp(game, 0);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 1], 6);
  // Twenty draws of three cards would bring 6 + 20 * 9 = 186, but the strength stops at 99.
  for (int draw = 0; draw < 20; ++draw) BtlCardDrawEmyStrUp(game, 3);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 1], 99);
}

TEST_F(DrawingTest, TheRequestsMoveUpWithWhoAskedAndTheLastEndsTheDrawStep) {
  constexpr int kFlagsOfTheSecond = card_flg::kExileWhenUsed;
  BtlDrawCardReq(game, 1, 0, BattleStep::kCommand, -1, kSlash, -1);
  BtlDrawCardReq(game, 2, 3, BattleStep::kCommand, kFlagsOfTheSecond, kSpear,
                 relic::kDrawOnEmptyHand);
  BtlDrawCardReq(game, 3, 1, BattleStep::kCommand, -1, kNoCard, -1);
  app.btl_pha = BattleStep::kCardDraw;
  app.btlDrawCardReqWait = 10;
  BtlDrawCardReqMoveOver(game);
  EXPECT_EQ(app.btlDrawCardReqMax, 2);
  EXPECT_EQ(app.btlDrawCardReq[0].position, 3);
  EXPECT_EQ(app.btlDrawCardReq[0].flags, kFlagsOfTheSecond);
  EXPECT_EQ(app.BtlDrawCardReqSkill[0], kSpear);
  EXPECT_EQ(app.BtlDrawCardReqHihou[0], relic::kDrawOnEmptyHand);
  EXPECT_EQ(app.BtlDrawCardReqSkill[1], kNoCard);
  EXPECT_EQ(app.btl_pha, BattleStep::kCardDraw);
  BtlDrawCardReqMoveOver(game);
  // One request is still queued here, so the wait stands; the call that empties the queue clears
  // it and changes the step.
  EXPECT_EQ(app.btlDrawCardReqWait, 10);
  BtlDrawCardReqMoveOver(game);
  EXPECT_EQ(app.btlDrawCardReqMax, 0);
  EXPECT_EQ(app.btlDrawCardReqWait, 0);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand);
}

// The graveyard becomes the deck only when the deck has run out; a deck that still holds cards is
// left as it is, and so is the graveyard.
TEST_F(DrawingTest, TheGraveyardBecomesTheDeckOnlyWhenTheDeckIsEmpty) {
  SetDeck({kSlash, kSpear, kSweep});
  Bury({kDig});
  BtlDrawCardReset(game, true);
  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSlash, kSpear, kSweep));
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kDig));
  EXPECT_EQ(app.turn_return_card_num, 0);
}

}  // namespace
}  // namespace cathedrion
