/*
 * Builds the weapon and armour records that menus show, from a character's worn slots, a shop row
 * or a row of the owned lists. The getters for these settle an item number, then hand it to one of
 * two private builders, which look up the icon and the strength and fill in the skills or slots.
 * An item number of -1 stands for an empty slot and leaves the builders as a default record.
 */
#include "menus/items/equipment.h"

#include <array>
#include <string>
#include <utility>

#include "battle/flow/battlers/character_queries.h"
#include "data/item_tables.h"
#include "data/shell_script_tables.h"
#include "draw2d/numbers.h"
#include "economy/inventory.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kEquippingCharacters = 5;
constexpr int kFirstWornWeapon = 180;  // in the owned lists
constexpr int kFirstWornArmour = 210;
constexpr int kShopArmourOffset = 60;

// The variables of one slot lie side by side, one for each character, so the slot's first variable
// plus the character number finds the piece. Character -1 wears nothing.
int WornItem(gameSystem& game, int slot_variable, int charaID) {
  return charaID == -1 ? -1 : game.gameLibWork.scr_hensu[slot_variable + charaID];
}

// `place` goes into both skill entries, whose skill numbers stay 0. Each call makes a new array,
// so marks put on one record do not reach a record built by another call.
WeaponData WeaponPiece(int itemID, bool worn, int list_id, int place) {
  if (itemID == -1) return {};
  return {itemID,
          get_item_icon(itemID),
          GetItemATK(itemID),
          0,
          0,
          worn,
          false,
          {{0, place}, {0, place}},
          list_id};
}

ArmorData ArmourPiece(int itemID, bool worn, int list_id) {
  if (itemID == -1) return {};
  return {itemID, get_item_icon(itemID), GetItemDEF(itemID), 0, 0, worn, false, {{}, {}}, list_id};
}

// The list id comes last among the parameters but before the flags in the struct, and designated
// initialisers must follow the struct's order.
EquipmentData EquipmentBase(int itemID, int iconID, int add, int exp, bool soubiFlag, bool lockFlag,
                            int itemListID) {
  return {.itemID = itemID,
          .iconID = iconID,
          .add = add,
          .exp = exp,
          .itemListID = itemListID,
          .soubiFlag = soubiFlag,
          .lockFlag = lockFlag};
}

}  // namespace

WeaponData::WeaponData(int itemID, int iconID, int atk, int add, int exp, bool soubiFlag,
                       bool lockFlag, SharedArray<SkillData> skill, int itemListID)
    : EquipmentData{EquipmentBase(itemID, iconID, add, exp, soubiFlag, lockFlag, itemListID)},
      atk(atk),
      skill(std::move(skill)) {}

ArmorData::ArmorData(int itemID, int iconID, int def, int add, int exp, bool soubiFlag,
                     bool lockFlag, SharedArray<SlotData> slot, int itemListID)
    : EquipmentData{EquipmentBase(itemID, iconID, add, exp, soubiFlag, lockFlag, itemListID)},
      def(def),
      slot(std::move(slot)) {}

// Dropping `add_lv` leaves four arguments, which picks the other overload, so this does not call
// itself.
int get_equ_wep_atk(gameSystem& game, int chr, int mode, int /*add_lv*/, int wep_LR) {
  return get_equ_wep_atk(game, chr, mode, wep_LR);
}

int get_equ_amr_def(gameSystem& game, int chr, int mode, int /*add_lv*/, int helm_chk) {
  return get_equ_amr_def(game, chr, mode, helm_chk);
}

WeaponData GetCharaWeaponData(gameSystem& game, int charaID, int idx) {
  return WeaponPiece(GetCharaWeaponItemID(game, charaID, idx), true, charaID,
                     GetShowChr(game, charaID));
}

ArmorData GetCharaArmorData(gameSystem& game, int charaID) {
  // Character 3's armour gets list id 213, while the helmet below gets 3, so the two differ.
  return ArmourPiece(GetCharaArmorItemID(game, charaID), true, kFirstWornArmour + charaID);
}

