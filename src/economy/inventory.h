#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/party/belongings.h"

// How many of each item the player holds, and how items are named and pictured.
namespace cathedrion {

struct gameSystem;

// Groups of `item_list_make` and `get_item_group`.
namespace item_group {
constexpr int kNone = 0;
constexpr int kEquipment = 1;
constexpr int kOrdinary = 2;
constexpr int kAllOrdinary = 4;
constexpr int kEvent = 5;
}  // namespace item_group

// The two script flags that hold an item's count, low byte first.
struct ItemCountFlags {
  int low;
  int high;
};

// Where the count of an item, or with `eveMode` of an event item, lies in the script flags; none
// for a number that has no count.
std::optional<ItemCountFlags> ItemCountFlagsOf(int item_no, bool eveMode);

// The count of an item, or with `eveMode` of an event item; 0 for a number that has none.
int item_get(gameSystem& game, int item_no, bool eveMode);
// Changes a count, which the caller keeps within 0 to 65,535.
void item_add(gameSystem& game, int item_no, int num, bool eveMode);

// Entries of the saved list of special items, kept in the order they were obtained.
int HeldItemCount(gameSystem& game);
// Whether that list holds an item.
bool have_item_list_chk(gameSystem& game, int item_no);
// Appends to that list unless it is full; duplicates are the caller's concern.
void have_item_list_add(gameSystem& game, int item_no);
// Drops from that list the items whose count is 0.
void have_item_list_reset(gameSystem& game);

// Position of an item in the menu list `have_item_list`, or -1.
int have_item_list_idx_get(gameSystem& game, int item_idx);
// Fills the menu list with the held items of a group.
void item_list_make(gameSystem& game, int item_grp);
// Appends the held items of a group to the menu list.
void item_list_make_sub(gameSystem& game, int item_grp);
// Refills the menu list for the group cursor, and pulls the cursor of a view of `dsp` rows by
// `retu` columns back inside it.
void item_reset(gameSystem& game, int dsp, int retu, int mode);

// The item_group of an item.
int get_item_group(int item_no);
// The icon pattern of an item; 0 when it has none.
int get_item_icon(int item_no);
inline int item_icon_ptn_get(int item_no) { return get_item_icon(item_no); }
inline int GetItemIcon(int itemID) { return get_item_icon(itemID); }
// The name of an event item, by its item number or by its number among the event items.
std::u16string GetItemName(int itemID);
// Colour of the treasure box that holds an item; -1 when it has no picture.
int getColIdxItemTbxPicChangeTbl(gameSystem& game, int itemNum, int mode);

// Starts the hour of play time for which the timed item works.
void drop_item_use_time_save(gameSystem& game);
// 1 while that hour lasts; afterwards switches the effect off.
int drop_item_use_time_chk(gameSystem& game);
// The same at a play time given in seconds.
int drop_item_use_time_chk(gameSystem& game, int64_t time);

// The value of an effect of a piece of equipment, 0 when it has none.
int GetSoubiKoukaParam(gameSystem& game, int soubiID, int chk_kouka);

// Equipment has no effects in this game: these questions about it all answer none.
inline int soubi_kouka_chk(int /*character*/, int /*effect*/) { return 0; }
inline int chr_soubi_chk(int /*character*/, int /*effect*/) { return 0; }
inline int chr_wep_chk(int /*character*/, int /*effect*/) { return 0; }
inline int chr_amr_chk(int /*character*/, int /*effect*/) { return 0; }
inline int ace_soubi_chk(int /*character*/, int /*effect*/) { return 0; }
inline int get_soubi_dat(int /*character*/, int /*slot*/) { return 0; }
inline int bos_pal_num_get(int /*monster*/) { return -1; }

}  // namespace cathedrion
