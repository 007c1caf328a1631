#pragma once

#include <array>

// A party member's level, hit points, magic points and fighting stats. Each stat is the sum of
// three layers: what the level gives, what has been added for good, and a recomputed bonus.
// Members and stats outside their tables are ignored, and read as 0.
namespace cathedrion {

struct gameSystem;

// The stats, as the layers number them.
namespace party_stat {
constexpr int kMaxHp = 0;
constexpr int kMaxMp = 1;
constexpr int kStr = 2;
constexpr int kVit = 3;
constexpr int kInt = 4;
constexpr int kSpd = 5;
constexpr int kLayered = 6;  // how many have all three layers
constexpr int kWeaponAttack = 6;
constexpr int kArmourDefence = 7;
constexpr int kCount = 8;
}  // namespace party_stat

// What `chr_para_get` reads.
namespace party_parameter {
constexpr int kAttack = 0;
constexpr int kDefence = 1;
constexpr int kStr = 2;
constexpr int kVit = 3;
constexpr int kInt = 4;
constexpr int kSpd = 5;
constexpr int kHp = 6;
constexpr int kMp = 7;
constexpr int kMaxHp = 8;
constexpr int kMaxMp = 9;
}  // namespace party_parameter

// What `stat_add_set` does.
namespace layer_change {
constexpr int kSet = 0;
constexpr int kAdd = 1;
constexpr int kResetBase = 2;
}  // namespace layer_change

// What `get_stat` sums.
namespace stat_sum {
constexpr int kAllLayers = 0;
constexpr int kLevelAndAdded = 1;
constexpr int kBaseAndAdded = 2;
}  // namespace stat_sum

// What `lvup_dat_set` does to the experience still needed.
namespace exp_step {
constexpr int kAdd = 0;
constexpr int kKeep = 1;
constexpr int kSet = 2;
}  // namespace exp_step

// What `all_stat_add` does to current HP and MP.
namespace hp_refill {
constexpr int kRefill = 0;
constexpr int kKeep = 1;
}  // namespace hp_refill

constexpr int kMaxHpCap = 99999;
constexpr int kStatCap = 9999;

using StatBonuses = std::array<int, party_stat::kCount>;

// The value of a stat at 0-based level `lv`, before a member's corrections.
int statDataGet(int lv, int getStat);

// The base value of a stat for member `idx` at level `lv`.
int lv_base_data_get(int get_stat, int idx, int lv);

// Recomputes a member's base values for its level, refills its HP and sets the experience step.
void lvup_dat_set(gameSystem& game, int idx, int exp_flg);

// Changes the added layer of stat `idx` by a layer_change mode, and keeps the sum within its cap.
void stat_add_set(gameSystem& game, int chr, int idx, int num, int mode);

// The source of the bonus layer: a percentage, a flat amount and a minimum for each stat.
void stat_add_set(gameSystem& game, int chr, StatBonuses& par, StatBonuses& add,
                  StatBonuses& parAdd);

// Recomputes a member's bonus layer.
void all_stat_add(gameSystem& game, int chr, int hp_mode);

// A finished, capped party_parameter.
int chr_para_get(gameSystem& game, int chr, int mode);

// STR with the weapon's bonus, and VIT with the armour's; 0 unless `mode` is 0.
int get_equ_wep_atk(gameSystem& game, int chr, int mode, int wep_LR);
int get_equ_amr_def(gameSystem& game, int chr, int mode, int helm_chk);

// An uncapped stat_sum of stat `idx`.
int get_stat(gameSystem& game, int chr, int idx, int mode);

// Clears the added layer of the starting members.
void stat_add_all_reset(gameSystem& game);

// Changes maximum HP; a rise also raises current HP.
void MaxHpAdd(gameSystem& game, int chr, int statAdd);

// The level of the demon sword, 0 to 10.
int MakenLvGet(gameSystem& game);

// The party's maximum AP, which grows with the demon sword.
int MaxApGet(gameSystem& game);

// The experience that leads from level `lv` to the next; 0 at the last.
int GetNextExp(int lv);

// `num`, but at least `lowMax` when `zeroChkNum` is -1 or positive.
int LowHoseiGet(int num, int lowMax, int zeroChkNum);

}  // namespace cathedrion
