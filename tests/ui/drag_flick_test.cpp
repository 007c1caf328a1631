/*
 * Drives the gesture code with simulated finger movements: telling taps from flicks, snapping
 * drums to their cells, sliding pages and restarting a gesture halfway. Gestures are tracked in
 * numbered slots, whose rectangles and tap areas the tests set again on each frame from the screen
 * callback. Tracking runs before that, so a few frames pass before the first touch. Page slides
 * are stepped directly with flick_start, flick_update and flick_end.
 */
#include "ui/drag_flick.h"

#include "support/widget_fixture.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

class Gestures : public WidgetTest {
 protected:
  // Four tap areas of 200 x 40, one every 50 pixels from the top of (100, 100, 400, 300).
  void RegisterArea() { drag_area_set(game, 0, 100, 100, 400, 300, 0, 0, 4, 1, 200, 40, 0, 50); }

  // Moves in a single jump and lifts with no extra frames between, so the gesture counts as quick.
  void Swipe(Pos2Int from, Pos2Int to) {
    Press(from.x, from.y);
    MoveTo(to.x, to.y);
    Lift(to.x, to.y);
  }
};

TEST_F(Gestures, AreToldApart) {
  DragReport last;
  screen = [&] {
    const DragReport report = TrackDrag(game, 0, true, 15, 6);
    // Intermediate states are skipped so that only an outcome is kept. Where nothing is
    // recognised, last keeps its defaults, among them key area -1.
    if (report.result > gesture::kDragging) last = report;
    RegisterArea();
  };
  const struct {
    Pos2Int from, to;
    int result, key_area;
  } cases[] = {
      {{150, 220}, {155, 220}, gesture::kTap, 2},
      {{150, 245}, {150, 245}, gesture::kNone, -1},
      {{150, 220}, {175, 230}, gesture::kFlickRight, -1},
      {{150, 220}, {225, 220}, gesture::kFlickRight + 2, -1},
      {{150, 350}, {150, 200}, gesture::kFlickUp + 3, -1},
      {{150, 220}, {170, 240}, gesture::kNone, -1},
      {{50, 220}, {250, 220}, gesture::kNone, -1},
  };
  for (const auto& [from, to, result, key_area] : cases) {
    // Idle frames let the gesture before finish, and last is cleared after them so that nothing
    // old is counted.
    Frames(8);
    last = {};
    Swipe(from, to);
    Frames();
    EXPECT_EQ(last.result, result) << "to " << to.x << ", " << to.y;
    EXPECT_EQ(last.key_area, key_area);
  }
}

TEST_F(Gestures, ADrumSnapsToTheNearestCellAndPicksTappedOnes) {
  int first = 0;
  int selected = 0;
  int picked = -1;
  drag_button_init(game, 0, drum::kVertical, 200, 50, 10, 4, 1, 0);
  screen = [&] {
    // Keeps a pick that lasts a single frame, since later frames without one would overwrite it.
    picked = std::max(picked, dram_button_ctrl(game, 0, first, selected, false, 0));
    RegisterArea();
  };
  Frames(8);
  // Pulling down 80 pixels over cells of 50 is 1.6 cells, which snaps to 2. The first cell goes
  // from 0 back to -2, which is 8 among ten entries.
  Swipe({150, 150}, {150, 230});
  Frames(10);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(picked, -1);
  // y 270 lies in the fourth tap area, so the pick is 8 + 3 = 11, which wraps to 1.
  Tap(150, 270);
  EXPECT_EQ(picked, 1);
}

