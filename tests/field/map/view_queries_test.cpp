/*
 * Checks the arithmetic of the scrolling view: its limits, how it centres on and follows a
 * character, which of two views shows a character, and the wrap of a looping map. Positions are
 * pixels, 60 to a cell, and a view's position is its top-left corner. Each test sets the view
 * fields of `app`, calls one function and compares the answer or the fields left behind. Where a
 * function has a gctrl_ partner, both run on the same cases, which shows where they agree and
 * where only one of them clamps.
 */
#include <algorithm>

#include "field/scenery/top_objects.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

// The queries and set-ups of the views that the field draw itself does not use.
class ViewQueriesTest : public MapTest {
 protected:
  // The expected corners rest on these limits: the furthest corner is 6000 less the screen's size.
  ViewQueriesTest() { SetLimits(6000, 6000); }
};

// A screen of 19 cells is 1140 pixels wide. Limits 600 apart leave 540 over, and half of that,
// 270, is noted as the offset. The flag is 2 for limits that begin at 0 and 1 for those that begin
// at 120. Limits exactly 1140 apart are wide enough, and 0..0 is not taken as narrow.
TEST_F(ViewQueriesTest, NarrowLimitsNoteHowMuchTheScreenIsWider) {
  app.map_put_size_x = 19;
  app.map_cel_size = kCellSize;
  const struct {
    int min_x, max_x, flg, sizex, ofx;
  } cases[] = {{0, 600, 2, 19, 270},
               {120, 720, 1, 19, 270},
               {0, 1140, 0, 7, 0},
               {0, 6000, 0, 7, 0},
               {0, 0, 0, 7, 0}};
  for (const auto& each : cases) {
    // The flag and the offset are written on every call, so 5 and 9 must vanish; the size is
    // written only for narrow limits and otherwise keeps its 7.
    app.map_stop_err_flg = 5, app.map_stop_err_ofx = 9, app.map_stop_err_sizex = 7;
    v2_scr_stop_set(game, 1, each.min_x, 0, each.max_x, each.max_x == 0 ? 0 : 600);
    EXPECT_EQ(app.map_stop_err_flg, each.flg) << each.min_x << ".." << each.max_x;
    EXPECT_EQ(app.map_stop_err_sizex, each.sizex) << each.min_x << ".." << each.max_x;
    EXPECT_EQ(app.map_stop_err_ofx, each.ofx) << each.min_x << ".." << each.max_x;
    EXPECT_EQ(app.v2_scr_min_x[1], each.min_x);
    EXPECT_EQ(app.v2_scr_max_x[1], each.max_x);
    EXPECT_EQ(app.v2_scr_max_y[1], each.max_x == 0 ? 0 : 600);
  }
}

TEST_F(ViewQueriesTest, TheMapEntryFormStoresTheTargetAsTheView) {
  app.scr_now_x = 1234, app.scr_now_y = 567;
  // The drawn corner differs from the target in scr_now_x and scr_now_y, so copying the wrong pair
  // would show.
  app.scr_x = app.scr_y = 1;
  app.scr_min_x = 60, app.scr_min_y = 120, app.scr_max_x = 3000, app.scr_max_y = 2400;
  app.scr_put_size_x = 10, app.scr_put_size_y = 11;
  app.scr_put_dot_size_x = 568, app.scr_put_dot_size_y = 640;
  app.scr_ofs_x = 568, app.scr_ofs_y = 0;
  gctrl_v2_scr_pop(game, 1);
  EXPECT_EQ(app.v2_scr_x[1], 1234);
  EXPECT_EQ(app.v2_scr_y[1], 567);
  EXPECT_EQ(app.v2_scr_min_x[1], 60);
  EXPECT_EQ(app.v2_scr_min_y[1], 120);
  EXPECT_EQ(app.v2_scr_max_x[1], 3000);
  EXPECT_EQ(app.v2_scr_max_y[1], 2400);
  EXPECT_EQ(app.v2_scr_put_size_x[1], 10);
  EXPECT_EQ(app.v2_scr_put_size_y[1], 11);
  EXPECT_EQ(app.v2_scr_put_dot_size_x[1], 568);
  EXPECT_EQ(app.v2_scr_put_dot_size_y[1], 640);
  EXPECT_EQ(app.v2_scr_ofs_x[1], 568);
}

