/*
 * Carries out the on-hit effects that move gold, give shields, bind contracts, hold back HP, or
 * turn and resize battlers. ApplyMarkHit passes the cast and a table of handlers to RunRule, and
 * the results are left in gameLibWork as flags, amounts and per-battler marks. Some data is stored
 * per enemy rather than per battler, so a battler number has to go through EnemyOf first. The code
 * here checks IsEnemy before it does so.
 */
#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/card_tables.h"
#include "economy/currencies.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Serves two effect kinds in the table below, kAlwaysHits and kSureHit.
void ApplyAlwaysHits(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
}

void ApplyFollowUpAttack(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.two_active_flg_renzoku = true;
  app.isNorAtkTuigeki = true;
  app.attack_hit_flg = true;
}

void ApplyRareDrop(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.isRareDrop = true;
  app.attack_hit_flg = true;
}

void ApplyStealGold(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, cast.target)) return;
  const int enemy = EnemyOf(game, cast.target);
  // Multiplies before dividing, so less is lost to whole numbers: 50 percent of 25 gives 12.
  const int percent = cast.row.param1 * app.monster_dat_tbl[enemy][monster_column::kGold] / 100;
  hen_gold_add(game, BtlEmyDataGet(percent, app.btl_chr_lv[cast.target], level_column::kGold));
  app.emy_steal_gold_flg[enemy] = true;
  ShowMessage(game, u"ＧＯＬＤを少し奪った！！", {}, kShortMessageFrames);
}

int RollGoldSpread(gameSystem& game, const Cast& cast) {
  // A param3 of 0 means no spread and must not reach the modulo. Otherwise the result runs from 0
  // to param3 - 1.
  return cast.row.param3 == 0 ? 0 : srnd(game) % cast.row.param3;
}

void ApplyGainGold(gameSystem& game, Cast& cast) {
  // With a param1 of 100 and a param3 of 50, the gain lies between 100 and 149.
  const int gold = cast.row.param1 + RollGoldSpread(game, cast);
  hen_gold_add(game, gold);
  ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤ入手した！！", gold), {}, kShortMessageFrames);
}

void ApplyLoseRandomGold(gameSystem& game, Cast& cast) {
  // Here the spread is subtracted, so the same numbers give a loss between 51 and 100.
  const int gold = cast.row.param1 - RollGoldSpread(game, cast);
  PayGold(game, gold);
  ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤを失った", gold));
}

void ApplyRobParty(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, cast.user)) return;
  // Capped at what the party owns. A power of 3 and a strength of 40 ask for 120, but a party with
  // 90 loses 90.
  const int gold = std::min(cast.row.power * BtlActStrGet(game, cast.user), PartyGold(game));
  hen_gold_add(game, -gold);
  // Replaces the amount noted for this enemy earlier, even when nothing was taken this time.
  app.steal_gold_num[EnemyOf(game, cast.user)] = gold;
  if (gold != 0) ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤ奪われた", gold));
}

void ApplyHealTargetAndExile(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Holds the amount only while the request below is made, and is then set back to 0.
  app.btl_damage_point = cast.row.power;
  BtlDamageReqCtrl_O(game, cast.target, cast.row.power, cast.wait, damage_kind::kPlain);
  app.btl_damage_point = 0;
}

// Sizes a shield by what the target enemy plans to do. The target must be an enemy, which
// ApplyShieldFromPlan makes sure of.
int ShieldAgainstPlan(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  const auto& plan = app.btl_emy_act_keep[EnemyOf(game, cast.target)];
  const auto& skill = RowOrBlank(plan[enemy_plan::kSkill]);
  // A plain attack counts once: a param1 of 5 and a planned damage of 12 give 17.
  if (plan[enemy_plan::kAction] == battle_action::kEnemyAttack) {
    return cast.row.param1 + plan[enemy_plan::kDamage];
  }
  // A planned skill that is no attack adds nothing to param1.
  if (skill.kind > card_kind::kLastAttack) return cast.row.param1;
  // An attack skill counts each hit, so 3 hits of 4 and a param1 of 5 give 17. Any other action
  // gives no shield.
  return plan[enemy_plan::kAction] == battle_action::kSkill
             ? cast.row.param1 + skill.hits * plan[enemy_plan::kDamage]
             : 0;
}

