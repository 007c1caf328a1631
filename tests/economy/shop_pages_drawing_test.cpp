#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "data/menu_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "economy/roulette.h"
#include "economy/secret_room.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/device/services.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "shell/party/new_game.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The pages save what they show of the charts: to the test's own data folder, not to the
// bundles that the fixture reads its pictures from.
class ShopPage : public DrawTest {
 protected:
  ShopPage() {
    game.mem_path = Binding::get_mem_path();
    game_data_init(game);
    app.scr_hensu[var::kChartsShown] = -1;
  }

  // Where the first request of `pattern` stands, or an empty rectangle.
  RectInt AreaOfPattern(int pattern) const {
    for (int request = 0; request < game.req_cnt; ++request)
      if (PatternOf(request) == pattern) return AreaOf(request);
    return {};
  }

  // The opacity, 0 to 255, of the black that covers the whole display, or -1.
  int ScreenDimming() const {
    for (int request = 0; request < game.req_cnt; ++request) {
      const RectInt area = AreaOf(request);
      const engine::Color colour = game.req_col[request][0];
      if (area.width >= kScreenWidth && area.height >= kScreenHeight && colour.r == 0 &&
          colour.g == 0 && colour.b == 0)
        return static_cast<int>(std::lround(colour.a * 255));
    }
    return -1;
  }
};

// The rows answer only in the list while no chart shows; the list can be dragged under a chart.
TEST_F(ShopPage, TheSecretRoomsListIsDraggedUnderAChartButNotTapped) {
  const struct {
    int group;
    bool chart, rows, drag;
  } cases[] = {{HimituMenuData::GROUP_LIST, false, true, true},
               {HimituMenuData::GROUP_OK, false, false, false},
               {HimituMenuData::GROUP_LIST, true, false, true}};
  for (const auto& c : cases) {
    app.scr_hensu[var::kChartsShown] = c.chart ? 0 : -1;
    menu_himitu_init(game);
    ASSERT_EQ(app.menu_chart_mode, c.chart ? chart::kSecretRoom : kNoChart);
    app.selGrp = c.group;
    game.scrollData.keyFlag = true;  // no finger is dragging it
    sys_key_work_init(game);
    StartFrame();
    menu_himitu_draw(game);
    // The chart takes the first row's key for itself.
    EXPECT_EQ(game.sys_button_key[KEY_DIR_1].registered(), c.rows) << c.group << " " << c.chart;
    EXPECT_EQ(game.sys_button_key[KEY_DIR_24].registered(), c.drag) << c.group << " " << c.chart;
  }
}

// The count dialog darkens the room as it fades in, by half once the fade has ended.
TEST_F(ShopPage, TheSecretRoomsCountDialogDarkensTheRoomAsItFadesIn) {
  menu_himitu_init(game);
  app.selGrp = HimituMenuData::GROUP_COUNT;
  app.selEqu = 1;
  for (const auto& [frames, alpha] : {std::pair{0, 0}, {2, 51}, {5, 127}}) {
    app.dialogAniTime = static_cast<int16_t>(frames);
    StartFrame();
    himitu_dialog_draw(game);
    EXPECT_EQ(ScreenDimming(), alpha) << frames;
  }
}

// A price box is 18 pixels high: the shop's currency icon fills its height and the other form's
// stands two thirds as tall, centred. The count dialog shows its icon 30 pixels square. Each
// stays inside its box and left of its price.
TEST_F(ShopPage, TheCurrencyIconsStandInsideTheirBoxes) {
  const auto icon_in_box = [&](int icon, int size, int top, int height) {
    const RectInt at = AreaOfPattern(icon);
    EXPECT_EQ(at.width, size) << "icon " << icon;
    EXPECT_EQ(at.height, size) << "icon " << icon;
    EXPECT_GE(at.y, top) << "icon " << icon;
    EXPECT_LE(at.y + at.height, top + height) << "icon " << icon;
    int letters = 0;
    for (const int request : game.font_str_req_dict) {
      const FontStrReqPos& letter = game.str_req[request];
      if (letter.y >= top + height || letter.b <= top) continue;
      EXPECT_LE(at.x + at.width, letter.x) << "icon " << icon << " runs into its price";
      ++letters;
    }
    EXPECT_GE(letters, 5) << "icon " << icon;
    StartFrame();
  };
  gold_win_draw(game, 99'999, 100, 200, 100);
  icon_in_box(ptn::kGoldIcon, 18, 200, 18);
  gold_win_draw(game, ptn::kPremiumIcon, 99'999, 100, 200, 100);
  icon_in_box(ptn::kPremiumIcon, 12, 203, 12);

  menu_himitu_init(game);
  app.selGrp = HimituMenuData::GROUP_COUNT;
  app.selEqu = 99;
  app.dialogAniTime = 10;
  StartFrame();
  himitu_dialog_draw(game);
  const auto& dialog = LayoutData::Get().m_himituMenuData.dialogData;
  icon_in_box(ptn::kPremiumIcon, 30, dialog.main.y + dialog.gold_win.y, dialog.gold_win.h);
}

// Every prize panel but the jackpot's picture has its titles outlined in black and a divider
// 57 px below its top, the divider's picture widened to 106 %.
TEST_F(ShopPage, TheRoulettesPanelTitlesAreOutlinedAboveTheirDivider) {
  RouletteInit(game);
  StartFrame();
  setHutiColor(game, 0xFF0000, 255);  // whatever an earlier drawing left
  RouletteDraw(game);

  int bodies = 0;
  int outlines = 0;
  for (const int i : game.font_str_req_dict) {
    const FontStrReqPos& glyph = game.str_req[i];
    if (glyph.c != u'等') continue;  // in the first title of seven panels
    const int colour = ColorChgHexadecimal(glyph.col);
    if (colour == 0xFFFFFF) ++bodies;
    if (colour == 0x000000) ++outlines;
  }
  EXPECT_EQ(bodies, 7);
  EXPECT_EQ(outlines, 7 * 8);

  const auto& layout = LayoutData::Get().rouletteMenuData.topData;
  std::set<int> tops;
  for (int row = 0; row < 3; ++row)
    tops.insert(layout.main.y + layout.win.y + row * layout.win_margin.y);
  int dividers = 0;
  for (int request = 0; request < game.req_cnt; ++request) {
    if (PatternOf(request) != ptn::kDivider) continue;
    const RectInt area = AreaOf(request);
    if (area.y < layout.main.y || area.y > layout.main.y + layout.main.h) continue;
    ++dividers;
    EXPECT_TRUE(tops.contains(area.y - 57)) << area.y;
    EXPECT_EQ(area.width, std::lround(197 * 1.06)) << area.y;
  }
  EXPECT_EQ(dividers, 7);
}

}  // namespace
}  // namespace cathedrion
