/*
 * Checks the battle state that is left when a card's effect opens a pick, mills the deck, is
 * refused or exiles cards. The tests set up piles, mana and counters, call the function under
 * test, and then read the step in `app.btl_pha`, the piles and the counters. Several cards are
 * found by their effect in the card table, so those tests follow the table and not a fixed id.
 * `app` and `game` keep their state from case to case within a test, so the loops must reset what
 * a case leaves behind.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"
#include "data/card_tables.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;

class CardChoiceTest : public CardTest {
 protected:
  // A row has two effect columns and a kind may stand in either, so both are compared.
  static bool Has(int card, int kind) {
    return RowOf(card).effect_a == kind || RowOf(card).effect_b == kind;
  }
  // The first player card of a kind that has none of the kinds before it in `order`.
  static int CardOf(int kind, const std::vector<int>& earlier = {}) {
    // The search climbs from id 0, so the same table yields the same card; callers must check for
    // kNoCard before they read its row.
    for (int card = 0; card < card_id::kFirstSpecial; ++card) {
      if (!Has(card, kind)) continue;
      bool shadowed = false;
      for (const int k : earlier) shadowed = shadowed || Has(card, k);
      if (!shadowed) return card;
    }
    return kNoCard;
  }
};

// A card may bear two of these kinds. Each case therefore takes a card without the kinds that
// stand before its own in `order`, so that the step reached can be put down to the kind under
// test.
TEST_F(CardChoiceTest, BeforeAUseThePickThatOpensGoesByKind) {
  // kMill comes last and has no case in the loop, because it opens no list; the next test covers
  // it.
  const std::vector<int> order = {effect::kGraveyardToDeckTop,     effect::kGraveyardToHand,
                                  effect::kRecoverAttackPowerless, effect::kDeckCardToGraveyard,
                                  effect::kDeckCardToHand,         effect::kMill};
  constexpr BattleStep Q = BattleStep::kQueuedCards;
  struct Case {
    int kind;
    bool check_use;
    // `step` is expected in `btl_pha` after the call, `next` in `next_btl_pha`.
    BattleStep step, next;
    bool touch_cleared;
  };
  // kDeckCardToGraveyard stands here twice because its route depends on `check_use`: with the
  // check the deck list opens at once, without it kEffectWait comes first and the list is the step
  // after that.
  for (const auto& [kind, check_use, step, next, touch_cleared] : {
           Case{effect::kGraveyardToDeckTop, false, BattleStep::kGraveyardSkillList, Q, true},
           {effect::kGraveyardToHand, false, BattleStep::kGraveyardSkillList, Q, true},
           {effect::kRecoverAttackPowerless, false, BattleStep::kGraveyardSkillList, Q, true},
           {effect::kDeckCardToGraveyard, true, BattleStep::kDeckSkillList, Q, true},
           {effect::kDeckCardToGraveyard, false, BattleStep::kEffectWait,
            BattleStep::kDeckSkillList, true},
           {effect::kDeckCardToHand, false, BattleStep::kDeckSkillList, Q, true},
       }) {
    // For kRecoverAttackPowerless this gathers the two kinds before it, kGraveyardToDeckTop and
    // kGraveyardToHand.
    std::vector<int> earlier;
    for (const int k : order) {
      if (k == kind) break;
      earlier.push_back(k);
    }
    const int card = CardOf(kind, earlier);
    // A missing card fails its own case only; the loop goes on with the others.
    if (card == kNoCard) {
      ADD_FAILURE() << "no card of kind " << kind;
      continue;
    }
    SetHand({card});
    app.btl_keep_use_card_idx = 0;
    // Both piles are filled, so neither a graveyard pick nor a deck pick finds its pile empty.
    Bury({kSlash, kSweep});
    SetDeck({kSlash, kSweep, kSpear});
    app.btl_ply_mana[0] = 9;
    ASSERT_TRUE(QueueAutomaticUse(game, 0)) << card;
    app.btl_pha = BattleStep::kQueuedCards;
    // No case expects kStart, so a call that leaves `next_btl_pha` alone fails.
    app.next_btl_pha = BattleStep::kStart;
    app.btlCardTouchTime = 5;
    BtlSelectSkillPhaChk(game, card, check_use);
    EXPECT_EQ(app.btl_pha, step) << "kind " << kind << " card " << card;
    EXPECT_EQ(app.next_btl_pha, next) << "kind " << kind << " card " << card;
    EXPECT_EQ(app.btlCardTouchTime == 0, touch_cleared) << "kind " << kind;
    // Bury only appends, so without this the graveyard would grow from case to case.
    Graveyard(game).Clear();
  }
}

TEST_F(CardChoiceTest, AMillSendsTheTopCardsToTheGraveyardAndStaysInItsStep) {
  // The kinds excluded here would open a list and change the step, which would hide what the mill
  // does.
  const int card = CardOf(effect::kMill, {effect::kGraveyardToDeckTop, effect::kGraveyardToHand,
                                          effect::kRecoverAttackPowerless,
                                          effect::kDeckCardToGraveyard, effect::kDeckCardToHand});
  ASSERT_NE(card, kNoCard);
  const int n = RowOf(card).param1;
  ASSERT_GT(n, 0);
  std::vector<int> deck;
  // The deck gets two cards more than the mill takes: with n = 3 it holds five, three go and two
  // stay.
  for (int i = 0; i < n + 2; ++i) deck.push_back(i % 2 ? kSweep : kSpear);
  SetDeck(deck);
  app.btl_pha = BattleStep::kQueuedCards;
  app.btlCardTouchTime = 5;
  BtlSelectSkillPhaChk(game, card, false);
  EXPECT_EQ(app.btl_pha, BattleStep::kQueuedCards);
  // Unlike the picks above, a mill leaves the touch time as it was.
  EXPECT_EQ(app.btlCardTouchTime, 5);
  EXPECT_EQ(Graveyard(game).size(), n);
  EXPECT_EQ(Deck(game).size(), 2);
}

TEST_F(CardChoiceTest, ARefusedSecondCheckSendsTheQueueBack) {
  SetHand({kSweep, kSlash});
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  // The use is queued while the member has 3 mana, enough for kSweep's cost of 2. Taking the mana
  // away afterwards makes the check inside the call refuse it.
  app.btl_ply_mana[0] = 0;
  app.btl_pha = BattleStep::kQueuedCards;
  BtlSelectSkillPhaChk(game, kSweep, true);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  EXPECT_EQ(Message(), u"このカードは現在使用できません");
  EXPECT_THAT(HandIds(), ElementsAre(kSweep, kSlash, kNoCard, kNoCard, kNoCard));
}

TEST_F(CardChoiceTest, AnExiledCardGivesManaOrEndsItsHoldersGuard) {
  const int mana_card = CardOf(effect::kManaWhenExiled);
  ASSERT_NE(mana_card, kNoCard);
  app.mana_add_flg = false;
  // Starting from 2 and not 0 shows that the card's param1 is added to the number and does not
  // replace it.
  app.mana_add_num = 2;
  JyogaiCardkoukaChk(game, mana_card);
  EXPECT_TRUE(app.mana_add_flg);
  EXPECT_EQ(app.mana_add_num, 2 + RowOf(mana_card).param1);

  const int guard_card = CardOf(effect::kNoDamageWhileHeld, {effect::kManaWhenExiled});
  ASSERT_NE(guard_card, kNoCard);
  const int actor = app.btl_act_que_tbl[0];
  // No guard card is left in the hand, so exiling one must clear the flag.
  SetHand({kSlash});
  app.btl_chr_flg2[actor] = chr_flg2::kDealsNothing;
  JyogaiCardkoukaChk(game, guard_card);
  EXPECT_EQ(app.btl_chr_flg2[actor] & chr_flg2::kDealsNothing, 0);

  // Another copy is still held, so the flag must outlast the exile of the first.
  SetHand({kSlash, guard_card});
  app.btl_chr_flg2[actor] = chr_flg2::kDealsNothing;
  JyogaiCardkoukaChk(game, guard_card);
  EXPECT_NE(app.btl_chr_flg2[actor] & chr_flg2::kDealsNothing, 0);

  app.mana_add_flg = false;
  JyogaiCardkoukaChk(game, kSlash);
  EXPECT_FALSE(app.mana_add_flg);
}

TEST_F(CardChoiceTest, EveryCardThatIsNoAttackIsExiled) {
  Graveyard(game).Clear();
  // This entry and the flagged kPowerUp below have the same changes and differ only in `flags`,
  // which decides whether the changes survive the exile.
  Graveyard(game).Append({.id = kPowerUp, .cost_delta = -1, .power_delta = 3});
  Graveyard(game).Append({.id = kSlash, .cost_delta = -1, .power_delta = 2, .glow = 4});
  Graveyard(game).Append(
      {.id = kPowerUp, .cost_delta = -1, .power_delta = 3, .flags = 0x0800 | 0x0020});
  Graveyard(game).Append({.id = kSweep, .level = 1});
  SetDeck({kPowerUp, kSpear});
  SetHand({kPowerUp, kSlash, kPowerUp});
  app.turn_jyogai_card_num = 0;
  app.oneTurnJogaiValue = 0;
  BtlNotAtkCardJyogai(game);

  // The attack cards close up in their old order with their records whole: kSweep moves from index
  // 3 to 1 and keeps level 1.
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSlash, kSweep));
  EXPECT_EQ(Graveyard(game)[0].cost_delta, -1);
  EXPECT_EQ(Graveyard(game)[0].power_delta, 2);
  EXPECT_EQ(Graveyard(game)[0].glow, 4);
  EXPECT_EQ(Graveyard(game)[1].level, 1);
  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSpear));
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kNoCard, kNoCard, kNoCard, kNoCard));
  EXPECT_THAT(Ids(ExilePile(game).cards()),
              ElementsAre(kPowerUp, kPowerUp, kPowerUp, kPowerUp, kPowerUp));
  // Its lasting changes go with an exiled card; the others are dropped.
  EXPECT_EQ(ExilePile(game)[0].cost_delta, 0);
  EXPECT_EQ(ExilePile(game)[0].power_delta, 0);
  EXPECT_EQ(ExilePile(game)[1].cost_delta, -1);
  EXPECT_EQ(ExilePile(game)[1].power_delta, 3);
  // Two from the graveyard, one from the deck and two from the hand make five.
  EXPECT_EQ(app.turn_jyogai_card_num, 5);
  EXPECT_EQ(app.oneTurnJogaiValue, 5);
  // The entries just past the new ends must read as empty, with no stale id left behind.
  EXPECT_EQ(Graveyard(game)[2].id, kNoCard);
  EXPECT_EQ(Deck(game)[1].id, kNoCard);
}

// Under its relic the fifth card is spared: it stays in the graveyard, or goes there from the deck
// or the hand.
TEST_F(CardChoiceTest, TheRelicSparesTheFifthNonAttackFromExile) {
  GiveRelicWith(relic::kSpareFromExile);
  struct Case {
    int buried, in_deck, held;
  };
  // Every case offers five kPowerUp and differs in where the fifth is met: in the graveyard, in
  // the deck (2 + 3) or in the hand (2 + 2 + 1). That also fixes the order in which the piles are
  // worked: graveyard, deck, hand.
  for (const auto& [buried, in_deck, held] : {Case{5, 0, 0}, {2, 3, 0}, {2, 2, 1}}) {
    Graveyard(game).Clear();
    ExilePile(game).Clear();
    Bury(std::vector<int>(buried, kPowerUp));
    std::vector<int> deck(in_deck, kPowerUp);
    deck.push_back(kSpear);
    SetDeck(deck);
    std::vector<int> hand(held, kPowerUp);
    hand.push_back(kSlash);
    SetHand(hand);
    BtlNotAtkCardJyogai(game);
    EXPECT_EQ(ExilePile(game).size(), 4) << buried << in_deck << held;
    EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kPowerUp)) << buried << in_deck << held;
    EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSpear));
    EXPECT_THAT(HandIds(), ElementsAre(kSlash, kNoCard, kNoCard, kNoCard, kNoCard));
  }
}

}  // namespace
}  // namespace cathedrion
