#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d/text.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/screens.h"
#include "menus/home/shop_hub.h"
#include "menus/menu_layers.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/variables.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

class GachaByScript : public WidgetTest {
 protected:
  GachaByScript() {
    game_data_init(game);
    hen_coin_set(game, 5'000);
  }

  bool Shows(std::u16string_view text) {
    return engine_->drawn_text().find(text) != std::u16string::npos;
  }

  // The first row of a box of the given type.
  static int FirstRow(int type) {
    int idx = 0;
    while (GetGatyaItemType(0, idx) != type) ++idx;
    return idx;
  }
};

// A script opens the gacha with its own pictures and the hub's, draws it through the field overlay
// and, when the player leaves the top screen, hands the script its answer and frees those pictures.
TEST_F(GachaByScript, OpensDrawsAndLeavesWithoutTheHub) {
  constexpr int kHubSheet = 2;   // slot 45
  constexpr int kPageSheet = 7;  // slot 34
  app.scr_hensu[var::kMenuReturn] = 5;
  app.scr_hensu[var::kFunctionRequest] = 10;
  menu_gatya_init(game);
  EXPECT_TRUE(game.gatya_npc_flag);
  EXPECT_EQ(app.selKakin, hub_page::kGacha);
  EXPECT_EQ(app.selGrp, GatyaMenuData::GROUP_LIST);
  EXPECT_EQ(app.sftKeyChg, 2);
  EXPECT_TRUE(app.isSysLoad[kHubSheet]);
  EXPECT_TRUE(app.isSysLoad[kPageSheet]);

  app.cptDrw = 0;
  menu_gatya_ctrl(game);
  EXPECT_NE(app.cptDrw & layer::kGacha, 0);
  EXPECT_TRUE(game.gatya_npc_flag);

  app.gatya_mode = 0;
  app.scr_hensu[var::kGachaBox] = 3;
  app.not_flip_cnt = 0;
  app.joyOldOffTrg = _KEY_DIR_SOFT1;
  menu_gatya_ctrl(game);
  EXPECT_FALSE(game.gatya_npc_flag);
  EXPECT_EQ(app.scr_hensu[var::kGachaBox], 0);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 1);
  EXPECT_EQ(app.scr_hensu[var::kMenuReturn], 0);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], 0);
  EXPECT_EQ(app.not_flip_cnt, 1);
  EXPECT_FALSE(app.isSysLoad[kHubSheet]);
  EXPECT_FALSE(app.isSysLoad[kPageSheet]);
}

// Leaving a gacha that no script opened only answers the script and skips a frame.
TEST_F(GachaByScript, LeavingWithoutAScriptKeepsTheHubPictures) {
  constexpr int kHubSheet = 2;
  LoadSystemSheet(game, kHubSheet);
  app.scr_hensu[var::kMenuReturn] = 5;
  app.scr_hensu[var::kFunctionRequest] = 10;
  game.gatya_npc_flag = false;
  menu_gatya_ret(game);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 1);
  EXPECT_EQ(app.scr_hensu[var::kMenuReturn], 5);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], 10);
  EXPECT_EQ(app.not_flip_cnt, 1);
  EXPECT_TRUE(app.isSysLoad[kHubSheet]);
}

// The shared selection of the shop hub's four entries keeps a cursor below four and starts at the
// first entry otherwise.
TEST_F(GachaByScript, TheHubSelectionKeepsACursorBelowFour) {
  for (const auto& [sel, cursor] : {std::pair{0, 0}, {2, 2}, {3, 3}, {4, 0}, {9, 0}}) {
    app.selVec = 3;
    app.selMax = 9;
    app.selXlen = 5;
    app.selLoopMode = 1;
    kakin_sel_ctrl_init(game, sel);
    EXPECT_EQ(app.selVec, 0) << sel;
    EXPECT_EQ(app.selMax, 4) << sel;
    EXPECT_EQ(app.selXlen, 1) << sel;
    EXPECT_EQ(app.selNum, cursor) << sel;
    EXPECT_EQ(app.selLoopMode, 0) << sel;
  }
}

