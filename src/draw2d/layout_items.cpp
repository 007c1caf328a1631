/*
 * Draws a table of layout items from first to last and registers soft keys over them.
 * `drawLayoutItem` carries three things from row to row: the latest reference, the area of the
 * latest pattern with a key, and the sinking of a held button. The order of rows therefore
 * matters: a reference comes before the items placed by it, and a keyed pattern before the text
 * centred on it. The remaining functions find a layout's key and draw the save screen's message.
 */
#include "draw2d/layout_items.h"

#include <algorithm>

#include "data/economy_texts.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/markup/markup.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Where a centred item of `size` starts along one axis.
int CentredStart(int size, int area_start, int area_size, int reference) {
  // A width of 40 in an area from 100 that is 200 wide starts at 100 + 160 / 2 = 180. With no area
  // yet, the item straddles the reference instead: 480 gives 480 - 20 = 460.
  return area_size >= 1 ? area_start + (area_size - size) / 2 : reference - size / 2;
}

// `offset` is the item's place relative to the reference, for an axis on which it is not centred.
RectInt AreaOfItem(const LayoutItem& item, const LayoutItem& reference, const RectInt& keyed,
                   Pos2Int offset, int width, int height) {
  // Each axis is decided by itself, so an item can be centred across and still have an offset
  // down.
  return {item.x == LayoutItem::kCentred ? CentredStart(width, keyed.x, keyed.width, reference.x)
                                         : reference.x + offset.x,
          item.y == LayoutItem::kCentred ? CentredStart(height, keyed.y, keyed.height, reference.y)
                                         : reference.y + offset.y,
          width, height};
}

void RegisterItemKey(gameSystem& game, const LayoutItem& item, const RectInt& area, bool active,
                     RectInt& keyed) {
  if (item.key == 0) return;
  // The area is kept even when the layout is inactive, so text centred on the button does not move
  // when its key is switched off.
  keyed = area;
  if (active) sys_key_req(game, item.key, area.x, area.y, area.width, area.height);
}

void DrawItemWindow(gameSystem& game, const LayoutItem& item, const LayoutItem& reference,
                    bool active, int brightness, bool highlighted, int sunk) {
  const int x = reference.x + item.x;
  const int y = reference.y + item.y;
  // This pass, at brightness 0 and `kPressDepth` further right and down, is the shadow. It has to
  // come first so that the window covers all but its edge.
  window_draw(game, x + sunk + kPressDepth, y + sunk + kPressDepth, item.scax, item.scay, item.ptn,
              back_fill::kFrameOnly, 0, 50, 0);
  window_draw(game, x + sunk, y + sunk, item.scax, item.scay,
              item.ptn | (highlighted ? window_style::kHighlighted : 0), back_fill::kOnce,
              brightness * item.rgb / 100, 100, 0);
  // The key's area leaves out `sunk`, so it stays still while the button is held down. The keyed
  // area is not changed here, so items centred later still go by the last keyed pattern.
  if (item.key != 0 && active) sys_key_req(game, item.key, x, y, item.scax, item.scay);
}

bool CanHaveKey(const LayoutItem& item) {
  return item.type == LayoutItem::Type::kPattern || item.type == LayoutItem::Type::kWindow;
}

}  // namespace

LayoutItem::LayoutItem(int left, int top, int scale_x, int scale_y, int alpha, int brightness)
    : type(Type::kReference),
      x(left),
      y(top),
      scax(scale_x),
      scay(scale_y),
      alp(alpha),
      rgb(brightness) {}

LayoutItem::LayoutItem(int pattern, int left, int top, int scale_x, int scale_y, int alpha,
                       int brightness, int soft_key)
    : LayoutItem(left, top, scale_x, scale_y, alpha, brightness) {
  // A negative pattern number asks for a choice bar, which is drawn as a window. The delegated
  // constructor has set the type to a reference, so the type must be replaced here.
  const bool is_bar = pattern < 0;
  type = is_bar ? Type::kWindow : Type::kPattern;
  ptn = is_bar ? window_style::kLitChoiceBar : pattern;
  col = cols = is_bar ? back_fill::kOnce : 0;
  key = soft_key;
}

LayoutItem::LayoutItem(std::u16string_view text, int left, int top, int size, int color,
                       int shadow_color, int style)
    : type(Type::kText),
      str(text),
      x(left),
      y(top),
      fsize(size),
      col(color),
      dtype(style),
      cols(shadow_color) {}

