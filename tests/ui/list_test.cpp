/*
 * Runs a real list screen on the menu stack and works it with taps, flicks and keys. In a frame,
 * Control reads the input through item_list_ctrl and then Draw registers the touch keys, so a tap
 * meets the keys of the frame drawn before it. Both work on game.listData, game.scrollData and
 * app.selTab, and what the control reports is gathered in results.
 */
#include <vector>

#include "menus/driver.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_stack.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

TEST(ListRecords, CopiesShareRowsButNotLengthAndAFullListDropsTheRow) {
  ListData list(2);
  list.Add(1, 2, 3);
  ListData copy = list;
  // The copy has its own length of 1, so its Add writes to index 1 of the shared rows, where list
  // finds the 4 too, though its own length still says 1. The next Add meets a full list of two and
  // is dropped without a sign.
  copy.Add(4, 5, 6);
  copy.Add(7, 8, 9);
  EXPECT_EQ(list.length, 1);
  EXPECT_EQ(copy.length, 2);
  EXPECT_EQ(list.have_item_list[1], 4);
}

// A stacked screen with three tabs and thirty option rows, over another screen.
class ListScreen : public WidgetTest {
 protected:
  static constexpr int kRows = 30;
  static constexpr int kTabs = 3;

  // The scroll data is made after the rows, from the length they give. Two menus are pushed: an
  // empty one for back to return to, and on top the one under test.
  ListScreen() {
    game.listData = ListData(kRows);
    for (int i = 0; i < kRows; ++i) game.listData.Add(option::kVibration, 0, 0);
    game.scrollData = CreateScrollData(0, game.listData, layout, KEY_DIR_24);
    game.tabData = TabData(TabData::MODE_ICON, std::vector<int>(2 * kTabs, 0));
    add_menu(
        game, [](gameSystem&) {}, [](gameSystem&) {}, kill_menu);
    add_menu(
        game, [this](gameSystem&) { Control(); }, [this](gameSystem&) { Draw(); }, kill_menu);
    app.mnuFlg = layer::kStacked;
    screen = [this] {
      menu_ctrl(game);
      menu_exec(game, menu_handler::kDraw);
      menu_ckpt_item_draw(game, hud_item::kBack, 0, 0, 0, 0, KEY_DIR_SOFT1, 100);
    };
    // Lets the screen be drawn before the test acts, since its touch keys exist only after a draw.
    Frames(2);
  }

  // The masks and offsets here must match the first keys passed in Draw: rows from 10, tabs 20 to
  // 22, the drag area 24. A change in one place alone sends taps to the wrong row or to nothing.
  void Control() {
    const ListKeyData keys{.LIST_KEY = tap_key_get(KEY_DIR_10, layout.DISP_MAX),
                           .LIST_KEY_OFFSET = 10,
                           .TAB_KEY = tap_key_get(KEY_DIR_20, kTabs),
                           .TAB_KEY_OFFSET = 20,
                           .DRAG_KEY = _KEY_DIR_24};
    const int result =
        item_list_ctrl(game, game.listData, game.scrollData, app.selTab, kTabs, keys);
    // Quiet frames are left out, so an empty results means that nothing was ever reported.
    if (result != ListData::RESULT_NONE) results.push_back(result);
  }

  void Draw() {
    menu_tab_draw(game, game.tabData, app.selTab, KEY_DIR_20, layout.main_x(), layout.main_y());
    scroll_list_draw(game, ListData::MENU_OPTION, 0, game.listData, game.scrollData, layout,
                     KEY_DIR_10, KEY_DIR_24);
  }

  // A point 50 px inside the button's right edge, away from the row's name, which has a key of its
  // own.
  int ButtonX() const { return layout.main_x() + layout.btn_x() + layout.btn_w() - 50; }
  // The middle of a row at the present scroll, so ask again after the list has moved. It may lie
  // outside the band if the row is not in view.
  int RowY(int row) const {
    return layout.main_y() + layout.clip_y() + layout.btn_y() + row * layout.margin_y() +
           layout.btn_h() / 2 - game.scrollData.pos;
  }

  // Pulls the finger up by 240 px in steps of 40 and lifts without a pause, so the list keeps its
  // speed.
  void FlickUp() {
    const int start = layout.main_y() + layout.main_h() - 40;
    Press(ButtonX(), start);
    for (int moved = 40; moved <= 200; moved += 40) MoveTo(ButtonX(), start - moved);
    Lift(ButtonX(), start - 240);
  }

  // Members are initialised before the constructor's body runs, so the body may use layout
  // although it is declared down here.
  const ScrollLayoutData& layout = LayoutData::Get().optionMenuData.topData.listData;
  std::vector<int> results;
};

