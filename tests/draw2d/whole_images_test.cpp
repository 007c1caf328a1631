/*
 * Checks how whole pictures, map tiles and texture cells become draw requests: which texture,
 * which screen area, which part of the texture and which shade. The fixture registers two blank
 * textures whose sizes are known, since only the geometry matters and not the pixels. Tests draw,
 * read the requests through AreaOf and SourceOf, and call StartFrame so that req_cnt starts again
 * from 0. Slots, zoom and clipping are shared state in game and app, so tests that change them
 * midway set them back before the next check.
 */
#include "draw2d/whole_images.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "pictures/cursors.h"

namespace cathedrion {
namespace {

constexpr int kPicture = 100;  // a 5 x 3 texture
constexpr int kSheet = 101;    // a 300 x 180 tile sheet

class WholeImagesTest : public DrawTest {
 protected:
  WholeImagesTest() {
    SetTexture(game, kPicture, Blank(5, 3));
    SetTexture(game, kSheet, Blank(300, 180));
  }

  // The buffer needs four bytes for each pixel, 60 for the 5 x 3 picture. With every byte at 255
  // the picture is opaque white.
  static engine::TexturePtr Blank(int width, int height) {
    const engine::Image image{width, height, std::vector<uint8_t>(4 * width * height, 255)};
    return engine::Texture::FromImage(image, engine::Filter::kPoint);
  }

  // The source rectangle of a request, in texture pixels.
  RectInt SourceOf(int request) const {
    // Texture coordinates are fractions, so they are scaled by the size of the texture the request
    // names and rounded: 130 / 300 * 300 may come out slightly under 130.
    const int texture = game.req_tno[request];
    const auto& uv = game.req_uv[request];
    const auto px = [&](float u) {
      return static_cast<int>(std::lround(u * game.tex_width[texture]));
    };
    // v grows upwards while picture rows count downwards, hence 1 - v: row 80 of the 180 pixel
    // sheet has v = 100 / 180.
    const auto py = [&](float v) {
      return static_cast<int>(std::lround((1 - v) * game.tex_height[texture]));
    };
    // Corners 0 and 2 are opposite each other. Taking the smaller one and the absolute difference
    // gives the same rectangle for a mirrored request.
    const int left = std::min(px(uv[0].x), px(uv[2].x)), top = std::min(py(uv[0].y), py(uv[2].y));
    return {left, top, std::abs(px(uv[2].x) - px(uv[0].x)), std::abs(py(uv[2].y) - py(uv[0].y))};
  }

