#pragma once

#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// A text with the party's names in place of their codes, "%P0" to "%P7", made in `fStr3`.
std::u16string get_pname_chg(gameSystem& game, std::u16string_view name);

// The same for a quest's description.
std::u16string get_quest_setumei_chg(gameSystem& game, std::u16string_view name);

// A character's name; empty for a number that is nobody's.
std::u16string get_chr_name(gameSystem& game, int character);

// The name of the battler in an area; empty when there is none.
std::u16string get_chr_name_area(gameSystem& game, int area);

// Which of their epithets a member has earned.
int shougouIdxGet(gameSystem& game, int chr);

// Whether a text may be a name. It is put into the entry's field, if that is open.
bool CheckString(gameSystem& game, std::u16string_view str);

// Whether a text has nothing but spaces, of either width.
bool IsOnlySpace(std::u16string_view str);

// Who has opened the name entry, as `mode` and `input_mode`.
namespace name_entry {
constexpr int kFromScript = 0;
constexpr int kFromMenu = 1;
}  // namespace name_entry

// Opens the name entry for a character; with -1 the player chooses one first.
void name_input_init(gameSystem& game, int chr);

// One frame of the entry.
void name_input_ctrl(gameSystem& game, int input_mode);

// One frame of its steps: choosing a character, editing and confirming.
void name_input_ctrl0(gameSystem& game);
void name_input_ctrl1(gameSystem& game);
void name_input_ctrl2(gameSystem& game);

// Draw those steps.
void name_input_draw0(gameSystem& game, int mode);
void name_input_draw1(gameSystem& game, int mode);
void name_input_draw2(gameSystem& game, int mode);

// The entry as a part of the status screen, for the member at place `show_chr` of the formation.
void menu_name_input_ctrl(gameSystem& game);
void menu_name_input_draw(gameSystem& game);
void menu_name_input_ret(gameSystem& game);

// Loads a member's portrait for the entry.
void name_bup_init(gameSystem& game, int chr);

// A member's portrait with its shadow, or a notice while it loads. With `isHyoujyouChg` it has
// expression `setHyoujyou`, or for -1 one that changes by itself.
void MenuBupAndLoadWaitDraw(gameSystem& game, int chr, int x, int y, bool isHyoujyouChg,
                            int setHyoujyou = -1);

}  // namespace cathedrion
