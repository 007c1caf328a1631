/*
 * Keeps item counts as pairs of script flags, and two lists of item numbers beside them. The saved
 * list lies in the script variables and keeps the order of obtaining; the menu list is rebuilt
 * from the counts by group. Both depend on the counts without following them, so after a count
 * falls to 0 the saved list needs have_item_list_reset and the menu list item_list_make or
 * item_reset. The rest looks up names, icons and equipment effects in tables, and times the hour
 * of a timed item in seconds of play.
 */
#include "economy/inventory.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/item_tables.h"
#include "data/shell_field_tables.h"
#include "field/scenery/treasure_boxes.h"
#include "platform/game_time.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// The list takes repeats, so its room is every word up to the owned cards' bits; a longer list
// would run into them and the relics behind them.
constexpr int kHeldItemCapacity = var::kCardsOwned - var::kHeldItems;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kTimedItemSeconds = kSecondsPerHour;

// The span refers to the saved variables themselves, so writing through it changes the save data.
// Its length is the clamped count, which keeps it inside the list's room whatever number is
// stored.
std::span<int16_t> HeldItems(gameSystem& game) {
  return std::span(game.gameLibWork.scr_hensu).subspan(var::kHeldItems, HeldItemCount(game));
}

// Appends in rising item number the items of [first, end) with a count other than 0. The numbers
// already include the event offset, hence `eveMode` false. A full menu list ends the scan, and the
// items after that point are left out.
void ListHeldRange(gameSystem& game, int first, int end) {
  auto& app = game.gameLibWork;
  for (int number = first; number < end; ++number) {
    if (app.have_item_list_max >= std::ssize(app.have_item_list)) return;
    if (item_get(game, number, false) == 0) continue;
    app.have_item_list[app.have_item_list_max++] = static_cast<int16_t>(number);
  }
}

int64_t PlaySeconds(gameSystem& game) { return now_get_game_time(game) / 1000; }

}  // namespace

// Ordinary and event items keep their counts in separate flag blocks, each with low and high bytes
// apart. Event item 3 is accepted as 3 with `eveMode` or as item::kFirstEventItem + 3 without it;
// both give number 3 within the event blocks.
std::optional<ItemCountFlags> ItemCountFlagsOf(int item_no, bool eveMode) {
  const int number = item_no + (eveMode ? item::kFirstEventItem : 0);
  if (number < 0 || number >= item::kCount) return std::nullopt;
  if (number < item::kFirstEventItem)
    return ItemCountFlags{flag::kItemCountLow + number, flag::kItemCountHigh + number};
  const int event_item = number - item::kFirstEventItem;
  return ItemCountFlags{flag::kEventItemCountLow + event_item,
                        flag::kEventItemCountHigh + event_item};
}

int item_get(gameSystem& game, int item_no, bool eveMode) {
  const auto flags = ItemCountFlagsOf(item_no, eveMode);
  return flags ? bdat_get2(game.gameLibWork.scr_flg, flags->low, flags->high) : 0;
}

void item_add(gameSystem& game, int item_no, int num, bool eveMode) {
  const auto flags = ItemCountFlagsOf(item_no, eveMode);
  if (!flags) return;
  auto& counts = game.gameLibWork.scr_flg;
  // Low and high bytes are read as one number, changed and written back together, so a carry
  // reaches the high byte: 255 + 1 sets low to 0 and high to 1.
  bdat_set2(counts, flags->low, flags->high, bdat_get2(counts, flags->low, flags->high) + num);
}

int HeldItemCount(gameSystem& game) {
  return std::clamp<int>(game.gameLibWork.scr_hensu[var::kHeldItemCount], 0, kHeldItemCapacity);
}

bool have_item_list_chk(gameSystem& game, int item_no) {
  return IsListed(HeldItems(game), item_no);
}

void have_item_list_add(gameSystem& game, int item_no) {
  auto& variables = game.gameLibWork.scr_hensu;
  const int count = HeldItemCount(game);
  if (count == kHeldItemCapacity) return;
  // The entry goes just behind the last one in use, and the raised count then makes it part of the
  // list.
  variables[var::kHeldItems + count] = static_cast<int16_t>(item_no);
  variables[var::kHeldItemCount] = static_cast<int16_t>(count + 1);
}

void have_item_list_reset(gameSystem& game) {
  const auto items = HeldItems(game);
  // remove_if moves the kept entries forward in their old order and returns the leftover tail.
  // Lowering the count by the tail's length is what takes the entries off the list: 5 entries with
  // 2 gone leave a count of 3.
  const auto gone =
      std::ranges::remove_if(items, [&](int number) { return item_get(game, number, false) == 0; });
  game.gameLibWork.scr_hensu[var::kHeldItemCount] =
      static_cast<int16_t>(items.size() - gone.size());
}

int have_item_list_idx_get(gameSystem& game, int item_idx) {
  const auto& app = game.gameLibWork;
  for (int position = 0; position < app.have_item_list_max; ++position) {
    if (app.have_item_list[position] == item_idx) return position;
  }
  return -1;
}

