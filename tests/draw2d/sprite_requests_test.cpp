/*
 * Checks the sprite request functions by equivalence: a sprite call and a hand-written drawImage
 * call are queued in the same frame, then requests 0 and 1 are compared field by field. The cases
 * therefore document how sprite arguments translate into quad arguments. The last calls cover
 * slots that must queue nothing.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/draw_state.h"
#include "draw2d/sprites.h"

namespace cathedrion {
namespace {

constexpr int kSlot = 100;

class SpriteRequestsTest : public DrawTest {
 protected:
  SpriteRequestsTest() {
    // Width and height differ, so a swap of the two would show in the case that draws the whole
    // picture.
    engine::Image image{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)};
    SetTexture(game, kSlot, engine::Texture::FromImage(image, engine::Filter::kPoint));
  }

  // Whether requests 0 and 1 are the same quad.
  void ExpectSameRequests(const std::string& name) {
    // A failed assertion leaves only this helper, so the loop goes on to the remaining cases; the
    // name tells which one failed.
    ASSERT_EQ(game.req_cnt, 2) << name;
    EXPECT_EQ(game.req_tno[0], game.req_tno[1]) << name;
    EXPECT_EQ(game.req_flg[0], game.req_flg[1]) << name;
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_NEAR(game.req_vert[0][corner].x, game.req_vert[1][corner].x, 1e-3) << name;
      EXPECT_NEAR(game.req_vert[0][corner].y, game.req_vert[1][corner].y, 1e-3) << name;
      EXPECT_FLOAT_EQ(game.req_uv[0][corner].x, game.req_uv[1][corner].x) << name;
      EXPECT_FLOAT_EQ(game.req_uv[0][corner].y, game.req_uv[1][corner].y) << name;
      EXPECT_EQ(game.req_col[0][corner], game.req_col[1][corner]) << name << " " << corner;
    }
  }
};

// Each sprite request is one quad request with its zoom as factors, its centre at half the
// source, the colour of its kind and the current mirror.
TEST_F(SpriteRequestsTest, EachSpriteRequestIsTheQuadItDescribes) {
  // What 0x336699 at 40 percent becomes: each channel over 255, and 40 / 100 as alpha.
  const engine::Color tint{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 0.4f};
  const engine::Color top{0.7f, 0.7f, 0.7f, 0.6f}, bottom{0.2f, 0.2f, 0.2f, 0.1f};
  const engine::Color dark{0.3f, 0.3f, 0.3f, 1}, white = engine::kWhite;
  struct Case {
    std::string name;
    std::function<void()> request, quad;
  };
  // The lambdas capture by reference, so the colours above must outlive the calls in the loop
  // below. The centre is an integer half of the source: 9 by 7 gives 4 and 3.
  const std::vector<Case> cases = {
      {"RGB",
       [&] {
         SprReqSubRGB(game, kSlot, 10, 20, 4, 2, 9, 7, 50, 50, 2.f, .5f, 30, 5, 0, 40, 0x336699);
       },
       [&] {
         drawImage(game, kSlot, 10, 20, 4, 2, 9, 7, 2, .5f, 30, 4, 3, tint, tint, tint, tint, 0, 1);
       }},
      {"RGBF",
       [&] {
         SprReqSubRGBF(game, kSlot, 10.5f, 20.25f, 4, 2, 9, 7, 0, 0, 2.f, .5f, -45, 0, 0, 40,
                       0x336699);
       },
       [&] {
         drawImage(game, kSlot, 10.5f, 20.25f, 4, 2, 9, 7, 2, .5f, -45, 4, 3, tint, tint, tint,
                   tint, 0, 1);
       }},
      {"RGB whole",
       [&] {
         // A source x of -1 selects the whole picture, 64 by 32 with centre 32, 16, and the 5s
         // after it are ignored.
         SprReqSubRGB(game, kSlot, 0, 0, -1, 5, 5, 5, 0, 0, 1.f, 1.f, 0, 0, 0, 100, 0xFFFFFF);
       },
       [&] {
         drawImage(game, kSlot, 0, 0, 0, 0, 64, 32, 1, 1, 0, 32, 16, white, white, white, white, 0,
                   1);
       }},
      {"Grad",
       [&] {
         // Zooms are percentages here: 200 and 50 become 2 and 0.5. The last four numbers are top
         // alpha, bottom alpha, top grey and bottom grey.
         SprReqSubGrad(game, kSlot, 10, 20, 4, 2, 9, 7, 0, 0, 200, 50, 90, 0, 0, 60, 10, 70, 20);
       },
       [&] {
         drawImage(game, kSlot, 10, 20, 4, 2, 9, 7, 2, .5f, 90, 4, 3, top, top, bottom, bottom, 0,
                   1);
       }},
      {"Grad opaque",
       [&] {
         // With 8192 the four corners come out opaque at grey 0.3, and the alphas and greys passed
         // leave no trace.
         SprReqSubGrad(game, kSlot, 10, 20, 4, 2, 9, 7, 0, 0, 100, 100, 0, 0, 8192, 100, 0, 100,
                       20);
       },
       [&] {
         drawImage(game, kSlot, 10, 20, 4, 2, 9, 7, 1, 1, 0, 4, 3, dark, dark, dark, dark, 8192, 1);
       }},
      {"ZoomF",
       [&] {
         SprReqSubZoomF(game, kSlot, 10, 20, 4, 2, 9, 7, 0, 0, 1.5f, 3.f, 15, 0, 0, 100, 100);
       },
       [&] {
         drawImage(game, kSlot, 10, 20, 4, 2, 9, 7, 1.5f, 3, 15, 4, 3, white, white, white, white,
                   0, 1);
       }},
      {"Req", [&] { SprReq(game, kSlot, 10, 20, 4, 2, 9, 7, 0, 0, 150, 300, 45, 0, 4096); },
       [&] {
         drawImage(game, kSlot, 10, 20, 4, 2, 9, 7, 1.5f, 3, 0, 0, 0, white, white, white, white, 0,
                   1);
       }},
  };
  // The sprite calls take the mirror from this shared field, while the quads get it as their last
  // argument, 1.
  game.shared_data.sprite_hanten_flg = 1;
  for (const auto& [name, request, quad] : cases) {
    StartFrame();
    request();
    quad();
    ExpectSameRequests(name);
  }
  StartFrame();
  // Neither a negative slot nor one the fixture gave no texture may queue a request.
  SprReqSubRGB(game, -1, 0, 0, -1, -1, -1, -1, 0, 0, 1.f, 1.f, 0, 0, 0, 100, 0);
  SprReqSubGrad(game, -1, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, 0, 100, 100, 100, 100);
  SprReqSubGrad(game, kSlot + 1, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, 0, 100, 100, 100, 100);
  EXPECT_EQ(game.req_cnt, 0);
}

}  // namespace
}  // namespace cathedrion
