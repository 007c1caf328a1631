#include "draw2d/image_slots.h"
#include "draw2d/requests.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/top_objects.h"
#include "field/scenery/water.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class SceneryOverlaysTest : public MapTest {
 protected:
  void SetUp() override {
    game.screen_ofx = game.disp_size_ofs = 0;
    game.screen_width = kScreenWidth;
    game.kadomaruFlg = false;
    ResetClip(game);
    req_init(game);
    g2d_req_init(game, 1);
  }

  RectInt AreaOf(int request) const {
    const auto& corners = game.req_vert[request];
    const auto whole = [](float value) { return static_cast<int32_t>(std::lround(value)); };
    return {whole(corners[0].x), whole(corners[0].y), whole(corners[2].x - corners[0].x),
            whole(corners[2].y - corners[0].y)};
  }
};

// A cell object of the exit kind shows on the mini map as its warp areas do, cut to the window;
// other kinds of character, and a cleared slot, show nothing.
TEST_F(SceneryOverlaysTest, ALandmarkCharacterIsAnExitOnTheMiniMap) {
  constexpr int kOrigin = 500;
  app.mini_map_alpha = 255;
  app.eveChrCnt = 3;
  struct Character {
    int x, y, width, height, type, flg;
  };
  const Character characters[] = {
      {2 * kCellSize, kCellSize, 2 * kCellSize, kCellSize, char_type::kLandmark, 1},
      {4 * kCellSize, 4 * kCellSize, kCellSize, kCellSize, 0, 1},
      {6 * kCellSize, 0, kCellSize, kCellSize, char_type::kLandmark, 0},
  };
  for (int num = 0; num < 3; ++num) {
    const Character& each = characters[num];
    app.gchr_x[num] = each.x;
    app.gchr_y[num] = each.y;
    app.gchr_atr_size_x[num] = each.width;
    app.gchr_atr_size_y[num] = each.height;
    app.gchr_char_type[num] = each.type;
    app.gchr_flg[num] = each.flg;
  }
  app.worp_chr_cnt = 0;
  struct Case {
    int sx, sy, size_x, size_y;
    RectInt drawn;  // empty when nothing is drawn
  };
  // The landmark covers mini pixels [8, 16) x [4, 8).
  for (const Case& each : {Case{0, 0, 40, 40, {kOrigin + 8, kOrigin + 4, 8, 4}},
                           {10, 5, 40, 40, {kOrigin, kOrigin, 6, 3}},
                           {16, 0, 40, 40, {}},
                           {0, 8, 40, 40, {}}}) {
    req_init(game);
    g2d_req_init(game, 1);
    mini_map_parts_set(game, each.sx, each.sy, each.size_x, each.size_y, kOrigin, kOrigin);
    if (each.drawn.width == 0) {
      EXPECT_EQ(game.req_cnt, 0) << each.sx << "," << each.sy;
      continue;
    }
    ASSERT_EQ(game.req_cnt, 1) << each.sx << "," << each.sy;
    EXPECT_EQ(AreaOf(0), each.drawn) << each.sx << "," << each.sy;
    EXPECT_FLOAT_EQ(game.req_col[0][0].g, 1.f);
    EXPECT_FLOAT_EQ(game.req_col[0][0].r, 0.f);
  }
}

