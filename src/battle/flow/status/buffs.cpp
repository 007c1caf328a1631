/*
 * Sets and queries the battlers' three flag words, and takes buffs, loans and one-turn effects
 * back. The flag setters also raise attack_hit_flg, which the ailment code shares. Removal has
 * three depths: BtlStatUpDelete strips buffs but leaves lowerings, BtlChrOtherFlgOff ends what
 * lasts for a turn and returns what was lent or held back, and BtlChangeParameterClear wipes a
 * battler back to its kept base values.
 */
#include "battle/flow/status/buffs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ranges>
#include <utility>

#include "battle/cards/piles/changes.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/effect_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// BtlShieldAdd clamps to this, relic bonus included.
constexpr int kMaxShield = 99;

// One battler with one of the bits is enough; the mask is not required as a whole.
bool SideHasBits(gameSystem& game, const PerBattler<int32_t>& words, int32_t bits, int side) {
  return std::ranges::any_of(BattlersOfSide(game, side),
                             [&](int battler) { return words[battler] & bits; });
}

// Clears bits of a word, and says whether any was set.
bool TakeBits(int32_t& word, int32_t bits) {
  const bool had = word & bits;
  word &= ~bits;
  return had;
}

// Gives enemies back the strength and speed taken from them and the HP held back. std::exchange
// empties each store as it is read, so nothing is returned twice.
void RestoreEnemiesAtTurnEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  int wait = 0;
  for (int battler : EnemyBattlers(game)) {
    if (TakeBits(app.btl_chr_flg2[battler], chr_flg2::kDownsDeepened)) {
      // The stored change is negated to undo it: a kept -3 is raised by 3.
      RaiseParameter(game, battler, param_change::kStrengthUp,
                     -std::exchange(app.tyoutin_add_str[battler], 0), wait);
      RaiseParameter(game, battler, param_change::kSpeedUp,
                     -std::exchange(app.tyoutin_add_agl[battler], 0), wait + kStatusStagger);
      // Strength and speed take one stagger step each, so the next restored enemy starts two steps
      // later and the effects don't overlap.
      wait += 2 * kStatusStagger;
    }
    if (TakeBits(app.btl_chr_flg2[battler], chr_flg2::kHpHeldBack)) {
      RestoreHp(game, battler, std::exchange(app.btl_chr_hp_half_keep[battler], 0));
    }
  }
}

}  // namespace

// Adds to the flags already set. Raising attack_hit_flg reports that the action had an effect,
// even if the bits were there before.
void BtlChrFlgSet(gameSystem& game, int battler, int32_t bits) {
  game.gameLibWork.btl_chr_flg[battler] |= bits;
  game.gameLibWork.attack_hit_flg = true;
}

void BtlChrFlgSet2(gameSystem& game, int battler, int32_t bits) {
  game.gameLibWork.btl_chr_flg2[battler] |= bits;
  game.gameLibWork.attack_hit_flg = true;
}

void BtlChrFlgSet3(gameSystem& game, int battler, int32_t bits) {
  game.gameLibWork.btl_chr_flg3[battler] |= bits;
  game.gameLibWork.attack_hit_flg = true;
}

bool BtlChrFlgChk(gameSystem& game, int32_t bits, int side) {
  return SideHasBits(game, game.gameLibWork.btl_chr_flg, bits, side);
}

bool BtlChrFlgChk2(gameSystem& game, int32_t bits, int side) {
  return SideHasBits(game, game.gameLibWork.btl_chr_flg2, bits, side);
}

bool BtlChrFlgChk3(gameSystem& game, int32_t bits, int side) {
  return SideHasBits(game, game.gameLibWork.btl_chr_flg3, bits, side);
}

void BtlShieldAdd(gameSystem& game, int battler, int amount) {
  auto& app = game.gameLibWork;
  // A zero amount leaves at once, without the relic bonus, the effect or isShieldAdd.
  if (amount == 0) return;
  if (amount > 0 && !IsEnemy(game, battler))
    amount += HihouKoukaChk(game, relic::kShieldBonus, true);
  // The relic adds to party gains, not to losses. A shield of 95 with 8 gained and a bonus of 2
  // would be 105 and stops at 99; a shield of 5 that loses 8 stops at 0.
  app.btl_chr_shield[battler] = std::clamp(app.btl_chr_shield[battler] + amount, 0, kMaxShield);
  ShieldEfeReq(game, battler, 0);
  app.isShieldAdd = true;
}

