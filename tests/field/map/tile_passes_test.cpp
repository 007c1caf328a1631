#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "effects/transitions.h"
#include "field/map/map_files.h"
#include "field/map/tile_drawing.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class TilePassesTest : public MapTest {
 protected:
  static constexpr int kBaseTexture = 5, kSpriteTexture = 6, kSheetSide = 34 * kCellSize;

  void SetUp() override {
    game.shared_data.all_img[image_slot::kMapTiles] = kBaseTexture;
    game.shared_data.all_img[image_slot::kMapTiles + 1] = kSpriteTexture;
    for (const int texture : {kBaseTexture, kSpriteTexture}) {
      game.isTexLoadSuccess[texture] = true;
      game.tex_width[texture] = game.tex_height[texture] = kSheetSide;
    }
    LayMap({"......", "......", "......"});
    for (auto& column : app.map_ex2_data) column.fill(kNoTile);
    app.map_rewrite_flg = 1;
  }

  void Begin() {
    req_init(game);
    g2d_req_init(game, 1);
  }

  // Requests that draw from a texture, by their top-left corners.
  std::vector<Pos2Int> CornersOf(int texture) const {
    std::vector<Pos2Int> corners;
    for (int request = 0; request < game.req_cnt; ++request) {
      if (game.req_tno[request] != texture) continue;
      const auto& corner = game.req_vert[request][0];
      corners.push_back(
          {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))});
    }
    return corners;
  }
};

// A shaking transition first clears the screen to black, then draws every layer moved by the
// row of shake offsets that its elapsed steps choose; the offsets cycle every six steps.
TEST_F(TilePassesTest, AShakeClearsTheScreenAndMovesTheLayersByItsRow) {
  Begin();
  gctrl_scr_map_write(game, 0, 0, map_pass::kBase);
  const std::vector<Pos2Int> still = CornersOf(kBaseTexture);
  ASSERT_FALSE(still.empty());

  app.efe_draw_flg = transition::kShake;
  struct Case {
    int total, left;
    Pos2Int shake;
  };
  for (const Case& each : {Case{10, 10, {1, 0}},
                           {10, 9, {2, 1}},
                           {10, 8, {-1, -1}},
                           {10, 7, {-1, -3}},
                           {10, 6, {0, 1}},
                           {10, 5, {0, 2}},
                           {10, 4, {1, 0}},
                           {10, 2, {-1, -1}}}) {
    app.efe_draw_st_time = each.total;
    app.efe_draw_time = each.left;
    Begin();
    gctrl_scr_map_write(game, 0, 0, map_pass::kBase);
    ASSERT_GE(game.req_cnt, 1);
    // The clearing is cut to the screen.
    const auto& fill = game.req_vert[0];
    EXPECT_LE(std::lround(fill[0].x), 0) << each.left;
    EXPECT_GE(std::lround(fill[2].x), game.screen_width) << each.left;
    EXPECT_EQ(std::lround(fill[2].y - fill[0].y), game.screen_height) << each.left;
    EXPECT_FLOAT_EQ(game.req_col[0][0].r + game.req_col[0][0].g + game.req_col[0][0].b, 0.f);
    const std::vector<Pos2Int> shaken = CornersOf(kBaseTexture);
    ASSERT_FALSE(shaken.empty()) << each.left;
    // A tile inside the screen lies where the still one did, less the shake.
    const Pos2Int inner{2 * kCellSize - each.shake.x, kCellSize - each.shake.y};
    EXPECT_NE(std::ranges::find(still, Pos2Int{2 * kCellSize, kCellSize}), still.end());
    EXPECT_NE(std::ranges::find(shaken, inner), shaken.end()) << each.left;

    // The upper layer is moved the same way, without a second clearing.
    app.map_ex2_data[1][1] = 3;
    Begin();
    gctrl_scr_map_write(game, 0, 0, map_pass::kUpper);
    const std::vector<Pos2Int> upper = CornersOf(kSpriteTexture);
    ASSERT_EQ(upper.size(), 1u) << each.left;
    EXPECT_EQ(upper[0], (Pos2Int{kCellSize - each.shake.x, kCellSize - each.shake.y})) << each.left;
    app.map_ex2_data[1][1] = kNoTile;
  }

  // With one step left the shake is over.
  app.efe_draw_time = 1;
  Begin();
  gctrl_scr_map_write(game, 0, 0, map_pass::kBase);
  EXPECT_EQ(CornersOf(kBaseTexture), still);
}

// The crossing pass draws the first crossing layer from the map buffer and the second as
// sprites, and only while a crossing asks for them.
TEST_F(TilePassesTest, TheCrossingPassDrawsBothCrossingLayersOnlyWhenAsked) {
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 3; ++y) game.map_data_MLC1[x][y] = game.map_data_MLC2[x][y] = kNoTile;
  game.map_data_MLC1[2][1] = 7;
  game.map_data_MLC2[3][2] = 8;
  app.map_ex_data[0][0] = 9;  // the pass never draws its own layer
  game.MLCDataTbl = {{.mapX = 2, .mapY = 1, .sizX = 2, .sizY = 2}};
  struct Case {
    bool crossing, forced;
    size_t base, sprites;
  };
  for (const Case& each : {Case{false, false, 0, 0}, {true, false, 1, 1}, {false, true, 1, 1}}) {
    game.m_IsMultiLevelCrossing = each.crossing;
    app.scr_flg[flag::kForceCrossingLayers] = each.forced;
    Begin();
    gctrl_scr_map_write(game, 0, 0, map_pass::kCrossings);
    EXPECT_EQ(game.m_IsDrawMapMLC, each.base != 0) << each.crossing << each.forced;
    const auto base = CornersOf(kBaseTexture), sprites = CornersOf(kSpriteTexture);
    ASSERT_EQ(base.size(), each.base) << each.crossing << each.forced;
    ASSERT_EQ(sprites.size(), each.sprites) << each.crossing << each.forced;
    if (each.base == 0) continue;
    EXPECT_EQ(base[0], (Pos2Int{2 * kCellSize, kCellSize}));
    EXPECT_EQ(sprites[0], (Pos2Int{3 * kCellSize, 2 * kCellSize}));
  }
  game.MLCDataTbl.clear();
  game.m_IsMultiLevelCrossing = true;
  Begin();
  gctrl_scr_map_write(game, 0, 0, map_pass::kCrossings);
  EXPECT_FALSE(game.m_IsDrawMapMLC) << "a map without crossings";
  EXPECT_EQ(game.req_cnt, 0);
}

}  // namespace
}  // namespace cathedrion
