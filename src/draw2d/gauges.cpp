/*
 * Draws bars, party windows and status icons from patterns, and counts the icons a battler needs.
 * A bar's length is worked out in pixels and then turned into the horizontal zoom that stretches
 * its pattern that far. The stat gauge functions all end in stat_gauge_draw_subF, while the volume
 * bar has its own fixed-point length. The values come from the caller or from the game state, and
 * nothing is kept between calls.
 */
#include "draw2d/gauges.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/status_list.h"
#include "data/battle_tables.h"
#include "data/menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/windows.h"
#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "pictures/gauges.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

constexpr int kListedStatuses = 16;

// The zoom in percent that makes a pattern `width` pixels wide: 110 pixels from a pattern of 220
// is 50.
int ZoomToWidth(gameSystem& game, int ptn, int width) {
  return SafeDiv(width * 100, get_ptn_width(game, ptn));
}

// How full a gauge is, in percent: a full one is full however large its values, and whatever is
// left of a value stays visible. An overfull value gives more than 100, but never more than a bar
// can be drawn at.
int64_t GaugePercent(int64_t value, int64_t maximum) {
  constexpr int64_t kLeastShown = 4;
  constexpr __int128 kMostShown = std::numeric_limits<int32_t>::max();
  if (value == maximum) return 100;
  // The product is taken in 128 bits because a large 64-bit value times 100 would overflow. The
  // maximum must not be 0, which the caller checks beforehand.
  const auto exact = static_cast<__int128>(value) * 100 / maximum;
  const auto percent = static_cast<int64_t>(std::clamp(exact, -kMostShown, kMostShown));
  // 1 of 1000 works out as 0 percent and is raised to 4; 250 of 1000 stays at 25. Zero and
  // negative values are not raised, so they show no fill.
  return value >= 1 ? std::max(percent, kLeastShown) : percent;
}

// The bar's length in pixels, kept to what a pattern's zoom can stretch to.
int GaugeBarLength(int64_t percent, int width) {
  // ZoomToWidth multiplies the length by 100 in an int, so a longer one would overflow there.
  constexpr int64_t kLongest = std::numeric_limits<int>::max() / 100;
  // The fill is measured against two pixels less than the gauge: 50 percent of a gauge 102 wide is
  // 50 pixels.
  return static_cast<int>(std::min(percent * (width - 2) / 100, kLongest));
}

// Works in 1/65536 of a pixel, so `width` must stay below 32768. A full bar is a case of its own
// because the division rounds down: for width 200 and maximum 3, one step is 4369066, and three
// steps give 199 instead of 200. A value of 1 or more shows at least 2 pixels.
int VolumeBarLength(int value, int maximum, int width) {
  constexpr int kFixedOne = 65536;
  if (maximum <= 0) return 0;
  const int length = value == maximum ? width : width * kFixedOne / maximum * value / kFixedOne;
  return length == 0 && value >= 1 ? 2 : length;
}

// Returns 0 to 3: one for any kind of guard, one for any kind of revival and one for flinching.
// Several guards at once still count as one.
int CountBattlerEffects(const GameLib& app, int battler) {
  constexpr int32_t kSpareGuard = 0x80;      // of `btl_chr_flg2`
  constexpr int32_t kSpareGuard2 = 0x40;     // of `btl_chr_flg3`
  constexpr int32_t kGuardedTrait = 0x2000;  // of a monster
  const int32_t first = app.btl_chr_flg[battler];
  const int32_t third = app.btl_chr_flg3[battler];
  // Battlers from btl_ply_max on are monsters, and row 0 of the monster table belongs to the first
  // of them. The index test has to come first, or a party member would give a negative row.
  const bool guarded =
      (first & (chr_flg::kReflectFamily | chr_flg::kInvulnerable)) ||
      (app.btl_chr_flg2[battler] & (chr_flg2::kReflectFamily | kSpareGuard)) ||
      (third & (chr_flg3::kReflectFamily | kSpareGuard2)) ||
      (battler >= app.btl_ply_max &&
       (app.monster_dat_tbl[battler - app.btl_ply_max][monster_column::kTraits] & kGuardedTrait));
  const bool revives = (first & chr_flg::kComesBack) || (third & chr_flg3::kRevivalGranted);
  return guarded + revives + ((third & chr_flg3::kFlinch) != 0);
}

}  // namespace

void stat_gauge_draw_sub(gameSystem& game, int64_t num, int64_t num_max, int x, int y, int col,
                         int wh, int alpha, int rgb) {
  stat_gauge_draw_subF(game, num, num_max, x, y, col, wh, alpha, rgb);
}

void stat_gauge_draw(gameSystem& game, int64_t num, int64_t num_max, int x, int y, int col, int wh,
                     int rgb) {
  stat_gauge_draw_subF(game, num, num_max, x, y, col, wh, 100, rgb);
}

void stat_gauge_draw_subF(gameSystem& game, int64_t num, int64_t num_max, float x, float y, int col,
                          int wh, int alpha, int rgb) {
  const auto& style = GDAT::gage_ptn[col];
  // The background goes first, so that the fill lies over it, and it is drawn even for an empty
  // gauge.
  draw_ptn_sub2F(game, style.background, x, y, ZoomToWidth(game, style.background, wh), 100, 0,
                 alpha, rgb);
  // A maximum below 1 counts as empty, which also keeps GaugePercent from dividing by zero.
  const int64_t percent = num_max < 1 ? 0 : GaugePercent(num, num_max);
  if (percent <= 0) return;
  draw_ptn_sub2F(game, style.fill, x + style.fill_x, y + style.fill_y,
                 ZoomToWidth(game, style.fill, GaugeBarLength(percent, wh)), 100, 0, alpha, rgb);
}

