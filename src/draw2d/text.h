#pragma once

#include <span>
#include <string_view>

#include "draw2d/fills.h"
#include "draw2d/font.h"

namespace cathedrion {

struct gameSystem;

// Bits of a text's `type`. One style applies: bold, else outline, else shadow.
namespace text_style {
constexpr int kPlain = 0;
constexpr int kCentred = 1;
constexpr int kBold = 2;
constexpr int kOutline = 4;
constexpr int kShadow = 8;
constexpr int kOutlineOnly = 16;  // at float positions: a wide outline, with the body
}  // namespace text_style

// As the size of `setFont`: no change.
constexpr int kKeepFontSize = 999;

// Sets the size in pixels, or lowers it by a negative one, and answers the size set before.
int setFont(gameSystem& game, int fno, int size);
// Type 0 is 20 pixels and type 1 is 14. These two leave `old_font_size` alone.
void set_font_type(gameSystem& game, int type);
void set_font_type2(gameSystem& game, int size);
// Does nothing.
inline void set_font_type_eng(int /*size*/) {}
// The width of a text at the current size.
int get_str_width(gameSystem& game, std::u16string_view str);

// Styled text, `fonty` lower than `y`.
void drawString_sub(gameSystem& game, std::u16string_view str, int x, int y, int type);
void drawString_subF(gameSystem& game, std::u16string_view str, float x, float y, int type);
// With a character every `ofx` pixels.
void drawString_sub(gameSystem& game, std::u16string_view str, int x, int y, int type, int ofx);
// A caption that sinks while its key is held.
void drawString_sub_key(gameSystem& game, std::u16string_view str, int x, int y, int type,
                        int key_req);
// At `f_size` percent of the current size.
void drawString_sub_font(gameSystem& game, std::u16string_view str, int x, int y, int type,
                         int f_size);
// With its outline or shadow at `alpha`, 0 to 255.
void drawString_alpha(gameSystem& game, std::u16string_view str, int x, int y, int type, int alpha);
// Ending at `x`; only text_style::kShadow counts.
void drawStringRight_sub(gameSystem& game, std::u16string_view str, int x, int y, int type);
// Lines, `margin_y` apart.
void drawStringList(gameSystem& game, std::span<const std::u16string_view> str_tbl, int str_x,
                    int str_y, int margin_y, int type);
// With boxed labels: "HP%1MAX%" has the label MAX in colour 1.
void drawStringLabel(gameSystem& game, std::u16string_view str, int x, int y);
// With the inline codes of messages; answers the width of the text without them.
int _code_drawString2(gameSystem& game, std::u16string_view base_str, int x, int y, int col_num,
                      int cen_flg, int bold_num);

// Whether a key is down and was not tapped in this frame; never for key 0.
bool IsKeyOshikomi(gameSystem& game, int key);
// How far a button sinks, right and down, while that holds.
constexpr int kPressDepth = 3;
int PressOffset(gameSystem& game, int key);

// Unstyled text from its left edge.
void _drawStringWidth(gameSystem& game, std::u16string_view str, int x, int y);
void _drawStringWidthF(gameSystem& game, std::u16string_view str, float x, float y);
void drawString(gameSystem& game, std::u16string_view str, int x, int y, int pri = 0,
                int buff_mode = 0);
void drawStringF(gameSystem& game, std::u16string_view str, float x, float y);
void drawString_wt(gameSystem& game, std::u16string_view str, int x, int y);
void drawString_wtF(gameSystem& game, std::u16string_view str, float x, float y);
// Drawn only with `write_flg`; answers its right edge.
int drawString_sub_plain(gameSystem& game, std::u16string_view str, int x, int y, bool write_flg,
                         int moji_max = 0);
float drawString_subF_plain(gameSystem& game, std::u16string_view str, float x, float y,
                            bool write_flg, int moji_max = 0);
// Centred on `x`. Those that answer, answer 0.
int _drawStringWidthCenter(gameSystem& game, std::u16string_view str, int x, int y);
int _drawStringWidthCenterF(gameSystem& game, std::u16string_view str, float x, float y);
void drawStringCenter(gameSystem& game, std::u16string_view str, int x, int y);
void _drawStringCenter(gameSystem& game, std::u16string_view str, int x, int y);
void _drawStringCenterF(gameSystem& game, std::u16string_view str, float x, float y);
// Ending at `x`.
void _drawStringRight(gameSystem& game, std::u16string_view str, int x, int y);
// Centred when `flg` has text_style::kCentred.
void j_drawString(gameSystem& game, std::u16string_view str, int x, int y, int flg);
void j_drawStringF(gameSystem& game, std::u16string_view str, float x, float y, int flg);

}  // namespace cathedrion
