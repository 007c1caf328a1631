#pragma once

#include <array>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// Draws the bobbing page arrows, the left one at `x` and the right one at `a`.
void menu_allow_draw(gameSystem& game, int x, int a, int y);

// A labelled button, greyed at a brightness `col` of 50 or less; answers 100.
int menu_button_draw(gameSystem& game, int x, int y, int win_width, int win_height, bool act_flg,
                     int col, int key, bool key_non_chk, std::u16string_view b_str, bool btn_mode,
                     int def_font_col);
// A message of two lines on a band that fades in; a tap anywhere is `key`, unless that is 0.
void dialog_style_msg_draw2(gameSystem& game, std::u16string_view str, std::u16string_view str2,
                            int key);
// The same with one line that carries markup.
void dialog_style_code_draw(gameSystem& game, std::u16string_view str, int key);
// Marks the areas that a skill of `targetRange` reaches from `area`.
void SkillTargetAreaWhetherSet(int targetRange, int area, std::array<bool, 6>& skill_pos);
// Puts the hardware-key cursor on `key` of a key table.
void hard_key_data_init(gameSystem& game, int key_tbl_idx, int key);
// Whether a monster appears in the arena only.
bool tougijyou_monster_chk(int emy_no);

}  // namespace cathedrion
