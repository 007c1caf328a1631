#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/list_cursor.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "shell/party/belongings.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using FlowQueriesTest = BattleTest;

TEST_F(FlowQueriesTest, TheOrderIsRebuiltFromTheFormationWithoutGuests) {
  std::ranges::copy(std::array{2, -1, 0, 6, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  app.scr_hensu[var::kLeader] = 1;
  hen_player_reset(game);
  EXPECT_TRUE(std::ranges::equal(std::span(app.scr_hensu).subspan(var::kPartyOrder, 3),
                                 std::array{2, 0, -1}));
  EXPECT_EQ(app.scr_hensu[var::kLeader], 2);
  EXPECT_TRUE(std::ranges::equal(app.fairy_narabi, std::array{0, -1, -1, -1}));
  EXPECT_EQ(hen_tairetu_Xth_chr_get(game, 1), 2);
}

TEST_F(FlowQueriesTest, TheListCursorWrapsAndTurnsPages) {
  struct Case {
    int from;
    int64_t key;
    int to, turn;
    bool wrapped;
  };
  app.have_item_list_max = 5;
  for (const auto [from, key, to, turn, wrapped] : {Case{0, _KEY_DIR_RIGHT, 1, 0, false},
                                                    {1, _KEY_DIR_RIGHT, 0, 1, false},
                                                    {4, _KEY_DIR_LEFT, 4, -1, false},
                                                    {1, _KEY_DIR_UP, 3, 0, true},
                                                    {3, _KEY_DIR_DOWN, 1, 0, true},
                                                    {2, _KEY_DIR_DOWN, 4, 0, false}}) {
    app.itemIdx = from;
    app.joyCnt = key;
    int page_turn = 0;
    EXPECT_EQ(list_ctrl(game, 2, 6, page_turn), wrapped) << from;
    EXPECT_EQ(app.itemIdx, to) << from;
    EXPECT_EQ(page_turn, turn) << from;
  }
}

TEST_F(FlowQueriesTest, DollsAreCountedApartAndDoNotSaveTheParty) {
  StartBattle();
  constexpr int kDollSlot = 3;
  app.btl_chr_flg2[kDollSlot] = chr_flg2::kDoll;
  app.btl_hitogata_idx[kDollSlot] = doll::kThief;
  app.btl_chr_hp[kDollSlot] = app.btl_chr_hp_write[kDollSlot] = 1;
  --app.btl_ply_death;
  EXPECT_EQ(BtlHitogataHaichiChk(game, doll::kThief), kDollSlot);
  EXPECT_EQ(BtlLivingCountGet(game, living::kPartySide), 2);
  EXPECT_EQ(BtlLivingCountGet(game, living::kMembers), 1);
  EXPECT_FALSE(IsPartyWipedOut(game));
  BtlDeathSet(game, 0, knock_out::kOrdinary);
  EXPECT_TRUE(IsPartyWipedOut(game));
}

TEST_F(FlowQueriesTest, AnItemWithoutABattleUseIsRefused) {
  StartBattle();
  btl_use_item(game, kTicketItem);
  EXPECT_EQ(app.btl_pha, BattleStep::kStart);
}

TEST_F(FlowQueriesTest, TheComboBonusRisesInSteps) {
  for (const auto& [combo, bonus] : {std::pair{0, 0}, {24, 8}, {25, 20}, {200, 250}, {999, 250}}) {
    EXPECT_EQ(BtlComboDamageUpGet(game, combo, false), bonus);
  }
}

TEST_F(FlowQueriesTest, TheShownComboClimbsByTwoAndEndsExactly) {
  app.skl_combo_draw_num_sub = 5;
  for (int shown : {2, 4, 5, 5}) {
    app.hitFadeTime = 0;
    BtlComboDrawControl(game);
    EXPECT_EQ(app.skl_combo_draw_num, shown);
  }
}

TEST_F(FlowQueriesTest, PopUpsBeyondTheTableAreDroppedAndTheRestExpire) {
  AddAnimationClear(game);
  for (int request = 0; request < 101; ++request) AddAnimationReq(game, 1, 0, 0, 100, 2);
  EXPECT_EQ(app.addAnimationReqValue, 100);
  for (int frame = 0; frame < 2 + pop_up::kLifeFrames; ++frame) AddAnimationCtrl(game);
  EXPECT_EQ(app.addAnimationReqValue, 0);
}

}  // namespace

}  // namespace cathedrion
