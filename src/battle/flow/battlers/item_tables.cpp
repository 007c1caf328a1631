/*
 * Answers what an item does in battle from the tables set on `gameSystem`, else from one shared
 * default set; a negative or too high item number gets `no_use`.
 */
#include "battle/flow/battlers/item_tables.h"

#include "shell/game_system.h"

namespace cathedrion {

const BattleItemTables& BattleItemTablesOf(gameSystem& game) {
  static constexpr BattleItemTables kOwnTables;
  return game.battle_item_tables ? *game.battle_item_tables : kOwnTables;
}

const GDAT::BattleItemRow& BattleUseOf(gameSystem& game, int item) {
  const BattleItemTables& tables = BattleItemTablesOf(game);
  return item >= 0 && item < std::ssize(tables.uses) ? tables.uses[item] : tables.no_use;
}

}  // namespace cathedrion
