#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace cathedrion {

struct gameSystem;

// The records through which menus pass equipment around. No item of this game is equipment, so
// every value in them is 0.

// Rows of a list that stand for what is worn in a slot.
namespace worn_marker {
constexpr int kThird = 9997;
constexpr int kSecond = 9998;
constexpr int kFirst = 9999;
}  // namespace worn_marker

struct SkillData {
  int skillID = 0;
  int show_chr = 0;  // the party place of the weapon's owner
};

struct SlotData {
  int id = 0;
  int num = 0;
  bool numColBlue = false;
};

// The skills or slots of a record. Copies of a record hold the same array, so that a mark put on
// one copy's entry shows in every copy; a record with no array holds none.
template <typename T>
class SharedArray {
 public:
  SharedArray() = default;
  SharedArray(std::initializer_list<T> items) : items_(std::make_shared<std::vector<T>>(items)) {}

  bool empty() const { return size() == 0; }
  std::size_t size() const { return items_ ? items_->size() : 0; }
  T& operator[](std::size_t i) const { return Items()[i]; }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }

 private:
  std::vector<T>& Items() const {
    static std::vector<T> none;
    return items_ ? *items_ : none;
  }

  std::shared_ptr<std::vector<T>> items_;
};

// What weapons and armour have in common. The default is an empty slot.
struct EquipmentData {
  int itemID = -1;
  int iconID = -1;
  int add = 0;  // the upgrade bonus
  int exp = 0;
  int itemListID = -1;     // its place in the list it comes from
  bool soubiFlag = false;  // it is worn
  bool lockFlag = false;
  bool addColBlue = false;
  std::u16string name;
};

struct WeaponData : EquipmentData {
  int atk = 0;
  SharedArray<SkillData> skill;

  WeaponData() = default;
  WeaponData(int itemID, int iconID, int atk, int add, int exp, bool soubiFlag, bool lockFlag,
             SharedArray<SkillData> skill, int itemListID);
};

struct ArmorData : EquipmentData {
  int def = 0;
  SharedArray<SlotData> slot;

  ArmorData() = default;
  ArmorData(int itemID, int iconID, int def, int add, int exp, bool soubiFlag, bool lockFlag,
            SharedArray<SlotData> slot, int itemListID);
};

// The stat sums with the worn gear, at an upgrade level that adds nothing: the same as the forms
// without `add_lv`.
int get_equ_wep_atk(gameSystem& game, int chr, int mode, int add_lv, int wep_LR);
int get_equ_amr_def(gameSystem& game, int chr, int mode, int add_lv, int helm_chk);

// What a character wears; `idx` is one of three weapon slots.
WeaponData GetCharaWeaponData(gameSystem& game, int charaID, int idx);
ArmorData GetCharaArmorData(gameSystem& game, int charaID);
ArmorData GetCharaHelmData(gameSystem& game, int charaID);

// The same as item numbers, or -1.
int GetCharaWeaponItemID(gameSystem& game, int charaID, int idx);
int GetCharaArmorItemID(gameSystem& game, int charaID);
int GetCharaHelmItemID(gameSystem& game, int charaID);

// A shop's row; one from its catalogue has the list id -1.
WeaponData GetShopWeaponData(int wepID, int itemID);
ArmorData GetShopArmorData(int amrID, int itemID);

// An entry of the owned lists, which end with what is worn.
WeaponData GetHaveWeaponData(gameSystem& game, int wepID);
ArmorData GetHaveArmorData(int amrID);

// A weapon from the gacha: it has none.
WeaponData GetGatyaWeaponData(int mode, int idx);

// An item's attack, defence, two skills, and two slots with their counts.
int GetItemATK(int itemID);
int GetItemDEF(int itemID);
std::array<int32_t, 2> GetItemSkillTable(int itemID);
std::array<int32_t, 4> GetArmorSlotTable(int itemID);

// The first character who may equip an item, or -1.
int GetWeaponCharaID(int itemID);

// The party place of a character, else 0.
int GetShowChr(gameSystem& game, int charaID);

// Whether an item number is an ordinary one.
bool IsAce(int itemID);

// An item's name with its upgrade bonus; the name and colour of an owned piece.
std::u16string GetWeaponName(int itemID, int add);
std::u16string GetWeaponName(int wepID);
std::u16string GetArmorName(int amrID);
int GetWeaponNameColor(int wepID);

// The owned lists are empty, and equipment adds nothing: the answers are fixed.
constexpr int GetWeaponItemID(int /*wepID*/) { return 0; }
constexpr int GetArmorItemID(int /*amrID*/) { return 0; }
constexpr int GetWeaponParamIdx(int /*wepID*/) { return 0; }
constexpr int GetArmorParamIdx(int /*amrID*/) { return 0; }
constexpr int GetWeaponATKAdd(int /*wepID*/) { return 0; }
constexpr int GetArmorDEFAdd(int /*amrID*/) { return 0; }
constexpr int GetWeaponID(int /*row*/) { return 0; }
constexpr int GetArmorID(int /*row*/) { return 0; }
constexpr bool IsHelm(int /*amrID*/) { return false; }
constexpr int GetWeaponItemCharaID(int /*wepID*/) { return -1; }
constexpr int GetArmorItemCharaID(int /*amrID*/) { return -1; }
constexpr SlotData GetArmorSlotData(int /*amrID*/, int /*idx*/) { return {}; }
constexpr int get_wep_atk(int /*wep*/, int /*param*/, int /*mode*/, int /*add_lv*/) { return 0; }
constexpr int shop_wep_atk(int /*wep*/, int /*param*/, int /*mode*/, int /*add_lv*/) { return 0; }
constexpr int get_amr_def(int /*amr*/) { return 0; }
constexpr int get_have_seed_max(int /*mode*/, int /*play_num*/) { return 0; }
constexpr int get_soubi_param_chk(int /*chr*/, int /*mode*/, int ret) { return ret; }
inline void DeleteWeapon(int /*wepID*/) {}
inline void DeleteArmor(int /*amrID*/) {}

}  // namespace cathedrion
