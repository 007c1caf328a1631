#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the current map is a labyrinth.
bool IsNowDungeonMap(gameSystem& game);

// Whether a map is one, by its number.
bool IsDungeonMap(int map);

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

// The world of the current map.
int get_now_world(gameSystem& game);

// Whether the labyrinth's menu is open.
bool IsDungeonPlay(gameSystem& game);

// Whether it rains in the current stop area.
bool IsRainMap(gameSystem& game);

// Stores the second name of the current stop area.
void map_savplace2_chk(gameSystem& game);

// Asks for the banner that names an area, unless that name is the current one.
void map_name_chk(gameSystem& game, int idx, int idx2);

// Switches the banner off and the mini map on.
void MapNameReset(gameSystem& game);

// The patterns of a map's banner, or -1.
int GetMapNameEffectID(int map);
int GetMapNameFrameID(int map);

// The row of `map_escape_change_tbl` that moves an escape to `map`, or -1.
int MapEscapeChgChk(gameSystem& game, int map);

// Notes the row of `map_escape_chg_ex_tbl` that holds the player's cell.
void EscapePosChgChk(gameSystem& game);

// Forgets the map's entry event.
void initMapInEveTyp(gameSystem& game);

// Drops the table of field events.
void delete_eve_field_map_tbl(gameSystem& game);

// The character that is a crate, a rock or a metal block: maps have none.
inline int haichi_kibako_idx(int /*nonRandFlg*/) { return -1; }
inline int haichi_iwa_idx(int /*nonRandFlg*/) { return -1; }
inline int haichi_metal_idx(int /*nonRandFlg*/) { return -1; }

}  // namespace cathedrion
