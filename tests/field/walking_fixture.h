#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string_view>
#include <tuple>
#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/map_info.h"
#include "field/movement/floor_tables.h"
#include "field/movement/heights.h"
#include "field/movement/movement.h"
#include "field/movement/special_floors.h"
#include "field/player/step.h"
#include "playtest/prepared_run.h"
#include "shell/party/new_game.h"
#include "support/map_fixture.h"

namespace cathedrion {

inline void PrintTo(const Pos2Int& at, std::ostream* out) { *out << at.x << "," << at.y; }

// A player who walks over a map given as text. No script runs.
class WalkingTest : public MapTest {
 protected:
  // The symbol of each part: floor, wall, hedge, stairs, cliff face, sea, ice, spikes, and belts to
  // the right, up, left and down.
  static constexpr std::string_view kParts = ".#-S=~ix>^<v";
  static constexpr int kTownMap = 3;

  static constexpr Pos2Int Cell(int x, int y) { return Pos2Int{x, y} * kCellSize; }
  static constexpr int Part(char symbol) { return kParts.find(symbol); }

  // The laid rows stand for a map whose files have rooms elsewhere, and a save must place the
  // party in one. So `save` runs with the party in the first room, which then goes back.
  void SaveInARoom(const std::function<void()>& save) {
    const int16_t x = app.gchr_object_x[app.plyIdx], y = app.gchr_object_y[app.plyIdx];
    playtest::StandInFirstRoom(game);
    save();
    app.gchr_object_x[app.plyIdx] = x;
    app.gchr_object_y[app.plyIdx] = y;
  }

  // `P` is the player. `levels` gives the height level of each row.
  void Enter(const std::vector<std::string_view>& rows, std::string_view levels = {},
             int map = kTownMap) {
    constexpr std::array<int8_t, kParts.size()> kKinds = {tile_kind::kFloor,   tile_kind::kWall,
                                                          tile_kind::kHedge,   tile_kind::kStairs,
                                                          tile_kind::kCounter, tile_kind::kSea};
    game_data_init(game);
    game.floor_tables = &tables;
    AssignWalkCodes(app, kKinds);
    app.scr_hensu[var::kMap] = map;
    app.scr_hensu[var::kFieldWork] = 1;  // no auto-saves
    app.sys_save[sys::kMoveKeyMode] = move_key_mode::kPad;
    app.sys_save[sys::kFastWalk] = app.sys_save[sys::kWalkSpeed] = 0;
    app.map_cel_size = kCellSize;
    app.map_size_x = rows[0].size();
    app.map_size_y = rows.size();
    Pos2Int start;
    for (int y = 0; y < app.map_size_y; ++y) {
      for (int x = 0; x < app.map_size_x; ++x) {
        if (rows[y][x] == 'P') start = {x, y};
        app.map_data_put[x][y] = std::max(Part(rows[y][x]), 0);
        app.map_data[x][y] = app.chgWlk[app.map_data_put[x][y]];
        app.map_ex_data[x][y] = app.map_ex_data2[x][y] = app.map_ex2_data[x][y] = kNoTile;
        app.map_dat_height[x][y] = levels.empty() ? 1 : levels[y] - '0';
      }
    }
    gctrl_gchr_init(game);
    gchr_init(game);
    CelMoveCntSet(game);
    mov_yuka_chk_init(game);
    SetLimits(app.map_size_x * kCellSize, app.map_size_y * kCellSize);
    Make({.x = start.x, .y = start.y, .image_num = chr_picture::kLeader, .muki = facing::kDown});
    SetLimits(app.map_size_x * kCellSize, app.map_size_y * kCellSize);
    game.layer_zoom[1] = GetMapCameraZoom(game);
    app.next_key_trg = -1;
    game.player_old_mov = 2;  // no pause for the very first turn
  }

  // Makes the next character, one cell large.
  int Make(CharacterRecipe recipe) {
    recipe.char_str = recipe.char_def1 = 1;
    gchr_Chara(game, app.eveChrCnt++, recipe);
    return app.eveChrCnt - 1;
  }

  void Hold(int64_t keys, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      app.joyTrg = app.joyNowTrg = keys & ~app.joy;
      app.joy = keys;
      ++app.sysTim;
      run_scr_work_clr(game);
      jidou_yuka_mov_chk(game);
      ice_yuka_mov_chk(game);
      gctrl_player_main(game);
      UpdateMultiLevelCrossing(game);
      for (int num = 1; num < app.eveChrCnt; ++num) gchr_think(game, num);
    }
  }

  void Wait(int frames) { Hold(0, frames); }
  Pos2Int Player() { return PositionOf(game, app.plyIdx); }

  // Switches a special floor on with the same row for every tile family. The tables only view
  // their rows, so the rows are kept here for as long as the test runs.
  template <typename Row>
  void OnEveryFamily(List<Row>& table, const Row& row) {
    auto& rows = std::get<std::array<Row, kFamilies>>(family_rows_);
    rows.fill(row);
    table = rows;
  }

  FloorTables tables;

 private:
  static constexpr int kFamilies = MyukaTbl.size();
  std::tuple<std::array<TileRange, kFamilies>, std::array<LayerTile, kFamilies>,
             std::array<GDAT::DamageFloor, kFamilies>>
      family_rows_;
};

}  // namespace cathedrion
