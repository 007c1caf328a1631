/*
 * Draws whole numbers either as digit pictures or as text characters, and measures or spells them.
 * Both ways rest on ForEachDigit, which hands out digits from the lowest, so a number is placed by
 * its last digit and grows to the left. For pictures, a colour code is first turned into a
 * DigitInk for the digits and another for the sign, and DrawDigitRow then lays them out; for text,
 * TextNumber::Walk computes the positions and the caller's function draws. Signs are optional for
 * pictures, while text always shows a minus.
 */
#include "draw2d/numbers.h"

#include <algorithm>
#include <optional>

#include "data/number_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kDarkDigitBrightness = 25;

// Negating after the conversion to unsigned also covers the lowest int64_t, whose magnitude does
// not fit the signed type.
uint64_t MagnitudeOf(int64_t value) { return value < 0 ? -static_cast<uint64_t>(value) : value; }

// Visits the digits from the lowest, padded with zeros to `minimum` of them.
template <class Visit>
void ForEachDigit(int64_t value, int minimum, Visit visit) {
  // The loop body runs at least once, so 0 still yields one digit. With a minimum of 4, 42 is
  // visited as 2, 4, 0, 0; a minimum smaller than the number's length never cuts digits off.
  uint64_t rest = MagnitudeOf(value);
  do {
    visit(static_cast<int>(rest % 10));
    rest /= 10;
  } while (--minimum > 0 || rest != 0);
}

// A run of digit pictures, or one sign, and how to colour it.
struct DigitInk {
  int pattern;
  int alpha;
  int brightness = 100;
  // When set, it is used in place of `brightness`, and the scale comes from num_size_tbl2 and not
  // num_size_tbl.
  std::optional<int> tint = std::nullopt;
};

// Where a number in digit pictures goes.
struct DigitRow {
  // The place of the lowest digit, before any centring.
  float x, y;
  int set;
  int fixed_advance;  // 0 for the set's own advance and scale
  // Read only when `fixed_advance` is not 0.
  Pos2Int fixed_scale;
  bool centred;
};

bool HasColouredDigits(int code) {
  return code >= digit_color::kRed && code <= digit_color::kGreen;
}

int BrightnessOfCode(int code) { return code == digit_color::kDark ? kDarkDigitBrightness : 100; }

// Digit pictures lie in a row from zero upwards, so the digit is added to the pattern; a sign is
// drawn as digit 0.
void DrawDigitPicture(gameSystem& game, const DigitInk& ink, int digit, float x, float y,
                      Pos2Int scale) {
  if (ink.tint) {
    draw_ptn_sub_rgbF(game, ink.pattern + digit, x, y, scale.x, scale.y, Def::SPR_BLEND_NORMAL,
                      *ink.tint, ink.alpha);
  } else {
    draw_ptn_sub2F(game, ink.pattern + digit, x, y, scale.x, scale.y, 0, ink.alpha, ink.brightness);
  }
}

Pos2Int ScaleOfSet(int set, const DigitInk& ink) {
  const int scale = ink.tint ? GDAT::num_size_tbl2[set].scale : GDAT::num_size_tbl[set].scale;
  return {scale, scale};
}

void DrawDigitRow(gameSystem& game, int64_t value, int minimum, DigitRow row,
                  const DigitInk& digits, const std::optional<DigitInk>& sign) {
  const int advance = row.fixed_advance ? row.fixed_advance : GDAT::num_size_tbl[row.set].advance;
  const Pos2Int scale = row.fixed_advance ? row.fixed_scale : ScaleOfSet(row.set, digits);
  // Keeps the middle of the row fixed whatever its length. With an advance of 10, two digits stand
  // at x and x - 10, while four start 10 further right and run from x + 10 to x - 20. Padding
  // zeros and the sign are not counted.
  if (row.centred) row.x += (kazu_keta_get(value) - 2) * (advance / 2);
  ForEachDigit(value, minimum, [&](int digit) {
    // The table nudges single digits sideways without changing the advance to the next one.
    DrawDigitPicture(game, digits, digit, row.x + GDAT::miniNumOfsX[row.set][digit], row.y, scale);
    row.x -= advance;
  });
  // By now x is one advance left of the highest digit. The sign keeps its set's own scale even
  // when the digits were given a fixed one.
  if (sign) DrawDigitPicture(game, *sign, 0, row.x, row.y, ScaleOfSet(row.set, *sign));
}