// A text drawn right-aligned ends at the given x.
TEST_F(GachaByScript, ARightAlignedTextEndsAtItsX) {
  const std::u16string_view text = u"12345";
  const int width = get_str_width(game, text);
  ASSERT_GT(width, 0);
  for (const int x : {300, 800}) {
    const int first = game.req_cnt;
    drawStringRight(game, text, x, 200);
    std::vector<int> lefts;
    for (int i = first; i < game.req_cnt; ++i)
      if (game.str_req[i].c) lefts.push_back(static_cast<int>(std::lround(game.str_req[i].x)));
    ASSERT_EQ(std::ssize(lefts), std::ssize(text)) << x;
    EXPECT_EQ(lefts.front(), x - width) << x;
  }
}

// The prizes of a tab: a card that became its sticker is listed on the sticker tab as the enhanced
// sticker with the mark of a conversion, and left off the card tab.
TEST_F(GachaByScript, AConvertedCardIsListedAsItsSticker) {
  const int card_row = FirstRow(GatyaItemData::TYPE_CARD);
  const int relic_row = FirstRow(GatyaItemData::TYPE_HIHOU);
  const int sticker_row = FirstRow(GatyaItemData::TYPE_STICKER);
  const int card = GetGatyaItemID(0, card_row);
  const int relic = GetGatyaItemID(0, relic_row);
  const int sticker = GetGatyaItemID(0, sticker_row);
  game.gatya_result_list = {GatyaItemData{0, card_row, true}, GatyaItemData{0, sticker_row},
                            GatyaItemData{0, relic_row}, GatyaItemData{0, card_row}};
  struct Row {
    int id, amount, mark;
  };
  struct Case {
    int type;
    std::vector<Row> rows;
  };
  for (const Case& c :
       {Case{GatyaItemData::TYPE_CARD, {{card, 1, 0}}},
        Case{GatyaItemData::TYPE_HIHOU, {{relic, 1, 0}}},
        Case{GatyaItemData::TYPE_STICKER, {{GetCardStickerID(card), 1, 1}, {sticker, 1, 0}}}}) {
    const ListData list = GetGatyaResultListData(game, c.type);
    ASSERT_EQ(list.length, std::ssize(c.rows)) << c.type;
    for (int i = 0; i < list.length; ++i) {
      EXPECT_EQ(list.have_item_list[i], c.rows[i].id) << c.type << " row " << i;
      EXPECT_EQ(list.shop_item_list[i], c.rows[i].amount) << c.type << " row " << i;
      EXPECT_EQ(list.shop_buy_num_list[i], c.rows[i].mark) << c.type << " row " << i;
    }
  }
}

// The result list of stickers says under a converted card that it replaced the card, and under a
// sticker drawn as such says nothing of it.
TEST_F(GachaByScript, TheNoteOfAConversionStandsUnderItsStickerOnly) {
  const int card_row = FirstRow(GatyaItemData::TYPE_CARD);
  const int sticker_row = FirstRow(GatyaItemData::TYPE_STICKER);
  game.gatya_result_list = {GatyaItemData{0, card_row, true}, GatyaItemData{0, sticker_row}};
  app.selKakin = hub_page::kGachaResult;
  app.selGrp = GatyaResultMenuData::GROUP_LIST;
  game.gatya_tab_tbl = {GatyaItemData::TYPE_STICKER};
  app.selTab = 0;
  game.tabData = GetGatyaResultTabData(game);
  set_gatya_result_list(game, GatyaItemData::TYPE_STICKER);
  screen = [&] { gatya_result_draw(game); };
  for (const auto& [row, noted] : {std::pair{0, true}, {1, false}}) {
    game.scrollData.idx = row;
    app.itemIdx = row;
    Frames();
    EXPECT_EQ(Shows(u"カードが入手済みだったので、"), noted) << row;
    EXPECT_EQ(Shows(u"強化ステッカーに置換されました。"), noted) << row;
  }
}

