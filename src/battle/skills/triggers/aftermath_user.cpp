/*
 * Applies a card's effects on its user, some of which reach the party too: recoil, poison, stat
 * changes, healing, mana or a fall. ApplyToUser is the way in; it takes one effect kind per call
 * and fills cast.kind and cast.amount for the handlers. Three rule tables pair kinds with handlers
 * and differ in when they may run: while the action is undecided, in place of a fall, or when no
 * fall is due. Handlers share the Cast, whose wait spaces out what is shown.
 */
#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/aftermath.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kRecoilLag = 20;

// True when a contract has passed it on to an enemy.
bool DealRecoil(gameSystem& game, const Cast& cast, int battler, int wait) {
  // The one who pays may not be the battler passed in. The victim's side decides between a queued
  // hit and self damage, which comes kRecoilLag later: with a wait of 30, an enemy is hit at 30
  // and a party member at 50.
  const int victim = GetUseHpMigawariEnemy(game, battler);
  if (IsEnemy(game, victim)) {
    QueueHit(game, victim, cast.row.param3, damage_kind::kCounter, wait);
  } else {
    BtlCardSelfDamage(game, victim, cast.row.param3, wait + kRecoilLag, damage_kind::kCounter,
                      cast.card, true);
  }
  return IsEnemy(game, victim);
}

bool FeelsRecoil(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  return !(app.btl_chr_flg2[cast.user] & chr_flg2::kNoSelfDamage);
}

// A fallen battler gets up only through a revival: at 1 HP it would stand among the fallen.
void LeaveOneHp(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_hp[battler] < 1) return;
  app.btl_chr_hp[battler] = 1;
  // HP is held in two fields that must drop together, or a check such as the one in
  // ApplyRecoilWhenHealthy, which reads btl_chr_hp_write, would still see the old value.
  app.btl_chr_hp_write[battler] = 1;
}

void ApplyRecoil(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!FeelsRecoil(game, cast)) return;
  app.isNonSkillDamageSet = true;
  const bool on_enemy = DealRecoil(game, cast, cast.user, cast.TakeWait(kNumberStagger));
  // An enemy user hit by its own recoil is an enemy victim as well, so the user's side has to be
  // tested too.
  ShowRecoilMessage(game, on_enemy && !IsEnemy(game, cast.user));
  cast.queued_something = true;
}

// Every standing ally takes it: counting the fallen off the slots would leave the last ones unhit.
void ApplyPartyRecoil(gameSystem& game, Cast& cast) {
  // The flag is read from the user alone, so a user with kNoSelfDamage spares the whole party.
  if (FeelsRecoil(game, cast)) {
    for (const int ally : LivingPartySide(game)) {
      DealRecoil(game, cast, ally, cast.TakeWait(kNumberStagger));
      cast.queued_something = true;
    }
  }
  ShowMessage(game, u"カード効果でダメージを受けた");
}

void ApplyHealParty(gameSystem& game, Cast& cast) {
  for (const int member : LivingMembers(game)) {
    BtlSkillHealSet(game, member, cast.amount, cast.TakeWait(kNumberStagger));
  }
  cast.wait += kNumberStagger;
  cast.queued_something = true;
}

void ApplyDropToOneHp(gameSystem& game, Cast& cast) { LeaveOneHp(game, cast.user); }

// These do not act once the action is decided.
constexpr auto kUndecidedActionRules = std::to_array<Rule>({
    {effect::kDropToOneHp, ApplyDropToOneHp},
    {effect::kRecoil, ApplyRecoil},
    {effect::kPartyRecoil, ApplyPartyRecoil},
    {effect::kHealParty, ApplyHealParty},
});

void ApplyBoostWithPoison(gameSystem& game, Cast& cast) {
  ChangeSpeedByCard(game, cast, cast.user, cast.TakeWait(kNumberStagger));
  Afflict(game, cast.user, param_change::kPoison, cast.amount, cast.wait);
  if (cast.row.param3 == card_mark::kVariantB) DrawForCard(game, 1);
  cast.queued_something = true;
}

void ApplySelfPoison(gameSystem& game, Cast& cast) {
  Afflict(game, cast.user, param_change::kPoison, cast.amount, cast.wait);
}

void ApplySelfSpeed(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeSpeedByCard(game, cast, cast.user, cast.TakeWait(kNumberStagger));
  if (cast.row.param3 != card_mark::kVariantA) return;
  ShowMessage(game, app.tobaku_hit_flg ? u"当たりがでたので、自身に俊足を付与した"
                                       : u"はずれがでたので、自身に鈍足を付与した");
}