// Chooses between separate coloured pictures and tinting. The middle set can be tinted with every
// code above white that the colour table holds, the other sets only with red to green.
DigitInk InkOfDigits(int set, int code, int alpha) {
  const int own = GDAT::num_size_tbl2[set].zero;
  const bool tints_any_code = set == digit_set::kMiddle && code > digit_color::kWhite &&
                              code < std::ssize(GDAT::ptn_col_tbl);
  // Dark is tested first because it is shown by lowered brightness and must not be tinted, even in
  // the middle set.
  if (code == digit_color::kDark || !(tints_any_code || HasColouredDigits(code)))
    return {own, alpha, BrightnessOfCode(code)};
  // The large set has ready-coloured pictures, so no tint is added. These rows are indexed by code
  // - 1, whereas ptn_col_tbl is indexed by the code itself.
  if (set == digit_set::kLarge) return {GDAT::num_col_chg_tbl_L[code - 1].zero, alpha};
  const bool green_pictures = code == digit_color::kGreen && set != digit_set::kMiddle;
  return {green_pictures ? GDAT::num_col_chg_tbl[code - 1].zero : own, alpha, 100,
          GDAT::ptn_col_tbl[code]};
}

// Zero counts as positive and gets the plus. Codes outside red to green use the set's own sign
// without a tint, even where the middle set tints its digits.
DigitInk InkOfSign(int set, int code, int64_t value, int alpha) {
  if (!HasColouredDigits(code)) {
    const auto& pictures = GDAT::num_size_tbl2[set];
    return {value < 0 ? pictures.minus : pictures.plus, alpha, BrightnessOfCode(code)};
  }
  const auto& pictures = GDAT::num_col_chg_tbl[code - 1];
  return {value < 0 ? pictures.minus : pictures.plus, alpha, 100, GDAT::ptn_col_tbl[code]};
}

std::u16string_view DigitText(int mode, int digit) {
  return (mode == digit_width::kFull ? GDAT::num_str_large : GDAT::num_str_small)[digit];
}

// A negative `ofs` asks for the natural spacing: the measured width of the digit in full-width
// text, or one common width for small text.
int AdvanceOfDigitText(gameSystem& game, int mode, int ofs, int digit) {
  if (ofs >= 0) return ofs;
  return mode == digit_width::kFull ? str_getWidth(game, DigitText(mode, digit))
                                    : game.gameLibWork.kazuSmallSize;
}

// A number in text digits.
struct TextNumber {
  int64_t value;
  // `minimum` is the least number of digits, and a negative `ofs` stands for natural widths.
  int minimum, mode, ofs;
  bool shows_plus, centred;

  // Calls draw(text, x) for each character, relative to the number's place, and answers the last x.
  template <class Draw>
  int Walk(gameSystem& game, Draw draw) const {
    // Starts half the width to the right, less one digit, since x is where a character is drawn
    // and the walk goes left. For 250 with an `ofs` of 10 the width is 30, so the digits stand at
    // 5, -5 and -15. Padding zeros count towards the width, the sign does not.
    int x = centred ? kazu_str_width_get(game, value, minimum, mode, ofs) / 2 -
                          AdvanceOfDigitText(game, mode, ofs, 0)
                    : 0;
    // x has already moved on when the loop ends, so the place of the highest digit is kept
    // separately.
    int last = x;
    ForEachDigit(value, minimum, [&](int digit) {
      draw(DigitText(mode, digit), x);
      last = x;
      x -= AdvanceOfDigitText(game, mode, ofs, digit);
    });
    // Without a sign the answer is the highest digit's place, otherwise the sign's. For -42 with
    // an `ofs` of 10, uncentred, the digits go to 0 and -10, and the minus to -20, which is
    // returned.
    if (value >= 0 && !shows_plus) return last;
    if (value < 0) {
      draw(GDAT::minus_str[mode], x);
    } else {
      draw(GDAT::plus_str[mode], x - 1);
    }
    return x;
  }
};

}  // namespace