// The corner is the position less half of what the screen has over the object. On a screen 1136
// wide, an object of 60 at 3000 gives 3000 - 538 = 2462. At 100 the result is -438, which is
// raised to 0 unless the script has lifted the limits.
TEST_F(ViewQueriesTest, ACornerCentresAnObjectWithinTheLimitsUnlessAScriptLiftsThem) {
  const struct {
    int lifted, pos, x, y;
  } cases[] = {{0, 3000, 3000 - (kScreenWidth - 60) / 2, 3000 - (kScreenHeight - 60) / 2},
               {0, 100, 0, 0},
               {0, 5900, 6000 - kScreenWidth, 6000 - kScreenHeight},
               {1, 100, 100 - (kScreenWidth - 60) / 2, 100 - (kScreenHeight - 60) / 2},
               {1, 5900, 5900 - (kScreenWidth - 60) / 2, 5900 - (kScreenHeight - 60) / 2}};
  for (const auto& each : cases) {
    app.scr_flg[flag::kScrollState] = each.lifted;
    EXPECT_EQ(scroll_base_x_get(game, each.pos, 60), each.x) << each.lifted << " " << each.pos;
    EXPECT_EQ(scroll_base_y_get(game, each.pos, 60), each.y) << each.lifted << " " << each.pos;
    // The gctrl_ forms pay no heed to the script's flag and clamp even when the limits are lifted,
    // so for position 100 they give 0 in both states.
    const int clamped_x = std::clamp(each.x, 0, 6000 - kScreenWidth);
    const int clamped_y = std::clamp(each.y, 0, 6000 - kScreenHeight);
    EXPECT_EQ(gctrl_scroll_base_x_get(game, each.pos, 60), clamped_x) << each.pos;
    EXPECT_EQ(gctrl_scroll_base_y_get(game, each.pos, 60), clamped_y) << each.pos;
  }
}

// The view moves only when the target is more than 30 pixels from its centre, and then just far
// enough to bring it back to 30. From corner 1000 the centre is 1568: 1590 is 22 away and moves
// nothing, 1700 gives 1700 - 568 - 30 = 1102, and 1400 gives 1400 - 568 + 30 = 862. The result is
// clamped sideways on a looping map too.
TEST_F(ViewQueriesTest, TheDrawnViewKeepsHalfACellOfPlay) {
  constexpr int kRight = 6000 - kScreenWidth;
  const struct {
    int looping, scr_x, xpos, after;
  } cases[] = {{0, 1000, 1700, 1102},   {0, 1000, 1590, 1000}, {0, 1000, 1400, 862},
               {0, 4800, 6000, kRight}, {0, 100, 0, 0},        {0, 5200, 5600, kRight},
               {1, 4800, 6000, kRight}, {1, 100, 0, 0}};
  for (const auto& each : cases) {
    app.scr_loop_flg = each.looping;
    app.scr_x = each.scr_x, app.scr_y = 1000;
    scroll_base_pos_get(game, each.xpos, 1000 + kScreenHeight / 2);
    EXPECT_EQ(app.scr_x, each.after) << each.scr_x << " " << each.xpos;
    EXPECT_EQ(app.scr_y, 1000) << each.scr_x << " " << each.xpos;
  }
  // The same band works vertically: 100 below the centre moves the view by 70, and 100 above the
  // new centre brings it back.
  app.scr_x = 1000, app.scr_y = 1000;
  scroll_base_pos_get(game, 1000 + kScreenWidth / 2, 1000 + kScreenHeight / 2 + 100);
  EXPECT_EQ(app.scr_y, 1070);
  scroll_base_pos_get(game, 1000 + kScreenWidth / 2, 1070 + kScreenHeight / 2 - 100);
  EXPECT_EQ(app.scr_y, 1000);
}

// The two chk forms give the view's number, or -1 if no active view has the character; the second
// view counts only while the view mode is 1. The idx form ignores the mode: it gives 1 when the
// second view alone has the character and 0 otherwise, so its 0 can also mean that no view has it.
TEST_F(ViewQueriesTest, AViewIsFoundByItsCharacter) {
  app.scr_hensu[var::kViewCharacter] = 3;
  app.scr_hensu[var::kViewCharacter + 1] = 5;
  const struct {
    int split, chr, view, only_second;
  } cases[] = {{0, 3, 0, 0}, {0, 5, -1, 1}, {0, 4, -1, 0},
               {1, 3, 0, 0}, {1, 5, 1, 1},  {1, 4, -1, 0}};
  for (const auto& each : cases) {
    app.scr_hensu[var::kViewMode] = each.split;
    EXPECT_EQ(v2_chr_view_chk(game, each.chr), each.view) << each.split << " " << each.chr;
    EXPECT_EQ(gctrl_v2_chr_view_chk(game, each.chr), each.view) << each.split << " " << each.chr;
    EXPECT_EQ(gctrl_v2_chr_view_idx_get(game, each.chr), each.only_second) << each.chr;
  }
  app.scr_hensu[var::kViewCharacter + 1] = 3;
  EXPECT_EQ(gctrl_v2_chr_view_idx_get(game, 3), 0) << "the first view has it too";
}

