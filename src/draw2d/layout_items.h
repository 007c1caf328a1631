#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// One step of a field character's pattern animation.
struct PTN_DRAW {
  constexpr PTN_DRAW() = default;
  constexpr PTN_DRAW(int16_t frames, int16_t ptn1, int16_t ptn2) : cnt(frames), ptn{ptn1, ptn2} {}

  int16_t cnt = 0;               // frames; negative ends the animation
  std::array<int16_t, 2> ptn{};  // cells drawn together; -1 none
};

// One element of a composite control.
struct LayoutItem {
  enum class Type : int32_t { kNone, kReference, kPattern, kText, kWindow };
  // As `x` or `y`: in the middle of the last item that had a key.
  static constexpr int kCentred = -99999;

  LayoutItem() = default;
  // The placement that the following items are relative to.
  LayoutItem(int left, int top, int scale_x, int scale_y, int alpha, int brightness);
  // A pattern; a negative one stands for a bar.
  LayoutItem(int pattern, int left, int top, int scale_x, int scale_y, int alpha, int brightness,
             int soft_key);
  // A text, which must outlive the item.
  LayoutItem(std::u16string_view text, int left, int top, int size, int color, int shadow_color,
             int style);
  // A window.
  LayoutItem(int w_ptn, int left, int top, int w, int h, int brightness, int soft_key);

  Type type = Type::kNone;
  int32_t ptn = 0;  // pattern, or window style
  std::u16string_view str;
  int32_t x = 0, y = 0;
  int32_t scax = 100, scay = 100;  // percent; a window's size
  int32_t alp = 100;
  int32_t rgb = 100;  // brightness
  int32_t fsize = 0;  // font size
  int32_t col = 0;    // text colour; a window's back fill
  int32_t dtype = 0;  // text style
  int32_t cols = 0;   // shadow colour; a selected window's back fill
  int32_t key = 0;    // soft key; 0 none
};

// Copy as many elements as both sides hold.
void getPosision(std::span<Pos2Int> pos, std::span<const Pos2Int> ptbl);
void getRect(std::span<RectInt> rect, std::span<const RectInt> rtbl);
// The opaque colour `col` at `rgb` percent brightness.
int32_t getRGBColorCalc(int col, int rgb);

// Draws the items in order; with `act`, registers their keys. White as `col`, and 0 as `dtype`,
// leave each text its own.
void drawLayoutItem(gameSystem& game, std::span<const LayoutItem> layout, bool act, int sca,
                    int alp, int rgb, int col, int cols, int dtype, bool active_flg, bool dkey_flg);
// Draw one item relative to `lir`. `rect` is the area of the last item that had a key.
void drawLayoutPtn(gameSystem& game, const LayoutItem& li, const LayoutItem& lir, RectInt& rect,
                   bool act, int sca, int alp, int rgb, int ofsx, int ofsy);
void drawLayoutStr(gameSystem& game, const LayoutItem& li, const LayoutItem& lir,
                   const RectInt& rect, int sca, int col, int cols, int dtype, int ofs);
void drawLayoutWin(gameSystem& game, const LayoutItem& li, const LayoutItem& lir, RectInt& rect,
                   bool act, int sca, int alp, int rgb, bool sel);
// The key of the first pattern or window that has one, or 0; and whether a key word holds it.
int getKeyLayoutItem(std::span<const LayoutItem> layout);
bool isKeyOnLayoutItem(int64_t keyOn, std::span<const LayoutItem> layout);

// The shopkeeper's next line, and another expression.
void changeSaveCharMsg(gameSystem& game);
void changeSaveCharHyo(gameSystem& game);
// The shopkeeper's speech window; `keyMsg` moves on to the next line.
void drawSaveChar(gameSystem& game, int x, int y, int win, int fukidashi_ofs_y, int keyMsg);

}  // namespace cathedrion