// With a `w_size` of 0 the set's own advance applies and `scalex` and `scaley` are ignored.
// Without `fugou_draw` a negative number appears as its bare magnitude.
void draw_kazu_img_sub(gameSystem& game, int64_t data, int zketa, int psX, int psY, int scalex,
                       int scaley, int col, int img_no, int w_size, int fugou_draw, int cen_flg,
                       int alpha) {
  const DigitRow row{static_cast<float>(psX),
                     static_cast<float>(psY),
                     img_no,
                     w_size,
                     {scalex, scaley},
                     cen_flg != 0};
  DrawDigitRow(game, data, zketa, row, InkOfDigits(img_no, col, alpha),
               fugou_draw ? std::optional(InkOfSign(img_no, col, data, alpha)) : std::nullopt);
}

// Unlike draw_kazu_img_sub, red to green take their digits from num_col_chg_tbl and tint them
// whichever set is asked for, and codes beyond green are not tinted even in the middle set.
void draw_kazu_img_subF(gameSystem& game, int64_t data, int zketa, int scalex, int scaley, int col,
                        int img_no, float psX, float psY, int w_size, int fugou_draw, int cen_flg,
                        int alpha) {
  const bool tinted = HasColouredDigits(col);
  const DigitInk digits =
      tinted ? DigitInk{GDAT::num_col_chg_tbl[col - 1].zero, alpha, 100, GDAT::ptn_col_tbl[col]}
             : DigitInk{GDAT::num_size_tbl2[img_no].zero, alpha, BrightnessOfCode(col)};
  // A plus in a coloured number is drawn with an alpha of 100 in place of the caller's.
  const DigitInk sign = InkOfSign(img_no, col, data, tinted && data >= 0 ? 100 : alpha);
  DrawDigitRow(game, data, zketa, {psX, psY, img_no, w_size, {scalex, scaley}, cen_flg != 0},
               digits, fugou_draw ? std::optional(sign) : std::nullopt);
}

// Here `col` is the tint itself and not a colour code, so it is never used as a table index.
void draw_kazu_img_colF(gameSystem& game, int64_t data, int zketa, int scalex, int scaley, int col,
                        int img_no, float psX, float psY, int w_size, int fugou_draw, int cen_flg,
                        int alpha) {
  // The white code only selects the sign's picture; its colour is then replaced by the same tint
  // as the digits.
  DigitInk sign = InkOfSign(img_no, digit_color::kWhite, data, data < 0 ? alpha : 100);
  sign.tint = col;
  DrawDigitRow(game, data, zketa, {psX, psY, img_no, w_size, {scalex, scaley}, cen_flg != 0},
               {GDAT::num_size_tbl2[img_no].zero, alpha, 100, col},
               fugou_draw ? std::optional(sign) : std::nullopt);
}

// The zeros passed for scale and `w_size` select the set's own layout, and no sign is drawn.
void draw_kazu_img(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int img_no,
                   int cen_flg, int alpha) {
  draw_kazu_img_sub(game, data, zketa, psX, psY, 0, 0, col, img_no, 0, 0, cen_flg, alpha);
}

void draw_kazu_img_fugou(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                         int img_no, int alpha) {
  draw_kazu_img_sub(game, data, zketa, psX, psY, 0, 0, col, img_no, 0, 1, 0, alpha);
}

void draw_kazu(gameSystem& game, int64_t data, int zketa, int psX, int psY) {
  draw_kazu_middle(game, data, zketa, psX, psY, digit_color::kWhite, 255);
}

