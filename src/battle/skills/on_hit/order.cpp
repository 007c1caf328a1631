/*
 * Carries out hit effects that shift when battlers act, move them, or knock the target out at
 * once. ApplyOrderHit gives RunRule the table kOrderHitRules, in which several knock-out kinds
 * share ApplyKnockOut and differ in the chance that KnockOutChance works out. A knock-out sets
 * cast.ending to kTargetFell, which makes the caller drop the remaining effect columns.
 */
#include <algorithm>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kMostGatheredSpeed = 20;  // percent

void ApplyDelay(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlSkillKouchokuSet(game, cast.target, cast.card, true);
  ShowMessage(
      game, IsEnemy(game, cast.target) ? u"行動順番を遅らせた" : u"行動順番が遅れてしまった・・・");
  PlaySoundingOnce(game, fx::kDelay, cast.target, 0, app.chienEfeReqFlg);
  app.attack_hit_flg = true;
}

void ApplyDelayFromFrontRow(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_pos[cast.user] == battle_row::kFront) ApplyDelay(game, cast);
}

// Only enemies are moved, but the effect counts as landed on a party member too.
void ApplyPush(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, cast.target)) {
    BtlEmyPostionMove(game, cast.target,
                      cast.Has(effect::kPushByParam2) ? cast.row.param2 : cast.row.param3);
  }
  app.attack_hit_flg = true;
}

void ApplyGatherSpeed(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The percentage builds up over uses and stops at 20: with param1 at 8 it goes 8, 16, 20. The
  // bonus is worked out afresh from btl_chr_agl and replaces the old one, so 16 percent of 150
  // gives 24.
  app.AglPerUpCnt = std::min(app.AglPerUpCnt + cast.row.param1, kMostGatheredSpeed);
  app.btl_chr_agl2[cast.user] = app.AglPerUpCnt * app.btl_chr_agl[cast.user] / 100;
  app.attack_hit_flg = true;
}

void ApplyCountReset(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.skl_count[cast.user] = 0;
  app.attack_hit_flg = true;
}

void ApplySeizeFavoured(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_stat[cast.target] & ailment::kFavoured)) return;
  app.isGyousiWaitZero = true;
  app.attack_hit_flg = true;
}

// Reads the row's own columns, not cast.kind. With kKnockOutWounded, param1 of 40 and 30 of 120
// hit points left, the chance is 40 * 90 / 120 = 30; at full health it is 0.
int KnockOutChance(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  const int hp = app.btl_chr_hp_write[cast.target];
  const int max_hp = app.btl_chr_hp_max[cast.target];
  // The half is rounded down: with a maximum of 25, 12 hit points qualify and 13 do not. Above it,
  // the chance falls back to the calculation below.
  if (cast.row.effect_a == effect::kKnockOutAtHalf && hp <= max_hp / 2) return 100;
  if (cast.row.effect_a == effect::kSlayWeaker && hp < app.btl_chr_hp_write[cast.user]) return 100;
  const int chance = cast.row.effect_b == effect::kKnockOutWounded
                         ? SafeDiv(cast.row.param1 * (max_hp - hp), max_hp)
                         : cast.row.param1;
  const bool elite =
      app.btl_chr_flg2[cast.target] & (chr_flg2::kSwiftElite | chr_flg2::kGiantElite);
  // Elites halve the chance, so 30 becomes 15, but a certain knock-out stays at 100.
  return elite && chance != 100 ? chance / 2 : chance;
}

void ApplyKnockOut(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, cast.target) && !app.normalBtlMode) return;
  if (!RollPercent(game, KnockOutChance(game, cast))) return;
  app.attack_hit_flg = true;
  app.skillCountDownDeathFlg = true;
  // Once the action is over the target is only marked with kFallsAfterAction instead of being
  // felled here. Either way the cast ends as kTargetFell.
  if (app.isActOver) {
    app.btl_chr_flg2[cast.target] |= chr_flg2::kFallsAfterAction;
  } else {
    BtlDeathSet(game, cast.target, knock_out::kOrdinary);
  }
  ShowMessage(game, u"即死効果が発動した");
  cast.ending = Ending::kTargetFell;
}

void ApplyKnockOutElement(gameSystem& game, Cast& cast) {
  if (BtlChrZokuGet(game, cast.target) == cast.row.param3) ApplyKnockOut(game, cast);
}

void ApplyHastenNeighbours(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A card with several targets comes here once per target; the flag, shared with ApplyDrainMind,
  // keeps the neighbours from being hastened again.
  if (std::exchange(app.oneChkKoukaFlg, true)) return;
  bool moved = false;
  for (int ally = 0; ally < app.btl_ply_max; ++ally) {
    if (ally == cast.user ||
        !IsBtlAreaRinsetu(app.btl_chr_area[cast.user], app.btl_chr_area[ally])) {
      continue;
    }
    // Takes param1 percent of a turn off the ally's wait: with a TurnLength of 200 and param1 of
    // 25, that is 50.
    app.btl_act_que_time_cnt[ally] -= TurnLength(game) * cast.row.param1 / 100;
    ShowHastening(game, ally);
    moved = true;
  }
  if (moved) ShowHastenedMessage(game);
}

constexpr auto kOrderHitRules = std::to_array<Rule>({
    {effect::kKnockOut, ApplyKnockOut},
    {effect::kDelay, ApplyDelay},
    {effect::kKnockOutElement, ApplyKnockOutElement},
    {effect::kCountReset, ApplyCountReset},
    {effect::kPush, ApplyPush},
    {effect::kKnockOutWounded, ApplyKnockOut},
    {effect::kGatherSpeed, ApplyGatherSpeed},
    {effect::kKnockOutAtHalf, ApplyKnockOut},
    {effect::kSeizeFavoured, ApplySeizeFavoured},
    {effect::kHastenNeighbours, ApplyHastenNeighbours},
    {effect::kDelayFromFrontRow, ApplyDelayFromFrontRow},
    {effect::kSlayWeaker, ApplyKnockOut},
});

}  // namespace

void ApplyOrderHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kOrderHitRules); }

}  // namespace cathedrion
