#pragma once

#include <array>
#include <string_view>

// What the cells of the map let pass. A walk code below `atrWlk[tile_kind::kBlocked]` is free.
namespace cathedrion {

struct gameSystem;

// The quarters that each half-cell shape blocks: top left, top right, bottom left, bottom right.
inline constexpr std::array<std::string_view, 12> char_map_hit_tbl = {
    "##  ", "  ##", "# # ", " # #", "### ", "## #", "# ##", " ###", "#   ", " #  ", "  # ", "   #"};

// Whether a cell lies on the loaded map.
bool IsCellOnMap(gameSystem& game, int mx, int my);

// The walk code of a cell, with its layers merged; blocked outside the map.
int map_data_get(gameSystem& game, int mx, int my);

// The same as character `num` meets it. A `mode` other than 0 leaves vehicles out.
int map_hit_get(gameSystem& game, int num, int mx, int my, int mode);

// The row of `char_map_hit_tbl` for a walk code, or -1.
int map_hit_grp_chk(gameSystem& game, int hit);

// Whether the quarter cell that holds a pixel is free.
bool land_hit_chk4_sub(gameSystem& game, int idx, int x, int y);

// Whether a box of one cell is free at a pixel.
bool land_hit_chk4(gameSystem& game, int idx, int x, int y);

// The topmost tile under the characters in a cell, or -1.
int getMapExData(gameSystem& game, int mx, int my);

// Does nothing.
inline void tex_req_end() {}

}  // namespace cathedrion