void draw_kazu_small(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                     int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kSmall, 0, alpha);
}

void draw_kazu_middle(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                      int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kMiddle, 0, alpha);
}

void draw_kazu_middle_center(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                             int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kMiddle, 1, alpha);
}

void draw_kazu_middle2(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                       int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kNarrow, 0, alpha);
}

void draw_kazu_large(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                     int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kLarge, 0, alpha);
}

void draw_kazu_hp(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kHitPoints, 0, alpha);
}

void draw_kazu_LL(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int alpha) {
  draw_kazu_img(game, data, zketa, psX, psY, col, digit_set::kExtraLarge, 0, alpha);
}

void draw_kazu_smallF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                      int alpha) {
  draw_kazu_img_subF(game, data, zketa, 0, 0, col, digit_set::kSmall, psX, psY, 0, 0, 0, alpha);
}

void draw_kazu_middleF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                       int alpha) {
  draw_kazu_img_subF(game, data, zketa, 0, 0, col, digit_set::kMiddle, psX, psY, 0, 0, 0, alpha);
}

void draw_kazu_largeF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                      int alpha) {
  draw_kazu_img_subF(game, data, zketa, 0, 0, col, digit_set::kLarge, psX, psY, 0, 0, 0, alpha);
}

void draw_kazu_hpF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                   int alpha) {
  draw_kazu_img_subF(game, data, zketa, 0, 0, col, digit_set::kHitPoints, psX, psY, 0, 0, 0, alpha);
}

void draw_kazu_LLF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                   int alpha) {
  draw_kazu_img_subF(game, data, zketa, 0, 0, col, digit_set::kExtraLarge, psX, psY, 0, 0, 0,
                     alpha);
}

// Takes a colour value for `col`, unlike the neighbouring functions, which take a code.
void draw_kazu_largeCF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                       int alpha) {
  draw_kazu_img_colF(game, data, zketa, 0, 0, col, digit_set::kLarge, psX, psY, 0, 0, 0, alpha);
}

// Answers the x of the leftmost character, leaving out the extra pixel by which a plus is shifted,
// so that a caller can go on to the left of the number.
int draw_kazu_str_sub(gameSystem& game, int64_t data, int zketa, int psX, int psY, int mode,
                      int type, int ofs, int plus_flg) {
  const TextNumber number{data, zketa,         mode,
                          ofs,  plus_flg != 0, (type & text_style::kCentred) != 0};
  // Every outline goes under every digit.
  const bool outlined = type & text_style::kOutline;
  // Walk does the centring for the number as a whole, so the flag is removed before single
  // characters are drawn. An outlined number is drawn in two passes, first outlines and then plain
  // digits; in one pass a digit's outline could cover its neighbour.
  const int style = outlined ? text_style::kOutlineOnly : type & ~text_style::kCentred;
  const int last = number.Walk(game, [&](std::u16string_view text, int x) {
    drawString_sub(game, text, psX + x, psY, style);
  });
  if (outlined) {
    number.Walk(game, [&](std::u16string_view text, int x) {
      drawString_sub(game, text, psX + x, psY, text_style::kPlain);
    });
  }
  return psX + last;
}

// Draws in a single pass and hands the outline flag on with the rest of `type`.
float draw_kazu_str_subF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int mode,
                         int type, int ofs, int plus_flg) {
  const TextNumber number{data, zketa,         mode,
                          ofs,  plus_flg != 0, (type & text_style::kCentred) != 0};
  return psX + number.Walk(game, [&](std::u16string_view text, int x) {
    drawString_subF(game, text, psX + x, psY, type & ~text_style::kCentred);
  });
}

// Must use the same advances as TextNumber::Walk, which centres by this width. A sign is not
// included.
int kazu_str_width_get(gameSystem& game, int64_t data, int zketa, int mode, int ofs) {
  int width = 0;
  ForEachDigit(data, zketa,
               [&](int digit) { width += AdvanceOfDigitText(game, mode, ofs, digit); });
  return width;
}

