/*
 * Paints pressable windows, labels and icons, and hands their touch areas to the key system while
 * painting. Most overloads only fill in arguments and forward to a fuller form. The working forms
 * ask for the press offset first, paint a shadow at a fixed distance, then paint the button over
 * it at the offset, and the label follows with the same offset. Helpers for key masks, time curves
 * and text widths close the file and change no game state.
 */
#include "ui/buttons.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kTextButtonHeight = 36;
// Added once to the width of the label, so it covers both sides together: a text 140 wide gives a
// button 200 wide.
constexpr int kConsentButtonPadding = 60;

// The first three styles have a lit counterpart that replaces the whole value, so other flags set
// beside them are dropped. The tests run in order, and a style with two of these flags takes the
// first match. A style with none of them keeps its flags and gains the highlight.
int ActiveStyle(int style) {
  if (style & window_style::kChoiceBar) return window_style::kLitChoiceBar;
  if (style & window_style::kKeyCap) return window_style::kLitKeyCap;
  if (style & window_style::kDimPanel) return window_style::kPanel;
  return style | window_style::kHighlighted;
}

}  // namespace

void RegisterClippedKey(gameSystem& game, const ButtonData& data, RectInt area) {
  // A band counts only when both edges are nonzero; otherwise the key covers the whole area.
  if (data.clip_uy != 0 && data.clip_dy != 0) {
    if (area.y < data.clip_uy) {
      // The height must shrink before `area.y` moves, because the part cut off is measured from
      // the old top. With the band starting at 100, a cell at 80 that is 50 high loses 20 and
      // becomes 30 high at 100.
      area.height -= data.clip_uy - area.y;
      area.y = data.clip_uy;
    } else {
      area.height = std::min(area.height, data.clip_dy - area.y);
    }
  }
  RegisterExactKey(game, data.keyID, area.x, area.y, area.width, area.height);
}

int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int key_req,
                      bool nonKageFlg) {
  return draw_win_cur_area(game, x, y, wh, ht, mode, back_fill::kOnce, kFullBrightness, key_req,
                           nonKageFlg);
}

int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int key_req, bool nonKageFlg) {
  // The extra 100 makes this a call with eleven arguments, so it reaches another overload and not
  // this one again.
  return draw_win_cur_area(game, x, y, wh, ht, mode, backDraw, rgb_alpha, 100, key_req, nonKageFlg);
}

int button_draw(gameSystem& game, int win_w, int win_h, int win_type, const ButtonData& data,
                int color) {
  // The label's colour is set here because callers draw their text after this returns, with no
  // colour call of their own.
  __setColor(game, paint::LabelColour(color, data.active, data.rgb == kGreyedOut));
  const int style = data.active ? ActiveStyle(win_type) : win_type;
  const int offset = PressOffset(game, data.keyID);
  const RectInt area{data.win_x + offset, data.win_y + offset, win_w, win_h};
  // The shadow stays at the fixed depth while the button moves by the press offset. It is painted
  // first so that the button covers it, and the highlight flag is taken off so that an active
  // button does not cast a lit shadow.
  paint::Window(game, data.win_x + kPressDepth, data.win_y + kPressDepth, win_w, win_h,
                style & ~window_style::kHighlighted, 50, 0);
  paint::Window(game, area.x, area.y, win_w, win_h, style);
  // The key area includes the press offset, so it moves with the window, unlike that of
  // DrawStartButton.
  if (data.keyID != 0) RegisterClippedKey(game, data, area);
  return offset;
}

int button_draw(gameSystem& game, int win_w, int win_h, const ButtonData& data, int color) {
  return button_draw(game, win_w, win_h, window_style::kKeyCap, data, color);
}

int button_draw(gameSystem& game, std::u16string_view str, int win_w, int win_h, int /*win_type*/,
                const ButtonData& data, int color) {
  // The window has to come before the text: it would otherwise cover the label, and this call also
  // sets the label's colour and yields the offset.
  const int offset = button_draw(game, win_w, win_h, data, color);
  paint::TextCentred(game, str, data.win_x + win_w / 2 + offset,
                     data.win_y + win_h / 2 + offset - game.font_size / 2);
  return offset;
}

