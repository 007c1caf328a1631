#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the current map is a labyrinth.
bool IsNowDungeonMap(gameSystem& game);

// The zoom of the field's camera: less on the world map.
float GetMapCameraZoom(gameSystem& game);

// Forgets the table of field events.
void init_eve_field_map_tbl(gameSystem& game);

// Stores the party's place on the world map as that of a map.
void set_map_pos(gameSystem& game, int map);

// The world that a map (-1: the current one) lies in; 0 is the main world.
int get_now_world_sub(gameSystem& game, int map_idx);

// Whether the current map is one of the home base.
bool IsNowKyotenMap(gameSystem& game);

// The monster group of a cell, or -1.
int monster_group_get(gameSystem& game, int cell_x, int cell_y, int mode);

// The monster group of a cell at sea.
int sea_monster_group_get(gameSystem& game, int cell_x, int cell_y);

}  // namespace cathedrion
