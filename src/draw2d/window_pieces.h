#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "draw2d/windows.h"

namespace cathedrion {

struct gameSystem;

// Shadows as two strips beside the window: dense, and at half of `alpha` percent.
void window_kage(gameSystem& game, int x, int y, int wh, int ht, int mode = 0);
void draw_win_fill_kage(gameSystem& game, int x, int y, int wh, int ht, int mode, int alpha);
// Shadows in the window's shape: of its frame, of all of it, and of its frame without the offset.
void draw_win_kage(gameSystem& game, int x, int y, int wh, int ht, int mode, int alpha);
void draw_win_kage2(gameSystem& game, int x, int y, int wh, int ht, int mode, int alpha);
void window_kageF(gameSystem& game, float x, float y, float wh, float ht, int mode);

// The speaker's name plate, and the ground of a conversation.
void name_window_draw(gameSystem& game, int x, int y);
void msg_window_draw(gameSystem& game, int x, int y, int mode);

// A question across the screen with `sel_max` buttons. Lines after the first are in
// `nigyoume_col`; a question of more than three lines reaches higher up. A button whose element of
// `btn_enable_tbl` is not 0 is disabled.
void sel_window_draw_sub(gameSystem& game, int x, int y,
                         std::span<const std::u16string_view> str_tbl,
                         std::span<const std::u16string_view> btn_str_tbl,
                         std::span<const int8_t> btn_enable_tbl, int sel_max, int sel,
                         int key_start, int key_add, int nigyoume_col);
void sel_window_draw(gameSystem& game, int x, int y, std::span<const std::u16string_view> str_tbl,
                     std::span<const std::u16string_view> btn_str_tbl, int sel_max, int sel,
                     int key_start, int key_add, int nigyoume_col);

// A window as the button of `key_req` (0 for none), whose area the offsets move and resize. Bit 0
// of `nonKageFlg` leaves out the shadow. Each answers how far it has sunk.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int alpha, int key_req, int key_ofsx, int key_ofsy,
                      int key_ofsw, int key_ofsh, int nonKageFlg);
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int alpha, int key_req, int nonKageFlg);
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int key_req, int key_ofsx, int key_ofsy, int key_ofsw,
                      int key_ofsh, int nonKageFlg);
// A bar button that shrinks while it is held; answers its zoom and sets `zoom_ofs`.
int drawZoomWindow(gameSystem& game, int x, int y, int w, int h, int rgb, int key_req);
// The horizontal zoom, in percent, that stretches the dividing line's picture to `width`.
int DividerZoom(int width);
// A dividing line.
void drawSikiriLine(gameSystem& game, int x, int y, int wh);

// Whether the logical screen is 3:2, and 16:10 or squarer.
inline bool IsScreenRate3x2() { return false; }
bool IsScreenRate8x5(gameSystem& game);
// Whether the layout keeps to the display's safe area.
bool IsIPhoneXMode(gameSystem& game);
// How far to keep from rounded corners.
int kadomaruCenterOfsXGet(gameSystem& game);
// The safe area's inset at the sides, shift of centred items, and inset at the bottom.
int iPhoneXCenterOfsXGet(gameSystem& game);
int iPhoneXCenterOfsYGet(gameSystem& game);
int iPhoneXOfsYGet(gameSystem& game);

}  // namespace cathedrion
