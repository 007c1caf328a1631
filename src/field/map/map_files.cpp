/*
 * Turns a map's binary files into the grids and lists that hold its tiles, walk codes, heights,
 * crossings, stop areas, warps and encounter areas. A map and place give a table row, which game
 * variables may swap for another, and the row's file is read into the one shared `any_buff`. Grid
 * and record files pass a size check in GridFile or CountRecords before they are decoded. A read
 * overwrites the one before, so a span must be used up first. Loading order matters:
 * gctrl_map_png_set fills `chgWlk`, which the base and lower layers look up, and
 * map_ex_ptn_tbl_get lists the crossings to which gctrl_map_height_get then gives heights.
 */
#include "field/map/map_files.h"
#include "field/map/cells.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "data/map_tables.h"
#include "data/shell_field_tables.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "field/map/walk_codes.h"
#include "field/route/route_following.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kAttributeHeader = 140;
constexpr int kFirstExtraAttribute = 1156;  // the tiles of the second sheet follow the first's
constexpr int kEmptyBaseCell = 0xFFFF;
constexpr int kGridHeader = 4;
constexpr int kStopAreaRecord = 8;  // bytes of a stop area: left, top, right and bottom cell
constexpr int kBobPhases = 3;
constexpr int kTilesPerSheetRow = 34;

// The cast keeps bytes above 127 positive: a stored -1 reads as 255.
int ByteAt(std::span<const int8_t> file, size_t at) { return static_cast<uint8_t>(file[at]); }

// Words are stored low byte first, so the bytes 44 and 1 give 44 + 256 = 300.
int WordAt(std::span<const int8_t> file, size_t at) {
  return ByteAt(file, at) | ByteAt(file, at + 1) << 8;
}

// The row whose files stand in for a row in a game with those variables.
int StandInRow(const Variables& variables, int row) {
  // The first matching entry wins, so where a row has several thresholds their order in the table
  // decides. A swap holds from the moment its variable reaches the threshold.
  for (const auto& swap : GDAT::mapLoadFileChgTbl) {
    if (swap.row == row && variables[swap.variable] >= swap.threshold) return swap.replacement;
  }
  return row;
}

// A file with a value for each cell. One that is too large or cut short has no cells.
class GridFile {
 public:
  // Keeps a view of the bytes, not a copy. A file that fails a check leaves width and height at 0,
  // so ForEachCell visits nothing and callers can test the width for failure.
  GridFile(std::span<const int8_t> file, int value_size) : file_(file), value_size_(value_size) {
    if (std::ssize(file) < kGridHeader) return;
    const int columns = WordAt(file, 0), rows = WordAt(file, 2);
    // Tested before the product below, which two unchecked 16-bit sizes could push past the range
    // of int.
    if (columns > kMapColumnLimit || rows > kMapRowLimit) return;
    if (std::ssize(file) < kGridHeader + columns * rows * value_size) return;
    width = columns;
    height = rows;
  }

  // Calls `visit(x, y, value)` in file order.
  template <typename Visit>
  void ForEachCell(Visit visit) const {
    // File order is row by row from the top, each row from left to right, although the grids in
    // memory are indexed by column first. BobPhaseOf depends on this order.
    size_t at = kGridHeader;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x, at += value_size_) {
        visit(x, y, value_size_ == 1 ? ByteAt(file_, at) : WordAt(file_, at));
      }
    }
  }

  int width = 0, height = 0;

 private:
  std::span<const int8_t> file_;
  int value_size_;
};

// The records of a file that starts with their count; none when that is past `limit` or the file.
int CountRecords(std::span<const int8_t> file, int record_size, int limit) {
  // Three stop areas of 8 bytes need 1 + 3 * 8 = 25 bytes; a shorter file yields no records at all
  // rather than the ones that fit.
  const int count = file.empty() ? 0 : ByteAt(file, 0);
  return count <= limit && 1 + count * record_size <= std::ssize(file) ? count : 0;
}

template <typename T>
void FillCells(CellGrid<T>& cells, int value) {
  for (auto& column : cells) column.fill(static_cast<T>(value));
}

