/*
 * Plays queued damage rows through the draw pass and checks what they do to the shown hit points,
 * the combo, the damage records and the flinch flag. Queue fills row 0, Show also draws it for two
 * frames, and FramesUntilGone draws until the row's time is -1. The shown hit points,
 * btl_chr_hp_write, are kept apart from the real ones in btl_chr_hp. Counters and flags carry over
 * from one Show to the next within a test, so the order of the calls is part of what is tested.
 */
#include "battle/hud/damage_numbers.h"

#include <cstdint>
#include <utility>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "battle/hud/draw_pass.h"
#include "battle/skills/damage/queue.h"
#include "hud_fixture.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

using namespace damage_kind;

class DamageNumbersTest : public HudTest {
 protected:
  DamageNumbersTest() { StartBattle({{.hp = 50}}, {{.hp = 30}}); }

  // Makes the queue one row, from the other side.
  QueuedDamage& Queue(int16_t target, int64_t amount, int16_t kind = kOrdinary) {
    // Each call overwrites row 0, so rows do not pile up. The returned reference lets a caller add
    // a wait before the first draw.
    app.dam_req_idx_max = 1;
    app.req_dam_tbl_num[0] = amount;
    return app.req_dam_tbl[0] = {.target = target,
                                 .attacker = static_cast<int16_t>(target == kFoe ? 0 : kFoe),
                                 .kind = kind,
                                 .time = 60,
                                 .total_time = 60};
  }

  // Two frames, since nothing may happen twice.
  void Show(int target, int64_t amount, int kind = kOrdinary) {
    Queue(target, amount, kind);
    Draw(BtlDamageDraw, 2);
  }

  int FramesUntilGone(const QueuedDamage& row) {
    int frames = 0;
    // The row is a reference into the table, so the loop sees each draw's change. The limit of
    // 1000 keeps a row that never ends from hanging the test.
    for (; row.time != -1 && frames < 1000; ++frames) Draw(BtlDamageDraw);
    return frames;
  }
};

TEST_F(DamageNumbersTest, ARowMovesTheShownHpOnceAndNeverTheRealOne) {
  const struct {
    int before, amount, kind, after;
  } cases[] = {{50, -8, kOrdinary, 42}, {5, -8, kOrdinary, 0}, {5, -8, kStatus, 1},
               {5, -8, kSparing, 1},    {0, -8, kStatus, 0},   {50, -8, kSp, 50},
               {50, -8, kAp, 50},       {50, -8, kLateHp, 42}, {20, 8, kPlain, 28},
               {45, 8, kPlain, 50},     {0, 8, kPlain, 0},     {20, 8, kLateHp, 20}};
  // With 5 left, a loss of 8 stops at 0 for an ordinary hit but at 1 for kStatus and kSparing. A
  // gain of 8 from 45 stops at the full 50, and 0 stays 0.
  for (const auto& c : cases) {
    app.btl_chr_hp_write[0] = c.before;
    Show(0, c.amount, c.kind);
    EXPECT_EQ(app.btl_chr_hp_write[0], c.after) << c.amount << " of kind " << c.kind;
  }
  EXPECT_EQ(app.btl_chr_hp[0], 50);
}

TEST_F(DamageNumbersTest, AGuardSurvivesOneDeadlyHitAndEnduranceAll) {
  app.btl_chr_flg[0] |= chr_flg::kTurnGuard;
  app.kuisibariWriteFlg = true;
  Show(0, -99);
  EXPECT_EQ(app.btl_chr_hp_write[0], 1);
  Show(0, -99);
  EXPECT_EQ(app.btl_chr_hp_write[0], 0);

  app.btl_chr_flg[kFoe] |= chr_flg::kEndures;
  Show(kFoe, -99);
  Show(kFoe, -99);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 1);
}

TEST_F(DamageNumbersTest, HitsCountForTheComboAndOnlyThePartysForItsRecord) {
  // Two of these five kinds count. Counting once per frame instead of once per row would give 4.
  for (const int kind : {kOrdinary, kStatus, kCounter, kUncounted, kNormalAttack})
    Show(kFoe, -1, kind);
  EXPECT_EQ(app.skl_combo_draw_num_sub, 2);
  Show(0, -1);
  EXPECT_EQ(app.skl_combo_draw_num_sub, 3);
  EXPECT_EQ(app.skl_combo_draw_num_max, 2);
}

