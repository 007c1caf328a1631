#pragma once

#include <string_view>
#include <vector>

#include "field/map/view.h"
#include "field/map/walk_codes.h"
#include "support/game_fixture.h"

namespace cathedrion {

// A game on a small map that is given as text, with a view of the whole screen.
class MapTest : public GameTest {
 protected:
  // The tiles by number, and the symbols that stand for them.
  enum Tile { kFloor, kWall, kTopHalf, kOrnament };
  static constexpr std::string_view kSymbols = ".#^";

  void LayMap(const std::vector<std::string_view>& rows) {
    constexpr std::array<int8_t, 4> kKinds = {tile_kind::kFloor, tile_kind::kWall,
                                              tile_kind::kHedge, tile_kind::kOrnament};
    AssignWalkCodes(app, kKinds);
    app.scr_hensu[var::kMap] = 1;
    app.map_cel_size = kCellSize;
    app.map_size_x = rows[0].size();
    app.map_size_y = rows.size();
    for (int y = 0; y < app.map_size_y; ++y) {
      for (int x = 0; x < app.map_size_x; ++x) {
        app.map_data[x][y] = app.chgWlk[kSymbols.find(rows[y][x])];
        app.map_ex_data[x][y] = app.map_ex_data2[x][y] = kNoTile;
        app.map_dat_height[x][y] = 1;
      }
    }
    SetLimits(app.map_size_x * kCellSize, app.map_size_y * kCellSize);
  }

  void SetLimits(int width, int height) {
    gctrl_v2_scr_data_set(game, 0, 0, 0, 0, CellsToCover(kScreenWidth), CellsToCover(kScreenHeight),
                          kScreenWidth, kScreenHeight);
    gctrl_v2_scr_stop_set(game, 0, 0, 0, width, height);
    gctrl_v2_scr_push(game, 0);
  }
};

}  // namespace cathedrion