// The overloads that take plain coordinates differ only in the number of arguments, and bool and
// int convert into each other. Leaving one argument out can therefore select a shorter form
// without an error.
void text_button_draw(gameSystem& game, std::u16string_view str, int win_x, int win_y, int win_w,
                      int win_h, int win_type, bool active, int keyID, int str_size) {
  __setColor(game, paint::LabelColour(color::kWhite, active, false));
  const int style = active ? win_type | window_style::kHighlighted : win_type;
  const int offset = draw_win_cur_area(game, win_x, win_y, win_w, win_h, style, keyID, false);
  // The size is set before the label's position is worked out, since the vertical centring below
  // reads `game.font_size`.
  paint::FontSize(game, str_size);
  drawString_sub(game, str, win_x + win_w / 2 + offset,
                 win_y + win_h / 2 - game.font_size / 2 - 1 + offset,
                 text_style::kCentred | text_style::kOutline);
}

void text_button_draw(gameSystem& game, std::u16string_view str, int btn_x, int btn_y, int btn_w,
                      int btn_h, bool active, int keyID, int rgb) {
  // Here a brightness other than full counts as greyed for the label, whereas button_draw tests
  // for kGreyedOut alone.
  paint::Font(game, paint::kUsualFontSize,
              paint::LabelColour(color::kWhite, active, rgb != kFullBrightness));
  const int style =
      active ? window_style::kKeyCap | window_style::kHighlighted : window_style::kKeyCap;
  const int offset = draw_win_cur_area(game, btn_x, btn_y, btn_w, btn_h, style, back_fill::kOnce,
                                       rgb, keyID, false);
  // The label starts 10 above the middle of the button. At `btn_y` 100 and the usual height of 36
  // that is 100 + 18 - 10 = 108, plus the press offset.
  drawString_sub(game, str, btn_x + btn_w / 2 + offset, btn_y + btn_h / 2 - 10 + offset,
                 text_style::kCentred | text_style::kOutline);
}

void text_button_draw(gameSystem& game, std::u16string_view str, int btn_x, int btn_y, int btn_w,
                      bool active, int keyID, int rgb) {
  text_button_draw(game, str, btn_x, btn_y, btn_w, kTextButtonHeight, active, keyID, rgb);
}

void text_button_draw(gameSystem& game, std::u16string_view str, int btn_w,
                      const ButtonData& data) {
  text_button_draw(game, str, btn_w, kTextButtonHeight, data);
}

void text_button_draw(gameSystem& game, std::u16string_view str, int btn_w, int btn_h,
                      const ButtonData& data) {
  text_button_draw(game, str, data.win_x, data.win_y, btn_w, btn_h, data.active, data.keyID,
                   data.rgb);
}

void DrawStartButton(gameSystem& game, int ptn, int x, int y, int key_req, int /*num*/,
                     int rgb_alpha, int alpha) {
  const int offset = PressOffset(game, key_req);
  // The shadow is the same picture at half the opacity, rounded down, and brightness 0: an `alpha`
  // of 255 gives 127. It fades together with the button.
  paint::Picture(game, ptn, x + kPressDepth, y + kPressDepth, 100, alpha / 2, 0);
  paint::Picture(game, ptn, x + offset, y + offset, 100, alpha, rgb_alpha);
  if (key_req != 0)
    RegisterExactKey(game, key_req, x, y, get_ptn_width(game, ptn), get_ptn_height(game, ptn));
}

int draw_menu_icon_button(gameSystem& game, int ptn, int x, int y, int scale, int key_req,
                          int alpha, int rgb_alpha, int key_x, int key_y, int key_wh, int key_ht) {
  return draw_menu_icon_buttonF(game, ptn, x, y, scale, key_req, alpha, rgb_alpha, key_x, key_y,
                                key_wh, key_ht);
}

int draw_menu_icon_buttonF(gameSystem& game, int ptn, float x, float y, int scale, int key_req,
                           int alpha, int rgb_alpha, int key_x, int key_y, int key_wh, int key_ht) {
  // The touch area is independent of the icon's place and scale, so it does not shrink with the
  // picture. The last argument below is 0, which keeps the icon from sinking.
  if (key_req != 0) sys_key_req(game, key_req, key_x, key_y, key_wh, key_ht);
  return draw_zoom_type_buttonF(game, ptn, x, y, scale, key_req, alpha, rgb_alpha, 0);
}