TEST_F(DamageNumbersTest, TheShownComboKeepsClimbingAsItsFadeRunsOut) {
  app.skl_combo_draw_num_sub = 5;
  for (const int shown : {2, 2, 2, 4, 4, 4, 5, 5, 5, 5}) {
    BtlComboDrawControl(game);
    Draw(btl_main_draw);
    EXPECT_EQ(app.skl_combo_draw_num, shown);
  }
  EXPECT_EQ(app.hitFadeTime, 0);
}

TEST_F(DamageNumbersTest, TheHardestHitOnAnEnemyIsRecorded) {
  Show(kFoe, -12);
  Show(kFoe, -7);
  Show(kFoe, -20, kUnprotected);
  Show(0, -40);
  EXPECT_EQ(slong_get(app.scr_hensu, var::kPlayCounterK), 12);
}

TEST_F(DamageNumbersTest, TheDamageTrialAddsUpOverAFullBar) {
  // 999,999 sets the new record but not the million flag; the further 1 brings the sum to
  // 1,000,000. The enemy's bar is still at 30 afterwards.
  app.scr_hensu[var::kMonsterGroup] = kTreasureBoxGroup;
  Show(kFoe, -999'999);
  EXPECT_TRUE(app.scr_flg[flag::kNewDamageRecord]);
  EXPECT_FALSE(app.scr_flg[flag::kMillionDamage]);
  Show(kFoe, -1);
  EXPECT_TRUE(app.scr_flg[flag::kMillionDamage]);
  EXPECT_EQ(slong_get(app.scr_hensu, var::kDamageRecord), 1'000'000);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 30);
}

TEST_F(DamageNumbersTest, AHeavyTurnMakesAnEnemyFlinchWithTheRelic) {
  const int threshold = GiveRelicWith(relic::kFlinchOnHeavyDamage);
  // One short of the threshold: if it were 10, this hit would take 9 and the next 1 would complete
  // it, so the hits must add up.
  Show(kFoe, 1 - threshold);
  EXPECT_FALSE(app.btl_chr_flg3[kFoe] & chr_flg3::kFlinch);
  Show(kFoe, -1);
  EXPECT_TRUE(app.btl_chr_flg3[kFoe] & chr_flg3::kFlinch);
}

TEST_F(DamageNumbersTest, ALossIsCutShortAndPassesFasterWithoutEffects) {
  EXPECT_EQ(FramesUntilGone(Queue(kFoe, 1)), 61);
  // A gain runs its 60 frames down to -1 in 61 draws, while a loss ends after 29, as if it had
  // started from 28.
  EXPECT_EQ(FramesUntilGone(Queue(kFoe, -1)), 29);
  EXPECT_TRUE(app.draw_dam_num_chk);
  Draw(BtlDamageDraw);
  EXPECT_FALSE(app.draw_dam_num_chk);
  app.sys_save[sys::kEffectsShown] = 0;
  EXPECT_EQ(FramesUntilGone(Queue(kFoe, -1)), 15);
}

TEST_F(DamageNumbersTest, ARowWaitsItsTurnAndIsDroppedWithItsTarget) {
  // The two waits add up: 3 + 2 = 5 draws pass with the bar at 30, and the sixth takes it to 22.
  Queue(kFoe, -8).wait = 3;
  app.sensei_msg_wait = 2;
  Draw(BtlDamageDraw, 5);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 30);
  Draw(BtlDamageDraw);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 22);

  app.btl_chr_hp[kFoe] = 0;
  EXPECT_EQ(FramesUntilGone(Queue(kFoe, -8)), 1);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 22);
}

// A wait stands still while the labyrinth's own header is shown over the battle.
TEST_F(DamageNumbersTest, AWaitStandsStillUnderTheLabyrinthHeader) {
  Queue(kFoe, -8).wait = 3;
  app.isScenarioMode = true;
  Draw(BtlDamageDraw, 5);
  EXPECT_EQ(app.req_dam_tbl[0].wait, 3);
  app.isBtlBack = true;
  Draw(BtlDamageDraw, 2);
  EXPECT_EQ(app.req_dam_tbl[0].wait, 1);
}

TEST(DamageRiseTest, ANumberHopsTwiceAndSettles) {
  for (const auto& [life, rise] : {std::pair{0.0f, 0.0f},
                                   {0.25f, 40.0f},
                                   {0.5f, 0.0f},
                                   {0.65f, 8.0f},
                                   {0.8f, 0.0f},
                                   {0.9f, 0.0f},
                                   {1.0f, 0.0f}})
    EXPECT_NEAR(BezieDamageMoveGet(life), rise, 0.01f) << life;
}

}  // namespace
}  // namespace cathedrion