ArmorData GetCharaHelmData(gameSystem& game, int charaID) {
  return ArmourPiece(GetCharaHelmItemID(game, charaID), true, charaID);
}

int GetCharaWeaponItemID(gameSystem& game, int charaID, int idx) {
  // Values of `idx` other than 1 and 2 read the first slot.
  return WornItem(game,
                  idx == 1   ? var::kWeapon2
                  : idx == 2 ? var::kWeapon3
                             : var::kWeapon,
                  charaID);
}

int GetCharaArmorItemID(gameSystem& game, int charaID) {
  return WornItem(game, var::kArmour, charaID);
}

int GetCharaHelmItemID(gameSystem& game, int charaID) {
  return WornItem(game, var::kHelm, charaID);
}

WeaponData GetShopWeaponData(int wepID, int itemID) {
  WeaponData weapon = WeaponPiece(itemID, false, wepID, 0);
  const auto skills = GetItemSkillTable(itemID);
  // Only catalogue rows show the item's own skills; the new array replaces the one the builder
  // made, with owner place 0.
  if (wepID == -1) weapon.skill = {{skills[0], 0}, {skills[1], 0}};
  return weapon;
}

ArmorData GetShopArmorData(int amrID, int itemID) {
  // Row 75 becomes list id 15, while the catalogue's -1 is kept as it is.
  ArmorData armour = ArmourPiece(itemID, false, amrID == -1 ? -1 : amrID - kShopArmourOffset);
  const auto slots = GetArmorSlotTable(itemID);
  if (amrID == -1) armour.slot = {{slots[0], slots[1]}, {slots[2], slots[3]}};
  return armour;
}

WeaponData GetHaveWeaponData(gameSystem& game, int wepID) {
  // Every row is item 0, as in GetWeaponItemID; only the worn flag and the list id follow the row,
  // so 179 is not worn and 180 is.
  return WeaponPiece(0, wepID >= kFirstWornWeapon, wepID, GetShowChr(game, GetWeaponCharaID(0)));
}

ArmorData GetHaveArmorData(int amrID) { return ArmourPiece(0, amrID >= kFirstWornArmour, amrID); }

WeaponData GetGatyaWeaponData(int /*mode*/, int /*idx*/) {
  return {0, 0, 0, 0, 0, false, false, {}, 0};
}

// Reads the table unchecked, so the item must be a row of it; WeaponPiece turns -1 away before
// calling.
int GetItemATK(int itemID) { return GDAT::wep_str_tbl[itemID]; }

int GetItemDEF(int itemID) { return GDAT::amr_def_tbl[itemID]; }

std::array<int32_t, 2> GetItemSkillTable(int itemID) { return GDAT::shopWeponSkillTbl[itemID]; }

std::array<int32_t, 4> GetArmorSlotTable(int itemID) { return GDAT::shopArmorSlotTbl[itemID]; }

int GetWeaponCharaID(int itemID) {
  for (int chr = 0; chr < kEquippingCharacters; ++chr) {
    if (CanSoubiItem(chr, itemID)) return chr;
  }
  return -1;
}

int GetShowChr(gameSystem& game, int charaID) {
  for (int place = 0; place < kEquippingCharacters; ++place) {
    if (GetCharaID(game, place) == charaID) return place;
  }
  // A character who is not found gets the same answer as the one in the first place.
  return 0;
}

bool IsAce(int itemID) { return itemID >= 0 && itemID < item::kFirstEventItem; }

std::u16string GetWeaponName(int itemID, int add) {
  return GetItemName(itemID) + (add > 0 ? u"＋" + get_str_large_num(add, 1) : u"");
}

// Takes a row of the owned list, unlike the two-argument form, which takes an item number.
std::u16string GetWeaponName(int wepID) { return GetItemName(GetWeaponItemID(wepID)); }

std::u16string GetArmorName(int amrID) { return GetItemName(GetArmorItemID(amrID)); }

int GetWeaponNameColor(int /*wepID*/) { return col_tbl.front(); }

}  // namespace cathedrion
