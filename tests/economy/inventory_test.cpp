/*
 * Checks how item counts are stored, read and listed. A count is split over two signed bytes in
 * scr_flg, and the tests write through one function and read through others to show that they
 * agree on the place. A second store, the held list in scr_hensu, is a count word plus item
 * numbers, and it ends where the owned cards' bits begin. Menu lists are built from the counts, so
 * items must be added before item_list_make or item_reset runs.
 */
#include "economy/inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The references bind to the object behind owner, so owner has to stay declared before them.
class Inventory : public testing::Test {
 protected:
  std::unique_ptr<gameSystem> owner = std::make_unique<gameSystem>();
  gameSystem& game = *owner;
  GameLib& app = game.gameLibWork;
};

// 300 is 1 * 256 + 44, so the low flag holds 44 and the high flag 1. Event item 5 is also ordinary
// number 405, which the last read relies on. A low byte above 127 reads back negative, as 200 does
// with -56, and the reader has to undo that sign.
TEST_F(Inventory, CountsLieInTwoFlags) {
  item_add(game, 5, 300, true);
  EXPECT_EQ(app.scr_flg[605], 44);
  EXPECT_EQ(app.scr_flg[2005], 1);
  EXPECT_EQ(item_get(game, 405, false), 300);

  item_add(game, 5, 200, false);
  EXPECT_EQ(app.scr_flg[725], -56);
  EXPECT_EQ(item_get(game, 5, false), 200);

  const Flags before = app.scr_flg;
  item_add(game, item::kCount, 1, false);
  item_add(game, -1, 1, false);
  EXPECT_TRUE(app.scr_flg == before);
}

// The inventory's own count, the shell's set and copy readers and the script's item change all
// find an item's count in the same two flags, and all leave a number without a count alone.
TEST_F(Inventory, EveryReaderAndWriterUsesTheSameTwoFlags) {
  constexpr int kCount = 300;  // 44 in the low byte, 1 in the high byte
  struct Case {
    int item_no;
    bool eveMode;
    int low;
    int high;
  };
  // Ordinary numbers start at flag 720 and event items at 600, with the high byte 1400 flags
  // further on. Event item 119 ends at 719, right before item 0, so an offset wrong by one would
  // touch a neighbour's count.
  constexpr Case kCases[] = {
      {0, false, 720, 2120}, {399, false, 1119, 2519}, {400, false, 600, 2000},
      {5, true, 605, 2005},  {519, false, 719, 2119},  {119, true, 719, 2119},
  };
  for (const auto& [item_no, eveMode, low, high] : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "item " << item_no << (eveMode ? " of the event items" : ""));
    const int number = item_no + (eveMode ? item::kFirstEventItem : 0);
    // Compares the whole flag array, so a stray write to any third flag fails as well as a wrong
    // count.
    const auto stored_alone = [&] {
      Flags expected{};
      expected[low] = 44;
      expected[high] = 1;
      return app.scr_flg == expected;
    };
    const auto read_alike = [&] {
      return item_get(game, item_no, eveMode) == kCount &&
             item_get(game, number, false) == kCount &&
             item_get_work(app.scr_flg, item_no, eveMode) == kCount &&
             get_have_item_num(game, number) == kCount;
    };

    app.scr_flg = {};
    item_add(game, item_no, kCount, eveMode);
    EXPECT_TRUE(stored_alone()) << "item_add";
    EXPECT_TRUE(read_alike()) << "item_add";

    app.scr_flg = {};
    item_set(game, item_no, kCount, eveMode);
    EXPECT_TRUE(stored_alone()) << "item_set";
    EXPECT_TRUE(read_alike()) << "item_set";

    // The script's gain starts from 256 + 43 = 299 and adds item_chk_cnt, 1, which carries the
    // count to 300. The result flag is zeroed before the comparison because stored_alone accepts
    // no third flag that is set.
    app.scr_flg = {};
    app.scr_flg[low] = 43;
    app.scr_flg[high] = 1;
    app.item_chk_cnt = 1;
    item_chk(game, number, item_change::kGain);
    app.scr_flg[flag::kItemResult] = 0;
    EXPECT_TRUE(stored_alone()) << "item_chk";
    EXPECT_TRUE(read_alike()) << "item_chk";
  }

  // With every flag at 1, a reader that looked up a refused number would return 257 instead of 0.
  // The third pair reaches the same refused number as the second, by way of the event offset.
  app.scr_flg.fill(1);
  const Flags before = app.scr_flg;
  for (const auto& [item_no, eveMode] : {std::pair{-1, false},
                                         {item::kCount, false},
                                         {item::kCount - item::kFirstEventItem, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "item " << item_no << (eveMode ? " of the event items" : ""));
    item_add(game, item_no, kCount, eveMode);
    item_set(game, item_no, kCount, eveMode);
    EXPECT_TRUE(app.scr_flg == before);
    EXPECT_EQ(item_get(game, item_no, eveMode), 0);
    EXPECT_EQ(item_get_work(app.scr_flg, item_no, eveMode), 0);
  }
}

