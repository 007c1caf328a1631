/*
 * Checks the geometry and the drawing requests of field characters: facings, speeds, visibility,
 * mirroring, the queue for pictures drawn on top, and clipped cuts. Drawing is observed without a
 * screen, by comparing the request count before and after a call and reading the corners of the
 * newest request. For that to work a picture slot must first be marked as loaded in three tables.
 * The mirror mode is shared state that drawing reads, so tests check that it is back at 0
 * afterwards. The last test walks a player on the world map and looks at which texture stands in
 * for the rider.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "draw2d/shapes.h"
#include "field/characters/cells.h"
#include "field/characters/drawing.h"
#include "field/characters/visibility.h"
#include "field/movement/heights.h"
#include "field/player/actions.h"
#include "field/player/directions.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class CellDrawingTest : public WalkingTest {
 protected:
  CellDrawingTest() {
    Enter({"........", "........", ".......P"});
    num = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
    req_init(game);
    g2d_req_init(game, 1);
  }
  // The slot needs a type, a texture number and that texture's loaded flag. Slot and texture share
  // one number here, so a request's texture can be compared with the slot.
  void Loaded(int slot) {
    app.img_type_tbl[slot] = 1;
    game.shared_data.all_img[slot] = slot;
    game.isTexLoadSuccess[slot] = true;
  }
  int num = 0;
};

TEST(Directions, AFacingMovesAPositionAlongItsAxes) {
  struct Case {
    int muki, dx, dy;
  };
  // The y axis points down: facing 1 is up and lowers y. 4 to 7 are the diagonals, which move the
  // full 7 along both axes.
  for (const Case c : {Case{0, 1, 0},
                       {1, 0, -1},
                       {2, -1, 0},
                       {3, 0, 1},
                       {4, 1, -1},
                       {5, -1, -1},
                       {6, -1, 1},
                       {7, 1, 1}}) {
    EXPECT_EQ(muki_pos_get2(0, 100, c.muki, 7), 100 + 7 * c.dx) << c.muki;
    EXPECT_EQ(muki_pos_get2(1, 100, c.muki, 7), 100 + 7 * c.dy) << c.muki;
  }
  // The distance is the sum over both axes, not the straight line: between (10, 3) and (4, 9) it
  // is 6 + 6 = 12.
  EXPECT_EQ(sub_dis_get2(10, 3, 4, 9), 12);
  EXPECT_EQ(sub_dis_get2(-4, 9, 6, -1), 20);
}

TEST_F(CellDrawingTest, ASpeedVectorFollowsTheAngle) {
  // Works out the expected speed in integers, the high part and the low bits of the scaled sine
  // apart. For a sine value of 128 and v = 160, hi is 4 * 160 = 640 and lo is 0, so the result is
  // 80. A negative sine too small to survive the division counts as a whole -v.
  const auto part = [](int a, int v) {
    const int s = sin_get(a);
    int hi = (8 * s / 256) * v;
    if (hi == 0 && s < 0) hi = -v;
    const int lo = (((8 * s) & 0xF8) * (v / 16)) / 16;
    return static_cast<int16_t>((hi + lo) / 8);
  };
  for (const int deg : {0, 30, 45, 90, 135, 180, 200, 270, 315, -45}) {
    for (const int spd : {1, 3, 20}) {
      chr_spd_set(game, num, deg, spd);
      const int16_t d = static_cast<int16_t>(deg);
      // The cosine is taken as the sine of 90 - d. Beyond 90 degrees 450 - d keeps the angle
      // positive, as 315 gives 135.
      EXPECT_EQ(app.gchr_spd_x[num], part((d <= 90 ? 90 : 450) - d, spd * 8)) << deg << " " << spd;
      // Negated because y grows downwards while angles turn upwards.
      EXPECT_EQ(app.gchr_spd_y[num], -part(d, spd * 8)) << deg << " " << spd;
    }
  }
}

TEST_F(CellDrawingTest, ObjectsAreHiddenByTheActionAndEffectOfThePlayer) {
  struct Case {
    int num, act_num, act_flg, efe_cnt, efe_num, want;
  };
  // A result of 0 hides the object. Object 5 goes while it is the one acted on, except under
  // action flags 4 and 11. A running effect numbered 3 or 4 hides it too, but a count of -1 means
  // no effect runs. Number 1 is spared by the effect, though not by the action.
  for (const Case c : {Case{5, 5, 2, -1, 0, 0},
                       {5, 5, 11, -1, 0, 1},
                       {5, 5, 4, -1, 0, 1},
                       {5, 4, 2, 3, 3, 0},
                       {5, 4, 2, 3, 4, 0},
                       {5, 4, 2, 3, 2, 1},
                       {5, 4, 2, -1, 3, 1},
                       {1, 4, 2, 3, 3, 1},
                       {1, 1, 2, 3, 3, 0}}) {
    app.ply_act_num = c.act_num;
    app.ply_act_flg = c.act_flg;
    app.ply_efe_cnt = c.efe_cnt;
    app.ply_efe_num = c.efe_num;
    EXPECT_EQ(obj_draw_chk(game, c.num), c.want)
        << c.num << " " << c.act_num << " " << c.act_flg << " " << c.efe_cnt << " " << c.efe_num;
  }
  app.gchr_flg[num] |= 1;
  app.gchr_char_type[num] = 1;
  // Only type 1 with the lowest flag bit set gives 1; losing either one gives -1.
  EXPECT_EQ(ply_disp_chk(game, num), 1);
  app.gchr_char_type[num] = 2;
  EXPECT_EQ(ply_disp_chk(game, num), -1);
  app.gchr_char_type[num] = 1;
  app.gchr_flg[num] &= ~1;
  EXPECT_EQ(ply_disp_chk(game, num), -1);
}

TEST_F(CellDrawingTest, ANeighbourIsWithinTheSizeOnBothAxes) {
  const int px = app.gchr_x[app.plyIdx], py = app.gchr_y[app.plyIdx];
  struct Case {
    int dx, dy;
    bool near;
  };
  // Each axis is measured apart, so (-59, 59) counts as near although it is about 83 pixels away.
  // The limit of 60 itself is not among the cases.
  for (const Case c : {Case{0, 0, true},
                       {59, 0, true},
                       {-59, 59, true},
                       {0, -59, true},
                       {61, 0, false},
                       {0, 61, false},
                       {-200, 0, false}}) {
    app.gchr_x[num] = px + c.dx;
    app.gchr_y[num] = py + c.dy;
    EXPECT_EQ(rinsetu_chk(game, num, 60), c.near ? num : 0) << c.dx << "," << c.dy;
  }
}

TEST_F(CellDrawingTest, AnObjectIsMirroredForItsFacingOrFlag) {
  struct Case {
    int image, muki, ang, flg2, want;
  };
  // Mirroring adds 4 to the angle. Pictures 107 and 108 get it for the facings with a rightward
  // part (0, 4 and 7), picture 60 only through the flag: angle 1 becomes 5.
  for (const Case c : {Case{107, 0, 0, 0, 4},
                       {107, 4, 1, 0, 5},
                       {108, 7, 2, 0, 6},
                       {108, 1, 0, 0, 0},
                       {107, 3, 3, 0, 3},
                       {60, 0, 0, 0, 0},
                       {60, 2, 1, 0x100000, 5}}) {
    app.gchr_image_num[num] = c.image;
    app.gchr_muki[num] = c.muki;
    app.gchr_ang[num] = c.ang;
    app.gchr_flg2[num] = c.flg2;
    gchr_trans_mode_set(game, num);
    EXPECT_EQ(app.trans_mode, c.want) << c.image << " " << c.muki;
  }
  app.trans_mode = 0;
}

TEST_F(CellDrawingTest, TheTopQueueHoldsTwoAndKeepsThemWhenDrawn) {
  Loaded(1);
  top_draw_chr_init(game);
  EXPECT_EQ(app.top_draw_cnt, 0);
  app.trans_mode = 5;
  // The mirror mode is stored with the request, so the 5 set just before belongs to the first
  // entry alone. The third request finds the queue full and is dropped.
  top_draw_chr_req(game, 1, 100, 200, 14, 100, 100, 0, 0);
  app.trans_mode = 0;
  top_draw_chr_req(game, 1, 300, 200, 15, 50, 80, 0, 0);
  top_draw_chr_req(game, 1, 500, 200, 16, 100, 100, 0, 0);
  ASSERT_EQ(app.top_draw_cnt, 2);
  EXPECT_EQ(app.top_draw_mode[0], 5);
  EXPECT_EQ(app.top_draw_x[1], 300);
  EXPECT_EQ(app.top_draw_pat[1], 15);
  EXPECT_EQ(app.top_draw_alpha[1], 50);
  EXPECT_EQ(app.top_draw_rgb_alpha[1], 80);
  const int before = game.req_cnt;
  top_draw_chr_disp(game);
  EXPECT_EQ(game.req_cnt - before, 2);
  // Drawing does not empty the queue; only the init call does.
  EXPECT_EQ(app.top_draw_cnt, 2);
  EXPECT_EQ(app.trans_mode, 0);
  EXPECT_EQ(game.shared_data.sprite_hanten_flg, 0);
  top_draw_chr_init(game);
  EXPECT_EQ(app.top_draw_cnt, 0);
}

TEST_F(CellDrawingTest, ATableCutIsDrawnAtItsAnchorOnlyFromALoadedSlot) {
  Loaded(1);
  // Source left and top, width and height, then the offsets taken from the position: y 300 less 28
  // puts the top at 272.
  const std::array<int16_t, 6> cut = {1, 1, 60, 78, 0, 28};
  const auto left_top = [&] {
    // Corners 0 and 2 lie opposite each other, and mirroring can swap them, hence the minimum here
    // and the absolute difference in the size.
    const auto& v = game.req_vert[game.req_cnt - 1];
    return std::pair{std::lround(std::min(v[0].x, v[2].x)), std::lround(std::min(v[0].y, v[2].y))};
  };
  const auto size = [&] {
    const auto& v = game.req_vert[game.req_cnt - 1];
    return std::pair{std::lround(std::abs(v[2].x - v[0].x)),
                     std::lround(std::abs(v[2].y - v[0].y))};
  };
  int before = game.req_cnt;
  draw_chr_tbl(game, 1, 200, 300, cut);
  ASSERT_EQ(game.req_cnt - before, 1);
  EXPECT_EQ(left_top(), (std::pair{200L, 272L}));
  EXPECT_EQ(size(), (std::pair{60L, 78L}));
  before = game.req_cnt;
  draw_chr_trans(game, 1, 200, 300, cut, 8, 50);
  ASSERT_EQ(game.req_cnt - before, 1);
  EXPECT_EQ(left_top(), (std::pair{200L, 272L}));
  EXPECT_EQ(game.shared_data.sprite_hanten_flg, 0);
  // Without a type the slot counts as not loaded, and neither call may leave a request behind.
  app.img_type_tbl[1] = 0;
  before = game.req_cnt;
  draw_chr_tbl(game, 1, 200, 300, cut);
  draw_chr_trans(game, 1, 200, 300, cut, 0, 100);
  EXPECT_EQ(game.req_cnt, before);
}

// A doubled cut: source and size halve, the picture is drawn at twice its zoom.
TEST_F(CellDrawingTest, ADoubledCutIsClippedAndShrunkTowardsItsFoot) {
  Loaded(1);
  app.scr_put_dot_size_x = 1136;
  app.draw_chr_line = 640;
  struct Case {
    int x, y, zoom;
    long left, top, width, height;
  };
  // At x = -20 the left 20 pixels go and 100 of 120 remain; at x = 1100 the screen width of 1136
  // leaves 36. Zoom 50 gives 60 by 78, centred across (100 + 30) and standing on the same bottom
  // edge (100 + 156 - 78 = 178).
  for (const Case c : {Case{100, 100, 100, 100, 100, 120, 156},
                       {-20, 100, 100, 0, 100, 100, 156},
                       {100, -56, 100, 100, 0, 120, 100},
                       {100, 100, 50, 130, 178, 60, 78},
                       {1100, 100, 100, 1100, 100, 36, 156}}) {
    const int before = game.req_cnt;
    draw_chr_cut(game, 1, c.x, c.y, 20, 40, 120, 156, 0, 0, 0, 100, c.zoom);
    ASSERT_EQ(game.req_cnt - before, 1) << c.x << "," << c.y << " " << c.zoom;
    const auto& v = game.req_vert[game.req_cnt - 1];
    EXPECT_EQ(std::lround(std::min(v[0].x, v[2].x)), c.left) << c.x << "," << c.y << " " << c.zoom;
    EXPECT_EQ(std::lround(std::min(v[0].y, v[2].y)), c.top) << c.x << "," << c.y << " " << c.zoom;
    EXPECT_EQ(std::lround(std::abs(v[2].x - v[0].x)), c.width) << c.x << "," << c.y;
    EXPECT_EQ(std::lround(std::abs(v[2].y - v[0].y)), c.height) << c.x << "," << c.y;
  }
  const int before = game.req_cnt;
  // Wholly off the left edge (-200 + 120 is below 0), shrunk to nothing, and wholly past the right
  // edge: none makes a request.
  draw_chr_cut(game, 1, -200, 100, 20, 40, 120, 156, 0, 0, 0, 100, 100);
  draw_chr_cut(game, 1, 100, 100, 20, 40, 120, 156, 0, 0, 0, 100, 0);
  draw_chr_cut(game, 1, 1200, 100, 20, 40, 120, 156, 0, 0, 0, 100, 100);
  EXPECT_EQ(game.req_cnt, before);
}

TEST_F(CellDrawingTest, NoCrossingsMeansNothingIsDrawnOverTheBridge) {
  game.MLCDataTbl.clear();
  EXPECT_FALSE(IsUpCharMultiLevelCrossing(game, num));
}

}  // namespace
}  // namespace cathedrion

namespace cathedrion {
namespace {

// On the world map a ship or a mount is drawn in the rider's place; the airship is drawn elsewhere.
TEST_F(WalkingTest, ARiderIsDrawnAsTheVehicle) {
  Enter({"......", "..P...", "......"}, {}, 0);
  const int leader = chr_ptn_idx_tbl[chr_picture::kLeader].image;
  for (const int slot : {leader, static_cast<int>(image_slot::kTownObjects)}) {
    app.img_type_tbl[slot] = 1;
    game.shared_data.all_img[slot] = slot;
    game.isTexLoadSuccess[slot] = true;
  }
  // With the view at the origin and as large as the screen, the player is not clipped away, and a
  // count of 0 can come only from the ride.
  app.scr_x = app.scr_y = 0;
  app.scr_put_dot_size_x = kScreenWidth;
  app.scr_put_dot_size_y = kScreenHeight;
  struct Case {
    int ride, texture, requests;
  };
  // On foot the leader takes two requests. Rides 1 and 4 take one from the town objects' texture,
  // and 2 and 3 draw nothing here.
  for (const Case c : {Case{0, leader, 2},
                       {1, image_slot::kTownObjects, 1},
                       {4, image_slot::kTownObjects, 1},
                       {2, -1, 0},
                       {3, -1, 0}}) {
    app.scr_flg[flag::kRide] = c.ride;
    req_init(game);
    g2d_req_init(game, 1);
    const int before = game.req_cnt;
    gchr_disp(game, app.plyIdx);
    ASSERT_EQ(game.req_cnt - before, c.requests) << c.ride;
    if (c.requests > 0) {
      EXPECT_EQ(game.req_tno[game.req_cnt - 1], c.texture) << c.ride;
    }
    EXPECT_EQ(app.trans_mode, 0);
  }
}

}  // namespace
}  // namespace cathedrion
