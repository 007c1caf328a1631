#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/items/equipment.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The entry of an item's texts: an event item shares the texts of the ordinary item of its number.
int ItemTextEntry(int itemID);

// The description and the flavour text of an item; one empty line when it has none.
std::vector<std::u16string> GetItemDescription(gameSystem& game, int itemID);
std::vector<std::u16string> GetItemFlavorText(gameSystem& game, int itemID);

// A card's or skill's name; empty for -1.
std::u16string GetSkillName(int card);

// Its description, with the places for its values left as they are.
std::vector<std::u16string> GetSkillDescription(gameSystem& game, int skillID);

// The shop's window on an item; `isDaimokuItemName` heads it with the name and the count owned.
void MenuItemSetumeiDraw(gameSystem& game, int x, int y, int itemID, int alpha,
                         bool isDaimokuItemName, bool isDaimokuDraw);
void MenuItemSetumeiDraw(gameSystem& game, int itemID);

// The same for comparing weapons, and armour.
void WeaponDescriptionDraw(gameSystem& game, int win_x, int win_y, const WeaponData& data);
void ArmorDescriptionDraw(gameSystem& game, int win_x, int win_y, const ArmorData& data);

// The item menu's window on an item, and with a message instead.
void ItemDescriptionDraw(gameSystem& game, int itemID, int ofs_x, int ofs_y);
void NoneDescriptionDraw(gameSystem& game, std::u16string_view str, int ofs_x, int ofs_y);

// The skill menu's window on a skill, and on none.
void SkillDescriptionDraw(gameSystem& game, int skillID, int ofs_x, int ofs_y);
void NoneSkillDescriptionDraw(gameSystem& game, int ofs_x, int ofs_y);

// The general description window: empty, and with lines.
void description_win_draw(gameSystem& game);
void description_draw(gameSystem& game, std::span<const std::u16string_view> lines);

// Parts of an equipment row: its price, its attack or defence with a bonus, and a skill.
void item_price_draw(gameSystem& game, int iconID, int num, int win_x, int win_y, int rgb);
void item_atk_draw(gameSystem& game, int num, int add, int win_x, int win_y, int rgb, bool defFlag,
                   bool addColBlue);
void item_def_draw(gameSystem& game, int def, int add, int win_x, int win_y, int rgb);
void wep_skill_draw(gameSystem& game, int skillID, int win_x, int win_y, int rgb);

// The row of a weapon, and of armour, with the icon, name and stat of item 0 whatever the id; they
// answer the press offset.
int wep_button_draw(gameSystem& game, int wepID, const ButtonData& data);
int amr_button_draw(gameSystem& game, int amrID, const ButtonData& data);
// The rows of a weapon's and an armour's record: equipment has no such rows, and they draw nothing.
inline int wep_button_draw(const WeaponData& /*wepData*/, const ButtonData& /*data*/) { return 0; }
inline int amr_button_draw(const ArmorData& /*amrData*/, const ButtonData& /*data*/) { return 0; }

// A divider at a fractional position.
void MenuLineImgDrawF(gameSystem& game, float x, float y, int wh);

// The size of a digit of the two text sizes.
constexpr int GetKazuSizeX(int size) { return size == 0 ? 12 : size == 1 ? 8 : 0; }
constexpr int GetKazuSizeY(int size) { return size == 0 ? 19 : size == 1 ? 13 : 0; }

// Skills have no small icon, and equipment has no skills, slots or materials to draw.
constexpr int get_skill_icon_mini(int /*skill_no*/) { return 0; }
constexpr int sozai_amr_button_draw() { return 0; }
inline void WepSkillDescriptionDraw() {}
inline void amr_slot_draw() {}
inline void sozai_amr_slot_draw() {}

}  // namespace cathedrion