// Counts kinds of buff, not their size. With strength up, a shield of 12 and resistance the result
// is 3 if all is set, else 1. Defence and mind raises are not counted in either case.
int GetBtlBuffValue(gameSystem& game, int battler, bool all) {
  constexpr int32_t kThirdWordBuffs = chr_flg3::kNullify | chr_flg3::kResistance |
                                      chr_flg3::kFlameShield | chr_flg3::kBarrier |
                                      chr_flg3::kPoisonHeals | chr_flg3::kShieldKept;
  const auto& app = game.gameLibWork;
  const int raised = std::popcount<uint32_t>(app.btl_chr_stat[battler] &
                                             (ailment::kSpeedUp | ailment::kStrengthUp));
  if (!all) return raised;
  return raised + (app.btl_chr_shield[battler] > 0) +
         ((app.btl_chr_flg[battler] & chr_flg::kReflect) != 0) +
         std::popcount<uint32_t>(app.btl_chr_flg3[battler] & kThirdWordBuffs);
}

bool IsBtlEnemyBuff(gameSystem& game, bool all) {
  return std::ranges::any_of(EnemyBattlers(game), [&](int battler) {
    // Enemies without HP are passed over, so flags left on a fallen one don't count.
    return HasHp(game, battler) && GetBtlBuffValue(game, battler, all) > 0;
  });
}

// Strips raises, shield and protective flags together with the counters or amounts that go with
// them.
void BtlStatUpDelete(gameSystem& game, int battler) {
  static constexpr std::array<std::pair<int32_t, int>, 4> kRaises{{
      {ailment::kStrengthUp, status_counter::kStrength},
      {ailment::kSpeedUp, status_counter::kSpeed},
      {ailment::kDefenceUp, status_counter::kDefence},
      {ailment::kMindUp, status_counter::kMind},
  }};
  auto& app = game.gameLibWork;
  const auto reset = [&](int counter) { BtlStatusCounterSet(game, battler, counter, 0, 0); };
  for (const auto& [bit, counter] : kRaises) {
    // A parameter's raise and lowering share one change and one counter, so a parameter that isn't
    // raised must be skipped; otherwise a lowering would lose its amount.
    if (!(app.btl_chr_stat[battler] & bit)) continue;
    BtlStatusFlgOff(game, battler, bit);
    // BtlStatusFlgOff zeroes the change but has no entry for the parameter counters.
    reset(counter);
  }
  if (app.btl_chr_flg[battler] & chr_flg::kReflect) BtlReflectAndMukouFlgReset(game, battler);
  app.btl_chr_shield[battler] = 0;

  int32_t& flags = app.btl_chr_flg3[battler];
  flags &= ~(chr_flg3::kShieldKept | chr_flg3::kPoisonHeals);
  if (TakeBits(flags, chr_flg3::kResistance)) reset(status_counter::kResistance);
  if (TakeBits(flags, chr_flg3::kNullify)) reset(status_counter::kNullify);
  // The barrier keeps its amount in kotei_hansya_num instead of a status counter.
  if (TakeBits(flags, chr_flg3::kBarrier)) app.kotei_hansya_num[battler] = 0;
  if (TakeBits(flags, chr_flg3::kFlameShield)) {
    reset(status_counter::kFlameShield);
    app.addYakedoFlg = false;
  }
}

// The family is spread over all three flag words, so clearing one word would leave part of it
// active.
void BtlReflectAndMukouFlgReset(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg[battler] &= ~chr_flg::kReflectFamily;
  app.btl_chr_flg2[battler] &= ~chr_flg2::kReflectFamily;
  app.btl_chr_flg3[battler] &= ~chr_flg3::kReflectFamily;
}

// Ends what a battler has for one turn. It also restores the enemies, whichever battler is passed.
void BtlChrOtherFlgOff(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, battler)) app.btl_add_mana[battler] = 0;
  // The percentage is one value for the whole game, so it is reset only when this battler held the
  // flag that goes with it.
  if (TakeBits(app.btl_chr_flg2[battler], chr_flg2::kNextAttackUp)) app.next_dam_up_per = 0;
  app.btl_chr_flg2[battler] &=
      ~(chr_flg2::kSupportCostDown | chr_flg2::kSpearCastTwice | chr_flg2::kHitsWholeSide |
        chr_flg2::kNoSelfDamage | chr_flg2::kDealsNothing);
  app.btl_chr_flg3[battler] &=
      ~(chr_flg3::kDearCardsCostDown | chr_flg3::kCardReturnsToDeck | chr_flg3::kGamblesSucceed);
  // turn_keiyaku_flg is tested before TakeBits, so a contract that isn't limited to the turn keeps
  // its flag and its partner.
  if (app.turn_keiyaku_flg && TakeBits(app.btl_chr_flg3[battler], chr_flg3::kContract)) {
    app.chr_keiyaku_tag[battler] = kNoBattler;
    app.turn_keiyaku_flg = false;
  }
  RestoreEnemiesAtTurnEnd(game);

  // Takes back strength that a relic lent. The store is emptied first, and the loan goes in
  // negated because lowerings are negative: 3 lent is lowered by -3.
  if (const int lent = std::exchange(app.hihou_add_str[battler], 0); lent != 0) {
    LowerParameter(game, battler, param_change::kStrengthDown, -lent, kNumberLag, 1);
  }
  // These relics count within a turn, so the counts of those in effect start again from 0.
  for (int counted : {relic::kManaPerExiles, relic::kManaPerCardsUsed, relic::kManaPerDiscards}) {
    if (HihouKoukaChk(game, counted) != 0) BtlHihouDataUpdate(game, counted, 0);
  }
  if (app.btl_chr_flg3[battler] & chr_flg3::kRaised) {
    BtlStatusCounterCtrl(game, ActingBattler(game), status_counter::kRaised, chr_flg3::kRaised,
                         status_word::kFlg3);
  }
  BtlTurnEndCardFlgFlg(game);
}

