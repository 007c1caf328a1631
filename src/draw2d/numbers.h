#pragma once

#include <cstdint>
#include <string>

namespace cathedrion {

struct gameSystem;

// The sets of digit pictures, as `img_no`.
namespace digit_set {
constexpr int kMiddle = 0;
constexpr int kSmall = 1;
constexpr int kLarge = 2;
constexpr int kNarrow = 3;
constexpr int kHitPoints = 4;
constexpr int kExtraLarge = 5;
}  // namespace digit_set

// Their colour codes, as `col`. From kYellow on, only kDark serves every set.
namespace digit_color {
constexpr int kWhite = 0;
constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr int kGreen = 3;
constexpr int kYellow = 4;
constexpr int kDark = 5;
}  // namespace digit_color

// The `mode` of text digits.
namespace digit_width {
constexpr int kHalf = 0;
constexpr int kFull = 1;
}  // namespace digit_width

// The `alpha` of digits drawn at full strength, as the whole-number drawing passes it: the
// factor of 2.55 leaves them opaque.
constexpr int kOpaqueDigits = 255;

// A number has at least `zketa` digits. Its last digit is at `psX`, unless it is centred there.

// In digit pictures, with a sign if `fugou_draw`. A `w_size` other than 0 is the advance, and lets
// `scalex` and `scaley` count. `alpha` is percent.
void draw_kazu_img_sub(gameSystem& game, int64_t data, int zketa, int psX, int psY, int scalex,
                       int scaley, int col, int img_no, int w_size, int fugou_draw, int cen_flg,
                       int alpha);
void draw_kazu_img_subF(gameSystem& game, int64_t data, int zketa, int scalex, int scaley, int col,
                        int img_no, float psX, float psY, int w_size, int fugou_draw, int cen_flg,
                        int alpha);
// The same, with `col` as 0xRRGGBB.
void draw_kazu_img_colF(gameSystem& game, int64_t data, int zketa, int scalex, int scaley, int col,
                        int img_no, float psX, float psY, int w_size, int fugou_draw, int cen_flg,
                        int alpha);
// At the set's own size, without and with a sign.
void draw_kazu_img(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int img_no,
                   int cen_flg, int alpha);
void draw_kazu_img_fugou(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                         int img_no, int alpha);
// In the set that each is named for; the first is white and of the middle set.
void draw_kazu(gameSystem& game, int64_t data, int zketa, int psX, int psY);
void draw_kazu_small(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                     int alpha);
void draw_kazu_middle(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                      int alpha);
void draw_kazu_middle_center(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                             int alpha);
void draw_kazu_middle2(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                       int alpha);
void draw_kazu_large(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col,
                     int alpha);
void draw_kazu_hp(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int alpha);
void draw_kazu_LL(gameSystem& game, int64_t data, int zketa, int psX, int psY, int col, int alpha);
void draw_kazu_smallF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                      int alpha);
void draw_kazu_middleF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                       int alpha);
void draw_kazu_largeF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                      int alpha);
void draw_kazu_hpF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                   int alpha);
void draw_kazu_LLF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                   int alpha);
// The large set, with `col` as 0xRRGGBB.
void draw_kazu_largeCF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int col,
                       int alpha);

// In text of style `type`, with a digit every `ofs` pixels (negative: by its width). Answers the x
// of the leftmost character.
int draw_kazu_str_sub(gameSystem& game, int64_t data, int zketa, int psX, int psY, int mode,
                      int type, int ofs, int plus_flg);
float draw_kazu_str_subF(gameSystem& game, int64_t data, int zketa, float psX, float psY, int mode,
                         int type, int ofs, int plus_flg);
// The width of those digits.
int kazu_str_width_get(gameSystem& game, int64_t data, int zketa, int mode, int ofs);
// "data/data2". With text_style::kCentred alone, the slash is at `posX` between two fields of
// `max_keta` digits.
void draw_kazu_str_slash(gameSystem& game, int64_t data, int64_t data2, int posX, int posY,
                         int mode, int type, int ofs, int max_keta);

// The number of digits.
int kazu_keta_get(int64_t num);
// The same, but at most 6, and 1 for a negative number.
int get_num_keta(int64_t data);
// The number in full-width digits, with its minus sign and without.
std::u16string get_str_large_num(int64_t data, int zketa);
std::u16string get_str_large_numL(int64_t data, int zketa);

// `num` dashes in place of a number, from `x` leftwards and `ofs` apart: as pictures, and as text.
void minus_draw_img(gameSystem& game, int x, int y, int num, int mode, int ofs, int col);
void minus_draw_imgF(gameSystem& game, float x, float y, int num, int mode, int ofs, int col);
void draw_minus_middle(gameSystem& game, int x, int y, int num, int ofs, int col);
void minus_draw_str(gameSystem& game, int x, int y, int num, int mode, int type, int ofs);

}  // namespace cathedrion
