/*
 * Checks the weapon and armour records, the attack and defence sums built from worn equipment, and
 * the candidate list of an equipment slot. The list test writes a worn item into app.scr_hensu,
 * fills the list through soubi_list_set and reads the result from app.have_item_list and
 * app.nowSoubiIdx.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/item_tables.h"
#include "menus/items/equipment.h"
#include "menus/items/item_menus.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/party/parameters.h"
#include "shell/vocabulary/variables.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using EquipmentRecords = GameTest;

TEST_F(EquipmentRecords, TheRecordsTakeTheirFieldsInTheirConstructorsOrder) {
  // Every number differs and the two flags are opposite, so two swapped constructor arguments
  // would show up as a wrong field.
  const WeaponData weapon(11, 12, 13, 14, 15, true, false, {{16, 2}, {17, 3}}, 18);
  EXPECT_EQ(weapon.itemID, 11);
  EXPECT_EQ(weapon.iconID, 12);
  EXPECT_EQ(weapon.atk, 13);
  EXPECT_EQ(weapon.add, 14);
  EXPECT_EQ(weapon.exp, 15);
  EXPECT_TRUE(weapon.soubiFlag);
  EXPECT_FALSE(weapon.lockFlag);
  ASSERT_EQ(weapon.skill.size(), 2u);
  EXPECT_EQ(weapon.skill[1].skillID, 17);
  EXPECT_EQ(weapon.skill[1].show_chr, 3);
  EXPECT_EQ(weapon.itemListID, 18);
  // The constructor takes neither a name nor the blue mark, so both must start out empty and
  // unset.
  EXPECT_TRUE(weapon.name.empty());
  EXPECT_FALSE(weapon.addColBlue);

  const ArmorData armour(21, 22, 23, 24, 25, false, true, {{26, 27}}, 28);
  EXPECT_EQ(armour.def, 23);
  EXPECT_EQ(armour.add, 24);
  EXPECT_EQ(armour.exp, 25);
  EXPECT_FALSE(armour.soubiFlag);
  EXPECT_TRUE(armour.lockFlag);
  ASSERT_EQ(armour.slot.size(), 1u);
  EXPECT_EQ(armour.slot[0].num, 27);
  EXPECT_FALSE(armour.slot[0].numColBlue);
  EXPECT_EQ(armour.itemListID, 28);
}

// A copy of a record is a record of its own, but the skills and slots are the same arrays.
TEST_F(EquipmentRecords, ACopySharesTheArraysOfItsRecord) {
  const ArmorData shown = GetShopArmorData(-1, 0);
  ArmorData compared = shown;
  compared.def = 5;
  compared.slot[1].numColBlue = true;
  // The number belongs to the copy, so shown.def stays 0 after compared.def becomes 5. The slot
  // mark does reach shown, although shown is const, because const does not extend to the shared
  // array. Code that marks a compared record therefore marks its source too.
  EXPECT_EQ(shown.def, 0);
  EXPECT_TRUE(shown.slot[1].numColBlue);

  const WeaponData worn = GetShopWeaponData(-1, 0);
  WeaponData copy = worn;
  copy.skill[0].show_chr = 4;
  EXPECT_EQ(worn.skill[0].show_chr, 4);
  EXPECT_TRUE(GetCharaWeaponData(game, -1, 0).skill.empty()) << "an empty slot has no array";
}

TEST_F(EquipmentRecords, TheStatSumsLeaveTheUpgradeLevelOut) {
  game_data_init(game);
  app.scr_hensu[var::kWeaponAttack] = 7;
  app.scr_hensu[var::kArmourDefence] = 9;
  // With a bonus of 7 in place the sum cannot be zero, so the attack comparisons below are not
  // merely zero against zero.
  ASSERT_GE(get_equ_wep_atk(game, 0, 0, -1), 7) << "the weapon's bonus counts";
  for (const int mode : {0, 1}) {
    for (const int add_lv : {-1, 0, 3}) {
      // The longer overload takes an upgrade level as well; -1, 0 and 3 must all give the result
      // of the overload without it.
      EXPECT_EQ(get_equ_wep_atk(game, 0, mode, add_lv, -1), get_equ_wep_atk(game, 0, mode, -1))
          << mode << " " << add_lv;
      EXPECT_EQ(get_equ_amr_def(game, 0, mode, add_lv, 1), get_equ_amr_def(game, 0, mode, 1))
          << mode << " " << add_lv;
    }
  }
  EXPECT_EQ(get_wep_atk(0, 1, 0, 2), 0);
  EXPECT_EQ(shop_wep_atk(0, 1, 0, 2), 0);
  EXPECT_EQ(get_have_seed_max(0, 3), 0);
}

// The list of a slot that holds an item knows that item, whether or not the slot's row for it is
// shown: on the item's own tab every slot has one, off it only the armour, helmet and first
// accessory.
TEST_F(EquipmentRecords, ASlotsListKnowsTheItemWornThereWithOrWithoutItsRow) {
  constexpr int kNoRow = -1, kWorn = 5, kCharacter = 0;
  // The expected first entry of the list by slot, where kNoRow is this test's own mark for no
  // added row. Slot 2, for example, gets 9997 on the item's tab and nothing off it, while slot 3
  // gets 9999 on both.
  constexpr std::array<int, 7> kOnTab = {9999, 9998, 9997, 9999, 9998, 9999, 9999};
  constexpr std::array<int, 7> kOffTab = {kNoRow, kNoRow, kNoRow, 9999, 9998, 9999, kNoRow};
  const int group = GDAT::item_dat_tbl[kWorn].effect;
  for (int slot = 0; slot < 7; ++slot) {
    // The table gives the first variable of a slot, and the character's number is added to it.
    app.scr_hensu[GDAT::soubi_idx_tbl[slot] + kCharacter] = kWorn;
    for (const bool on_tab : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "slot " << slot << (on_tab ? " on" : " off") << " its tab");
      soubi_list_set_sub(game, kCharacter, slot);
      // This count is the baseline without the worn item's row. It has to be read before
      // soubi_list_set, which sets have_item_list_max anew.
      const int candidates = app.have_item_list_max;
      // The tab is chosen by the item's effect value, so group + 1 is a tab the item does not
      // belong to.
      soubi_list_set(game, kCharacter, slot, on_tab ? group : group + 1);
      EXPECT_EQ(app.nowSoubiIdx, kWorn);
      const int row = (on_tab ? kOnTab : kOffTab)[slot];
      if (row == kNoRow) {
        EXPECT_EQ(app.have_item_list_max, candidates);
      } else {
        EXPECT_EQ(app.have_item_list_max, candidates + 1);
        // The added row stands at the front, ahead of the candidates.
        EXPECT_EQ(app.have_item_list[0], row);
      }
    }
    // Emptying the slot checks the -1 answer and also keeps this item from counting as worn when
    // the next slot is tried.
    app.scr_hensu[GDAT::soubi_idx_tbl[slot] + kCharacter] = -1;
    soubi_list_set(game, kCharacter, slot, group);
    EXPECT_EQ(app.nowSoubiIdx, -1) << "an empty slot " << slot;
  }
}

}  // namespace
}  // namespace cathedrion
