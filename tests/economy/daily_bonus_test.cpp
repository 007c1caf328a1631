/*
 * Tests the stored countdown, the harvest time and the way back from a treasure screen. The
 * fixture pins the trusted clock to a fixed UTC moment, and the tests let time pass by moving that
 * clock instead of waiting. The countdown lives in the script variables, the harvest time in the
 * system save.
 */
#include <gtest/gtest.h>

#include <array>

#include "economy/daily_bonus.h"
#include "engine/system/clock.h"
#include "platform/files/records.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/phase.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class DailyBonus : public GameTest {
 protected:
  static constexpr int64_t kMinute = 60 * 1000;

  DailyBonus() {
    game_data_init(game);
    Trust(engine::ToUnixMilliseconds({2020, 3, 4, 5, 6, 7}));
  }

  // The trusted time is kept as a pair, the known UTC time and the local reading taken with it, so
  // both are set together.
  void Trust(int64_t utc) {
    game.keepUtcLocalTime = engine::UnixMilliseconds();
    game.keepUtcTime = utc;
  }
};

TEST_F(DailyBonus, ACountdownStartsAtTheTrustedTimeAndRunsDownToNothing) {
  const int64_t start = game.keepUtcTime;
  SetRouletteTime(game);
  const std::array<int, 6> stored = {2020, 3, 4, 5, 6, 7};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(app.scr_hensu[var::kStoredTime + i], stored[i]) << i;

  struct Case {
    int duration;
    int64_t passed;           // milliseconds
    std::array<int, 4> left;  // hours, minutes, seconds, another mode
  };
  const Case cases[] = {
      {90, 0, {1, 30, 0, 0}},
      {90, 70 * kMinute + 20'000, {0, 20, 40, 0}},
      {90, 130 * kMinute, {0, 0, 0, 0}},         // past its end: nothing negative
      {3'000, 24 * 60 * kMinute, {0, 0, 0, 0}},  // a whole day has passed
      {3'000, 24 * 60 * kMinute - kMinute, {27, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    // The start stays as SetRouletteTime stored it; the duration, in minutes, and the trusted time
    // change. With nothing passed, 90 reads as 1 hour 30.
    app.scr_hensu[var::kStoredDuration] = static_cast<int16_t>(c.duration);
    Trust(start + c.passed);
    for (int mode = 0; mode < 4; ++mode)
      EXPECT_EQ(RouletteTimeGet(game, mode), c.left[mode])
          << c.duration << " after " << c.passed << " mode " << mode;
  }
}

TEST_F(DailyBonus, TheHarvestTimeIsTheTrustedMinuteAndIsWrittenAtOnce) {
  syuukaku_time_keep(game);
  const std::array<int, 5> fields = {2020, 3, 4, 5, 6};
  std::array<int8_t, 356> stored{};
  ASSERT_GT(getRecord(game, 0, stored, 356), 0);
  for (int i = 0; i < 5; ++i) {
    // Five two-byte fields, year to minute, lie side by side from sys::kDate, without the seconds.
    // The copy read back from the record shows that no separate save is needed.
    EXPECT_EQ(bdat_get(app.sys_save, sys::kDate + 2 * i, 2), fields[i]) << i;
    EXPECT_EQ(bdat_get(stored, sys::kDate + 2 * i, 2), fields[i]) << i;
  }
}

TEST_F(DailyBonus, ClosingATreasureScreenGoesBackWithTheKeysAtRest) {
  app.bk_gamPha = Phase::kField;
  app.gamPha = Phase::kRoulette;
  // These values differ from the ones expected below, so a field that takaraEnd left alone would
  // fail the test.
  game.shared_data.key_spr_not_draw = 1;
  app.sftKeyChg = app.sftKeyChg2 = 0;
  app.msgIcon = 5;
  app.genCnt = app.selMnu = app.selGrp = app.selSys = app.selEqu = 3;
  app.joyTrg = app.joyCnt = 0xFF;
  takaraEnd(game);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);
  EXPECT_EQ(app.sftKeyChg, 1);
  EXPECT_EQ(app.sftKeyChg2, 4);
  EXPECT_EQ(app.msgIcon, -1);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_EQ(app.not_flip_cnt, 1);
  for (const int field : {app.genCnt, app.selMnu, app.selGrp, app.selSys, app.selEqu})
    EXPECT_EQ(field, 0);
  EXPECT_EQ(app.ply_next_pos_wait, 5);
  EXPECT_EQ(app.joyTrg, 0);
  EXPECT_EQ(app.joyCnt, 0);
  EXPECT_EQ(app.joy_wait, 3);
}

}  // namespace
}  // namespace cathedrion
