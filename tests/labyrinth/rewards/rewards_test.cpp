#include <gtest/gtest.h>

#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "data/relic_tables.h"
#include "economy/currencies.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"
#include "shell/party/parameters.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class Rewards : public LabyrinthTest {
 protected:
  Rewards() { StartRun(); }

  std::vector<int> DeckIds() {
    return {&vars[var::kRunDeck], &vars[var::kRunDeck + RunDeckSize(game)]};
  }

  int GainRelicWith(int effect) {
    int relic_id = 0;
    while (GDAT::hihouDataTbl[relic_id].effects[0].id != effect &&
           GDAT::hihouDataTbl[relic_id].effects[1].id != effect)
      ++relic_id;
    AddDungeonHihou(game, relic_id, 1);
    return relic_id;
  }

  void OpenChest(const std::array<int, kChestOffers>& offers) {
    TakeSquare(square::kTreasure);
    ASSERT_TRUE(RunUntil([&] {
      return app.dungeonPha == LabyrinthStep::kTreasurePick &&
             app.housyuuWakuAnime == kOfferWindowFrames;
    }));
    std::ranges::copy(offers, CurrentOffers(game).begin());
  }
};

TEST_F(Rewards, MixedDeckTakesSixCardsOfEachTheme) {
  vars[var::kRunDeckSize] = 0;
  DefaultDeckSet(game, 0, 2);
  EXPECT_EQ(DeckIds(), (std::vector{0, 0, 1, 1, 2, 3, 140, 140, 141, 141, 142, 143}));
}

TEST_F(Rewards, GrowingCardFollowsItsPositionAndLeavesNothingToAnObstacle) {
  CardDeckAdd(game, card_id::kGrowing);
  vars[var::kRunDeckPowerChanges + 8] = 9;
  CardDeckDelete(game, 0);
  EXPECT_EQ(vars[var::kRunDeckGlow + 7], 7);
  EXPECT_EQ(vars[var::kRunDeckPowerChanges + 7], 9);
  CardDeckAdd(game, card_id::kBurn);
  EXPECT_EQ(vars[var::kRunDeckGlow + 8], 0);
  EXPECT_EQ(vars[var::kRunDeckPowerChanges + 8], 0);
}

TEST_F(Rewards, PickedCardJoinsTheDeckAndCountsThreeTimes) {
  OpenChest({40, 41, 42});
  const int gold = GetGold(game);
  Frame(_KEY_DIR_1);
  Frame(_KEY_DIR_1);
  EXPECT_EQ(RunDeckSize(game), 8);
  ASSERT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
  EXPECT_EQ(DeckIds().back(), 41);
  EXPECT_EQ(AutoSaved()[var::kRunDeckSize], 9);
  EXPECT_EQ(vars[var::kCardOffers + 41], 3);
  EXPECT_EQ(vars[var::kCardOffers + 40], 1);
  EXPECT_EQ(GetGold(game), gold);
}

TEST_F(Rewards, EmptySlotCannotBeTakenAndSkippingPaysForEachPickLeft) {
  GainRelicWith(relic::kExtraRewardPicks);
  OpenChest({40, 41, 42});
  const int gold = GetGold(game);
  EXPECT_EQ(SkipGold(game), 40);
  Frame(_KEY_DIR_SELECT);
  Frame(_KEY_DIR_4);
  ASSERT_TRUE(RunUntil([&] { return app.isHousyuuChg; }));
  EXPECT_FALSE(IsHousyuuChgDraw(game));
  EXPECT_EQ(CurrentOffers(game)[0], kNoItem);
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(PicksLeft(game), 1);
  Frame(_KEY_DIR_SOFT1);
  EXPECT_EQ(GetGold(game), gold + 20);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kTreasureClose);
}

TEST_F(Rewards, FullDeckRefusesThePick) {
  for (int copy = 0; copy < 100; ++copy) CardDeckAdd(game, 0);
  EXPECT_EQ(RunDeckSize(game), kRunDeckLimit);
  OpenChest({40, 41, 42});
  Frame(_KEY_DIR_SELECT);
  EXPECT_NE(app.dialogFlg, 0);
  EXPECT_EQ(CurrentOffers(game)[0], 40);
}

TEST_F(Rewards, FillersEndOnAPoolOfOneCard) {
  app.cardListMax = app.sheepCardListMax = 1;
  HousyuuCardSet(game, var::kRewardBank, 0, false);
  HousyuuSheepCardSet(game, var::kRewardBank2, 0);
  for (const int bank : {var::kRewardBank, var::kRewardBank2}) {
    EXPECT_TRUE(IsCard(vars[bank]));
    EXPECT_NE(vars[bank + 1], vars[bank]);
  }
}

TEST_F(Rewards, LosingARelicTakesBackItsStatsButNotItsGifts) {
  const int max_hp = chr_para_get(game, 1, party_parameter::kMaxHp);
  const int sturdy = GainRelicWith(relic::kMaxHp);
  const int rich = GainRelicWith(relic::kGold);
  const int gold = GetGold(game);
  EXPECT_GT(chr_para_get(game, 1, party_parameter::kHp), max_hp);
  for (const int lost : {sturdy, sturdy, rich}) AddDungeonHihou(game, lost, -1);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kMaxHp), max_hp);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), max_hp);
  EXPECT_EQ(GetGold(game), gold);
}

TEST_F(Rewards, OnlyAMarkOutlastsTheRebuildingOfTheRelicList) {
  GainRelicWith(relic::kBetterRest);
  for (const auto& [value, kept] :
       {std::pair{5, 1}, {relic_mark::kSpentForBattle, relic_mark::kSpentForBattle}}) {
    BtlHihouDataUpdate(game, relic::kBetterRest, value);
    EXPECT_EQ(GetBtlHihouData(game, relic::kBetterRest), value);
    hihou_icon_list_init(game);
    EXPECT_EQ(GetBtlHihouData(game, relic::kBetterRest), kept);
  }
}

TEST_F(Rewards, FlyingCardBouncesTheDeckIconWhenItArrives) {
  app.deckEfeCounter = 1;
  CardDrawReq(game, CardData{}, 0, 0, 5, kDeckIconX, 0, 10, flight::kEaseIn, true, false);
  for (int frame = 1; frame < 5 + 10 + kFlightFrames; ++frame) CardHihouDrawReqCtrl(game);
  EXPECT_EQ(app.deckEfeCounter, 1);
  CardHihouDrawReqCtrl(game);
  EXPECT_EQ(app.deckEfeCounter, 0);
  EXPECT_EQ(app.deckIconAnime, 20);
}

}  // namespace
}  // namespace cathedrion
