#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relic_state.h"
#include "battle/cards/relics/relics.h"
#include "battle/stage/model_slots.h"
#include "data/labyrinth_tables.h"
#include "data/relic_tables.h"
#include "economy/currencies.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/shop.h"
#include "shell/packed_values.h"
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

TEST_F(Rewards, StartingDeckTakesEightCardsOfOneThemeOrSixOfEachOfTwo) {
  vars[var::kRunDeckSize] = 0;
  DefaultDeckSet(game, 0, -1);
  EXPECT_EQ(DeckIds(), (std::vector{0, 0, 0, 3, 3, 3, 1, 2}));
  vars[var::kRunDeckSize] = 0;
  DefaultDeckSet(game, 0, 2);
  EXPECT_EQ(DeckIds(), (std::vector{0, 0, 3, 3, 1, 2, 140, 140, 141, 141, 142, 143}));
}

TEST_F(Rewards, RemovingACardClosesItsGapAndTheBattleDeckFollowsTheRunDeck) {
  for (const int card : {10, 11}) CardDeckAdd(game, card);
  const std::vector<int> before = DeckIds();
  CardDeckDelete(game, 3);
  std::vector<int> after = before;
  after.erase(after.begin() + 3);
  EXPECT_EQ(DeckIds(), after);
  EXPECT_EQ(vars[var::kRunDeck + 9], before[9]);

  // The first labyrinth deals its first battle in deck order; a rebuild keeps the cards but
  // shuffles.
  vars[var::kMap] = kBeginnerMap;
  BtlDrawCardInit(game);
  std::vector<int> dealt;
  for (int position = 0; position < vars[var::kBattleDeckSize]; ++position)
    dealt.push_back(Deck(game)[position].id);
  EXPECT_EQ(dealt, after);
  BtlEndDeckReset(game);
  std::vector<int> rebuilt;
  for (int position = 0; position < vars[var::kBattleDeckSize]; ++position)
    rebuilt.push_back(Deck(game)[position].id);
  EXPECT_NE(rebuilt, after);
  std::ranges::sort(rebuilt);
  std::ranges::sort(after);
  EXPECT_EQ(rebuilt, after);
}

TEST_F(Rewards, AFullDeckTakesNoMoreCardsButASheepCardStillFindsItsSlot) {
  while (!IsRunDeckFull(game)) CardDeckAdd(game, 10);
  for (const int card : {10, card_id::kFirstSpecial, card_id::kFirstUpgraded}) {
    CardDeckAdd(game, card);
    EXPECT_EQ(RunDeckSize(game), kRunDeckLimit) << card;
    EXPECT_EQ(vars[var::kRunDeck + kRunDeckLimit], kNoCard) << card;
  }
  CardDeckAdd(game, card_id::kFirstSheep);
  EXPECT_EQ(vars[var::kSheepCards], card_id::kFirstSheep);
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

// The change does not end its frame: a skip or a pick of the same frame still counts, on the offers
// shown until the change set takes their place, and the change of the first chest of two is not
// carried over to the second.
TEST_F(Rewards, AChangeLeavesTheSkipOrPickOfItsFrameToRunAndStaysWithItsChest) {
  for (const int64_t then : {_KEY_DIR_SOFT1, _KEY_DIR_SELECT}) {
    SCOPED_TRACE(then);
    StartRun();
    vars[var::kRewardChange] = 0;
    OpenChest({40, 41, 42});
    app.actionPieceID = square::kEvent;
    app.isHousyuuDouble = true;
    const int gold = GetGold(game);
    Frame(_KEY_DIR_4 | then);
    EXPECT_EQ(vars[var::kRewardChange], 1);
    EXPECT_EQ(app.getHousyuuIdx, 1);
    EXPECT_EQ(GetGold(game), gold + (then == _KEY_DIR_SOFT1 ? 20 : 0));
    EXPECT_EQ(vars[var::kCardOffers + 40], then == _KEY_DIR_SOFT1 ? 2 : 4);
    ASSERT_TRUE(RunUntil([&] { return app.housyuuWakuAnime == kOfferWindowFrames; }));
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_FALSE(app.isHousyuuChg);
  }
}

// The fourth offer key reaches the word after the three offers, where only the relic filler puts
// a relic: the first release moves the cursor there, the second takes it.
TEST_F(Rewards, TheFourthOfferKeyReachesTheFourthWordOfTheBlock) {
  OpenChest({1002, 1003, 1005});
  vars[GetHousyuuHensuu(game, false, false) + 3] = 1010;
  Frame(_KEY_DIR_3);
  EXPECT_EQ(app.selectHousyuuIdx, 3);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kTreasurePick);
  Frame(_KEY_DIR_3);
  ASSERT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
  EXPECT_EQ(vars[var::kRunRelicCounts + 10], 1);
  EXPECT_EQ(vars[var::kRunRelicCounts + 2], 0);
}

