/*
 * Draws pictures and labelled caps as buttons and registers the soft keys that go with them. Each
 * button is drawn as a shadow at a fixed offset with its face on top, and PressOffset tells how
 * far the face has sunk. The key's area stays where it is while the face moves. For icons that
 * shrink when held, the scale functions also leave the centring offset in the shared `zoom_ofs`.
 */
#include "draw2d/push_buttons.h"

#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kKeyCapWidth = 180;
constexpr int kKeyCapHeight = 48;
// Any tag other than 0 makes draw_ptn_key_sub register the cap under its `idx` for the cursor
// keys.
constexpr int kKeyCapTag = 1;

}  // namespace

int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int key_req, int alpha) {
  return PushPtnDrawScale(game, ptn, x, y, 100, key_req, alpha);
}

// Here `alpha` comes before `key_req`, while the shortest version has them the other way round.
// All are ints, so the compiler does not notice a swap.
int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kw, int kh, int alpha, int key_req) {
  return PushPtnDraw(game, ptn, x, y, kw, kh, alpha, 100, key_req, 0);
}

int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kw, int kh, int alpha, int rgb,
                int key_req, int kOfsY) {
  return PushPtnDraw(game, ptn, x, y, x, y + kOfsY, kw, kh, alpha, rgb, key_req, 100);
}

int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kx, int ky, int kw, int kh, int alpha,
                int rgb, int key_req, int scale) {
  const int sunk = PressOffset(game, key_req);
  // The shadow is the same pattern at brightness 0 and half the alpha. It is drawn first so that
  // the face covers it.
  draw_ptn_sub2(game, ptn, x + kPressDepth, y + kPressDepth, scale, scale, 0, alpha / 2, 0);
  draw_ptn_sub2(game, ptn, x + sunk, y + sunk, scale, scale, 0, alpha, rgb);
  RegisterExactKey(game, key_req, kx, ky, kw, kh);
  return sunk;
}

int PushPtnDrawScale(gameSystem& game, int ptn, int x, int y, int scale, int key_req, int alpha) {
  // The key's area follows the scale, and is empty while the pattern's sheet is not loaded.
  return PushPtnDraw(game, ptn, x, y, x, y, get_ptn_width(game, ptn, scale),
                     get_ptn_height(game, ptn, scale), alpha, 100, key_req, scale);
}

void RegisterExactKey(gameSystem& game, int key, int x, int y, int w, int h) {
  if (key == 0) return;
  auto& app = game.gameLibWork;
  // At 0 for this one call, so that the area is taken as given; it is 1 afterwards, whatever it
  // was before.
  app.sys_key_req_hosei_flg = 0;
  sys_key_req(game, key, x, y, w, h);
  app.sys_key_req_hosei_flg = 1;
}

int get_tap_icon_scale(gameSystem& game, int scale, int key_req) {
  constexpr int kHeldPercent = 80;
  return IsKeyOshikomi(game, key_req) ? scale * kHeldPercent / 100 : scale;
}

int get_tap_icon_scale(gameSystem& game, int ptn, int scale, int key_req) {
  const int shown = get_tap_icon_scale(game, scale, key_req);
  // Needed even when the key is not held: both scales are then equal, and the offset goes back to
  // 0.
  set_ptn_zoom_ofs(game, ptn, scale, shown);
  return shown;
}

void set_ptn_zoom_ofs(gameSystem& game, int ptn, int def_scale, int after_scale) {
  // Half the difference in size. A pattern 60 wide that goes from 100 to 80 percent shrinks by 12,
  // so the offset is 6.
  game.gameLibWork.zoom_ofs = {
      (get_ptn_width(game, ptn, def_scale) - get_ptn_width(game, ptn, after_scale)) / 2,
      (get_ptn_height(game, ptn, def_scale) - get_ptn_height(game, ptn, after_scale)) / 2};
}

void draw_ptn_key_sub(gameSystem& game, std::u16string_view str, int x, int y, int w, int h,
                      int key, int idx, int csr, int sel, int win_mode, int act_sel_draw,
                      int /*font_sc*/, int sys_btn_tag) {
  const bool uses_cursor = game.gameLibWork.sys_save[sys::kKeyCursor] != 0;
  // With the key cursor off, the cap at the cursor is lit only if `act_sel_draw` asks for it.
  const bool lit = idx == csr && (act_sel_draw || uses_cursor);
  // A grey cap does not sink, nor does any cap while the key cursor is in use.
  const int sunk = sel || uses_cursor ? 0 : PressOffset(game, key);
  window_draw(game, x + kPressDepth, y + kPressDepth, w, h, window_style::kKeyCap, back_fill::kOnce,
              0, 50, 0);
  window_draw(game, x + sunk, y + sunk, w, h,
              lit ? window_style::kLitKeyCap : window_style::kKeyCap, back_fill::kOnce,
              win_mode ? 25 : 100, 100, 0);

  setFont(game, 0, 18);
  // Grey wins over lit, so a disabled cap under the cursor keeps its grey label.
  __setColor(game, sel ? color::kDisabled : lit ? color::kYellow : color::kWhite);
  setHutiColor(game, color::kBlack, 255);
  setShadowColor(game, color::kBlack, 255);
  drawString_sub(game, str, x + sunk + w / 2, y + sunk + h / 2 - 7,
                 text_style::kCentred | text_style::kOutline);

  if (sys_btn_tag) sys_key_req_num_tag(game, idx, sys_btn_tag);
  // The touch area reaches 8 pixels beyond the cap above and below, so a cap 48 high answers over
  // 64. It is registered for a grey cap too.
  if (key) sys_key_req(game, key, x, y - 8, w, h + 16);
}

void draw_ptn_key_haba(gameSystem& game, std::u16string_view str, int x, int y, int wh, int ht,
                       int key, int idx, int csr, int sel) {
  draw_ptn_key_sub(game, str, x, y, wh, ht, key, idx, csr, sel, 0, 0, 100, 0);
}

void draw_ptn_key2(gameSystem& game, std::u16string_view str, int x, int y, int key, int idx,
                   int csr, int sel) {
  draw_ptn_key_sub(game, str, x, y, kKeyCapWidth, kKeyCapHeight, key, idx, csr, sel, 0, 0, 100,
                   kKeyCapTag);
}

void draw_ptn_key(gameSystem& game, std::u16string_view str, int x, int y, int key, int idx,
                  int csr, int win_mode) {
  // Passes 0 for `sel`, so these caps are never grey.
  draw_ptn_key_sub(game, str, x, y, kKeyCapWidth, kKeyCapHeight, key, idx, csr, 0, win_mode, 0, 100,
                   kKeyCapTag);
}

}  // namespace cathedrion
