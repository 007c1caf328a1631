#include "menus/items/equipment.h"

#include <array>
#include <string>
#include <vector>

#include "battle/flow/battlers/character_queries.h"
#include "data/item_tables.h"
#include "data/shell_script_tables.h"
#include "draw2d/numbers.h"
#include "economy/inventory.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kEquippingCharacters = 5;
constexpr int kFirstWornWeapon = 180;  // in the owned lists
constexpr int kFirstWornArmour = 210;
constexpr int kShopArmourOffset = 60;

int WornItem(gameSystem& game, int slot_variable, int charaID) {
  return charaID == -1 ? -1 : game.gameLibWork.scr_hensu[slot_variable + charaID];
}

EquipmentData Piece(int itemID, bool worn, int list_id) {
  EquipmentData piece;
  piece.itemID = itemID;
  piece.iconID = get_item_icon(itemID);
  piece.soubiFlag = worn;
  piece.itemListID = list_id;
  return piece;
}

WeaponData WeaponPiece(int itemID, bool worn, int list_id, int place) {
  if (itemID == -1) return {};
  return {Piece(itemID, worn, list_id), GetItemATK(itemID), {{0, place}, {0, place}}};
}

ArmorData ArmourPiece(int itemID, bool worn, int list_id) {
  if (itemID == -1) return {};
  return {Piece(itemID, worn, list_id), GetItemDEF(itemID), std::vector<SlotData>(2)};
}

}  // namespace

WeaponData GetCharaWeaponData(gameSystem& game, int charaID, int idx) {
  return WeaponPiece(GetCharaWeaponItemID(game, charaID, idx), true, charaID,
                     GetShowChr(game, charaID));
}

ArmorData GetCharaArmorData(gameSystem& game, int charaID) {
  return ArmourPiece(GetCharaArmorItemID(game, charaID), true, kFirstWornArmour + charaID);
}

ArmorData GetCharaHelmData(gameSystem& game, int charaID) {
  return ArmourPiece(GetCharaHelmItemID(game, charaID), true, charaID);
}

int GetCharaWeaponItemID(gameSystem& game, int charaID, int idx) {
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
  if (wepID == -1) weapon.skill = {{skills[0], 0}, {skills[1], 0}};
  return weapon;
}

ArmorData GetShopArmorData(int amrID, int itemID) {
  ArmorData armour = ArmourPiece(itemID, false, amrID == -1 ? -1 : amrID - kShopArmourOffset);
  const auto slots = GetArmorSlotTable(itemID);
  if (amrID == -1) armour.slot = {{slots[0], slots[1]}, {slots[2], slots[3]}};
  return armour;
}

WeaponData GetHaveWeaponData(gameSystem& game, int wepID) {
  return WeaponPiece(0, wepID >= kFirstWornWeapon, wepID, GetShowChr(game, GetWeaponCharaID(0)));
}

ArmorData GetHaveArmorData(int amrID) { return ArmourPiece(0, amrID >= kFirstWornArmour, amrID); }

WeaponData GetGatyaWeaponData(int /*mode*/, int /*idx*/) { return {Piece(0, false, 0), 0, {}}; }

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
  return 0;
}

bool IsAce(int itemID) { return itemID >= 0 && itemID < item::kFirstEventItem; }

std::u16string GetWeaponName(int itemID, int add) {
  return GetItemName(itemID) + (add > 0 ? u"＋" + get_str_large_num(add, 1) : u"");
}

std::u16string GetWeaponName(int wepID) { return GetItemName(GetWeaponItemID(wepID)); }

std::u16string GetArmorName(int amrID) { return GetItemName(GetArmorItemID(amrID)); }

int GetWeaponNameColor(int /*wepID*/) { return col_tbl.front(); }

}  // namespace cathedrion
