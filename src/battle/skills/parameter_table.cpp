/*
 * Maps a `Parameter` to the per-battler field that holds its change, so callers can read or scale
 * it in place through a reference.
 */
#include "battle/skills/parameter_table.h"

#include "shell/game_system.h"

namespace cathedrion {

int16_t& ChangeOf(gameSystem& game, int battler, const Parameter& parameter) {
  auto& app = game.gameLibWork;
  switch (parameter.raise) {
    case param_change::kStrengthUp: return app.btl_chr_add_str[battler];
    case param_change::kSpeedUp: return app.btl_chr_add_agl[battler];
    case param_change::kDefenceUp: return app.btl_chr_add_def[battler];
    // Mind is the fallback: a `raise` that matches none of the cases above also ends here.
    default: return app.btl_chr_add_mnd[battler];
  }
}

void ScaleChange(gameSystem& game, int battler, const Parameter& parameter, int factor) {
  auto& app = game.gameLibWork;
  ChangeOf(game, battler, parameter) *= factor;
  if (parameter.raise == param_change::kMindUp) app.btl_chr_add_mdef[battler] *= factor;
}

}  // namespace cathedrion
