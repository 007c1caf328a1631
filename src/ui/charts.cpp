/*
 * Shows one tutorial chart at a time as pages of a picture and some lines of text. The chart and
 * page on show live in `gameLibWork`, where menu_chart_init sets them, menu_chart_ctrl advances
 * them and menu_chart_draw reads them. Turning past the last page records the chart and returns to
 * kNoChart.
 */
#include "ui/charts.h"

#include "data/chart_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/materials.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "menus/driver.h"
#include "pictures/cursors.h"
#include "platform/input/keys.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/lists/list_control.h"
#include "ui/painting.h"
#include "ui/widget_state.h"

namespace cathedrion {
namespace {

constexpr int kChartImageSlot = 30;
constexpr int kChartPalette = 120;

void LoadChartPicture(gameSystem& game, int number) {
  image_ptn_set_name_png(game, "set1", kChartImageSlot, {}, 0, number, kChartPalette);
}

void EndChart(gameSystem& game) {
  auto& app = game.gameLibWork;
  image_delete(game, kChartImageSlot, false);
  // The chart is recorded before its number is overwritten on the next line. The two flags cleared
  // further down are those that menu_chart_init raised.
  menu_chart_set(game, app.menu_chart_mode);
  app.menu_chart_mode = kNoChart;
  app.menu_chart_cnt = -1;
  game.menu_ret_cancel_flg = 0;
  app.soft_key_ret_hide = 0;
  app.not_flip_cnt = 1;
}

void TurnChartPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto pages = GDAT::MenuChart[app.menu_chart_mode];
  OnSoundOK(game);
  app.chartWait = kChartPageTurnWait;
  const int page = ++app.menu_chart_cnt;
  if (page >= std::ssize(pages)) return EndChart(game);
  // Neighbouring pages with the same picture keep it loaded. For pictures 5, 5, 6 the first turn
  // loads nothing, the second swaps the picture and the third ends the chart.
  if (pages[page].Image == pages[page - 1].Image) return;
  image_delete(game, kChartImageSlot, false);
  LoadChartPicture(game, pages[page].Image);
}

}  // namespace

void menu_chart_init(gameSystem& game, int mode) {
  // An empty chart is refused because the first page is read below.
  if (!menu_chart_check(game, mode) || GDAT::MenuChart[mode].empty()) return;
  auto& app = game.gameLibWork;
  app.menu_chart_mode = mode;
  app.menu_chart_cnt = 0;
  app.chartWait = 0;
  app.not_flip_cnt = 2;
  game.menu_ret_cancel_flg = 1;
  app.soft_key_ret_hide = 1;
  LoadChartPicture(game, GDAT::MenuChart[mode].front().Image);
}

bool menu_chart_ctrl(gameSystem& game, int mode, bool isSelect) {
  auto& app = game.gameLibWork;
  if (app.menu_chart_mode == kNoChart || app.menu_chart_mode != mode) return false;
  if (app.chartWait > 0) {
    --app.chartWait;
    // Input during the wait after a turn is swallowed, so one long press does not run through
    // several pages.
    return true;
  }
  const bool tapped = OnTap(game, _KEY_DIR_0) && !(app.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT));
  if (tapped || isSelect || OnSelect(game, -1)) TurnChartPage(game);
  // This is true even in the frame that closes the chart, so the caller does not act on the same
  // tap.
  return true;
}

void menu_chart_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.menu_chart_mode == kNoChart) return;
  back_mesh_draw(game, paint::kHalfDim);
  const int texture = game.shared_data.all_img[kChartImageSlot];
  if (texture != -1)
    paint::Texture(game, texture, paint::kMiddleX - tex_getWidth(game, texture) / 2, 0);
  paint::Window(game, 0, 488, kScreenWidth, 150, window_style::kPanel);
  paint::Picture(game, ptn::kCursor, 944, 584 + app.curMov);

  const auto lines = GDAT::MenuChart[app.menu_chart_mode][app.menu_chart_cnt].str;
  paint::Font(game, 20, color::kWhite);
  // Lines are 42 apart and each one raises the start by half of that, which keeps the block
  // centred: one line starts at 552, two at 531 and 573.
  int y = 573 - 21 * static_cast<int>(lines.size());
  for (const std::u16string_view line : lines) {
    paint::TextCentred(game, get_pname_chg(game, line), paint::kMiddleX, y);
    y += 42;
  }
  // This is the key whose tap menu_chart_ctrl waits for.
  paint::KeyBelowTopBand(game, KEY_DIR_0);
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace cathedrion