// These act in place of a fall that is due.
constexpr auto kBeforeFallRules = std::to_array<Rule>({
    {effect::kSelfSpeed, ApplySelfSpeed},
    {effect::kBoostWithPoison, ApplyBoostWithPoison},
    {effect::kSelfPoison, ApplySelfPoison},
});

void ApplyRecoilWhenHealthy(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The threshold itself counts as healthy: with param1 at 10, a user on 10 HP takes the recoil
  // and one on 9 does not.
  if (app.btl_chr_hp_write[cast.user] < cast.row.param1) return;
  app.isNonSkillDamageSet = true;
  DealRecoil(game, cast, cast.user, cast.wait);
}

void ApplySelfStrength(gameSystem& game, Cast& cast) {
  cast.queued_something |=
      ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.amount, cast.wait);
}

void ApplySelfWeaken(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Asked before ChangeParameter, which may set this very ailment; the flag marks a weakness the
  // user did not have until now.
  if (!(app.btl_chr_stat[cast.user] & ailment::kStrengthDown)) app.isSelfDaturyokuSet = true;
  cast.queued_something |=
      ChangeParameter(game, cast.user, param_change::kStrengthDown, -cast.amount, cast.wait);
}

void ApplyPartyStrength(gameSystem& game, Cast& cast) {
  for (const int ally : LivingPartySide(game)) {
    cast.queued_something |=
        ChangeParameter(game, ally, param_change::kStrengthUp, cast.row.param1, cast.wait);
  }
}

void ApplyChangeAfter(gameSystem& game, Cast&) { TryChangeRows(game, row_rotation::kFrontToBack); }

void ApplyManaOnExactDamage(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Only an exact match pays: with param1 at 12, a kept damage of 13 gives nothing and stays kept,
  // while 12 gives param2 mana and is then cleared.
  if (app.btl_damage_point_keep != cast.row.param1) return;
  GiveMana(game, cast.user, cast.row.param2);
  app.btl_damage_point_keep = 0;
}

// These give way to it.
constexpr auto kUnlessFallRules = std::to_array<Rule>({
    {effect::kSelfStrength, ApplySelfStrength},
    {effect::kChangeAfter, ApplyChangeAfter},
    {effect::kManaOnExactDamage, ApplyManaOnExactDamage},
    {effect::kSelfWeaken, ApplySelfWeaken},
    {effect::kRecoilWhenHealthy, ApplyRecoilWhenHealthy},
    {effect::kPartyStrength, ApplyPartyStrength},
});

// A fall comes from the card itself, from countDownDeathFlg, or from renzokuKoudouDeathFlg, which
// waits until renzoku_koudou_cnt is 0; at 2 the user still stands.
bool IsFallDue(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  return cast.kind == effect::kUserFalls || app.countDownDeathFlg ||
         (app.renzokuKoudouDeathFlg && app.renzoku_koudou_cnt == 0);
}

void LetUserFall(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.TurnHusiFlg[cast.user]) {
    LeaveOneHp(game, cast.user);
    ShowSecondMessage(game, u"仮初めの不死の効果でＨＰが１残った");
    return;
  }
  app.isUseDeathSkill = true;
  // Knocked out twice, a fallen user would be counted twice among the fallen.
  if (app.btl_chr_hp[cast.user] > 0) BtlDeathSet(game, cast.user, knock_out::kOrdinary);
  // The message is chosen while renzokuKoudouDeathFlg is still up, so the flags are cleared only
  // after it. A countdown fall under another effect kind gets no message here.
  if (app.renzokuKoudouDeathFlg) {
    ShowSecondMessage(game, u"スキルの反動により力尽きた・・・");
  } else if (cast.kind == effect::kUserFalls && cast.row.param3 != card_mark::kVariantA) {
    ShowSecondMessage(game, u"スキル発動により力尽きた・・・");
  }
  app.countDownDeathFlg = false;
  app.renzokuKoudouDeathFlg = false;
}

}  // namespace

void ApplyToUser(gameSystem& game, Cast& cast, int kind) {
  auto& app = game.gameLibWork;
  cast.kind = kind;
  cast.amount = EffectAmount(cast.card, kind);
  if (!(app.other_flg & action_bit::kDecided)) RunRule(game, cast, kUndecidedActionRules);
  // These kinds take this branch even when a fall is due, so LetUserFall is not reached in this
  // call and the death flags stay up. The undecided table above excludes nothing below it: recoil
  // can be applied and a pending fall still follow.
  if (std::ranges::count(kBeforeFallRules, kind, &Rule::kind) > 0) {
    RunRule(game, cast, kBeforeFallRules);
  } else if (IsFallDue(game, cast)) {
    LetUserFall(game, cast);
  } else {
    RunRule(game, cast, kUnlessFallRules);
  }
}

}  // namespace cathedrion