void ApplyShieldFromPlan(gameSystem& game, Cast& cast) {
  if (IsEnemy(game, cast.target)) BtlShieldAdd(game, cast.user, ShieldAgainstPlan(game, cast));
}

void SignContract(gameSystem& game, int battler, int partner) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, battler, chr_flg3::kContract);
  // There is one partner per battler, so a new contract replaces the old one.
  app.chr_keiyaku_tag[battler] = partner;
}

void ApplyContract(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Only kVariantA binds the whole party to the target; otherwise the user signs alone.
  if (cast.row.param3 != card_mark::kVariantA) return SignContract(game, cast.user, cast.target);
  for (int ally = 0; ally < app.btl_ply_max; ++ally) SignContract(game, ally, cast.target);
}

void ApplyTurnContract(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  SignContract(game, cast.user, cast.target);
  app.turn_keiyaku_flg = true;
}

void ApplyHoldBackHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Taken from the current HP, so repeated hits hold back less each time. At 25 percent, 80 HP
  // gives up 20 and then 15 of the remaining 60, and the kept sum grows to 35.
  const int held = app.btl_chr_hp_write[cast.target] * cast.row.param1 / 100;
  app.btl_chr_hp_half_keep[cast.target] += held;
  app.btl_chr_hp[cast.target] -= held;
  // Both HP fields drop by the same amount, so they stay in step.
  app.btl_chr_hp_write[cast.target] -= held;
  BtlChrFlgSet2(game, cast.target, chr_flg2::kHpHeldBack);
}

void ApplyTurnAround(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Outside normalBtlMode an enemy is ruled out before the roll, so no random number is used for
  // it.
  if ((IsEnemy(game, cast.target) && !app.normalBtlMode) || !RollPercent(game, cast.row.param2)) {
    return;
  }
  // The model is mirrored only on the first turn. A second hit does not flip it back, but still
  // sets the flag below.
  if (app.btl_chr_vector[cast.target] == 0) {
    app.btl_chr_vector[cast.target] = 1;
    const auto [x, y, z] = app.btl_chr_scale[cast.target];
    M_postScale(game, Btl74IdxGet(game, cast.target), -x, y, z);
  }
  BtlChrFlgSet(game, cast.target, chr_flg::kTurnedAround);
}

void ApplyRestoreSize(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Set before the early return, so the hit counts even when no size change follows.
  app.attack_hit_flg = true;
  if (app.oneChkKoukaFlg || !IsBtlEmyActionTurn(game)) return;
  // Cuts the kept width to two decimals, so 1.257 becomes 1.25, and uses it for all three axes.
  const float scale = static_cast<int>(app.btl_chr_scale_kp[cast.user][0] * 100) / 100.0f;
  BtlObjScaleChgReq(game, cast.user, scale, scale, scale, 60, 20);
  app.oneChkKoukaFlg = true;
}

constexpr auto kMarkHitRules = std::to_array<Rule>({
    {effect::kTurnAround, ApplyTurnAround},
    {effect::kAlwaysHits, ApplyAlwaysHits},
    {effect::kRestoreSize, ApplyRestoreSize},
    {effect::kRareDrop, ApplyRareDrop},
    {effect::kStealGold, ApplyStealGold},
    {effect::kFollowUpAttack, ApplyFollowUpAttack},
    {effect::kSureHit, ApplyAlwaysHits},
    {effect::kGainGold, ApplyGainGold},
    {effect::kLoseRandomGold, ApplyLoseRandomGold},
    {effect::kShieldFromPlan, ApplyShieldFromPlan},
    {effect::kContract, ApplyContract},
    {effect::kHealTargetAndExile, ApplyHealTargetAndExile},
    {effect::kHoldBackHp, ApplyHoldBackHp},
    {effect::kRobParty, ApplyRobParty},
    {effect::kTurnContract, ApplyTurnContract},
});

}  // namespace

void ApplyMarkHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kMarkHitRules); }

}  // namespace cathedrion
