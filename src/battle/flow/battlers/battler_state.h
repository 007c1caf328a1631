#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

constexpr int kEnemySkillSlots = 5;
constexpr int kNoEnemySkill = -120;  // an empty slot of `btl_emy_skill`

// Who takes part in the battle: where each battler stands and what it is made of.
struct BattlerState {
  int16_t btl_ply_max{};       // slots of the party's side, which is the first enemy's battler
  int16_t btl_ply_kara_num{};  // those of them that no member fills
  int16_t btl_chr_max{};       // battler slots in use
  int16_t btl_emy_all_max{};   // enemies created
  int16_t btl_emy_max{};       // enemies alive
  int16_t btl_ply_death{};     // party slots that are down or empty
  int16_t btl_chr_death{};     // battler slots that are down or empty
  int8_t player_max{};         // filled places of the formation
  int32_t btl_chr_lv_ave{};    // the party's average level + 1
  int16_t btl_emy_max_lv{};    // the highest level among the enemies

  PerBattler<int16_t> btl_chr_area{};        // anchor area, kNoArea for none
  PerBattler<int16_t> btl_chr_death_area{};  // the area in which it fell
  PerBattler<int16_t> btl_chr_pos{};         // its `battle_row`
  PerBattler<int16_t> btl_chr_pos_keep{};    // the row in which it began the battle
  PerBattler<int16_t> btl_chr_size{};        // its `size_class`
  PerBattler<int16_t> btl_chr_lv{};          // level
  PerBattler<int16_t> btl_chr_turn{};        // turns taken
  PerBattler<int16_t> btl_hitogata_idx{};    // the kind of a doll
  PerBattler<int16_t> btl_master_idx{};      // the battler that a doll belongs to
  PerBattler<int16_t> btl_chr_skill{};       // the card or skill that it has prepared
  PerBattler<int8_t> btl_chr_skill_tag{};    // the area that it aims at

  PerBattler<int32_t> btl_chr_hp{};         // hit points
  PerBattler<int32_t> btl_chr_hp_write{};   // hit points as shown
  PerBattler<int32_t> btl_chr_hp_max{};     // their maximum
  PerBattler<int32_t> btl_chr_hp_keep{};    // a member's hit points at the start of the battle
  PerBattler<int32_t> btl_chr_sp{};         // skill points
  PerBattler<int32_t> btl_chr_sp_write{};   // skill points as shown
  PerBattler<int32_t> btl_chr_sp_max{};     // their maximum
  PerBattler<int32_t> btl_chr_bp_write{};   // a member's action points as shown
  PerPartySlot<int8_t> btl_ply_mana{};      // mana
  PerPartySlot<int8_t> btl_ply_mana_max{};  // what a turn starts with
  PerPartySlot<int8_t> btl_ply_zoku{};      // element

  // Each parameter as it stands, two further terms that are added to it, and its value at creation.
  PerBattler<int16_t> btl_chr_atk{}, btl_chr_atk2{}, btl_chr_atk3{}, btl_chr_atk_keep{};
  PerBattler<int16_t> btl_chr_def{}, btl_chr_def2{}, btl_chr_def3{}, btl_chr_def_keep{};
  PerBattler<int16_t> btl_chr_mnd{}, btl_chr_mnd2{}, btl_chr_mnd3{}, btl_chr_mnd_keep{};
  PerBattler<int16_t> btl_chr_mdef{}, btl_chr_mdef2{}, btl_chr_mdef3{}, btl_chr_mdef_keep{};
  PerBattler<int16_t> btl_chr_agl{}, btl_chr_agl2{}, btl_chr_agl3{}, btl_chr_agl_keep{};
  PerBattler<int16_t> btl_chr_watk{};  // weapon attack
  PerBattler<int16_t> paraDownSum{};   // the sum of the lowerings that it has suffered

