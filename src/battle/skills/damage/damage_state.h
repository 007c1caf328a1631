#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

constexpr int kDamageRows = 2000;
constexpr int64_t kMaxDamage = 999'999'999;

// What a queued amount changes, which protections it meets, and how its number is drawn.
namespace damage_kind {
constexpr int kPlain = 0;  // with an amount of 0, a miss
constexpr int kSp = 1;
constexpr int kNormalAttack = 2;
constexpr int kSelfInflicted = 7;  // neither staggers nor counts as a hit
constexpr int kStatus = 8;         // meets no protection, and leaves 1 HP
constexpr int kPopUp = 9;
constexpr int kSpHeal = 10;
constexpr int kFirstParameterChange = 11;  // up to kMindLowered, these have no number
constexpr int kSpeedLowered = 15;          // this and the next three are pop-ups
constexpr int kStrengthLowered = 16;
constexpr int kDefenceLowered = 17;
constexpr int kMindLowered = 18;
constexpr int kSpDrain = 20;
constexpr int kOrdinary = 22;  // the hit of a card
constexpr int kCounter = 24;   // neither reflection nor a barrier answers it
constexpr int kUnprotected = 25;
constexpr int kUncapped = 26;  // nor does it meet a protection
constexpr int kAp = 27;        // from here to kFullAp, but for kLateHp, only shown
constexpr int kHiddenAp = 28;
constexpr int kLateHp = 29;  // changes hit points, but not until the commit
constexpr int kApToo = 30;
constexpr int kHiddenApToo = 31;
constexpr int kFullAp = 32;
constexpr int kSparing = 34;  // leaves 1 HP
constexpr int kSparingToo = 35;
constexpr int kUncounted = 37;  // no hit of a combo
constexpr int kResisted = 38;   // a pop-up
}  // namespace damage_kind

// A row of the damage queue.
struct QueuedDamage {
  int16_t target = kNoBattler;  // kNoBattler marks a free row
  int16_t attacker = 0;
  int16_t kind = 0;         // a `damage_kind`
  int16_t time = -1;        // frames for which its number still shows, -1 once it is gone
  int16_t wait = 0;         // frames before it shows
  int16_t place = 0;        // its row of `multi_dam_pos`
  int16_t total_time = -1;  // what `time` started from
  int16_t shown = 0;        // frames for which it has shown
};

// Damage on its way from a card to the hit points.
struct DamageState {
  std::array<QueuedDamage, kDamageRows> req_dam_tbl{};  // the queue
  std::array<int64_t, kDamageRows> req_dam_tbl_num{};   // each row's amount, below 0 for damage
  int16_t dam_req_idx_max{};                            // one past the last row taken
  PerBattler<int8_t> dam_draw_position{};               // the place of a battler's next number
  std::array<std::array<std::array<int8_t, 3>, 9>, kDamageRows> btl_dam_moji{};  // rows' digits
  int32_t brakeChkEndDamIdx{};                            // rows checked for a break
  std::array<int64_t, kDamageRows> shiled_dam_num_tbl{};  // what shields absorbed, in order
  int32_t shiled_dam_num_cnt{};                           // how many entries that has

  int64_t btl_damage_point{};                     // the amount in work
  int64_t btl_damage_point_keep{};                // the card's own hit, before the protections
  int64_t all_damage_point{};                     // what a normal attack dealt in all
  PerBattler<int64_t> dam_keep_tbl{};             // damage held back for each battler
  PerBattler<int64_t> btl_chr_one_turn_damage{};  // what it has taken in this turn
  PerBattler<int16_t> over_kill_num{};            // hits that it took after it was down
  PerBattler<bool> btl_kaihi_flg{};               // it evades magic
  PerBattler<bool> btl_bkaihi_flg{};              // it evades other skills
  int32_t turn_kotei_dam_num{};                   // the damage of `chr_flg3::kFixedDamage`
  bool IsTurnBtlDamageZero{};                     // no enemy has taken damage in this turn
  bool btl_damage_flg{};                          // a treasure box has
  std::array<int8_t, 2> diesVaule{};              // the die of each hit
  int32_t btl_keep_sp{}, btl_keep_bp{};  // the user's skill and action points before it paid
  std::array<int32_t, 3> efe_ofs_pos{};  // added to the place of the next effect

  int16_t skl_combo_num{};           // the hits of the acting side
  int16_t skl_combo_draw_num{};      // as shown
  int16_t skl_combo_draw_num_sub{};  // those whose numbers have appeared
  bool skl_combo_num_flg{};          // a card has added to them in this turn

  int64_t keep_use_hp_num{};               // what cards have dealt to their users in this turn
  PerBattler<int32_t> btl_chr_self_dam{};  // to each of them, while a relic counts it
  int32_t btl_chr_self_dam_total{};        // the part that this relic has not answered yet
  bool okaesiShiledFlg{};                  // a relic's shields for it are due
  PerBattler<int32_t> okaesiShiledNum{};   // how large
  int32_t lack_cost{};                     // the mana that was missing for the card in use

  bool isBombFlg{};            // a bomb in the hand is armed
  int32_t isBombDam{};         // its damage
  int32_t tefudaBombIdx = -1;  // its slot
  bool addYakedoFlg{};         // a flame shield was hit
  int32_t addYakedoCnt{};      // so often
  int32_t addYakedoIdx{};      // on this battler
  int32_t addYakedoMax{};      // and gives so many burns for each hit

  // Relic damage that follows the action: for ailments on the party and on enemies, for an attack
  // without power, and for an exile.
  int32_t furyoDamage{}, furyoEmyDamage{}, powerZeroDamage{}, jyogaiDamage{};
  bool isFastDamDisable{};     // a relic has blocked the run's first hit
  int32_t hihou_nuno_dam{};    // damage queued on the party in this turn
  bool hihou_nuno_flg{};       // the relic that answers it has given its shield in this run
  bool hihou_zero_draw_flg{};  // mana has run out in this turn, for which a relic draws
  bool isKoukaBochiManaUse{};  // a relic has paid for a discarded pair in this turn

  // Linked attacks, covering and breaks, which are reset but never happen.
  PerBattler<int8_t> renkei_atk_chr_idx{};
  PerBattler<int16_t> renkei_wait{}, kabau_wait_st{}, kabau_wait_add{};
  PerBattler<std::array<bool, 6>> renkei_atk_hit_flg{}, renkei_atk_clr_flg{};
  PerPartySlot<int8_t> kabau_dam_draw_wait{};
  PerBattler<int16_t> breakSkillKeepTbl{}, breakSkillKeepTarget{};
  PerBattler<bool> buki_kouka_chk_flg{};
  PerEnemy<int32_t> BtlEmyNo{};
  std::array<int32_t, 3> AvengeParUp{};
};

}  // namespace cathedrion