// The returned GridFile still looks into `any_buff`, so a caller may walk the cells again only
// until the next file is read. Cells outside the file, or all of them when it has no data, hold
// kNoTile.
GridFile ReadTileLayer(gameSystem& game, int type, int row, CellGrid<int16_t>& tiles) {
  const GridFile file(ReadMapFile(game, type, row), 2);
  FillCells(tiles, kNoTile);
  // The cast makes words above 32767 negative: 65436 becomes tile -100, the form that
  // ReadLowerLayer expects for the first sheet.
  file.ForEachCell([&](int x, int y, int tile) { tiles[x][y] = static_cast<int16_t>(tile); });
  return file;
}

// Fills a tile layer and its walk codes together. Cells without a tile, and those whose tile has
// no attribute entry, keep the code of entry 0.
void ReadLowerLayer(gameSystem& game, int type, int row, CellGrid<int16_t>& tiles,
                    CellGrid<int16_t>& codes) {
  const auto& app = game.gameLibWork;
  FillCells(codes, app.chgWlk[0]);
  ReadTileLayer(game, type, row, tiles).ForEachCell([&](int x, int y, int) {
    // Taken from the grid and not from the visited value, which is the unsigned word and would
    // hide the negative tiles.
    const int tile = tiles[x][y];
    if (tile == kNoTile) return;
    // The first sheet's tiles take negative numbers here, down to the first attribute entry.
    if (tile >= -kFirstExtraAttribute && tile + kFirstExtraAttribute < kAttributeLimit) {
      // Tile -1156 uses entry 0, tile -1 entry 1155 and tile 5 entry 1161.
      codes[x][y] = app.chgWlk[tile + kFirstExtraAttribute];
    } else {
      engine::LogError(engine::Format("MAP Parts err ={0} {1} {2}", x, y, tile));
    }
  });
}

// Gives a cell its bobbing phase, 0 to 2, or -1 for a tile that stays still. A starting tile
// writes its phase into `mapMoveChkData` for every column of its run, and the dependent tiles met
// later in those columns copy it. This works only while cells arrive in file order, with the start
// of a run before the tiles below it.
int BobPhaseOf(GameLib& app, int tile_set, int x, int y) {
  const int tile = app.map_ex2_data[x][y];
  const int pair = Move3SoumePartsChk(tile_set, tile);
  if (pair < 0) return IsMove3SoumeSubParts(tile_set, tile) ? app.mapMoveChkData[x] : -1;
  // A starting tile whose column carries the skip mark continues the earlier run: it takes that
  // phase and uses up the mark, so the starting tile after it begins a new run.
  if (std::exchange(app.isMapMoveDataUpdateSkip[x], false)) return app.mapMoveChkData[x];

  // Neighbouring starts get different phases: x = 5, y = 2 gives 7 % 3 = 1, and x = 6 in the same
  // row gives 2.
  const int phase = (x + y) % kBobPhases;
  // Pair 0 keeps its column count at element 2 and pair 1 at element 4. The size is the run's
  // width; a negative sign also marks the first column for the skip above. With -4 at x = 5,
  // columns 5 to 8 get the phase and column 5 the mark.
  const int columns = move3SoumeTbl[tile_set][2 + 2 * pair];
  if (columns < 0) app.isMapMoveDataUpdateSkip[x] = true;
  // A run that reaches past the right edge is cut there, since the phases are held per column of
  // the grid.
  const int end = std::min(x + std::abs(columns), kMapColumnLimit);
  for (int column = x; column < end; ++column) app.mapMoveChkData[column] = phase;
  return phase;
}

// Loads the upper tiles, then works out which of them bob. The phases need the tiles already in
// `map_ex2_data`.
void ReadUpperLayer(gameSystem& game, int row) {
  auto& app = game.gameLibWork;
  const GridFile file = ReadTileLayer(game, map_file::kUpper, row, app.map_ex2_data);
  FillCells(app.mapMoveData, -1);
  // Phases and skip marks pass from row to row during the walk, so they must start empty or the
  // previous map's runs would leak into this one.
  app.mapMoveChkData.fill(-1);
  app.isMapMoveDataUpdateSkip.fill(false);
  const int tile_set = gctrl_map_png_idx_get(game);
  // Without a known tile group, or with an empty or negative first element in its row, every cell
  // keeps -1 and nothing bobs.
  if (tile_set < 0 || move3SoumeTbl[tile_set].empty() || move3SoumeTbl[tile_set][0] < 0) return;
  file.ForEachCell(
      [&](int x, int y, int) { app.mapMoveData[x][y] = BobPhaseOf(app, tile_set, x, y); });
}

