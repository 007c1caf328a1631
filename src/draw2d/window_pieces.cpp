/*
 * Draws window frames, their shadows, the question band with its answer buttons, and dividers, and
 * answers the offsets used for particular screen shapes. Shadows are either two dark strips or a
 * second, black window beneath the first. A button's shadow stays in place while the button shifts
 * by PressOffset, and that shift is answered so that the caller can move the caption with it.
 * Windows take alpha in percent, while text colours take it from 0 to 255.
 */
#include "draw2d/window_pieces.h"

#include <algorithm>

#include "data/menu_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "pictures/windows.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kQuestionLinePitch = 32;
constexpr int kLinesAboveAnswers = 3;

// Brightness 0 makes the window black, at half the alpha of its owner. The shift equals
// kPressDepth, so a pressed button comes to rest exactly on its shadow.
void DrawWindowShadow(gameSystem& game, int x, int y, int wh, int ht, int mode, int back,
                      int alpha) {
  window_draw(game, x + kPressDepth, y + kPressDepth, wh, ht, mode, back, 0, alpha / 2, 0);
}

void DrawQuestionLines(gameSystem& game, std::span<const std::u16string_view> lines, int y,
                       int later_color, int alpha) {
  // Two lines start at 32 and 64; a single line starts at 48, halfway between them. `fonty` is
  // added here because the unstyled text functions do not add it.
  y += 32 + (lines.size() == 1 ? 16 : 0) + game.gameLibWork.fonty;
  for (int line = 0; line < std::ssize(lines); ++line) {
    // The first line keeps the colour the caller set; the second and all after it share
    // `later_color`.
    if (line == 1) __setColor(game, later_color, alpha);
    _drawStringWidthCenter(game, lines[line], kScreenWidth / 2, y + kQuestionLinePitch * line);
  }
}

}  // namespace

// The strips meet without overlapping, as a translucent overlap would show darker. For a window of
// 100 by 50 at (0, 0) they are (3, 50, 100, 3) and (100, 3, 3, 47), so the bottom strip holds the
// corner.
void window_kage(gameSystem& game, int x, int y, int wh, int ht, int /*mode*/) {
  constexpr uint32_t kShadow = Argb(color::kBlack, 204);
  fillRectRGB(game, x + 3, y + ht, wh, 3, kShadow);
  fillRectRGB(game, x + wh, y + 3, 3, ht - 3, kShadow);
}

// Here the right strip holds the corner and the bottom one is 3 shorter, again without an overlap.
void draw_win_fill_kage(gameSystem& game, int x, int y, int wh, int ht, int /*mode*/, int alpha) {
  fillRectPolyAlpha(game, x + wh, y + 3, 3, ht, color::kBlack, alpha / 2);
  fillRectPolyAlpha(game, x + 3, y + ht, wh - 3, 3, color::kBlack, alpha / 2);
}

void draw_win_kage(gameSystem& game, int x, int y, int wh, int ht, int mode, int alpha) {
  DrawWindowShadow(game, x, y, wh, ht, mode, back_fill::kFrameOnly, alpha);
}

void draw_win_kage2(gameSystem& game, int x, int y, int wh, int ht, int mode, int alpha) {
  DrawWindowShadow(game, x, y, wh, ht, mode, back_fill::kOnce, alpha);
}

// Adds no shift of its own, so the position passed in is that of the shadow itself.
void window_kageF(gameSystem& game, float x, float y, float wh, float ht, int mode) {
  window_drawF(game, x, y, wh, ht, mode, back_fill::kNone, 0, 50);
}

void name_window_draw(gameSystem& game, int x, int y) {
  window_draw(game, x, y, 352, 42, window_style::kNamePlate);
}

void msg_window_draw(gameSystem& game, int x, int y, int /*mode*/) {
  // The top rises by as much as the height grows, so the bottom edge stays at y + 146.
  const int extra = IsIPhoneXMode(game) ? 18 : 0;
  window_draw(game, x, y - extra, kScreenWidth + 2 * game.screen_ofx, 146 + extra,
              window_style::kMessage, back_fill::kTwice, 100, 100, 0);
}

