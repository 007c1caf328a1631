/*
 * Checks what is prepared when a fight starts and settled when it ends: mana refills, free rows,
 * cleared messages, returned currency and card cost changes. Each test starts a battle through the
 * fixture, writes its situation straight into the shared app state, calls one function and reads
 * that state back. GiveRelicWith returns the number the relic works with, so the mana expectations
 * follow the relic data.
 */
#include <gtest/gtest.h>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/battlers/setup.h"
#include "data/card_tables.h"
#include "economy/currencies.h"
#include "shell/vocabulary/variables.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using SetupTest = BattleTest;

TEST_F(SetupTest, BorrowedManaIsRepaidAndFixedManaOverrulesIt) {
  StartBattle({{}, {}}, {{}});
  const int borrowed = GiveRelicWith(relic::kBorrowedMana);
  ASSERT_GT(borrowed, 0);
  // Runs one turn past the change on each side: with a relic value of 3, turns 0 to 2 refill to 4,
  // and turns 3 and 4 to 2.
  for (int turn = 0; turn <= borrowed + 1; ++turn) {
    app.btl_player_all_trun = static_cast<int16_t>(turn);
    BtlManaReset(game, 1, false);
    EXPECT_EQ(app.btl_ply_mana[1], turn < borrowed ? 4 : 2) << "turn " << turn;
    EXPECT_EQ(app.btl_ply_mana_max[1], app.btl_ply_mana[1]);
  }
  // The turn counter still stands in the repayment span, so the fixed amount has to win over the
  // lowered refill.
  const int fixed = GiveRelicWith(relic::kFixedMana);
  BtlManaReset(game, 0, true);
  EXPECT_EQ(app.btl_ply_mana[0], fixed);

  // Only two members were started, so 7 is a marker that a refill of this place would overwrite.
  app.btl_ply_mana[2] = app.btl_ply_mana_max[2] = 7;
  BtlManaReset(game, 2, true);
  EXPECT_EQ(app.btl_ply_mana[2], 7) << "nobody fights in the third place";
}

TEST_F(SetupTest, TheFirstFreeRowMessagesAndTheFixedAnswers) {
  StartBattle({{}}, {{}});
  EXPECT_EQ(GetFreeBtlPos(game), 1);
  // With no row free the answer is 0, so a result of 0 does not by itself prove that row 0 is
  // empty.
  StartBattle({{}, {}, {}}, {{}});
  EXPECT_EQ(GetFreeBtlPos(game), 0) << "all three rows are taken";

  for (int battler = 0; battler < kMaxBattlers; ++battler) EXPECT_EQ(BtlChrInitZokuGet(battler), 0);
  for (int map = 0; map < 64; ++map) {
    app.scr_hensu[var::kMap] = static_cast<int16_t>(map);
    EXPECT_FALSE(IsBtbgLightTypeException(game)) << map;
  }
  BtlEmyTakaraItemSet(0, 1);
  BtlEmyStatusDrawReset();

  app.btl_msg_log_tbl = {u"一", u"二"};
  app.btl_msg_log_time = {30, 40};
  app.btl_skl_msg_flg = true;
  BtlMessageClear(game);
  EXPECT_EQ(app.btl_msg_log_tbl[0], u"");
  EXPECT_EQ(app.btl_msg_log_tbl[1], u"");
  EXPECT_EQ(app.btl_msg_log_time[0], 0);
  EXPECT_EQ(app.btl_msg_log_time[1], 0);
  EXPECT_FALSE(app.btl_skl_msg_flg);
}

TEST_F(SetupTest, LeavingForTheTitleGivesBackThePremiumCurrencySpentInTheBattle) {
  StartBattle();
  const int before = kakin_dat_get(game);
  app.btl_shouhi_agp_num = 5;
  app.menuBupLoadFlg = app.menuZukanFlg = true;
  // This kind of reset leaves the spent count standing; the return to the title pays it out and
  // sets it to 0.
  BtlEndDataReset(game, field_reset::kAll);
  EXPECT_EQ(kakin_dat_get(game), before);
  EXPECT_EQ(app.btl_shouhi_agp_num, 5);

  BtlEndDataReset(game, field_reset::kToTitle);
  EXPECT_EQ(kakin_dat_get(game), before + 5);
  EXPECT_EQ(app.btl_shouhi_agp_num, 0);
  EXPECT_FALSE(app.menuBupLoadFlg);
  EXPECT_FALSE(app.menuZukanFlg);
  EXPECT_EQ(game.ply_speed, 1.0f);
}

TEST_F(SetupTest, ADoublingRelicDoublesTheChangeButNotTheExtraAndNoCostFallsBelowZero) {
  // A cost of at least 2 keeps the first change of -1 clear of the floor at zero.
  int card = 0;
  while (GDAT::skill_data_tbl[card].cost < 2) ++card;
  const int printed = GDAT::skill_data_tbl[card].cost;
  StartBattle();
  SetDeck({card});
  // Holds the offset from the printed cost of the card at deck position 0, not the cost itself.
  int16_t& delta = app.scr_hensu[var::kBattleDeckCostChanges];
  delta = 0;
  BtlDeckCardCostChange(game, 0, -1, 0);
  EXPECT_EQ(delta, -1);
  GiveRelicWith(relic::kDoubleCardChanges);
  BtlDeckCardCostChange(game, 0, 2, 1);
  EXPECT_EQ(delta, -1 + 4 + 1);
  // From 4, a doubled -50 and the extra -1 would reach -97; the offset stops at minus the printed
  // cost, where the card costs nothing.
  BtlDeckCardCostChange(game, 0, -50, -1);
  EXPECT_EQ(delta, -printed);
}

}  // namespace
}  // namespace cathedrion
