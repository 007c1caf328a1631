/*
 * Works out what a hit deals, from the power of a card or enemy skill down to what a shield leaves
 * of it. BtlBaceDamageGet joins the user's strength with the power from BtlSkillIryokuGet, which
 * AdjustedPower has already bent by the row's first effect, and passes the result on for the
 * remaining additions and percents. Further helpers answer for evasion, defence and element, and
 * wear shields down. Much is read from the shared game state, so the card in use and the acting
 * battler must be set first.
 */
#include "battle/skills/damage/calculation.h"

#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "economy/secret_room.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kWeaponAttackMode = 3;  // the mode in which the weapon's attack is asked for

// The kept replacement goes first, and only if it is 0 is the table entry of the hand slot used. A
// result of 0 or more is the whole power, without the boost; a negative one means no replacement.
// With 0 kept, an entry of 12 gives 12, while -1 gives the printed power plus the boost.
int ReplacedPower(gameSystem& game, int printed) {
  auto& app = game.gameLibWork;
  int replacement = app.tefudaReplaceKeep;
  if (replacement == 0 && app.tefudaIdx >= 0 && app.tefudaIdx < kHandSlots) {
    replacement = app.power_replace_tbl[app.tefudaIdx];
  }
  return replacement >= 0 ? replacement : printed + GetHimituValue(game, boost::kAttackPower);
}

// param2 is the chance and param3 the percent of the power on a success: power 10 with param3 150
// gives 15.
int LuckyPower(gameSystem& game, const GDAT::CardRow& row, int power) {
  if (!RollPercent(game, row.param2)) return power;
  ShowMessage(game, u"ダメージアップ効果発動！！");
  return power * row.param3 / 100;
}

// Each play counts for one percent of the power, up to param3 plays. Power 20 after 60 plays gives
// 12; after 3 plays the division gives 0, which is lifted to 1.
int PowerByPlayCount(gameSystem& game, const GDAT::CardRow& row, int power) {
  auto& app = game.gameLibWork;
  const int scaled =
      std::min<int>(sint_get(app.scr_hensu, var::kPlayCounterI), row.param3) * power / 100;
  return scaled == 0 ? 1 : scaled;
}

// The stored level is raised by one before it is multiplied: param1 2 and a stored 4 give 10,
// unless param3 is lower.
int CharacterLevelBonus(gameSystem& game, const GDAT::CardRow& row, int actor) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, actor) || GetCharaID(game, actor) < 0) return 0;
  return std::min<int>(row.param1 * (app.scr_hensu[var::kLevel + GetCharaID(game, actor)] + 1),
                       row.param3);
}

int WeaponBonus(gameSystem& game, const GDAT::CardRow& row, int actor) {
  return IsEnemy(game, actor)
             ? 0
             : get_equ_wep_atk(game, actor, kWeaponAttackMode, -1) * row.param1 / 100;
}

// Picks the die by the number of the hit being calculated. Past the end of the dice it yields 0,
// which brings a dice card's power to 0.
int DieOfHit(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.atkCalcCount >= 0 && app.atkCalcCount < std::ssize(app.diesVaule)
             ? app.diesVaule[app.atkCalcCount]
             : 0;
}

