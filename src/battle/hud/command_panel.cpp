#include "battle/hud/command_panel.h"

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"

namespace cathedrion {

int GetBtlChangeCost(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool is_free = !app.turn_chage_cost_zero_flg &&
                       BtlChrFlgChk2(game, chr_flg2::kFreeChange, battle_side::kParty);
  if (is_free || HihouKoukaChk(game, relic::kFreeChange) != 0) return 0;
  return 1 + karma_kouka_chk(game, karma::kDearerChange);
}

int GetBtlManaMax(gameSystem& game, int battler, bool is_turn_start) {
  if (!IsBtlPlayer(game, battler)) return 0;
  if (const int fixed = HihouKoukaChk(game, relic::kFixedMana); fixed != 0) return fixed;
  return game.gameLibWork.btl_ply_mana_max[battler] +
         HihouKoukaChk(game, relic::kExileUsedCards, is_turn_start);
}

}  // namespace cathedrion