const GDAT::MapPictures* PicturesOfRow(int row) {
  return row >= 0 && row < kMapCount ? &GDAT::map_atr_file_table[row] : nullptr;
}

// Two swaps apply in turn: the place may borrow another map's pictures, and then the game's
// variables may replace that row.
const GDAT::MapPictures* PicturesOfMap(gameSystem& game, int map_no, int pla_no) {
  return PicturesOfRow(MapFileIdxChgChk(game, MapPngIdxChgChk(map_no, pla_no)));
}

// Both slots are freed before loading, and the normals whatever the quality setting, so that below
// high quality no normals of the former sheet stay behind.
void LoadTileSheet(gameSystem& game, int sheet, AssetName name) {
  Iimage_free(game, image_slot::kMapTiles + sheet);
  Iimage_free(game, image_slot::kMapNormals + sheet);
  image_set_png(game, name, image_slot::kMapTiles + sheet);
  if (game.gameLibWork.sys_save[sys::kQuality] == quality::kHigh) {
    image_set_png(game, std::string(name) + "_n", image_slot::kMapNormals + sheet);
  }
}

struct CellHeight {
  int8_t height;
  int8_t crossing_level;
};

// Splits a height byte into a height and a crossing level. Four values are special: 12 means
// height 2 at crossing level 1, 13 means height 3 at level 2, 0 becomes 14 and 255 becomes 15. The
// others stand for themselves at level 0.
CellHeight DecodeHeight(int value) {
  switch (value) {
    case 0: return {14, 0};
    case 12: return {2, 1};
    case 13: return {3, 2};
    case 255: return {15, 0};
    default: return {static_cast<int8_t>(value), 0};
  }
}

}  // namespace

// Goes through `map_dat_tbl` to the map's first row and adds the place. The place is not checked
// here; map_data_read rejects a row outside the table.
int map_idx_get(int map_no, int pla_no) {
  return map_no >= 0 && map_no < kMapCount ? map_dat_tbl[map_no] + pla_no : -1;
}

// Uses the map number itself as the row, without `map_dat_tbl`. A map number past the end is
// clamped to kMapCount, which at place 0 is a row that map_data_read turns down.
int gctrl_map_idx_get(int map_no, int pla_no) { return std::clamp(map_no, 0, kMapCount) + pla_no; }

int MapFileIdxChgChk(gameSystem& game, int row) {
  return StandInRow(game.gameLibWork.scr_hensu, row);
}

// A key of -1 ends the table early. A place without an entry uses its own map's pictures.
int MapPngIdxChgChk(int map_no, int pla_no) {
  for (const auto& swap : GDAT::map_png_chg_tbl) {
    if (swap.key == -1) break;
    if (swap.key == MapCode(map_no, pla_no)) return swap.map;
  }
  return map_no;
}

int map_data_read(gameSystem& game, int type, int idx) {
  const int row = MapFileIdxChgChk(game, idx);
  // The row is checked after the swap, because the replacement is what indexes the table.
  if (row < 0 || row >= kMapCount || GDAT::map_ptn_file_tbl[row][type].empty()) return 1;
  auto& buffer = game.gameLibWork.any_buff;
  return file_read(game, GDAT::map_ptn_file_tbl[row][type], buffer, 0, buffer.size());
}

std::span<const int8_t> ReadMapFile(gameSystem& game, int type, int idx) {
  const int size = map_data_read(game, type, idx);
  // Size 1 is the mark for a row without such a file and a negative size a failed read, so both
  // become an empty span.
  return std::span(game.gameLibWork.any_buff).first(size < 2 ? 0 : size);
}

// The only slot given out is 0. After a failed read its old size stays, but the answer -1 makes
// file_cash_size_get report 0.
int file_cash_set(gameSystem& game, std::string_view fname) {
  auto& app = game.gameLibWork;
  const int size = file_read(game, fname, app.any_buff, 0, app.any_buff.size());
  if (size <= 0) return -1;
  game.file_cash_buff_size[0] = size;
  return 0;
}

