/*
 * Computes party members' stats from three stored layers and writes the results back to the save
 * variables. `LayersOf` finds the layers of one stat, and the other functions read or change them
 * through it. A change to the base or added layer is followed by a new bonus layer or a cut to the
 * cap, and only then are HP and MP refilled or limited, since they depend on the finished maxima.
 * The level must be stored before `lvup_dat_set` runs, because base values and the experience step
 * are looked up from it.
 */
#include "shell/party/parameters.h"

#include <algorithm>

#include "data/card_tables.h"
#include "data/party_tables.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

constexpr int kLastLevel = 98;
constexpr int kExpPerLevel = 100;

bool HasParameters(int chr) { return chr >= 0 && chr < kMemberPlaces; }
// Only the starting members have growth tables. Other places can hold stats, but their base is not
// derived from a level.
bool HasLevelTables(int chr) { return chr >= 0 && chr < kStartingMembers; }
bool IsLayeredStat(int stat) { return stat >= 0 && stat < party_stat::kLayered; }

// One value in the save variables: 16 bits, or 32 when it has a high half.
class SavedValue {
 public:
  // Marks a 16-bit value; it can't be mistaken for a real index, as those are not negative.
  static constexpr int kNoHighHalf = -1;

  SavedValue(Variables& variables, int low, int high)
      : variables_(variables), low_(low), high_(high) {}

  int Get() const {
    return high_ == kNoHighHalf ? variables_[low_] : sint_get2(variables_, low_, high_);
  }

  // `const` because the object is only a view: the write goes to the save variables, and later
  // reads through any view of the same place see it.
  void Set(int value) const {
    if (high_ == kNoHighHalf) {
      variables_[low_] = static_cast<int16_t>(value);
    } else {
      sint_set2(variables_, low_, high_, value);
    }
  }

 private:
  Variables& variables_;
  int low_;
  int high_;
};

// The three layers of one member's stat.
struct StatLayers {
  SavedValue base;
  SavedValue added;
  SavedValue bonus;
  int cap;

  int Permanent() const { return base.Get() + added.Get(); }
  int Sum() const { return Permanent() + bonus.Get(); }
  int Capped() const { return std::min(Sum(), cap); }

  // The bonus gives way so that the permanent part stays intact: with a cap of 9999, base 6000,
  // added 3500 and bonus 800, the bonus becomes 499. It turns negative if the permanent part alone
  // exceeds the cap.
  void AbsorbExcessInBonus() const {
    if (Sum() > cap) bonus.Set(cap - Permanent());
  }
};

StatLayers LayersOf(gameSystem& game, int chr, int stat) {
  // Maximum HP can reach 99999, which does not fit 16 bits, so only this stat uses the high
  // halves. Callers check member and stat first, as the table lookups here do not.
  const bool wide = stat == party_stat::kMaxHp;
  const auto layer = [&](int low, int high) {
    return SavedValue(game.gameLibWork.scr_hensu, low + chr,
                      wide ? high + chr : SavedValue::kNoHighHalf);
  };
  return {layer(GDAT::stat_idx[stat], var::kBaseMaxHpHigh),
          layer(GDAT::add_stat_idx[stat], var::kAddedMaxHpHigh),
          layer(GDAT::add_stat2_idx[stat], var::kBonusMaxHpHigh), wide ? kMaxHpCap : kStatCap};
}

SavedValue CurrentHp(gameSystem& game, int chr) {
  return {game.gameLibWork.scr_hensu, var::kHpLow + chr, var::kHpHigh + chr};
}

int BaseAtOwnLevel(gameSystem& game, int chr, int stat) {
  return lv_base_data_get(stat, chr, game.gameLibWork.scr_hensu[var::kLevel + chr]);
}

void RefillHp(gameSystem& game, int chr) {
  CurrentHp(game, chr).Set(chr_para_get(game, chr, party_parameter::kMaxHp));
}

void LimitMp(gameSystem& game, int chr) {
  int16_t& mp = game.gameLibWork.scr_hensu[var::kMp + chr];
  // MP is only ever lowered here, never filled up.
  mp = static_cast<int16_t>(std::min<int>(mp, chr_para_get(game, chr, party_parameter::kMaxMp)));
}

int StatWithGear(gameSystem& game, int chr, int stat, int gear_bonus) {
  if (!HasParameters(chr)) return 0;
  return LayersOf(game, chr, stat).Sum() + game.gameLibWork.scr_hensu[gear_bonus + chr];
}

}  // namespace