TEST_F(Gestures, APageSlideWrapsRound) {
  app.have_item_list_max = 10;
  app.itemIdxSta = 8;
  app.itemIdx = 9;
  flick_start(game, 1, 4);
  // Starting counts as step 1, so five updates reach step 6 of 12. The eased share is 0.5 * 1.5 =
  // 0.75, and 0.75 of 1136 is 852, negative because the pages move left.
  for (int i = 1; i < 6; ++i) flick_update(game);
  EXPECT_EQ(app.menu_pos_add_x, -852);
  for (int i = 6; i < 12; ++i) flick_update(game);
  EXPECT_EQ(app.menu_pos_spd_x, 0);
  flick_end(game, 4);
  // The last page starts at 8, so the next one is the first. The cursor keeps its place on the
  // page: 9 - 8 = 1.
  EXPECT_EQ(app.itemIdxSta, 0);
  EXPECT_EQ(app.itemIdx, 1);
}

TEST_F(Gestures, AWholeScreenSlotTurnsPagesOnlyByQuickSideFlicks) {
  int dir = 0;
  screen = [&] {
    const int now = get_flick_dir(game);
    // A direction is reported for a moment only, so the last one other than 0 is kept.
    if (now != 0) dir = now;
    flick_draw(game);
  };
  // One frame registers slot 0; the checks below find it covering the screen without tap areas.
  Frames();
  EXPECT_EQ(game.drag_area_x[0], 0);
  EXPECT_EQ(game.drag_area_y[0], 0);
  EXPECT_EQ(game.drag_area_wh[0], kScreenWidth);
  EXPECT_EQ(game.drag_area_ht[0], kScreenHeight);
  EXPECT_EQ(game.drag_area_x2[0], 0);
  EXPECT_EQ(game.drag_area_wh2[0], kScreenWidth);
  EXPECT_EQ(game.drag_key_area_max[0], 0);
  const struct {
    Pos2Int from, to;
    int wait, sliding, dir;
  } cases[] = {
      {{600, 300}, {500, 300}, 0, 0, 1},  {{500, 300}, {600, 300}, 0, 0, -1},
      {{600, 300}, {600, 200}, 0, 0, 0},  {{600, 300}, {600, 400}, 0, 0, 0},
      {{600, 300}, {500, 300}, 16, 0, 0}, {{600, 300}, {500, 300}, 0, 1, 0},
      {{600, 300}, {400, 300}, 0, -1, 0},
  };
  for (const auto& c : cases) {
    Frames(8);
    dir = 0;
    // Any value but 0, in either direction, stands for a page slide under way and blocks a new
    // turn. The case with 16 waiting frames fails for being too slow instead.
    app.menu_pos_spd_x = c.sliding;
    Press(c.from.x, c.from.y);
    MoveTo(c.to.x, c.to.y);
    Frames(c.wait);
    Lift(c.to.x, c.to.y);
    Frames();
    EXPECT_EQ(dir, c.dir) << c.to.x << ", " << c.to.y << " after " << c.wait;
  }
}

TEST_F(Gestures, ARestartedGestureStartsFromTheFingerAndCanBeADragAtOnce) {
  screen = [&] {
    TrackDrag(game, 0, true, 15, 6);
    drag_area_set_sub(game, 0, 100, 100, 400, 300, 0, 0, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0,
                      0, 0, 0);
  };
  const struct {
    Pos2Int to;  // where the finger is when the gesture restarts
    int ofx, ofy;
    Pos2Int start, sub;
    int mode;
  } cases[] = {
      {{150, 220}, 10, 0, {160, 220}, {10, 0}, 1}, {{150, 220}, 3, -4, {153, 216}, {3, 4}, 1},
      {{150, 220}, 3, 3, {153, 223}, {0, 0}, 0},   {{150, 220}, 0, 0, {150, 220}, {0, 0}, 0},
      {{150, 50}, 10, 0, {150, 220}, {0, 0}, 0},  // out of the start area: no restart
  };
  for (const auto& c : cases) {
    Frames(8);
    Press(150, 220);
    if (c.to.y != 220) MoveTo(c.to.x, c.to.y);
    // Read before the restart, because moving the finger may already have changed the mode. In the
    // case outside the area the call must leave it as it was.
    const int mode = game.drag_mode[0];
    drag_ctrl_start_pos_set(game, 0, c.ofx, c.ofy);
    EXPECT_EQ(game.drag_start_x[0], c.start.x) << c.ofx << " " << c.ofy << " " << c.to.y;
    EXPECT_EQ(game.drag_start_y[0], c.start.y) << c.ofx << " " << c.ofy << " " << c.to.y;
    EXPECT_EQ(game.drag_sub_dist_x[0], c.sub.x) << c.ofx << " " << c.ofy;
    EXPECT_EQ(game.drag_sub_dist_y[0], c.sub.y) << c.ofx << " " << c.ofy;
    EXPECT_EQ(game.drag_mode[0], c.to.y != 220 ? mode : c.mode) << c.ofx << " " << c.ofy;
    Lift(c.to.x, c.to.y);
  }
  Frames(8);
  drag_ctrl_start_pos_set(game, 0, 10, 0);  // nothing runs
  EXPECT_EQ(game.drag_start_x[0], -1);
  EXPECT_EQ(game.drag_mode[0], 0);
}