LayoutItem::LayoutItem(int w_ptn, int left, int top, int w, int h, int brightness, int soft_key)
    : type(Type::kWindow),
      ptn(w_ptn),
      x(left),
      y(top),
      scax(w),
      scay(h),
      rgb(brightness),
      key(soft_key) {}

void getPosision(std::span<Pos2Int> pos, std::span<const Pos2Int> ptbl) {
  // The shorter of the two spans sets the count; places beyond the end of the table keep their old
  // values.
  std::copy_n(ptbl.begin(), std::min(pos.size(), ptbl.size()), pos.begin());
}

void getRect(std::span<RectInt> rect, std::span<const RectInt> rtbl) {
  std::copy_n(rtbl.begin(), std::min(rect.size(), rtbl.size()), rect.begin());
}

int32_t getRGBColorCalc(int col, int rgb) {
  const auto channel = [&](int shift) {
    // Each channel is scaled as a percentage: 200 at 50 gives 100. Keep `rgb` within 0 to 100,
    // since the mask would wrap a larger result, as 200 at 150 gives 300 and then 44.
    return ((col >> shift & 0xFF) * rgb / 100 & 0xFF) << shift;
  };
  return Argb(channel(16) | channel(8) | channel(0), 255);
}

void drawLayoutItem(gameSystem& game, std::span<const LayoutItem> layout, bool act, int sca,
                    int alp, int rgb, int col, int cols, int dtype, bool active_flg,
                    bool /*dkey_flg*/) {
  const int text_color = getRGBColorCalc(col, rgb);
  // Zero means that no shadow colour was given. It must stay 0, because the conversion would make
  // it opaque and `drawLayoutStr` would take it for a colour.
  const int shadow_color = cols == 0 ? 0 : getRGBColorCalc(cols, rgb);
  LayoutItem reference;
  RectInt keyed;
  int sunk = 0;  // once a button is held, all that follows sinks with it
  for (const LayoutItem& item : layout) {
    // Tested before the item is drawn, so that the held button sinks as well as what follows it.
    if (CanHaveKey(item) && IsKeyOshikomi(game, item.key)) sunk = kPressDepth;
    switch (item.type) {
      case LayoutItem::Type::kReference: reference = item; break;
      case LayoutItem::Type::kPattern:
        drawLayoutPtn(game, item, reference, keyed, act, sca, alp, rgb, sunk, sunk);
        break;
      case LayoutItem::Type::kText:
        drawLayoutStr(game, item, reference, keyed, sca, text_color, shadow_color, dtype, sunk);
        break;
      case LayoutItem::Type::kWindow:
        DrawItemWindow(game, item, reference, act, rgb, active_flg, sunk);
        break;
      case LayoutItem::Type::kNone: break;
    }
  }
}

void drawLayoutPtn(gameSystem& game, const LayoutItem& li, const LayoutItem& lir, RectInt& rect,
                   bool act, int sca, int alp, int rgb, int ofsx, int ofsy) {
  // Three percentages are multiplied, so two factors of 100 are divided out: 100 * 50 * 200 /
  // 10000 = 100.
  const int zoom_x = sca * lir.scax * li.scax / 10000;
  const int zoom_y = sca * lir.scay * li.scay / 10000;
  // The offset shrinks with the item's full zoom, its own scale included: an `x` of 30 at a zoom
  // of 50 lies 15 from the reference. Text offsets use only the layout's and the reference's
  // scale.
  const RectInt area =
      AreaOfItem(li, lir, rect, {li.x * zoom_x / 100, li.y * zoom_y / 100},
                 get_ptn_width(game, li.ptn, zoom_x), get_ptn_height(game, li.ptn, zoom_y));
  draw_ptn_sub2(game, li.ptn, area.x + ofsx, area.y + ofsy, zoom_x, zoom_y, 0,
                alp * lir.alp * li.alp / 10000, rgb * lir.rgb * li.rgb / 10000);
  // `rect` may change only now, as the item's own centring above needed the area of the previous
  // key.
  RegisterItemKey(game, li, area, act, rect);
}

