/*
 * Checks how the shop hub opens, how its cursor and phase are reset, and where control goes when a
 * shop or a hub page is closed. Each test writes the shared menu state in app and game by hand,
 * calls the function under test directly and reads the same fields back, without stepping a frame.
 * Because those functions change the state they read, every pass of a loop first stores again what
 * its case depends on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/currencies.h"
#include "menus/home/shop_hub.h"
#include "menus/menu_layers.h"
#include "platform/input/key_ids.h"
#include "playtest/prepared_run.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class ShopHubReturns : public GameTest {
 protected:
  ShopHubReturns() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(ShopHubReturns, TheSaveOpeningOpensTheHubAsTheHomeMenuDoes) {
  for (const int introduced : {0, 1}) {
    // Starting the menu work afresh lets the index of 1 below stand for the one menu that this
    // pass opens.
    menu_work_init(game);
    app.sys_save[sys::kShopHubIntroduced] = introduced;
    app.selKakin = 4;
    // Stale values other than 0, so that the zeros expected below prove a reset.
    app.itemIdx = app.itemIdxSta = 3;
    app.selPos = 2;
    menu_kakin_save_init(game);
    EXPECT_EQ(app.selKakin, introduced ? hub_page::kTop : hub_page::kIntroduction);
    EXPECT_EQ(app.kakin_shop_flg, 1);
    EXPECT_EQ(app.itemIdx, 0);
    EXPECT_EQ(app.itemIdxSta, 0);
    EXPECT_EQ(app.selPos, 0);
    EXPECT_EQ(app.sftKeyChg, 3);
    EXPECT_EQ(game.delegate_idx, 1);
  }
}

TEST_F(ShopHubReturns, TheCursorAndPhaseResetsOfTheTopAndTheExchange) {
  // Groups 2 and 3 become the cursor's row. The top has four entries, rows 0 to 3, so 4 and 9 lie
  // past the last one and give row 0.
  for (const auto& [group, cursor] : {std::pair{2, 2}, {3, 3}, {4, 0}, {9, 0}}) {
    app.selGrp = group;
    app.selMax = 9;
    app.selLoopMode = 1;
    returnKakinTopMenu(game);
    EXPECT_EQ(app.sftKeyChg, 3);
    EXPECT_EQ(app.selSys, 0);
    EXPECT_EQ(app.selVec, 0);
    EXPECT_EQ(app.selMax, 4);
    EXPECT_EQ(app.selXlen, 1);
    EXPECT_EQ(app.selNum, cursor) << group;
    EXPECT_EQ(app.selLoopMode, 0);
  }

  changePhaseKakinShop(game, 5);
  EXPECT_EQ(app.selGrp, 5);
  // The loop above left selSys at 0, so the 1 comes from this call.
  EXPECT_EQ(app.selSys, 1);

  kakin_dat_set(game, 1234, false);
  app.scr_flg[77] = 5;
  app.selAsk = 1;
  changePhaseItemShop(game);
  EXPECT_EQ(app.selItm, 2);
  EXPECT_EQ(app.selAsk, 0);
  EXPECT_EQ(app.keep_kakin_point, 1234);
  EXPECT_EQ(app.mem_flg_btl[77], 5);
}

TEST_F(ShopHubReturns, TheShopsReturnEndsTheScriptShopOrHandsBackToTheEvent) {
  struct Case {
    int mode, request;
    int kind, not_flip, sel_wait;
    bool script_shop;
  };
  const std::vector<Case> cases = {
      {1, 0, 25, 3, 3, false}, {2, 0, 33, 3, 0, false}, {7, 0, 33, 3, 0, false},
      {0, 3, 0, 1, 0, true},   {8, 3, -1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.request);
    app.shop_mode = c.mode;
    app.scr_hensu[var::kFunctionResult] = c.request;
    app.scr_hensu[var::kShopRequest] = 4;
    // The kind starts at 0 for modes 1, 2 and 7, so the 25 or 33 expected below must have been
    // written by the return.
    app.scr_hensu[var::kEventKind] = c.kind == -1 ? -1 : 0;
    app.scr_hensu[var::kEventRequest] = 0;
    app.not_flip_cnt = 0;
    app.shop_sel_wait = 0;
    app.menuBupLoadFlg = true;
    game.menu_ret_snd_cancel_flg = 1;
    app.map_rewrite_flg = 0;
    // The extra bit 0x4 shows that the return takes away the shop's layer and leaves the other
    // bits of the mask alone.
    app.cptDrw = layer::kShop | 0x4;
    menu_shop_ret(game);

    EXPECT_EQ(game.menu_ret_snd_cancel_flg, 0);
    EXPECT_EQ(app.map_rewrite_flg, 1);
    EXPECT_EQ(app.cptDrw, 0x4);
    EXPECT_EQ(app.menuBupLoadFlg, c.mode == 8);
    EXPECT_EQ(app.not_flip_cnt, c.not_flip);
    EXPECT_EQ(app.shop_sel_wait, c.sel_wait);
    if (c.mode == 8) continue;
    if (c.script_shop) {
      EXPECT_EQ(app.scr_hensu[var::kShopRequest], 0);
      EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 1);
    } else {
      EXPECT_EQ(app.scr_hensu[var::kEventKind], c.kind);
      EXPECT_EQ(app.scr_hensu[var::kEventRequest], 1);
    }
  }
}

TEST_F(ShopHubReturns, EachPageReturnsToTheTopOrToTheGacha) {
  struct Case {
    int page;
    int next, pos, ask;
  };
  // The result and the box lead back to the gacha with the question cleared and the position kept
  // at 7. The roulette returns to the top at position 3, and the save page stays where it is.
  const std::vector<Case> cases = {
      {hub_page::kSecretRoom, hub_page::kTop, 7, 1},
      {hub_page::kGacha, hub_page::kTop, 0, 1},
      {hub_page::kGachaResult, hub_page::kGacha, 7, 0},
      {hub_page::kGachaBox, hub_page::kGacha, 7, 0},
      {hub_page::kGachaHelp, hub_page::kTop, 0, 1},
      {hub_page::kRoulette, hub_page::kTop, 3, 1},
      {hub_page::kSave, hub_page::kSave, 7, 1},
  };
  for (const Case& c : cases) {
    menu_work_init(game);
    app.sys_save[sys::kShopHubIntroduced] = 1;
    menu_kakin_init(game);
    app.selKakin = c.page;
    app.selGrp = app.selPha = 5;
    app.selPos = 7;
    app.selAsk = 1;
    menu_kakin_ret(game);
    EXPECT_EQ(app.selKakin, c.next) << c.page;
    EXPECT_EQ(app.selPos, c.pos) << c.page;
    EXPECT_EQ(app.selAsk, c.ask) << c.page;
    if (c.page != hub_page::kSave && c.page != hub_page::kGachaHelp) {
      EXPECT_EQ(app.selGrp, 0) << c.page;
      EXPECT_EQ(app.selPha, 0) << c.page;
    }
    // The pages live inside one hub menu, so leaving a page does not pop it.
    EXPECT_EQ(game.delegate_idx, 1) << c.page;
  }

  for (const bool from_room : {false, true}) {
    menu_work_init(game);
    menu_kakin_init(game);
    app.selKakin = hub_page::kItemShop;
    app.shop_mode = 1;
    // The flag chooses the page to return to and is used up by the return: it must be false
    // afterwards in both passes.
    game.shop_himituFlag = from_room;
    app.selGrp = app.selPha = 5;
    menu_kakin_ret(game);
    EXPECT_EQ(app.selKakin, from_room ? hub_page::kSecretRoom : hub_page::kTop) << from_room;
    EXPECT_FALSE(game.shop_himituFlag);
    EXPECT_EQ(app.map_rewrite_flg, 1);
    EXPECT_EQ(game.delegate_idx, 1);
  }
}

}  // namespace
}  // namespace cathedrion
