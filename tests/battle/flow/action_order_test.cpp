/*
 * Checks who acts when. Each battler has a wait in btl_act_que_time_cnt, btl_act_que_tbl holds the
 * resulting order, and btl_act_order_tbl holds a forecast worked out from them. Cards, hits,
 * relics, falls and revivals change the waits or the order, mostly in shares of TurnLength.
 * Several tests write waits or tables directly, so that one rule can be checked apart from the
 * rest.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

class ActionOrderTest : public BattleTest {
 protected:
  std::vector<int> Queue() {
    // Only the entries for battlers still standing are compared: three battlers with one fallen
    // give two places.
    return {app.btl_act_que_tbl.begin(),
            app.btl_act_que_tbl.begin() + app.btl_chr_max - app.btl_chr_death};
  }
};

TEST_F(ActionOrderTest, TheSidesAlternateBySpeed) {
  StartBattle({{.agility = 30}, {.agility = 10}},
              {{.agility = 20}, {.agility = 15}, {.agility = 5}});
  // Member 1, with agility 10, goes before the enemy with 15 because the sides take turns. The
  // average is 80 / 5 = 16, so the waits are 0, 96, 192, 288 and 384.
  ASSERT_EQ(Queue(), (std::vector{0, kFoe, 1, kFoe + 1, kFoe + 2}));
  EXPECT_EQ(app.btlChrAverageSpd, 16);
  for (int place = 0; place < 5; ++place)
    EXPECT_EQ(app.btl_act_que_time_cnt[Queue()[place]], place * 6 * 16);
}

TEST_F(ActionOrderTest, AFasterEnemyReversesATieInTheParty) {
  StartBattle({{.agility = 10}, {.agility = 10}}, {{.agility = 20}});
  // The enemy's 20 does not win the first place; a member still opens the queue, and of the two
  // equal members it is the later one.
  EXPECT_EQ(Queue(), (std::vector{1, kFoe, 0}));
}

TEST_F(ActionOrderTest, TheForecastFollowsSpeedAndChangesNothing) {
  StartBattle({{.agility = 30}}, {{.agility = 10}});
  // A copy of the waits, taken before the forecast is built, shows that building it moves nobody.
  const auto times = app.btl_act_que_time_cnt;
  BtlActOrderTblSet(game);
  EXPECT_EQ(std::ranges::count(app.btl_act_order_tbl, kFoe), 3);
  EXPECT_EQ(app.btl_act_que_time_cnt, times);
  EXPECT_EQ(ActingBattler(game), 0);

  // A petrified enemy gets no place in the forecast, so nobody is found for its side.
  app.btl_chr_stat[kFoe] = ailment::kPetrified;
  BtlActOrderTblSet(game);
  EXPECT_EQ(GetNextActChrIdx(game, kFoe), kNoBattler);
}

TEST_F(ActionOrderTest, HasteAndDelayStopAtTheirLimits) {
  StartBattle();
  const int turn = TurnLength(game);
  int32_t& time = app.btl_act_que_time_cnt[kFoe];
  // From 80 percent of a turn, a delay of 50 would pass a whole turn, so it stops there.
  time = turn * 8 / 10;
  BtlKouchokuSet(game, kFoe, 50);
  EXPECT_EQ(time, turn);
  // A wait already above the limit stays at 120 percent: the limit stops further delay but does
  // not pull the wait down.
  time = turn * 12 / 10;
  BtlKouchokuSet(game, kFoe, 50);
  EXPECT_EQ(time, turn * 12 / 10);
  // Haste has its own limit, half a turn below zero, however large the amount.
  Hasten(game, kFoe, 300, false);
  EXPECT_EQ(time, -turn / 2);
}

TEST_F(ActionOrderTest, TheFallenLeaveTheQueueAndComeBackLast) {
  StartBattle({{}}, {{}, {}});
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  EXPECT_EQ(Queue(), (std::vector{0, kFoe + 1}));
  // The revived enemy held the place before kFoe + 1, but returns behind it with a whole turn to
  // wait.
  BtlRevivalSet(game, kFoe, 50, true);
  EXPECT_EQ(Queue(), (std::vector{0, kFoe + 1, kFoe}));
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], TurnLength(game));
}

TEST_F(ActionOrderTest, ALastActionCostsNobodyElseTheirPlace) {
  StartBattle({{}}, {{}, {}});
  const auto before = Queue();
  // With this flag set, and false as the last argument of the revival, the fall and return leave
  // the order as it was, unlike in the test above.
  app.nonDeathFlg[0] = true;
  BtlDeathSet(game, 0, knock_out::kOrdinary);
  BtlRevivalSet(game, 0, 1, false);
  EXPECT_EQ(Queue(), before);
}

TEST_F(ActionOrderTest, AnActionsWaitFollowsItsCardAndTheEmptyHandRelic) {
  constexpr int kSoonerSkill = 772;  // the user's next turn comes half a turn sooner
  StartBattle({{}}, {{}});
  const int turn = TurnLength(game);
  // Counts the effects started so far, which tells a forecast (last argument false) from a real
  // wait (true).
  const auto effects = [&](int effect) {
    return std::ranges::count(game.shared_data.efe_buff_data_efe_no, effect);
  };
  app.turnEndTefudaNum = -1;
  app.selectSkillIdx = kSoonerSkill;
  EXPECT_EQ(BtlActQueTimeWaitGet(game, kFoe, false), turn / 2);
  EXPECT_EQ(effects(fx::kHaste), 0) << "a forecast shows nothing";
  EXPECT_EQ(BtlActQueTimeWaitGet(game, kFoe, true), turn / 2);
  EXPECT_EQ(effects(fx::kHaste), 1);
  // A missed action loses the card's gain and costs a whole turn; so does a battle already
  // decided, checked next.
  app.isSkillActionMiss = true;
  EXPECT_EQ(BtlActQueTimeWaitGet(game, kFoe, true), turn);
  app.isSkillActionMiss = false;
  app.other_flg |= action_bit::kDecided;
  EXPECT_EQ(BtlActQueTimeWaitGet(game, kFoe, true), turn);
  app.other_flg = 0;

  const int relic = GiveRelicWith(relic::kHastenOnEmptyHand);
  ASSERT_GT(relic, 0);
  // Without the card, any shortening must come from the relic. It takes its value in percent, so
  // 25 would leave three quarters of a turn, and it counts only for a real wait with no cards left
  // in hand.
  app.selectSkillIdx = 0;
  app.turnEndTefudaNum = 0;
  EXPECT_EQ(BtlActQueTimeWaitGet(game, 0, true), turn - relic * turn / 100);
  EXPECT_EQ(BtlActQueTimeWaitGet(game, 0, false), turn);
  app.turnEndTefudaNum = 1;
  EXPECT_EQ(BtlActQueTimeWaitGet(game, 0, true), turn);
}

TEST_F(ActionOrderTest, AHastedActorStopsAtHalfATurnAhead) {
  constexpr int kSoonerSkill = 772;
  StartBattle({{}}, {{}});
  const int average = app.btlChrAverageSpd;
  app.selectSkillIdx = kSoonerSkill;
  // The card costs half a turn, which is 20 times the average here: -5 + 20 gives 15, and -40 + 20
  // gives -20, exactly half a turn ahead.
  app.btl_act_que_time_cnt[kFoe] = -5 * average;
  BtlActEndTimeSet(game, kFoe, false);
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], 15 * average);
  app.btl_act_que_time_cnt[kFoe] = -40 * average;
  BtlActEndTimeSet(game, kFoe, false);
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], -20 * average);

  app.main_koudou_data[0][3] = kSoonerSkill;
  // Cleared so that only the card in the kept row can account for the half turn.
  app.selectSkillIdx = 0;
  app.btl_act_que_time_cnt[0] = 0;
  BtlActEndTimeSet(game, 0, false);
  EXPECT_EQ(app.btl_act_que_time_cnt[0], 20 * average) << "a member's wait uses its kept card";
}

TEST_F(ActionOrderTest, ACardsHitsDelayItsTarget) {
  constexpr int kTwoHits = 1;
  // The expected delays rest on two hits: 10 percent for each makes 20.
  ASSERT_EQ(GDAT::skill_data_tbl[kTwoHits].hits, 2);
  StartBattle({{}}, {{}});
  const int turn = TurnLength(game);
  app.skill_kouchokku_num = 10;
  app.btl_act_que_time_cnt[0] = app.btl_act_que_time_cnt[kFoe] = 0;
  BtlAttackKouchokuSet(game, 0, kTwoHits, false);
  BtlAttackKouchokuSet(game, kFoe, kTwoHits, false);
  EXPECT_EQ(app.btl_act_que_time_cnt[0], turn * 20 / 100);
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], turn * 20 / 100);

  const int relic = GiveRelicWith(relic::kStrongerTimeShifts);
  ASSERT_GT(relic, 0);
  // Reset so the earlier delay does not add to this one. A relic of 50 would raise the enemy's 20
  // percent to 30, while the member's stays at 20.
  app.btl_act_que_time_cnt[0] = app.btl_act_que_time_cnt[kFoe] = 0;
  BtlAttackKouchokuSet(game, 0, kTwoHits, false);
  BtlAttackKouchokuSet(game, kFoe, kTwoHits, false);
  EXPECT_EQ(app.btl_act_que_time_cnt[0], turn * 20 / 100) << "the relic delays enemies only";
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], turn * (20 + 20 * relic / 100) / 100);
}

TEST_F(ActionOrderTest, QueuePlacesAndTheNextOfASide) {
  StartBattle({{}, {}}, {{}, {}});
  // Battler 1 is listed many times to show that its first place is returned; a battler not in the
  // table yields the third argument.
  app.btl_act_que_tbl = {kFoe, 1, 0, kFoe + 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(BtlActQueTblIdxGet(game, kFoe + 1, -1), 3);
  EXPECT_EQ(BtlActQueTblIdxGet(game, 1, -1), 1);
  EXPECT_EQ(BtlActQueTblIdxGet(game, kFoe + 3, 77), 77);

  // The argument picks a side rather than a battler: asking for kFoe finds kFoe + 1, the first
  // enemy listed. Once that one has no hit points, the search goes on to kFoe.
  app.btl_act_order_tbl = {0, 0, kFoe + 1, kFoe, 1, 0, 0, 0, 0, kFoe, 0, 0};
  EXPECT_EQ(GetNextActChrIdx(game, 0), 0);
  EXPECT_EQ(GetNextActChrIdx(game, kFoe), kFoe + 1);
  app.btl_chr_hp[kFoe + 1] = 0;
  EXPECT_EQ(GetNextActChrIdx(game, kFoe + 1), kFoe);
  app.btl_chr_hp[0] = 0;
  EXPECT_EQ(GetNextActChrIdx(game, 1), 1);
  // The enemy stands only at index 0 and from index 9 on. Index 0 is passed over too, so nothing
  // is found.
  app.btl_act_order_tbl = {kFoe, 0, 0, 0, 0, 0, 0, 0, 0, kFoe, kFoe, kFoe};
  app.btl_chr_hp[0] = 10;
  EXPECT_EQ(GetNextActChrIdx(game, kFoe), -1) << "past the eighth place nobody is looked at";
}

TEST_F(ActionOrderTest, WhoIsFreeToAct) {
  StartBattle({{}, {}}, {{}, {}, {}});
  // 0 counts the free members and 1 the free enemies; any other side gives 0.
  EXPECT_EQ(CanActGet(game, 0), 2);
  EXPECT_EQ(CanActGet(game, 1), 3);
  EXPECT_EQ(CanActGet(game, 2), 0);
  EXPECT_EQ(CanActGet(game, -1), 0);

  const std::vector<std::function<void(int)>> hindrances{
      [&](int b) { app.btl_chr_hp_write[b] = 0; },
      [&](int b) { app.btl_chr_vector[b] = 1; },
      [&](int b) { app.btl_chr_stat[b] = 0x400; },
      [&](int b) { app.btl_chr_stat[b] = 0x1000; },
      [&](int b) { app.btl_chr_stat[b] = 0x20000; },
      [&](int b) { app.btl_chr_flg2[b] = chr_flg2::kBerserk; },
      [&](int b) { app.btl_chr_flg2[b] = 0x200000; },
      [&](int b) { app.btl_chr_flg3[b] = 0x800; },
  };
  for (size_t row = 0; row < hindrances.size(); ++row) {
    // A new battle for each row keeps hindrances from adding up, so one alone must bring the count
    // from 3 to 2.
    StartBattle({{}, {}}, {{}, {}, {}});
    EXPECT_TRUE(BtlCanActChk(game, kFoe + 1)) << row;
    hindrances[row](kFoe + 1);
    EXPECT_FALSE(BtlCanActChk(game, kFoe + 1)) << row;
    EXPECT_EQ(CanActGet(game, 1), 2) << row;
  }
  StartBattle({{}, {}}, {{}});
  app.btl_chr_stat[0] = 0x800;  // an ailment that does not hold one back
  app.btl_chr_hp[1] = 0;        // only the written hit points count
  EXPECT_EQ(CanActGet(game, 0), 2);
}

}  // namespace

}  // namespace cathedrion
