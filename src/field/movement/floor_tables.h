#pragma once

#include <array>

#include "data/map_tables.h"
#include "data/shell_field_tables.h"

namespace cathedrion {

struct gameSystem;

// The tables that switch special floors on. The game's own maps have none of them.
struct FloorTables {
  List<GDAT::MovingFloor> lifts = GDAT::flo_thk_tbl;
  List<std::array<int8_t, 2>> lift_counts = GDAT::map_flo_max_tbl;  // by map and place
  List<TileRange> belts = MyukaTbl;                                 // by tile family
  List<LayerTile> ice = KyukaTbl;                                   // likewise
  List<GDAT::DamageFloor> damage = GDAT::map_dmg_ptn_tbl.rows;      // likewise
  List<std::array<int32_t, 14>> fall_areas = GDAT::fall_area_tbl;
  List<GDAT::FallWarp> fall_warps = GDAT::fall_worp_tbl.rows;
};

// The tables in force.
const FloorTables& FloorTablesOf(gameSystem& game);

}  // namespace cathedrion
