#pragma once

#include "field/characters/creation.h"

namespace cathedrion {

struct gameSystem;

// The creation values of the character record at `address` of the script store. Every byte reads
// 0 to 255 but the picture set's, which is signed and of which the character keeps the low byte.
CharacterRecipe CharacterRecipeAt(gameSystem& game, int address);

// Walks the make list at `list`, then makes and removes what it names.
void MakeObjectsOfList(gameSystem& game, int list);
// Makes the characters, warps and boxes whose blocks held in the last walk, and removes the others.
void char_make_ctrl(gameSystem& game);
// Fills the warp slots: the script's first, then those of the map's file.
void worp_make_ctrl(gameSystem& game);
// Takes over the number of sub-monsters.
void sub_mst_make_ctrl(gameSystem& game);
// Takes over the number of sub-objects.
void sub_obj_make_ctrl(gameSystem& game);
// Makes the current map's boxes of `tbox_data`.
void tbox_chr_make(gameSystem& game);
// Whether the warp record at `adr` is of the second type.
bool getWorpType(gameSystem& game, int adr);
// Takes a character off the list of fixed floors.
void kotei_flo_free(gameSystem& game, int num);

// Lists the items of the boxes in the map's event list.
void makeItemNumTbxTbl(gameSystem& game);
// Empties that list.
void clearTbxPicChange(gameSystem& game);
inline void initTbxPicChange(gameSystem& game) { clearTbxPicChange(game); }

// Queues a pick-up notice, unless the queue is full.
void set_eat_data(gameSystem& game, int mode, int idx);
// Forgets the pick-up that was kept for the next notice.
void initEatKeep(gameSystem& game);

}  // namespace cathedrion
