#include "data/option_tables.h"
#include "menus/settings/options.h"
#include "shell/game_system.h"

namespace cathedrion {

int GetOptionItemValue(gameSystem& game, int itemID) {
  const int element = GDAT::sys_sav_tbl[itemID];
  return element < 0 ? 0 : game.gameLibWork.sys_save[element];
}

}  // namespace cathedrion
