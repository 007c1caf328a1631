#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/save_values.h"
#include "shell/vocabulary/variables.h"

// The files of the field maps, and the geometry of walking.
namespace cathedrion::GDAT {

// Type of each map: 1 and 2 the home base, above 3 a labyrinth.
inline constexpr ShortTable<int32_t, kMapCount> mapTypeTable = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 2, 2, 2}};

// Script file of each map.
inline constexpr ShortTable<int32_t, kMapCount> scrFileNumTable = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 2, 2, 2}};

// Gives a script file a suffix once a variable reaches a threshold.
struct ScriptSwap {
  int32_t file;
  int32_t variable;
  int32_t threshold;
  AssetName suffix;
};

// Script swaps; the last that holds counts.
inline constexpr std::array<ScriptSwap, 3> scrChgData = {{{2, var::kStoryProgress3, 20, "B"},
                                                          {2, var::kStoryProgress4, 95, "C"},
                                                          {2, var::kStoryProgress5, 5, "D"}}};

// Replaces a file row once a variable reaches a threshold.
struct MapFileSwap {
  int16_t row;
  int16_t variable;
  int16_t threshold;
  int16_t replacement;
};

// File swaps; the first that holds counts.
inline constexpr std::array<MapFileSwap, 3> mapLoadFileChgTbl = {
    {{2, var::kStoryProgress5, 5, 23},
     {2, var::kStoryProgress4, 95, 22},
     {2, var::kStoryProgress3, 20, 21}}};

// Lends a place another map's pictures.
struct MapPictureSwap {
  int16_t key;  // place | map << 2
  int16_t map;
};

// Picture swaps, ended by key -1.
inline constexpr std::array<MapPictureSwap, 1> map_png_chg_tbl = {{{-1, 0}}};

// File of each data type of a file row; empty for none.
extern const std::array<std::array<AssetName, 12>, kMapCount> map_ptn_file_tbl;

// The attribute file and the pictures of a map.
struct MapPictures {
  AssetName attributes;
  AssetName tiles;
  AssetName second_tiles;
  AssetName mini_map;  // empty for none
};

// Pictures of each file row.
extern const std::array<MapPictures, kMapCount> map_atr_file_table;

// Tile picture of each picture family.
extern const std::array<AssetName, 7> map_png_name_tbl;

// The parts of a family that hurt.
struct DamageFloor {
  int16_t first;  // -1 none
  int16_t last;
  int16_t layer;
};

// Damage floors of each picture family.
inline constexpr ShortTable<DamageFloor, 7> map_dmg_ptn_tbl = {
    {{{-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 1}, {-1, -1, 1}}},
    {-1, -1, 0}};

// Part drawn in an empty cell, by map.
inline constexpr ShortTable<int16_t, kMapCount> map_null_parts_idx_tbl = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// A scroll-stop area of a map.
struct MapArea {
  int16_t map;
  int16_t area;
};

// Areas whose layers are drawn over the parts.
inline constexpr std::array<MapArea, 1> writeMapScrlStopTbl = {{{-1, 0}}};

// A step to try round an obstacle. With x -1 it is a marker, and y says which: -2 ends the first
// group, 0 the second, -1 the list.
struct SlideStep {
  int16_t x;
  int16_t y;
  int16_t facing;
};

// Slide steps of each facing when walking.
extern const std::array<List<SlideStep>, 8> nuru_chk_tbl_base;

// Slide steps of each facing when walking on the world map.
extern const std::array<List<SlideStep>, 8> nuru_chk_tbl_world;

// Slide steps of each facing when dashing.
extern const std::array<List<SlideStep>, 8> nuru_chk_tbl_dash;

// Corners tested when moving each way: 0 and 1 the top, 2 and 3 the bottom, left first.
extern const std::array<List<int8_t>, 8> move_point_tbl;

// All four corners for each straight facing, the leading side first.
inline constexpr std::array<std::array<int8_t, 4>, 4> move_point_tbl2 = {
    {{1, 3, 0, 2}, {0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}}};

// Offset of the second point of a jump check, by facing.
inline constexpr std::array<TablePoint, 4> jmp_chk_hosei_tbl = {
    {{0, 59}, {59, 0}, {0, 59}, {59, 0}}};

// Edge case of the contact test by two characters' facings; 127 none.
inline constexpr std::array<std::array<int16_t, 4>, 4> chr_ver_chk_tbl = {
    {{127, 1, 2, 127}, {1, 127, 127, 0}, {2, 127, 127, 3}, {127, 0, 3, 127}}};

// Vertical offset of each step of a jump, for four lengths of jump.
extern const std::array<List<int32_t>, 4> ply_act_ach_tbl;

// Moving floors of each place of a map.
extern const std::array<std::array<int8_t, 2>, kMapCount> map_flo_max_tbl;

// A floor that moves by itself.
struct MovingFloor {
  int16_t key;     // place | map << 2
  int16_t number;  // among the floors of the place
  std::array<int16_t, 3> path;
  int16_t behaviour;
  int16_t speed;
  int16_t flag;  // 999 none
};

// Moving floors, ended by key -1.
inline constexpr std::array<MovingFloor, 1> flo_thk_tbl = {{{-1, 0, {0, 0, 0}, 0, 0, 0}}};

// Fall areas (cells in columns 8 to 11, key in 12, 0 in 13 while active), ended by -1.
inline constexpr std::array<std::array<int32_t, 14>, 1> fall_area_tbl = {
    {{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};

// Where a fall ends.
struct FallWarp {
  int32_t kind;  // below 1 back to the stored position
  std::array<int32_t, 3> target;
  int32_t key;  // map << 2 | place, for kinds above 3
};

// The warp of each fall area.
inline constexpr ShortTable<FallWarp, 1> fall_worp_tbl = {{{{0, {0, 0, 0}, 0}}}};

}  // namespace cathedrion::GDAT