// With knock_out, the flags that matter after a fall are kept: coming back, nature, death burst
// and granted revivals. Otherwise the mask is 0 and all three words are emptied.
void BtlChangeParameterClear(gameSystem& game, int battler, bool knock_out) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg[battler] &= knock_out ? chr_flg::kComesBack : 0;
  app.btl_chr_flg2[battler] &= knock_out ? chr_flg2::kNature | chr_flg2::kDeathBurst : 0;
  app.btl_chr_flg3[battler] &= knock_out ? chr_flg3::kAnyRevivalGranted : 0;
  ClearEntry(battler, app.btl_chr_stat, app.btl_chr_add_str, app.btl_chr_add_def,
             app.btl_chr_add_agl, app.btl_chr_add_mnd, app.btl_chr_add_mdef, app.btl_chr_add_str2,
             app.btl_chr_add_def2, app.btl_chr_add_agl2, app.btl_chr_add_mnd2,
             app.btl_chr_add_mdef2, app.btl_chr_atk2, app.btl_chr_atk3, app.btl_chr_def2,
             app.btl_chr_def3, app.btl_chr_mnd2, app.btl_chr_mnd3, app.btl_chr_mdef2,
             app.btl_chr_mdef3, app.btl_chr_agl2, app.btl_chr_agl3, app.paraDownSum,
             app.btl_chr_turn, app.btl_chr_shield, app.btl_chr_stat_counter,
             app.btl_stat_chk_start_cnt, app.btl_stat_chk_max_cnt);

  app.btl_chr_alpha[battler] = 100;
  app.btl_chr_alpha_now[battler] = 1;
  // Current values are copied back from the kept ones, which undoes changes written straight into
  // them.
  app.btl_chr_atk[battler] = app.btl_chr_atk_keep[battler];
  app.btl_chr_def[battler] = app.btl_chr_def_keep[battler];
  app.btl_chr_mnd[battler] = app.btl_chr_mnd_keep[battler];
  app.btl_chr_mdef[battler] = app.btl_chr_mdef_keep[battler];
  app.btl_chr_agl[battler] = app.btl_chr_agl_keep[battler];
  app.btlEmyPowerUpLv = 0;
}

int BtlHitogataRinsetuCountGet(gameSystem& game, int battler, int doll_kind) {
  const auto& app = game.gameLibWork;
  if (IsEnemy(game, battler)) return 0;
  // Dolls are looked for after the party, up to btl_chr_max: with a party of 3 and a maximum of 5,
  // places 3 and 4 are checked. std::max keeps the end from falling before the start, which would
  // make the range invalid.
  return std::ranges::count_if(
      std::views::iota(PartyCount(game), std::max<int>(PartyCount(game), app.btl_chr_max)),
      [&](int other) {
        return IsLivingDoll(game, other) && app.btl_hitogata_idx[other] == doll_kind &&
               IsBtlAreaRinsetu(app.btl_chr_area[battler], app.btl_chr_area[other]);
      });
}

bool HihouEnemyFuryouDataCtrl(gameSystem& game, int relic_effect, int amount, int threshold,
                              bool self_given) {
  // The self_given test comes first, so an ailment the party gave itself doesn't advance the
  // relic's count.
  return !self_given && HihouDataCtrl(game, relic_effect, amount, threshold);
}

bool IsBtlChr(gameSystem& game, int battler) { return !IsEnemy(game, battler); }

bool IsBtlChara(gameSystem& game, int battler, int character) {
  // The character is looked up only after IsBtlPlayer has accepted the battler.
  return IsBtlPlayer(game, battler) && GetCharaID(game, battler) == character;
}

}  // namespace cathedrion
