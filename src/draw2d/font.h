#pragma once

#include <string_view>

#include "engine/graphics/font.h"

namespace cathedrion {

struct gameSystem;

// Loads the font at start-up.
void tex_font_init(gameSystem& game);
// Loads it again; with `mode` not 0, only if it has been loaded before.
void text_font_reload(gameSystem& game, int mode);

// Reserves a request for each glyph of a text whose top left corner is (x, y).
void tex_font_req(gameSystem& game, std::u16string_view str, float x, float y, engine::Color col);
// Reserves one for a glyph whose pen is at (x, y).
void draw_dynamic_str_tex(gameSystem& game, float x, float y, float sx, float sy, engine::Color col,
                          int flg, const engine::Glyph& cinfo, int font_idx, char16_t drawStr);
// Fills in the reserved requests, now that the atlas no longer changes.
void dynamic_font_pos_recalc(gameSystem& game);

// The size of a text at the current font size.
int str_getWidth(gameSystem& game, std::u16string_view str);
int str_getHeight(gameSystem& game);

// Sets the inset of source rectangles.
void set_pofs(gameSystem& game, float ofs);

// Fills `uni` from the data file "sjis", or from its text.
void sjis_tbl_set(gameSystem& game);
void ReadShiftJisTable(gameSystem& game, std::string_view text);

}  // namespace cathedrion
