#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/layout/layout_types.h"

namespace cathedrion {

struct gameSystem;
struct RectInt;

// What the money and time panel shows.
namespace money_panel {
inline constexpr int kHome = 0;
inline constexpr int kWithExtraItem = 1;
inline constexpr int kLabyrinth = 2;
inline constexpr int kLabyrinthResult = 3;
inline constexpr int kEmptySlot = 4;
inline constexpr int kFirstSaveSlot = 5;  // plus the slot's row
}  // namespace money_panel

// As the fade step of `draw_menu_back`: take `menuBackFadeTime`.
inline constexpr int kCurrentBackFade = -1;

// The two pictures behind every menu.
void draw_menu_back(gameSystem& game, int fadeTime);
// The icon of a header that shows its title alone.
inline constexpr int kNoHeaderIcon = -1;

// The font size of a header's title.
inline constexpr int kMenuHeaderFontSize = 26;

// The bar across the top with a title, and an icon unless that is `kNoHeaderIcon`.
void MenuHeaderDraw(gameSystem& game, std::u16string_view hyoudai, int icon, int ofsY = 0);
// The same with a line of explanation.
void MenuHeaderDraw(gameSystem& game, std::u16string_view hyoudai, std::u16string_view setumei,
                    int icon, bool isBackDouble);
// The width of a header's title at the header's size; the usual size is set again after it.
int MenuHeaderTitleWidth(gameSystem& game, std::u16string_view hyoudai);
// The header with the money and time panel.
void KakinMenuHeaderDraw(gameSystem& game, std::u16string_view str, int iconID);

// The money and time panel in a `money_panel::` mode.
void menu_time_gold_draw(gameSystem& game, int x, int y, int mode, bool kageFlg, bool centerFlg);
void menu_time_gold_drawF(gameSystem& game, float x, float y, int mode, bool centerFlg);
// `keepNum` moved one step towards `nowNum`.
int SubNumSlowly(int nowNum, int keepNum);
// The step by which a gap of `num` closes.
int GetSubSpeed(int num);
// The party's level in a labyrinth, with its experience gauge.
void MenuPartyLvDraw(gameSystem& game, int x, int y);

// A filled, opaque window.
void window_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h, int win_type,
                 int rgb);
// A divider `line_w` long.
void draw_win_line(gameSystem& game, int line_x, int line_y, int line_w, int rgb);
void MenuLineImgDraw(gameSystem& game, int x, int y, int wh, int lineType);
void MenuLineImgDraw(gameSystem& game, int x, int y, int wh, int alpha, int rgb, int lineType);
// The main window of `layout` with a message in its middle, shown instead of an empty list.
void empty_win_draw(gameSystem& game, const IMainWinData& layout, std::u16string_view str,
                    int ofs_x = 0, int ofs_y = 0);
// A price in the currency of the open shop.
void gold_win_draw(gameSystem& game, int num, int win_x, int win_y, int rgb);
// A price with the given icon.
void gold_win_draw(gameSystem& game, int iconID, int num, int win_x, int win_y, int rgb);
// The box that shows how many are being bought.
void shop_num_win_draw(gameSystem& game, int num, int win_x, int win_y, int rgb);
// The "fewer" and "more" arrows of a count dialog, on keys 29 and 30.
void shop_count_arrow_draw(gameSystem& game, int center_x, int y, int margin_x, int scale);
// Dims everything but `unmask`.
void back_mesh_draw(gameSystem& game, const RectInt& unmask, int alpha);
// A number in small digit pictures, ending at `num_x` or centred on it.
void draw_kazu_img(gameSystem& game, int num, int num_x, int num_y, int rgb, bool centerFlag);
// A picture at its own size and the given brightness.
void draw_ptn(gameSystem& game, int ptn, int ptn_x, int ptn_y, int rgb);
void draw_ptn_sub(gameSystem& game, int ptn, int ptn_x, int ptn_y, int rgb);
// By how much a simplified menu window is wider.
int KaniMenuWindowOfsW();

// A character's portrait with an expression, blushing when `tere`.
void menu_bup_draw(gameSystem& game, int x, int y, int chr, int hyoujyou, bool tere, int alpha,
                   int rgb);

// Lines of description, centred in a window.
void description_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl, int main_x,
                      int main_y, int main_w);
// The description of the item under the shared list's cursor.
void item_description_draw(gameSystem& game, int main_x, int main_y, int main_w);
// The description of the skill under the shared list's cursor.
void skill_description_draw(gameSystem& game, int charaID, int main_x, int main_y, int main_w);
// A skill's text with each "&number&" in full-width digits and the party's names filled in.
std::u16string skl_setumei_chk(gameSystem& game, int idx, std::u16string_view str, int skl_no);

}  // namespace cathedrion
