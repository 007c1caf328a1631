/*
 * Checks how direction keys move a cursor through grids, lists with headings, paged lists and a
 * scrolling option window, and how a submenu's fade runs to its end. Each movement test writes key
 * bits into app.joyCnt, and into app.joyTrg too for the paged and option lists, then calls one
 * function and compares the index it returns or changes. The cases are mostly the edges: short
 * last rows, first and last entries, and partly filled pages.
 */
#include "ui/lists/cursor.h"

#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using Cursor = GameTest;

constexpr int64_t kUp = _KEY_DIR_UP, kDown = _KEY_DIR_DOWN, kLeft = _KEY_DIR_LEFT,
                  kRight = _KEY_DIR_RIGHT;

// Five entries in three columns leave row 0 1 2 above row 3 4. Down from 2 finds no cell below it:
// GetCursorMove settles on the last entry, 4, while sel_ctrl stays in the column and comes back to
// 2.
TEST_F(Cursor, WrapsInAGridWithAShortLastRow) {
  const struct {
    int64_t key;
    int from, plain, within_rows;
  } cases[] = {{kDown, 1, 4, 4}, {kDown, 2, 4, 2}, {kRight, 4, 3, 3}, {kLeft, 3, 4, 4},
               {kUp, 2, 4, 2},   {kUp, 0, 3, 3},   {kRight, 2, 0, 0}};
  for (const auto& [key, from, plain, within_rows] : cases) {
    app.joyCnt = key;
    EXPECT_EQ(GetCursorMove(game, from, 3, 2, 5), plain) << key << " from " << from;
    // sel_ctrl takes no position itself, so the starting entry has to be set here again for each
    // case.
    sel_ctrl_sub_init(game, selection::kGrid, from, 5, 3, 1);
    EXPECT_EQ(sel_ctrl(game), within_rows) << key << " from " << from;
  }
}

TEST_F(Cursor, SkipsHeadings) {
  ListData list(4);
  // Negative ids are headings, here rows 0 and 2. Up from row 1 passes row 0 and wraps to 3; down
  // from row 3 wraps past row 0 to 1.
  for (const int id : {-1, 5, -2, 6}) list.Add(id, 0, 0);
  app.joyCnt = kUp;
  EXPECT_EQ(GetCursorMove(game, list, 1, 4), 3);
  app.joyCnt = kDown;
  EXPECT_EQ(GetCursorMove(game, list, 1, 4), 3);
  EXPECT_EQ(GetCursorMove(game, list, 3, 4), 1);
}

TEST_F(Cursor, MovesThroughPagedLists) {
  using Pair = std::array<int, 2>;
  const struct {
    int wrap, columns;
    int64_t key;
    // Each pair is the cursor and the first entry shown. With two columns a page holds four of the
    // eleven entries, so pages start at 0, 4 and 8. Right from {7, 4} would reach 11, which
    // doesn't exist, and is held at 10.
    Pair from, to;
  } cases[] = {
      {csr_wrap::kReadingOrder, 1, kUp, {0, 0}, {10, 9}},
      {csr_wrap::kReadingOrder, 1, kDown, {1, 0}, {2, 1}},
      {csr_wrap::kReadingOrder, 1, kRight, {8, 8}, {9, 9}},
      {csr_wrap::kReadingOrder, 2, kRight, {10, 8}, {0, 0}},
      {csr_wrap::kKeepColumn, 2, kUp, {1, 0}, {9, 8}},
      {csr_wrap::kKeepColumn, 2, kDown, {9, 8}, {1, 0}},
      {csr_wrap::kPages, 2, kDown, {3, 0}, {3, 0}},
      {csr_wrap::kPages, 2, kRight, {7, 4}, {10, 8}},
      {csr_wrap::kPages, 2, kRight, {10, 8}, {2, 0}},
      {csr_wrap::kPages, 2, kLeft, {2, 0}, {10, 8}},
      {csr_wrap::kPagesLooping, 2, kUp, {9, 8}, {9, 8}},
      {csr_wrap::kPagesLooping, 2, kUp, {5, 4}, {7, 4}},
  };
  for (const auto& [wrap, columns, key, from, to] : cases) {
    app.item_csr_mode = static_cast<int8_t>(wrap);
    app.joyCnt = app.joyTrg = key;
    Pair cursor = from;
    item_csr_move_sub(game, cursor, 2, 11, columns, false);
    EXPECT_EQ(cursor, to) << "wrap " << wrap << ", key " << key << ", from " << from[0];
  }
}

// From any window the option cursor stays on an entry and its window stays within the list.
TEST_F(Cursor, TheOptionCursorWrapsAndScrollsFromEveryWindow) {
  const struct {
    int64_t key;
    int cursor, first, to_cursor, to_first;
  } cases[] = {
      {kUp, 0, 0, 9, 5},
      {kDown, 4, 0, 5, 1},
      {kUp, 5, 5, 4, 4},
      {kDown, 9, 5, 0, 0},
      {kUp, 7, 5, 6, 5},
      {kDown, 7, 5, 8, 5},
      // a page at a time, the last one ending with the list
      {kRight, 7, 3, 5, 5},
      {kRight, 2, 0, 5, 5},
      {kLeft, 7, 5, 0, 0},
      {kLeft, 2, 0, 2, 0},
  };
  // Five rows show out of ten entries, so the last window starts at 5. Right from window 3 would
  // give 8 and is held at 5, with the cursor on that window's first row.
  for (const auto& [key, cursor, first, to_cursor, to_first] : cases) {
    app.joyCnt = app.joyTrg = key;
    app.selOpt = cursor;
    app.selOptSta = first;
    opt_csr_ctrl(game, 5, 10);
    EXPECT_EQ(app.selOpt, to_cursor) << key << " from " << cursor << " in window " << first;
    EXPECT_EQ(app.selOptSta, to_first) << key << " from " << cursor << " in window " << first;
  }
}

TEST_F(Cursor, ASubmenuLeavesAndThenItsBackgroundFades) {
  app.menuFadeTime = app.menuFadeTime2 = -kSubmenuFadeFrames;
  bool ended = false;
  int alpha = 0;
  for (int i = 0; i < 12; ++i) menu_fade_update(game, ended);
  EXPECT_EQ(get_fade_ofsY(game, alpha), -603);
  EXPECT_EQ(alpha, 50);
  EXPECT_FALSE(ended);
  // The flag is still false after 12 updates and set by the 16th; one more call then returns
  // false.
  for (int i = 0; i < 4; ++i) menu_fade_update(game, ended);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(menu_fade_update(game, ended));
}

}  // namespace
}  // namespace cathedrion
