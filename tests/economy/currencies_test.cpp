#include "economy/currencies.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

#include "platform/files/records.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

class Currencies : public EngineTest {
 protected:
  // The premium balance that the next start of the game would find.
  int StoredPremium() {
    const auto next = std::make_unique<gameSystem>();
    kakin_dat_read(*next);
    return kakin_dat_get(*next);
  }

  std::unique_ptr<gameSystem> owner = std::make_unique<gameSystem>();
  gameSystem& game = *owner;
  GameLib& app = game.gameLibWork;
};

TEST_F(Currencies, CoinsStayWithinTheirLimitsInBothCopies) {
  struct Case {
    int before, change, after;
  };
  for (const auto [before, change, after] : {Case{999'996, 5, kMaxCoins}, Case{50, -100, 0},
                                             Case{5, std::numeric_limits<int>::max(), kMaxCoins},
                                             Case{70'000, 1, 70'001}}) {
    hen_coin_set(game, before);
    hen_coin_add(game, change);
    EXPECT_EQ(hen_coin_get(game), after);
    EXPECT_EQ(sint_get(app.scr_hensu, var::kCoins), after);
  }
}

TEST_F(Currencies, UnwrittenOrDamagedStorageReadsWithinTheLimits) {
  EXPECT_EQ(hen_coin_get(game), 0);
  EXPECT_EQ(StoredPremium(), 0);

  std::array<int8_t, 3> stump = {1, 2, 3};
  setRecord(game, record::kPremium, stump, stump.size());
  EXPECT_EQ(StoredPremium(), 0);

  hen_coin_set(game, 5'000'000);
  kakin_dat_set(game, 5'000'000, true);
  app.sys_save[sys::kTickets] = 127;
  SetTicket(game);
  EXPECT_EQ(hen_coin_get(game), kMaxCoins);
  EXPECT_EQ(StoredPremium(), kMaxPremium);
  EXPECT_EQ(GetTicket(game), kMaxTickets);
}

TEST_F(Currencies, PremiumIsCappedSavedAndKeptByAFirstStart) {
  CreateCurrencyRecords(game);
  kakin_dat_add(game, 99'995, false);
  EXPECT_EQ(StoredPremium(), 0);
  kakin_point_add(game, 10, false);
  EXPECT_EQ(StoredPremium(), kMaxPremium);

  CreateCurrencyRecords(game);
  EXPECT_EQ(kakin_dat_get(game), kMaxPremium);
}

TEST_F(Currencies, OnlyTheLastPremiumRequestIsCarriedOutAndOnlyOnce) {
  kakin_point_add(game, 7, true);
  kakin_point_add(game, 3, true);
  EXPECT_EQ(kakin_dat_get(game), 0);
  kakin_point_add_ctrl(game);
  kakin_point_add_ctrl(game);
  EXPECT_EQ(StoredPremium(), 3);
}

TEST_F(Currencies, OnlyGoldThatWasHeldCountsAsLost) {
  app.battle_flg = true;
  hen_gold_add(game, -50);
  hen_gold_add(game, 30);
  EXPECT_FALSE(app.isLostGold);

  hen_gold_add(game, -50);
  EXPECT_EQ(GetGold(game), 0);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kGoldSpent), 30);
  EXPECT_TRUE(app.isLostGold);

  hen_gold_add(game, 10'010);
  EXPECT_EQ(GetGold(game), kMaxGold);
}

TEST_F(Currencies, TicketsAreCappedAndComeBackFromTheSystemSave) {
  InitTicket(game);
  AddTicket(game, 98);
  AddTicket(game, 5);

  const auto next = std::make_unique<gameSystem>();
  getRecord(*next, record::kSystem, next->gameLibWork.sys_save, kSystemSaveSize);
  SetTicket(*next);
  EXPECT_EQ(GetTicket(*next), kMaxTickets);
}

}  // namespace
}  // namespace cathedrion