  void UseSheetForTiles() {
    game.shared_data.all_img[image_slot::kMapTiles] = kSheet;
    // The sheet is 300 pixels wide and a tile 60, so a row holds five tiles; the column and row of
    // a tile number depend on this.
    app.map_haba = 5;
  }
};

TEST_F(WholeImagesTest, ImageNumbersNameATextureOrAPattern) {
  _drawImage(game, kPicture, 10, 20);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(game.req_tno[0], kPicture);
  EXPECT_EQ(AreaOf(0), (RectInt{10, 20, 5, 3}));
  EXPECT_EQ(SourceOf(0), (RectInt{0, 0, 5, 3}));
  StartFrame();

  const auto cursor = FindPattern(game, ptn::kCursor);
  // The optional is dereferenced below, so the test has to stop here if the pattern is not found.
  ASSERT_TRUE(cursor.has_value());
  // Image numbers counted up from kFirstPatternImage name patterns, and smaller ones such as
  // kPicture name textures directly.
  const int num = kFirstPatternImage + ptn::kCursor;
  EXPECT_EQ(ptn_getWidth(game, num), cursor->area.width);
  EXPECT_EQ(ptn_getHeight(game, num), cursor->area.height);
  _drawImage(game, num, 30, 40);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(PatternOf(0), ptn::kCursor);
  EXPECT_EQ(AreaOf(0), (RectInt{30, 40, cursor->area.width, cursor->area.height}));
  StartFrame();

  EXPECT_EQ(ptn_getWidth(game, kPicture), 5);
  EXPECT_EQ(ptn_getHeight(game, kPicture), 3);
  // A number with no texture behind it measures 0 and, as checked next, draws nothing.
  EXPECT_EQ(ptn_getWidth(game, kPicture + 2), 0);
  _drawImage(game, kPicture + 2, 0, 0);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(WholeImagesTest, ScalesAndShadesInPercentOrFactors) {
  // Percentages in the order width, height, alpha, brightness: 200 % of 5 is 10 wide, 100 % of 3
  // stays 3, and the corners get alpha 0.5 and colour 0.25.
  _drawImage(game, kPicture, 0, 0, 200, 100, 50, 25);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(AreaOf(0), (RectInt{0, 0, 10, 3}));
  for (const auto& corner : game.req_col[0]) {
    EXPECT_FLOAT_EQ(corner.r, 0.25f);
    EXPECT_FLOAT_EQ(corner.g, 0.25f);
    EXPECT_FLOAT_EQ(corner.b, 0.25f);
    EXPECT_FLOAT_EQ(corner.a, 0.5f);
  }
  StartFrame();
  // The same kind of drawing with factors, where 1 means unchanged: 3 * 3 gives a height of 9.
  _drawImage_f(game, kPicture, 4, 6, 1, 3, 1, 1);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(AreaOf(0), (RectInt{4, 6, 5, 9}));
  EXPECT_FLOAT_EQ(game.req_col[0][0].r, 1);
  StartFrame();

  _drawImageCenter(game, kPicture, 10, 7);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(AreaOf(0).x, 8);  // 10 - 5 / 2
}

TEST_F(WholeImagesTest, WholeSlotPicturesTakeBrightnessAndTheCurrentFlip) {
  constexpr int kSlot = 40;
  game.shared_data.all_img[kSlot] = kPicture;
  // The 50 is a brightness in percent: it halves the colour and leaves alpha at 1.
  java__drawImageNum(game, kSlot, 3, 4, 50);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(AreaOf(0), (RectInt{3, 4, 5, 3}));
  EXPECT_FLOAT_EQ(game.req_col[0][0].r, 0.5f);
  EXPECT_FLOAT_EQ(game.req_col[0][0].a, 1);
  const auto upright = game.req_uv[0];
  StartFrame();

  // The flip is not an argument but shared state that the drawing reads, so it is put back to
  // upright afterwards.
  game.shared_data.sprite_hanten_flg = orientation::kMirrored;
  _drawImageNum(game, kSlot, 3, 4, 100);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_NE(game.req_uv[0][0].x, upright[0].x);
  game.shared_data.sprite_hanten_flg = orientation::kUpright;
  StartFrame();

  // A slot holding -1 has no picture, and drawing it adds no request.
  game.shared_data.all_img[kSlot] = -1;
  java__drawImageNum(game, kSlot, 3, 4, 100);
  EXPECT_EQ(game.req_cnt, 0);
}

// One position of a 60 x 60 tile, and whether a tile there should give a request.
struct Cull {
  int x, y;
  bool zoomed;
  bool drawn;
};

TEST_F(WholeImagesTest, MapTilesAreCulledOnTheLeftTopAndBelowTheLimit) {
  UseSheetForTiles();
  game.clip_enable_flg = false;  // the rule under test, not the screen's clipping
  // These margins set the bounds: a tile at x = -110 ends at -50, which is -screen_ofx and still
  // drawn, and one at y = -80 ends at -20, which is -screen_ofy.
  game.screen_ofx = 50;
  game.screen_ofy = 20;
  app.scr_put_dot_size_y = 400;
  const int half_w = game.screen_width / 2, half_h = game.screen_height / 2;
  const Cull cases[] = {
      {0, -80, false, true},           // bottom edge exactly at the top bound
      {0, -81, false, false},          // a pixel higher
      {-110, 0, false, true},          // right edge at the left bound
      {-111, 0, false, false},         //
      {0, 399, false, true},           // just above the lower limit
      {0, 400, false, false},          // at it
      {5000, 0, false, true},          // nothing is tested on the right
      {-110 - half_w, 0, true, true},  // zoomed: half a screen more each way
      {-111 - half_w, 0, true, false}, {0, -80 - half_h, true, true},
      {0, -81 - half_h, true, false},  {0, 399 + half_h, true, true},
      {0, 400 + half_h, true, false},
  };
  for (const auto& [x, y, zoomed, drawn] : cases) {
    // Zoom can come from the layer's factor or from zoom_normal_flg, and either one has to widen
    // the bounds by itself. For the unzoomed rows both rounds have the same setup.
    for (const bool by_flag : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << x << "," << y << (zoomed ? " zoomed" : "") << (by_flag ? " by flag" : ""));
      game.layer_zoom[1] = zoomed && !by_flag ? 1.5f : 1;
      game.zoom_normal_flg = zoomed && by_flag;
      drawImageMap(game, 7, x, y, 0, 0, 60, 60);
      drawImageMapUP(game, 7, x, y, 0, 0, 60, 60, image_slot::kMapTiles);
      // Two calls were made, so both have to agree: one request each or none.
      EXPECT_EQ(game.req_cnt, drawn ? 2 : 0);
      StartFrame();
    }
  }
  game.layer_zoom[1] = 1;
  game.zoom_normal_flg = false;
  // The position (0, 0) lies inside the bounds, so the tile number -1 alone is the reason nothing
  // is drawn.
  drawImageMap(game, -1, 0, 0, 0, 0, 60, 60);
  drawImageMapUP(game, -1, 0, 0, 0, 0, 60, 60, image_slot::kMapTiles);
  drawImageMapSml(game, -1, 0, 0, 0, 0, 60, 60);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(WholeImagesTest, MapTilesAreCutFromSixtyPixelCells) {
  UseSheetForTiles();
  app.scr_put_dot_size_y = 640;
  // Cleared first, so that finding kSheet in it afterwards shows that the drawing stored the tile
  // texture there.
  game.shared_data.map_write_texture = 0;
  drawImageMap(game, 7, 100, 50, 10, 20, 30, 40);  // column 2, row 1
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(game.req_tno[0], kSheet);
  EXPECT_EQ(AreaOf(0), (RectInt{100, 50, 30, 40}));
  // Tile 7 of five a row starts at (2 * 60, 1 * 60), and the offset inside the tile makes that
  // (120 + 10, 60 + 20) = (130, 80).
  EXPECT_EQ(SourceOf(0), (RectInt{130, 80, 30, 40}));
  EXPECT_FLOAT_EQ(game.req_col[0][0].r, 1);
  EXPECT_FLOAT_EQ(game.req_col[0][0].a, 1);
  EXPECT_EQ(game.shared_data.map_write_texture, kSheet);
  StartFrame();

  drawImageMapUP(game, 11, 100, 50, 0, 0, 60, 60, image_slot::kMapTiles);
  ASSERT_EQ(game.req_cnt, 1);
  // 11 % 5 = 1 and 11 / 5 = 2, so the cell starts at (60, 120).
  EXPECT_EQ(SourceOf(0), (RectInt{60, 120, 60, 60}));
  StartFrame();

  game.shared_data.map_write_texture = 0;
  app.mini_map_zoom = 2;
  drawImageMapSml(game, 7, 100, 50, 0, 0, 60, 40);
  ASSERT_EQ(game.req_cnt, 1);
  // mini_map_zoom divides the size on screen, 60 x 40 by 2, while the source stays at full size.
  EXPECT_EQ(AreaOf(0), (RectInt{100, 50, 30, 20}));
  EXPECT_EQ(SourceOf(0), (RectInt{120, 60, 60, 40}));
  EXPECT_EQ(game.shared_data.map_write_texture, kSheet);
  StartFrame();

  // The reduced tile keeps the simple bounds even on a zoomed map.
  game.clip_enable_flg = false;
  game.layer_zoom[1] = 2;
  game.screen_ofx = 0;
  // With a margin of 0 this tile ends at -1, outside the simple bound. The wider zoomed bound
  // would let it through with a width of 30, which the loop below would catch.
  drawImageMapSml(game, 7, -61, 0, 0, 0, 60, 60);
  game.layer_zoom[1] = 1;
  game.clip_enable_flg = true;
  app.mini_map_zoom = 0;
  drawImageMapSml(game, 7, 0, 0, 0, 0, 60, 60);
  // Accepts no request at all as well as requests without width.
  for (int i = 0; i < game.req_cnt; ++i) EXPECT_EQ(AreaOf(i).width, 0);
  StartFrame();

  game.shared_data.all_img[image_slot::kMapTiles] = -1;
  drawImageMap(game, 7, 100, 50, 0, 0, 60, 60);
  drawImageMapSml(game, 7, 100, 50, 0, 0, 60, 60);
  drawImageMapUP(game, 7, 100, 50, 0, 0, 60, 60, image_slot::kMapTiles);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(WholeImagesTest, BufferWritesDrawARectangleAsItIsOrScaled) {
  // The last argument differs among these calls and changes neither area, source nor shade.
  drawAtPointMapBuff_Write(game, kSheet, 5, 6, 60, 120, 30, 20, 7);
  drawAtPointMapBuff_Write_id(game, kSheet, 5, 6, 60, 120, 30, 20, 0);
  drawAtPointMapBuff_WriteScale(game, kSheet, 5, 6, 60, 120, 30, 20, 30, 20, 3);
  // The size on screen differs from the 30 x 20 source, so the picture is stretched 1.5 times
  // across and 3 times down.
  drawAtPointMapBuff_WriteScale(game, kSheet, 5, 6, 60, 120, 30, 20, 45, 60, 0);
  ASSERT_EQ(game.req_cnt, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(SourceOf(i), (RectInt{60, 120, 30, 20})) << i;
    EXPECT_FLOAT_EQ(game.req_col[i][0].r, 1);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AreaOf(i), (RectInt{5, 6, 30, 20})) << i;
  EXPECT_EQ(AreaOf(3), (RectInt{5, 6, 45, 60}));
  // Checks the width on the vertices themselves, as AreaOf gives whole numbers.
  EXPECT_EQ(game.req_vert[2][2].x - game.req_vert[2][0].x, 30.f);
  StartFrame();

  drawAtPointMapBuff_Write(game, -1, 5, 6, 0, 0, 30, 20, 0);
  drawAtPointMapBuff_Write_id(game, -1, 5, 6, 0, 0, 30, 20, 0);
  drawAtPointMapBuff_WriteScale(game, -1, 5, 6, 0, 0, 30, 20, 30, 20, 0);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(WholeImagesTest, CellsOfTheMapTextureStopAfter255) {
  game.shared_data.map_write_texture = kSheet;
  // Cells of 30 with ten to a line fill the 300 pixels of the sheet. Cell 23 starts at (90, 60);
  // cell 255 would start at (150, 750), below the sheet's last row, and is still requested as it
  // is.
  app.map_cel_size = 30;
  app.map_cel_line_x = 10;
  for (const int idx : {0, 23, 255}) {
    SCOPED_TRACE(idx);
    id_drawImageNum(game, idx, 1, 2);
    drawImageNum(game, idx, 1, 2);
    ASSERT_EQ(game.req_cnt, 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(AreaOf(i), (RectInt{1, 2, 30, 30}));
      EXPECT_EQ(SourceOf(i), (RectInt{idx % 10 * 30, idx / 10 * 30, 30, 30}));
    }
    StartFrame();
  }
  // The first number past the limit draws nothing, through either call.
  id_drawImageNum(game, 256, 1, 2);
  drawImageNum(game, 256, 1, 2);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(WholeImagesTest, OnlyAMarginWiderThan213PixelsCountsAsWide) {
  game.screen_ofx = 213;
  // The bound is strict: a margin of exactly 213 is not yet wide.
  EXPECT_FALSE(ScreenWidth1386verChk(game));
  game.screen_ofx = 214;
  EXPECT_TRUE(ScreenWidth1386verChk(game));
}

}  // namespace
}  // namespace cathedrion
