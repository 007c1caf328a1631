/*
 * Drives the card collection screen without a running app: a key is put into the app's
 * released-key field, one control call is made, and the game's list data, cursor and sort state
 * are read back. The list tests share a fixture that fixes which cards are owned before the screen
 * opens, so the expected rows are known in advance. Further tests call the sort and the return
 * handler directly. The last one draws the screen and measures the shapes it left, using a
 * different fixture.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "battle/cards/card_model.h"
#include "economy/gacha/boxes.h"
#include "menus/collections/cards.h"
#include "menus/menu_layers.h"
#include "pictures/collections.h"
#include "pictures/windows.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/drawn_shapes.h"
#include "support/game_fixture.h"
#include "support/widget_fixture.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

class CardList : public GameTest {
 protected:
  CardList() {
    // The flags must be settled before the list opens. Clearing all 70 first leaves exactly the
    // three cards of kOwned, whatever the base fixture set.
    for (int card = 0; card < 70; ++card) SetCardFlag(game, card, false);
    for (const int card : kOwned) SetCardFlag(game, card, true);
    menu_card_collection_init(game);
  }

  // Releases a soft key and runs one frame of the list.
  void Release(int64_t key) {
    app.joyOldOffTrg = key;
    menu_card_collection_ctrl(game);
    // Cleared again so that a later control call does not see the same release twice.
    app.joyOldOffTrg = 0;
  }

  // Returns the card numbers row by row as a copy, so an order taken before a key press can still
  // be compared after the list is rebuilt.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (int row = 0; row < game.listData.length; ++row)
      rows.push_back(game.listData.have_item_list[row]);
    return rows;
  }

  // Kept in ascending order, because the show test compares it directly with a list sorted by
  // number.
  static constexpr std::array kOwned{3, 20, 41};
};

// The buttons under the list answer the keys that the list reads.
static_assert(CardMenuData::SORT_KEY == KeyBit(KEY_DIR_0 + CardMenuData::SORT_KEY_OFFSET));
static_assert(CardMenuData::SHOW_KEY == KeyBit(KEY_DIR_0 + CardMenuData::SHOW_KEY_OFFSET));
static_assert(CardMenuData::DRAG_KEY == KeyBit(KEY_DIR_0 + CardMenuData::DRAG_KEY_OFFSET));
// The checks above would still hold if a key and its offset moved together; this one pins the
// offsets themselves.
static_assert(CardMenuData::SORT_KEY_OFFSET == 27 && CardMenuData::SHOW_KEY_OFFSET == 28 &&
              CardMenuData::DRAG_KEY_OFFSET == 25);

TEST_F(CardList, TheSortButtonCyclesNumberKindAndCostAndKeepsEqualCardsInOrder) {
  EXPECT_EQ(GetCardSortText(game), ptn::kByNumberCaption);
  game.scrollData.idx = 5;
  Release(CardMenuData::SORT_KEY);
  EXPECT_EQ(game.cardSortID, card_sort::kByKind);
  EXPECT_EQ(GetCardSortText(game), ptn::kByKindCaption);
  EXPECT_EQ(game.scrollData.idx, 5) << "a sort keeps the cursor's row";
  const std::vector<int> by_kind = Rows();
  // Stops the test here if the length is wrong, since the loops below index 70 rows without
  // checking.
  ASSERT_EQ(std::ssize(by_kind), 70);
  std::vector<int> by_number(70);
  std::iota(by_number.begin(), by_number.end(), 0);
  // If this failed, the loop below would prove nothing: with a single kind, an unsorted list would
  // pass it too.
  EXPECT_NE(by_kind, by_number) << "the theme has cards of more than one kind";
  for (int row = 1; row < 70; ++row) {
    const int before = GetCardTypeSortID(by_kind[row - 1]);
    const int now = GetCardTypeSortID(by_kind[row]);
    // Each neighbouring pair must rise by kind, then by number. The strict comparison also rules
    // out a card listed twice.
    EXPECT_TRUE(before < now || (before == now && by_kind[row - 1] < by_kind[row])) << row;
  }
  for (int row = 0; row < 70; ++row)
    EXPECT_EQ(game.listData.shop_item_list[row], GetCardFlag(game, by_kind[row]) ? 1 : 0);

  Release(CardMenuData::SORT_KEY);
  EXPECT_EQ(game.cardSortID, card_sort::kByCost);
  // This sort starts from the order by kind, so a stable sort leaves cards of equal cost still
  // grouped by kind.
  const std::vector<int> by_cost = Rows();
  EXPECT_NE(by_cost, by_kind);
  for (int row = 1; row < 70; ++row) {
    const int before = GetZukanCardData(game, by_cost[row - 1], false).cost;
    const int now = GetZukanCardData(game, by_cost[row], false).cost;
    EXPECT_LE(before, now) << row;
    if (before == now) {  // equal costs keep the order by kind
      EXPECT_LE(GetCardTypeSortID(by_cost[row - 1]), GetCardTypeSortID(by_cost[row])) << row;
    }
  }

  Release(CardMenuData::SORT_KEY);
  EXPECT_EQ(game.cardSortID, card_sort::kByNumber);
  EXPECT_EQ(Rows(), by_number);
}

TEST_F(CardList, TheShowButtonHidesTheCardsNeverOwnedAndBringsThemBack) {
  game.scrollData.idx = 9;
  Release(CardMenuData::SHOW_KEY);
  EXPECT_TRUE(game.cardShowFlag);
  EXPECT_EQ(GetCardShowText(game), ptn::kOwnedCaption);
  EXPECT_EQ(Rows(), std::vector<int>(kOwned.begin(), kOwned.end()));
  // Only three rows remain, so a cursor left on row 9 would point past the end.
  EXPECT_EQ(game.scrollData.idx, 0);

  Release(CardMenuData::SHOW_KEY);
  EXPECT_FALSE(game.cardShowFlag);
  EXPECT_EQ(std::ssize(Rows()), 70);
  // Sorted by number with every card shown, the row equals the card number: card 3 is owned, card
  // 4 is not.
  EXPECT_EQ(game.listData.shop_item_list[3], 1);
  EXPECT_EQ(game.listData.shop_item_list[4], 0);
}

TEST_F(CardList, ABorrowedListIgnoresTheSortAndShowKeys) {
  game.card_list_mode = CardMenuData::LIST_MODE_D_DECK;
  ListData deck(3);
  // The numbers are out of order on purpose, so that a rebuild or a sort by number would show.
  for (const int card : {12, 5, 30}) deck.Add(card, 2, 0);  // the second value is the level
  game.listData = deck;
  Release(CardMenuData::SORT_KEY);
  Release(CardMenuData::SHOW_KEY);
  EXPECT_EQ(Rows(), (std::vector<int>{12, 5, 30}));
  // In this mode the second array carries levels. A rebuild from the owned flags would leave 0 or
  // 1 here, not 2.
  EXPECT_EQ(game.listData.shop_item_list[0], 2);
  EXPECT_EQ(game.cardSortID, card_sort::kByNumber);
  EXPECT_FALSE(game.cardShowFlag);
}

// Switching to the cards' highest level keeps the order; a sort by cost then takes the costs of
// that level, and a sort key of no kind keeps the order and reads the owned flags again.
TEST_F(CardList, TheLevelButtonKeepsTheOrderAndTheCostSortTakesItsLevel) {
  const std::vector<int> before = Rows();
  Release(CardMenuData::SOFT_KEY);
  ASSERT_EQ(game.card_list_mode, CardMenuData::LIST_MODE_LVMAX);
  EXPECT_EQ(Rows(), before) << "the level button does not sort";
  SortCardList(game, game.listData, card_sort::kByCost);
  const std::vector<int> by_cost = Rows();
  for (int row = 1; row < std::ssize(by_cost); ++row) {
    const int earlier = GetZukanCardData(game, by_cost[row - 1], true).cost;
    const int now = GetZukanCardData(game, by_cost[row], true).cost;
    // Equal costs fall back to the card number here, not the kind as in the cycling test, because
    // this list was in number order before the sort.
    EXPECT_TRUE(earlier < now || (earlier == now && by_cost[row - 1] < by_cost[row])) << row;
  }

  // 7 is a value that the owned flags never give, so any row that was not read again stands out.
  for (int row = 0; row < game.listData.length; ++row) game.listData.shop_item_list[row] = 7;
  SortCardList(game, game.listData, 5);
  EXPECT_EQ(Rows(), by_cost);
  for (int row = 0; row < game.listData.length; ++row)
    EXPECT_EQ(game.listData.shop_item_list[row], GetCardFlag(game, by_cost[row]) ? 1 : 0) << row;
}

// Leaving inside the labyrinth starts the deck window's fade once and leaves the stack and the
// list mode alone; elsewhere the list mode returns to the deck and the screen is popped.
TEST_F(CardList, LeavingInsideTheLabyrinthFadesTheDeckWindowInstead) {
  struct Case {
    bool labyrinth;
    int fade_before, fade_after;
    bool popped;
  };
  // Inside the labyrinth a fade at 0 starts at 8, while one already at 3 is left to run on.
  // Outside, no fade starts and the screen is popped.
  constexpr Case kCases[] = {{true, 0, 8, false}, {true, 3, 3, false}, {false, 0, 0, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.labyrinth << " " << c.fade_before);
    app.isBtlHousyuuGetPha = false;
    app.mnuFlg = c.labyrinth ? layer::kLabyrinth : layer::kStacked;
    app.deckWindowFadeOutTime = c.fade_before;
    game.card_list_mode = CardMenuData::LIST_MODE_ZUKAN;
    // Read anew for each case, because a popped case leaves the stack one lower.
    const int depth = game.delegate_idx;
    menu_card_collection_ret(game);
    EXPECT_EQ(app.deckWindowFadeOutTime, c.fade_after);
    EXPECT_EQ(game.delegate_idx, c.popped ? depth - 1 : depth);
    EXPECT_EQ(game.card_list_mode,
              c.popped ? CardMenuData::LIST_MODE_DECK : CardMenuData::LIST_MODE_ZUKAN);
  }
}

// In the encyclopedia the card's face, its description and the buttons under the list stand
// apart, with a gap between each.
TEST_F(WidgetTest, TheCardsDescriptionStandsClearOfItsFaceAndTheButtons) {
  constexpr int kGap = 4;
  constexpr int kFaceHeight = 280;
  // The three owned cards of the CardList fixture do not exist here, so this test marks its own
  // card before the list opens.
  SetCardFlag(game, 0, true);
  menu_card_collection_init(game);
  screen = [&] { menu_card_collection_draw(game); };
  Frames(2);

  const auto& layout = LayoutData::Get().cardMenuData;
  const auto on_right = [](const std::vector<DrawnShape>& shapes) {
    std::vector<DrawnShape> found;
    for (const DrawnShape& shape : shapes)
      if (shape.x > 660) found.push_back(shape);
    return found;
  };
  const auto tops = on_right(ShapesOfPattern(game, ptn::kWindowTopRight));
  const auto bottoms = on_right(ShapesOfPattern(game, ptn::kWindowBottomRight));
  ASSERT_EQ(tops.size(), 1u);
  ASSERT_EQ(bottoms.size(), 1u);
  // The scale is a percentage: at 50, for instance, the face would take 140 of its 280 pixels, and
  // the window could start no higher than 144 below the card's top.
  EXPECT_GE(tops[0].y, layout.card_pos.y + kFaceHeight * layout.card_scale / 100 + kGap);

  // The sort and the show button, and their shadows.
  const auto buttons = on_right(ShapesOfPattern(game, ptn::kDimPanelTopLeft));
  // Without this, an empty result would let the loop pass with no button checked.
  ASSERT_GE(buttons.size(), 3u);
  for (const DrawnShape& button : buttons)
    EXPECT_LE(bottoms[0].y + bottoms[0].height + kGap, button.y) << button.x << ", " << button.y;
}

}  // namespace
}  // namespace cathedrion
