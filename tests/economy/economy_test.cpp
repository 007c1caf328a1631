#include <gtest/gtest.h>

#include "economy/achievement_screen.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/daily_bonus.h"
#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "economy/roulette.h"
#include "economy/secret_room.h"
#include "engine/system/clock.h"
#include "platform/files/save_slots.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class Economy : public GameTest {
 protected:
  Economy() { game_data_init(game); }

  void Draw(int count) {
    app.gatya_count = count;
    app.gatya_point = GetGatyaPoint(game, count);
    PerformGachaRequest(game);
  }

  void AnswerDate(int day, int hour, int minute) {
    ApplyServiceDate(game, engine::ToUnixMilliseconds({2020, 1, day, hour, minute}) -
                               engine::kJapanOffsetMilliseconds);
  }
};

TEST_F(Economy, TheFirstBoxYieldsItsListedCopiesAndThenNothing) {
  hen_coin_set(game, 18'000);
  size_t drawn = 0;
  for (int request = 0; request < 18; ++request) {
    Draw(10);
    drawn += game.gatya_result_list.size();
    ASSERT_EQ(GetGatyaBoxLeftNum(game, 0), 170 - 10 * request);
  }
  EXPECT_EQ(drawn, 180u);
  EXPECT_EQ(hen_coin_get(game), 0);
  EXPECT_TRUE(GetGatyaResult(game, 0, 3).empty());
}

TEST_F(Economy, ATenDrawIsPaidAndSavedAtOnce) {
  hen_coin_set(game, 150);
  kakin_dat_set(game, 300, true);
  EXPECT_EQ(GetGatyaPoint(game, 1), 100);
  Draw(10);

  game_data_init(game);
  kakin_dat_init(game);
  kakin_dat_read(game);
  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  EXPECT_EQ(kakin_dat_get(game), 100);
  EXPECT_EQ(hen_coin_get(game), 150);
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 170);
  EXPECT_EQ(GetJissekiData(game, mission::kFirstGachaDraws), 10);
}

TEST_F(Economy, TheTutorialDrawIsFreeAndGivesItsCard) {
  app.isGachaEvent = true;
  Draw(1);
  EXPECT_TRUE(GetCardFlag(game, 64));
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 179);
}

TEST_F(Economy, BoostsAndTheirUnlocksOutliveANewGame) {
  SetHimituValue(game, boost::kAttackPower, 2);
  SetHimituLv(game, HimituMenuData::HIMITU_QUE_HIHOU, 1);
  EXPECT_EQ(GetHimituPoint(game, HimituMenuData::HIMITU_QUE_HIHOU), 500);
  game_data_init(game);
  OnUpdateHimituCard(game);
  EXPECT_EQ(GetHimituValue(game, boost::kAttackPower), 2);
  EXPECT_EQ(GetHimituButtonText(game, boost::kAttackPower), u"+2");
  EXPECT_EQ(GetHimituPoint(game, HimituMenuData::HIMITU_QUE_HIHOU), 0);
}

TEST_F(Economy, AClaimMovesItsRowToTheEndAndShowsItsSuccessor) {
  PanelMissionCounterAdd(game, 4, 60);
  PanelMissionCounterAdd(game, 5, 60);
  EXPECT_EQ(GetJissekiData(game, 5), 50);
  EXPECT_TRUE(IsMissionHidden(game, 5));
  GetJissekiRewardItem(game, 4, reward_type::kRelic);
  EXPECT_EQ(GetJissekiNo(game, 0), 5);
  EXPECT_EQ(GetJissekiNo(game, game.listData.length - 1), 4);

  hen_coin_set(game, 999'799);
  EXPECT_TRUE(jissekiGetItemMaxChk(game, 0));
  hen_coin_set(game, 999'798);
  EXPECT_FALSE(jissekiGetItemMaxChk(game, 0));
}

TEST_F(Economy, CountersStopAtTheirCapsAndRaiseTrophies) {
  Update_Counter(game, var::kLabyrinthsCleared, 12'000);
  EXPECT_EQ(app.scr_hensu[var::kLabyrinthsCleared], 9'999);
  Update_Counter(game, var::kSteps, 24'999);
  EXPECT_EQ(app.scr_flg[flag::kTrophies], 1);
  for (int step = 0; step < 10; ++step) HosuuCountAdd(game);
  EXPECT_EQ(app.scr_flg[flag::kTrophies], 2);
}

TEST_F(Economy, SpinsComeBackAtMidnightInJapanOnly) {
  AnswerDate(2, 12, 0);
  int8_t& spins = app.sys_save[sys::kRouletteSpins];
  EXPECT_EQ(spins, 3);
  spins = 0;
  AnswerDate(2, 23, 59);
  AnswerDate(1, 12, 0);
  EXPECT_EQ(spins, 0);
  AnswerDate(3, 0, 5);
  EXPECT_EQ(spins, 3);
}

TEST_F(Economy, TheArrowComesToRestOnEveryPrize) {
  constexpr std::array kStops = {0, 27, 90, 152, 180, 205, 270, 335};
  app.scr_hensu[var::kChartsShown] = -1;
  for (int prize = 0; prize < 8; ++prize) {
    RouletteInit(game);
    app.RouletteIndex = app.RouletteGetItemPos = prize;
    app.PlayRoulette = app.MoveRouletteFlg = true;
    int frames = 0;
    for (; frames < 1000 && !app.RouletteBlinkFlg; ++frames) {
      RouletteCtrl(game);
      app.RouletteArrowRot %= 360;  // as the drawing does
    }
    EXPECT_LT(frames, 1000) << prize;
    EXPECT_EQ(app.RouletteArrowRot, kStops[prize]);
  }
}

TEST_F(Economy, TheExchangeCountsWithinItsCapAndSettles) {
  kakin_dat_set(game, 2'000, false);
  menu_shop_init(game, shop_request::kExchange);
  EXPECT_EQ(app.mnuMax, 17);
  shop_item_num_down(game, 0);
  EXPECT_EQ(app.shop_all_price, 1'500);
  shop_item_num_up(game, 0);
  EXPECT_EQ(app.shop_all_price, 0);
  shop_item_num_up(game, 0);
  shop_buy(game);
  EXPECT_EQ(kakin_dat_get(game), 1'500);
  EXPECT_EQ(item_get(game, 0, false), 1);

  menu_shop_init(game, shop_request::kSale);
  EXPECT_EQ(app.mnuMax, 0);
}

}  // namespace
}  // namespace cathedrion