void item_list_make(gameSystem& game, int item_grp) {
  game.gameLibWork.have_item_list_max = 0;
  item_list_make_sub(game, item_grp);
}

void item_list_make_sub(gameSystem& game, int item_grp) {
  switch (item_grp) {
    case item_group::kNone: break;
    case item_group::kAllOrdinary: ListHeldRange(game, 0, item::kFirstEventItem); break;
    case item_group::kEvent: ListHeldRange(game, item::kFirstEventItem, item::kTickets); break;
    // The table holds the first item number of each group, so the next group's entry serves as the
    // end of this one.
    default: ListHeldRange(game, GDAT::item_base_tbl[item_grp], GDAT::item_base_tbl[item_grp + 1]);
  }
}

void item_reset(gameSystem& game, int dsp, int retu, int /*mode*/) {
  constexpr ShortTable<int, 4> kGroupAtCursor = {
      {item_group::kNone, item_group::kEquipment, item_group::kOrdinary, item_group::kEvent}};
  auto& app = game.gameLibWork;
  item_list_make(game, kGroupAtCursor[app.selGrp]);

  // Keeps the cursor on an entry and the view on full rows. With 23 items in 2 columns and 5
  // visible rows, `last` is 22, there are 12 rows, and the view may start no later than row 7,
  // which is entry 14. An empty list puts both at 0.
  const int last = std::max(app.have_item_list_max - 1, 0);
  const int last_top = std::max(SafeDiv(last, retu) + 1 - dsp, 0) * retu;
  app.itemIdx = std::clamp(app.itemIdx, 0, last);
  app.itemIdxSta = std::max(std::min(app.itemIdxSta, last_top), 0);
}

int get_item_group(int item_no) {
  if (item_no < 0 || item_no >= item::kTickets) return item_group::kNone;
  return item_no < item::kFirstEventItem ? item_group::kOrdinary : item_group::kEvent;
}

int get_item_icon(int item_no) {
  for (const auto& range : GDAT::item_icon_idx_tbl) {
    if (item_no < range.first || item_no >= range.end) continue;
    // An item's own icon goes before the one of its range, but it is looked for only once a range
    // contains the item; outside the ranges the answer is 0.
    for (const auto& special : GDAT::item_tokubetu_icon_tbl) {
      if (special.item == item_no) return special.icon;
    }
    return range.icon;
  }
  return 0;
}

std::u16string GetItemName(int itemID) {
  const int row = itemID >= item::kFirstEventItem ? itemID - item::kFirstEventItem : itemID;
  if (row < 0 || row >= std::ssize(GDAT::item_nam_tbl)) return {};
  return std::u16string(GDAT::item_nam_tbl[row]);
}

int getColIdxItemTbxPicChangeTbl(gameSystem& game, int itemNum, int mode) {
  const ItemTbxPicChangeTbl* pictures = getClassItemTbxPicChangeTbl(game, itemNum, mode);
  return pictures ? pictures->colIdx : -1;
}

void drop_item_use_time_save(gameSystem& game) {
  auto& variables = game.gameLibWork.scr_hensu;
  const int64_t now = PlaySeconds(game);
  // The start is split because a 16-bit variable cannot hold long play times in seconds. 7,385
  // seconds are stored as 2 hours, 3 minutes and 5 seconds, and drop_item_use_time_chk joins them
  // again.
  variables[var::kTimedItemStart] = static_cast<int16_t>(now / kSecondsPerHour);
  variables[var::kTimedItemStart + 1] =
      static_cast<int16_t>(now % kSecondsPerHour / kSecondsPerMinute);
  variables[var::kTimedItemStart + 2] = static_cast<int16_t>(now % kSecondsPerMinute);
  variables[var::kTimedItemActive] = 1;
}

int drop_item_use_time_chk(gameSystem& game) {
  return drop_item_use_time_chk(game, PlaySeconds(game));
}

int drop_item_use_time_chk(gameSystem& game, int64_t time) {
  auto& variables = game.gameLibWork.scr_hensu;
  const int start = variables[var::kTimedItemStart] * kSecondsPerHour +
                    variables[var::kTimedItemStart + 1] * kSecondsPerMinute +
                    variables[var::kTimedItemStart + 2];
  // The hour excludes its last moment: started at 7,385 seconds, the item still works at 10,984
  // and is switched off at 10,985. Asking after the end is what clears the flag, so this query
  // also changes saved state.
  if (variables[var::kTimedItemActive] != 0 && time - start < kTimedItemSeconds) return 1;
  variables[var::kTimedItemActive] = 0;
  return 0;
}

int GetSoubiKoukaParam(gameSystem& game, int soubiID, int chk_kouka) {
  if (soubiID < 0 || soubiID >= std::ssize(GDAT::soubi_kouka_tbl)) return 0;
  for (const auto& [effect, value] : GDAT::soubi_kouka_tbl[soubiID]) {
    if (effect != chk_kouka) continue;
    // Remembers which piece of equipment answered. A miss leaves the previous value in place, so
    // it is meaningful only after a hit. The first matching entry wins.
    game.gameLibWork.kouka_hatudou_soubi = soubiID;
    return value;
  }
  return 0;
}

}  // namespace cathedrion