TEST_F(Rewards, SkippingAChestOfRelicsPaysForOnePickWhateverTheExtraPicks) {
  GainRelicWith(relic::kExtraRewardPicks);
  OpenChest({1002, 1003, 1005});
  const int gold = GetGold(game);
  const int deck = RunDeckSize(game);
  Frame(_KEY_DIR_SOFT1);
  EXPECT_EQ(GetGold(game), gold + 20);
  EXPECT_EQ(RunDeckSize(game), deck);
  EXPECT_EQ(vars[var::kRunRelicCounts + 2], 0);
}

// The chests' dissolve is timed, not tied to the models: with no chest model left to fade, the
// square still comes to its end.
TEST_F(Rewards, ChestsThatAreGoneStillLetTheSquareEnd) {
  OpenChest({40, 41, 42});
  Frame(_KEY_DIR_SOFT1);
  ASSERT_EQ(app.dungeonPha, LabyrinthStep::kTreasureClose);
  for (const int chest : {model_slot::kFirstChest, model_slot::kSecondChest})
    ReleaseModelNow(game, chest);
  ASSERT_FALSE(IsModelLoaded(game, model_slot::kFirstChest));
  EXPECT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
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

// Relic 3 is the whole pool and the first fallback relic. Two copies short of its limit, it fills
// the first place from the draw and the second from the fallback of try 101; then no relic
// qualifies, the draw falls back to relic 2 for the last offer, and the fallback of that same try
// still puts relic 5 in the fourth word of the block, and counts it.
TEST_F(Rewards, FallbackRelicsGoOnUntilTheOffersAreFullAndMaySpillIntoTheFourthWord) {
  constexpr int kRelic = 3;
  app.hihouList[0] = kRelic;
  app.hihouListMax = 1;
  app.hihouSetValue.fill(0);
  app.hihouSetValue[kRelic] = GDAT::hihouDataTbl[kRelic].limit - 2;
  constexpr int kBlock = 4;
  constexpr int kAfterBlock = var::kRewardBank + kBlock;
  vars[kAfterBlock] = 77;
  HousyuuHihouSet(game, var::kRewardBank, 0, false, false, false);
  EXPECT_EQ(std::vector(&vars[var::kRewardBank], &vars[kAfterBlock]),
            (std::vector<int16_t>{kRelic + kRelicIdOffset, kRelic + kRelicIdOffset,
                                  2 + kRelicIdOffset, 5 + kRelicIdOffset}));
  EXPECT_EQ(vars[kAfterBlock], 77);
  EXPECT_EQ(app.hihouSetValue[5], 1);
}

TEST_F(Rewards, LosingARelicTakesBackItsStatsButNotItsGifts) {
  const int max_hp = chr_para_get(game, 1, party_parameter::kMaxHp);
  sint_set2(vars, var::kHpLow + 2, var::kHpHigh + 2, 5);
  const int sturdy = GainRelicWith(relic::kMaxHp);
  const int rich = GainRelicWith(relic::kGold);
  const int gold = GetGold(game);
  const int added = HihouKoukaChk(game, sturdy, relic::kMaxHp, false);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), max_hp + added);
  EXPECT_EQ(chr_para_get(game, 2, party_parameter::kHp), 5 + added);
  for (const int lost : {sturdy, sturdy, rich}) AddDungeonHihou(game, lost, -1);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kMaxHp), max_hp);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), max_hp);
  EXPECT_EQ(chr_para_get(game, 2, party_parameter::kHp), 5 + added) << "still below its maximum";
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

