/*
 * Resolves the card in use against one target. BtlSkillKoukaSet builds a Cast, drops targets
 * without hit points unless the card revives, tests for a miss, then sends kinds below kHeal to
 * ApplyAttackOrHindrance and support cards to ApplySupportCard. On the first path damage comes
 * before the effect columns, since a knock-out in a column ends the run through cast.ending. The
 * helpers share gameLibWork, where attack_hit_flg tells whether the step just taken landed.
 */
#include "battle/skills/on_hit/on_hit.h"

#include <array>

#include "battle/cards/card_model.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/action_order.h"
#include "battle/skills/action/drain.h"
#include "battle/skills/action/steal.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/common_rules.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support.h"
#include "battle/stage/animation_requests.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kStealPercent = 80;

// The lost gamble is tested first, so kIgnoresEvasion cannot rescue a card whose gamble failed
// with both tobaku flags clear.
bool MissesTarget(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (cast.Has(effect::kMissesOnLostGamble) && !app.tobaku_hit_flg && !app.tobaku_hicchuu) {
    return true;
  }
  return !cast.Has(effect::kIgnoresEvasion) && IsBtlKoukaMukou(game, cast.target);
}

int DamageKindOf(const Cast& cast) {
  if (cast.Has(effect::kDrain) && cast.row.param1 == 1) return damage_kind::kSpDrain;
  return cast.Has(effect::kSpares) ? damage_kind::kSparing : damage_kind::kPlain;
}

// The damage is positive here and negated for the request. A change of 0 adds no combo, yet
// BeginDrain still receives it.
void StrikeTarget(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  app.btl_damage_point_keep = BtlSkillDamageGet(game, cast.target);
  const int64_t change =
      BtlDamageReqCtrl_O(game, cast.target, -app.btl_damage_point_keep, 0, DamageKindOf(cast));
  if (change != 0) BtlComboNumAdd(game, cast.target);
  if (cast.Has(effect::kDrain)) BeginDrain(game, cast.target, change);
  app.btl_damage_point = 0;
}

void RepeatSpear(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg2[cast.user] & chr_flg2::kSpearCastTwice) ||
      !IsListed(GDAT::skillSpearNoTbl, cast.card)) {
    return;
  }
  // The strike may have felled the target, so a new one is picked before its area is read.
  BtlKeepUseCardAllReturn(game, false);
  app.Attack_Target = BtlChangeDeathTarget(game, app.Attack_Target, retarget::kFirst);
  CastNext(game, cast.card, app.btl_chr_area[app.Attack_Target]);
  // CastNext has just written doubleMagicTargetIdx, so this copy has to follow it.
  app.area_check = app.doubleMagicTargetIdx;
  app.isDoubleSkillFlg = true;
  // Clearing the bit limits the repeat to one; left set, the repeated cast would queue another.
  app.btl_chr_flg2[cast.user] &= ~chr_flg2::kSpearCastTwice;
}

void ApplyToWholeUse(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (cast.Has(effect::kFirstTurnActAgain)) {
    if (app.btl_chr_turn[cast.user] == 1) app.two_active_flg = true;
  } else if (cast.Has(effect::kManaWhenSwift) &&
             (app.btl_chr_stat[cast.user] & ailment::kSpeedUp)) {
    GiveMana(game, cast.user, cast.row.param1);
  }
  if (cast.Has(effect::kSteal)) BtlSkillStealSet(game, cast.target, 0, kStealPercent);
  RepeatSpear(game, cast);
}

void ShowReaction(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  // These kinds can raise the target's strength, so a party member hit by one plays no damage
  // motion.
  constexpr std::array kWelcome = {effect::kStrength, effect::kGuardOrBreak,
                                   effect::kStrengthForSlowness, effect::kStrengthBySide};
  if (!app.attack_hit_flg || cast.row.kind != card_kind::kHindrance || IsEnemy(game, cast.target) ||
      IsListed(kWelcome, cast.kind)) {
    return;
  }
  BtlPlyAnimationSet(game, cast.target, party_motion::kDamage, 0, 0);
}

void ApplyHitColumn(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Cleared for each column, so that a strike or an earlier column does not count as this one
  // landing.
  app.attack_hit_flg = false;
  ApplyCommonKind(game, cast);
  ApplyParameterHit(game, cast);
  ApplyBuffHit(game, cast);
  ApplyAilmentHit(game, cast);
  ApplyOrderHit(game, cast);
  ApplyMarkHit(game, cast);
  ApplyCardHit(game, cast);
  if (cast.ending == Ending::kResisted) {
    app.attack_hit_flg = false;
    if (!cast.Has(effect::kSteal)) ShowResisted(game, cast);
  }
}

// False when the target was knocked out on the spot.
bool ApplyAttackOrHindrance(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsAttackCard(cast.card)) {
    app.attack_hit_flg = true;
    if (!IsBtlSkillMultiAttackType(cast.card)) StrikeTarget(game, cast);
    app.use_atk_card_flg = true;
  } else {
    app.use_support_card_flg = true;
  }
  // Kept outside the column loop, so mana or a steal is not granted again for each column.
  ApplyToWholeUse(game, cast);
  for (int column = 0; column < kEffectColumns; ++column) {
    SelectColumn(cast, column);
    ApplyHitColumn(game, cast);
    if (cast.ending == Ending::kTargetFell) return false;
    ShowReaction(game, cast);
  }
  return true;
}

}  // namespace

void BtlSkillKoukaSet(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  Cast cast = CastInUse(game, target);
  if (app.btl_chr_hp[target] < 1 &&
      !HasAnyEffect(cast.card,
                    {effect::kRevive, effect::kReviveOrRestore, effect::kReviveRandom})) {
    return;
  }
  app.Attack_Target = target;
  app.btl_chr_flg[cast.user] &= ~chr_flg::kActionFixed;
  // Set before the effects run, because DrawForCard moves btl_pha on to kCardDraw and a later
  // assignment would undo that.
  app.btl_pha = BattleStep::kAfterAction;

  if (MissesTarget(game, cast)) {
    app.attack_hit_flg = false;
    // The hits of a multi-hit card have shown their own misses.
    if (!IsBtlSkillMultiAttackType(cast.card)) MissDrawRequest(game, target, 0);
    return;
  }
  if (cast.row.kind < card_kind::kHeal) {
    if (!ApplyAttackOrHindrance(game, cast)) return;
  } else if (IsSupportTypeSkill(cast.card)) {
    ApplySupportCard(game, cast);
  }
  // Comes after the effects because some, such as ApplyHastenNeighbours, alter
  // btl_act_que_time_cnt. A miss or an instant knock-out returns before it.
  BtlActOrderTblSet(game);
}

}  // namespace cathedrion
