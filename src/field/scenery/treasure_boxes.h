#pragma once

#include <cstdint>
#include <span>

// The treasure boxes of the field.
namespace cathedrion {

struct gameSystem;
struct ItemTbxPicChangeTbl;

// The pictures of a box, or null. `num` is a character slot in mode 0, an item in mode 1, and
// otherwise a box number.
const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(gameSystem& game, int num, int mode);

// The number of boxes on a map.
int get_map_item_cnt(gameSystem& game, int map);

// Marks a box as opened.
void tbox_open(gameSystem& game, int map_num, int cnt);

// 1 when a box has been opened.
int tbox_open_chk(gameSystem& game, int map_num, int cnt);

// Shows box character `num` open.
void tbx_open_set(gameSystem& game, int num);

// Counts the boxes of each map in `tbox_data`, or in other records like it, the first time only.
void get_map_item_init(gameSystem& game);
void get_map_item_init(gameSystem& game, std::span<const int16_t> records);

// Mark one box, and every box, as closed.
void tbox_close(gameSystem& game, int map_num, int cnt);
void tbox_all_close(gameSystem& game);

// The variable that holds a box's bit in place of the shared ones, or 0.
int tbox_hensu_chg_chk(int map_num, int cnt);

// The number of boxes on a map, and of those that are open.
int get_map_item_num(gameSystem& game, int map);
int tbx_open_num_get(gameSystem& game, int map_num);

// The number of boxes that can be found so far.
int get_box_data_cnt(gameSystem& game);

// Takes a new character that shows a closed box as the map's next box, in place `tbox_pla_no`.
void RegisterTreasureBox(gameSystem& game, int num, int tbox_pla_no);

// Counts a box for a place; -1 is the current one.
void map_item_max_add(gameSystem& game, int tbox_pla_no, int tbox_idx);

// The boxes counted for a place.
int map_item_max_get(gameSystem& game, int sav_pla_no);

// The map under which a map's boxes are listed.
inline int GetTboxMapID(int mapID) { return mapID; }

// How many things a search can turn up.
inline int tansakuItemMaxGet() { return 1; }

}  // namespace cathedrion