int statDataGet(int lv, int getStat) {
  if (!IsLayeredStat(getStat)) return 0;
  // HP grows with every level, the other stats in steps of five: stored level 8 gives 9 / 5 = 1
  // step and level 9 gives 2.
  const int growth = getStat == party_stat::kMaxHp
                         ? GDAT::ch_LvupParameter.hp_per_level * lv
                         : (lv + 1) / 5 * GDAT::ch_LvupParameter.points_per_five_levels;
  return growth + GDAT::stat_tbl[0][getStat];
}

int lv_base_data_get(int get_stat, int idx, int lv) {
  if (!HasLevelTables(idx) || !IsLayeredStat(get_stat)) return 0;
  // Multiplying before dividing keeps the precision: 115 percent of 57 is 6555 / 100 = 65, while
  // 57 / 100 first would give 0.
  return GDAT::chr_stat_hosei[idx][get_stat] +
         GDAT::lvup_par_tbl[idx][get_stat] * statDataGet(lv, get_stat) / 100;
}

void lvup_dat_set(gameSystem& game, int idx, int exp_flg) {
  if (!HasLevelTables(idx)) return;
  for (int stat = 0; stat < party_stat::kLayered; ++stat) {
    LayersOf(game, idx, stat).base.Set(BaseAtOwnLevel(game, idx, stat));
    // Adding 0 changes nothing by itself, but runs the cap check and the bonus recomputation on
    // the new base.
    stat_add_set(game, idx, stat, 0, layer_change::kAdd);
  }
  // Waits until every stat is done, since it needs the final maximum HP. MP is not raised.
  RefillHp(game, idx);

  auto& variables = game.gameLibWork.scr_hensu;
  // The step takes two variables per member, hence the offset of 2 * idx below. `kKeep` matches
  // neither case and leaves it alone.
  const int step = GetNextExp(variables[var::kLevel + idx]);
  if (exp_flg == exp_step::kAdd) sint_add(variables, var::kNextExp + 2 * idx, step);
  if (exp_flg == exp_step::kSet) sint_set(variables, var::kNextExp + 2 * idx, step);
}

void stat_add_set(gameSystem& game, int chr, int idx, int num, int mode) {
  if (!HasParameters(chr) || !IsLayeredStat(idx)) return;
  const StatLayers layers = LayersOf(game, chr, idx);
  if (mode == layer_change::kAdd) {
    layers.added.Set(layers.added.Get() + num);
    // Past the cap, the base shrinks rather than the added part: base 9000 with 1200 added becomes
    // base 8799, for a total of 9999.
    if (layers.Permanent() > layers.cap) layers.base.Set(layers.cap - layers.added.Get());
    // This does not loop back, because `all_stat_add` calls the other overload of `stat_add_set`.
    all_stat_add(game, chr, hp_refill::kKeep);
  } else if (mode == layer_change::kSet) {
    layers.added.Set(num);
  } else if (idx >= party_stat::kStr && HasLevelTables(chr)) {
    // Any other mode restores the base from the level tables, but only for STR and the stats after
    // it; HP and MP keep theirs.
    layers.base.Set(BaseAtOwnLevel(game, chr, idx));
  }
  layers.AbsorbExcessInBonus();
  if (idx == party_stat::kMaxMp) LimitMp(game, chr);
}

// Nothing that the party can wear or carry gives a bonus.
void stat_add_set(gameSystem&, int, StatBonuses& par, StatBonuses& add, StatBonuses& parAdd) {
  // All three arrays must be filled, as the caller passes them uninitialised.
  par = add = parAdd = {};
}

void all_stat_add(gameSystem& game, int chr, int hp_mode) {
  if (!HasParameters(chr)) return;
  StatBonuses percent, flat, minimum;
  stat_add_set(game, chr, percent, flat, minimum);

  for (int stat = 0; stat < party_stat::kLayered; ++stat) {
    const StatLayers layers = LayersOf(game, chr, stat);
    // The percentage applies to base and added only, so repeated calls replace the bonus and do
    // not compound it.
    const int bonus = flat[stat] + percent[stat] * layers.Permanent() / 100;
    layers.bonus.Set(LowHoseiGet(bonus, minimum[stat], percent[stat] + flat[stat]));
    layers.AbsorbExcessInBonus();
  }
  // Comes after the loop so that both maxima already include the new bonus.
  if (hp_mode == hp_refill::kRefill) {
    RefillHp(game, chr);
    LimitMp(game, chr);
  }

  for (const auto& [gear, stat] : {std::pair{party_stat::kWeaponAttack, party_stat::kStr},
                                   std::pair{party_stat::kArmourDefence, party_stat::kVit}}) {
    // Gear bonuses are taken from the full sum of STR or VIT, which is why they wait for the
    // layers above.
    const int bonus = percent[gear] * LayersOf(game, chr, stat).Sum() / 100;
    game.gameLibWork.scr_hensu[GDAT::add_stat_idx[gear] + chr] =
        static_cast<int16_t>(LowHoseiGet(bonus, minimum[gear], percent[gear]));
  }
}

