#include "battle/stage/formation_rows.h"

#include "battle/flow/battlers/numbering.h"
#include "shell/game_system.h"

namespace cathedrion {

int GetBtlChrPos(gameSystem& game, int character) {
  const auto& app = game.gameLibWork;
  if (character < 0 || character >= kMemberPlaces) return battle_row::kFront;
  const int row = app.scr_hensu[var::kFormationRow + character];
  return row == battle_row::kMiddle && app.player_max < kMaxFighters ? battle_row::kBack : row;
}

}  // namespace cathedrion
