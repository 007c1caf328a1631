#pragma once

#include <span>

#include "data/item_tables.h"

namespace cathedrion {

struct gameSystem;

// The tables that say what items do in battle. The game's own give no item a battle use.
struct BattleItemTables {
  std::span<const GDAT::BattleItemRow> uses = GDAT::btlItemDataTbl.rows;  // by item
  GDAT::BattleItemRow no_use = GDAT::btlItemDataTbl.neutral;              // for an item beyond them
  std::span<const GDAT::ItemRow> items = GDAT::item_dat_tbl;  // by item, for the effect kind
};

// The tables in force.
const BattleItemTables& BattleItemTablesOf(gameSystem& game);

// What an item does in battle; `no_use` for an item without a row.
const GDAT::BattleItemRow& BattleUseOf(gameSystem& game, int item);

}  // namespace cathedrion
