/*
 * Opens and closes the help, configuration help and information screens, and checks the state each
 * leaves behind. app.title_jump decides the route: at 1 the help runs as a game phase and leaves
 * the menu stack empty, at 0 it is pushed on the stack and pops itself. Fields are filled with
 * other values before a call, so that a reset can be told from a value that was already right.
 */
#include <gtest/gtest.h>

#include "menus/settings/configuration.h"
#include "menus/settings/help.h"
#include "platform/input/key_ids.h"
#include "playtest/prepared_run.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class HelpScreenPaths : public GameTest {
 protected:
  HelpScreenPaths() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(HelpScreenPaths, TheHelpFromTheTitleRunsAsAPhaseAndGoesBackToIt) {
  app.title_jump = 1;
  app.bk_gamPha = Phase::kTitle;
  app.help_idx = app.help_sub_idx = app.help_idx_sta = 4;
  app.genCnt = app.selGrp = app.selPha = app.selPos = 3;
  // The 5 must survive the visit: opening sets sftKeyChg2 to 0, and returning brings the 5 back.
  app.sftKeyChg2 = 5;
  menu_help_init(game);
  EXPECT_EQ(app.gamPha, Phase::kHelp);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.sftKeyChg, 2);
  EXPECT_EQ(app.sftKeyChg2, 0);
  EXPECT_EQ(app.help_idx + app.help_sub_idx + app.help_idx_sta, 0);
  EXPECT_EQ(app.genCnt + app.selGrp + app.selPha + app.selPos, 0);
  EXPECT_TRUE(game.res_unload_req_flg);

  // Opening has already raised this request, so it is lowered here to prove that returning raises
  // it again.
  game.res_unload_req_flg = false;
  app.genCnt = 7;
  app.sys_menu_pha = 9;
  app.title_menu_end_flg = true;
  app.not_flip_cnt = 0;
  menu_help_ret(game);
  EXPECT_EQ(app.gamPha, Phase::kTitle);
  EXPECT_EQ(app.genCnt, 0);
  EXPECT_EQ(app.sftKeyChg, 2);
  EXPECT_EQ(app.sftKeyChg2, 5);
  EXPECT_EQ(app.not_flip_cnt, 1);
  EXPECT_EQ(app.title_jump, 0);
  EXPECT_EQ(app.returnIcadeCursor, 4);
  EXPECT_EQ(app.sys_menu_pha, 0);
  EXPECT_FALSE(app.title_menu_end_flg);
  EXPECT_TRUE(game.res_unload_req_flg);
}

TEST_F(HelpScreenPaths, TheStackedHelpPopsItselfAndItsMessageGoesBackWhereItCameFrom) {
  app.title_jump = 0;
  menu_help_init(game);
  ASSERT_EQ(game.delegate_idx, 1);
  for (const int page : {0, 1}) {
    app.selGrp = 2;
    // selPha holds the group to go back to while the message, group 2, is up. Key 22 closes the
    // message, so selGrp becomes 0 or 1 to match.
    app.selPha = page;
    app.joyOldOffTrg = _KEY_DIR_22;
    menu_help_ctrl(game);
    EXPECT_EQ(app.selGrp, page) << page;
  }
  app.genCnt = 7;
  menu_help_ret(game);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.genCnt, 0);
}

TEST_F(HelpScreenPaths, TheConfigurationHelpFromTheTitleStartsAFreshRecord) {
  app.title_jump = 1;
  // Both flags start opposite to what a fresh record holds, so the checks fail if the old record
  // is kept.
  game.config.dungeonFlag = true;
  game.config.backFlag = false;
  menu_config_help_init(game);
  EXPECT_FALSE(game.config.dungeonFlag);
  EXPECT_TRUE(game.config.backFlag);
  EXPECT_EQ(game.config.selView, 2);
  EXPECT_EQ(game.config.selPos, 0);
  EXPECT_EQ(game.config.selGrp, 0);
}

TEST_F(HelpScreenPaths, TheInformationRowsReadTheirCountersWhole) {
  const ListData list = GetInfoList();
  ASSERT_EQ(list.length, 9);
  for (int row = 0; row < 9; ++row) EXPECT_EQ(list.have_item_list[row], row);

  auto& vars = app.scr_hensu;
  vars[1332] = 5;
  vars[1333] = 2;
  vars[1210] = 300;
  vars[1384] = -1;
  vars[1385] = 0;
  vars[1264] = 7;
  vars[1265] = 1;
  vars[1266] = 3;
  // Row 0 joins two 16-bit variables, the low one first: 5 + 2 * 65536 = 131077.
  EXPECT_EQ(JouhouDataGet(game, 0), 5 + 2 * 65536);
  EXPECT_EQ(JouhouDataGet(game, 3), 300);
  // The low half is stored as -1 but has to be read as unsigned, giving 65535 and not a negative
  // count.
  EXPECT_EQ(JouhouDataGet(game, 5), 65535);
  EXPECT_EQ(JouhouDataGet(game, 8), sint_get2(vars, 1264, 1265, 1266));
  // Row 8 joins three variables, and with 3 in the last one the value passes 32 bits, so it must
  // stay in a 64-bit type all the way.
  EXPECT_GT(JouhouDataGet(game, 8), int64_t{1} << 32);

  // The configuration screen reaches the same nine rows as its own view, number 3.
  menu_config_info_init(game);
  EXPECT_EQ(game.config.selView, 3);
  EXPECT_EQ(game.config.listData.length, 9);
}

TEST_F(HelpScreenPaths, TheOlderInformationScreenPopsItself) {
  menu_jyouhou_init(game);
  ASSERT_EQ(game.delegate_idx, 1);
  menu_jyouhou_ret(game);
  EXPECT_EQ(game.delegate_idx, 0);
}

}  // namespace
}  // namespace cathedrion