void sel_window_draw_sub(gameSystem& game, int x, int y,
                         std::span<const std::u16string_view> str_tbl,
                         std::span<const std::u16string_view> btn_str_tbl,
                         std::span<const int8_t> btn_enable_tbl, int sel_max, int sel,
                         int key_start, int key_add, int nigyoume_col) {
  const auto& app = game.gameLibWork;
  // At a `dialogAniTime` of 5 both are full: 255 for the text and 100 percent for the windows.
  // Lower values fade the dialog as a whole.
  const int text_alpha = app.dialogAniTime * 51;
  const int window_alpha = app.dialogAniTime * 20;
  __setColor(game, color::kWhite, text_alpha);
  setHutiColor(game, color::kBlack, text_alpha);
  // Each line beyond those that fit above the answers raises the band's top by one line, so the
  // answers keep their place and every line its pitch.
  const int grown =
      kQuestionLinePitch * std::max(0, static_cast<int>(str_tbl.size()) - kLinesAboveAnswers);
  window_draw(game, -game.screen_ofx, y - grown, kScreenWidth + 2 * game.screen_ofx, 216 + grown,
              window_style::kGeneral, back_fill::kTwice, 100, window_alpha, 0);
  DrawQuestionLines(game, str_tbl, y - grown, nigyoume_col, text_alpha);

  for (int button = 0; button < sel_max; ++button) {
    // The table has one row for each number of answers, so `sel_max` must not exceed its rows. Two
    // answers use row 1, with its own start, width and step.
    const auto& row = GDAT::sel_btn_pos_tbl[sel_max - 1];
    const int left = x + row.x + row.step * button;
    const bool lit = button == sel && app.sys_save[sys::kKeyCursor];
    // Despite the table's name, a nonzero entry disables its button. An empty table disables none;
    // any other needs an entry for each of the `sel_max` buttons.
    const bool disabled = !btn_enable_tbl.empty() && btn_enable_tbl[button];
    __setColor(game,
               disabled ? color::kDisabled
               : lit    ? color::kYellow
                        : color::kWhite,
               text_alpha);
    const int style = window_style::kButton | (lit ? window_style::kHighlighted : 0);
    // One key serves the button's press look and its tap area, so a disabled button neither sinks
    // nor answers, and no button takes a key when the caller asks for none.
    const bool tappable = key_start != -1 && !disabled;
    // A nonzero `key_add` counts down: from 20, the third button gets key 18, otherwise 22.
    const int key = !tappable ? 0 : key_add ? key_start - button : key_start + button;
    // The key offsets make the tap area 8 pixels taller above and below the drawn button: 64 high
    // instead of 48.
    const int sunk = draw_win_cur_area(game, left, y + 115, row.width, 48, style, back_fill::kOnce,
                                       100, window_alpha, key, 0, -8, 0, 16, 0);
    drawString_sub_font(game, btn_str_tbl[button], left + sunk + row.width / 2, y + sunk + 129,
                        text_style::kCentred, 100);
    if (tappable) sys_key_req(game, key, left, y + 115, row.width, 48);
  }
}

void sel_window_draw(gameSystem& game, int x, int y, std::span<const std::u16string_view> str_tbl,
                     std::span<const std::u16string_view> btn_str_tbl, int sel_max, int sel,
                     int key_start, int key_add, int nigyoume_col) {
  sel_window_draw_sub(game, x, y, str_tbl, btn_str_tbl, {}, sel_max, sel, key_start, key_add,
                      nigyoume_col);
}

