#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/shell_menu_tables.h"
#include "draw2d/image_tables.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/screens.h"
#include "menus/home/shop_hub.h"
#include "pictures/windows.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/list_layouts.h"

namespace cathedrion {
namespace {

class GachaScreens : public WidgetTest {
 protected:
  GachaScreens() {
    game_data_init(game);
    hen_coin_set(game, 5'000);
    gatya_top_init(game);
  }

  // The opacities, 0 to 255, of the black covers of the whole screen that the last frame drew.
  std::vector<int> Dims() const {
    std::vector<int> dims;
    for (const DrawnShape& shape : DrawnShapes(game)) {
      if (shape.width >= kScreenWidth && shape.height >= kScreenHeight)
        dims.push_back(static_cast<int>(std::lround(shape.alpha * 255)));
    }
    return dims;
  }

  bool GroundIn(const LayoutRect& area, int ground) const {
    return std::ranges::any_of(ShapesOfPattern(game, ground), [&](const DrawnShape& shape) {
      return shape.x >= area.x && shape.x < area.x + area.w && shape.y >= area.y &&
             shape.y < area.y + area.h;
    });
  }
};

// The window of what is left in the box is framed like the other windows of the screen.
TEST_F(GachaScreens, TheRemainingContentsStandInAnOrnamentedWindow) {
  screen = [&] { gatya_top_draw(game); };
  Frames();
  const auto& layout = LayoutData::Get().m_gatyaMenuData;
  LayoutRect window = layout.subData.win;
  window.x += kScreenWidth / 2 - layout.topData.main.w / 2;
  window.y += layout.topData.main.y;
  EXPECT_TRUE(GroundIn(window, ptn::kWindowGround));
  EXPECT_FALSE(GroundIn(window, ptn::kInsetGround));
}

// The question of a draw darkens the screen by 20 for each frame of the dialog's fade; on the top
// screen it stands over a screen already darkened by 127.
TEST_F(GachaScreens, TheDrawQuestionDarkensByItsFade) {
  struct Case {
    int page;
    int fade;
    std::vector<int> dims;
  };
  app.gatya_count = 1;
  app.gatya_point = 100;
  for (const Case& c :
       {Case{hub_page::kGacha, 2, {127, 40}}, Case{hub_page::kGacha, 5, {127, 100}},
        Case{hub_page::kGachaResult, 2, {40}}, Case{hub_page::kGachaResult, 5, {100}}}) {
    app.selKakin = c.page;
    app.selGrp = c.page == hub_page::kGacha ? GatyaMenuData::GROUP_DIALOG
                                            : GatyaResultMenuData::GROUP_DIALOG;
    app.dialogAniTime = static_cast<int16_t>(c.fade);
    screen = [&] { (c.page == hub_page::kGacha ? gatya_top_draw : gatya_result_draw)(game); };
    Frames();
    EXPECT_EQ(Dims(), c.dims) << "page " << c.page << ", fade " << c.fade;
  }
}

// A request and a move of the highlight in the same frame both happen: the question is put for the
// button that was highlighted, or tapped, and the highlight then moves. A box tab ends the frame.
TEST_F(GachaScreens, ARequestLetsTheHighlightMoveInTheSameFrame) {
  struct Case {
    int64_t tapped;
    int64_t pressed;
    int highlighted;
    int step;
    int count;
    int highlight_after;
  };
  const int ten = GetGatyaCountMax(game, app.gatya_mode);
  ASSERT_GT(ten, 1);
  for (const Case& c : {
           Case{0, _KEY_DIR_SELECT | _KEY_DIR_UP, 0, GatyaMenuData::GROUP_DIALOG, 1, 1},
           Case{0, _KEY_DIR_SELECT | _KEY_DIR_DOWN, 1, GatyaMenuData::GROUP_DIALOG, ten, 0},
           Case{_KEY_DIR_1, _KEY_DIR_DOWN, 0, GatyaMenuData::GROUP_DIALOG, ten, 0},
           Case{_KEY_DIR_10, _KEY_DIR_SELECT | _KEY_DIR_UP, 0, GatyaMenuData::GROUP_LIST, 0, 0},
       }) {
    gatya_top_init(game);
    app.selPos = c.highlighted;
    app.gatya_count = 0;
    app.joyOldOffTrg = c.tapped;
    app.joyTrg = c.pressed;
    gatya_top_ctrl(game);
    const auto trace = testing::Message() << "tapped " << c.tapped << ", pressed " << c.pressed;
    EXPECT_EQ(app.selGrp, c.step) << trace;
    EXPECT_EQ(app.gatya_count, c.count) << trace;
    EXPECT_EQ(app.selPos, c.highlight_after) << trace;
  }
}

// Another draw offered on leaving the result list repeats the kind of the request just drawn, even
// when the highlight moved in the frame of that request.
TEST_F(GachaScreens, TheDrawAgainOfferRepeatsTheRequestJustDrawn) {
  struct Case {
    int64_t tapped;
    int64_t pressed;
    int highlighted;
    bool ten;
  };
  for (const Case& c : {
           Case{0, _KEY_DIR_SELECT | _KEY_DIR_DOWN, 0, false},
           Case{0, _KEY_DIR_SELECT | _KEY_DIR_UP, 1, true},
           Case{_KEY_DIR_0, _KEY_DIR_DOWN, 1, false},
           Case{_KEY_DIR_1, _KEY_DIR_DOWN, 0, true},
           Case{0, _KEY_DIR_SELECT, 0, false},
           Case{0, _KEY_DIR_SELECT, 1, true},
       }) {
    const auto trace = testing::Message() << "tapped " << c.tapped << ", pressed " << c.pressed
                                          << " on button " << c.highlighted;
    gatya_top_init(game);
    app.selPos = c.highlighted;
    app.joyOldOffTrg = c.tapped;
    app.joyTrg = c.pressed;
    gatya_top_ctrl(game);
    ASSERT_EQ(app.selGrp, GatyaMenuData::GROUP_DIALOG) << trace;
    app.joyOldOffTrg = app.joyTrg = 0;
    gatya_result_init(game);
    ASSERT_EQ(app.selKakin, hub_page::kGachaResult) << trace;
    const int offered = c.ten ? GetGatyaCountMax(game, app.gatya_mode) : 1;
    ASSERT_GT(GetGatyaCountMax(game, app.gatya_mode), 1) << trace;
    app.selGrp = GatyaResultMenuData::GROUP_LIST;
    app.joyOldOffTrg = _KEY_DIR_SOFT1;  // leaves the list
    gatya_result_ctrl(game);
    EXPECT_EQ(app.selGrp, GatyaResultMenuData::GROUP_DIALOG) << trace;
    EXPECT_EQ(app.gatya_count, offered) << trace;
    EXPECT_EQ(app.gatya_point, GetGatyaPoint(game, offered)) << trace;
    gatya_result_ret(game);
  }
}

// The pad's next-box button does not change the box under the question that the select key puts in
// the same frame: the question names the count and price of the box shown.
TEST_F(GachaScreens, TheBoxStaysUnderAQuestionJustPut) {
  app.scr_hensu[gatya_open_tbl[1].variable] = static_cast<int16_t>(gatya_open_tbl[1].minimum);
  engine_->input().SetPadButton(engine::JoystickButton::kLeftBumper, true);
  Step();
  for (const bool select : {false, true}) {
    gatya_top_init(game);
    ASSERT_EQ(game.tabData.length, 2);
    app.joyTrg = select ? _KEY_DIR_SELECT : 0;
    gatya_top_ctrl(game);
    EXPECT_EQ(app.gatya_mode, select ? 0 : 1) << select;
  }
}

// Leaving the gacha frees the pictures of its top screen and of the hub's pages, so that they are
// not loaded again when the game resumes.
TEST_F(GachaScreens, LeavingFreesBothOfItsPictureSlots) {
  constexpr int kTopSheet = 1;
  constexpr int kPagesSheet = 5;
  LoadSystemSheet(game, kPagesSheet);
  ASSERT_TRUE(app.isSysLoad[kTopSheet]);
  ASSERT_TRUE(app.isSysLoad[kPagesSheet]);
  gatya_top_ret(game);
  EXPECT_FALSE(app.isSysLoad[kTopSheet]);
  EXPECT_FALSE(app.isSysLoad[kPagesSheet]);
  EXPECT_EQ(app.img_type_tbl[image_slot::kSystem1], 0);
}

// When the capsules end the list opens on its first row.
TEST_F(GachaScreens, TheResultListOpensOnItsFirstRow) {
  app.gatya_count = 10;
  app.gatya_point = GetGatyaPoint(game, 10);
  gatya_result_init(game);
  app.itemIdx = 3;
  app.joyTrg = _KEY_DIR_SELECT;  // skips the capsules
  gatya_result_ctrl(game);
  EXPECT_EQ(app.selGrp, GatyaResultMenuData::GROUP_LIST);
  EXPECT_EQ(app.itemIdx, 0);
  EXPECT_EQ(app.genCnt, 5);
}

// The result list scrolls on the card list, stickers on the quest list; the box contents list
// scrolls on the list of its own kind.
TEST_F(GachaScreens, EachListScrollsOnTheLayoutOfItsScreen) {
  struct Case {
    bool in_box;
    int type;
    const ScrollLayoutData& layout;
  };
  const LayoutData& layouts = LayoutData::Get();
  const auto first_row = [](int type) {
    int idx = 0;
    while (GetGatyaItemType(0, idx) != type) ++idx;
    return idx;
  };
  for (const Case& c :
       {Case{false, GatyaItemData::TYPE_CARD, layouts.cardMenuData.listData},
        Case{false, GatyaItemData::TYPE_HIHOU, layouts.cardMenuData.listData},
        Case{false, GatyaItemData::TYPE_STICKER, layouts.m_questMenuLayoutData.listData},
        Case{true, GatyaItemData::TYPE_HIHOU, layouts.hihouMenuData.listData}}) {
    if (c.in_box) {
      set_gatya_box_list(game, c.type);
    } else {
      game.gatya_result_list = {GatyaItemData{0, first_row(c.type)}};
      set_gatya_result_list(game, c.type);
    }
    ASSERT_EQ(game.listData.length, c.in_box ? std::ssize(GetGatyaList(game, 0, c.type)) : 1);
    EXPECT_EQ(game.scrollData.margin, c.layout.margin_y()) << c.in_box << " " << c.type;
    EXPECT_EQ(game.scrollData.ofs_y, c.layout.btn_y()) << c.in_box << " " << c.type;
  }
}

}  // namespace
}  // namespace cathedrion
