#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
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
// The area from which a skill of `targetRange` used by member `chr` is measured.
int SkillTargetKijyunAreaGet(gameSystem& game, int targetRange, int chr);
// Releases the model of encyclopedia view `idx` and its texture.
void otomon_img_del(gameSystem& game, int idx);

// What the cells of the clipped item list show, `draw_type`.
namespace list_draw {
constexpr int kItems = 2;          // an item with its count, greyed where it cannot be used
constexpr int kEncyclopedia = 11;  // monsters under the headings of their areas
}  // namespace list_draw

// What the cells of the paged item grid show; 4 and 5 are items as well.
namespace grid_draw {
constexpr int kItems = 0;            // greyed where they cannot be used
constexpr int kItemsKeyedInUse = 1;  // keyed even while an item is being used
constexpr int kSystemRows = 8;       // windows alone, keyed while no system entry is chosen
}  // namespace grid_draw

// A list of `x_line` columns clipped to `draw_dip_max` cells from `draw_idx_sta`, which drag list 0
// moves while it moves; cells past `list_max` are dimmed. Answers `draw_idx_sta` as drawn.
int item_list_draw(gameSystem& game, int x, int y, int wh, int ht, int xwh, int wht,
                   std::span<const int16_t> list, std::span<const std::u16string> draw_str_tbl,
                   int& draw_idx_sta, int draw_dip_max, int list_max, int x_line, int now_sel,
                   int stop_sel, int draw_type, int sys_key_st);
// A page of item cells that slides to its neighbour while `menu_pos_add_x` is not 0.
void item_list_draw2(gameSystem& game, int sx, int sy, int wh, int ht, int xwh, int yht,
                     std::span<const int16_t> list, std::span<const std::u16string> draw_str_tbl,
                     int draw_idx_sta, int draw_dip_max, int list_max, int x_line, int now_sel,
                     int stop_sel, int draw_type, int option, int sys_key_st);
// Whether the area heading at row `idx` of an encyclopedia list is named: it has a monster row
// and its section's gate is open.
bool zukan_list_kaihou_chk(gameSystem& game, std::span<const int16_t> list, int idx, int max);

}  // namespace cathedrion
