/*
 * Gives the floor tables set in the game system, or else the built-in defaults.
 */
#include "field/movement/floor_tables.h"

#include "shell/game_system.h"

namespace cathedrion {

const FloorTables& FloorTablesOf(gameSystem& game) {
  static constexpr FloorTables kOwnTables;
  return game.floor_tables ? *game.floor_tables : kOwnTables;
}

}  // namespace cathedrion
