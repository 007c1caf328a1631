#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "shell/geometry.h"
#include "shell/save_arrays.h"

// Reads the data files of a map.
namespace cathedrion {

struct gameSystem;

// The files of a map: columns of `GDAT::map_ptn_file_tbl`.
namespace map_file {
constexpr int kBase = 0;
constexpr int kLower = 1;
constexpr int kUpper = 2;
constexpr int kStopAreas = 3;
constexpr int kWarps = 4;
constexpr int kEncounters = 5;
constexpr int kHeights = 6;
constexpr int kLights = 7;
constexpr int kLower2 = 8;
constexpr int kCrossings = 9;
constexpr int kCrossingBase = 10;
constexpr int kCrossingUpper = 11;
}  // namespace map_file

// Byte positions in a lights file: the count, then records of this size from byte 1, so that field
// f of record k lies at byte f + k * DataSize.
enum class MapLightIdx { Cnt = 0, Typ = 1, X = 2, Y = 3, W = 4, H = 5, DataSize = 5, Max = 6 };
// What a record of a light file makes: a shadow caster, or above it the light of that preset.
enum class MapLightTyp { Collider = 0 };
// The same for a crossings file.
enum class MLCDataIdx { Cnt = 0, X = 1, Y = 2, W = 3, H = 4, DataSize = 4, Max = 5 };

// The row of the file tables for a map and place; -1 from the first for an unknown map.
int map_idx_get(int map_no, int pla_no);
int gctrl_map_idx_get(int map_no, int pla_no);

// The row that stands in for a row at this point of the story.
int MapFileIdxChgChk(gameSystem& game, int row);

// The map whose pictures a place uses.
int MapPngIdxChgChk(int map_no, int pla_no);

// Reads a map_file of row `idx` into `any_buff`. Answers its size, 1 when the row has no such file,
// or -1 when it is missing.
int map_data_read(gameSystem& game, int type, int idx);

// The bytes of that file, until the buffer is next used; empty for no data.
std::span<const int8_t> ReadMapFile(gameSystem& game, int type, int idx);

// Reads a file into `any_buff`; answers its cache slot, or -1.
int file_cash_set(gameSystem& game, std::string_view fname);

// The size of the file in a cache slot.
int file_cash_size_get(gameSystem& game, int fidx);
// The buffer of the file cache, which is `any_buff` whatever the slot.
std::span<int8_t> file_cash_buff_get(gameSystem& game, int fidx);

// Loads a map's attributes and tile sheets.
void gctrl_map_png_set(gameSystem& game, int map_no, int pla_no);

// Loads only the tile sheets and the mini map.
void LoadMapPictures(gameSystem& game, int map_no, int pla_no);

// The row of `GDAT::map_png_name_tbl` that the current map uses, or -1.
int gctrl_map_png_idx_get(gameSystem& game);

// The scroll-stop areas of a map and place in a game with those variables, in cells. It reads the
// file into `any_buff`.
std::vector<RectInt> MapStopAreas(gameSystem& game, const Variables& variables, int map_no,
                                  int pla_no);

// Whether a point, in pixels, lies on a map and place in a game with those variables: on its base
// layer and, where the map has scroll-stop areas, in one of them, since the view shows nothing
// else. It reads the files into `any_buff`.
bool IsOnMap(gameSystem& game, const Variables& variables, int map_no, int pla_no, Pos2Int point);

// Loads the base layer, and with it the map's size.
void gctrl_map_ptn_tbl_get(gameSystem& game, int map_no, int pla_no);

// Loads the other layers and the crossings.
void map_ex_ptn_tbl_get(gameSystem& game, int map_no, int pla_no);

// Load the stop areas, the warps, the heights and the encounter areas.
void gctrl_map_stop_get(gameSystem& game, int map_no, int pla_no);
void gctrl_map_worp_get(gameSystem& game, int map_no, int pla_no);
void gctrl_map_height_get(gameSystem& game, int map_no, int pla_no);
void map_emy_tbl_get(gameSystem& game, int map_num, int pla_num);

// Loads the crossings of the current map.
void CreateMLCData(gameSystem& game);

// Gives each crossing the level of its first cell.
void HeightCreateMLCData(gameSystem& game);

// Whether the map has a crossing.
bool IsThereMLCData(gameSystem& game);

// Which of the pairs after the first element of a tile group's row of `move3SoumeTbl` names a tile
// that starts a bobbing run, counting from 0; -1 for none.
int Move3SoumePartsChk(int pngID, int partsID);
// The same in a row of that shape: a first element, then pairs of tile + 1 and the run's columns.
int BobbingPairOf(std::span<const int16_t> row, int partsID);

// Whether a tile bobs with the run above it.
bool IsMove3SoumeSubParts(int pngID, int partsID);

}  // namespace cathedrion