// Looks at effect_a alone, so these kinds have no influence on power from the second column.
int AdjustedPower(gameSystem& game, const GDAT::CardRow& row, int power) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  // Must precede the lookups below, which use the actor as an index.
  if (actor == kNoBattler) return power;
  const int hp = app.btl_chr_hp_write[actor];
  const int max_hp = app.btl_chr_hp_max[actor];
  const int raised = power + power * row.param1 / 100;
  switch (row.effect_a) {
    case effect::kPowerByHp: return SafeDiv(power * hp, max_hp);
    case effect::kPowerByLostHp:
    // Adds the lost share of hit points: power 20 at 30 of 120 gives 20 + 20 * 90 / 120 = 35.
    case effect::kPowerByWounds: return power + SafeDiv(power * (max_hp - hp), max_hp);
    case effect::kPowerAtOneHp: return hp == 1 ? power * row.param3 : power;
    // The + 1 lets param3 itself come up as the bonus.
    case effect::kRandomPower: return power + SafeMod(srnd(game), row.param3 + 1);
    case effect::kLuckyPower: return LuckyPower(game, row, power);
    case effect::kPowerByPlayCount: return PowerByPlayCount(game, row, power);
    case effect::kPowerOnOneTarget: return app.tag_set_idx_max == 1 ? row.param3 : power;
    case effect::kPowerBySpentSp:
      return power + SafeDiv(power * (max_hp - app.btl_keep_sp), max_hp);
    case effect::kPowerByWeapon: return power + WeaponBonus(game, row, actor);
    case effect::kPowerByEnemies:
      return IsBtlEmyActionTurn(game) ? power * BtlLivingCountGet(game, living::kEnemySide) : power;
    case effect::kPowerByCharacterLevel: return power + CharacterLevelBonus(game, row, actor);
    case effect::kPowerOpeningCombo: return app.skl_combo_draw_num == 0 ? raised : power;
    case effect::kPowerAtLastAp: return app.btl_keep_bp == 1 ? raised : power;
    case effect::kPowerByDice: return power * DieOfHit(game);
    default: return power;
  }
}

}  // namespace

int64_t BtlBaceDamageGet(gameSystem& game, int user, int target, int type, bool is_plan,
                         bool is_real) {
  auto& app = game.gameLibWork;
  // A negative defence marks an impenetrable target. Returning here skips power, percents and the
  // shield alike.
  if (app.btl_chr_def[target] < 0) return 1;
  const int card = app.selectSkillIdx;
  const int strength = BtlActStrGet(game, user);
  int64_t damage = strength;
  if (type == attack_type::kSkill) {
    // An enemy skill's power is a percent of strength and already contains it: strength 40 and
    // power 150 give 60. For a card, the strength is added to the power instead.
    damage = card >= card_id::kFirstEnemySkill ? BtlSkillIryokuGet(game, card, strength, user)
                                               : strength + BtlSkillIryokuGet(game, card, 0, 0);
  }
  return BtlDamageChangeKoukaChk(game, user, target, damage, type, card, kNoSlot, app.tefudaLvKeep,
                                 is_plan, is_real);
}

int64_t BtlSkillDamageGet(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  return app.attack_hit_flg
             ? BtlBaceDamageGet(game, ActingBattler(game), target, attack_type::kSkill, false, true)
             : 0;
}

int GetBtlEmyKeepDamage(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int type =
      app.btlAction == battle_action::kSkill ? attack_type::kSkill : attack_type::kNormal;
  return static_cast<int>(
      BtlBaceDamageGet(game, battler, GetBtlForwardChrIdx(game), type, true, false));
}

int BtlSkillIryokuGet(gameSystem& game, int card, int strength, int user) {
  auto& app = game.gameLibWork;
  const auto& row = RowOrBlank(card);
  int power = row.power;
  if (card >= card_id::kFirstEnemySkill) {
    power = strength * row.power / 100;
  } else if (IsBtlChrActionTurn(game)) {
    power += GetHimituValue(game, boost::kAttackPower);
  }
  // Starts again from the row's power, because ReplacedPower adds the boost itself and would
  // otherwise count it twice.
  if (app.power_replace_flg && IsMember(game, user)) power = ReplacedPower(game, row.power);
  return AdjustedPower(game, row, power);
}