// The offer of another draw: "引く" draws again and opens new results, "キャンセル" and the OK of a
// message return to the top screen.
TEST_F(GachaByScript, TheDrawAgainOfferDrawsOrReturnsToTheTop) {
  struct Case {
    int step;
    int64_t tapped;
    int page;
    int drawn;
  };
  for (const Case& c :
       {Case{GatyaResultMenuData::GROUP_DIALOG, _KEY_DIR_21, hub_page::kGachaResult, 2},
        Case{GatyaResultMenuData::GROUP_DIALOG, _KEY_DIR_20, hub_page::kGacha, 1},
        Case{GatyaResultMenuData::GROUP_OK, _KEY_DIR_22, hub_page::kGacha, 1}}) {
    gatya_top_init(game);
    const int left = GetGatyaBoxLeftNum(game, app.gatya_mode);
    app.gatya_count = 1;
    app.gatya_point = GetGatyaPoint(game, 1);
    gatya_result_init(game);
    ASSERT_EQ(app.selKakin, hub_page::kGachaResult);
    app.selGrp = c.step;
    app.selAsk = 0;
    app.dialogAniTime = 10;
    app.joyOldOffTrg = c.tapped;
    gatya_result_ctrl(game);
    app.joyOldOffTrg = 0;
    EXPECT_EQ(app.selKakin, c.page) << c.step << " " << c.tapped;
    EXPECT_EQ(app.selGrp, 0) << c.step << " " << c.tapped;
    EXPECT_EQ(GetGatyaBoxLeftNum(game, app.gatya_mode), left - c.drawn)
        << c.step << " " << c.tapped;
    if (app.selKakin == hub_page::kGachaResult) gatya_result_ret(game);
  }
}

// A box with 7 copies left offers 7 on the ten button at the price of 7; once they are drawn both
// buttons say so, and a request is refused with the message of an empty box.
TEST_F(GachaByScript, ABoxRunningDryOffersWhatIsLeftThenRefuses) {
  const auto draw = [&](int count) {
    gatya_top_init(game);
    hen_coin_set(game, 900'000);
    app.gatya_count = count;
    app.gatya_point = GetGatyaPoint(game, count);
    gatya_result_init(game);
    gatya_result_ret(game);
  };
  gatya_top_init(game);
  for (int left = GetGatyaBoxLeftNum(game, 0); left > 7; left = GetGatyaBoxLeftNum(game, 0))
    draw(std::min(10, left - 7));
  ASSERT_EQ(GetGatyaBoxLeftNum(game, 0), 7);
  screen = [&] { gatya_top_draw(game); };
  gatya_top_init(game);
  Frames();
  EXPECT_NE(engine_->drawn_text().find(u"700"), std::u16string::npos);
  EXPECT_FALSE(Shows(u"全て入手しました"));

  draw(7);
  ASSERT_EQ(GetGatyaBoxLeftNum(game, 0), 0);
  gatya_top_init(game);
  Frames();
  const std::u16string& text = engine_->drawn_text();
  const size_t first = text.find(u"全て入手しました");
  ASSERT_NE(first, std::u16string::npos);
  EXPECT_NE(text.find(u"全て入手しました", first + 1), std::u16string::npos);
  EXPECT_EQ(text.find(u"回引く"), std::u16string::npos);
  for (const int64_t button : {_KEY_DIR_0, _KEY_DIR_1}) {
    gatya_top_init(game);
    app.joyOldOffTrg = button;
    gatya_top_ctrl(game);
    app.joyOldOffTrg = 0;
    EXPECT_EQ(app.selGrp, GatyaMenuData::GROUP_OK) << button;
    EXPECT_EQ(app.diaStr, u"このテーマのzuzガチャの内容は全て獲得済みです") << button;
  }
}

}  // namespace
}  // namespace cathedrion