// A relic spent for the run stays spent when an event takes it and the party finds it again.
TEST_F(Rewards, ARelicSpentForTheRunStaysSpentWhenItIsFoundAgain) {
  const int relic_id = GainRelicWith(relic::kWeakerStrongEnemies);
  BtlHihouDataUpdate(game, relic::kWeakerStrongEnemies, relic_mark::kSpentForRun);
  AddDungeonHihou(game, relic_id, -1);
  AddDungeonHihou(game, relic_id, 1);
  EXPECT_EQ(GetBtlHihouData(game, relic::kWeakerStrongEnemies), relic_mark::kSpentForRun);
  EXPECT_EQ(vars[var::kRunRelicStates + relic_id], relic_mark::kSpentForRun);
}

TEST_F(Rewards, RelicGiftsComeWithTheGainAndStayAfterTheLoss) {
  hen_gold_add(game, 1000 - GetGold(game));
  const int points = vars[var::kPartySp];
  std::array<int, 3> max_hp{};
  for (int member = 0; member < 3; ++member)
    max_hp[member] = chr_para_get(game, member, party_parameter::kMaxHp);
  const auto& shops = GDAT::shopHensuTbl;
  vars[shops[0] + 7] = 5;
  vars[shops[1] + 7] = kNoCard;
  vars[shops[2] + 7] = 7;
  const int total = vars[var::kRunRelicTotal];

  const int rich = GainRelicWith(relic::kGoldPercent);
  EXPECT_EQ(GetGold(game),
            1000 + 1000 * HihouKoukaChk(game, rich, relic::kGoldPercent, false) / 100);
  GainRelicWith(relic::kTwoRemovalBoxes);
  EXPECT_EQ(vars[shops[0] + 7], kRemovalBox);
  EXPECT_EQ(vars[shops[1] + 7], kNoCard);
  EXPECT_EQ(vars[shops[2] + 7], kRemovalBox);
  const int wise = GainRelicWith(relic::kSkillPoints);
  EXPECT_EQ(vars[var::kPartySp], points + HihouKoukaChk(game, wise, relic::kSkillPoints, false));

  // At full hit points the loss is a share of them, and the hit points follow the maximum down.
  const int frail = GainRelicWith(relic::kMaxHpLoss);
  const int percent = HihouKoukaChk(game, frail, relic::kMaxHpLoss, false);
  for (int member = 0; member < 3; ++member) {
    const int lowered = max_hp[member] - max_hp[member] * percent / 100;
    EXPECT_EQ(chr_para_get(game, member, party_parameter::kMaxHp), lowered);
    EXPECT_EQ(chr_para_get(game, member, party_parameter::kHp), lowered);
  }
  const int gold = GetGold(game);
  for (const int lost : {rich, frail, wise}) AddDungeonHihou(game, lost, -1);
  EXPECT_EQ(GetGold(game), gold);
  EXPECT_EQ(chr_para_get(game, 0, party_parameter::kMaxHp), max_hp[0] - max_hp[0] * percent / 100);
  EXPECT_EQ(vars[var::kRunRelicTotal], total + 1);

  AddDungeonHihou(game, frail, -1);  // not held any more
  EXPECT_EQ(vars[var::kRunRelicCounts + frail], 0);
  EXPECT_EQ(vars[var::kRunRelicTotal], total + 1);
}

