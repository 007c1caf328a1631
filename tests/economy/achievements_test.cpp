/*
 * Checks the bookkeeping behind achievements and trophies: how counters take in new values, how
 * trophy levels follow them, and how mission rewards are claimed, saved and listed. Most of this
 * state lives in the number array app.scr_hensu and the flag array app.scr_flg, which the tests
 * write directly before calling the rule under test. Values too large for one 16-bit entry are
 * spread over several, so they go through sint_set and sint_get or are split by hand. The list
 * test builds its expected rows with a slower, separate method and compares them with the real
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/shell_menu_tables.h"
#include "economy/achievement_screen.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "platform/files/save_slots.h"
#include "playtest/prepared_run.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class Achievements : public GameTest {
 protected:
  Achievements() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(Achievements, EachCounterKeepsItsRule) {
  struct Case {
    int id;
    // True for a counter too large for a single 16-bit entry, which is then stored and read with
    // sint_set and sint_get.
    bool pair;
    int32_t stored;
    int data;
    int32_t result;
  };
  // The 1170 and 1171 rows keep the larger of stored value and data, while the 974, 1332 and 1382
  // rows add them: 990 + 20 = 1010 is cut to 999.
  const Case cases[] = {
      {1170, false, 50, 40, 50},  // keeps the maximum
      {1170, false, 50, 60, 60},
      {1173, false, 0, 12'000, 9'999},              // ... up to its cap
      {1171, true, 5, 2'000'000'000, 999'999'999},  // data first limited
      {1171, true, 7, 6, 7},
      {1264, true, 0, 1'234'567, 1'234'567},
      {1382, false, 990, 20, 999},  // its own cap
      {974, false, 9'000, 998, 9'998},
      {1332, true, 99'999'990, 8, 99'999'998},
      {1332, true, 99'999'990, 9, 99'999'999},
      {1000, false, 17, 5, 17},  // no rule: stores nothing
      {1211, false, 3, 5, 3},
  };
  for (const Case& c : cases) {
    if (c.pair) {
      sint_set(app.scr_hensu, c.id, c.stored);
    } else {
      app.scr_hensu[c.id] = static_cast<int16_t>(c.stored);
    }
    Update_Counter(game, c.id, c.data);
    EXPECT_EQ(c.pair ? sint_get(app.scr_hensu, c.id) : app.scr_hensu[c.id], c.result)
        << c.id << " " << c.stored << " " << c.data;
  }
}

TEST_F(Achievements, TheThreeFlagCounterIsRecountedWhateverItIsTold) {
  // The result is 1 when none of the three flags is 0, whatever their values or signs. Only the
  // first element spells out std::array; the others take their type from it.
  for (const auto& [f120, f124, f128, result] :
       {std::array{1, 1, 1, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}, {2, -1, 5, 1}}) {
    // Neither this old 7 nor the 99 passed in may show up in the result.
    app.scr_hensu[4246] = 7;
    app.scr_flg[120] = static_cast<int8_t>(f120);
    app.scr_flg[124] = static_cast<int8_t>(f124);
    app.scr_flg[128] = static_cast<int8_t>(f128);
    Update_Counter(game, 4246, 99);
    EXPECT_EQ(app.scr_hensu[4246], result) << f120 << f124 << f128;
  }
}

TEST_F(Achievements, RidingCountsEveryStepAndWalkingEveryTenth) {
  // Vehicles 1 and 2 count each step. 0 and 3 count one in ten, so nine steps still give 0.
  for (const auto& [vehicle, steps, counted] :
       {std::array{0, 10, 1}, {0, 9, 0}, {1, 3, 3}, {2, 4, 4}, {3, 10, 1}}) {
    sint_set(app.scr_hensu, 1258, 0);
    // Cleared together with the counter so that a case does not begin with steps left from the one
    // before, such as the nine that counted nothing.
    app.scr_hensu[4815] = 0;
    app.scr_flg[37] = static_cast<int8_t>(vehicle);
    for (int step = 0; step < steps; ++step) HosuuCountAdd(game);
    EXPECT_EQ(sint_get(app.scr_hensu, 1258), counted) << vehicle << " " << steps;
  }
}

TEST_F(Achievements, TrophiesFollowTheirCountersAndNeverFallBelowLevelOne) {
  struct Case {
    int flag;
    int level_before;
    int counter;
    // 64 bits wide because one row uses 1LL << 32, which does not fit into 32.
    int64_t value;
    int level;
  };
  // Levels come at thresholds: 4,999 steps give 0, 5,000 give 1, 25,000 give 2 and 50,000 give 3.
  // A level already reached is kept, so level 3 survives a counter of 0.
  const Case cases[] = {
      {160, 0, 1258, 4'999, 0},  {160, 0, 1258, 5'000, 1},  {160, 0, 1258, 25'000, 2},
      {160, 0, 1258, 50'000, 3}, {162, 0, 1173, 30, 2},     {162, 2, 1173, 3, 2},
      {163, 0, 1264, 7'999, 1},  {163, 0, 1264, 20'000, 3}, {163, 0, 1264, 1LL << 32, 3},
      {164, 0, 1239, 11, 1},     {164, 0, 1239, 49, 2},     {164, 3, 1239, 0, 3},
  };
  for (const Case& c : cases) {
    // One check looks at more than the trophy under test, so the flags and counters of all four
    // start from zero.
    for (const int f : {160, 162, 163, 164}) app.scr_flg[f] = 0;
    sint_set(app.scr_hensu, 1258, 0);
    app.scr_hensu[1173] = app.scr_hensu[1239] = 0;
    app.scr_hensu[1264] = app.scr_hensu[1265] = app.scr_hensu[1266] = 0;
    app.scr_flg[c.flag] = static_cast<int8_t>(c.level_before);
    if (c.counter == 1258) {
      sint_set(app.scr_hensu, 1258, static_cast<int32_t>(c.value));
    } else if (c.counter == 1264) {
      // Splits the value into 16-bit words, lowest first. For 1LL << 32 the first two words are 0
      // and only the third is 1, so the trophy reaches level 3 only if all three words are read.
      for (int word = 0; word < 3; ++word)
        app.scr_hensu[1264 + word] = static_cast<int16_t>((c.value >> (16 * word)) & 0xFFFF);
    } else {
      app.scr_hensu[c.counter] = static_cast<int16_t>(c.value);
    }
    trophy_data_chk(game, -1);
    EXPECT_EQ(app.scr_flg[c.flag], c.level) << c.flag << " " << c.value;
  }
}

TEST_F(Achievements, AClaimGrantsItsRewardByTypeMarksItAndSavesTheGame) {
  constexpr int kPremiumMission = 3;  // 2 of the premium currency
  kakin_dat_set(game, 10, false);
  // Type 4 adds the premium currency: the 10 set above plus the mission's 2 makes 12.
  GetJissekiRewardItem(game, kPremiumMission, 4);
  EXPECT_EQ(kakin_dat_get(game), 12);
  EXPECT_TRUE(jissekiGetItemChk(game, kPremiumMission));
  EXPECT_FALSE(jissekiGetItemChk(game, kPremiumMission + 1));

  // A card reward names its card; a sticker and an unknown type grant nothing.
  const int coins = hen_coin_get(game);
  const int card = jisseki_data_tbl[4].reward_id;  // a relic's number, read as a card's
  // Cleared so that finding the flag set below can only come from the claim.
  SetCardFlag(game, card, false);
  GetJissekiRewardItem(game, 4, 1);
  GetJissekiRewardItem(game, 1, 3);
  GetJissekiRewardItem(game, 2, 9);
  EXPECT_EQ(hen_coin_get(game), coins);
  EXPECT_EQ(kakin_dat_get(game), 12);
  // The claims are marked even where the type granted nothing.
  for (const int m : {4, 1, 2}) EXPECT_TRUE(jissekiGetItemChk(game, m)) << m;
  EXPECT_TRUE(GetCardFlag(game, card));

  // Wipes the claims in memory. The test never saves by itself, so getting them back from slot 3
  // shows that claiming wrote the save.
  game_data_init(game);
  EXPECT_FALSE(jissekiGetItemChk(game, kPremiumMission));
  ASSERT_TRUE(game_load(game, 3));
  EXPECT_TRUE(jissekiGetItemChk(game, kPremiumMission));
  EXPECT_TRUE(jissekiGetItemChk(game, 2));
}

TEST_F(Achievements, OnlyAClearedMissionWhosePrerequisiteIsClaimedCanBeClaimed) {
  EXPECT_FALSE(jissekiAllChk(game));
  PanelMissionCounterAdd(game, 5, 50);  // prerequisite 4, not claimed
  EXPECT_FALSE(jissekiAllChk(game));
  // Mission 5 was cleared already, so claiming its prerequisite is the only step missing. Mission
  // 4 can be claimed here although its own counter was never raised, because the call does not
  // check that.
  GetJissekiRewardItem(game, 4, 2);
  EXPECT_TRUE(jissekiAllChk(game));
  GetJissekiRewardItem(game, 5, 4);
  EXPECT_FALSE(jissekiAllChk(game));
}

TEST_F(Achievements, AnUnlockedRoleGoesToTheFrontOfItsList) {
  // Compared with the count before, so the test does not rely on the list starting empty.
  const int before = app.unlockRoleMax;
  UnlockRoleDataSet(game, 7);
  UnlockRoleDataSet(game, 9);
  EXPECT_EQ(app.unlockRoleMax, before + 2);
  EXPECT_EQ(app.unlockRoleData[0], 9);
  EXPECT_EQ(app.unlockRoleData[1], 7);
}

TEST_F(Achievements, TheTrophyReportRemembersTheLastCheckUntilItIsReset) {
  sint_set(app.scr_hensu, 1258, 5'000);
  // The report keeps the counter that was checked, the trophy flag it belongs to and the level
  // before the check, here 0.
  trophy_data_chk(game, 1258);
  EXPECT_EQ(game.trppy_data_ana_ach_hidx, 1258);
  EXPECT_EQ(game.trppy_data_ana_ach_fidx, 160);
  EXPECT_EQ(game.trppy_data_ana_ach_fmem, 0);
  tropy_data_analytics_achivement_init(game);
  EXPECT_EQ(game.trppy_data_ana_ach_hidx, -1);
  EXPECT_EQ(game.trppy_data_ana_ach_fmem, -1);
  // Resetting the report leaves the trophy level itself alone.
  EXPECT_EQ(app.scr_flg[160], 1);
}

// The list holds the cleared achievements, then those in progress, then the claimed ones, each in
// mission order, as the rows come out of inserting them one by one; an achievement whose
// prerequisite is not claimed is left out unless it is claimed itself, and the claimed ones are
// counted.
TEST_F(Achievements, TheListPutsClearedThenInProgressThenClaimedAndHidesLockedOnes) {
  // Two missions with different prerequisites: one will be cleared yet stay hidden, the other is
  // claimed and has to appear although its prerequisite is not.
  int locked = -1, locked_claimed = -1;
  for (int m = 0; m < kMissionCount; ++m) {
    if (jisseki_data_tbl[m].prerequisite == -1) continue;
    if (locked == -1) {
      locked = m;
    } else if (jisseki_data_tbl[m].prerequisite != jisseki_data_tbl[locked].prerequisite) {
      locked_claimed = m;
      break;
    }
  }
  ASSERT_NE(locked_claimed, -1);
  const auto claim = [&](int m) {
    // Sets the claim bit directly, since GetJissekiRewardItem would also grant rewards and save.
    // Claims are numbered one higher than their missions.
    sint_bit_set(app.scr_hensu, var::kAchievementsClaimed, 7, m + 1, 1);
  };
  for (const int m : {1, 3, 20, locked_claimed}) claim(m);
  // A counter at its maximum makes the mission cleared; the locked one is included to show that
  // clearing does not reveal it.
  for (const int m : {0, 7, 12, 30, locked}) PanelMissionCounterSet(game, m, GetJissekiDataMax(m));
  ASSERT_TRUE(IsMissionHidden(game, locked));
  ASSERT_FALSE(IsMissionHidden(game, locked_claimed));
  ASSERT_FALSE(jissekiGetItemChk(game, jisseki_data_tbl[locked_claimed].prerequisite));

  std::vector<int> numbers, statuses;
  // Puts a row behind the last one of its status, else behind the last of the fallback status,
  // else at the front. With statuses 0, 0, 1 a new 0 goes to index 2: the backwards search stops
  // at index 1, and rend() - at counts the rows up to and including it.
  const auto insert_after_last = [&](int status, int m, int fallback) {
    auto at = std::find(statuses.rbegin(), statuses.rend(), status);
    if (at == statuses.rend() && fallback >= 0)
      at = std::find(statuses.rbegin(), statuses.rend(), fallback);
    const auto offset = at == statuses.rend() ? 0 : statuses.rend() - at;
    numbers.insert(numbers.begin() + offset, m);
    statuses.insert(statuses.begin() + offset, status);
  };
  int claimed = 0;
  for (int m = 0; m < kMissionCount; ++m) {
    // Tested before the prerequisite, so a claimed mission is listed even when its prerequisite is
    // not claimed.
    if (jissekiGetItemChk(game, m)) {
      numbers.push_back(m);
      statuses.push_back(2);
      ++claimed;
    } else if (const int p = jisseki_data_tbl[m].prerequisite;
               p != -1 && !jissekiGetItemChk(game, p)) {
      continue;
    } else if (jissekiClearChk(game, m)) {
      insert_after_last(0, m, -1);
    } else {
      // Rows in progress go behind the cleared ones when there are none of their own kind yet.
      insert_after_last(1, m, 0);
    }
  }

  // A wrong starting value shows that the count is set afresh and not added to.
  app.jissekiClearCount = 99;
  const ListData list = CreateJissekiList(game);
  // The lengths have to agree before the loop indexes both lists with the same row.
  ASSERT_EQ(list.length, std::ssize(numbers));
  for (int row = 0; row < list.length; ++row) {
    EXPECT_EQ(list.have_item_list[row], numbers[row]) << row;
    EXPECT_EQ(list.shop_item_list[row], statuses[row]) << row;
  }
  EXPECT_EQ(app.jissekiClearCount, claimed);
  EXPECT_EQ(claimed, 4);
  EXPECT_EQ(std::find(numbers.begin(), numbers.end(), locked), numbers.end());
  EXPECT_EQ(list.have_item_list[0], 0) << "the first cleared one";
}

}  // namespace
}  // namespace cathedrion