// A plain attack is judged by a battler flag, only on the enemies' turn and without showing
// anything. Cards and other skills each have their own evasion table, and a piercing first effect
// gets past both.
bool IsBtlKoukaMukou(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (app.btl_com_dat == command_kind::kAttack) {
    return (app.btl_chr_flg[battler] & chr_flg::kEvadesAttacks) && IsBtlEmyActionTurn(game);
  }
  if (!IsBtlSkillSelect(game) || RowInUse(game).effect_a == effect::kPierces) return false;
  const auto& evades =
      app.btl_com_dat == command_kind::kCard ? app.btl_kaihi_flg : app.btl_bkaihi_flg;
  if (!evades[battler]) return false;
  efe_pos_set(game, battler, 0);
  RequestEffectBetween(game, IsEnemy(game, battler) ? fx::kEnemyEvades : fx::kPartyEvades, battler,
                       battler, 0);
  return true;
}

int BtlActStrGet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return IsEnemy(game, battler)
             ? app.btl_chr_atk[battler] + app.btl_chr_atk2[battler] + app.btl_chr_atk3[battler]
             : 0;
}

int64_t BtlIsNotSkillDamageGet(gameSystem& game, int battler, int64_t damage) {
  auto& app = game.gameLibWork;
  return app.btl_chr_def[battler] < 0 ? 1 : damage;
}

int64_t BtlLostShildNum(gameSystem& game, int battler, int64_t damage) {
  auto& app = game.gameLibWork;
  const int shield = app.btl_chr_shield[battler];
  if (shield < 1) return 0;
  // Never takes more than the shield has: shield 5 against damage 8 absorbs 5, and AbsorbByShield
  // then leaves 3.
  const int64_t absorbed = std::min<int64_t>(shield, damage);
  BtlShieldAdd(game, battler, static_cast<int>(-absorbed));
  return absorbed;
}

void RecordAbsorption(gameSystem& game, int64_t absorbed) {
  auto& app = game.gameLibWork;
  if (app.shiled_dam_num_cnt < kDamageRows) {
    app.shiled_dam_num_tbl[app.shiled_dam_num_cnt++] = absorbed;
  }
}

int64_t AbsorbByShield(gameSystem& game, int battler, int64_t damage) {
  const int64_t absorbed = BtlLostShildNum(game, battler, damage);
  // Recorded even when it is 0, so that the list gets a row for each amount while it has room.
  RecordAbsorption(game, absorbed);
  return damage - absorbed;
}

int BtlChrZokuGet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, battler)) return app.btl_emy_zoku[EnemyOf(game, battler)];
  // A doll that hides the element makes its master's read as 0; the other members keep theirs.
  const int ward = BtlHitogataHaichiChk(game, doll::kHidesElement);
  return ward != kNoBattler && app.btl_master_idx[ward] == battler ? 0 : app.btl_ply_zoku[battler];
}

int BtlTargetDefGet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int defence =
      app.btl_chr_def[battler] + app.btl_chr_def2[battler] + app.btl_chr_def3[battler];
  const auto& row = RowInUse(game);
  // param1 is the percent of defence that is ignored: 40 with param1 25 counts as 30.
  return row.effect_a == effect::kIgnoresDefence ? defence - defence * row.param1 / 100 : defence;
}

int64_t BtlDamageOverflowChk(int64_t damage, int mode) {
  return mode == 1 ? std::min(damage, kMaxDamage) : std::clamp<int64_t>(damage, 0, kMaxDamage);
}

// The product is formed in 64 bits before dividing, so large hit points do not overflow. Fractions
// are dropped: 50 percent of 55 is 27.
int BtlHpCalc(int64_t hp, int64_t percent) { return static_cast<int>(hp * percent / 100); }

// The first two marks hold for any blow. Otherwise the blow has its own mark, found by attacker
// for linked attacks and by target for the rest.
bool IsCriticalDamage(gameSystem& game, int attacker, int target, int blow, bool linked) {
  auto& app = game.gameLibWork;
  if ((app.other_flg & action_bit::kCritical) || app.atk_critical_flg) return true;
  return linked ? app.renkei_atk_clr_flg[attacker][blow] : app.nor_atk_cri_flg[target][blow];
}

}  // namespace cathedrion
