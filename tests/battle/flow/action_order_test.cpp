#include <algorithm>
#include <vector>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

class ActionOrderTest : public BattleTest {
 protected:
  std::vector<int> Queue() {
    return {app.btl_act_que_tbl.begin(),
            app.btl_act_que_tbl.begin() + app.btl_chr_max - app.btl_chr_death};
  }
};

TEST_F(ActionOrderTest, TheSidesAlternateBySpeed) {
  StartBattle({{.agility = 30}, {.agility = 10}},
              {{.agility = 20}, {.agility = 15}, {.agility = 5}});
  ASSERT_EQ(Queue(), (std::vector{0, kFoe, 1, kFoe + 1, kFoe + 2}));
  EXPECT_EQ(app.btlChrAverageSpd, 16);
  for (int place = 0; place < 5; ++place)
    EXPECT_EQ(app.btl_act_que_time_cnt[Queue()[place]], place * 6 * 16);
}

TEST_F(ActionOrderTest, AFasterEnemyReversesATieInTheParty) {
  StartBattle({{.agility = 10}, {.agility = 10}}, {{.agility = 20}});
  EXPECT_EQ(Queue(), (std::vector{1, kFoe, 0}));
}

TEST_F(ActionOrderTest, TheForecastFollowsSpeedAndChangesNothing) {
  StartBattle({{.agility = 30}}, {{.agility = 10}});
  const auto times = app.btl_act_que_time_cnt;
  BtlActOrderTblSet(game);
  EXPECT_EQ(std::ranges::count(app.btl_act_order_tbl, kFoe), 3);
  EXPECT_EQ(app.btl_act_que_time_cnt, times);
  EXPECT_EQ(ActingBattler(game), 0);

  app.btl_chr_stat[kFoe] = ailment::kPetrified;
  BtlActOrderTblSet(game);
  EXPECT_EQ(GetNextActChrIdx(game, kFoe), kNoBattler);
}

TEST_F(ActionOrderTest, HasteAndDelayStopAtTheirLimits) {
  StartBattle();
  const int turn = TurnLength(game);
  int32_t& time = app.btl_act_que_time_cnt[kFoe];
  time = turn * 8 / 10;
  BtlKouchokuSet(game, kFoe, 50);
  EXPECT_EQ(time, turn);
  time = turn * 12 / 10;
  BtlKouchokuSet(game, kFoe, 50);
  EXPECT_EQ(time, turn * 12 / 10);
  Hasten(game, kFoe, 300, false);
  EXPECT_EQ(time, -turn / 2);
}

TEST_F(ActionOrderTest, TheFallenLeaveTheQueueAndComeBackLast) {
  StartBattle({{}}, {{}, {}});
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  EXPECT_EQ(Queue(), (std::vector{0, kFoe + 1}));
  BtlRevivalSet(game, kFoe, 50, true);
  EXPECT_EQ(Queue(), (std::vector{0, kFoe + 1, kFoe}));
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], TurnLength(game));
}

TEST_F(ActionOrderTest, ALastActionCostsNobodyElseTheirPlace) {
  StartBattle({{}}, {{}, {}});
  const auto before = Queue();
  app.nonDeathFlg[0] = true;
  BtlDeathSet(game, 0, knock_out::kOrdinary);
  BtlRevivalSet(game, 0, 1, false);
  EXPECT_EQ(Queue(), before);
}

}  // namespace

}  // namespace cathedrion