int file_cash_size_get(gameSystem& game, int fidx) {
  const bool is_slot = fidx >= 0 && fidx < std::ssize(game.file_cash_buff_size);
  return is_slot ? game.file_cash_buff_size[fidx] : 0;
}

std::span<int8_t> file_cash_buff_get(gameSystem& game, int) { return game.gameLibWork.any_buff; }

// Prepares walk codes and pictures for a map. Call it before the tile layers are read, as they
// look up their codes in the table filled here.
void gctrl_map_png_set(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  route_ctrl_init(game, 1);
  game.game_q_save_wait = 3;
  app.scr_loop_flg = map_no <= kWorldMap;
  app.mini_map_wait = 0;
  auto& shared = game.shared_data;
  // Held at 0 while the pictures load and put back at the end, so a return added in between would
  // have to restore it and reset `sys_spc_col_flg` as well.
  const auto kept_3gs = std::exchange(shared.sys_flag_3gs, 0);
  shared.sys_spc_col_flg = 2;

  const auto* pictures = PicturesOfMap(game, map_no, pla_no);
  const int size =
      pictures ? file_cash_size_get(game, file_cash_set(game, pictures->attributes)) : 0;
  // The codes follow a header of 140 bytes: a file of 1000 bytes passes on 860. With no file, or
  // one shorter than the header, the span is empty and not negative in length.
  AssignWalkCodes(
      app, std::span(app.any_buff).subspan(kAttributeHeader, std::max(size - kAttributeHeader, 0)));
  LoadMapPictures(game, map_no, pla_no);

  app.map_haba = kTilesPerSheetRow;
  shared.sys_flag_3gs = kept_3gs;
  shared.sys_spc_col_flg = 0;
  game.m_IsMapLoopAfterH = false;
}

void LoadMapPictures(gameSystem& game, int map_no, int pla_no) {
  // These slots are emptied before the pictures are looked up, so a map without pictures loses the
  // old mini map but leaves sheets 0 and 1 as they were.
  image_delete(game, image_slot::kMapTiles + 2);
  image_delete(game, image_slot::kMapNormals + 2);
  image_delete(game, image_slot::kMiniMap);
  const auto* pictures = PicturesOfMap(game, map_no, pla_no);
  if (!pictures) return;
  LoadTileSheet(game, 1, pictures->second_tiles);
  LoadTileSheet(game, 0, pictures->tiles);
  if (!pictures->mini_map.empty()) image_set_png(game, pictures->mini_map, image_slot::kMiniMap);
}

int gctrl_map_png_idx_get(gameSystem& game) {
  const auto* pictures = PicturesOfRow(game.gameLibWork.scr_hensu[var::kMap]);
  if (!pictures) return -1;
  // The group is found by the name of the first sheet, so maps that share that sheet also share
  // its bobbing tiles.
  const auto found = std::ranges::find(GDAT::map_png_name_tbl, pictures->tiles);
  return found == GDAT::map_png_name_tbl.end() ? -1 : found - GDAT::map_png_name_tbl.begin();
}

namespace {

// A file of the row that a map and place use in a game with those variables, in `any_buff`.
std::span<const int8_t> ReadMapFileOf(gameSystem& game, const Variables& variables, int type,
                                      int map_no, int pla_no) {
  // Works like map_data_read, but the row swap follows the variables passed in and not those of
  // the running game.
  const int row = StandInRow(variables, gctrl_map_idx_get(map_no, pla_no));
  if (row < 0 || row >= kMapCount || GDAT::map_ptn_file_tbl[row][type].empty()) return {};
  auto& buffer = game.gameLibWork.any_buff;
  const int size = file_read(game, GDAT::map_ptn_file_tbl[row][type], buffer, 0, buffer.size());
  return std::span<const int8_t>(buffer).first(std::max(size, 0));
}

}  // namespace

std::vector<RectInt> MapStopAreas(gameSystem& game, const Variables& variables, int map_no,
                                  int pla_no) {
  const auto file = ReadMapFileOf(game, variables, map_file::kStopAreas, map_no, pla_no);
  std::vector<RectInt> areas;
  for (int area = 0; area < CountRecords(file, kStopAreaRecord, kStopAreaLimit); ++area) {
    const auto edge = [&](int which) {
      return WordAt(file, 1 + area * kStopAreaRecord + 2 * which);
    };
    // Turns edges into a size: left 10 and right 30 give width 20, which IsOnMap reads as cells 10
    // to 29.
    areas.push_back({edge(0), edge(1), edge(2) - edge(0), edge(3) - edge(1)});
  }
  return areas;
}