TEST_F(Rewards, HeldRelicsAnswerByCountCounterAndLowestId) {
  // Two relics that share an effect which does not count: the lower id answers, both are set.
  int effect = 0, lower = -1, higher = -1;
  for (effect = 1; higher < 0; ++effect) {
    lower = higher = -1;
    for (int relic_id = 0; relic_id < kRelicCount; ++relic_id) {
      const auto& effects = GDAT::hihouDataTbl[relic_id].effects;
      if ((effects[0].id != effect && effects[1].id != effect) || IsKoukaDataDrawHihou(relic_id))
        continue;
      (lower < 0 ? lower : higher) = relic_id;
      if (higher >= 0) break;
    }
  }
  --effect;
  AddDungeonHihou(game, lower, 1);
  AddDungeonHihou(game, higher, 1);
  AddDungeonHihou(game, higher, 1);
  EXPECT_EQ(GetBtlHihouData(game, effect), 1);
  BtlHihouDataUpdate(game, effect, relic_mark::kSpentForBattle);
  for (int row = 0; row < 2; ++row)
    EXPECT_EQ(HeldRelicValue(game, row), relic_mark::kSpentForBattle);
  EXPECT_EQ(vars[var::kRunRelicStates + higher], relic_mark::kSpentForBattle);

  // The icon says how many are held; the effect counts no more copies than the relic's limit.
  vars[var::kRunRelicStates + higher] = vars[var::kRunRelicStates + lower] = 0;
  hihou_icon_list_init(game);
  EXPECT_EQ(HeldRelicValue(game, 1), 2);
  const auto counted_value = [&](int relic_id, int held) {
    return HihouKoukaChk(game, relic_id, effect, false) *
           std::min<int>(held, GDAT::hihouDataTbl[relic_id].limit);
  };
  EXPECT_EQ(HihouKoukaChk(game, effect), counted_value(lower, 1) + counted_value(higher, 2));

  // A relic that keeps a counter answers with it, from 0, and keeps it over a rebuild.
  const int counted = GainRelicWith(GDAT::hihouDataSetFlgList[0].id);
  EXPECT_TRUE(IsKoukaDataDrawHihou(counted));
  EXPECT_EQ(GetBtlHihouData(game, GDAT::hihouDataSetFlgList[0].id), 0);
  BtlHihouDataUpdate(game, GDAT::hihouDataSetFlgList[0].id, 3);
  hihou_icon_list_init(game);
  EXPECT_EQ(GetBtlHihouData(game, GDAT::hihouDataSetFlgList[0].id), 3);
  EXPECT_EQ(vars[var::kRelicCounters + counted], 3);
}

TEST_F(Rewards, QueuedRelicActsOnTheFrameItLands) {
  const int max_hp = chr_para_get(game, 0, party_parameter::kMaxHp);
  int sturdy = 0;
  while (GDAT::hihouDataTbl[sturdy].effects[0].id != relic::kMaxHp) ++sturdy;
  HihouAddReq(game, sturdy, 2);
  for (int frame = 0; frame < 2; ++frame) CardDeckAddReqCtrl(game);
  EXPECT_EQ(vars[var::kRunRelicCounts + sturdy], 0);
  CardDeckAddReqCtrl(game);
  EXPECT_EQ(vars[var::kRunRelicCounts + sturdy], 1);
  EXPECT_GT(chr_para_get(game, 0, party_parameter::kMaxHp), max_hp);
}

TEST_F(Rewards, ThreeLossesStandSideBySideAndAFourthIsDropped) {
  for (const int card : {10, 11, 12, 13}) DungeonDeleteItemEffectReq(game, card, 0, card == 11);
  const auto& shown = app.deleteItemEfeReqTbl;
  EXPECT_EQ(shown[0].id, 10);
  EXPECT_EQ(shown[1].id, 1011);
  EXPECT_EQ(shown[2].id, 12);
  EXPECT_EQ(shown[1].x - shown[0].x, -150);
  EXPECT_EQ(shown[2].x - shown[0].x, 150);
  EXPECT_EQ(shown[0].x + 320 - shown[0].y, 568) << "centred, a quarter of the card up and left";

  // Each stands for 30 frames, fades over 20 and then leaves its place free.
  for (int frame = 0; frame < 50; ++frame) DungeonDeleteItemDraw(game);
  EXPECT_EQ(shown[0].id, kNoItem);
  EXPECT_EQ(shown[2].id, kNoItem);
}

// The sheep cards are 360 to 377: a gain of one of the two spare rows behind them joins neither the
// sheep slots nor the deck, and is counted as a card of the deck.
TEST_F(Rewards, AGainedCardBouncesTheDeckIconUnlessItIsASheepCard) {
  struct Case {
    int card;
    bool bounces;
    int sheep_slot;
  };
  const int deck_size = RunDeckSize(game);
  for (const Case test : {Case{card_id::kLastSheep, false, card_id::kLastSheep},
                          Case{card_id::kLastSheep + 1, true, kNoCard},
                          Case{card_id::kLastSheepRow, true, kNoCard}, Case{10, true, kNoCard}}) {
    SCOPED_TRACE(test.card);
    vars[var::kSheepCards] = kNoCard;
    app.deckIconAnime = 0;
    CardDeckAddReq(game, test.card, 0);
    CardDeckAddReqCtrl(game);
    EXPECT_EQ(app.deckIconAnime != 0, test.bounces);
    EXPECT_EQ(vars[var::kSheepCards], test.sheep_slot);
  }
  EXPECT_EQ(RunDeckSize(game), deck_size + 1) << "only the theme card joined the deck";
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
