#include "economy/currencies.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "economy/achievements.h"
#include "engine/system/files.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "playtest/prepared_run.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

constexpr int kSlot = 1;  // a slot of its own, not the auto-save

class Currencies : public GameTest {
 protected:
  Currencies() {
    game.mem_path = Binding::get_mem_path();
    ResetSystemSave(game);
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }

  void PutPremiumRecord(const engine::Bytes& bytes) {
    ASSERT_TRUE(engine::WriteFile(game.mem_path + "savedata6", bytes));
  }

  // What a later start reads from the record, after a first start made it.
  int PremiumAfterRestart() {
    kakin_dat_init(game);
    kakin_dat_read(game);
    return kakin_dat_get(game);
  }
};

TEST_F(Currencies, CoinsStayWithinTheirLimitsInBothCopies) {
  struct Case {
    int before, change, after;
  };
  for (const auto [before, change, after] :
       {Case{999'996, 5, kMaxCoins}, Case{50, -100, 0},
        Case{5, std::numeric_limits<int>::max(), kMaxCoins}, Case{70'000, 1, 70'001}}) {
    hen_coin_set(game, before);
    hen_coin_add(game, change);
    EXPECT_EQ(hen_coin_get(game), after);
    EXPECT_EQ(sint_get(app.scr_hensu, var::kCoins), after);
  }
}

// Whoever takes premium currency away checks the balance first, so the sum has a cap and no floor.
TEST_F(Currencies, ThePremiumBalanceStopsAtItsCapAndHasNoFloor) {
  struct Case {
    int before, change, after;
  };
  for (const auto [before, change, after] :
       {Case{99'995, 10, kMaxPremium}, Case{kMaxPremium, 1, kMaxPremium}, Case{30, -50, -20},
        Case{1, std::numeric_limits<int>::max(), kMaxPremium}, Case{200, 300, 500}}) {
    kakin_dat_set(game, before, false);
    kakin_dat_add(game, change, true);
    EXPECT_EQ(kakin_dat_get(game), after);
    EXPECT_EQ(PremiumAfterRestart(), after);
  }
  kakin_dat_set(game, 10, false);
  kakin_point_add(game, -20, false);
  EXPECT_EQ(PremiumAfterRestart(), -10);
}

TEST_F(Currencies, ADeferredPremiumAdditionReplacesTheOneBefore) {
  kakin_dat_set(game, 100, false);
  kakin_point_add(game, 40, true);
  kakin_point_add(game, 7, true);
  EXPECT_EQ(kakin_dat_get(game), 100);
  kakin_point_add_ctrl(game);
  kakin_point_add_ctrl(game);
  EXPECT_EQ(PremiumAfterRestart(), 107);
}

// A record cut short, or never written, must not unmask into a fortune.
TEST_F(Currencies, AMissingOrShortPremiumRecordReadsAsEmpty) {
  EXPECT_EQ(PremiumAfterRestart(), 0);
  for (const engine::Bytes& damaged :
       {engine::Bytes{0x12}, engine::Bytes{0x12, 0x34}, engine::Bytes{0x12, 0x34, 0x56}}) {
    PutPremiumRecord(damaged);
    EXPECT_EQ(PremiumAfterRestart(), 0);
  }
}

// The first bytes of a premium record holding `amount`, with `created` after it.
engine::Bytes PremiumBytes(int amount, int created, int length) {
  const auto masked = static_cast<uint32_t>(amount ^ kCurrencyMask);
  engine::Bytes bytes(length, 0);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(masked >> (8 * i));
  bytes[4] = static_cast<uint8_t>(created);
  return bytes;
}

// Only the adding operations keep the limits.
TEST_F(Currencies, TheSettersStoreAnyValue) {
  for (const int amount : {200'000, -5, kMaxPremium + 1}) {
    kakin_dat_set(game, amount, true);
    EXPECT_EQ(kakin_dat_get(game), amount);
    EXPECT_EQ(PremiumAfterRestart(), amount);
  }
  for (const int coins : {1'200'000, -5}) {
    hen_coin_set(game, coins);
    EXPECT_EQ(hen_coin_get(game), coins);
  }
  app.sys_save[sys::kTickets] = static_cast<int8_t>(kTicketOffset + 104);
  SetTicket(game);
  EXPECT_EQ(GetTicket(game), 104);
}

// A record that is cut short still gives what it holds, and stays where it is.
TEST_F(Currencies, AShortPremiumRecordIsReadAsFarAsItGoes) {
  PutPremiumRecord(PremiumBytes(1'234, 1, 8));
  EXPECT_EQ(PremiumAfterRestart(), 1'234);
  EXPECT_EQ(app.kakin_hensu[2], 1);
  EXPECT_TRUE(engine::PathExists(game.mem_path + "savedata6"));
}

// A record that was never marked as made is made anew, empty.
TEST_F(Currencies, TheFirstStartMakesAnUnmarkedRecordEmpty) {
  PutPremiumRecord(PremiumBytes(500, 0, 2 * kPremiumRecordLength));
  CreateCurrencyRecords(game);
  EXPECT_EQ(kakin_dat_get(game), 0);
  EXPECT_EQ(PremiumAfterRestart(), 0);
  EXPECT_EQ(app.kakin_hensu[2], 1);

  PutPremiumRecord(PremiumBytes(500, 1, 2 * kPremiumRecordLength));
  CreateCurrencyRecords(game);
  EXPECT_EQ(kakin_dat_get(game), 500);
}

TEST_F(Currencies, CoinsAndThePremiumBalanceComeBackFromASave) {
  hen_coin_set(game, 654'321);
  kakin_dat_set(game, 4'321, false);
  ASSERT_EQ(game_save(game, 60'000, kSlot), kSaveSlotSize) << game.refused_save;

  hen_coin_set(game, 1);
  kakin_dat_set(game, 2, false);
  EXPECT_EQ(PremiumAfterRestart(), 4'321);
  ASSERT_TRUE(game_load(game, kSlot));
  EXPECT_EQ(hen_coin_get(game), 654'321);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kCoins), 654'321);
}

// A save from before the masked copy existed keeps its coins in the plain copy alone.
TEST_F(Currencies, AnOlderSaveGetsItsMaskedCoinsOnLoading) {
  hen_coin_set(game, 777);
  sint_set(app.scr_hensu, var::kCoinsMasked, 0);
  app.scr_hensu[var::kCoinsMaskedReady] = 0;
  ASSERT_EQ(game_save(game, 60'000, kSlot), kSaveSlotSize) << game.refused_save;

  ASSERT_TRUE(game_load(game, kSlot));
  EXPECT_EQ(hen_coin_get(game), 777);
  EXPECT_EQ(app.scr_hensu[var::kCoinsMaskedReady], 1);
}

TEST_F(Currencies, ThePremiumBalanceSurvivesANewGameAndAnOlderSlot) {
  hen_coin_set(game, 500);
  kakin_dat_set(game, 100, false);
  ASSERT_EQ(game_save(game, 60'000, kSlot), kSaveSlotSize) << game.refused_save;
  kakin_dat_add(game, 900, true);

  ASSERT_TRUE(game_load(game, kSlot));
  EXPECT_EQ(kakin_dat_get(game), 1'000);

  game_data_init(game);
  EXPECT_EQ(hen_coin_get(game), 0);
  EXPECT_EQ(kakin_dat_get(game), 1'000);
  EXPECT_EQ(PremiumAfterRestart(), 1'000);
}

TEST_F(Currencies, AnAchievementRewardThatWouldPassTheCapWaits) {
  constexpr int kCoinMission = 11;     // 400 coins
  constexpr int kPremiumMission = 12;  // 5 of the premium currency
  hen_coin_set(game, 999'700);
  EXPECT_TRUE(jissekiGetItemMaxChk(game, kCoinMission));
  hen_coin_set(game, 999'598);
  EXPECT_FALSE(jissekiGetItemMaxChk(game, kCoinMission));
  kakin_dat_set(game, 99'994, false);
  EXPECT_TRUE(jissekiGetItemMaxChk(game, kPremiumMission));
  kakin_dat_set(game, 99'993, false);
  EXPECT_FALSE(jissekiGetItemMaxChk(game, kPremiumMission));
}

TEST_F(Currencies, OnlyGoldThatWasHeldCountsAsLost) {
  sint_set(app.scr_hensu, var::kGold, 0);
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

// Like the premium balance, the tickets have a cap and no floor: the one who pays checks first.
TEST_F(Currencies, TicketsStopAtTheirCapAndAreWrittenAtOnce) {
  InitTicket(game);
  for (const auto& [change, after] : {std::pair{98, 98}, {5, kMaxTickets}, {-100, -1}}) {
    AddTicket(game, change);
    EXPECT_EQ(GetTicket(game), after);
    app.sys_save[sys::kTickets] = 0;
    ASSERT_EQ(getRecord(game, record::kSystem, app.sys_save, kSystemSaveSize), kSystemSaveSize);
    SetTicket(game);
    EXPECT_EQ(GetTicket(game), after);
  }
}

// The helpers that no screen calls: the premium balance against a price, the hub's autosave with
// the balance, the hub's state, and the tickets that the gacha never hands out.
TEST_F(Currencies, TheOfferedHelpersCompareSaveAndAnswer) {
  kakin_dat_set(game, 120, false);
  for (const auto& [price, left] : {std::pair{20, 100}, {120, 0}, {200, -80}, {-5, 125}})
    EXPECT_EQ(kakin_dat_cmp(game, price), left) << price;

  std::array<int8_t, kSaveSlotSize> slot{};
  ASSERT_LT(getRecord(game, record::kAutoSave, slot, kSaveSlotSize), kSaveSlotSize);
  app.scr_hensu[var::kFunctionResult] = 2;
  app.scr_hensu[var::kFunctionRequest] = 9;
  kakin_game_save(game);
  EXPECT_EQ(PremiumAfterRestart(), 120);
  EXPECT_EQ(getRecord(game, record::kAutoSave, slot, kSaveSlotSize), kSaveSlotSize);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 2);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], 9);
  EXPECT_EQ(game.timerNotifySaveNow, 1);

  for (const auto& [hub, open] : {std::pair{0, false}, {1, true}, {2, true}}) {
    app.kakin_shop_flg = static_cast<int8_t>(hub);
    EXPECT_EQ(isKakinShop(game), open) << hub;
  }

  InitTicket(game);
  AddTicket(game, 4);
  EXPECT_FALSE(CheckGatyaTicket(game));
  GatyaTicketPhase(game);
  EXPECT_EQ(GetTicket(game), 4);
}

}  // namespace
}  // namespace cathedrion
