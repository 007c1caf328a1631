/*
 * Draws the panel of currencies and play time, its labyrinth variant and the party's level gauge.
 * The mode chooses where the figures come from: the running game, the stored result of a
 * labyrinth, the summary of a save slot, or nothing for an empty slot, whose clock is drawn
 * without a time. The labyrinth variant also changes state, as each draw moves the gold and coins
 * shown one step towards the real amounts and stores them for the next draw.
 */
#include <algorithm>
#include <optional>

#include "data/labyrinth_tables.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "economy/currencies.h"
#include "labyrinth/result/records.h"
#include "pictures/widgets.h"
#include "platform/game_time.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kFirstLabyrinthMap = 4;
constexpr int kLastChapterWithEventPoints = 9;
constexpr int kTopPartyLevel = 98;  // counted from 0
constexpr int kExpForLevel = 100;
constexpr int kHeroFace = 521;  // the first of the party's face icons
// Comes to 999 hours, 59 minutes and 59 seconds.
constexpr int64_t kLongestPlaySeconds = 1000 * 3600 - 1;

// Elements of a save slot's summary.
constexpr int kSummaryHours = 2;
constexpr int kSummaryMinutesAndSeconds = 3;
constexpr int kSummaryCoins = 125;

struct ClockTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

void PanelIcon(gameSystem& game, int picture, float x, float y) {
  paint::Picture(game, picture, x, y, 50);
}

void PanelNumber(gameSystem& game, int number, float right, float y, int digits = 1) {
  draw_kazu_img_subF(game, number, digits, 50, 50, digit_color::kWhite, digit_set::kLarge, right,
                     y + 6, 0, false, false, 100);
}

// Moves the amount shown, kept in a pair of variables, a step towards the real one.
int CountTowards(GameLib& app, int shown_variable, int amount) {
  // With 1000 to reach and 0 shown, the first call gives 21 and the second 41, since the result is
  // stored as the start of the next step.
  const int shown = SubNumSlowly(amount, sint_get(app.scr_hensu, shown_variable));
  sint_set(app.scr_hensu, shown_variable, shown);
  return shown;
}

std::optional<ClockTime> PanelTime(gameSystem& game, int mode) {
  const auto& app = game.gameLibWork;
  if (mode >= money_panel::kFirstSaveSlot) {
    const auto& summary = app.sav_tmp_dat[mode - money_panel::kFirstSaveSlot];
    const int packed = summary[kSummaryMinutesAndSeconds];
    // Minutes lie in the second byte and seconds in the lowest: 0x0C22 gives 12 minutes and 34
    // seconds.
    return ClockTime{summary[kSummaryHours], packed >> 8 & 0xFF, packed & 0xFF};
  }
  if (mode == money_panel::kEmptySlot) return std::nullopt;
  if (mode == money_panel::kLabyrinthResult) {
    if (app.isBtlZenmetu || app.isDungeonKyouseiEnd) return std::nullopt;
    return ClockTime{app.scr_hensu[var::kResultHours], app.scr_hensu[var::kResultMinutes],
                     app.scr_hensu[var::kResultSeconds]};
  }
  // The limit is applied to the 64-bit value, before the cast to `int` could overflow. 3725
  // seconds become 1, 2 and 5 on the clock.
  const int seconds =
      static_cast<int>(std::min(now_get_game_time(game) / 1000, kLongestPlaySeconds));
  return ClockTime{seconds / 3600, seconds / 60 % 60, seconds % 60};
}

int PanelCoins(gameSystem& game, int mode) {
  if (mode < money_panel::kEmptySlot) return hen_coin_get(game);
  if (mode == money_panel::kEmptySlot) return 0;
  return sint_get(game.gameLibWork.sav_tmp_dat[mode - money_panel::kFirstSaveSlot], kSummaryCoins);
}

void DrawClock(gameSystem& game, const std::optional<ClockTime>& time, float right, float y) {
  PanelIcon(game, ptn::kTimeSeparator, right - 70, y + 8);
  PanelIcon(game, ptn::kTimeSeparator, right - 28, y + 8);
  if (!time) {
    for (const float offset : {108, 66, 0})
      minus_draw_imgF(game, right - offset, y + 6, 2, 0, 14, digit_color::kWhite);
    return;
  }
  PanelNumber(game, time->hours, right - 84, y, 2);
  PanelNumber(game, time->minutes, right - 42, y, 2);
  PanelNumber(game, time->seconds, right, y, 2);
}