int chr_para_get(gameSystem& game, int chr, int mode) {
  if (!HasParameters(chr)) return 0;
  const auto capped = [&](int stat) { return LayersOf(game, chr, stat).Capped(); };
  switch (mode) {
    case party_parameter::kAttack:
    // Attack and defence are plain STR and VIT here; `get_equ_wep_atk` and `get_equ_amr_def` are
    // the ones that add the gear bonus, without a cap.
    case party_parameter::kStr: return capped(party_stat::kStr);
    case party_parameter::kDefence:
    case party_parameter::kVit: return capped(party_stat::kVit);
    case party_parameter::kInt: return capped(party_stat::kInt);
    case party_parameter::kSpd: return capped(party_stat::kSpd);
    case party_parameter::kHp: return std::min(CurrentHp(game, chr).Get(), kMaxHpCap);
    case party_parameter::kMp:
      return std::min<int>(game.gameLibWork.scr_hensu[var::kMp + chr], kStatCap);
    case party_parameter::kMaxHp: return capped(party_stat::kMaxHp);
    case party_parameter::kMaxMp: return capped(party_stat::kMaxMp);
    default: return 0;
  }
}

int get_equ_wep_atk(gameSystem& game, int chr, int mode, int /*wep_LR*/) {
  return mode == 0 ? StatWithGear(game, chr, party_stat::kStr, var::kWeaponAttack) : 0;
}

int get_equ_amr_def(gameSystem& game, int chr, int mode, int /*helm_chk*/) {
  return mode == 0 ? StatWithGear(game, chr, party_stat::kVit, var::kArmourDefence) : 0;
}

int get_stat(gameSystem& game, int chr, int idx, int mode) {
  if (!HasParameters(chr) || !IsLayeredStat(idx)) return 0;
  const StatLayers layers = LayersOf(game, chr, idx);
  if (mode == stat_sum::kBaseAndAdded) return layers.Permanent();
  if (mode == stat_sum::kAllLayers) return layers.Sum();
  // Uses the table value for the current level, not the stored base, which may have been lowered
  // to fit the cap. Without level tables that part is 0.
  return BaseAtOwnLevel(game, chr, idx) + layers.added.Get();
}

void stat_add_all_reset(gameSystem& game) {
  for (const int layer : GDAT::add_stat_idx) {
    for (int chr = 0; chr < kStartingMembers; ++chr) {
      // The high half belongs to maximum HP alone; clearing it again for each other stat does no
      // harm because the value is 0. Base and bonus are not recomputed here.
      sint_set2(game.gameLibWork.scr_hensu, layer + chr, var::kAddedMaxHpHigh + chr, 0);
    }
  }
}

void MaxHpAdd(gameSystem& game, int chr, int statAdd) {
  if (!HasParameters(chr)) return;
  stat_add_set(game, chr, party_stat::kMaxHp, statAdd, layer_change::kAdd);
  const SavedValue hp = CurrentHp(game, chr);
  // A negative change leaves current HP as it is.
  if (statAdd > 0) hp.Set(hp.Get() + statAdd);
}

int MakenLvGet(gameSystem& game) { return game.gameLibWork.scr_hensu[var::kDemonSwordLevel]; }

int MaxApGet(gameSystem& game) {
  const int last = static_cast<int>(GDAT::maxApAddTbl.size()) - 1;
  // The level is clamped to the table, so one beyond its end gives the last entry.
  return GDAT::maxApAddTbl[std::clamp(MakenLvGet(game), 0, last)];
}

// Levels count from 0, so 97 still needs 100, and 98, the last, needs nothing.
int GetNextExp(int lv) { return lv < kLastLevel ? kExpPerLevel : 0; }

int LowHoseiGet(int num, int lowMax, int zeroChkNum) {
  // With 3, a minimum of 5 and a check value of 10 the result is 5; with a check value of 0 it
  // stays 3, so a stat without any bonus is not lifted to the minimum.
  return zeroChkNum == -1 || zeroChkNum > 0 ? std::max(num, lowMax) : num;
}

}  // namespace cathedrion
