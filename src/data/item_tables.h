#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/variables.h"

// Items, equipment, roulette prizes and the goods of the premium shop.
namespace cathedrion::GDAT {

// First item number of each item group.
inline constexpr ShortTable<int16_t, 7> item_base_tbl = {{0, 0, 0, 0, 0, 400, 580}};

// The attributes of an item.
struct ItemRow {
  int16_t flags;   // 0x40 usable from the menu, and the bits of `item_type_tbl`
  int16_t amount;  // the bonus that one sticker adds
  int16_t effect;  // kind
};

// The bit of `ItemRow::flags` for an item that can be used from the menu.
inline constexpr int kUsableFromMenu = 0x40;

// The items, by number.
extern const std::array<ItemRow, 506> item_dat_tbl;

// Name of item 400 + n.
extern const std::array<Text, 103> item_nam_tbl;

// The icon of a range of items.
struct ItemIconRange {
  int16_t icon;
  int16_t first;
  int16_t end;  // exclusive
};

// Items that have an icon.
inline constexpr std::array<ItemIconRange, 1> item_icon_idx_tbl = {{{259, 400, 502}}};

// The icon of one item.
struct ItemIcon {
  int16_t item;
  int16_t icon;
};

// Items with an icon in place of their range's.
inline constexpr std::array<ItemIcon, 4> item_tokubetu_icon_tbl = {
    {{501, 188}, {498, 188}, {499, 188}, {500, 187}}};

// Base price of each item; negative when it cannot be sold.
inline constexpr ShortTable<int32_t, 1> item_price_tbl = {{-1}, -1};

// Attack of each weapon.
inline constexpr ShortTable<int16_t, 1> wep_str_tbl = {{0}};

// Defence of each armour.
inline constexpr ShortTable<int16_t, 1> amr_def_tbl = {{0}};

// What an item does in battle.
struct BattleItemRow {
  int32_t use;  // -1 when it cannot be used
  int32_t target;
  int32_t flags;
  int32_t effect;
  int32_t value;
};

// Battle use of each item: none in this game.
inline constexpr ShortTable<BattleItemRow, 1> btlItemDataTbl = {{{{-1, 0, 0, 0, 0}}},
                                                                {-1, 0, 0, 0, 0}};

// An effect of a piece of equipment.
struct EquipmentEffect {
  int16_t effect;
  int16_t value;
};

// Effects of each piece of equipment.
inline constexpr ShortTable<std::array<EquipmentEffect, 1>, 1> soubi_kouka_tbl = {{{{{{244, 1}}}}}};

// Texture variant that each armour gives its wearer.
inline constexpr ShortTable<int8_t, 1> amr_tex_chg_tbl = {{0}};

// Image of each weapon.
inline constexpr ShortTable<uint8_t, 1> btlWeponImgTbl = {{0}};

// Cards offered with each weapon.
inline constexpr ShortTable<std::array<int32_t, 2>, 1> shopWeponSkillTbl = {{{{0, 0}}}};

// Slot values of each armour.
inline constexpr ShortTable<std::array<int32_t, 4>, 1> shopArmorSlotTbl = {{{{0, 0, 0, 0}}}};

// Variable of each equipment slot, + character.
inline constexpr std::array<int16_t, 7> soubi_idx_tbl = {
    var::kWeapon, var::kWeapon2,   var::kWeapon3,   var::kArmour,
    var::kHelm,   var::kAccessory, var::kAccessory2};

// Row of `item_type_tbl` of each slot.
inline constexpr std::array<int8_t, 7> soubi_type_tbl = {0, 1, 2, 3, 4, 5, 6};

// Item flags that a slot accepts.
inline constexpr std::array<int16_t, 7> item_type_tbl = {1, 1, 1, 4, 16, 32, 32};

// Percent chance of each roulette prize.
inline constexpr std::array<int16_t, 8> rlt_item_tbl = {5, 7, 3, 12, 14, 17, 19, 23};

// What a roulette panel gives.
struct RoulettePrize {
  int16_t item;
  int16_t amount;
};

// The roulette prizes.
inline constexpr std::array<RoulettePrize, 8> rouletteItemTbl = {
    {{500, 1000}, {501, 50}, {501, 100}, {500, 500}, {501, 10}, {500, 250}, {501, 5}, {500, 100}}};

// A row of the premium shop.
struct PremiumGoods {
  int16_t price;
  int16_t item;
  int16_t quantity;  // for one purchase
  int16_t limit;     // most that may be held
};

// The goods of the premium shop.
extern const std::array<PremiumGoods, 19> kakin_item_para;

}  // namespace cathedrion::GDAT
