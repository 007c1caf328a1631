#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Bits of the third column of `btlItemDataTbl`.
namespace battle_item {
constexpr int32_t kOnlyAgainstBoxes = 0x80;
constexpr int32_t kSummons = 0x100;
constexpr int32_t kRaisesExperience = 0x800;
constexpr int32_t kTimed = 0x100000;
constexpr int32_t kWorksOnDolls = 0x40080001;
}  // namespace battle_item

// Effect kinds of items with targets of their own.
namespace battle_item_kind {
constexpr int kRevive = 33;
constexpr int kHitsArea = 35;
constexpr int kHealOrRevive = 48;
}  // namespace battle_item_kind

// Whether an item has one of some `battle_item` bits.
bool HasItemTrait(gameSystem& game, int item, int32_t bits);
// An item's effect kind.
int BattleItemKind(gameSystem& game, int item);
// The item under the cursor of the list.
int ItemUnderCursor(const gameSystem& game);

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
