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

}  // namespace
}  // namespace cathedrion
