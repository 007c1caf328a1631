/*
 * Plays the economy through its own entry points: gacha draws, the secret room, achievements, the
 * roulette and the exchange, together with the counters and clocks behind them. The tests set
 * balances and menu positions directly, run single frames with or without a key, and then compare
 * balances, levels and dialog texts. Coins and script variables belong to the saved game, while
 * the premium balance, the boosts and the roulette spins outlive it. Restart makes use of that
 * split to show what had been written to storage at a given moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "data/item_tables.h"
#include "data/menu_tables.h"
#include "data/shell_menu_tables.h"
#include "economy/achievement_screen.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/daily_bonus.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "economy/roulette.h"
#include "economy/secret_room.h"
#include "engine/system/clock.h"
#include "menus/collections/cards.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "playtest/prepared_run.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/text_util.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class Economy : public GameTest {
 protected:
  Economy() { NewGame(); }

  void NewGame() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }

  // Stands in for the gacha screens: PerformGachaRequest takes the number of copies and the price
  // from app, so both must be in place before the call.
  void Draw(int count) {
    app.gatya_count = count;
    app.gatya_point = GetGatyaPoint(game, count);
    PerformGachaRequest(game);
  }

  // Presses the select key for one frame of `step`.
  template <typename Step>
  void Select(Step step) {
    app.joyTrg = app.joyCnt = _KEY_DIR_SELECT;
    step(game);
    // Releasing the key here lets a test call the step again as a frame without input.
    app.joyTrg = app.joyCnt = 0;
  }

  // What a quit and a fresh start would find: the system save, the premium record and, unless
  // a new game is started, the auto-save, read back from storage over a cleared game.
  void Restart(bool new_game = false) {
    // Cleared first, so that whatever the system save holds afterwards must have come from
    // storage.
    app.sys_save = {};
    ReadSystemSave(game);
    NewGame();
    kakin_dat_init(game);
    kakin_dat_read(game);
    if (!new_game) {
      EXPECT_TRUE(game_load(game, kAutoSaveSlot));
    }
    // The new game and the load both replace the script variables, so the value that the screen
    // tests set at their start has to be set again.
    app.scr_hensu[var::kChartsShown] = -1;
  }

  // Takes the time as a clock in Japan shows it and hands over UTC: midnight on day 3 goes in as
  // 15:00 on day 2.
  void AnswerDate(int day, int hour, int minute) {
    ApplyServiceDate(game, engine::ToUnixMilliseconds({2020, 1, day, hour, minute}) -
                               engine::kJapanOffsetMilliseconds);
  }
};

// The rows of the copies, sorted, so that two sets of copies can be compared.
std::vector<int> RowsOf(const std::vector<GatyaItemData>& copies) {
  std::vector<int> rows;
  for (const GatyaItemData& copy : copies) rows.push_back(copy.idx);
  std::ranges::sort(rows);
  return rows;
}

TEST_F(Economy, TheFirstBoxYieldsItsListedCopiesAndThenNothing) {
  std::vector<GatyaItemData> listed = GetGatyaList(game, 0, kCardAndRelicPool);
  std::ranges::copy(GetGatyaList(game, 0, kStickerPool), std::back_inserter(listed));
  ASSERT_EQ(listed.size(), 180u);
  ASSERT_EQ(GetGatyaBoxLeftNum(game, 0), 180);

  // Exactly enough for the whole box: 18 requests of ten copies at 1,000 coins each.
  hen_coin_set(game, 18'000);
  std::vector<GatyaItemData> drawn;
  for (int request = 0; request < 18; ++request) {
    Draw(10);
    std::ranges::copy(game.gatya_result_list, std::back_inserter(drawn));
    ASSERT_EQ(GetGatyaBoxLeftNum(game, 0), 170 - 10 * request);
  }
  // Equal sorted rows mean that the box is drawn without replacement: a row listed three times has
  // come out three times, whatever the order.
  EXPECT_EQ(RowsOf(drawn), RowsOf(listed));
  EXPECT_EQ(hen_coin_get(game), 0);
  // Asking an empty box for three more copies gives an empty list, not fewer or repeated ones.
  EXPECT_TRUE(GetGatyaResult(game, 0, 3).empty());
}

TEST_F(Economy, ATenDrawIsPaidAndSavedAtOnce) {
  // 150 coins do not cover the 1,000 for ten copies, so the premium currency pays 200 instead: 300
  // becomes 100, and the coins stay whole.
  hen_coin_set(game, 150);
  kakin_dat_set(game, 300, true);
  EXPECT_EQ(GetGatyaPoint(game, 1), 100);
  Draw(10);
  EXPECT_EQ(game.gatya_result_list.size(), 10u);
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 170);
  EXPECT_EQ(kakin_dat_get(game), 100);

  Restart();
  EXPECT_EQ(kakin_dat_get(game), 100);
  EXPECT_EQ(hen_coin_get(game), 150);
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 170);
}

// The missions of draws move once the result screen is set up, after the save, and in the free
// draw of the tutorial as well; the next save keeps them.
TEST_F(Economy, TheDrawMissionsMoveAfterTheDrawIsSaved) {
  hen_coin_set(game, 1'000);
  app.gatya_count = 10;
  app.gatya_point = GetGatyaPoint(game, 10);
  gatya_result_init(game);
  for (int number = mission::kFirstGachaDraws; number <= mission::kLastGachaDraws; ++number)
    EXPECT_EQ(GetJissekiData(game, number), 10) << number;
  Restart();
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 170);
  // The 10 counted above is gone while the box still stands at 170, because the auto-save was
  // written between the draw and the counting.
  EXPECT_EQ(GetJissekiData(game, mission::kFirstGachaDraws), 0);

  app.isGachaEvent = true;
  app.gatya_count = 1;
  gatya_result_init(game);
  EXPECT_EQ(GetJissekiData(game, mission::kLastGachaDraws), 1);
}

TEST_F(Economy, TheTutorialDrawIsFreeAndGivesItsCard) {
  hen_coin_set(game, 500);
  kakin_dat_set(game, 300, false);
  // The card must be missing beforehand, or its flag would prove nothing after the draw.
  ASSERT_FALSE(GetCardFlag(game, 64));
  app.isGachaEvent = true;
  Draw(1);
  ASSERT_EQ(game.gatya_result_list.size(), 1u);
  EXPECT_TRUE(GetCardFlag(game, 64));
  // The free copy still comes out of the box, 180 less one, although neither balance moves.
  EXPECT_EQ(GetGatyaBoxLeftNum(game, 0), 179);
  EXPECT_EQ(hen_coin_get(game), 500);
  EXPECT_EQ(kakin_dat_get(game), 300);
}

TEST_F(Economy, BoostsAndTheirUnlocksOutliveANewGame) {
  SetHimituValue(game, boost::kAttackPower, 2);
  SetHimituLv(game, HimituMenuData::HIMITU_QUE_HIHOU, 1);
  EXPECT_EQ(GetHimituPoint(game, HimituMenuData::HIMITU_QUE_HIHOU), 500);
  game_data_init(game);
  // Applies the kept unlocks to the fresh game. Afterwards the unlock bought at level 1 has
  // nothing left to sell, and its price falls from 500 to 0.
  OnUpdateHimituCard(game);
  EXPECT_EQ(GetHimituValue(game, boost::kAttackPower), 2);
  EXPECT_EQ(GetHimituButtonText(game, boost::kAttackPower), u"+2");
  EXPECT_EQ(GetHimituPoint(game, HimituMenuData::HIMITU_QUE_HIHOU), 0);
}

TEST_F(Economy, ABoostBoughtInTheSecretRoomRaisesTheShownPowerInANewGameToo) {
  // Looks for the first attack card with a power of its own, since a raised power is compared with
  // the plain one.
  int card = 0;
  while (!IsAttackCard(card) || RowOf(card).power == 0) ++card;
  game.card_list_mode = CardMenuData::LIST_MODE_ZUKAN;
  // Builds the text anew on each call, so the same card can be read before the purchase, after it,
  // after the restart and with the boost off.
  const auto shown_power = [&] {
    return GetCardPowText(game, GetZukanCardData(game, card, false));
  };
  const std::u16string plain = shown_power();
  const std::u16string raised = u"威力：" + ToText(RowOf(card).power + 1);

  app.scr_hensu[var::kChartsShown] = -1;
  kakin_dat_set(game, 1'500, true);
  menu_himitu_init(game);
  game.scrollData.idx = HimituMenuData::HIMITU_ATK_UP;
  // From this column the first press opens the count and the second one buys. One level takes the
  // whole balance of 1,500.
  app.selPos = HimituMenuData::POS_OPEN;
  Select(menu_himitu_ctrl);
  ASSERT_EQ(app.selGrp, HimituMenuData::GROUP_COUNT);
  Select(menu_himitu_ctrl);
  EXPECT_EQ(app.diaStr, u"項目を交換しました。");
  EXPECT_EQ(kakin_dat_get(game), 0);
  EXPECT_EQ(shown_power(), raised);

  // The auto-save is not loaded here, so the level and the raised power must come from what is
  // stored outside it.
  Restart(true);
  EXPECT_EQ(GetHimituLv(game, HimituMenuData::HIMITU_ATK_UP), 1);
  EXPECT_EQ(shown_power(), raised);

  // The value column switches it off again, and the level stays.
  menu_himitu_init(game);
  game.scrollData.idx = HimituMenuData::HIMITU_ATK_UP;
  Select(menu_himitu_ctrl);
  EXPECT_EQ(GetHimituButtonText(game, HimituMenuData::HIMITU_ATK_UP), u"OFF");
  EXPECT_EQ(shown_power(), plain);
  EXPECT_EQ(GetHimituLv(game, HimituMenuData::HIMITU_ATK_UP), 1);
}

TEST_F(Economy, TheSecretRoomRefusesWhatItCannotSell) {
  struct Case {
    int id;
    int level;
    int balance;
    std::u16string_view message;
  };
  // One refusal for each reason: the item is already sold out, its theme is still locked, or the
  // balance is short. The first two have plenty of currency, so the price cannot be what stops
  // them; 299 is one below the 300 that a level costs.
  const Case cases[] = {
      {HimituMenuData::HIMITU_TICKET_IDX, 99, 9'999, u"この項目は既に交換済みです。"},
      {HimituMenuData::HIMITU_PACK02, 0, 9'999,
       u"この項目は、テーマ③のzuzガチャが解放されてから交換することができます。"},
      {HimituMenuData::HIMITU_N_CARD, 0, 299, u"交換するための邪光石が足りません。"},
  };
  app.scr_hensu[var::kChartsShown] = -1;
  for (const Case& c : cases) {
    SetHimituLv(game, c.id, c.level);
    kakin_dat_set(game, c.balance, false);
    menu_himitu_init(game);
    game.scrollData.idx = c.id;
    app.selPos = HimituMenuData::POS_OPEN;
    Select(menu_himitu_ctrl);
    // A refusal goes straight to a message to be confirmed and skips the count, so neither the
    // balance nor the level may change.
    EXPECT_EQ(app.selGrp, HimituMenuData::GROUP_OK) << c.id;
    EXPECT_EQ(app.diaStr, c.message) << c.id;
    EXPECT_EQ(kakin_dat_get(game), c.balance) << c.id;
    EXPECT_EQ(GetHimituLv(game, c.id), c.level) << c.id;
  }
  EXPECT_EQ(GetHimituBuyText(game, HimituMenuData::HIMITU_PACK02), u"交換不可");
  EXPECT_EQ(GetHimituBuyText(game, HimituMenuData::HIMITU_PACK00), u"1480");
}

TEST_F(Economy, TheSecretRoomCountsOnlyWhatTheBalancePaysFor) {
  app.scr_hensu[var::kChartsShown] = -1;
  kakin_dat_set(game, 750, false);
  // At 300 a level, 750 pays for two, so pressing right goes from 1 to 2, back round to 1 and to 2
  // again. At level 3 a single level is left to buy, and the count stays at 1 whatever the
  // balance.
  for (const auto& [level, counts] :
       {std::pair{1, std::array{2, 1, 2}}, {3, std::array{1, 1, 1}}}) {
    SetHimituLv(game, HimituMenuData::HIMITU_N_CARD, level);
    menu_himitu_init(game);
    app.selPos = HimituMenuData::POS_OPEN;
    Select(menu_himitu_ctrl);
    ASSERT_EQ(app.selGrp, HimituMenuData::GROUP_COUNT);
    for (const int count : counts) {
      // The key stays held from frame to frame; the next Select overwrites it.
      app.joyCnt = _KEY_DIR_RIGHT;
      menu_himitu_ctrl(game);
      EXPECT_EQ(app.selEqu, count) << level;
    }
  }
  // Confirms the count of 1 left by the second round: 750 less 300 is 450, and level 3 becomes 4.
  Select(menu_himitu_ctrl);
  EXPECT_EQ(kakin_dat_get(game), 450);
  EXPECT_EQ(GetHimituLv(game, HimituMenuData::HIMITU_N_CARD), 4);
  EXPECT_EQ(GetHimituButtonText(game, HimituMenuData::HIMITU_N_CARD), u"-20%");
}

TEST_F(Economy, OpenLabyrinthsCostLessForEveryPointThatPlayHasOpened) {
  constexpr int kOpenAll = HimituMenuData::HIMITU_DUNGEON_OPEN;
  // The price covers just the points still closed. With five opened by play it is 320, and with
  // all of them open it is 0 and the button reads as finished.
  for (int point = 0; point < 5; ++point) MapBitSet(game, himitu_map_bit_tbl[point]);
  EXPECT_EQ(GetHimituPoint(game, kOpenAll), 320);
  for (const int point : himitu_map_bit_tbl) MapBitSet(game, point);
  EXPECT_EQ(GetHimituPoint(game, kOpenAll), 0);
  EXPECT_EQ(GetHimituBuyText(game, kOpenAll), u"交換終了");
}

TEST_F(Economy, AnAchievementPaysOnce) {
  constexpr int kOptionScreenSeen = 1;
  app.scr_hensu[var::kChartsShown] = -1;
  PanelMissionCounterAdd(game, kOptionScreenSeen, 1);
  menu_jisseki_init(game);
  ASSERT_EQ(GetJissekiNo(game, game.scrollData.idx), kOptionScreenSeen);
  // The first press claims the reward and starts its effect, the second ends the effect, the frame
  // without a key brings up the message, and the last press closes it.
  Select(menu_jisseki_ctrl);
  Select(menu_jisseki_ctrl);  // cuts the effect short
  menu_jisseki_ctrl(game);
  EXPECT_EQ(app.diaStr, u"200ゾルコインを受け取りました。");
  Select(menu_jisseki_ctrl);
  EXPECT_EQ(hen_coin_get(game), 200);
  EXPECT_FALSE(jissekiAllChk(game));

  Restart();
  EXPECT_EQ(hen_coin_get(game), 200);
  menu_jisseki_init(game);
  // A claimed mission moves to the end of the list, so its row is looked up there after the
  // restart.
  game.scrollData.idx = game.listData.length - 1;
  ASSERT_EQ(GetJissekiNo(game, game.scrollData.idx), kOptionScreenSeen);
  Select(menu_jisseki_ctrl);
  EXPECT_EQ(app.diaStr, u"既に報酬受け取り済みです。");
  Select(menu_jisseki_ctrl);
  EXPECT_EQ(app.selGrp, 0);
  EXPECT_EQ(hen_coin_get(game), 200);
}

TEST_F(Economy, ANewDayGivesThreeSpinsWhosePrizesAreSavedBeforeTheWheelStops) {
  app.scr_hensu[var::kChartsShown] = -1;
  AnswerDate(2, 12, 0);
  for (int spin = 0; spin < 3; ++spin) {
    RouletteInit(game);
    // Lets the page finish opening before the key is pressed; other tests here set the fade times
    // to 0 instead.
    for (int frame = 0; frame < 20; ++frame) RouletteCtrl(game);
    // Read before the press, because the prize is already chosen and paid in the frame that starts
    // the wheel.
    const int coins = hen_coin_get(game);
    const int premium = kakin_dat_get(game);
    Select(RouletteCtrl);
    ASSERT_TRUE(app.MoveRouletteFlg);
    const auto& prize = GDAT::rouletteItemTbl[app.RouletteGetItemNum];
    const bool in_coins = prize.item == item::kCoins;
    // Restarts while the wheel is still turning. The used spin, the prize and the mission count
    // must all be in storage by then, or a player could quit to spin again.
    Restart();
    EXPECT_EQ(app.sys_save[sys::kRouletteSpins], 2 - spin);
    EXPECT_EQ(hen_coin_get(game), coins + (in_coins ? prize.amount : 0));
    EXPECT_EQ(kakin_dat_get(game), premium + (in_coins ? 0 : prize.amount));
    EXPECT_EQ(GetJissekiData(game, mission::kRouletteSpins), spin + 1);
  }
  // A later hour of the same day gives no new spin, neither in the running game nor after a
  // restart, so the press brings a message and both balances stay.
  for (const bool restarted : {false, true}) {
    if (restarted) Restart();
    AnswerDate(2, 23, 59);
    RouletteInit(game);
    for (int frame = 0; frame < 20; ++frame) RouletteCtrl(game);
    const int coins = hen_coin_get(game);
    const int premium = kakin_dat_get(game);
    Select(RouletteCtrl);
    EXPECT_FALSE(app.MoveRouletteFlg) << restarted;
    EXPECT_EQ(app.diaStr, u"本日のルーレットは終了しました。") << restarted;
    EXPECT_EQ(hen_coin_get(game), coins);
    EXPECT_EQ(kakin_dat_get(game), premium);
  }
  AnswerDate(3, 0, 0);
  EXPECT_EQ(app.sys_save[sys::kRouletteSpins], 3);
}

TEST_F(Economy, AClaimMovesItsRowToTheEndAndShowsItsSuccessor) {
  PanelMissionCounterAdd(game, 4, 60);
  PanelMissionCounterAdd(game, 5, 60);
  // The counter stops at the goal of its mission: 60 added, 50 kept.
  EXPECT_EQ(GetJissekiData(game, 5), 50);
  EXPECT_TRUE(IsMissionHidden(game, 5));
  GetJissekiRewardItem(game, 4, reward_type::kRelic);
  // Mission 5 stays hidden until mission 4 is claimed; then it takes the first row while 4 goes to
  // the last.
  EXPECT_EQ(GetJissekiNo(game, 0), 5);
  EXPECT_EQ(GetJissekiNo(game, game.listData.length - 1), 4);

  // A single coin decides: with 999,799 the reward has to wait, with 999,798 it can still be
  // claimed.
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
  // The steps so far stop short of the next trophy, and these ten calls carry them past its limit.
  for (int step = 0; step < 10; ++step) HosuuCountAdd(game);
  EXPECT_EQ(app.scr_flg[flag::kTrophies], 2);
}

// A sum is capped at both ends before it goes into the variables, so that it cannot wrap round to
// a negative count or past the cap.
TEST_F(Economy, ACounterSumStaysWithinWhatItsVariablesHold) {
  struct Case {
    int counter;
    int32_t stored;
    int data;
    int32_t result;
  };
  // The first counter is a single 16-bit variable, where 9,998 + 30,000 would wrap round; the gold
  // counter is a 32-bit value spread over variables, and INT32_MAX on top of 99,999,000 overflows
  // even that. The lowest values less one must stay where they are.
  const std::vector<Case> cases = {
      {var::kLabyrinthsCleared, 9'998, 30'000, 9'999},
      {var::kLabyrinthsCleared, INT16_MIN, -1, INT16_MIN},
      {var::kGoldGained, 99'999'000, INT32_MAX, 99'999'999},
      {var::kGoldGained, INT32_MIN, -1, INT32_MIN},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.stored);
    // The two kinds of counter are written and read differently, and the wrong way would touch
    // just part of the gold value.
    const bool pair = test.counter == var::kGoldGained;
    if (pair) {
      sint_set(app.scr_hensu, test.counter, test.stored);
    } else {
      app.scr_hensu[test.counter] = static_cast<int16_t>(test.stored);
    }
    Update_Counter(game, test.counter, test.data);
    EXPECT_EQ(pair ? sint_get(app.scr_hensu, test.counter) : app.scr_hensu[test.counter],
              test.result);
  }
}

TEST_F(Economy, SpinsComeBackAtMidnightInJapanOnly) {
  AnswerDate(2, 12, 0);
  // A reference to the live byte, so it shows what each answered date does to the spins.
  int8_t& spins = app.sys_save[sys::kRouletteSpins];
  EXPECT_EQ(spins, 3);
  spins = 0;
  AnswerDate(2, 23, 59);
  // A date before the last one counts as no new day, so setting the clock back yields no spins.
  AnswerDate(1, 12, 0);
  EXPECT_EQ(spins, 0);
  AnswerDate(3, 0, 5);
  EXPECT_EQ(spins, 3);
}

TEST_F(Economy, CountdownsAndTheHarvestTimeFollowTheTrustedClock) {
  const int64_t trusted = engine::ToUnixMilliseconds({2020, 1, 2, 12, 0});
  game.keepUtcLocalTime = engine::UnixMilliseconds();
  game.keepUtcTime = trusted;
  // Writes the six fields of a start time one after another, the layout that RouletteTimeGet
  // reads.
  const auto store_start = [&](int64_t start) {
    const engine::DateTime time = engine::ToDateTime(start);
    const std::array fields = {time.year, time.month,  time.day,
                               time.hour, time.minute, time.second};
    std::ranges::copy(fields, app.scr_hensu.begin() + var::kStoredTime);
  };
  app.scr_hensu[var::kStoredDuration] = 90;
  store_start(trusted - (25 * 60 + 10) * 1000);
  EXPECT_EQ(RouletteTimeGet(game, 0), 1);
  EXPECT_EQ(RouletteTimeGet(game, 1), 5);
  EXPECT_EQ(RouletteTimeGet(game, 2), 50);
  // A start a full day back leaves nothing of the 90 minutes.
  store_start(trusted - 24 * 60 * 60 * 1000);
  EXPECT_EQ(RouletteTimeGet(game, 0), 0);

  // A harvest time more than 50 minutes ahead means that the clock was set back.
  for (const auto& [ahead, kept] : {std::pair{30, true}, {51, false}}) {
    const engine::DateTime harvest = engine::ToDateTime(trusted + ahead * 60 * 1000);
    const std::array fields = {harvest.year, harvest.month, harvest.day, harvest.hour,
                               harvest.minute};
    for (int i = 0; i < 5; ++i) bdat_set(app.sys_save, sys::kDate + 2 * i, fields[i], 2);
    syuukaku_time_err_chk(game);
    // Offset 8 is the fifth two-byte field, the minute. It is 30 or 51 before the check, so a 0
    // can only mean that the time was cleared.
    EXPECT_EQ(bdat_get(app.sys_save, sys::kDate + 8, 2), kept ? harvest.minute : 0) << ahead;
  }
}

TEST_F(Economy, APrizeBeyondItsCapIsAnnouncedButNotPaid) {
  // The cap itself may be reached: 99,949 + 50 is 99,999 and fits, while 99,980 + 50 would pass
  // it. For coins, 999,000 + 999 fits and 1,000 does not.
  kakin_dat_set(game, 99'949, false);
  EXPECT_FALSE(RouletteGetItemMaxChk(game, item::kPremium, 50));
  kakin_dat_set(game, 99'980, false);
  EXPECT_TRUE(RouletteGetItemMaxChk(game, item::kPremium, 50));
  hen_coin_set(game, 999'000);
  EXPECT_FALSE(RouletteGetItemMaxChk(game, item::kCoins, 999));
  EXPECT_TRUE(RouletteGetItemMaxChk(game, item::kCoins, 1'000));
  // An item that is neither currency is reported as not fitting.
  EXPECT_TRUE(RouletteGetItemMaxChk(game, -1, 1'000));

  app.scr_hensu[var::kChartsShown] = -1;
  RouletteInit(game);
  app.menuFadeTime = app.menuFadeTime2 = 0;
  app.RouletteGetItemNum = 1;
  // Sets up the end of a spin by hand: the prize is marked as too much before RouletteGetItem
  // runs, and the effect as shown, so the next frame comes to the message.
  app.GetItemMaxChk = true;
  RouletteGetItem(game, item::kPremium, app.GetItemMaxChk);
  app.tubo_efe_set = true;
  RouletteCtrl(game);
  EXPECT_EQ(app.diaStr, u"邪光石は所持限界数を超えるため受け取れませんでした。");
  EXPECT_EQ(kakin_dat_get(game), 99'980);
}

TEST_F(Economy, TheBackKeyStopsTheWheelOnThePrizeAtOnce) {
  app.scr_hensu[var::kChartsShown] = -1;
  AnswerDate(2, 12, 0);
  RouletteInit(game);
  app.menuFadeTime = app.menuFadeTime2 = 0;
  Select(RouletteCtrl);
  for (int frame = 0; frame < 100; ++frame) RouletteCtrl(game);
  ASSERT_TRUE(app.MoveRouletteFlg);
  // The skip reacts to the release of the key, not to its press. It is cleared before the second
  // frame so that it counts once.
  app.joyOldOffTrg = _KEY_DIR_SOFT1;
  RouletteCtrl(game);
  app.joyOldOffTrg = 0;
  RouletteCtrl(game);
  EXPECT_FALSE(app.MoveRouletteFlg);
  // The skip must put the arrow on the prize chosen at the start of the spin, not where it happens
  // to be.
  EXPECT_EQ(app.RouletteArrowRot, GDAT::rlt_stop_arrow_tbl[app.RouletteGetItemNum].stop);
  EXPECT_TRUE(app.diaStr.ends_with(u"が当たりました！！"));
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(app.menuFadeTime, 0);  // the page stays open
}

TEST_F(Economy, TheArrowComesToRestOnEveryPrize) {
  constexpr std::array kStops = {0, 27, 90, 152, 180, 205, 270, 335};
  app.scr_hensu[var::kChartsShown] = -1;
  for (int prize = 0; prize < 8; ++prize) {
    RouletteInit(game);
    // Fixes the prize instead of leaving it to chance, so that all eight stops are tried.
    app.RouletteIndex = app.RouletteGetItemPos = prize;
    app.PlayRoulette = app.MoveRouletteFlg = true;
    int frames = 0;
    // The blinking marks the arrow at rest; the bound of 1,000 frames keeps a wheel that does not
    // stop from hanging the test.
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
  // Counting down from none goes round to the most that can be bought, three at 500 each, although
  // 2,000 would pay for four. Counting up from there returns to none.
  shop_item_num_down(game, 0);
  EXPECT_EQ(app.shop_all_price, 1'500);
  shop_item_num_up(game, 0);
  EXPECT_EQ(app.shop_all_price, 0);
  // One piece is chosen and bought: 2,000 less 500 leaves 1,500, and one item is held.
  shop_item_num_up(game, 0);
  shop_buy(game);
  EXPECT_EQ(kakin_dat_get(game), 1'500);
  EXPECT_EQ(item_get(game, 0, false), 1);

  menu_shop_init(game, shop_request::kSale);
  EXPECT_EQ(app.mnuMax, 0);
}

}  // namespace
}  // namespace cathedrion
