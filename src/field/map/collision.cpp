/*
 * Turns the layers of the map into one walk code per cell and answers whether a character, vehicle
 * or pixel may pass. `map_data_get` merges the base and extra layers, `map_hit_get` adjusts the
 * result for the player, and the `land_hit` functions refine it to quarter cells. `atrWlk` holds
 * the last code of each tile kind and `atrWlkCnt` how many codes it has. `map_data_get` also
 * leaves `map_hit_base` and `map_hit_umi` behind, and the ship test depends on the latter.
 */
#include "field/map/collision.h"

#include "field/movement/collision.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool IsSeaCode(const GameLib& app, int code) {
  return app.atrWlkCnt[tile_kind::kSea] >= 1 && code > app.atrWlk[tile_kind::kBlocked] &&
         code <= app.atrWlk[tile_kind::kSea];
}

// The kind owns the `atrWlkCnt` codes that end at `last`: with `last` 50 and a count of 3 these
// are 48 to 50, and with a count of 0 there are none.
bool IsOrnamentCode(const GameLib& app, int code) {
  const int last = app.atrWlk[tile_kind::kOrnament];
  return code > last - app.atrWlkCnt[tile_kind::kOrnament] && code <= last;
}

// For a ship, water is free and land is not.
int CodeForShip(gameSystem& game, int hit) {
  const auto& app = game.gameLibWork;
  const auto& end = app.atrWlk;
  if (hit >= end[tile_kind::kShallows] && hit <= end[tile_kind::kSea]) return move_ok_hit_get(game);
  // `map_hit_umi` describes the cell last merged, so `map_data_get` must have run for this same
  // cell just before.
  if (app.map_hit_umi == 0) return end[tile_kind::kBlocked];
  if (hit > end[tile_kind::kSea] && hit <= end[tile_kind::kLastShape])
    return map_toti_hanten(game, hit);
  return std::max<int>(hit, end[tile_kind::kBlocked]);
}

}  // namespace

bool IsCellOnMap(gameSystem& game, int mx, int my) {
  const auto& app = game.gameLibWork;
  return mx >= 0 && my >= 0 && mx < app.map_size_x && my < app.map_size_y;
}

int map_data_get(gameSystem& game, int mx, int my) {
  auto& app = game.gameLibWork;
  const int blocked = app.atrWlk[tile_kind::kBlocked];
  // Returns before the shared results are written, so they still describe an earlier cell.
  if (!IsCellOnMap(game, mx, my)) return blocked;

  const int base = app.map_data[mx][my] & cell_bit::kCode;
  const int extra = getMapExDataHit(game, mx, my);
  const bool has_extra = extra != -1 && !IsOrnamentCode(app, extra);
  app.map_hit_base = base;
  app.map_hit_umi = IsSeaCode(app, base) || (has_extra && IsSeaCode(app, extra));
  if (!has_extra) return base;
  // The base code survives only when both layers block, neither is sea and the extra one is not a
  // half shape. If blocking starts at 100, base 40 with extra 130 gives 130.
  const bool extra_decides =
      base < blocked || app.map_hit_umi != 0 || extra < blocked || isMapAtrHalf(game, extra);
  return extra_decides ? extra : base;
}

int map_hit_get(gameSystem& game, int num, int mx, int my, int mode) {
  const auto& app = game.gameLibWork;
  int hit = map_data_get(game, mx, my);
  if (num != app.plyIdx) return hit;
  if (kotei_flo_chk(game, mx, my)) hit = move_ok_hit_get(game);

  const int vehicle = app.scr_flg[flag::kRide];
  if (mode == 0 && vehicle != ride::kOnFoot) {
    if (app.ship_chk_cancel != 0) return hit;
    const bool flying = vehicle == ride::kAirship || vehicle == ride::kAirship2;
    return flying ? move_ok_hit_get(game) : CodeForShip(game, hit);
  }
  // -1 leaves the cell's code as it is, 0 blocks it, and other values free it.
  const int enclosure = kakoi_wlk_chk(game, mx, my);
  if (enclosure == -1) return hit;
  return enclosure == 0 ? app.atrWlk[tile_kind::kBlocked] : move_ok_hit_get(game);
}

int map_hit_grp_chk(gameSystem& game, int hit) {
  const auto& app = game.gameLibWork;
  if (hit <= app.atrWlk[tile_kind::kWall]) return -1;
  // Kinds are tried in rising order and the first whose last code reaches `hit` wins; the count
  // check passes over kinds this map lacks.
  for (int kind = tile_kind::kHedge; kind <= tile_kind::kLastShape; ++kind) {
    if (hit <= app.atrWlk[kind] && app.atrWlkCnt[kind] > 0) return kind - tile_kind::kHedge;
  }
  return -1;
}

bool land_hit_chk4_sub(gameSystem& game, int /*idx*/, int x, int y) {
  const int mx = x / kCellSize, my = y / kCellSize;
  if (map_hit_get(game, 0, mx, my, 1) < game.gameLibWork.atrWlk[tile_kind::kBlocked]) return true;
  const int shape = map_hit_grp_chk(game, map_data_get(game, mx, my));
  if (shape < 0) return false;
  // Numbers the quarters as the table does: pixel (95, 20) is 35 into its cell across and 20 down,
  // so quarter 1, top right.
  const int quarter = (x % kCellSize >= kHalfCell) + 2 * (y % kCellSize >= kHalfCell);
  return char_map_hit_tbl[shape][quarter] != '#';
}

bool land_hit_chk4(gameSystem& game, int idx, int x, int y) {
  return land_hit_chk4_sub(game, idx, x, y) && land_hit_chk4_sub(game, idx, x + kHalfCell, y) &&
         land_hit_chk4_sub(game, idx, x, y + kHalfCell) &&
         land_hit_chk4_sub(game, idx, x + kHalfCell, y + kHalfCell);
}

int getMapExData(gameSystem& game, int mx, int my) {
  const auto& app = game.gameLibWork;
  if (!IsCellOnMap(game, mx, my)) return kNoTile;
  return app.map_ex_data2[mx][my] != kNoTile ? app.map_ex_data2[mx][my] : app.map_ex_data[mx][my];
}

}  // namespace cathedrion
