/*
 * Exercises the older gacha draw from the weighted pick to the capsules on screen. A row weighs
 * its copies minus the draws counted for it in scr_hensu, so earlier draws change later odds.
 * gatya_play takes the payment, fills the caller's item vector and returns a capsule object
 * holding as many results, or null when the balance is short. That object then runs its opening
 * frame by frame, adding effects to a shared request table, and also gives the positions of the
 * results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/gacha_tables.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/capsule_object.h"
#include "economy/gacha/older_draw.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

// Starting from a new game leaves the row counters at zero, which the full weight of 180 for box 0
// depends on.
class OlderDraw : public GameTest {
 protected:
  OlderDraw() { game_data_init(game); }

  // An effect of -1 marks an unused row. The numbers come back in table order, so a test can
  // compare them as a sequence.
  std::vector<int> Effects() const {
    std::vector<int> effects;
    for (const auto& row : app.draw_2d_req_efe_tbl) {
      if (row.effect != -1) effects.push_back(row.effect);
    }
    return effects;
  }

  bool InBox(int box, int item) const {
    return std::ranges::any_of(GDAT::gatya_box_table[box],
                               [&](const auto& row) { return row.item == item; });
  }
};

// A counter equal to its row's copies brings that row's weight to zero. The total must then equal
// the copies of the rows with counter -1, and a pick can land on no other row.
TEST_F(OlderDraw, RowsWeighTheCopiesTheirCountersHaveNotCounted) {
  EXPECT_EQ(GetGatyaRandomMax(game, 0), 180);
  EXPECT_EQ(GetGatyaRandomMax(game, 4), 751);

  // Box 0: emptying every counted row leaves the rows without a counter.
  int uncounted = 0;
  for (const auto& row : GDAT::gatya_box_table[0]) {
    if (row.counter < 0)
      uncounted += row.copies;
    else
      app.scr_hensu[var::kGachaRowDraws + row.counter] = row.copies;
  }
  EXPECT_EQ(GetGatyaRandomMax(game, 0), uncounted);
  for (int draw = 0; draw < 50; ++draw) {
    const int idx = GetGatyaRandomIndex(game, 0);
    ASSERT_GE(idx, 0);
    EXPECT_EQ(GDAT::gatya_box_table[0][idx].counter, -1);
  }
  // Nothing outside the counters was written.
  EXPECT_EQ(app.scr_hensu[var::kGachaRowDraws - 1], 0);
}

// A box whose copies are counted away to nothing or less still draws on the gacha channel; a bound
// of -1 takes the first row that has copies left.
TEST_F(OlderDraw, ABoxWeighedAtNothingOrLessStillDrawsOnTheGachaChannel) {
  // One counted row is enough to steer the whole box, because its weight may fall below zero and
  // pull the total down with it.
  const auto counted = std::ranges::find_if(GDAT::gatya_box_table[0],
                                            [](const auto& row) { return row.counter >= 0; });
  ASSERT_NE(counted, GDAT::gatya_box_table[0].end());
  for (const int bound : {0, -1}) {
    SCOPED_TRACE(bound);
    // The counter starts at 0 and the box at 180, so a counter of 180 gives a total of 0 and one
    // of 181 gives -1.
    app.scr_hensu[var::kGachaRowDraws + counted->counter] =
        static_cast<int16_t>(GetGatyaRandomMax(game, 0) - bound);
    ASSERT_EQ(GetGatyaRandomMax(game, 0), bound);
    // A copy taken before the pick lets the 16 entries of the gacha channel be compared
    // afterwards. A pick that returned early on an empty box would leave them unchanged.
    const auto words = app.sys_save;
    const int idx = GetGatyaRandomIndex(game, 0);
    EXPECT_FALSE(std::equal(words.begin() + sys::kGachaRandom,
                            words.begin() + sys::kGachaRandom + 16,
                            app.sys_save.begin() + sys::kGachaRandom))
        << "the channel was not stepped";
    if (bound < 0) {
      EXPECT_EQ(idx, 0);
    }
    // The next bound is worked out from the full weight. With 180 left in place, the total would
    // be 0, the new counter 1 and the weight 179 instead of -1.
    app.scr_hensu[var::kGachaRowDraws + counted->counter] = 0;
  }
}

TEST_F(OlderDraw, TheListEntryChoosesTheBoxAndTheDrawIsCounted) {
  struct Case {
    int entry;
    int box;
  };
  // Entries 0 and 1 draw from box 0, 2 and 3 from box 1, and an entry outside the list, such as
  // 99, falls back to box 0.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{99, 0}}) {
    SCOPED_TRACE(c.entry);
    app.itemIdxSta = c.entry;
    // Measured anew for each case, since the counters carry over and several cases draw from box
    // 0.
    const int before = GetGatyaRandomMax(game, c.box);
    std::array<int, 1> item{-1};
    const int type = gatya_item_generate(game, 0, 0, item);
    ASSERT_GE(type, 0);
    EXPECT_TRUE(InBox(c.box, item[0]));
    // A counted row loses a copy; a row without a counter keeps its weight.
    EXPECT_LE(GetGatyaRandomMax(game, c.box), before);
    EXPECT_GE(GetGatyaRandomMax(game, c.box), before - 1);
  }
}

TEST_F(OlderDraw, ARequestIsPaidDrawnCountedAndShown) {
  struct Case {
    int mode;
    int8_t shop_open;
    int premium, tickets;
    size_t copies;
    int premium_after, tickets_after;
  };
  // One draw costs 100 premium, so 150 leaves 50. A series costs 1000 and gives eleven copies.
  // With the shop flag set, ten tickets buy ten copies, and 12 tickets leave 2.
  for (const Case c : {Case{older_draw::kOneForPremium, 0, 150, 0, 1, 50, 0},
                       Case{older_draw::kSeriesForPremium, 0, 1000, 0, 11, 0, 0},
                       Case{older_draw::kSeriesForTickets, 1, 0, 12, 10, 0, 2}}) {
    SCOPED_TRACE(c.mode);
    game_data_init(game);
    app.kakin_gatya_flg = c.shop_open;
    kakin_dat_set(game, c.premium, true);
    SetTicket(game);
    // Adding the difference brings the tickets to exactly the case's number, whatever SetTicket
    // left.
    AddTicket(game, c.tickets - GetTicket(game));
    std::vector<int> items;
    Gatya::Object* capsules = gatya_play(game, c.mode, items, false);
    ASSERT_NE(capsules, nullptr);
    EXPECT_EQ(items.size(), c.copies);
    EXPECT_EQ(capsules->GetList().size(), c.copies);
    // The draw total grows by copies, not by requests: a series of eleven adds 11.
    EXPECT_EQ(sint_get(app.scr_hensu, var::kGachaDraws), static_cast<int>(c.copies));
    EXPECT_EQ(kakin_dat_get(game), c.premium_after);
    EXPECT_EQ(GetTicket(game), c.tickets_after);
    for (const int item : items) EXPECT_TRUE(InBox(0, item));
    capsules->Destroy();
  }
}

// 99 is one short of the price. The refusal still empties the caller's vector, here of its 7, but
// takes no payment and counts no draw. The last argument skips the payment, so the same balance
// then gets an item.
TEST_F(OlderDraw, AShortBalanceIsRefusedAndATestDrawIsFree) {
  kakin_dat_set(game, 99, true);
  std::vector<int> items = {7};
  EXPECT_EQ(gatya_play(game, older_draw::kOneForPremium, items, false), nullptr);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(kakin_dat_get(game), 99);
  EXPECT_EQ(GetGatyaRandomMax(game, 0), 180);

  Gatya::Object* capsules = gatya_play(game, older_draw::kOneForPremium, items, true);
  ASSERT_NE(capsules, nullptr);
  EXPECT_EQ(items.size(), 1u);
  EXPECT_EQ(kakin_dat_get(game), 99);
}

// The opening effect 243 plays alone at first. A capsule's effect is 245 plus the first number of
// its entry, so 1, 5 and 0 give 246, 250 and 245 in the order of the list. The first capsule
// appears after step 222 and by step 231, and the other two follow within the next 18.
TEST_F(OlderDraw, TheCapsulesOpenThenComeOneByOneAndEndByThemselves) {
  Gatya::Object* capsules = Gatya::Object::Init(game, 600, 300, 243);
  capsules->SetItemList({1, 8});
  capsules->SetItemList({5, 9});
  capsules->SetItemList({0, 30});
  capsules->StartAnimation();
  EXPECT_TRUE(capsules->isAnimation);
  EXPECT_EQ(Effects(), std::vector<int>{243});

  Step(222);
  EXPECT_EQ(Effects().size(), 1u);
  Step(9);
  EXPECT_EQ(Effects(), (std::vector<int>{243, 246}));
  Step(18);
  EXPECT_EQ(Effects(), (std::vector<int>{243, 246, 250, 245}));
  // Only a series of eleven uses the table that starts at the centre: 40, -40, 120.
  std::vector<int> xs;
  for (const auto& row : app.draw_2d_req_efe_tbl) {
    // Leaves out the opening effect, 243, whose x is not one of the capsule offsets.
    if (row.effect >= 245) xs.push_back(row.x);
  }
  EXPECT_EQ(xs, (std::vector<int>{640, 560, 720}));
  EXPECT_FALSE(capsules->endAnimation);
  Step(60);
  EXPECT_TRUE(capsules->endAnimation);
  EXPECT_TRUE(capsules->endFlag);

  // A second start plays nothing again.
  capsules->StartAnimation();
  EXPECT_EQ(Effects().size(), 4u);
}

// Columns are 128 px apart and the second row lies 96 px lower. Index 4 of five results is the
// second column of the lower row: 568 + 128 - 309 - 64 = 323.
TEST_F(OlderDraw, ResultsStandInTwoRowsAndTheChoiceStaysInTheList) {
  Gatya::Object* capsules = Gatya::Object::Init(game, 0, 0, 243);
  for (int i = 0; i < 5; ++i) capsules->SetItemList({1, static_cast<int16_t>(i)});
  struct Case {
    int index, x, y;
  };
  // Five results: three above, two below; an odd list shifts its first six 64 px left.
  for (const Case c : {Case{0, 568 - 309 - 64, 320 + 102}, Case{2, 568 + 256 - 309 - 64, 422},
                       Case{3, 568 - 309 - 64, 320 + 96 + 102}, Case{4, 568 + 128 - 373, 518}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(capsules->GetResultPosX(c.index, 568), c.x);
    EXPECT_EQ(capsules->GetResultPosY(c.index, 320), c.y);
  }
  // A sixth result makes the list even, so the 64 px shift disappears and index 0 stands at -309
  // from the base.
  capsules->SetItemList({1, 5});
  EXPECT_EQ(capsules->GetResultPosX(0, 0), -309);
  EXPECT_EQ(capsules->GetResultPosY(3, 0), 198);

  // The choice is clamped to the list, not wrapped: with six results, 9 becomes 5 and -3 becomes
  // 0.
  for (const auto& [value, kept] : {std::pair{-3, 0}, {4, 4}, {9, 5}}) {
    capsules->set_select(value);
    EXPECT_EQ(capsules->select(), kept);
  }
}

TEST_F(OlderDraw, Helpers) {
  EXPECT_EQ(gacha_renzoku_max_get(game), 11);
  app.kakin_gatya_flg = 1;
  EXPECT_EQ(gacha_renzoku_max_get(game), 10);

  for (const int list : {-1, 0, 1, 2}) EXPECT_EQ(gacha_have_max_item_chk(game, list, 999), -1);

  // The reset covers exactly 100 words, offsets 0 to 99. Offset 100 lies just outside and must
  // keep its 5.
  app.scr_hensu[var::kGachaRowDraws] = 3;
  app.scr_hensu[var::kGachaRowDraws + 99] = 4;
  app.scr_hensu[var::kGachaRowDraws + 100] = 5;
  gatya_item_emit_data_init(game);
  EXPECT_EQ(app.scr_hensu[var::kGachaRowDraws], 0);
  EXPECT_EQ(app.scr_hensu[var::kGachaRowDraws + 99], 0);
  EXPECT_EQ(app.scr_hensu[var::kGachaRowDraws + 100], 5);

  gatya_box_list_clr(game);
  for (const int16_t length : app.gatya_box_list_max) EXPECT_EQ(length, -1);

  // The out parameter is overwritten with -1 even when the call returns false, so a caller cannot
  // rely on its earlier value.
  int over = 7;
  EXPECT_FALSE(TryGetGatyaOverItem(0, 10, over));
  EXPECT_EQ(over, -1);
}

}  // namespace
}  // namespace cathedrion