TEST_F(Gestures, AnOldFlickCountsWhenTheFingerLeavesItsRectangleShortlyBeforeItLifts) {
  int result = -1;
  int ended = 0;
  screen = [&] {
    // The rectangle spans x 100 to 500 and y 100 to 400. Results are 0 right, 1 up, 2 left and 3
    // down, with -1 for none.
    const int now = flick_chk(game, 51, 0, 0, 0, 0, 100, 100, 400, 300);
    if (now != -1) result = now;
    ended = std::max<int>(ended, game.flick_end_flg);
  };
  const struct {
    Pos2Int from, to;
    int wait, result, ended;
  } cases[] = {
      {{150, 200}, {600, 200}, 0, 0, 1}, {{450, 200}, {50, 200}, 0, 2, 1},
      {{150, 150}, {150, 50}, 0, 1, 1},  {{150, 350}, {150, 450}, 0, 3, 1},
      {{150, 200}, {300, 205}, 0, 0, 1}, {{490, 200}, {505, 200}, 0, -1, 1},
      {{150, 200}, {600, 200}, 7, 0, 1}, {{150, 200}, {600, 200}, 8, -1, 0},
      {{50, 200}, {600, 200}, 0, -1, 0},
  };
  for (const auto& c : cases) {
    Frames(8);
    result = -1;
    ended = 0;
    Press(c.from.x, c.from.y);
    MoveTo(c.to.x, c.to.y);
    Frames(c.wait);
    Lift(c.to.x, c.to.y);
    EXPECT_EQ(result, c.result) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y
                                << " after " << c.wait;
    EXPECT_EQ(ended, c.ended) << c.to.x << "," << c.to.y << " after " << c.wait;
    // The start position is back to -1 after each lift, whether or not the flick counted.
    EXPECT_EQ(game.flick_start_x[1], -1);
  }
}