  PerBattler<int16_t> btl_chr_img_no{};                   // an enemy's model, -1 for a party member
  PerBattler<int16_t> btl_chr_col_no{};                   // the model's colour variant
  PerBattler<int16_t> btl_chr_width{}, btl_chr_height{};  // its box on the screen
  PerBattler<int16_t> btl_chr_pos_ofs_x{}, btl_chr_pos_ofs_y{};  // that box's offset
  PerBattler<std::array<float, 3>> btl_chr_scale{};              // the model's scale
  PerBattler<std::array<float, 3>> btl_chr_scale_kp{};           // the scale at creation
  PerBattler<std::array<float, 3>> btl_chr_col{};                // the model's tint, 0 to 1
  PerBattler<int16_t> btl_chr_alpha{};                           // its opacity in percent
  PerBattler<int8_t> btl_chr_vector{};                           // not 0 while it faces away
  PerPartySlot<std::array<float, 6>> btl_chr_pos_dat{};  // a member's position, then its angles

  PerEnemy<int16_t>
      now_monster_group_tbl{};  // the group's monster for each enemy area, -1 for none
  PerEnemy<MonsterRecord> monster_dat_tbl{};  // each enemy's record
  MonsterRecord monster_dat_tbl_uni{};        // the record of an ally being called
  PerEnemy<int16_t> btl_emy_no{};             // monster id
  PerEnemy<int16_t> btl_emy_lv{};             // base level plus a random step
  PerEnemy<std::u16string> btl_emy_name{};    // name as shown
  PerEnemy<int8_t> btl_emy_zoku{};            // element
  PerEnemy<int8_t> btl_emy_syuzoku{};         // race
  PerEnemy<int16_t> btl_emy_thk{};            // row of the behaviour table
  PerEnemy<std::array<int16_t, kEnemySkillSlots>> btl_emy_skill{};  // its skills
  PerEnemy<int16_t> btl_emy_have_skill_max{};                       // how many of them are real
  PerEnemy<int8_t> btl_emy_atk_tag{};                               // attack target, -1 for none
  PerEnemy<int16_t> mon_set_area_tbl{};                             // anchor area at set-up
  std::array<int8_t, kAreasPerSide> area_emy_idx_tbl{};  // the battler in each enemy area, or -1
  int16_t emy_heni_flg{};                                // an enemy of the group has transformed
  bool big_emy_flg{};                                    // the group holds a giant
  int8_t emy_metal_num{}, emy_iwa_num{};                 // metal and rock enemies in it

  int8_t takara_num{};                   // living treasure enemies that are still shut
  bool emy_taru_iwa_flg{};               // the group holds a treasure enemy
  PerEnemy<int16_t> takara_spd{};        // a shut one's agility
  PerEnemy<bool> kibako_open_chr_flg{};  // it has been opened
  PerEnemy<std::array<int16_t, 9>> takara_item_idx{};     // what it holds, -1 for nothing
  PerEnemy<bool> takara_non_kara_flg{};                   // it is not empty
  PerEnemy<std::array<int16_t, 9>> takara_item_idx_kp{};  // its contents, kept for a retry in pairs
  PerEnemy<std::array<bool, 3>> takara_non_kara_flg_kp{};  // likewise
  std::array<int16_t, 36> takara_get_item_idx{};           // treasure won, -1 for none
  int32_t takara_get_set_idx{};                            // how much of it
  bool isTakaraKarappo{};                                  // the box just opened was empty

  // The groups of a run of battles, three to a row, as they are kept for a retry.
  PerEnemy<std::array<int16_t, 3>> now_monster_group_keep_tbl{}, kp_mon_set_area_tbl{};
  PerEnemy<std::array<bool, 3>> kp_kachin_emy_flg{}, kp_idaten_emy_flg{}, kp_big_emy_flg{};
  PerBattler<std::array<int32_t, 3>> kp_btl_chr_flg3{};

  PerPartySlot<int8_t> auto_brain_hosei_chk{};  // auto battle has adjusted the member's plan
  PerPartySlot<std::array<int8_t, 14>> job_brain_tbl{};  // its leanings in auto battle
  PerPartySlot<int8_t> sort_chr_tbl{};                   // the party in a sorted order
  PerEnemy<int8_t> sort_emy_tbl{};                       // the enemies likewise
  PerPartySlot<int8_t> btl_now_wep_img_idx{};            // the weapon that a member shows
  PerPartySlot<int8_t> btlKillEmyValue{};                // enemies that it has felled
  PerBattler<uint8_t> useSkillTypeTbl{};                 // the kinds of skill on the list's tabs
  std::array<std::u16string, 5> useSkillTabName{};       // their captions
  int32_t useSkillTypeMax{};                             // how many tabs
};

}  // namespace cathedrion