void drawLayoutStr(gameSystem& game, const LayoutItem& li, const LayoutItem& lir,
                   const RectInt& rect, int sca, int col, int cols, int dtype, int ofs) {
  const int scale_x = sca * lir.scax / 100;
  const int scale_y = sca * lir.scay / 100;
  // The font is set before the position is worked out, because vertical centring reads
  // `font_size`. The former size is put back at the end.
  const int previous_size = setFont(game, 0, li.fsize * scale_x / 100);
  // This is the middle of the keyed area, not a left edge as for patterns, so the text style has
  // to do the centring: an area from 100 that is 200 wide gives 200.
  const int x =
      li.x == LayoutItem::kCentred ? rect.x + rect.width / 2 : lir.x + li.x * scale_x / 100;
  const int y = li.y == LayoutItem::kCentred ? rect.y + (rect.height - game.font_size) / 2
                                             : lir.y + li.y * scale_y / 100;
  // White or -1 from the caller leaves the item its own colour; another value replaces it. The
  // shadow colour and the style work alike, with 0 as the value that defers to the item.
  __setColor(game, col == color::kWhite || col == -1 ? li.col : col);
  setShadowColor(game, cols == 0 ? li.cols : cols, 255);
  drawString_sub(game, li.str, x + ofs, y + ofs, dtype == 0 ? li.dtype : dtype);
  setFont(game, 0, previous_size);
}

void drawLayoutWin(gameSystem& game, const LayoutItem& li, const LayoutItem& lir, RectInt& rect,
                   bool act, int sca, int /*alp*/, int rgb, bool sel) {
  // Here `scax` and `scay` are sizes in pixels rather than percentages: 300 under a reference of
  // 50 gives 150. The offset is not scaled.
  const RectInt area = AreaOfItem(li, lir, rect, {li.x, li.y}, sca * lir.scax * li.scax / 10000,
                                  sca * lir.scay * li.scay / 10000);
  int style = li.ptn;
  int brightness = rgb * lir.rgb * li.rgb / 10000;
  // With `sel` the state of `act` alone sets highlight and brightness, so the dimming from `rgb`
  // is dropped and the fill comes from `cols`.
  if (sel) {
    style = act ? style | window_style::kHighlighted : style & ~window_style::kHighlighted;
    brightness = act ? 100 : 50;
  }
  window_draw(game, area.x, area.y, area.width, area.height, style, sel ? li.cols : li.col,
              brightness, 100, 0);
  RegisterItemKey(game, li, area, act, rect);
}

int getKeyLayoutItem(std::span<const LayoutItem> layout) {
  const auto found = std::ranges::find_if(
      layout, [](const LayoutItem& item) { return CanHaveKey(item) && item.key != 0; });
  return found == layout.end() ? 0 : found->key;
}

bool isKeyOnLayoutItem(int64_t keyOn, std::span<const LayoutItem> layout) {
  const int key = getKeyLayoutItem(layout);
  // Only the layout's first key is tested. A layout without one gives 0 and is turned away before
  // a key bit is made from it.
  return key > 0 && (keyOn & KeyBit(key)) != 0;
}

void changeSaveCharMsg(gameSystem& game) {
  // From the starting value of -1 the first call gives row 0, and after the last row it returns to
  // 0.
  game.idxSaveCharMsg = (game.idxSaveCharMsg + 1) % std::ssize(GDAT::fukidasiShopMessageTable);
}

void changeSaveCharHyo(gameSystem& game) {
  constexpr int kExpressions = 5;
  // Draws again until the number differs, so an expression never follows itself. This can end only
  // while there are at least two expressions.
  const int previous = game.idxSaveCharHyo;
  while (game.idxSaveCharHyo == previous) game.idxSaveCharHyo = srnd(game) % kExpressions;
}

void drawSaveChar(gameSystem& game, int /*x*/, int y, int /*win*/, int fukidashi_ofs_y,
                  int keyMsg) {
  constexpr int kUnlimited = 65535;
  // The line is changed before anything is drawn, so a tap shows its new message in the same
  // frame.
  if (keyMsg != 0 && (game.gameLibWork.joyTrg & KeyBit(keyMsg))) {
    snd_req_sub(game, sound::kDecide);
    changeSaveCharMsg(game);
  }
  // The panel has a fixed place and appears even before a line is chosen; only the text follows
  // `y` and `fukidashi_ofs_y`.
  window_draw(game, 16, 8, 928, 92, window_style::kPanel);
  // Until the first tap no line is chosen, and -1 is no row of the table.
  if (game.idxSaveCharMsg < 0) return;
  const int previous_size = setFont(game, 0, 18);
  _code_drawString(game, GDAT::fukidasiShopMessageTable[game.idxSaveCharMsg], 0, kUnlimited,
                   kScreenWidth / 2, y + fukidashi_ofs_y + 31, text_style::kCentred, kUnlimited, 24,
                   kUnlimited);
  setFont(game, 0, previous_size);
}

}  // namespace cathedrion
