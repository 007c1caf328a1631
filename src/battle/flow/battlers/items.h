#pragma once

namespace cathedrion {

struct gameSystem;

// Starts the choice of an item's target, if it may be used.
void btl_use_item(gameSystem& game, int item);
// Whether an item may be used in this battle, now.
bool IsBtlItemUseOK(gameSystem& game, int item);
// False for an item that raises experience, in battles that forbid it.
bool IsBtlExpUpItemUseOK(gameSystem& game, int item);
// The target type of an item.
int BtlGetItemTarget(gameSystem& game, int battler, int item);
// Appends the held items below `id_limit` whose effect kind lies in a range to `have_item_list`.
void BtlItemListSet(gameSystem& game, int id_limit, int lowest_kind, int highest_kind);
// Empties the item list and sets up its scrolling.
void BtlItemListInit(gameSystem& game, int tab);
// Rebuilds the list with the cursor on the item last used.
void BtlItemCursorSet(gameSystem& game);
// Shows an item's message, on two lines with mode 0.
void BtlItemKoukaMesageSet(gameSystem& game, int item, int mode);
// The first entry of the cursor's page.
int ItemIdxStartGet(gameSystem& game);
// The first entry to show so that `index` is on the page.
int BtlItemIdxStartGet(int index);

}  // namespace cathedrion