TEST_F(ListScreen, FollowsADragThenCoastsAndStopsAtItsEnd) {
  FlickUp();
  const int dragged = game.scrollData.pos;
  // Accepts 200 to 240: the list may lose up to one step of the finger's 240 px.
  EXPECT_NEAR(dragged, 220, 20);
  Frames(90);
  EXPECT_GT(game.scrollData.pos, dragged + 200);
  EXPECT_EQ(game.scrollData.spd, 0);

  for (int i = 0; i < 3; ++i) {
    FlickUp();
    Frames(90);
  }
  // The furthest position is the list's length less the visible part, and further flicks do not
  // pass it. None of the drags was taken for a tap, as results shows.
  EXPECT_EQ(game.scrollData.pos, game.scrollData.list_size - game.scrollData.clip_size);
  EXPECT_TRUE(results.empty());
}

TEST_F(ListScreen, TheFirstTapMovesTheCursorAndTheSecondChooses) {
  SetScrollStartPos(10, game.scrollData);
  // Without a frame in between, the tap would meet keys registered for the old position.
  Frames();
  Tap(ButtonX(), RowY(12));
  EXPECT_EQ(game.scrollData.idx, 12);
  EXPECT_TRUE(results.empty());
  Tap(ButtonX(), RowY(12));
  EXPECT_EQ(results, std::vector{ListData::RESULT_ON_SELECT});
}

// Half of the first row lies above the band; only what is left in view answers a tap.
TEST_F(ListScreen, ARowHalfScrolledOutAnswersOnlyInsideTheBand) {
  const auto& row = LayoutData::Get().optionMenuData.buttonData;
  const int band_top = layout.main_y() + layout.clip_y();
  const int name_x = layout.main_x() + layout.btn_x() + row.key_x() + row.key_w() / 2;
  // Starts on row 3, so that a tap that reaches row 0 is visible as a change of the cursor.
  game.scrollData.idx = 3;
  game.scrollData.pos = layout.margin_y() / 2;
  Frames();
  // Six pixels above the band, still within the first row's full rectangle, so just the cutting of
  // the keys can keep it from answering.
  const Pos2Int above_button{ButtonX(), band_top - 6}, above_name{name_x, band_top - 6};
  EXPECT_FALSE(game.sys_button_key[KEY_DIR_10].Holds(above_button));
  EXPECT_FALSE(game.sys_button_key[KEY_DIR_0].Holds(above_name));
  EXPECT_TRUE(game.sys_button_key[KEY_DIR_0].Holds({name_x, band_top + 6}));

  Tap(above_button.x, above_button.y);
  EXPECT_EQ(game.scrollData.idx, 3);
  Tap(ButtonX(), band_top + 6);
  EXPECT_EQ(game.scrollData.idx, 0);
  EXPECT_TRUE(results.empty());
}

TEST_F(ListScreen, WorksByKeysAlone) {
  WakeKeys();
  Hit(engine::Key::kDown);
  Hit(engine::Key::kDown);
  EXPECT_EQ(game.scrollData.idx, 2);
  // From row 2 three steps up pass 1 and 0 and wrap to the last row, 29.
  for (int i = 0; i < 3; ++i) Hit(engine::Key::kUp);
  EXPECT_EQ(game.scrollData.idx, kRows - 1);
  // The scroll follows the cursor: with DISP_MAX at 7, the first visible index has to be 23 or
  // more.
  EXPECT_GT(game.scrollData.GetStartIdx(), kRows - layout.DISP_MAX - 1);
  Hit(engine::Key::kReturn);
  EXPECT_EQ(results, std::vector{ListData::RESULT_ON_SELECT});
}

TEST_F(ListScreen, OnlyAnotherTabIsReported) {
  const int pitch = LayoutData::Get().tabData.margin_y;
  // The tabs stand left of the panel, and this is the third one. The second tap finds it selected
  // already and adds no report.
  for (int i = 0; i < 2; ++i) Tap(layout.main_x() - 30, layout.main_y() + 2 * pitch + 30);
  EXPECT_EQ(app.selTab, 2);
  EXPECT_EQ(results, std::vector{ListData::RESULT_ON_TAB});
}

// The stacked flag stays while a screen remains and falls to 0 with the last one.
TEST_F(ListScreen, BackPopsOneScreen) {
  Tap(1090, 590);
  EXPECT_EQ(game.delegate_idx, 1);
  EXPECT_EQ(app.mnuFlg, layer::kStacked);
  Tap(1090, 590);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.mnuFlg, 0);
}

TEST_F(ListScreen, AnEmptyListIsDrawnAndStillAnswersTheSelectKey) {
  WakeKeys();
  // The scroll data has to be rebuilt with the list, or it would keep the length of thirty. Select
  // is reported even with no rows, so code that acts on it must check the length before it uses
  // the cursor.
  game.listData = ListData(0);
  game.scrollData = CreateScrollData(0, game.listData, layout, KEY_DIR_24);
  Hit(engine::Key::kReturn);
  EXPECT_EQ(results, std::vector{ListData::RESULT_ON_SELECT});
}

}  // namespace
}  // namespace cathedrion
