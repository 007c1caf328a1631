/*
 * Checks how a card leaves the graveyard or the exile pile for the hand or the deck. Each test
 * fills a pile with three differing cards, sets the card in use, which the return from the
 * graveyard takes into account, and moves the middle one. It then looks at both ends: what
 * arrived, and how the pile closed up.
 */
#include <vector>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;

class GraveyardReturnsTest : public CardTest {
 protected:
  // Three cards that differ in everything that travels with a card.
  void Fill(const Pile& pile) {
    pile.Append({.id = kSlash, .level = 1, .cost_delta = -1, .power_delta = 2, .glow = 4});
    pile.Append({.id = kSpear,
                 .level = 2,
                 .cost_delta = 1,
                 .power_delta = 3,
                 .flags = card_flg::kLastingCost,
                 .glow = 5});
    pile.Append({.id = kSweep, .glow = 6});
  }
  // Gives the lowest card id with the effect, or kNoCard if there is none, which the caller has to
  // rule out before using it as a card.
  static int CardWith(int effect_kind) {
    for (int card = 0; card < card_id::kCount; ++card) {
      if (HasEffect(card, effect_kind)) return card;
    }
    return kNoCard;
  }
};

TEST_F(GraveyardReturnsTest, ACardComesBackWithAllItCarriesAndThePileCloses) {
  struct Case {
    const char* name;
    bool from_exile;
    int used_card;
    int32_t flags;
  };
  const int recover = CardWith(effect::kRecoverAttackPowerless);
  ASSERT_NE(recover, kNoCard);
  // The first two rows differ only in the card in use: the recovering one adds two flags to the
  // flag that the spear already carries.
  const std::vector<Case> cases = {
      {"graveyard", false, kSlash, card_flg::kLastingCost},
      {"graveyard, recovered", false, recover,
       card_flg::kLastingCost | card_flg::kFreeThisTurn | card_flg::kNoDamage},
      {"exile", true, kSlash, card_flg::kLastingCost},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetHand({kSweep, kNoCard, kNoCard});
    Graveyard(game).Clear();
    ExilePile(game).Clear();
    // A Pile is a view of the battle's state rather than a copy of its cards, so the same object
    // shows the removal after the call.
    const Pile pile = test.from_exile ? ExilePile(game) : Graveyard(game);
    Fill(pile);
    app.selectSkillIdx = test.used_card;
    test.from_exile ? BtlJyogaiCardAddTefuda(game, 1, 2, 0) : BtlBochiCardAddTefuda(game, 1, 2, 0);
    const PileCard got = Hand(game)[2];
    EXPECT_EQ(got.id, kSpear);
    EXPECT_EQ(got.level, 2);
    EXPECT_EQ(got.cost_delta, 1);
    EXPECT_EQ(got.power_delta, 3);
    EXPECT_EQ(got.glow, 5);
    EXPECT_EQ(got.flags, test.flags);
    EXPECT_THAT(Ids(pile.cards()), ElementsAre(kSlash, kSweep));
    // The sweep moved from place 2 to place 1 and its glow has to move with it, or it would point
    // to another entry.
    EXPECT_EQ(pile[1].glow, 6);
    // Slot 1 was empty too, so this shows that the card went to the slot asked for and not to the
    // first free one.
    EXPECT_EQ(Hand(game).ids[1], kNoCard);
  }
}

TEST_F(GraveyardReturnsTest, AGraveyardCardGoesOnTopOfTheDeckWithItsCostAndGlow) {
  Deck(game).Append({kSweep});
  Fill(Graveyard(game));
  app.selectSkillIdx = kSlash;
  BtlBochiCardAddDeck(game, 1, DeckPlace::kTop);
  ASSERT_EQ(Deck(game).size(), 2);
  const PileCard top = Deck(game)[0];
  EXPECT_EQ(top.id, kSpear);
  EXPECT_EQ(top.level, 2);
  EXPECT_EQ(top.cost_delta, 1);
  EXPECT_EQ(top.glow, 5);
  EXPECT_EQ(Deck(game)[1].id, kSweep);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSlash, kSweep));
  EXPECT_EQ(Graveyard(game)[1].glow, 6);
  // The return also leaves a flag and the card's id behind in the battle state.
  EXPECT_TRUE(app.BochiReturnCardDeckFlg);
  EXPECT_EQ(app.BochiReturnCardID, kSpear);
}

}  // namespace
}  // namespace cathedrion
