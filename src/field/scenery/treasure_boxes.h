#pragma once

// The treasure boxes of the field.
namespace cathedrion {

struct gameSystem;
struct ItemTbxPicChangeTbl;

// The pictures of a box, or null. `num` is a character slot in mode 0, an item in mode 1, and
// otherwise a box number.
const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(gameSystem& game, int num, int mode);

}  // namespace cathedrion