int draw_zoom_type_button(gameSystem& game, int ptn, int x, int y, int scale, int key_req,
                          int alpha, int rgb_alpha, int zoomOfsY) {
  return draw_zoom_type_buttonF(game, ptn, x, y, scale, key_req, alpha, rgb_alpha, zoomOfsY);
}

int draw_zoom_type_buttonF(gameSystem& game, int ptn, float x, float y, int scale, int key_req,
                           int alpha, int rgb_alpha, float zoomOfsY) {
  auto& app = game.gameLibWork;
  // `zoom_ofs` is shared by the icons. It is cleared before get_tap_icon_scale runs and read after
  // it, so an offset left by an earlier icon cannot shift this one. With key 0 it stays zero and
  // the icon is drawn exactly at `x`, `y`.
  app.zoom_ofs = {};
  if (key_req != 0) scale = get_tap_icon_scale(game, ptn, scale, key_req);
  if (IsKeyOshikomi(game, key_req)) y += zoomOfsY;
  paint::Picture(game, ptn, x + app.zoom_ofs[0], y + app.zoom_ofs[1], scale, alpha, rgb_alpha);
  return scale;
}

void gatya_button_num_draw(gameSystem&, int, int, int) {}

void gatya_button_rank_draw(gameSystem&, int, int, int, int, bool) {}

int64_t tap_key_get(int keySta, int keyCnt) { return FreeKeyMask(keySta, keyCnt); }

int get_tap_key_idx(int64_t trg, int keySta, int keyCnt) {
  // Keys outside the run are masked off first, so pressing one of them counts the same as pressing
  // nothing.
  return get_sc_key_idx(trg & tap_key_get(keySta, keyCnt)) - keySta + KEY_DIR_0;
}

int GetBitShiftCount(int value) {
  // Zero needs its own case because countr_zero would answer 32 for it. The cast is needed since
  // countr_zero takes unsigned types only. For 40, binary 101000, the answer is 3.
  return value == 0 ? 64 : std::countr_zero(static_cast<uint32_t>(value));
}

int ping_pong_num_get(gameSystem& game, int max, int num, int spd) {
  // The step runs from 0 to 90, so the angle goes from 0 to 180 degrees by twos and the sine rises
  // from 0 to 1 and falls back.
  const int degrees = 2 * (SafeDiv(game.gameLibWork.sysTim, spd) % 91);
  // The cast drops the fraction, so the full dip is reached only at 90 degrees. With `max` 100 and
  // `num` 9, step 10 gives 100 - 3 = 97 and step 45 gives 90.
  return max - static_cast<int>((num + 1) * std::sin(degrees * std::numbers::pi / 180));
}

double ExponentValueGet(double expValue, double nowTime, double maxTime) {
  // The power alone would start at 1, so time 0 is answered apart to let a slide begin at rest.
  // `expValue` must be positive for the logarithm, and `maxTime` must not be 0. An `expValue` of
  // 100 at half the time gives about 10.
  return nowTime == 0 ? 0 : std::exp(std::log(expValue) * nowTime / maxTime);
}

int getStringsWidth(gameSystem& game, std::span<const std::u16string_view> str) {
  // Starting from 0 makes an empty list of texts answer 0.
  int widest = 0;
  for (const std::u16string_view line : str) widest = std::max(widest, str_getWidth(game, line));
  return widest;
}

int getWidthButtonEula(gameSystem& game) {
  return str_getWidth(game, (game.japan ? GDAT::eula_pp_str : GDAT::eeula_pp_str)[0]) +
         kConsentButtonPadding;
}

int getWidthButtonNasuFont(gameSystem& game) {
  return str_getWidth(game, game.japan ? GDAT::NasuFontButtonStr : GDAT::eNasuFontButtonStr) +
         kConsentButtonPadding;
}

bool isActiveButtonEula(gameSystem& game) { return game.eula_wait > 0; }

}  // namespace cathedrion
