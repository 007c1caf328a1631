#include "battle/cards/card_model.h"

#include "battle/cards/card_faces.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using CardModelTest = GameTest;
using CardCostTest = CardTest;

TEST_F(CardModelTest, AnUpgradedCardHasItsOwnTextAndThePictureOfItsBase) {
  const CardData upgraded = GetCardData(kPowerUp, 1, 0, 0, 0, false);
  EXPECT_EQ(upgraded.cardID, 560);
  EXPECT_EQ(GetCardName(upgraded.cardID, upgraded.lv), u"パワーアップ＋");
  EXPECT_THAT(GetCardDescription(game, upgraded),
              ElementsAre(u"自身に剛力２を付与", u"レア度：N　コスト：1　", u"", u"", u""));
  EXPECT_EQ(GetCardImage(560), GetCardImage(kPowerUp));
  EXPECT_EQ(GetCardID(kSlash, 2), kSlash);
  EXPECT_EQ(GetSkillNoBeforeChange(605), 605);
}

TEST_F(CardModelTest, DescriptionsTakeTheirNumbersFromTheLevelAndTheChanges) {
  EXPECT_EQ(GetBtlCardSetumei(game, kSlash, 0, 1, kNoCharacter, 0, kNoSlot),
            u"１０ダメージを与える");
  EXPECT_EQ(GetBtlCardSetumei(game, kSlash, 0, 0, kNoCharacter, -11, kNoSlot),
            u"－３ダメージを与える");
  EXPECT_EQ(GetBtlCardSetumei(game, 40, 0, 1, kNoCharacter, 0, kNoSlot), u"５ダメージを３回与える");
  EXPECT_EQ(GetCardDescription(game, GetZukanCardData(game, kSweep, false))[4],
            u"レア度：N　コスト：2　威力：13");
  EXPECT_EQ(GetCardCostText(GetZukanCardData(game, kAllMana, false)), u"コスト：X　");
  EXPECT_EQ(GetCardCostText(GetZukanCardData(game, card_id::kFirstSheep, false)), u"");
}

TEST_F(CardModelTest, PowerNeverShowsBelowZero) {
  const CardData weakened = GetCardData(kSlash, 0, 0, 0, -20, false);
  EXPECT_EQ(weakened.power, 0);
  EXPECT_EQ(weakened.addPower, -8);
}

TEST_F(CardModelTest, IdsPastTheirTablesHaveNoPictureAndNoText) {
  for (const int card : {kNoCard, 380, 566, 605, 661, 999})
    EXPECT_EQ(GetCardImage(card), -1) << card;
  for (const int card : {kNoCard, 646, 661, 999}) {
    EXPECT_EQ(GetBtlCardSetumei(game, card, 3, 0, kNoCharacter, 0, kNoSlot), u"") << card;
  }
  EXPECT_EQ(GetCardName(380, 0), u"予備");
  EXPECT_EQ(GetCardName(999, 0), u"");
}

TEST_F(CardCostTest, FlagsOverrideTheDeltaButInTheLists) {
  const struct {
    PileCard card;
    int cost, in_list;
  } cases[] = {
      {{kSweep, 0, 3}, 5, 2},
      {{kSweep, 0, -3}, 0, 2},
      {{kSweep, 0, 3, 0, card_flg::kFreeThisTurn}, 0, 2},
      {{kSweep, 0, 3, 0, card_flg::kCostsOne}, 1, 2},
      {{kDig, 1}, 0, 0},
      {{kAllMana}, 3, 3},
  };
  for (const auto& [card, cost, in_list] : cases) {
    Hand(game).Put(0, card);
    app.btl_pha = BattleStep::kCommand;
    EXPECT_EQ(HandCardCost(game, 0), cost) << card.id;
    app.btl_pha = BattleStep::kDeckViewer;
    EXPECT_EQ(HandCardCost(game, 0), in_list) << card.id;
  }
}

TEST_F(CardCostTest, ARelicDoublesOnlyTheChangesThatCardsMake) {
  GiveRelicWith(relic::kDoubleCardChanges);
  SetHand({kSweep});
  BtlTefudaCardCostChange(game, 0, 1, 0, false);
  EXPECT_EQ(HandCardCost(game, 0), 3);
  BtlTefudaCardCostChange(game, 0, -1, 0, true);
  EXPECT_EQ(app.tefuda_card_cost_tbl[0], 1);
  BtlTefudaCardCostChange(game, 0, -5, 0, true);
  EXPECT_EQ(Hand(game)[0].cost_delta, -2);
  BtlTefudaCardPowerChange(game, 0, 6000, 0);
  EXPECT_EQ(RowOf(kSweep).power + Hand(game)[0].power_delta, 9999);
}

TEST_F(CardCostTest, QueuedCardsUseUpTheManaOfLaterOnes) {
  SetHand({kSweep, kSweep, kSlash});
  QueueAutomaticUse(game, 0);
  const auto usable = [&](int slot, UseCheck check, bool after_queue) {
    return IsBtlSkillUseOK(game, 0, Hand(game).ids[slot], check, slot, kFirstEnemyArea,
                           after_queue);
  };
  EXPECT_TRUE(usable(2, UseCheck::kFull, true));
  EXPECT_FALSE(usable(1, UseCheck::kFull, true));
  EXPECT_TRUE(usable(1, UseCheck::kFull, false));
  EXPECT_TRUE(usable(1, UseCheck::kWithoutMana, true));
}

TEST_F(CardCostTest, ACardNeedsWhatItsEffectWorksOn) {
  SetHand({kDig, kChainThrow});
  const auto usable = [&](int slot) {
    return IsBtlSkillUseOK(game, 0, Hand(game).ids[slot], UseCheck::kFull, slot, kFirstEnemyArea,
                           false);
  };
  EXPECT_FALSE(usable(0));
  EXPECT_FALSE(usable(1));
  Bury({kSlash});
  Hand(game).Put(2, {card_id::kChainWhip});
  EXPECT_TRUE(usable(0));
  EXPECT_TRUE(usable(1));
}

}  // namespace
}  // namespace cathedrion