TEST_F(ViewQueriesTest, AViewThatShowsACharacterIsFoundByItsBox) {
  app.scr_hensu[var::kViewMode] = 1;
  for (int view = 0; view < 2; ++view) {
    // The views cover x 1000 to 1567 and 3000 to 3567, far enough apart that no box can show in
    // both.
    app.v2_scr_x[view] = 1000 + 2000 * view, app.v2_scr_y[view] = 1000;
    app.v2_scr_put_dot_size_x[view] = 568, app.v2_scr_put_dot_size_y[view] = 640;
  }
  app.gchr_atr_size_x[7] = app.gchr_atr_size_y[7] = 60;
  // A box shows when it reaches within a cell of the view's left or top edge.
  const struct {
    // At x 881 the 60-wide box ends at 941, past 1000 - 60, and shows; at 880 it ends at exactly
    // 940 and does not. The right and bottom edges have no such margin: x 1567 and y 1639 are in,
    // 1568 and 1640 are out.
    int x, y, view;
  } cases[] = {{1200, 1200, 0},  {881, 1200, 0},   {880, 1200, -1},
               {1567, 1200, 0},  {1568, 1200, -1}, {3100, 1639, 1},
               {3100, 1640, -1}, {3100, 881, 1},   {3100, 880, -1}};
  for (const auto& each : cases) {
    app.gchr_x[7] = each.x, app.gchr_y[7] = each.y;
    EXPECT_EQ(v2_chr_view_idx_area_get(game, 7), each.view) << each.x << " " << each.y;
    EXPECT_EQ(gctrl_v2_chr_view_idx_area_get(game, 7), each.view) << each.x << " " << each.y;
  }
  app.scr_hensu[var::kViewMode] = 0;
  app.gchr_x[7] = 3100, app.gchr_y[7] = 1200;
  EXPECT_EQ(v2_chr_view_idx_area_get(game, 7), -1) << "a single view has no second";
  EXPECT_EQ(gctrl_v2_chr_view_idx_area_get(game, 7), -1);
}

TEST_F(ViewQueriesTest, HandingTheViewOverTakesTheCharactersStopArea) {
  app.map_size_x = app.map_size_y = 100;
  app.scr_stop_cnt = 2;
  app.scr_stop[0] = {0, 0, 1200, 1200};
  app.scr_stop[1] = {1200, 0, 6000, 6000};
  // Character 4 stands in the second stop area only, so that area's limits, 1200 to 6000, must
  // become those of the view.
  app.gchr_x[4] = 3000, app.gchr_y[4] = 3000;
  app.scr_hensu[var::kViewMode] = 0;
  app.scr_now_x = 3000 - kScreenWidth / 2, app.scr_now_y = 3000 - kScreenHeight / 2;
  app.next_sroll_init = 1;
  char_view_change(game, 4);
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter], 4);
  EXPECT_EQ(app.scr_stop_idx, 1);
  EXPECT_EQ(app.v2_scr_min_x[0], 1200);
  EXPECT_EQ(app.v2_scr_max_x[0], 6000);
  EXPECT_EQ(app.v2_scr_x[0], app.scr_now_x);
  EXPECT_EQ(app.v2_scr_y[0], app.scr_now_y);
  // Each call adds 5 to what was there: 1 becomes 6 here and 11 after the next call.
  EXPECT_EQ(app.next_sroll_init, 6);

  // With two views the call adds to the counter but leaves the characters, positions and limits of
  // both as they were.
  app.scr_hensu[var::kViewMode] = 1;
  app.scr_hensu[var::kViewCharacter] = 0, app.scr_hensu[var::kViewCharacter + 1] = 1;
  app.v2_scr_x = {11, 12}, app.v2_scr_min_x = {13, 14};
  char_view_change(game, 4);
  EXPECT_EQ(app.next_sroll_init, 11);
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter], 0);
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter + 1], 1);
  EXPECT_EQ(app.v2_scr_x, (MapViewState::PerView{11, 12}));
  EXPECT_EQ(app.v2_scr_min_x, (MapViewState::PerView{13, 14}));
}

