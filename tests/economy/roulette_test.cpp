/*
 * Covers the roulette's prizes, the ways out of it, its save screen and its text. Paying a prize
 * takes its count from item_chk_cnt, which has to be set before the call, while the check for the
 * limit takes the count as an argument. RouletteInit and RouletteEnd work as a pair whose outcome
 * depends on the phase in gamPha and on whether a reward effect is still playing.
 */
#include <gtest/gtest.h>

#include "draw2d/draw_fixture.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "economy/roulette.h"
#include "menus/driver_state.h"
#include "menus/home/shop_hub.h"
#include "platform/device/services.h"
#include "playtest/prepared_run.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class Roulette : public GameTest {
 protected:
  Roulette() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

constexpr int kSomeItem = 10;  // an ordinary belonging

// True means refused. 990 + 9 is exactly 999 and still fits, while 990 + 10 does not. For -3 the
// prize count alone is weighed, so the limit falls between 999 and 1000.
TEST_F(Roulette, APrizeOfAnOtherKindIsRefusedPastNineHundredNinetyNine) {
  item_set(game, kSomeItem, 990, false);
  ASSERT_EQ(item_get(game, kSomeItem, false), 990);
  EXPECT_FALSE(RouletteGetItemMaxChk(game, kSomeItem, 9));
  EXPECT_TRUE(RouletteGetItemMaxChk(game, kSomeItem, 10));
  EXPECT_FALSE(RouletteGetItemMaxChk(game, -3, 999));
  EXPECT_TRUE(RouletteGetItemMaxChk(game, -3, 1'000));
}

// Tickets can be read both through GetTicket and as an item count, and the two must agree after a
// payment.
TEST_F(Roulette, TicketsAndBelongingsArePaidTheirCountUnlessRefused) {
  const int tickets = GetTicket(game);
  app.item_chk_cnt = 3;
  RouletteGetItem(game, item::kTickets, false);
  EXPECT_EQ(GetTicket(game), tickets + 3);
  EXPECT_EQ(item_get(game, item::kTickets, false), tickets + 3);

  item_set(game, kSomeItem, 4, false);
  app.item_chk_cnt = 2;
  RouletteGetItem(game, kSomeItem, false);
  EXPECT_EQ(item_get(game, kSomeItem, false), 6);

  // item_chk_cnt is still 2 here, so unchanged totals show that the refusal flag alone holds the
  // prize back.
  RouletteGetItem(game, kSomeItem, true);
  RouletteGetItem(game, item::kTickets, true);
  EXPECT_EQ(item_get(game, kSomeItem, false), 6);
  EXPECT_EQ(GetTicket(game), tickets + 3);
}

// The first request to leave is spent on stopping the effect: req_efe_idx returns to 0 but the
// page, 7, stays. Leaving takes another call once no effect is playing.
TEST_F(Roulette, LeavingWhileTheRewardEffectPlaysStopsItAndStays) {
  app.scr_hensu[var::kChartsShown] = -1;
  app.selKakin = 7;
  RouletteInit(game);
  game.req_efe_idx = 1;
  app.gouseiDelEfeName = u"ef433";
  RouletteEnd(game);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(app.selKakin, 7);
}

// In the shop hub leaving goes back to its top page; run as a phase of its own, the roulette has
// no page to go back to and hands the frame to the field, with the keys shown again.
TEST_F(Roulette, LeavingGoesBackToWhatOpenedTheRoulette) {
  app.scr_hensu[var::kChartsShown] = -1;
  app.gamPha = Phase::kField;
  app.selKakin = hub_page::kRoulette;
  RouletteInit(game);
  RouletteEnd(game);
  EXPECT_EQ(app.selKakin, hub_page::kTop);
  EXPECT_EQ(app.selPos, KakinMenuData::POS_ROULETTE);
  EXPECT_EQ(app.gamPha, Phase::kField);

  app.gamPha = Phase::kRoulette;
  RouletteInit(game);
  // Confirms that opening hid the keys, so the 0 after RouletteEnd is known to come from leaving.
  ASSERT_EQ(game.shared_data.key_spr_not_draw, 1);
  RouletteEnd(game);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);
}

// Before the introduction the call must leave both the menu flags and the key display as they
// were. Afterwards the same call opens the screen, hides the keys and refreshes player_max from
// the current party.
TEST_F(Roulette, TheSaveScreenOpensOnlyOnceTheShopHubWasIntroduced) {
  app.mnuFlg = 0;
  game.shared_data.key_spr_not_draw = 0;
  app.sys_save[sys::kShopHubIntroduced] = 0;
  Roulette_chk_ctrl(game);
  EXPECT_EQ(app.mnuFlg, 0);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);

  app.sys_save[sys::kShopHubIntroduced] = 1;
  Roulette_chk_ctrl(game);
  EXPECT_EQ(app.mnuFlg, 48);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 1);
  EXPECT_EQ(app.player_max, player_num_get(game));
}

class RouletteScreen : public DrawTest {
 protected:
  RouletteScreen() {
    game.mem_path = Binding::get_mem_path();
    game_data_init(game);
    app.scr_hensu[var::kChartsShown] = -1;
  }

  // Joins the glyphs in the order they were requested, so a message can be found as a substring
  // only if its characters were requested one after another.
  std::u16string Drawn() const {
    std::u16string drawn;
    for (const int i : game.font_str_req_dict) drawn += game.str_req[i].c;
    return drawn;
  }
};

// The spins left are shown until a spin starts and again once its prize has been announced.
TEST_F(RouletteScreen, TheSpinsLeftAreShownWhileNoSpinRuns) {
  RouletteInit(game);
  // A nonzero genCnt stands for a running spin. The last case has two spins left and still expects
  // no text, so the spin outweighs the number.
  const struct {
    int spins, spinning;
    std::u16string_view shown;
  } cases[] = {
      {2, 0, u"本日の残り回数　：　２回"}, {0, 0, u"本日のルーレットは終了しました"}, {2, 1, u""}};
  for (const auto& c : cases) {
    app.sys_save[sys::kRouletteSpins] = static_cast<int8_t>(c.spins);
    app.genCnt = static_cast<int16_t>(c.spinning);
    // The glyphs of the case before must be gone by now, or the last case would find their text.
    StartFrame();
    RouletteDraw(game);
    const std::u16string drawn = Drawn();
    // Both messages begin with the same three characters, so the absence of those rules out either
    // one.
    if (c.shown.empty()) {
      EXPECT_EQ(drawn.find(u"本日の"), std::u16string::npos);
    } else {
      EXPECT_NE(drawn.find(c.shown), std::u16string::npos) << c.spins;
    }
  }
}

}  // namespace
}  // namespace cathedrion