// Number 401 is listed but has no count, so the reset removes it and 415 moves up from the third
// place to the second.
TEST_F(Inventory, TheHeldListDropsSpentItemsInOrder) {
  for (int number : {430, 401, 415}) have_item_list_add(game, number);
  item_add(game, 430, 1, false);
  item_add(game, 415, 1, false);
  have_item_list_reset(game);
  EXPECT_EQ(HeldItemCount(game), 2);
  EXPECT_EQ(app.scr_hensu[var::kHeldItems + 1], 415);
  EXPECT_TRUE(have_item_list_chk(game, 430));
  EXPECT_FALSE(have_item_list_chk(game, 401));
}

// The list keeps repeats, so it may hold more entries than there are event items: as many as the
// words before the owned cards' bits.
TEST_F(Inventory, TheHeldListFillsEveryWordBeforeTheOwnedCards) {
  app.scr_hensu[var::kCardsOwned] = 0x55;
  // The last 50 additions use 401, so finding it in the final word shows that the list went on
  // past entry 350 and stopped at the boundary.
  for (int entry = 0; entry < 400; ++entry) have_item_list_add(game, entry < 350 ? 400 : 401);
  EXPECT_EQ(HeldItemCount(game), var::kCardsOwned - var::kHeldItems);
  EXPECT_EQ(app.scr_hensu[var::kCardsOwned - 1], 401);
  EXPECT_EQ(app.scr_hensu[var::kCardsOwned], 0x55);
}

TEST_F(Inventory, ADamagedHeldCountLeavesTheCardBitsAlone) {
  // A count equal to the capacity would place the next entry exactly on the first card word.
  app.scr_hensu[var::kHeldItemCount] = var::kCardsOwned - var::kHeldItems;
  app.scr_hensu[var::kCardsOwned] = 0x55;
  have_item_list_add(game, 400);
  EXPECT_EQ(app.scr_hensu[var::kCardsOwned], 0x55);

  // A search that believed 580 would run past the list and find the 0x55 in the card word, so the
  // search needs a bound of its own.
  app.scr_hensu[var::kHeldItemCount] = 580;
  EXPECT_FALSE(have_item_list_chk(game, 0x55));
}

// The list is ordered by number, not by when items were gained: 3 comes before 399. After
// item_reset, 502 is held but lies outside the group, so its index is -1, and the cursor values 9
// and 8 are replaced.
TEST_F(Inventory, MenuListsHoldTheHeldItemsOfAGroup) {
  for (int number : {399, 3, 400, 501, 502}) item_add(game, number, 1, false);
  item_list_make(game, item_group::kAllOrdinary);
  EXPECT_EQ(app.have_item_list_max, 2);
  EXPECT_EQ(have_item_list_idx_get(game, 399), 1);

  app.selGrp = 3;
  app.itemIdx = 9;
  app.itemIdxSta = 8;
  item_reset(game, 4, 1, 0);
  EXPECT_EQ(have_item_list_idx_get(game, 501), 1);
  EXPECT_EQ(have_item_list_idx_get(game, 502), -1);
  EXPECT_EQ(app.itemIdx, 1);
  EXPECT_EQ(app.itemIdxSta, 0);
}

TEST_F(Inventory, IconsAndNames) {
  EXPECT_EQ(get_item_icon(item::kCoins), 187);
  EXPECT_EQ(get_item_icon(450), 259);
  EXPECT_EQ(get_item_icon(item::kTickets), 0);
  EXPECT_TRUE(GetItemName(item::kCoins) == u"ゾルコイン");
  for (int nameless : {-1, 103, item::kTickets, 505}) EXPECT_TRUE(GetItemName(nameless).empty());
}

// The start words are hour, minute and second: 1:59:30 is 7170 seconds, so the item ends at 10770.
// The end second itself no longer counts. The last check depends on the one before it: once ended,
// the item stays ended even if the clock goes back a second.
TEST_F(Inventory, TheTimedItemLastsAnHour) {
  app.scr_hensu[var::kTimedItemStart] = 1;
  app.scr_hensu[var::kTimedItemStart + 1] = 59;
  app.scr_hensu[var::kTimedItemStart + 2] = 30;
  app.scr_hensu[var::kTimedItemActive] = 1;
  constexpr int kEnd = 2 * 3600 + 59 * 60 + 30;
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd - 1), 1);
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd), 0);
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd - 1), 0);
}

}  // namespace
}  // namespace cathedrion
