#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Item counts, equipment slots, the members' names and counts of the party. Items and members
// outside their tables are ignored, and read as 0.
namespace cathedrion {

struct gameSystem;

// Item numbers.
namespace item {
constexpr int kFirstEventItem = 400;  // the story's key items: event item k is item 400 + k
constexpr int kOnePremium = 498;
constexpr int kTenPremium = 499;
constexpr int kCoins = 500;
constexpr int kPremium = 501;
constexpr int kTickets = 502;  // mirrors `GetTicket`
constexpr int kCount = 520;    // numbers that have a count in the save
}  // namespace item

constexpr int kMaxItemCount = 999;
constexpr int kCarriedItem = 460;     // survives a new game once it has been saved
constexpr int kEmptySlotItem = 9997;  // equipping this or more empties the slot

// What `item_chk` does with `item_chk_cnt` items.
namespace item_change {
constexpr int kLose = 0;
constexpr int kGain = 1;
constexpr int kCheckHeld = 2;
constexpr int kCheckRoom = 3;
constexpr int kGainToo = 4;
}  // namespace item_change

// What `item_chk` leaves in flag::kItemResult.
namespace item_result {
constexpr int kNone = 0;
constexpr int kHeld = 1;
constexpr int kFull = 2;
}  // namespace item_result

// A member's equipment slots.
namespace equip_slot {
constexpr int kWeapon = 0;
constexpr int kArmour = 3;
constexpr int kHelm = 4;
constexpr int kAccessory = 5;
constexpr int kAccessory2 = 6;
constexpr int kCount = 7;
}  // namespace equip_slot

// Stores an item's count. With `eveMode` the number counts from the first event item.
void item_set(gameSystem& game, int item_no, int num, bool eveMode);

// An item's count in `work`, a copy of the script flags.
int item_get_work(std::span<const int8_t> work, int item_no, bool eveMode);

// How many of an item the party holds.
int get_have_item_num(gameSystem& game, int item_no);

// Applies or checks an item_change of item `num`; 1 when the item (or enough of it) is held.
int item_chk(gameSystem& game, int num, int flg);

// Rebuilds the list of held event items from the counts.
void have_item_list_init(gameSystem& game);

// Puts an item into slot `mode`: `ini_soubi` for free when that is not negative, else `item_no`
// from the bag. With `list_mode` it is a trial that leaves the bag alone.
void item_soubi_sub(gameSystem& game, int mode, int item_no, int soubi_chr, int ini_soubi,
                    int hp_mode, int list_mode);
void item_soubi(gameSystem& game, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode);

// Remembers the equipment slots, for `ijyou_soubi_chk`.
void chr_soubi_keep(gameSystem& game);

// Undoes whatever was put into an equipment slot that cannot hold it.
void ijyou_soubi_chk(gameSystem& game);

// Stores a member's name, cut at a character boundary to the 19 bytes that fit.
void name_data_set(gameSystem& game, std::u16string_view name, int chr_no);

// Reads a stored name back into `ply_name_tbl`.
void name_str_set(gameSystem& game, int chr_no);

// The size of the party.
int player_num_get(gameSystem& game);

// The number of members in the first three formation entries.
int leader_num_get(gameSystem& game);

// The current map.
int map_num_get(gameSystem& game);

// What the player rides.
int get_ride_num(gameSystem& game);

}  // namespace cathedrion