bool IsOnMap(gameSystem& game, const Variables& variables, int map_no, int pla_no, Pos2Int point) {
  // Tested in pixels, since integer division rounds toward zero and would put a point just left of
  // the map into cell 0.
  if (point.x < 0 || point.y < 0) return false;
  const Pos2Int cell{point.x / kCellSize, point.y / kCellSize};
  // Only the width and height are used after this, and they are copies, so MapStopAreas may
  // overwrite `any_buff` below. A missing file has width 0 and no point lies on it.
  const GridFile base(ReadMapFileOf(game, variables, map_file::kBase, map_no, pla_no), 2);
  if (cell.x >= base.width || cell.y >= base.height) return false;
  const std::vector<RectInt> areas = MapStopAreas(game, variables, map_no, pla_no);
  return areas.empty() || std::ranges::any_of(areas, [&](const RectInt& area) {
           return cell.x >= area.x && cell.x < area.x + area.width && cell.y >= area.y &&
                  cell.y < area.y + area.height;
         });
}

void gctrl_map_ptn_tbl_get(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  const GridFile file(ReadMapFile(game, map_file::kBase, gctrl_map_idx_get(map_no, pla_no)), 2);
  // Without usable data the size and cells of the map loaded before remain.
  if (file.width == 0) return;
  app.map_size_x = file.width;
  app.map_size_y = file.height;
  file.ForEachCell([&](int x, int y, int tile) {
    app.map_data_put[x][y] = tile;
    if (tile == kEmptyBaseCell) {
      // An empty cell, stored as 65535, takes the last walk code of the table; other tiles index
      // the table directly.
      app.map_data[x][y] = app.chgWlk.back();
    } else if (tile < kAttributeLimit) {
      app.map_data[x][y] = app.chgWlk[tile];
    } else {
      engine::LogError(engine::Format("Basic MAP Parts err ={0} {1} {2}", x, y, tile));
    }
  });
}

// Loads the upper layers in a fixed order: the crossings must be listed before the test that
// decides whether their two tile layers are read. Those two belong to the whole map and so use
// place 0.
void map_ex_ptn_tbl_get(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  const int row = map_idx_get(map_no, pla_no);
  ReadLowerLayer(game, map_file::kLower, row, app.map_ex_data, app.map_ex_data_hit);
  ReadLowerLayer(game, map_file::kLower2, row, app.map_ex_data2, app.map_ex_data2_hit);
  ReadUpperLayer(game, row);
  CreateMLCData(game);
  if (!IsThereMLCData(game)) return;
  ReadTileLayer(game, map_file::kCrossingBase, gctrl_map_idx_get(map_no, 0), game.map_data_MLC1);
  ReadTileLayer(game, map_file::kCrossingUpper, gctrl_map_idx_get(map_no, 0), game.map_data_MLC2);
}

void gctrl_map_stop_get(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  const auto file = ReadMapFile(game, map_file::kStopAreas, gctrl_map_idx_get(map_no, pla_no));
  app.scr_stop_cnt = CountRecords(file, kStopAreaRecord, kStopAreaLimit);
  for (int area = 0; area < app.scr_stop_cnt; ++area) {
    for (int edge = 0; edge < 4; ++edge) {
      // Unlike MapStopAreas, this keeps the four edges as they are, left, top, right and bottom,
      // and converts them from cells to pixels.
      app.scr_stop[area][edge] = WordAt(file, 1 + area * kStopAreaRecord + 2 * edge) * kCellSize;
    }
  }
  // No area is chosen yet; an index left from the previous map could point past the new list.
  app.scr_stop_idx = -1;
}

void gctrl_map_worp_get(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  const auto file = ReadMapFile(game, map_file::kWarps, gctrl_map_idx_get(map_no, pla_no));
  app.map_worp_make_flg = 0;
  app.map_worp_cnt = CountRecords(file, kMapWarpSize, kMapWarpLimit);
  for (int warp = 0; warp < app.map_worp_cnt; ++warp) {
    // Records are copied as raw bytes, because the span is lost with the next read.
    std::ranges::copy(file.subspan(1 + warp * kMapWarpSize, kMapWarpSize),
                      app.map_worp[warp].begin());
  }
}