// A y below 540 wraps to the bottom, and one from 5460 on wraps to the top. Each wrap lands
// outside the other band, 539 at 5459 and 5460 at 542, so the player is not sent straight back.
TEST_F(ViewQueriesTest, ALoopingMapWrapsThePlayerNearItsTopAndBottom) {
  app.scr_loop_flg = 1;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.gchr_x[0] = 3000;
  const struct {
    int move_keys, from, to, flags;
    bool looped;
  } cases[] = {{0, 539, 5459, wrapped_from::kTop, true},
               {1, 539, 5459, wrapped_from::kTop, false},
               {0, 540, 540, 0, false},
               {0, 5459, 5459, 0, false},
               {0, 5460, 542, wrapped_from::kBottom, false}};
  for (const auto& each : cases) {
    // Cleared for each case, because a flag left by an earlier wrap changes how the next call
    // behaves.
    game.m_IsMapLoopV = game.m_IsMapLoopAfterV = false;
    game.m_MapLoopAfterPosY = 0;
    app.sys_save[sys::kMoveKeyMode] = each.move_keys;
    app.gchr_y[0] = each.from;
    int corner_x, corner_y, x, y;
    const int flags = GetPlayerScrollPointer(game, corner_x, corner_y, x, y, 3000, each.from,
                                             kScreenWidth, kScreenHeight, true);
    EXPECT_EQ(flags, each.flags) << each.from;
    EXPECT_EQ(y, each.to) << each.from;
    EXPECT_EQ(x, 3000) << each.from;
    // The corner follows the position passed in, not the wrapped one.
    EXPECT_EQ(corner_y, each.from - kScreenHeight / 2 + 30) << "not clamped";
    EXPECT_EQ(game.m_IsMapLoopV, each.looped) << each.from;
    EXPECT_EQ(game.m_IsMapLoopAfterV, each.looped) << each.from;
    // The place after a wrap is kept as the start of its cell: 5459 becomes 5400. It is noted only
    // for a wrap from the top with move key mode 0.
    EXPECT_EQ(game.m_MapLoopAfterPosY, each.looped ? 5459 / 60 * 60 : 0) << each.from;
  }
  // A second wrap keeps the place of the first.
  app.sys_save[sys::kMoveKeyMode] = 0;
  game.m_IsMapLoopAfterV = true, game.m_MapLoopAfterPosY = 60;
  app.gchr_y[0] = 100;
  int corner_x, corner_y, x, y;
  GetPlayerScrollPointer(game, corner_x, corner_y, x, y, 3000, 100, kScreenWidth, kScreenHeight,
                         true);
  EXPECT_EQ(game.m_MapLoopAfterPosY, 60);
  // At the band's edge a wrap is repeated only towards a target elsewhere.
  for (const auto& [next, flags] : {std::pair{-1, 0}, {540, 0}, {600, wrapped_from::kTop}}) {
    game.m_IsMapLoopAfterV = true;
    app.ply_next_pos_y = next;
    app.gchr_y[0] = 540;
    EXPECT_EQ(GetPlayerScrollPointer(game, corner_x, corner_y, x, y, 3000, 540, kScreenWidth,
                                     kScreenHeight, true),
              flags)
        << next;
  }
}

// The leaf moves only if the map is 0, the objects are on and the scenery is not held still; each
// later case breaks one of these. In the first, a shift of 100 and -50 takes the leaf from (500,
// 400) to (600, 350).
TEST_F(ViewQueriesTest, TheLeavesFollowAWrapOnlyOnTheWorldMap) {
  map_top_obj_init(game);
  const struct {
    int map, on, still;
    float shift;
  } cases[] = {{0, 1, 0, 100}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}};
  for (const auto& each : cases) {
    app.map_top_obj_use[0] = top_object::kLeaf;
    // Put back for each case, since the first one moves the leaf.
    app.map_top_obj_x[0] = 500, app.map_top_obj_y[0] = 400;
    app.scr_hensu[var::kMap] = each.map;
    app.map_top_obj_on = each.on;
    app.scr_flg[flag::kSceneryStill] = each.still;
    map_top_obj_ofs_add(game, static_cast<int>(each.shift), -static_cast<int>(each.shift) / 2);
    EXPECT_EQ(app.map_top_obj_x[0], 500 + each.shift) << each.map << each.on << each.still;
    EXPECT_EQ(app.map_top_obj_y[0], 400 - each.shift / 2) << each.map << each.on << each.still;
    EXPECT_EQ(app.map_top_obj_x[1], 0) << "a free slot stays";
  }
}

}  // namespace
}  // namespace cathedrion