void stat_gauge_drawF(gameSystem& game, int64_t num, int64_t num_max, float x, float y, int col,
                      int wh) {
  stat_gauge_draw_subF(game, num, num_max, x, y, col, wh, 100, 100);
}

// Leaves its colour and blend mode set in the shared drawing state. The knob is drawn even when
// the bar has no length, 14 pixels to the left of the point that the value reaches.
void vol_gage_draw(gameSystem& game, int num, int num_max, int x, int y, int wid) {
  __setColor(game, color::kBlack);
  game.shared_data.alpha_mode = fill_blend::kNormal;
  if (const int length = VolumeBarLength(num, num_max, wid); length != 0) {
    draw_ptn_sub(game, ptn::kVolumeBar, x, y, ZoomToWidth(game, ptn::kVolumeBar, length), 100,
                 Def::SPR_BLEND_NORMAL);
  }
  draw_ptnF(game, ptn::kVolumeKnob, x + SafeDiv(num * wid, num_max) - 14, y);
}

void party_stat_draw(gameSystem& game, int cur, int /*_lock*/, int mode, int key_req, int ofs_x,
                     int ofs_y, int alpha) {
  constexpr int kWidth = 220, kHeight = 66;
  // Indexed by `mode`, which must therefore be 0 to 3.
  constexpr std::array kLineKinds = {5, 6, 14, 16};
  constexpr int kFirstModeWithCursor = 2;
  const auto& app = game.gameLibWork;
  if (app.mnuFlg & (layer::kStacked | layer::kUseTarget | layer::kMemberChoice)) return;

  // With isMenuKyouka set, the one member show_chr stands alone in the middle.
  const int first = app.isMenuKyouka ? app.show_chr : 0;
  const int count = app.isMenuKyouka ? 1 : player_num_get(game);
  const int y = 556 + ofs_y;
  // Half of what the windows leave free goes to the left; three of them take 660 pixels.
  int x = (kScreenWidth - count * kWidth) / 2 + ofs_x;
  for (int slot = first; slot < first + count; ++slot, x += kWidth) {
    // The loop header still advances x, so an empty formation slot leaves a gap.
    if (app.scr_hensu[var::kFormation + slot] < 0) continue;
    int style = window_style::kPanel;
    if (mode >= kFirstModeWithCursor)
      style = cur == kWholeParty || cur == slot ? window_style::kBar : window_style::kDimPanel;
    window_draw(game, x, y, kWidth, kHeight, style, back_fill::kOnce, 100, alpha, 0);
    ply_stat_one_draw(game, x, y, slot, kLineKinds[mode], 0, 0, alpha);
    // Keys go by slot, not by place on screen: a lone member in slot 2 answers to key_req + 2.
    if (key_req >= 0) sys_key_req(game, key_req + slot, x, y, kWidth, kHeight);
  }
}

// Counts the active statuses first, because the row can be centred only once its length is known.
// Three icons spaced 40 apart start 60 to the left of `x`.
void BtlChangeStatusDraw(gameSystem& game, int idx, int x, int y) {
  constexpr int kZoom = 75;
  const auto& layout = LayoutData::Get().liveraMenuData;
  int count = 0;
  for (int status = 0; status < kListedStatuses; ++status)
    count += GetLiveraFlag(game, idx, status);

  x -= layout.icon_margin_x * count / 2;
  for (int status = 0; status < kListedStatuses; ++status) {
    if (!GetLiveraFlag(game, idx, status)) continue;
    const int icon = GetLiveraIcon(status);
    draw_ptn_sub2(game, icon, x, y, kZoom, kZoom, 0, 100, 100);
    if (const int number = GetLiveraNum(game, idx, status); number != 0) {
      // Placed back from the icon's far corner, so it must be measured at the zoom the icon is
      // drawn at.
      draw_kazu_small(game, number, 1, x + get_ptn_width(game, icon, kZoom) - layout.num_pos.x,
                      y + get_ptn_height(game, icon, kZoom) - layout.num_pos.y, digit_color::kWhite,
                      255);
    }
    x += layout.icon_margin_x;
  }
}

int st_icon_draw_num_get(gameSystem& game, int stat, int mode, int idx) {
  const auto lowered = static_cast<uint32_t>(stat & ailment::kAnyDown);
  switch (mode) {
    case icon_count::kParameterChanges:
      // Shifting by 4 lays a lowered bit over the raised bit of the same parameter, 0x10 onto
      // 0x01, so a parameter marked both ways counts once.
      return std::popcount((stat & ailment::kAnyUp) | lowered >> 4);
    case icon_count::kAilments:
      return static_cast<int>(
          std::ranges::count_if(GDAT::stat_darw_list, [&](int bit) { return (stat & bit) != 0; }));
    case icon_count::kBattlerEffects: return CountBattlerEffects(game.gameLibWork, idx);
    case icon_count::kUpperChanges: return std::popcount(lowered);
    default: return 0;
  }
}

}  // namespace cathedrion
