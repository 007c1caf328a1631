/*
 * Checks the card effects that add cards to a pile after the action, both with room to spare and
 * with a hundred cards held. A test first fills hand, deck and graveyard, then uses a card through
 * Support or Play, and compares the size of the pile that should have grown. Effects that ignore
 * the limit must still add their card, so a shared check placed in front of all of them would
 * break these tests.
 */
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"

namespace cathedrion {
namespace {

// A hundred cards held: one in the hand, nine in the graveyard and ninety in the deck. Only two
// of the after-action kinds that add a card count the cards held; the others add it regardless.
class AfterActionLimitTest : public SkillTest {
 protected:
  // The counts are 1 + 90 + 9 = 100. An ASSERT only leaves the function it stands in, so a failure
  // here is reported but the calling test runs on.
  void HoldAHundred() {
    SetHand({410});
    SetDeck(std::vector<int>(90, kPlainCard));
    for (int card = 0; card < 9; ++card) Graveyard(game).Append({.id = kPlainCard});
    ASSERT_EQ(GetBtlAllCardNum(game), kPileSize);
  }
};

TEST_F(AfterActionLimitTest, TheSecondDragonJoinsAFullDeck) {
  HoldAHundred();
  Support({.a = effect::kDragonToDeck});
  EXPECT_EQ(Deck(game).size(), 91);
}

TEST_F(AfterActionLimitTest, TheEggIsLaidInAFullDeck) {
  HoldAHundred();
  Support({.a = effect::kLayEgg});
  EXPECT_EQ(Deck(game).size(), 91);
  EXPECT_EQ(Message(), "ドラゴンの卵を１枚山札に追加しました");
}

TEST_F(AfterActionLimitTest, ACheaperCopyJoinsAFullGraveyard) {
  HoldAHundred();
  const int before = Graveyard(game).size();
  Support({.a = effect::kCheaperCopyToGraveyard});
  EXPECT_EQ(Graveyard(game).size(), before + 1);
}

TEST_F(AfterActionLimitTest, ADrawnChainCardIsCopiedWhateverTheCardsHeld) {
  const int chain = GDAT::skillChainNoTbl[0];
  ASSERT_TRUE(IsChainCard(chain));
  HoldAHundred();
  // This replaces the one card in the hand, so a hundred are still held. The drawn card must be at
  // index 0, where DrawCardTefudaIdx points; its two copies bring the hand to 3.
  SetHand({chain});
  app.DrawCardID = chain;
  app.DrawCardTefudaIdx = 0;
  Support({.b = effect::kCopyDrawnChain, .param2 = 2});
  EXPECT_EQ(GetTefudaNum(game), 3);
  EXPECT_NE(Message(), "手札に空きがないため、コピーできません");
}

TEST_F(AfterActionLimitTest, WithRoomEveryOneAddsItsCard) {
  Support({.a = effect::kDragonToDeck});
  // The steps build on each other: the deck grows from 10 to 11 and 12, the graveyard from 0 to 1
  // and 3, the hand from 1 to 3 and 4. Reordering them changes the expected sizes.
  EXPECT_EQ(Deck(game).size(), 11);
  Support({.a = effect::kLayEgg});
  EXPECT_EQ(Deck(game).size(), 12);
  Support({.a = effect::kCheaperCopyToGraveyard});
  EXPECT_EQ(Graveyard(game).size(), 1);
  const int chain = GDAT::skillChainNoTbl[0];
  SetHand({chain});
  app.DrawCardID = chain;
  app.DrawCardTefudaIdx = 0;
  Support({.b = effect::kCopyDrawnChain, .param2 = 2});
  EXPECT_EQ(GetTefudaNum(game), 3);
  Support({.a = effect::kCopiesToGraveyard, .param1 = 2});
  EXPECT_EQ(Graveyard(game).size(), 3);
  ExilePile(game).Append({.id = kPlainCard});
  Support({.a = effect::kRecoverExiled, .param1 = 1});
  EXPECT_EQ(GetTefudaNum(game), 4);
}

TEST_F(AfterActionLimitTest, TheDearerCopyStopsAtAHundred) {
  HoldAHundred();
  Support({.a = effect::kDearerCopyToDeck});
  // Still 90: this kind counts the cards held and adds nothing at the limit.
  EXPECT_EQ(Deck(game).size(), 90);
}

TEST_F(AfterActionLimitTest, CopiesOfTheUsedCardJoinAFullGraveyard) {
  HoldAHundred();
  Support({.a = effect::kCopiesToGraveyard, .param1 = 2});
  // Nine cards plus two copies; the used card itself doesn't add to the count here.
  EXPECT_EQ(Graveyard(game).size(), 11);
}

TEST_F(AfterActionLimitTest, AnAttacksCopiesJoinAFullGraveyard) {
  HoldAHundred();
  // The same effect as above, but reached through an attack rather than a support card.
  Play({.a = effect::kCopiesToGraveyard, .param1 = 2});
  EXPECT_EQ(Graveyard(game).size(), 11);
}

TEST_F(AfterActionLimitTest, ExiledCardsComeBackWhateverTheCardsHeld) {
  HoldAHundred();
  ExilePile(game).Append({.id = kPlainCard});
  Support({.a = effect::kRecoverExiled, .param1 = 1});
  EXPECT_EQ(GetTefudaNum(game), 2);
  EXPECT_TRUE(ExilePile(game).empty());
}

}  // namespace
}  // namespace cathedrion
