/*
 * Checks the answers the gacha and inventory give to single queries: which currency pays, whether
 * a box is open, which pool is drawn from, what a sticker is worth and what a save notice sets up.
 * The fixture prepares a new game standing in its first room, and each test then writes the
 * purses, script variables or flags that its query reads. Tables of cases sit on both sides of a
 * limit, so a comparison off by one fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/item_tables.h"
#include "draw2d/image_tweens.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/stickers.h"
#include "economy/inventory.h"
#include "economy/secret_room.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class GachaQueries : public GameTest {
 protected:
  GachaQueries() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(GachaQueries, CoinsPayUnlessOnlyThePremiumCurrencyCan) {
  struct Case {
    int coins, premium, count;
    int type, icon;
  };
  // One draw costs 100 coins or 20 premium. With 99 coins and 20 premium the premium pays; with 0
  // coins and 199 premium ten draws are out of reach either way, and the answer falls back to
  // coins.
  const std::vector<Case> cases = {
      {150, 300, 1, 0, 187}, {150, 300, 10, 1, 188}, {50, 10, 1, 0, 187},
      {99, 20, 1, 1, 188},   {100, 20, 1, 0, 187},   {0, 199, 10, 0, 187},
  };
  for (const Case& c : cases) {
    hen_coin_set(game, c.coins);
    kakin_dat_set(game, c.premium, false);
    EXPECT_EQ(GetGatyaPointType(game, c.count), c.type) << c.coins << " " << c.premium;
    EXPECT_EQ(GetGatyaPointIcon(game, c.count), c.icon) << c.coins << " " << c.premium;
    EXPECT_EQ(GetGatyaPoint(game, c.count), c.type == 1 ? 20 * c.count : 100 * c.count);
  }
}

TEST_F(GachaQueries, ABoxOpensByItsStoryValueOrTheBoostOutsideTheTutorial) {
  struct Case {
    int box, variable, value;
    bool boost, tutorial, open;
  };
  // Boxes 1 and 2 read the same variable but open at 5 and at 110. The tutorial cancels only the
  // boost: box 4 stays open at 100.
  const std::vector<Case> cases = {
      {0, 1, 0, false, false, true},   {1, 2, 4, false, false, false},
      {1, 2, 5, false, false, true},   {2, 2, 109, false, false, false},
      {2, 2, 110, false, false, true}, {3, 3, 49, false, false, false},
      {4, 4, 100, false, false, true}, {4, 4, 0, true, false, true},
      {4, 4, 0, true, true, false},    {4, 4, 100, true, true, true},
  };
  for (const Case& c : cases) {
    for (int v = 1; v <= 4; ++v) app.scr_hensu[v] = 0;
    app.scr_hensu[c.variable] = c.value;
    SetHimituValue(game, boost::kOpenLabyrinths, c.boost ? 1 : 0);
    app.isGachaEvent = c.tutorial;
    EXPECT_EQ(GetGatyaOpenFlag(game, c.box), c.open)
        << c.box << " " << c.value << " " << c.boost << c.tutorial;
  }
}

TEST_F(GachaQueries, ThePoolChoiceQueryTakesTheOnlyPoolThatHasCopies) {
  // Repeated so that an answer varying between calls would show.
  for (int roll = 0; roll < 20; ++roll) {
    EXPECT_EQ(GetGatyaType(game, 5, 0), 0);
    EXPECT_EQ(GetGatyaType(game, 0, 5), 1);
    EXPECT_EQ(GetGatyaType(game, 0, 0), 0);
  }
}

TEST_F(GachaQueries, AnItemIsGivenOrTakenAndANegativeStickerIsWorthNothing) {
  constexpr int kItem = 3;
  // Counts are compared with what the new game already holds, so its starting items do not matter.
  const int held = item_get(game, kItem, false);
  AddItem(game, kItem, 2);
  EXPECT_EQ(item_get(game, kItem, false), held + 2);
  AddItem(game, kItem, -1);
  EXPECT_EQ(item_get(game, kItem, false), held + 1);
  EXPECT_EQ(GetStickerData(game, -1), 0);
  EXPECT_EQ(GetStickerData(game, kItem), (held + 1) * GDAT::item_dat_tbl[kItem].amount);
}

TEST_F(GachaQueries, TheSaveNoticeFadesInAndDimsTheScreenOnlyWhenAsked) {
  for (const bool dim : {false, true}) {
    initImgCtrl(game);
    game.timerNotifySaveNow = 0;
    requestNotifySaveNow(game, dim);
    EXPECT_EQ(game.codeNotifySaveNow, u"NotifySaveNow");
    EXPECT_EQ(game.timerNotifySaveNow, 1);
    const ImgCtrl* notice = getClassImgCtrl(game, u"NotifySaveNow");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->posDst, (Pos2Int{0, 574}));
    EXPECT_EQ(notice->scaDst, (Pos2Int{100, 100}));
    EXPECT_EQ(notice->alpDst, 100);
    EXPECT_FLOAT_EQ(notice->time, 0.25f);
    EXPECT_EQ(notice->easeType, u"easeOutExpo");
    const ImgCtrl* fill = getClassImgCtrl(game, u"FillRect");
    // Also guards the reads below: a missing fill ends the test before it is dereferenced.
    ASSERT_EQ(fill != nullptr, dim);
    if (!dim) continue;
    // Starting at the negative offset makes the fill cover the margins around the play area too.
    EXPECT_EQ(fill->posDst, (Pos2Int{-game.screen_ofx, -game.screen_ofy}));
    EXPECT_EQ(fill->scaDst, (Pos2Int{game.screen_width, game.screen_height}));
    EXPECT_EQ(fill->alpDst, 50);
    EXPECT_EQ(fill->rgbDst, 0);
  }
}

}  // namespace
}  // namespace cathedrion