// Resets both grids, then decodes the file over them. Cells the file does not cover get height 14,
// just like a stored 0.
void gctrl_map_height_get(gameSystem& game, int map_no, int pla_no) {
  auto& app = game.gameLibWork;
  FillCells(app.map_dat_height, DecodeHeight(0).height);
  FillCells(app.map_dat_heightMLC, 0);
  const GridFile file(ReadMapFile(game, map_file::kHeights, gctrl_map_idx_get(map_no, pla_no)), 1);
  file.ForEachCell([&](int x, int y, int value) {
    const CellHeight cell = DecodeHeight(value);
    app.map_dat_height[x][y] = cell.height;
    app.map_dat_heightMLC[x][y] = cell.crossing_level;
  });
  // Must follow the loop, since it copies finished heights into the crossings that CreateMLCData
  // listed earlier.
  HeightCreateMLCData(game);
}

void map_emy_tbl_get(gameSystem& game, int map_num, int pla_num) {
  auto& app = game.gameLibWork;
  // Calls map_data_read directly because ReadMapFile would hide the answer 1, which below switches
  // `map_emy_flg` off.
  const int size = map_data_read(game, map_file::kEncounters, map_idx_get(map_num, pla_num));
  const GridFile file(std::span(app.any_buff).first(std::max(size, 0)), 1);
  file.ForEachCell([&](int x, int y, int area) { app.map_emy_data[x][y] = area; });
  app.map_emy_flg = size != 1;
  app.map_emy_data_x_st = app.map_emy_data_y_st = 0;
  app.map_emy_data_x_ed = file.width;
  app.map_emy_data_y_ed = file.height;
}

// Rebuilds the list for the map in the kMap variable, so that variable must be set first, and
// clears the crossing state left from the previous map.
void CreateMLCData(gameSystem& game) {
  constexpr int kRecordSize = static_cast<int>(MLCDataIdx::DataSize);
  game.MLCDataTbl.clear();
  game.m_IsMultiLevelCrossing = game.m_IsLockNuruMoveCheck = false;
  game.m_IsDrawMapMLC = game.m_IsOnStairs = false;
  const int row = gctrl_map_idx_get(game.gameLibWork.scr_hensu[var::kMap], 0);
  const auto file = ReadMapFile(game, map_file::kCrossings, row);
  for (int record = 0; record < CountRecords(file, kRecordSize, UINT8_MAX); ++record) {
    const auto field = [&](MLCDataIdx f) {
      // The field numbers start at 1 and so already step over the count byte: X of record 2 lies
      // at 1 + 2 * 4 = 9.
      return ByteAt(file, static_cast<int>(f) + record * kRecordSize);
    };
    game.MLCDataTbl.push_back(
        {field(MLCDataIdx::X), field(MLCDataIdx::Y), field(MLCDataIdx::W), field(MLCDataIdx::H)});
  }
}

void HeightCreateMLCData(gameSystem& game) {
  for (MLCData& crossing : game.MLCDataTbl) {
    // The row comes from a file byte and can be as high as 255; one past the grid leaves the
    // crossing's height alone.
    if (crossing.mapY < kMapRowLimit)
      crossing.height = game.gameLibWork.map_dat_height[crossing.mapX][crossing.mapY];
  }
}

bool IsThereMLCData(gameSystem& game) { return !game.MLCDataTbl.empty(); }

int Move3SoumePartsChk(int pngID, int partsID) {
  return BobbingPairOf(move3SoumeTbl[pngID], partsID);
}

int BobbingPairOf(std::span<const int16_t> row, int partsID) {
  // The bound asks for both halves of a pair: a row of 5 elements holds pairs 0 and 1, and a lone
  // last element is ignored.
  for (int pair = 0; 2 + 2 * pair < std::ssize(row); ++pair) {
    if (row[1 + 2 * pair] == partsID + 1) return pair;
  }
  return -1;
}

bool IsMove3SoumeSubParts(int pngID, int partsID) {
  // This list also stores tile + 1, so tile 7 is looked up as 8.
  return IsListed(move3SoumeSubTbl[pngID], partsID + 1);
}

}  // namespace cathedrion
