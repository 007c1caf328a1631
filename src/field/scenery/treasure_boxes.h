#pragma once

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

}  // namespace cathedrion