TEST_F(Gestures, ADrumGivesItsOffsetWhileItMovesAndTakesAFirstCellOnlyStandingStill) {
  int first = 0;
  int selected = 0;
  int moving = -1;
  int x = 0;
  int y = 0;
  int shown = -1;
  int asked = -1;
  drag_button_init(game, 0, drum::kVertical, 200, 50, 10, 4, 1, 0);
  screen = [&] {
    dram_button_ctrl(game, 0, first, selected, false, 0);
    RegisterArea();
    // Set again each frame because dram_button_draw_ctrl adds its offset to the values passed in,
    // which would otherwise pile up.
    x = 7;
    y = 9;
    moving = dram_button_draw_ctrl(game, 0, x, y, shown);
    if (asked >= 0) drag_button_idx_chk(game, 0, asked);
  };
  Frames(8);
  EXPECT_EQ(moving, 0);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(y, 9);
  // The request comes after the drawing call in the callback, so the index changes in this frame
  // and shown follows in the next.
  asked = 3;
  Frames();
  EXPECT_EQ(game.drag_btn_idx[0], 3);
  asked = -1;
  Frames();
  EXPECT_EQ(shown, 3);

  Press(150, 150);
  MoveTo(150, 170);
  EXPECT_EQ(moving, 1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9 + game.drag_btn_add_posy[0]);
  EXPECT_NE(game.drag_btn_add_posy[0], 0);
  EXPECT_EQ(shown, game.drag_btn_idx[0] + game.drag_btn_add_idx[0]);
  // Asked for while the finger is dragging, so the drum must refuse it.
  asked = 6;
  MoveTo(150, 180);
  EXPECT_NE(game.drag_btn_idx[0], 6);
  asked = -1;
  Lift(150, 180);
  Frames(20);

  // Slot 2 has had no drag_button_init: drawing reports no movement and a requested cell changes
  // nothing.
  int unregistered_y = 9;
  int unregistered_start = -5;
  EXPECT_EQ(dram_button_draw_ctrl(game, 2, x, unregistered_y, unregistered_start), 0);
  const int before = game.drag_btn_idx[2];
  drag_button_idx_chk(game, 2, 4);
  EXPECT_EQ(game.drag_btn_idx[2], before);
}

TEST_F(Gestures, APageSlideEasesOutOverTwelveFramesAndKeepsTheCursorOnItsPage) {
  app.have_item_list_max = 10;
  app.itemIdxSta = 4;
  app.itemIdx = 7;
  app.menu_flick_jump_idx = -1;
  // Neither call may start a slide: the first has no direction, and the second has pages of ten,
  // so the ten entries fill just one.
  flick_start(game, 0, 4);
  flick_start(game, 1, 10);
  EXPECT_EQ(app.menu_pos_spd_x, 0);
  EXPECT_EQ(app.menu_pos_count, 0);

  flick_start(game, 1, 4);
  EXPECT_EQ(app.menu_pos_count, 1);
  EXPECT_EQ(app.menu_pos_spd_x, 1);
  EXPECT_EQ(app.itemIdxStaKeep, 8);
  EXPECT_EQ(app.menu_flick_jump_idx, -1);  // no wrap
  // Step 1 was taken by flick_start, so eleven updates remain. At step 6, t is 0.5 and the offset
  // -750; at step 12 the slide is over and the offset returns to 0.
  for (int n = 2; n <= 12; ++n) {
    flick_update(game, 1000);
    const double t = n / 12.0;
    EXPECT_EQ(app.menu_pos_add_x, n == 12 ? 0 : -static_cast<int>(t * (2 - t) * 1000)) << n;
  }
  EXPECT_EQ(app.menu_pos_spd_x, 0);
  EXPECT_EQ(app.menu_pos_count, 0);
  flick_end(game, 0);
  EXPECT_EQ(app.itemIdxSta, 8);
  EXPECT_EQ(app.itemIdx, 9);  // 11, held at the last entry

  flick_start(game, 1, 4);  // from the last page
  EXPECT_EQ(app.menu_flick_jump_idx, 0);
  EXPECT_EQ(app.itemIdxStaKeep, 0);
  app.itemIdxSta = 0;
  flick_start(game, -1, 4);  // from the first page
  // Going back from the first page jumps to page index 2, which holds entries 8 and 9.
  EXPECT_EQ(app.menu_flick_jump_idx, 2);
  EXPECT_EQ(app.itemIdxStaKeep, 8);
  // Without a width given, the step uses the list's own: 1/12 * 23/12 is about 0.16 of it. It is
  // positive because the slide goes the other way.
  EXPECT_EQ(app.menu_pos_add_x,
            static_cast<int>(1 / 12.0 * (2 - 1 / 12.0) * LayoutData::Get().list_w()));
  flick_end(game, 0);
  EXPECT_EQ(app.menu_flick_jump_idx, -1);
}

}  // namespace
}  // namespace cathedrion