void DrawFloorCount(gameSystem& game, float x, float y) {
  const auto& app = game.gameLibWork;
  // Map 4 is labyrinth 0; on a map outside the table just the floor count is left out of the
  // panel.
  const int labyrinth = app.scr_hensu[var::kMap] - kFirstLabyrinthMap;
  if (labyrinth < 0 || labyrinth >= std::ssize(GDAT::dungeonData)) return;
  const int floors = GetDungeonKaisouMax(game, labyrinth, false);
  // A total of two digits keeps its right edge, so the slash and the current floor move 13 to the
  // left and the icon 26.
  const int widening = floors >= 10 ? 13 : 0;
  paint::Picture(game, GDAT::dungeonData[labyrinth].icon, x - 48 - 2 * widening, y - 2, 60);
  PanelNumber(game, app.scr_hensu[var::kLabyrinthFloor] + 1, x - widening, y);
  paint::Picture(game, ptn::kFloorSlash, x + 17 - widening, y + 4, 70);
  PanelNumber(game, floors, x + 40, y);
}

void DrawLabyrinthPanel(gameSystem& game, float x, float y) {
  auto& app = game.gameLibWork;
  DrawFloorCount(game, x, y);
  x += 79;
  PanelIcon(game, ptn::kSpiritIcon, x, y);
  PanelNumber(game, app.scr_hensu[var::kPartySp], x + 55, y);
  x += 89;
  PanelIcon(game, ptn::kGoldIcon, x, y);
  PanelNumber(game, CountTowards(app, var::kRunStartGold, sint_get(app.scr_hensu, var::kGold)),
              x + 76, y);
  x += 110;
  PanelIcon(game, ptn::kCoinIcon, x, y);
  PanelNumber(game, CountTowards(app, var::kRunStartCoins, hen_coin_get(game)), x + 102, y);
}

}  // namespace

void menu_time_gold_draw(gameSystem& game, int x, int y, int mode, bool /*kageFlg*/,
                         bool centerFlg) {
  menu_time_gold_drawF(game, x, y, mode, centerFlg);
}

void menu_time_gold_drawF(gameSystem& game, float x, float y, int mode, bool /*centerFlg*/) {
  const auto& app = game.gameLibWork;
  if (mode == money_panel::kLabyrinth) return DrawLabyrinthPanel(game, x, y);
  if (mode == money_panel::kWithExtraItem &&
      app.scr_hensu[var::kStoryProgress5] <= kLastChapterWithEventPoints) {
    PanelIcon(game, ptn::kEventPointIcon, x - 124, y);
    PanelNumber(game, app.scr_hensu[var::kEventPoints], x - 22, y);
  }
  PanelIcon(game, ptn::kCoinIcon, x, y);
  PanelNumber(game, PanelCoins(game, mode), x + 102, y);
  // The offsets below count from the moved `x`; the seconds end 378 to the right of the panel's
  // start.
  x += 124;
  PanelIcon(game, ptn::kPremiumIcon, x, y);
  // This amount is the current one in save slot modes too, unlike the coins and the time.
  PanelNumber(game, kakin_dat_get(game), x + 88, y);
  PanelIcon(game, ptn::kClockIcon, x + 110, y);
  DrawClock(game, PanelTime(game, mode), x + 254, y);
}

int SubNumSlowly(int nowNum, int keepNum) {
  // Equal amounts must not reach `GetSubSpeed`, which answers -1 for 0 and would set the number
  // swinging.
  return nowNum == keepNum ? keepNum : keepNum + GetSubSpeed(nowNum - keepNum);
}

// A fiftieth of the gap, rounded towards zero, plus one towards the target: 120 gives 3, -120
// gives -3 and 1 gives 1, so a step never overshoots.
int GetSubSpeed(int num) { return num / 50 + (num > 0 ? 1 : -1); }

void MenuPartyLvDraw(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  const int level = app.scr_hensu[var::kPartyLevel];
  const int exp = app.scr_hensu[var::kPartyExp];
  // Levels count from 0, so the top one is shown as LV 99 and needs no more experience.
  const int needed = level >= kTopPartyLevel ? 0 : kExpForLevel;
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, u"LV " + ToText(level + 1), x + 39, y, text_style::kOutline);
  stat_gauge_draw_sub(game, exp, needed, x + 38, y + 18, gauge::kLevel, 70, 100, 100);
  paint::Picture(game, kHeroFace, x, y);

  const int left = needed - exp;
  // Wider numbers pull label and number to the left: the indent is 16 for one digit, 8 for two and
  // 0 for three.
  const int indent = 24 - 8 * kazu_keta_get(left);
  paint::Font(game, 12, color::kYellow);
  paint::Picture(game, ptn::kNextLevelLabel, x + indent + 57, y + 24);
  drawString_sub(game, ToText(left), x + indent + 85, y + 23, text_style::kOutline);
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace cathedrion