// The tint over the field is black over the whole display, and its strength follows its mode.
TEST_F(SceneryOverlaysTest, TheFieldTintFollowsItsMode) {
  constexpr int kMargin = 72;
  game.screen_ofx = game.disp_size_ofs = kMargin;
  game.screen_width = kScreenWidth + 2 * kMargin;
  ResetClip(game);
  app.scr_hensu[var::kMap] = 1;
  struct Case {
    int on, mode, time, alpha;  // alpha of the fill, 0 for none
  };
  for (const Case& each : {Case{1, 0, 0, 0},
                           {1, 2, 0, 0x7F},
                           {1, 2, 50, 0x7F},
                           {1, 1, 0, 0},
                           {1, 1, 10, 0x7F},
                           {1, 3, 10, 0x7F},
                           {1, 3, 30, 0},
                           {0, 2, 0, 0}}) {
    app.map_top_obj_on = each.on;
    app.map_top_obj_mode = each.mode;
    app.map_top_obj_sub_time = each.time;
    req_init(game);
    g2d_req_init(game, 1);
    map_top_obj_draw2(game);
    const std::string label = std::to_string(each.mode) + " at " + std::to_string(each.time);
    if (each.alpha == 0) {
      EXPECT_EQ(game.req_cnt, 0) << label;
      continue;
    }
    ASSERT_EQ(game.req_cnt, 1) << label;
    EXPECT_EQ(AreaOf(0), (RectInt{-kMargin - 5, 0, kScreenWidth + 2 * kMargin + 10, kScreenHeight}))
        << label;
    EXPECT_NEAR(game.req_col[0][0].a, each.alpha / 255.f, 0.01f) << label;
    EXPECT_FLOAT_EQ(game.req_col[0][0].r, 0.f) << label;
  }
}

TEST_F(SceneryOverlaysTest, TheShadowStandsAtTheTwoDimensionalOffsetAndItsOwn) {
  game.shared_data.sys_2d_ofs_x = 10;
  game.shared_data.sys_2d_ofs_y = -4;
  int x = 100, y = 200;
  GetCharaShadowPos(game, x, y);
  EXPECT_EQ(x, 187);
  EXPECT_EQ(y, 362);
}

// No tile of the shipped sets reflects, so no cell has a water surface, on the map or off it.
TEST_F(SceneryOverlaysTest, NoCellHasAWaterSurface) {
  LayMap({"..", ".."});
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {-1, 0}, {0, -1}, {2, 0}})
    for (int map : {0, 1, 23, 24, -1}) EXPECT_EQ(GetWaterClip(game, map, x, y), 0) << map;
}

// A sideways step raises a gust against it: 5 on a field map, 4 on the world map, 8 there while
// a vehicle is ridden; any other direction calms it.
TEST_F(SceneryOverlaysTest, AGustBlowsAgainstASidewaysStep) {
  struct Case {
    int map, ride, vec, wind;
  };
  for (const Case& each : {Case{1, ride::kOnFoot, facing::kRight, -5},
                           {1, ride::kOnFoot, facing::kLeft, 5},
                           {1, ride::kAirship, facing::kLeft, 5},
                           {1, ride::kOnFoot, facing::kUp, 0},
                           {0, ride::kOnFoot, facing::kRight, -4},
                           {0, ride::kOnFoot, facing::kLeft, 4},
                           {0, ride::kShip, facing::kRight, -8},
                           {0, ride::kAirship, facing::kLeft, 8},
                           {0, ride::kAirship, facing::kDown, 0}}) {
    app.scr_hensu[var::kMap] = each.map;
    app.scr_flg[flag::kRide] = each.ride;
    app.map_top_obj_wind = 99;
    map_top_obj_wind_set(game, each.vec);
    EXPECT_EQ(app.map_top_obj_wind, each.wind) << each.map << " " << each.ride << " " << each.vec;
  }
}

// Objects take the first free slot and are never freed: with all 400 busy none is made.
TEST_F(SceneryOverlaysTest, NoObjectIsMadeWhileEverySlotIsBusy) {
  app.scr_hensu[var::kMap] = 0;
  map_top_obj_init(game);
  for (int slot = 0; slot < 400; ++slot)
    ASSERT_EQ(map_top_obj_make(game, top_object::kLeaf, slot, 0, 1980, 0, 0), slot);
  EXPECT_EQ(map_top_obj_make(game, top_object::kLeaf, 0, 0, 1980, 0, 0), -1);
  EXPECT_EQ(app.map_top_obj_x[399], 399.f);
  EXPECT_EQ(app.map_top_obj_alpha[399], 100);
}

}  // namespace
}  // namespace cathedrion
