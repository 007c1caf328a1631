/*
 * Checks the list of statuses in play and the way to retire from a battle through it.
 * BtlLiveraInit builds liveraList from the battlers' state and opens the list, so a change made
 * afterwards needs another call before it can be seen. GetLiveraFlag tells whether a battler bears
 * a status, and GetLiveraNum gives the count shown with it. The soft key leads to the question
 * about retiring, and its answer either returns to the list or ends the battle.
 */
#include "battle/hud/status_list.h"

#include <cstdint>
#include <vector>

#include "battle/flow/status/status_bits.h"
#include "hud_fixture.h"

namespace cathedrion {
namespace {

class StatusListTest : public HudTest {
 protected:
  StatusListTest() {
    StartBattle();
    RunToCommand();
  }

  // A dialog takes some frames over its answer.
  void Choose(int64_t key) {
    Tap(key);
    // Stops as soon as the battle leaves the list; an answer that keeps it open uses up the 20
    // frames.
    for (int frame = 0; frame < 20 && app.btl_pha == BattleStep::kStatusList; ++frame) StepBattle();
  }
};

TEST_F(StatusListTest, ListsEachStatusInPlayWithItsBearersAndCounts) {
  BtlLiveraInit(game);
  Draw(BtlLiveraDraw);
  EXPECT_TRUE(Shows(u"表示する情報がありません。"));
  Tap(LiveraData::OK_KEY);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand);

  app.btl_chr_shield[0] = 7;
  // Three afflictions make two entries, since bearers of the same status share one. The enemy is
  // poisoned first, yet idx_tbl lists slot 0 before it.
  Inflict(kFoe, param_change::kPoison, 3);
  Inflict(0, param_change::kPoison, 2);
  BtlLiveraInit(game);
  ASSERT_EQ(game.liveraList.size(), 2);
  EXPECT_EQ(game.liveraList[0].statID, LiveraData::LIVERA_POISON);
  EXPECT_EQ(game.liveraList[0].idx_tbl, (std::vector{0, kFoe}));
  EXPECT_EQ(GetLiveraNum(game, kFoe, LiveraData::LIVERA_POISON), 3);
  EXPECT_EQ(GetLiveraNum(game, 0, game.liveraList[1].statID), 7);
  Draw(BtlLiveraDraw);
  EXPECT_TRUE(Shows(u"猛毒："));
  EXPECT_TRUE(Shows(u"シールド："));
}

TEST_F(StatusListTest, RetiringIsADefeatOnceConfirmed) {
  BtlLiveraInit(game);
  Tap(LiveraData::SOFT_KEY);
  // This key declines and returns to the list, while _KEY_DIR_22 below confirms.
  Choose(_KEY_DIR_21);
  EXPECT_EQ(app.btl_pha, BattleStep::kStatusList);
  EXPECT_EQ(game.livera_selGrp, LiveraData::GROUP_LIST);

  Tap(LiveraData::SOFT_KEY);
  Choose(_KEY_DIR_22);
  EXPECT_EQ(app.btl_pha, BattleStep::kDefeat);
  EXPECT_TRUE(app.isBtlRetire);
  EXPECT_TRUE(app.battle_end_flg);
}

TEST_F(StatusListTest, NobodyRetiresFromTheBeginnersCave) {
  app.scr_hensu[var::kMap] = 4;
  BtlLiveraInit(game);
  Tap(LiveraData::SOFT_KEY);
  Choose(_KEY_DIR_22);
  Draw(BtlLiveraDraw);
  EXPECT_TRUE(Shows(u"リタイアできません"));
  Tap(LiveraData::OK_KEY);
  EXPECT_EQ(app.btl_pha, BattleStep::kStatusList);
  EXPECT_EQ(game.livera_selGrp, LiveraData::GROUP_LIST);
}

// Each status is found by its own bit and shows its own counter, or none.
TEST_F(StatusListTest, EachStatusHasItsBitAndItsCounter) {
  struct Case {
    int status;
    PerBattler<int32_t> GameLib::*word;
    int32_t bit;
    int counter;  // -1: none shown
  };
  const Case cases[] = {
      {0, &GameLib::btl_chr_stat, 0x200, 1},     {1, &GameLib::btl_chr_stat, 0x20, 8},
      {2, &GameLib::btl_chr_stat, 0x10, 10},     {3, &GameLib::btl_chr_flg3, 1 << 11, 15},
      {4, &GameLib::btl_chr_flg3, 1 << 2, -1},   {5, &GameLib::btl_chr_flg2, 1 << 19, 52},
      {6, &GameLib::btl_chr_stat, 0x2, 8},       {7, &GameLib::btl_chr_stat, 0x1, 10},
      {8, &GameLib::btl_chr_flg3, 1 << 1, 29},   {10, &GameLib::btl_chr_flg3, 1 << 28, -1},
      {11, &GameLib::btl_chr_flg3, 1 << 0, -1},  {12, &GameLib::btl_chr_flg, 1 << 13, 7},
      {13, &GameLib::btl_chr_flg3, 1 << 25, -1}, {14, &GameLib::btl_chr_flg3, 1 << 24, -1},
      {15, &GameLib::btl_chr_flg3, 1 << 19, 53},
  };
  constexpr int kBearer = 1;
  app.btl_chr_shield[kBearer] = 0;
  // All four words start empty, so the bit set in each round is the only one that can be found.
  for (const auto word : {&GameLib::btl_chr_stat, &GameLib::btl_chr_flg, &GameLib::btl_chr_flg2,
                          &GameLib::btl_chr_flg3})
    (app.*word)[kBearer] = 0;
  for (const Case& each : cases) {
    // A status without a counter shows none, whatever the counters hold.
    std::ranges::fill(app.btl_stat_chk_max_cnt[kBearer], each.counter >= 0 ? 0 : 6);
    // With 6 in this one counter and 0 in the others, a count of 6 proves that the right one was
    // read.
    if (each.counter >= 0) app.btl_stat_chk_max_cnt[kBearer][each.counter] = 6;
    (app.*each.word)[kBearer] = each.bit;
    // Asking about every number shows that a bit answers to its own status alone. The range also
    // takes in -1 and LIVERA_MAX, which must be answered with false.
    for (int status = -1; status <= LiveraData::LIVERA_MAX; ++status) {
      const bool present = status == each.status;
      EXPECT_EQ(GetLiveraFlag(game, kBearer, status), present) << each.status << " as " << status;
    }
    EXPECT_EQ(GetLiveraNum(game, kBearer, each.status), each.counter >= 0 ? 6 : 0) << each.status;
    EXPECT_EQ(GetLiveraNum(game, kBearer, -1), 0);
    EXPECT_EQ(GetLiveraNum(game, kBearer, LiveraData::LIVERA_MAX), 0);
    (app.*each.word)[kBearer] = 0;
  }
}

}  // namespace
}  // namespace cathedrion
