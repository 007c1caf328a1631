/*
 * Exercises the scrolling of a field map from a character's position to the drawn frame: target
 * corner, drawn corner, scripted camera paths, split views and the small map. The fixture writes
 * straight into the app and game state that the functions under test read, so a step's outcome
 * depends on what earlier steps left there. Camera tests register a path in a mover slot, then
 * call view_scrl_ctrl once per frame. Drawing tests start a new request list, draw, and read
 * positions and colours back out of the requests.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "draw2d/image_slots.h"
#include "draw2d/requests.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/map/tile_drawing.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class ViewTest : public MapTest {
 protected:
  ViewTest() {
    SetLimits(6000, 6000);
    // No slot holds a mover to begin with. ALoopingPathStartsOverAndKeepsItsSlot counts on its
    // first path landing in slot 0.
    app.MoveChr.fill(-1);
    game.cel_move_cnt = 10;
  }

  // The tests read the result from scr_now_x and scr_now_y, the target corner for a character
  // whose cell begins at x, y. The drawn corner, scr_x, is stepped separately by StepDrawnScroll.
  void Follow(int x, int y) { gctrl_scroll_map(game, x, y, 0, 0, kScreenWidth, kScreenHeight, 0); }

  // Registers a path of one step, stored at index 0 of the slot's arrays. The view moves only once
  // view_scrl_ctrl is called. A slot must be free, because the one returned is used as an index at
  // once.
  void StartPan(int mover, Pos2Int to, int speed) {
    const int slot = move_chr_make_idx_get(game, mover);
    app.move_pos_x[slot][0] = to.x;
    app.move_pos_y[slot][0] = to.y;
    app.move_spd[slot][0] = speed;
    app.move_pos_cnt[slot] = 1;
    app.scr_msg_wait = msg_wait::kEffects;
  }

  // Two views side by side, each following its own character over a large map.
  void SplitInHalves() {
    app.gchr_x[0] = 300, app.gchr_y[0] = 300;
    app.gchr_x[1] = 4000, app.gchr_y[1] = 3000;
    app.scr_flg[flag::kScreenCover] = 0;
    app.map_size_x = app.map_size_y = 100;
    // The argument is the index of the last view and not a count: 1 gives two views, which the
    // split-screen test confirms through LastView.
    v2_scr_cnt_set(game, 1);
    for (int view = 0; view < 2; ++view) {
      gctrl_v2_scr_data_set(game, view, view, view * kHalf, 0, CellsToCover(kHalf),
                            CellsToCover(kScreenHeight), kHalf, kScreenHeight);
      gctrl_v2_scr_stop_set(game, view, 0, 0, 6000, 6000);
    }
  }

  // Both init calls come before each draw, so the list left at the end holds the last frame alone
  // and Divider cannot pick up a line from an earlier one.
  void DrawFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      req_init(game);
      g2d_req_init(game, 1);
      gctrl_v2_ctrl_draw(game);
    }
  }

  // The left and right edges of the white bar between the views, or nothing.
  std::optional<std::pair<long, long>> Divider() {
    for (int request = 0; request < game.req_cnt; ++request) {
      const auto& corners = game.req_vert[request];
      // Corners 0 and 2 lie opposite each other, so their x values span the quad. They are rounded
      // first because the width is compared exactly.
      const long width = std::lround(corners[2].x - corners[0].x);
      if (game.req_col[request][0] == engine::kWhite && width == 2)
        return std::pair{std::lround(corners[0].x), std::lround(corners[2].x)};
    }
    return std::nullopt;
  }

  static constexpr int kHalf = kScreenWidth / 2;

  int FramesUntilStill() {
    int frames = 0;
    // The cap turns a path that never ends into a wrong count instead of a hang. Follow runs after
    // every camera step because it carries the camera's offset into scr_now_x. Its character
    // stands at 0, 0, where the map's edge holds the corner at 0, so an offset seen there comes
    // from the camera.
    for (; app.move_chr_cnt > 0 && frames < 1000; ++frames) {
      view_scrl_ctrl(game);
      Follow(0, 0);
    }
    return frames;
  }
};

TEST_F(ViewTest, TheTargetKeepsWithinAnAreaAndCentresASmallOne) {
  // The 30 is half a cell, so the middle of the character's cell is centred. Vertically the same
  // rule would run past the bottom of the map, and the corner stops at 6000 - kScreenHeight. A 600
  // px area is narrower than the screen, so its corner goes negative to leave equal margins.
  Follow(3000, 5990);
  EXPECT_EQ(app.scr_now_x, 3000 + 30 - kScreenWidth / 2);
  EXPECT_EQ(app.scr_now_y, 6000 - kScreenHeight);
  SetLimits(600, 6000);
  Follow(0, 0);
  EXPECT_EQ(app.scr_now_x, (600 - kScreenWidth) / 2);
}

TEST_F(ViewTest, ANearTargetIsApproachedAndAFarOneReached) {
  // A gap of 300 is still approached, by 6 in one frame or by 12 with fast walking. At 301 the
  // drawn corner takes the whole distance at once.
  const struct { int target, fast, drawn; } cases[] = {{300, 0, 6}, {300, 1, 12}, {301, 0, 301}};
  for (const auto& each : cases) {
    app.scr_x = app.next_sroll_init = 0;
    app.scr_now_x = each.target;
    app.sys_save[sys::kFastWalk] = each.fast;
    StepDrawnScroll(game);
    EXPECT_EQ(app.scr_x, each.drawn);
  }
}

TEST_F(ViewTest, ALoopingMapWrapsThePlayerNearItsEdges) {
  app.scr_loop_flg = 1;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.gchr_y[0] = 3000;
  // 540 is nine cells and stays put, while 539 wraps. The two jumps differ: 539 goes up by 4,920
  // to 5459, but 5460 comes down by 4,918 to 542.
  for (const auto& [from, to] : {std::pair{539, 5459}, {540, 540}, {5460, 542}}) {
    app.gchr_x[0] = from;
    int corner_x, corner_y, x, y;
    GetPlayerScrollPointer(game, corner_x, corner_y, x, y, from, 3000, kScreenWidth, kScreenHeight,
                           true);
    EXPECT_EQ(x, to);
  }
}

TEST_F(ViewTest, TheEventCameraPansAndComesHome) {
  StartPan(view_mover::kCamera, {300, 120}, 6);
  // The straight distance is the root of 300² + 120², about 323, which at 6 a frame takes 54
  // frames. The path needs one more frame at each end.
  EXPECT_EQ(FramesUntilStill(), 1 + 54 + 1);
  EXPECT_EQ((Pos2Int{game.m_ViewMoveX, game.m_ViewMoveY}), (Pos2Int{300, 120}));
  EXPECT_EQ(app.scr_now_x, 300);

  // The way home is a path as well, so it has to be stepped to its end before IsViewMove turns
  // false.
  CreateResetEventViewMove(game);
  FramesUntilStill();
  EXPECT_FALSE(IsViewMove(game));
  EXPECT_EQ(app.scr_now_x, 0);
}

TEST_F(ViewTest, AMoveWithoutSpeedStillArrives) {
  // An eased move is timed by distance over speed, which gives no length at speed 0. The targets
  // differ, 200 and then 300, so the second pass has to move the view and cannot succeed on the
  // first one's result.
  for (const int eased : {0, 1}) {
    app.scr_flg[flag::kEasedViewMoves] = eased;
    StartPan(view_mover::kCorner, {200 + 100 * eased, 0}, 0);
    EXPECT_LE(FramesUntilStill(), 4);
    EXPECT_EQ(app.view_x, 200 + 100 * eased);
  }
}

TEST_F(ViewTest, ACentredMoveAimsAtTheScrollThatCentresItsCell) {
  StartPan(view_mover::kCentre, {1200, 900}, 6);
  view_scrl_ctrl(game);
  // The 60 is the cell size. Half of what the screen has left beside one cell is taken off the
  // cell's position, which puts equal space on both sides of it.
  EXPECT_EQ(app.view_object_x, 1200 - (kScreenWidth - 60) / 2);
  EXPECT_EQ(app.view_object_y, 900 - (kScreenHeight - 60) / 2);
  EXPECT_EQ(game.scrViewX, app.view_object_x);
}

// The view's x in each frame of a path of two jumps, the first followed by a wait of three.
TEST_F(ViewTest, AJumpPlacesTheViewAndItsWaitHoldsItThreeFrames) {
  // With neither setting, the jump shows 100 in the first frame and the wait holds it for three
  // more, so 200 comes in the fifth. A value of 2 in kMoveEffects leaves one frame of holding, and
  // message skip leaves two.
  const struct {
    int flag136, skip;
    std::vector<int> xs;
  } cases[] = {{0, 0, {100, 100, 100, 100, 200}},
               {2, 0, {100, 100, 200, 200, 200}},
               {0, 1, {100, 100, 100, 200, 200}}};
  for (const auto& each : cases) {
    app.scr_flg[flag::kMoveEffects] = each.flag136;
    app.scr_hensu[var::kMessageSkip] = each.skip;
    app.view_x = app.view_object_x = 0;
    const int slot = move_chr_make_idx_get(game, view_mover::kCorner);
    ASSERT_GE(slot, 0);
    for (const int step : {0, 1}) {
      app.move_pos_x[slot][step] = 100 * (step + 1);
      app.move_pos_y[slot][step] = 0;
      app.move_spd[slot][step] = 6;
      app.move_jmp[slot][step] = 1 - each.skip;  // message skip makes every step jump
      app.move_wait[slot][step] = 3 * (1 - step);
    }
    app.move_pos_cnt[slot] = 2;
    app.scr_msg_wait = msg_wait::kEffects;
    std::vector<int> xs;
    for (size_t frame = 0; frame < each.xs.size(); ++frame) {
      view_scrl_ctrl(game);
      xs.push_back(app.view_x);
    }
    EXPECT_EQ(xs, each.xs) << each.flag136 << " " << each.skip;
    // Runs the path out, so that no mover is left over when the next case asks for a slot.
    FramesUntilStill();
  }
}

TEST_F(ViewTest, ALoopingPathStartsOverAndKeepsItsSlot) {
  StartPan(view_mover::kCorner, {120, 0}, 6);
  const int slot = 0;
  ASSERT_EQ(app.MoveChr[slot], view_mover::kCorner);
  app.move_lop_flg[slot] = 1;
  app.move_jmp[slot][0] = 1;
  // The path has one step, so its index may touch 1, the step count, but must not pass it.
  // FramesUntilStill would be no use here: a looping path keeps move_chr_cnt at 1 and would run to
  // the cap.
  for (int frame = 0; frame < 30; ++frame) {
    view_scrl_ctrl(game);
    EXPECT_LE(app.move_pos_idx[slot], 1);
  }
  EXPECT_EQ(app.move_chr_cnt, 1);
  EXPECT_EQ(app.MoveChr[slot], view_mover::kCorner);
}

TEST_F(ViewTest, AnEasedMoveTakesTheDistanceOverTheSpeedInFrames) {
  app.scr_flg[flag::kEasedViewMoves] = 1;
  StartPan(view_mover::kCorner, {300, 0}, 6);
  view_scrl_ctrl(game);
  // 300 px at 6 a frame gives 50. The view lands when view_count reaches 51, one past view_time,
  // and the call that started the move makes 52 in all.
  EXPECT_EQ(app.view_time, 50);
  int last = 0, frames = 1;
  for (; app.view_x != 300 && frames < 200; ++frames) {
    view_scrl_ctrl(game);
    EXPECT_GE(app.view_x, last);
    last = app.view_x;
  }
  EXPECT_EQ(frames, 1 + 51);
  EXPECT_EQ(app.view_count, 51);
}

TEST_F(ViewTest, ASplitScreenFollowsOneCharacterInEachHalf) {
  SplitInHalves();
  ASSERT_EQ(LastView(game), 1);
  // Enough frames for both drawn corners to settle. A view held at the edge of its stop area would
  // upset the differences below, so the starting positions matter.
  DrawFrames(120);
  // Each half keeps its own corner, placed by the same rule round its own character.
  EXPECT_EQ(app.v2_scr_x[1] - app.v2_scr_x[0], 4000 - 300);
  EXPECT_EQ(app.v2_scr_y[1] - app.v2_scr_y[0], 3000 - 300);
  const int left_x = app.v2_scr_x[0], right_x = app.v2_scr_x[1];
  app.gchr_x[1] += 600;
  DrawFrames(120);
  EXPECT_EQ(app.v2_scr_x[0], left_x);
  EXPECT_EQ(app.v2_scr_x[1], right_x + 600);

  // The halves are parted by a white line.
  EXPECT_EQ(Divider(), (std::pair<long, long>{kHalf - 1, kHalf + 1}));
}

// On a display wider than the design screen the views begin a margin further left, and the line
// that parts them goes with them: it stands on the first column of tiles of the right view.
TEST_F(ViewTest, OnAWideDisplayTheLineBetweenTheViewsStandsWhereTheRightViewBegins) {
  constexpr int kTileTexture = 5;
  // The tiles get a texture number of the test's own, by which their requests are told apart from
  // the line and everything else.
  game.shared_data.all_img[image_slot::kMapTiles] = kTileTexture;
  game.isTexLoadSuccess[kTileTexture] = true;
  game.screen_ofx = 72;  // 2160 x 1080
  game.screen_width = kScreenWidth + 2 * game.screen_ofx;
  SplitInHalves();
  // The left view is cut short, so that the tiles below it are all the right view's own.
  constexpr int kLeftRows = 4, kBelowLeft = kLeftRows * kCellSize;
  gctrl_v2_scr_data_set(game, 0, 0, 0, 0, CellsToCover(kHalf), kLeftRows, kHalf, kBelowLeft);
  // The plain field draw leaves the tiles and the line in one list of requests.
  for (int frame = 0; frame < 2; ++frame) {
    req_init(game);
    g2d_req_init(game, 1);
    v2_ctrl_draw(game);
  }
  const auto divider = Divider();
  ASSERT_TRUE(divider.has_value());

  // Starts at the screen's right edge, so finding no tile fails the ASSERT_LT below instead of
  // passing as a position. The loop then keeps the leftmost left edge among tiles at or below 240
  // px.
  long seam = game.screen_width;
  for (int request = 0; request < game.req_cnt; ++request) {
    const auto& corners = game.req_vert[request];
    const bool tile =
        (game.req_flg[request] & request_flag::kKindMask) == request_flag::kTextured &&
        game.req_tno[request] == kTileTexture;
    if (tile && corners[0].y >= kBelowLeft) seam = std::min(seam, std::lround(corners[0].x));
  }
  ASSERT_LT(seam, game.screen_width) << "the right view draws its tiles";
  EXPECT_EQ(*divider, (std::pair<long, long>{seam - 1, seam + 1}));
}

// The plain field draw keeps to a stop area narrower than the screen: tiles are drawn over the
// area's own columns only, and the rest of the screen is black.
TEST_F(ViewTest, ThePlainFieldDrawNarrowsTheViewToANarrowStopArea) {
  constexpr int kTileTexture = 5;
  constexpr int kArea = 10 * kCellSize;
  game.shared_data.all_img[image_slot::kMapTiles] = kTileTexture;
  game.isTexLoadSuccess[kTileTexture] = true;
  app.map_haba = 10;
  app.map_size_x = app.map_size_y = 100;
  app.gchr_x[0] = kArea / 2, app.gchr_y[0] = 3000;
  gctrl_v2_scr_data_set(game, 0, 0, 0, 0, CellsToCover(kScreenWidth), CellsToCover(kScreenHeight),
                        kScreenWidth, kScreenHeight);
  gctrl_v2_scr_stop_set(game, 0, 0, 0, kArea, 6000);
  for (int frame = 0; frame < 2; ++frame) {
    req_init(game);
    g2d_req_init(game, 1);
    v2_ctrl_draw(game);
  }
  ASSERT_EQ(app.v2_scr_x[0], (kArea - kScreenWidth) / 2) << "the area is centred";

  constexpr long kLeft = (kScreenWidth - kArea) / 2;
  // first and last start at the opposite ends, so the first tile replaces both. black adds up
  // widths whatever their height, so it matches only if the black bars neither overlap nor leave a
  // gap in width.
  long first = kScreenWidth, last = 0, black = 0;
  for (int request = 0; request < game.req_cnt; ++request) {
    const auto& corners = game.req_vert[request];
    const long left = std::lround(corners[0].x), right = std::lround(corners[2].x);
    if (game.req_col[request][0] == engine::kBlack) {
      black += right - left;
    } else if (game.req_tno[request] == kTileTexture) {
      first = std::min(first, left);
      last = std::max(last, right);
    }
  }
  EXPECT_EQ(first, kLeft);
  EXPECT_EQ(last, kLeft + kArea);
  EXPECT_EQ(black, kScreenWidth - kArea);
}

TEST_F(ViewTest, ALoopingMapCarriesThePlayerRoundWhereTheViewWraps) {
  // The view keeps six cells from either end of the 6,000 px map; beyond them it and the player
  // jump by the width that lies between those bands.
  constexpr int kJump = 6000 - kScreenWidth - 2 * 6 * kCellSize;
  app.gchr_y[0] = 3000;
  const struct {
    int looping, corner, from, to;
  } cases[] = {{0, 500, 400, 400},
               {1, 500, 400, 400 + kJump},
               {1, 4800, 5600, 5600 - kJump},
               {1, 2000, 2600, 2600}};
  for (const auto& each : cases) {
    // Everything is set anew for each case, because scroll_map may write a new position into
    // gchr_x[0]. The y of 3000 lies far from both bands, so it must not change.
    app.scr_loop_flg = each.looping;
    app.gchr_x[0] = each.from;
    app.scr_x = each.corner, app.scr_y = 2700;
    app.scr_min_x = app.scr_min_y = 0;
    app.scr_max_x = app.scr_max_y = 6000;
    app.scr_put_dot_size_x = kScreenWidth, app.scr_put_dot_size_y = kScreenHeight;
    scroll_map(game, app.gchr_x[0], app.gchr_y[0]);
    EXPECT_EQ(app.gchr_x[0], each.to) << each.from;
    EXPECT_EQ(app.gchr_y[0], 3000);
  }
}

TEST_F(ViewTest, TheSmallMapShowsWhereOneCanWalk) {
  LayMap({"..#", "#.."});
  req_init(game);
  g2d_req_init(game, 1);
  map_write(game, 0, 0, 0, 3, 2, 100, 50, 1);
  ASSERT_EQ(game.req_cnt, 6);
  // Requests come row by row, one per cell. Cell 4 is column 1 of row 1, so it starts half a cell
  // right of 100 and half a cell below 50.
  const std::array free = {true, true, false, false, true, true};
  for (int cell = 0; cell < 6; ++cell) {
    const auto& corners = game.req_vert[cell];
    EXPECT_EQ(std::lround(corners[0].x), 100 + cell % 3 * kHalfCell) << cell;
    EXPECT_EQ(std::lround(corners[0].y), 50 + cell / 3 * kHalfCell) << cell;
    EXPECT_EQ(game.req_col[cell][0], free[cell] ? engine::kWhite : engine::kBlack) << cell;
  }
}

}  // namespace
}  // namespace cathedrion
