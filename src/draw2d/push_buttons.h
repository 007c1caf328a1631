#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// A pattern with a shadow as the button of `key_req` (0 for none). Each answers how far it has
// sunk. The key's area is the pattern's, unless `kx`, `ky`, `kw` and `kh` say otherwise.
int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int key_req, int alpha);
int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kw, int kh, int alpha, int key_req);
int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kw, int kh, int alpha, int rgb,
                int key_req, int kOfsY);
int PushPtnDraw(gameSystem& game, int ptn, int x, int y, int kx, int ky, int kw, int kh, int alpha,
                int rgb, int key_req, int scale);
int PushPtnDrawScale(gameSystem& game, int ptn, int x, int y, int scale, int key_req, int alpha);
// Registers a soft key over exactly this area, however small; nothing for key 0.
void RegisterExactKey(gameSystem& game, int key, int x, int y, int w, int h);

// The scale of an icon that shrinks while its key is held.
int get_tap_icon_scale(gameSystem& game, int scale, int key_req);
// The same, and sets `zoom_ofs` for the pattern.
int get_tap_icon_scale(gameSystem& game, int ptn, int scale, int key_req);
// Sets `zoom_ofs` to what keeps a pattern centred when its scale changes.
void set_ptn_zoom_ofs(gameSystem& game, int ptn, int def_scale, int after_scale);

// A labelled key cap. It is lit when `idx` is the cursor `csr`, grey with `sel`, dark with
// `win_mode`.
void draw_ptn_key_sub(gameSystem& game, std::u16string_view str, int x, int y, int w, int h,
                      int key, int idx, int csr, int sel, int win_mode, int act_sel_draw,
                      int font_sc, int sys_btn_tag);
void draw_ptn_key_haba(gameSystem& game, std::u16string_view str, int x, int y, int wh, int ht,
                       int key, int idx, int csr, int sel);
// Of the standard size, and reached by the cursor keys.
void draw_ptn_key2(gameSystem& game, std::u16string_view str, int x, int y, int key, int idx,
                   int csr, int sel);
void draw_ptn_key(gameSystem& game, std::u16string_view str, int x, int y, int key, int idx,
                  int csr, int win_mode);

}  // namespace cathedrion
