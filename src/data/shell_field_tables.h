#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/save_values.h"

// Tiles, treasure boxes, clouds, lights and walking patterns of the field.
namespace cathedrion {

// Data row of place 0 of each map.
inline constexpr std::array<int8_t, kMapCount> map_dat_tbl = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// Tile family of each map.
inline constexpr std::array<int8_t, kMapCount> map_png_tbl = {0, 1, 1, 1, 2, 2, 4, 5, 3, 2, 4, 5,
                                                              2, 3, 4, 6, 4, 3, 2, 5, 1, 1, 1, 1};

// Style of each map's name banner; -1 none.
inline constexpr std::array<int8_t, kMapCount> mapNameEfeTbl = {
    -1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};

// World-map cell of warp number w, at row w - 1.
extern const std::array<TablePoint, 23> map_pos_tbl;

// Stop areas of each map that rename the place; -1 none.
extern const std::array<List<int16_t>, kMapCount> map_area_name_tbl;

// Stop areas of each map in which it rains; -1 none.
extern const std::array<List<int16_t>, kMapCount - 1> rainMapTbl;

// The treasure-box pictures of a range of items. A row given no colour names none.
struct ItemTbxPicChangeTbl {
  int32_t picCl = 0;    // closed
  int32_t picOp = 0;    // open
  int32_t itemSt = 0;   // first item
  int32_t itemEd = 0;   // one past the last, or 0 for `itemSt` alone
  int32_t colIdx = -1;  // colour, -1 none
};

// Treasure-box pictures; the first row that matches counts.
extern const std::array<ItemTbxPicChangeTbl, 7> itemTbxPicChangeTbl;

// Moves the marks of later boxes of a map to another variable.
struct TreasureVariableRule {
  int32_t map;
  int32_t minimum_count;
  int32_t result;
};

// Maps with more boxes than their own variable holds.
inline constexpr std::array<TreasureVariableRule, 1> tboxHensuChgTbl = {{{29, 8, 552}}};

// Boxes that do not count while a save element is 0.
struct TreasureDeduction {
  int16_t index;
  int16_t count;
  int16_t kind;  // 0 a script variable, otherwise a flag
};

// Deductions from the total number of boxes.
inline constexpr std::array<TreasureDeduction, 3> takara_sousuu_minus_chk = {
    {{180, 0, 0}, {181, 0, 0}, {182, 0, 0}}};

// Scripted boxes, ended by -1.
inline constexpr std::array<int16_t, 1> tbox_data = {-1};

// The cell on which the relic gallery shows a relic.
struct TileHihouData {
  int32_t hihouID;
  int32_t x;
  int32_t y;
};

// The relic gallery.
extern const std::array<TileHihouData, 165> tile_hihou_tbl;

// Animated tiles by family and group: base tile, frames per step, then the tiles of the cycle.
extern const std::array<std::array<List<List<int16_t>>, 3>, 7> map_ani_ofs_tbl;

// Tile offset of each frame of the sea on the world map.
inline constexpr std::array<std::array<int8_t, 4>, 1> map_sea_ofs_tbl = {{{0, 22, 34, 22}}};

// Ladder tiles of each family; -1 none.
extern const std::array<List<int16_t>, 7> ladderTbl;

// A tile into which characters sink.
struct SinkingTile {
  int16_t tile;
  int16_t top;
  int16_t bottom;
};

// Sinking tiles of each family.
extern const std::array<List<SinkingTile>, 7> map_sink_tbl;

// Tiles of each family that reflect characters.
extern const std::array<List<int16_t>, 7> map_ref_tbl;

// Tiles of each family that cut a reflection off.
extern const std::array<List<int16_t>, 7> map_ref_clip_tbl;

// Three-way walking parts of each family.
extern const std::array<List<int16_t>, 7> move3SoumeTbl;

// Secondary three-way walking parts of each family.
extern const std::array<List<int16_t>, 7> move3SoumeSubTbl;

// Tiles `first` to `last` of a layer; -1 none.
struct TileRange {
  int32_t first;
  int32_t last;
  int32_t layer;
};

// Moving floors of each family.
inline constexpr std::array<TileRange, 7> MyukaTbl = {
    {{-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}}};

// A tile of a layer; -1 none.
struct LayerTile {
  int32_t tile;
  int32_t layer;
};

// Ice floor of each family.
inline constexpr std::array<LayerTile, 7> KyukaTbl = {
    {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};

// Tiles on which the airship may land.
extern const std::array<TileRange, 17> airship_trw_ptn_tbl;

// Where a warp to each map leaves the airship; -1 where it was.
extern const std::array<TablePoint, kMapCount> air_ship_worp_pos_tbl;

// Changed escape positions of each map; -1 none.
extern const std::array<List<int8_t>, kMapCount> map_escape_chg_tbl;

// Escape positions that the story changes.
inline constexpr std::array<List<int16_t>, 0> map_escape_change_tbl = {};

// Further changed escape positions.
inline constexpr std::array<List<int16_t>, 0> map_escape_chg_ex_tbl = {};

// The tints of stop areas over the field: a flag that must be set or -1, the map, the colour
// 0xRRGGBB, the alpha percent, the alpha mode, then the stop areas. The game object starts with it.
inline constexpr std::array<List<int32_t>, 0> top_half_area_tbl = {};

// The sky objects of a map.
struct SkyObjects {
  int16_t kind;         // -1 none
  List<int16_t> areas;  // stop areas in which they show
};

// Sky objects of map m, at row m - 1.
extern const std::array<SkyObjects, kMapCount - 1> top_obj_make_area_tbl;

// Cloud tint of map m, at entry m - 1.
extern const std::array<int32_t, kMapCount - 1> kumo2_col_tbl;

// A value that moves to `to` and back once in each period.
struct CloudSwing {
  int32_t from;
  int32_t to;
  int32_t period;
};

// The three swinging values of each cloud setting.
extern const std::array<std::array<CloudSwing, 3>, 8> kumo2_ctrl_tbl;

// The look of a map light.
struct MapLightData {
  int32_t col;     // 0xRRGGBB
  int32_t alp;     // percent
  int32_t radius;  // pixels
  int32_t ofX;
  int32_t ofY;
};

// Light preset n, at row n - 1.
extern const std::array<MapLightData, 5> MapLightDataTbl;

// A light that characters of one image carry.
struct MapLightChar {
  int32_t image;
  int32_t col;
  int32_t alp;
  int32_t radius;
  int32_t ofX;
  int32_t ofY;
};

// Characters that carry a light, ended by image -1.
inline constexpr std::array<MapLightChar, 1> MapLightCharTbl = {{{-1, 0, 0, 0, 0, 0}}};

constexpr int kStillFrame = 0x8000;  // marks a pattern value that is itself the frame

// Frames of each walking set, at facing * 4 + step.
extern const std::array<std::array<int16_t, 16>, 103> chr_ptn_tbl;

// How a kind of field character is drawn.
struct CharacterLook {
  uint16_t pattern;  // walking set, or kStillFrame + frame
  int16_t image;
};

// The look of each kind of field character.
extern const std::array<CharacterLook, 118> chr_ptn_idx_tbl;

// A step in units of 1/65536 pixel.
struct MoveVector {
  int32_t dx;
  int32_t dy;
};

// Movement vector of each direction.
inline constexpr std::array<MoveVector, 8> vect_spd_tbl = {{{65536, 0},
                                                            {0, -65536},
                                                            {-65536, 0},
                                                            {0, 65536},
                                                            {49152, -49152},
                                                            {-49152, -49152},
                                                            {-49152, 49152},
                                                            {49152, 49152}}};

// A small jump, in units of 1/4096 pixel.
struct CharacterHop {
  int32_t speed;    // upwards, at the start
  int32_t gravity;  // taken off the speed each frame
};

// Hops of field characters, by kind.
inline constexpr std::array<CharacterHop, 6> pyon_spd_tbl = {{{16384, 4096},
                                                              {32768, 8192},
                                                              {51200, 14336},
                                                              {67584, 18432},
                                                              {116736, 28672},
                                                              {49152, 16384}}};

// Facings through which a character looks around, by its own facing.
extern const std::array<std::array<int32_t, 4>, 8> m_FuruTbl8;

// Wait of each step of looking around.
inline constexpr int32_t m_FuruWaitCnt = 1;

}  // namespace cathedrion
