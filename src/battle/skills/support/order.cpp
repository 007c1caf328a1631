
/*
 * Carries out the support effects that bring a battler's turn forward, rotate the party's rows or
 * mark a battler for a later action. ApplyOrderSupport hands the cast to RunRule with a table that
 * pairs effect kinds with functions, and the chosen function takes its numbers and variant from
 * cast.row. Several row effects have a substitute, such as haste, a heal or a cure, for when the
 * rows cannot change. Results leave through gameLibWork: attack_hit_flg tells ApplySupportCard
 * that the effect took hold, and skill_change_flg keeps ApplyChange from rotating the rows twice.
 */
#include "battle/flow/battlers/formation.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool IsPartyBound(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.btl_sokubaku_cnt != 0;
}

// Leaves attack_hit_flg alone, so a caller that counts this as a success has to set it.
void HastenTarget(gameSystem& game, const Cast& cast) {
  BtlSkillKasokuSet(game, cast.target, cast.card, true);
  ShowHastening(game, cast.target);
}

void ApplyQuick(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A cast on the user itself ends before attack_hit_flg is set, so it does not count as a success
  // here.
  if (cast.target == cast.user) return;
  BtlSkillQuickSet(game, cast.target, cast.card);
  ShowHastenedMessage(game);
  ShowHastening(game, cast.target);
  app.attack_hit_flg = true;
  if (cast.row.param3 == card_mark::kVariantA) {
    ChangeParameter(game, cast.target, param_change::kSpeedUp, cast.row.param1, cast.wait);
  }
}

void ApplyHasten(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  HastenTarget(game, cast);
  ShowHastenedMessage(game);
  // The speed raise comes from param2 here, while ApplyQuick takes its own from param1 and ties it
  // to another variant.
  if (cast.row.param3 == card_mark::kVariantC) {
    ChangeParameter(game, cast.target, param_change::kSpeedUp, cast.row.param2, cast.wait);
  }
  app.attack_hit_flg = true;
}

// The change itself gives what these cards promise; they only act here when there can be none.
void ApplyChange(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // Once the flag is set, further calls do nothing until it is cleared elsewhere, so two columns
  // cannot rotate the rows twice.
  if (app.skill_change_flg) return;
  TryChangeRows(game, row_rotation::kFrontToBack);
  app.skill_change_flg = true;
}

void ApplyChangeAndHasten(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Has to be tested before ApplyChange below, which sets skill_change_flg; in the other order no
  // ally would ever be hastened.
  if (!app.skill_change_flg && IsPartyBound(game)) {
    for (const int ally : LivingPartySide(game)) {
      // Variant B passes over the user: with battlers 0, 1 and 2 alive and 1 casting, 0 and 2 are
      // hastened.
      if (ally == cast.user && cast.row.param3 == card_mark::kVariantB) continue;
      BtlSkillKasokuSet(game, ally, cast.card, true);
      PlayEffectOn(game, fx::kHaste, ally, cast.wait);
    }
  }
  ApplyChange(game, cast);
}

void ApplyChangeOrHasten(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The result of the attempt decides, not IsPartyBound, so haste also stands in when the change
  // fails for another reason.
  if (!TryChangeRows(game, row_rotation::kFrontToBack)) HastenTarget(game, cast);
  app.attack_hit_flg = true;
}

void ApplyReverseChangeOrHaste(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!TryChangeRows(game, row_rotation::kBackToFront)) {
    // The substitute goes to whoever stands in front, not to cast.target, and is dropped when
    // nobody does.
    if (const int front = FormationTopBattler(game); front != kNoBattler)
      ChangeSpeedByCard(game, cast, front, cast.TakeWait(kStatusStagger));
  }
  app.attack_hit_flg = true;
}

void ApplyChangeAndHealBack(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int back = FormationBackBattler(game);
  if (!IsPartyBound(game)) {
    TryChangeRows(game, row_rotation::kFrontToBack);
  } else if (back != kNoBattler && app.btl_chr_hp[back] > 0) {
    // The index is known to be valid and the battler alive by now, so a fallen one is not healed
    // back up.
    BtlSkillHealSet(game, back, app.keep_power, cast.TakeWait(kStatusStagger));
  }
  // Set even when no row moved and nobody was healed, so the column does not read as resisted.
  app.attack_hit_flg = true;
}

void ApplyRetreatAndCleanse(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A bound party has its back battler cured in place, a free one goes through the row change.
  // When neither is possible the function returns early, so the message does not announce a cure.
  if (IsPartyBound(game)) {
    const int back = FormationBackBattler(game);
    if (back == kNoBattler || app.btl_chr_hp[back] < 1) return;
    BtlAllStatIjyouReset(game, back);
    PlayEffectOn(game, fx::kCure, back, cast.wait);
  } else if (!TryChangeRows(game, row_rotation::kFrontToBack)) {
    return;
  }
  ShowMessage(game, u"対象の状態不良を回復させた");
}

void ApplyFreeChange(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (cast.target != cast.user) return;
  app.turn_chage_cost_zero_flg = false;
  BtlChrFlgSet2(game, cast.target, chr_flg2::kFreeChange);
  SetCounter(game, cast.target, status_counter::kFreeChange, 1);
}

void ApplyNextAttackDelays(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // One value for the whole battle, not one per battler, so a later cast replaces it. The flag and
  // the counter below go to the user, not to the target.
  app.skill_kouchokku_num = cast.row.param1;
  BtlChrFlgSet2(game, cast.user, chr_flg2::kDelaysTargets);
  SetCounter(game, cast.user, status_counter::kDelaysTargets, kThroughNextTurn);
}

constexpr auto kOrderSupportRules = std::to_array<Rule>({
    {effect::kQuick, ApplyQuick},
    {effect::kHasten, ApplyHasten},
    {effect::kReverseChangeOrHaste, ApplyReverseChangeOrHaste},
    {effect::kChangeAndHealBack, ApplyChangeAndHealBack},
    {effect::kFreeChange, ApplyFreeChange},
    {effect::kChange, ApplyChange},
    {effect::kNextAttackDelays, ApplyNextAttackDelays},
    {effect::kChangeAndHasten, ApplyChangeAndHasten},
    {effect::kRetreatAndCleanse, ApplyRetreatAndCleanse},
    {effect::kChangeOrHasten, ApplyChangeOrHasten},
});

}  // namespace

void ApplyOrderSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kOrderSupportRules); }

}  // namespace cathedrion