// Bit 0 of `nonKageFlg` leaves the shadow out. The shadow is drawn first, at the resting place and
// without the highlight. The key area does not move with the press, so a finger near its edge does
// not lose the button as it sinks.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int alpha, int key_req, int key_ofsx, int key_ofsy,
                      int key_ofsw, int key_ofsh, int nonKageFlg) {
  if (!(nonKageFlg & 1))
    draw_win_kage2(game, x, y, wh, ht, mode & ~window_style::kHighlighted, alpha);
  const int sunk = PressOffset(game, key_req);
  window_draw(game, x + sunk, y + sunk, wh, ht, mode, backDraw, rgb_alpha, alpha, 0);
  RegisterExactKey(game, key_req, x + key_ofsx, y + key_ofsy, wh + key_ofsw, ht + key_ofsh);
  return sunk;
}

// The overloads take only numbers after `game` and are told apart by their count alone: 11, 14 or
// 15 arguments.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int alpha, int key_req, int nonKageFlg) {
  return draw_win_cur_area(game, x, y, wh, ht, mode, backDraw, rgb_alpha, alpha, key_req, 0, 0, 0,
                           0, nonKageFlg);
}

// Has no alpha: the ninth argument is the key here but the alpha in the version with 15, so
// dropping one argument there silently selects this one.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int key_req, int key_ofsx, int key_ofsy, int key_ofsw,
                      int key_ofsh, int nonKageFlg) {
  return draw_win_cur_area(game, x, y, wh, ht, mode, backDraw, rgb_alpha, 100, key_req, key_ofsx,
                           key_ofsy, key_ofsw, key_ofsh, nonKageFlg);
}

// The key covers the full area even while the window is drawn smaller, so the zoom does not change
// what can be tapped.
int drawZoomWindow(gameSystem& game, int x, int y, int w, int h, int rgb, int key_req) {
  if (key_req != 0) sys_key_req(game, key_req, x, y, w, h);
  const int zoom = get_tap_icon_scale(game, 100, key_req);
  const int width = w * zoom / 100;
  const int height = h * zoom / 100;
  auto& offset = game.gameLibWork.zoom_ofs;
  // Keeps the scaled window centred: 200 by 50 at 90 percent is 180 by 45 with an offset of (10,
  // 2). It stays in `zoom_ofs` after the call, where the contents can be lined up with it.
  offset = {(w - width) / 2, (h - height) / 2};
  window_draw(game, x + offset[0], y + offset[1], width, height, window_style::kWideBar,
              back_fill::kOnce, rgb, 100, 0);
  return zoom;
}

// The percentage that stretches the picture to `width`, rounded down: 394 gives 200.
int DividerZoom(int width) {
  constexpr int kDividerWidth = 197;  // of its picture
  return width * 100 / kDividerWidth;
}

void drawSikiriLine(gameSystem& game, int x, int y, int wh) {
  draw_ptn_sub(game, ptn::kDivider, x, y, DividerZoom(wh), 100, Def::SPR_BLEND_NORMAL);
}

// True for 8:5 and anything narrower, with the margins on both sides counted in. The cast keeps
// the division from dropping the fraction.
bool IsScreenRate8x5(gameSystem& game) {
  return static_cast<float>(kScreenWidth + 2 * game.screen_ofx) /
             (kScreenHeight + 2 * game.screen_ofy) <=
         1.6f;
}

bool IsIPhoneXMode(gameSystem& game) { return game.iphoneX; }

int kadomaruCenterOfsXGet(gameSystem& game) { return game.kadomaruFlg ? 54 : 0; }

int iPhoneXCenterOfsXGet(gameSystem& game) {
  if (!IsIPhoneXMode(game)) return 0;
  // `is701SH` matters only while `iphoneX` is set, as the check above has already answered 0
  // otherwise.
  return game.is701SH ? 84 : 54;
}

int iPhoneXCenterOfsYGet(gameSystem& game) { return IsIPhoneXMode(game) ? 25 : 0; }

int iPhoneXOfsYGet(gameSystem& game) { return IsIPhoneXMode(game) ? 60 : 0; }

}  // namespace cathedrion
