/*
 * Raises or lowers a battler's speed or strength within a limit. ChangeParameter picks the limit
 * for the direction and calls BtlStatusChangeCtrl, which turns away resisted changes and hands the
 * rest to MoveParameter. That function updates the signed change, its status bits and its counter,
 * and reports success through attack_hit_flg, which BtlStatusChangeCtrl clears beforehand.
 */
#include "battle/skills/action/stat_changes.h"

#include <algorithm>
#include <cstdlib>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/parameter_table.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/effect_requests.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kLongestSpecialLowering = 3;  // turns, outside ordinary battles

int EffectOfChange(int mode) {
  switch (mode) {
    case param_change::kSpeedUp: return fx::kSpeedUp;
    case param_change::kStrengthUp: return fx::kStrengthUp;
    case param_change::kSpeedDown: return fx::kSpeedDown;
    default: return fx::kStrengthDown;
  }
}

void MoveParameter(gameSystem& game, int battler, int amount, int wait, int mode, int limit) {
  auto& app = game.gameLibWork;
  // Relies on the lowering modes being numbered from kSpeedDown upwards.
  const bool lowers = mode >= param_change::kSpeedDown;
  const Parameter& parameter = mode == param_change::kSpeedUp || mode == param_change::kSpeedDown
                                   ? kSpeedParameter
                                   : kStrengthParameter;
  if (mode != parameter.raise && mode != parameter.lower) return;
  int16_t& change = ChangeOf(game, battler, parameter);
  // Cuts the step to the room that is left: with a limit of -5 and a change of -4, an amount of -3
  // applies just -1. At the limit, or with an amount whose sign does not fit the mode, nothing
  // moves and attack_hit_flg stays false.
  const int applied = lowers ? std::max(amount, limit - change) : std::min(amount, limit - change);
  if (lowers ? applied >= 0 : applied <= 0) return;

  change += applied;
  app.attack_hit_flg = true;
  if (lowers && !(IsEnemy(game, battler) && app.isSelfButStatSet)) {
    CountAilmentPoints(game, battler, -applied);
  }
  // The bits follow the sign of the total, not of this step: raising -3 by 2 leaves -1, so the
  // battler still counts as lowered. At 0 both bits are cleared.
  BtlStatFlgSet(game, battler, parameter.up_bit,
                change > 0 ? bit_change::kSet : bit_change::kClear);
  BtlStatFlgSet(game, battler, parameter.down_bit,
                change < 0 ? bit_change::kSet : bit_change::kClear);
  const int size = std::abs(change);
  SetCounter(game, battler, parameter.counter,
             lowers && !app.normalBtlMode ? std::min(size, kLongestSpecialLowering) : size);
  if (IsBtlEffectDrawOk(game)) PlayEffectOn(game, EffectOfChange(mode), battler, wait);
}

}  // namespace

int BtlStatusChangeCtrl(gameSystem& game, int battler, int amount, int wait, int mode, int, int,
                        int, int limit, int miss_flag, bool ignore_resistance) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = false;
  const bool resisted = amount < 0 && !ignore_resistance && IsStatusNonDown(game, battler, true);
  // An impenetrable battler refuses raises too, and ignore_resistance does not help against it.
  if (resisted || app.btl_chr_def[battler] == kImpenetrable) {
    ResistDrawRequest(game, battler, wait);
  } else {
    MoveParameter(game, battler, amount, wait, mode, limit);
  }
  // With miss_flag a lowering returns 1 even when it was resisted, while attack_hit_flg still
  // tells whether the value moved.
  const bool reported = app.attack_hit_flg || (miss_flag != 0 && mode >= param_change::kSpeedDown);
  RefreshPlan(game, battler);
  return reported ? 1 : 0;
}

bool ChangeParameter(gameSystem& game, int battler, int mode, int amount, int wait,
                     bool ignore_resistance) {
  const int limit = mode >= param_change::kSpeedDown ? -param_change::kLimit : param_change::kLimit;
  return BtlStatusChangeCtrl(game, battler, amount, wait, mode, 0, 0, 0, limit, 1,
                             ignore_resistance) != 0;
}

}  // namespace cathedrion
