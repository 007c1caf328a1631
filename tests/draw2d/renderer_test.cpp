/*
 * Exercises the 2D renderer from single draw calls up to finished frames. Draw calls append
 * requests to the current layer; a flush merges neighbouring requests into runs, which become the
 * sub-meshes of that layer, and the next layer is then opened. Some tests read the request and
 * material arrays directly, while others call Show and sample pixels of the resulting image, where
 * later layers cover earlier ones. The global allocation functions are replaced as well, so that
 * one test can prove that a repeated frame allocates nothing.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>

#include "battle/stage/camera.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/image_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/shapes.h"
#include "draw2d/sprites.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "shell/vocabulary/save_values.h"
#include "shell/vocabulary/system_save.h"

namespace {
// Counts calls of the plain throwing operator new across the whole program. The default array form
// forwards to it and is counted too; the nothrow form below is not.
int64_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Reports failure by returning null instead of throwing. It has to take its memory from malloc
// like the form above, because the replaced operator delete hands every pointer to free.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
// The sized form ignores the size, since free needs only the pointer.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace cathedrion {
namespace {

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr int kSlot = 100;

// Adds a small four-colour picture in kSlot to the drawing fixture, with helpers that turn screen
// pixels back into letters or counts, so that an orientation or a cut can be checked as a short
// string.
class RendererTest : public DrawTest {
 protected:
  // Red and green over blue and white.
  RendererTest() {
    // Pixels run row by row from the top left. Point filtering keeps the enlarged quarters flat,
    // so a sample at a quarter's centre returns its exact colour.
    const engine::Image quarters{
        2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    SetTexture(game, kSlot, engine::Texture::FromImage(quarters, engine::Filter::kPoint));
  }

  // Enlarges the 2 by 2 picture 20 times into a 40 by 40 square; hanten picks the orientation and
  // roll turns it in degrees.
  void DrawQuarters(int x, int y, int hanten, int roll = 0) {
    const auto white = engine::kWhite;
    drawImage(game, kSlot, x, y, 0, 0, 2, 2, 20, 20, roll, 1, 1, white, white, white, white, 0,
              hanten);
  }

  // The four quarters at (x, y) as letters, row by row.
  static std::string ReadQuarters(const engine::Image& screen, int x, int y) {
    std::string letters;
    for (int i = 0; i < 4; ++i) {
      // Samples the centre of each 20 pixel quarter: i = 3 reads (x + 30, y + 30). A colour
      // outside the four, such as the black left by a clip, becomes a dot.
      const int rgb = screen.RgbAt(x + 10 + i % 2 * 20, y + 10 + i / 2 * 20);
      letters += rgb == kRed            ? 'R'
                 : rgb == kGreen        ? 'G'
                 : rgb == kBlue         ? 'B'
                 : rgb == color::kWhite ? 'W'
                                        : '.';
    }
    return letters;
  }

  static int CountBright(const engine::Image& screen, RectInt area) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      // Tests the red channel alone, so white text counts as bright while black and pure blue do
      // not.
      for (int x = area.x; x < area.x + area.width; ++x) count += screen.RgbAt(x, y) >> 16 > 128;
    }
    return count;
  }

  size_t RunsOfLayer(int layer) const { return game.gobj2d_meshFilter[layer]->sub_meshes.size(); }
};

TEST_F(RendererTest, EachLayersMeshIsUnlitAndCastsNoShadow) {
  for (int layer = 1; layer < 3; ++layer) {
    const auto& renderer = game.gobj2d_mRenderer[layer];
    ASSERT_TRUE(renderer != nullptr) << layer;
    EXPECT_FALSE(renderer->casts_shadows || renderer->receives_shadows) << layer;
    EXPECT_FALSE(renderer->uses_light_probes || renderer->uses_reflection_probes) << layer;
  }
}

TEST_F(RendererTest, LaterLayersCoverEarlierOnesUntilTheyAreLeftOut) {
  fillRectRGB(game, 0, 0, 100, 100, Argb(kRed, 255));
  NextLayer();
  NextLayer();
  EXPECT_EQ(game.cam_layer, 2) << "an empty layer stays open";
  fillRectRGB(game, 50, 0, 100, 100, Argb(kBlue, 255));
  engine::Image screen = Show();
  EXPECT_EQ(screen.RgbAt(49, 0), kRed);
  EXPECT_EQ(screen.RgbAt(50, 99), kBlue);
  // The fill is 100 pixels high and covers rows 0 to 99, so row 100 is the first one left black.
  EXPECT_EQ(screen.RgbAt(50, 100), color::kBlack);
  EXPECT_EQ(game.end_cam_layer, 2);

  // The second frame uses only layer 1. Blue at (50, 50) would mean that the previous frame's
  // layer 2 was still being shown.
  StartFrame();
  fillRectRGB(game, 0, 0, 100, 100, Argb(kRed, 255));
  EXPECT_EQ(Show().RgbAt(50, 50), kRed);
}

TEST_F(RendererTest, AViewedLayerShowsOnlyItsRectangle) {
  req_flush(game, 1, true);
  g2d_req_init(game, 1, 200, 100, 200, 100, 100, 50);
  EXPECT_EQ(game.gcam_keepCamPosX[game.cam_layer], 100);
  fillRectRGB(game, 0, 0, kScreenWidth, kScreenHeight, Argb(kRed, 255));
  const engine::Image screen = Show();
  // Converts drawing coordinates to pixels of the finished image, which may be offset and scaled
  // by the view.
  const auto at = [&](int x, int y) {
    return screen.RgbAt(static_cast<int>(game.view_x + x * game.view_scale),
                        static_cast<int>(game.view_y + y * game.view_scale));
  };
  EXPECT_EQ(at(300, 150), kRed);
  // The probes lie 10 units outside the rectangle's left, top and bottom edges. The fill spans the
  // full screen size, so black there comes from the layer's viewport and not from the fill's own
  // extent.
  EXPECT_EQ(at(190, 150), color::kBlack);
  EXPECT_EQ(at(300, 90), color::kBlack);
  EXPECT_EQ(at(300, 210), color::kBlack);
}

TEST_F(RendererTest, BlendsByAlphaAndByAdding) {
  fillRectRGB(game, 0, 0, 200, 100, Argb(kRed, 255));
  fillRectRGB(game, 0, 0, 100, 100, Argb(kBlue, 128));
  // The mode stays in shared_data and affects the fills that follow. Adding green to red gives
  // yellow, where ordinary blending at full alpha would leave plain green.
  game.shared_data.alpha_mode = fill_blend::kAdditive;
  fillRectRGB(game, 100, 0, 100, 100, Argb(kGreen, 255));
  const engine::Image screen = Show();
  // Blue at alpha 128 leaves 127/255 of the red beneath it, hence about 127 red and 128 blue, with
  // one step allowed for rounding.
  EXPECT_NEAR(screen.RgbAt(50, 50) >> 16, 127, 1);
  EXPECT_NEAR(screen.RgbAt(50, 50) & 0xFF, 128, 1);
  EXPECT_EQ(screen.RgbAt(150, 50), color::kYellow);
}

TEST_F(RendererTest, LaysATextureInTenOrientations) {
  // Each string lists top left, top right, bottom left, bottom right. Entries 6 and 7 repeat 0 and
  // 1; 4 and 8 are flips about the two diagonals; 5 and 9 are quarter turns, clockwise and
  // counter-clockwise.
  const std::array expected = {"RGBW", "GRWB", "BWRG", "WBGR", "WGBR",
                               "BRWG", "RGBW", "GRWB", "RBGW", "GWRB"};
  // Squares 40 pixels wide are placed 50 apart, so neighbours never overlap.
  for (int hanten = 0; hanten < 10; ++hanten) DrawQuarters(50 * hanten, 0, hanten);
  const engine::Image screen = Show();
  for (int hanten = 0; hanten < 10; ++hanten)
    EXPECT_EQ(ReadQuarters(screen, 50 * hanten, 0), expected[hanten]) << hanten;
}

TEST_F(RendererTest, MergesRequestsIntoRunsOfOneFlagWordAndTexture) {
  constexpr int kOther = kSlot + 1;
  SetTexture(game, kOther, engine::Texture::FromImage({2, 2, engine::Bytes(16, 255)}));
  // Only neighbouring requests may merge. The last sprite uses kSlot again but opens run 2 instead
  // of rejoining run 0, because moving it forward would draw it before the kOther sprite that it
  // must cover.
  for (const int slot : {kSlot, kSlot, kOther, kSlot}) {
    drawImage(game, slot, 0, 0, 0, 0, 2, 2, 20, 20, 0, 1, 1, engine::kWhite, engine::kWhite,
              engine::kWhite, engine::kWhite, 0, 0);
  }
  fillRect(game, 0, 0, 5, 5);
  game.req_tno[game.req_cnt] = kOther;  // an untextured request ignores its slot
  fillRect(game, 0, 0, 5, 5);
  game.shared_data.alpha_mode = fill_blend::kAdditive;
  fillRectRGB(game, 0, 0, 5, 5, Argb(kRed, 255));
  const int requests = game.req_cnt;
  req_flush(game);

  EXPECT_THAT(std::vector(game.req_mtl.begin(), game.req_mtl.begin() + requests),
              testing::ElementsAre(0, 0, 1, 2, 3, 3, 4));
  // A quad takes six indices, two triangles of three, so the runs holding two requests have 12 and
  // the others 6.
  EXPECT_THAT(std::vector(game.mtl_tcnt.begin(), game.mtl_tcnt.begin() + 5),
              testing::ElementsAre(12, 6, 6, 12, 6));
  EXPECT_EQ(game.mtl_tno[1], kOther);
  EXPECT_EQ(game.mtl_flg[4] & 0xF0, request_flag::kAdditive);
  EXPECT_EQ(game.mtl_s[0], 1 << 25);
  EXPECT_EQ(RunsOfLayer(1), 5u);
}

TEST_F(RendererTest, ClipsSpritesUnlessTheyAreTurned) {
  // The clip starts at x = 20, exactly between the left and right quarters. In the first two
  // squares the left half vanishes and the right half keeps its colours, which for the mirrored
  // one means cutting the texture from its opposite side. The turned square is drawn whole.
  setClip(game, 20, 0, 500, 500);
  DrawQuarters(0, 0, orientation::kUpright);
  DrawQuarters(0, 50, orientation::kMirrored);
  DrawQuarters(0, 100, orientation::kUpright, 90);
  const engine::Image screen = Show();
  EXPECT_EQ(ReadQuarters(screen, 0, 0), ".G.W");
  EXPECT_EQ(ReadQuarters(screen, 0, 50), ".R.B");
  EXPECT_EQ(ReadQuarters(screen, 0, 100), "BRWG");
}

TEST_F(RendererTest, CutsTextAtItsOwnClipAndCoversItWithLaterFills) {
  // The three rows show the same text. The first is unclipped and serves as the reference, the
  // second is clipped to x 20 to 70, and the third is partly covered by a later fill.
  setFont(game, 0, 46);
  __setColor(game, color::kWhite);
  drawString(game, u"国国国", 0, 0);
  setClip(game, 20, 0, 50, 640);
  drawString(game, u"国国国", 0, 100);
  ResetClip(game);
  drawString(game, u"国国国", 0, 200);
  fillRectRGB(game, 0, 200, 70, 50, Argb(kBlue, 255));
  const engine::Image screen = Show();

  // The reference area must itself hold plenty of lit pixels; otherwise the comparison that
  // follows could pass on two empty areas.
  EXPECT_GT(CountBright(screen, {20, 0, 50, 50}), 300);
  EXPECT_NEAR(CountBright(screen, {20, 100, 50, 50}), CountBright(screen, {20, 0, 50, 50}), 5)
      << "cut, not squeezed";
  EXPECT_EQ(CountBright(screen, {0, 100, 20, 50}) + CountBright(screen, {70, 100, 100, 50}), 0);
  // The blue fill has no red and counts as dark, so zero bright pixels means that no text shows
  // through. The text right of x = 70 must survive.
  EXPECT_EQ(CountBright(screen, {0, 200, 70, 50}), 0);
  EXPECT_GT(CountBright(screen, {70, 200, 70, 50}), 300);
}

TEST_F(RendererTest, ShowsThreeHundredOutlinedCharactersInOneLayer) {
  constexpr std::u16string_view kText = u"迷宮探索魔法剣盾聖堂鐘羊毒炎氷雷風闇光星";
  // Lays the characters out in rows of 30 cells, each 30 pixels square: i = 31 lands at (30, 30).
  const auto cell = [](int i) { return RectInt{i % 30 * 30, i / 30 * 30, 30, 30}; };
  __setColor(game, color::kWhite);
  setFont(game, 0, 24);
  for (int i = 0; i < 300; ++i)
    drawString_sub(game, kText.substr(i % kText.size(), 1), cell(i).x + 3, cell(i).y + 3,
                   text_style::kOutline);
  // Each outlined character costs nine requests, 300 * 9 = 2700. They share one flag word and
  // texture, so the whole layer still merges into a single run.
  EXPECT_EQ(game.req_cnt, 2700);
  const engine::Image screen = Show();
  EXPECT_EQ(RunsOfLayer(1), 1u);
  for (int i = 0; i < 300; ++i) ASSERT_GT(CountBright(screen, cell(i)), 40) << i;
}

TEST_F(RendererTest, DropsWhatExceedsALimitAndSaysSoOnce) {
  // Goes past the request limit by 10 fills and then tries text, a line, a triangle and a sprite,
  // to show that each kind of call respects the full buffer.
  for (int i = 0; i < kMaxRequests + 10; ++i) fillRect(game, 0, 0, 1, 1);
  drawString(game, u"A", 0, 0);
  drawLine(game, 0, 0, 5, 5);
  fillTrianglePoly(game, 0, 0, 1, 1, 2, 0, 0, kRed, 0);
  DrawQuarters(0, 0, 0);
  EXPECT_EQ(game.req_cnt, kMaxRequests);
  NextLayer();
  // Alternating the additive flag gives neighbours different flag words, so no two fills can merge
  // and each needs its own run. The request limit starts afresh with the new layer, which lets
  // this loop reach the run limit.
  for (int i = 0; i < kMaxRuns + 10; ++i)
    fillRect(game, 0, 0, 1, 1, i % 2 * request_flag::kAdditive);
  NextLayer();
  EXPECT_EQ(RunsOfLayer(2), size_t{kMaxRuns});
  EXPECT_EQ(CountLogged("too many requests"), 1);
  EXPECT_EQ(CountLogged("too many runs"), 1);
}

TEST_F(RendererTest, DrawsFurtherLayersIntoTheLast) {
  for (int layer = 1; layer <= 13; ++layer) {
    // Each layer paints its own strip, 10 pixels wide and clear of the others, so a layer that was
    // lost would show as a black gap at its strip's centre.
    fillRectRGB(game, 10 * layer, 0, 10, 10, Argb(kGreen, 255));
    NextLayer();
  }
  const engine::Image screen = Show();
  for (int layer = 1; layer <= 13; ++layer)
    EXPECT_EQ(screen.RgbAt(10 * layer + 5, 5), kGreen) << layer;
  // Once the last drawable layer is reached, NextLayer no longer advances; later strips join that
  // layer and do not overwrite what it already holds.
  EXPECT_EQ(game.end_cam_layer, kLastDrawLayer);
}

TEST_F(RendererTest, ACachedMaterialTakesTheSlotsNewTexture) {
  DrawQuarters(0, 0, 0);
  Show();
  const int materials = game.mtl_idx;
  SetTexture(game, kSlot, engine::Texture::FromImage({2, 2, engine::Bytes(16, 255)}));
  StartFrame();
  DrawQuarters(0, 0, 0);
  EXPECT_EQ(ReadQuarters(Show(), 0, 0), "WWWW");
  // An unchanged mtl_idx shows that the cached material was given the new texture, not that a
  // second material was made for the slot.
  EXPECT_EQ(game.mtl_idx, materials);
}

TEST_F(RendererTest, EachSpriteRequestTurnsItsFlagIntoBlendingAndShade) {
  using sprite_flag::kAdditive, sprite_flag::kDarkened;
  struct Case {
    const char* request;
    int flg, alpha;
    int request_flags;
    float brightness, top_alpha, bottom_alpha;
  };
  // The calls treat the same flag differently. Sub turns the sprite's additive flag into the
  // request's own, ZoomF passes it through and adds the request's flag only in the full alpha row,
  // and RGB drops the darkening that Sub and Grad apply as brightness 0.3. Grad fades from the
  // given alpha at the top to 0 at the bottom.
  const Case cases[] = {
      {"Sub", kAdditive, 80, request_flag::kAdditive, 1, 0.8f, 0.8f},
      {"Sub", kDarkened, 100, kDarkened, 0.3f, 1, 1},
      {"Sub", request_flag::kSharedMaterial, 100, 0, 1, 1, 1},
      {"SubF", kAdditive, 50, request_flag::kAdditive, 1, 0.5f, 0.5f},
      {"ZoomF", kAdditive, 80, kAdditive, 1, 0.8f, 0.8f},
      {"ZoomF", kAdditive, 100, request_flag::kAdditive | kAdditive, 1, 1, 1},
      {"ZoomF", request_flag::kSharedMaterial, 100, request_flag::kSharedMaterial, 1, 1, 1},
      {"RGB", kDarkened, 100, 0, 1, 1, 1},
      {"RGB", kAdditive, 100, request_flag::kAdditive, 1, 1, 1},
      {"RGBF", kAdditive, 60, kAdditive, 1, 0.6f, 0.6f},
      {"Grad", kAdditive, 50, kAdditive, 1, 0.5f, 0},
      {"Grad", kDarkened, 100, kDarkened, 0.3f, 1, 1},
  };
  for (const Case& test : cases) {
    StartFrame();
    const std::string_view request = test.request;
    if (request == "Sub")
      SprReqSub(game, kSlot, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, test.flg, test.alpha, 100);
    if (request == "SubF")
      SprReqSubF(game, kSlot, 0.f, 0.f, -1, -1, -1, -1, 0, 0, 100.f, 100.f, 0, 0, test.flg,
                 test.alpha, 100);
    if (request == "ZoomF")
      SprReqSubZoomF(game, kSlot, 0, 0, -1, -1, -1, -1, 0, 0, 1.f, 1.f, 0, 0, test.flg, test.alpha,
                     100);
    if (request == "RGB")
      SprReqSubRGB(game, kSlot, 0, 0, -1, -1, -1, -1, 0, 0, 1.f, 1.f, 0, 0, test.flg, test.alpha,
                   0xFFFFFF);
    if (request == "RGBF")
      SprReqSubRGBF(game, kSlot, 0.f, 0.f, -1, -1, -1, -1, 0, 0, 1.f, 1.f, 0, 0, test.flg,
                    test.alpha, 0xFFFFFF);
    if (request == "Grad")
      SprReqSubGrad(game, kSlot, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, test.flg, test.alpha,
                    0, 100, 100);
    SCOPED_TRACE(testing::Message() << request << " " << test.flg << " " << test.alpha);
    ASSERT_EQ(game.req_cnt, 1);
    EXPECT_EQ(game.req_flg[0], test.request_flags | request_flag::kTextured);
    EXPECT_FLOAT_EQ(game.req_col[0][0].r, test.brightness);
    EXPECT_FLOAT_EQ(game.req_col[0][0].a, test.top_alpha);
    // Corners run clockwise from the top left, so index 0 is on the top edge and index 2 on the
    // bottom edge.
    EXPECT_FLOAT_EQ(game.req_col[0][2].a, test.bottom_alpha);
  }
  StartFrame();
  // A negative slot, or one that holds no texture, adds no request at all.
  SprReqSub(game, -1, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  SprReqSub(game, kSlot + 1, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(RendererTest, KeepsOneMaterialPerSlotAndSettingAndSwapsTheTileShaderInPlace) {
  const auto make = [&](int tno, int msflg = 0) {
    return makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, tno, 0, msflg);
  };
  const auto first = make(kSlot);
  EXPECT_EQ(make(kSlot), first);
  EXPECT_NE(make(kSlot + 1), first);
  // The shared-material flag bypasses the per-slot cache and returns the game's common material.
  EXPECT_EQ(make(kSlot, request_flag::kSharedMaterial), game.MaterialCustomMobile);
  EXPECT_EQ(engine::ShaderName(*first->shader), "db0bi1co0");

  SetTexture(game, image_slot::kMapTiles, game.tex_tbl[kSlot]);
  SetTexture(game, image_slot::kMapNormals, game.tex_tbl[kSlot]);
  // The map tiles are first requested at middle quality, so their cached material has no normal
  // map. The same request at high quality must then upgrade that entry.
  game.gameLibWork.sys_save[sys::kQuality] = quality::kMiddle;
  make(image_slot::kMapTiles);
  // mtl_idx is the next free entry, so the material just made sits one before it. Finding the same
  // index after the second request proves that the entry was reused.
  const int cached = game.mtl_idx - 1;
  EXPECT_FALSE(game.nor_mtl_set[cached]);
  game.gameLibWork.sys_save[sys::kQuality] = quality::kHigh;
  const auto tiles = make(image_slot::kMapTiles);
  EXPECT_EQ(game.mtl_idx - 1, cached);
  EXPECT_TRUE(game.nor_mtl_set[cached]);
  EXPECT_EQ(tiles->shader, game.tilemapShader);
  EXPECT_EQ(tiles->GetTexture("_NormalTex"), game.tex_tbl[image_slot::kMapNormals]);
}

TEST_F(RendererTest, FindsNoRoomForAFontPictureWhenEverySlotIsTaken) {
  for (int no = texture_slot::kSystemImages; no < texture_slot::kScreenCapture; ++no) {
    // Only free slots are filled, so textures that are already loaded stay as they are.
    if (!game.isTexLoadSuccess[no]) SetTexture(game, no, game.tex_tbl[kSlot]);
  }
  EXPECT_EQ(FontReq(game, 0), -1);
  // The -1 that FontReq returns on failure can be passed on as a slot: its width reads as 0.
  EXPECT_EQ(tex_getWidth(game, -1), 0);
  EXPECT_EQ(get_sys_image_size(2, 1), 256);
  EXPECT_EQ(get_sys_image_size(12, 0), 0);
  deleteTexture(game, texture_slot::kScreenCapture);
  EXPECT_EQ(tex_getHeight(game, texture_slot::kScreenCapture), 0);
}

TEST_F(RendererTest, AWarmFrameAllocatesNothing) {
  // Both passes draw exactly the same content, so whatever the first one had to create can serve
  // the second. StartFrame and the flush run inside the measured part too.
  const auto draw_frame = [&] {
    StartFrame();
    window_draw(game, 10, 10, 400, 200, window_style::kGeneral);
    drawString_sub(game, u"聖堂の鐘が鳴る夜に", 30, 30, text_style::kOutline);
    back_mesh_draw(game, 128);
    drawStringLabel(game, u"ただいまの体力は%1最大%です", 30, 60);
    draw_kazu(game, 12345, 1, 200, 90);
    draw_kazu_str_sub(game, -42, 1, 200, 120, digit_width::kFull, text_style::kOutline, -1, 0);
    stat_gauge_draw(game, 3, 10, 30, 150, gauge::kHitPoints, 100, 100);
    req_flush(game);
    req_end(game);
  };
  const int64_t cold = allocations;
  draw_frame();
  // The cold frame has to allocate. This shows that the counter works, without which the equality
  // at the end would prove nothing.
  EXPECT_GT(allocations, cold);
  Step();
  const int64_t warm = allocations;
  draw_frame();
  EXPECT_EQ(allocations, warm);
}

TEST_F(RendererTest, TextureCoordinatesFollowTheTenOrientationsOfANarrowRectangle) {
  constexpr int slot = 120;
  // Unequal sides make a mix-up of width and height visible in the coordinates.
  SetTexture(game, slot, engine::Texture::FromImage({64, 32, engine::Bytes(64 * 32 * 4, 255)}));
  game.pofs = 0.5f;
  // Edges are pulled inwards by pofs, and v runs upwards. For the source rectangle at (8, 4),
  // sized 16 by 8, the left edge is 8 + 0.5, the right 8 + 16 - 0.5 = 23.5, and the bottom 4 + 8 -
  // 0.5 = 11.5.
  const float L = 8.5f / 64, R = 23.5f / 64, T = 1 - 4.5f / 32, B = 1 - 11.5f / 32;
  // Orientations that swap the axes also swap width and height: right becomes 8 + 8 - 0.5 = 15.5
  // and bottom 4 + 16 - 0.5 = 19.5.
  const float R2 = 15.5f / 64, B2 = 1 - 19.5f / 32;
  using Uv = std::array<std::pair<float, float>, 4>;
  const Uv upright{{{L, T}, {R, T}, {R, B}, {L, B}}};
  const Uv mirrored{{{R, T}, {L, T}, {L, B}, {R, B}}};
  // The values -1 and 12 lie outside the ten orientations and come out mirrored.
  const std::map<int, Uv> expected = {{0, upright},
                                      {6, upright},
                                      {1, mirrored},
                                      {7, mirrored},
                                      {-1, mirrored},
                                      {12, mirrored},
                                      {2, {{{L, B}, {R, B}, {R, T}, {L, T}}}},
                                      {3, {{{R, B}, {L, B}, {L, T}, {R, T}}}},
                                      {4, {{{R2, B2}, {R2, T}, {L, T}, {L, B2}}}},
                                      {5, {{{L, B2}, {L, T}, {R2, T}, {R2, B2}}}},
                                      {8, {{{L, T}, {L, B2}, {R2, B2}, {R2, T}}}},
                                      {9, {{{R2, T}, {R2, B2}, {L, B2}, {L, T}}}}};
  for (const auto& [hanten, corners] : expected) {
    Corners<engine::Vec2> uv{};
    set_uv(game, uv, slot, 8, 4, 16, 8, hanten);
    for (int vertex = 0; vertex < 4; ++vertex) {
      EXPECT_FLOAT_EQ(uv[vertex].x, corners[vertex].first) << hanten << ", vertex " << vertex;
      EXPECT_FLOAT_EQ(uv[vertex].y, corners[vertex].second) << hanten << ", vertex " << vertex;
    }
  }
}

TEST_F(RendererTest, TheClipStaysNearTheScreenAndItsStackTenDeep) {
  game.screen_ofx = game.screen_ofy = 0;
  game.screen_width = kScreenWidth;
  // Both edges are pulled in: the requested span from -500 to 1500 becomes -5 to 1146, which is a
  // width of 1151.
  setClip(game, -500, 100, 2000, 100);
  EXPECT_EQ(std::tuple(game.clip_x, game.clip_w, game.clip_y, game.clip_h),
            std::tuple(-5, 1151, 100, 100));
  setClip(game, 10, -30, 50, 800);
  EXPECT_EQ(std::tuple(game.clip_x, game.clip_w, game.clip_y, game.clip_h),
            std::tuple(10, 50, 0, 650));
  // setClip2 stores the rectangle as given, without those limits.
  setClip2(game, -500, -30, 2000, 900);
  EXPECT_EQ(std::tuple(game.clip_x, game.clip_w, game.clip_y, game.clip_h),
            std::tuple(-500, 2000, -30, 900));

  // Popping an empty stack leaves the current clip alone.
  game.save_clip_idx = 0;
  setClipPop(game);
  EXPECT_EQ(std::tuple(game.clip_x, game.clip_w, game.clip_y, game.clip_h),
            std::tuple(-500, 2000, -30, 900));
  for (int push = 0; push < 10; ++push) {
    setClip(game, push, 0, 100, 100);
    setClipPush(game);
  }
  // The stack already holds clips with x from 0 to 9. This eleventh push is dropped, so the next
  // pop returns x = 9 and not 50.
  setClip(game, 50, 0, 100, 100);
  setClipPush(game);
  EXPECT_EQ(game.save_clip_idx, 10);
  setClipPop(game);
  EXPECT_EQ(game.clip_x, 9);
  EXPECT_EQ(game.save_clip_idx, 9);
}

TEST_F(RendererTest, AFrameStartsAtLayerOneAndEndsAtTheLastUsed) {
  // Of the three values tried, req_init resets 4 to 0 and leaves 3 and 0 unchanged.
  for (const auto& [before, after] : {std::pair{4, 0}, {3, 3}, {0, 0}}) {
    app.game_end_flg = static_cast<decltype(app.game_end_flg)>(before);
    req_init(game);
    EXPECT_EQ(static_cast<int>(app.game_end_flg), after) << before;
  }
  req_init(game);
  g2d_req_init(game, 1);
  req_end(game);
  EXPECT_EQ(game.end_cam_layer, 1);
  for (int layer = 1; layer < 4; ++layer) {
    fillRect(game, 0, 0, 5, 5);
    req_flush(game);
    // Opens the next layer after each flush, so the loop ends on layer 4 with nothing drawn in it.
    // That is why req_end reports 3, the last layer used.
    g2d_req_init(game, 1);
  }
  EXPECT_EQ(game.cam_layer, 4);
  req_end(game);
  EXPECT_EQ(game.end_cam_layer, 3);
  req_init(game);
  EXPECT_EQ(std::tuple(game.cam_layer, game.req_cnt, game.g3d_req_cnt), std::tuple(1, 0, 0));
  for (int layer = 2; layer <= 11; ++layer) {
    EXPECT_FALSE(game.gcam_tbl[layer]->active()) << layer;
    EXPECT_FALSE(game.gobj2d_tbl[layer]->active()) << layer;
  }
  EXPECT_TRUE(game.gcam_tbl[1]->active());
}

TEST_F(RendererTest, AVertexLiesThreeDeeperForEachRequest) {
  game.draw_ofx = 125;
  game.req_cnt = 7;
  Corners<engine::Vec3> vert{};
  // draw_ofx shifts x only, so 1 becomes 126 and 7 becomes 132. Depth is three per request already
  // queued: 7 * 3 = 21.
  set_vert(game, vert, 1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_FLOAT_EQ(vert[0].x, 126);
  EXPECT_FLOAT_EQ(vert[0].y, 2);
  EXPECT_FLOAT_EQ(vert[3].x, 132);
  EXPECT_FLOAT_EQ(vert[3].y, 8);
  for (const auto& corner : vert) EXPECT_FLOAT_EQ(corner.z, 21);
}

TEST_F(RendererTest, TheDarkeningHoldsHalfWhileLocked) {
  game.screen_ofx = 125;
  game.screen_ofy = 0;
  game.screen_width = 1386;
  ResetClip(game);
  app.backMeshAlphaLockTime = 3;
  // Each pass uses up one unit of the lock. While any is left, the requested 200 is replaced by
  // 127, half of 255 rounded down; the fourth pass gets its 200.
  for (const int expected : {127, 127, 127, 200}) {
    req_init(game);
    g2d_req_init(game, 1);
    // Gives layer 1 some content, so the darkening has to open layer 2 and is the single request
    // there.
    fillRect(game, 0, 0, 5, 5);
    back_mesh_draw(game, 200);
    EXPECT_EQ(game.cam_layer, 2);
    ASSERT_EQ(game.req_cnt, 1);
    EXPECT_EQ(std::lround(game.req_col[0][0].a * 255), expected);
    EXPECT_FLOAT_EQ(game.req_col[0][0].r, 0);
    EXPECT_EQ(AreaOf(0), (RectInt{static_cast<int>(game.draw_ofx) - 125, 0, 1386, 640}));
  }
  EXPECT_EQ(app.backMeshAlphaLockTime, 0);
}

TEST_F(RendererTest, TheLayerCamerasAreSetUpForTheWholeScreenOrAViewport) {
  // This reference, like the one to the transform below, stays bound across the calls, so the
  // later checks rely on g2d_camera_init changing the one camera in place.
  const engine::Camera& camera = *game.gcamComp;
  g2d_camera_init(game, 2);
  EXPECT_FLOAT_EQ(camera.depth, game.cam_layer);
  // One bit per layer: the camera draws nothing but its own layer.
  EXPECT_EQ(camera.culling_mask, 1u << game.cam_layer);
  EXPECT_TRUE(camera.orthographic);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 160);
  EXPECT_FLOAT_EQ(camera.near_plane, 0.3f);
  EXPECT_FLOAT_EQ(camera.far_plane, 5501);
  const engine::Transform& place = game.gcam->transform();
  EXPECT_FLOAT_EQ(place.Position().x, game.disp_width / 2);
  EXPECT_FLOAT_EQ(place.Position().y, game.disp_height / 2);
  EXPECT_FLOAT_EQ(place.Position().z, 4750);
  EXPECT_EQ(place.Rotation(), (engine::Quat{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(game.gcam_keepCamPosX[game.cam_layer], game.disp_width / 2);
  const float scale = game.view_scale;

  game.screen_rotate = 1;
  g2d_camera_init(game, 1);
  EXPECT_EQ(place.Rotation(), (engine::Quat{0, 1, 0, 0}));

  // screen_rotate is still 1 here, yet the viewport camera gets the same rotation as before it was
  // set. view_scale must also keep the value saved above.
  g2d_camera_init(game, 2, 100, 50, 400, 300, 0, 200, 320, 240);
  EXPECT_EQ(place.Rotation(), (engine::Quat{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(camera.orthographic_size, 50);
  EXPECT_FLOAT_EQ(place.Position().x, 320);
  EXPECT_FLOAT_EQ(place.Position().y, 240);
  EXPECT_FLOAT_EQ(place.Position().z, 2750);
  EXPECT_FLOAT_EQ(game.gcam_keepCamPosY[game.cam_layer], 240);
  EXPECT_FLOAT_EQ(game.view_scale, scale);
  EXPECT_FLOAT_EQ(camera.far_plane, 5501);
  game.screen_rotate = 0;
}

TEST_F(RendererTest, TheBattleCameraIsReachedThroughTheRenderer) {
  EXPECT_EQ(GetGlideCamera(game), game.iCamera.get());
  HitCameraReq(game);
}

}  // namespace
}  // namespace cathedrion