// `ofs` has to be a real advance here, not the negative that means natural widths, because the
// places of the slash and the numbers are computed from it.
void draw_kazu_str_slash(gameSystem& game, int64_t data, int64_t data2, int posX, int posY,
                         int mode, int type, int ofs, int max_keta) {
  const auto draw_number = [&](int64_t value, int x) {
    draw_kazu_str_sub(game, value, 1, x, posY, mode, type, ofs, 0);
  };
  // Centring applies only if it is the sole style flag. The slash stands at `posX` and each number
  // is centred at the same distance from it: with an `ofs` of 10 and a `max_keta` of 3 that is 5 +
  // 15 = 20.
  if (type == text_style::kCentred) {
    const int reach = ofs / 2 + ofs * max_keta / 2;
    draw_number(data, posX - reach);
    drawString_sub(game, u"/", posX, posY - 1, type);
    draw_number(data2, posX + reach);
    return;
  }
  // Laid out from the right. For a `data2` of 120, an `ofs` of 10 and a `posX` of 200, slash_x is
  // 170, the slash goes to 172 and the last digit of `data` to 160.
  const int slash_x = posX - kazu_keta_get(data2) * ofs;
  draw_number(data2, posX);
  drawString_sub(game, u"/", slash_x + 2, posY - 1, type);
  draw_number(data, slash_x - ofs);
}

// Zero has one digit and a minus is not counted, so -250 gives 3.
int kazu_keta_get(int64_t num) {
  int count = 0;
  ForEachDigit(num, 1, [&](int) { ++count; });
  return count;
}

// The clamp keeps the answer between 1 and 6; negative numbers count as 0 and give 1.
int get_num_keta(int64_t data) { return kazu_keta_get(std::clamp<int64_t>(data, 0, 999'999)); }

// The minus goes in front of the padding: -7 with a `zketa` of 3 becomes the minus followed by
// 007.
std::u16string get_str_large_num(int64_t data, int zketa) {
  std::u16string text = get_str_large_numL(data, zketa);
  if (data < 0) text.insert(0, GDAT::minus_str[digit_width::kFull]);
  return text;
}

// Digits arrive lowest first, so each is inserted at the front. The sign is dropped.
std::u16string get_str_large_numL(int64_t data, int zketa) {
  std::u16string text;
  ForEachDigit(data, zketa, [&](int digit) { text.insert(0, GDAT::num_str_large[digit]); });
  return text;
}

void minus_draw_img(gameSystem& game, int x, int y, int num, int mode, int ofs, int col) {
  minus_draw_imgF(game, x, y, num, mode, ofs, col);
}

void minus_draw_imgF(gameSystem& game, float x, float y, int num, int mode, int ofs, int col) {
  // A colour code outside the table falls back to its first row; `mode` is not checked and must be
  // a valid column.
  const int dash = GDAT::minus_img[col >= 0 && col < std::ssize(GDAT::minus_img) ? col : 0][mode];
  // Dashes run left from x like digits: three with an `ofs` of 12 from 100 stand at 100, 88 and
  // 76. A `num` of 0 or less draws nothing.
  for (int i = 0; i < num; ++i) {
    if (col == digit_color::kDark) {
      draw_ptn2F(game, dash, x - i * ofs, y, kDarkDigitBrightness);
    } else {
      draw_ptnF(game, dash, x - i * ofs, y);
    }
  }
}

void draw_minus_middle(gameSystem& game, int x, int y, int num, int ofs, int col) {
  minus_draw_img(game, x, y, num, 1, ofs, col);
}

void minus_draw_str(gameSystem& game, int x, int y, int num, int mode, int type, int ofs) {
  for (int i = 0; i < num; ++i) drawString_sub(game, GDAT::minus_str[mode], x - i * ofs, y, type);
}

}  // namespace cathedrion
