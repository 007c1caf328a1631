/*
 * Compares the short pattern calls with the long calls they stand for, by recording what each one
 * requests. TakeDrawn() rounds the requests of the frame to whole numbers and starts a new frame,
 * so both sides of a comparison begin empty. Pattern places and sizes come from the app tables,
 * four numbers for each pattern, so the expected values follow the real sheets. The transform mode
 * and the mirror flag are shared state that changes later draws, and the tests that set them put
 * them back.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "pictures/cursors.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

// What one request of this frame draws, corner by corner.
struct Drawn {
  std::array<std::pair<int, int>, 4> corners, uvs;  // hundredths of a pixel, of 1/4096
  int texture, flags;
  std::array<int, 4> colour;  // r, g, b, a in 1/255
  // All fields are whole numbers by now, so tiny float differences between two ways of reaching
  // the same place do not count.
  bool operator==(const Drawn&) const = default;
  friend void PrintTo(const Drawn& drawn, std::ostream* out) {
    for (const auto& [x, y] : drawn.corners) *out << "(" << x << "," << y << ")";
    *out << " uv";
    for (const auto& [u, v] : drawn.uvs) *out << "(" << u << "," << v << ")";
    *out << " tex " << drawn.texture << " flags " << drawn.flags << " rgba";
    for (const int c : drawn.colour) *out << " " << c;
  }
};

class PatternFormsTest : public DrawTest {
 protected:
  std::vector<Drawn> TakeDrawn() {
    std::vector<Drawn> drawn;
    for (int i = 0; i < game.req_cnt; ++i) {
      Drawn one{};
      for (int corner = 0; corner < 4; ++corner) {
        one.corners[corner] = {static_cast<int>(std::lround(game.req_vert[i][corner].x * 100)),
                               static_cast<int>(std::lround(game.req_vert[i][corner].y * 100))};
        one.uvs[corner] = {static_cast<int>(std::lround(game.req_uv[i][corner].x * 4096)),
                           static_cast<int>(std::lround(game.req_uv[i][corner].y * 4096))};
      }
      // One corner's colour is enough as long as a pattern is drawn in a single colour.
      const auto& col = game.req_col[i][0];
      one.colour = {
          static_cast<int>(std::lround(col.r * 255)), static_cast<int>(std::lround(col.g * 255)),
          static_cast<int>(std::lround(col.b * 255)), static_cast<int>(std::lround(col.a * 255))};
      one.texture = game.req_tno[i];
      one.flags = game.req_flg[i];
      drawn.push_back(one);
    }
    StartFrame();
    return drawn;
  }

  // A loaded pattern of odd width and height, for the halving rules.
  int OddPattern() const {
    for (int ptn = 0; ptn < kPatternCount; ++ptn) {
      // Skips sheets that are not loaded, because drawing from them makes no request and every
      // comparison would be between empty lists.
      if (app.img_type_tbl[app.all_idx[ptn]] != 1) continue;
      // The four table entries are x, y, width and height, so 2 and 3 are the size.
      if (app.all_ptn[4 * ptn + 2] % 2 == 1 && app.all_ptn[4 * ptn + 3] % 2 == 1) return ptn;
    }
    return -1;
  }
};

TEST_F(PatternFormsTest, ShorthandsAreTheirLongForms) {
  const int odd = OddPattern();
  ASSERT_NE(odd, -1);
  const int width = app.all_ptn[4 * odd + 2];
  const int height = app.all_ptn[4 * odd + 3];
  constexpr int p = ptn::kCursor;
  using Draw = std::function<void()>;
  struct Case {
    const char* name;
    // Active during both draws. A short form that handled the transform differently from its long
    // form would give different corners.
    int trans_mode;
    Draw form, expansion;
  };
  // Halving always rounds down, after the zoom. With a width of 29, a centred pattern moves left
  // by 14, but at a zoom of 200 it moves by 200 * 29 / 200 = 29 and not by 28. In drawTex3D_old
  // the 5 and the 9 have no effect, mode 1 means half alpha, mode 2 sets the flag 4096, and the
  // argument before the 9 mirrors the picture. A clip at x 15 takes 5 pixels from a pattern at 10:
  // it starts at 15, reads 5 further in and is 5 narrower.
  const Case cases[] = {
      {"draw_ptn2", 6, [&] { draw_ptn2(game, p, 10, 20); },
       [&] { draw_ptn_sub(game, p, 10, 20, 100, 100, 0); }},
      {"draw_ptn_half", 1, [&] { draw_ptn_half(game, p, 10, 20); },
       [&] { draw_ptn_sub(game, p, 10, 20, 50, 50, 0); }},
      {"draw_ptn_center", 0, [&] { draw_ptn_center(game, odd, 100, 20); },
       [&] { draw_ptn_sub(game, odd, 100 - width / 2, 20, 100, 100, 0); }},
      {"draw_ptn brightness", 6, [&] { draw_ptn(game, p, 10, 20, 150, 80, 60); },
       [&] { draw_ptn_sub2(game, p, 10, 20, 150, 80, 0, 100, 60, 0, 0, 0, 0, 0, 0); }},
      {"draw_ptn_center zoomed", 0, [&] { draw_ptn_center(game, odd, 100, 20, 200, 50, 70, 60); },
       [&] { draw_ptn_sub2(game, odd, 100 - 200 * width / 200, 20, 200, 50, 0, 70, 60); }},
      {"draw_ptn_center both", 0, [&] { draw_ptn_center(game, odd, 100, 50, 60); },
       [&] { draw_ptn_sub2(game, odd, 100 - width / 2, 50 - height / 2, 100, 100, 0, 100, 60); }},
      {"draw_ptn_sub_rgb", 5, [&] { draw_ptn_sub_rgb(game, p, 10, 20, 120, 90, 0, 0x336699, 70); },
       [&] { draw_ptn_sub_rgbF(game, p, 10, 20, 120, 90, 0, 0x336699, 70); }},
      {"drawTex3D_old", 6, [&] { drawTex3D_old(game, p, 10, 20, 5, 0, 150, 30, 0, 9); },
       [&] { draw_ptn_sub2(game, p, 10, 20, 150, 150, 0, 100, 100, 0, 0, 0, 0, 30, 0); }},
      {"drawTex3D_old half", 0, [&] { drawTex3D_old(game, p, 10, 20, 5, 1, 150, 30, 0, 9); },
       [&] { draw_ptn_sub2(game, p, 10, 20, 150, 150, 0, 50, 100, 0, 0, 0, 0, 30, 0); }},
      {"drawTex3D_old add", 0, [&] { drawTex3D_old(game, p, 10, 20, 5, 2, 150, 30, 0, 9); },
       [&] { draw_ptn_sub2(game, p, 10, 20, 150, 150, 4096, 100, 100, 0, 0, 0, 0, 30, 0); }},
      {"drawTex3D_old mirrored", 0, [&] { drawTex3D_old(game, p, 10, 20, 5, 0, 100, 0, 1, 9); },
       [&] {
         // The long form takes mirroring from this shared flag, so it is set and cleared by hand
         // here; the short form must do both itself.
         game.shared_data.sprite_hanten_flg = 1;
         draw_ptn_sub2(game, p, 10, 20, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
         game.shared_data.sprite_hanten_flg = 0;
       }},
      {"draw_ptn_clip short", 0, [&] { draw_ptn_clip(game, p, 10, 20, 15, 0, 200, 200, 70); },
       [&] { draw_ptn_sub2(game, p, 15, 20, 100, 100, 0, 70, 100, 5, 0, -5, 0, 0, 0); }},
  };
  for (const auto& [name, trans_mode, form, expansion] : cases) {
    app.trans_mode = static_cast<int16_t>(trans_mode);
    form();
    // A flag left on would mirror the next sprite that is drawn.
    EXPECT_EQ(game.shared_data.sprite_hanten_flg, 0) << name;
    const auto drawn = TakeDrawn();
    expansion();
    EXPECT_EQ(drawn, TakeDrawn()) << name;
    // Guards against two empty lists passing as equal.
    EXPECT_EQ(drawn.size(), 1u) << name;
  }
  app.trans_mode = 0;
}

// A tinted sprite that is not opaque hands its flag on as it is.
TEST_F(PatternFormsTest, TintedPatternsTakeTheirBlend) {
  constexpr int p = ptn::kCursor;
  struct Case {
    // The alpha the caller gives and the one that is used. They differ when the blend brings its
    // own.
    int alpha_flg, given_alpha, alpha, flags;
  };
  // The alpha for kBlendRequestedAlpha, which overrides the 80 that is passed.
  app.draw_req_alpha = 30;
  // The half blend turns 80 into 50. The additive flag gives 4097 when the sprite is not opaque,
  // but 17 at a full 100, so the opaque case is the one with a flag of its own.
  for (const auto [alpha_flg, given_alpha, alpha, flags] :
       {Case{Def::SPR_BLEND_HALF, 80, 50, 1},
        {Def::SPR_BLEND_ADD, 80, 80, 4097},
        {Def::SPR_BLEND_ADD, 100, 100, 17},
        {kBlendRequestedAlpha, 80, 30, 1},
        {Def::SPR_BLEND_LIGHT_OFF, 80, 80, 1}}) {
    draw_ptn_sub_rgb(game, p, 10, 20, 100, 100, alpha_flg, 0x336699, given_alpha);
    const auto drawn = TakeDrawn();
    // An untinted draw supplies the expected corners and texture places; colour and flags are then
    // replaced by the tinted values.
    draw_ptn_sub2(game, p, 10, 20, 100, 100, 0, alpha, 100);
    auto expected = TakeDrawn();
    ASSERT_EQ(expected.size(), 1u);
    // The tint 0x336699 replaces the colour of all three channels, and an alpha of 80 percent
    // becomes 204 of 255.
    expected[0].colour = {0x33, 0x66, 0x99, static_cast<int>(std::lround(alpha * 2.55f))};
    expected[0].flags = flags;
    EXPECT_EQ(drawn, expected) << alpha_flg << " " << given_alpha;
  }
}

TEST_F(PatternFormsTest, AReducedSheetIsReadAtItsReducedSize) {
  constexpr int p = ptn::kCursor;
  const int x = app.all_ptn[4 * p], y = app.all_ptn[4 * p + 1];
  const int w = app.all_ptn[4 * p + 2], h = app.all_ptn[4 * p + 3];
  const int texture = game.shared_data.all_img[app.all_idx[p]];
  const float tw = game.tex_width[texture], th = game.tex_height[texture];
  struct Case {
    int zoom, k;
  };
  // k is the zoom divided by 100 and rounded down, and the sheet is read as if shrunk by it. The
  // division comes before the zoom and loses the fraction: a width of 28 at 300 gives 28 / 3 = 9
  // and then 27, not 84, on a sheet read at a third.
  for (const auto [zoom, k] : {Case{150, 1}, {200, 2}, {300, 3}}) {
    draw_ptn_zoom(game, p, 10, 20, zoom);
    ASSERT_EQ(game.req_cnt, 1) << zoom;
    EXPECT_EQ(AreaOf(0), (RectInt{10, 20, w / k * zoom / 100, h / k * zoom / 100})) << zoom;
    EXPECT_NEAR(game.req_uv[0][0].x, (x / k) / tw, 1e-5) << zoom;
    // Texture places count from the bottom up while the sheet's y counts from the top, hence the 1
    // minus.
    EXPECT_NEAR(game.req_uv[0][0].y, 1 - (y / k) / th, 1e-5) << zoom;
    EXPECT_EQ(game.req_tno[0], texture);
    StartFrame();
  }
  draw_ptn_zoom(game, p, 10, 20, 50);
  // Below 100 the divisor would be 0. Either nothing is requested or what is requested has no
  // width.
  for (int i = 0; i < game.req_cnt; ++i) EXPECT_EQ(AreaOf(i).width, 0);
}

TEST_F(PatternFormsTest, AClippedPatternKeepsWhatLiesInsideBeforeZooming) {
  constexpr int p = ptn::kCursor;
  const int w = app.all_ptn[4 * p + 2], h = app.all_ptn[4 * p + 3];
  // Sticking out on every side of the rectangle, at double size.
  draw_ptn_clip(game, p, 90, 80, 200, 200, 0, 60, 70, 95, 90, w - 10, h - 15);
  const auto drawn = TakeDrawn();
  draw_ptn_sub2(game, p, 95, 90, 200, 200, 0, 60, 70, 5, 10, -10, -15, 0, 0);
  EXPECT_EQ(drawn, TakeDrawn());
  // Only on the right.
  draw_ptn_clip(game, p, 100, 80, 100, 100, 0, 100, 100, 0, 0, 110, 640);
  const auto right = TakeDrawn();
  draw_ptn_sub2(game, p, 100, 80, 100, 100, 0, 100, 100, 0, 0, 10 - w, 0, 0, 0);
  EXPECT_EQ(right, TakeDrawn());
}

TEST_F(PatternFormsTest, AnUnloadedPatternDrawsNothingAndLeavesTheMirrorFlag) {
  EXPECT_EQ(get_ptn_width(game, ptn::kCursor, 150), 150 * app.all_ptn[4 * ptn::kCursor + 2] / 100);
  // The cursor's sheet, as if it were released.
  const int unloaded = ptn::kCursor;
  const int slot = app.all_idx[unloaded];
  // Both signs of a loaded sheet are taken away: its type and its texture number.
  app.img_type_tbl[slot] = 0;
  game.shared_data.all_img[slot] = -1;
  EXPECT_EQ(get_ptn_width(game, unloaded), 0);
  EXPECT_EQ(get_ptn_height(game, unloaded, 150), 0);
  const std::function<void()> forms[] = {
      [&] { draw_ptn2(game, unloaded, 0, 0); },
      [&] { draw_ptn_half(game, unloaded, 0, 0); },
      [&] { draw_ptn_center(game, unloaded, 0, 0); },
      [&] { draw_ptn_sub_rgb(game, unloaded, 0, 0, 100, 100, 0, 0, 100); },
      [&] { draw_ptn_zoom(game, unloaded, 0, 0, 100); },
      [&] { draw_ptn(game, unloaded, 0, 0, 100, 100, 100); },
      [&] { draw_ptn_clip(game, unloaded, 0, 0, 0, 0, 500, 500, 100); },
      [&] { drawTex3D_old(game, unloaded, 0, 0, 0, 0, 100, 0, 0, 0); },
  };
  for (const auto& form : forms) {
    // Set anew for each form, so that every one of them is tried with a mirror request pending.
    game.shared_data.sprite_hanten_flg = 1;
    form();
    EXPECT_EQ(game.req_cnt, 0);
  }
  game.shared_data.sprite_hanten_flg = 1;
  draw_ptn2(game, unloaded, 0, 0);
  // A draw that stops early does not use up the flag, so the caller still finds it set and has to
  // clear it.
  EXPECT_EQ(game.shared_data.sprite_hanten_flg, 1);
  game.shared_data.sprite_hanten_flg = 0;
}

TEST_F(PatternFormsTest, AReducedDrawFromNoSlotDrawsNothing) {
  // The -1 stands where other calls give the horizontal size in percent, and it leads to no
  // request.
  draw_ptn_sub(game, ptn::kCursor, 10, 20, -1, 100);
  EXPECT_EQ(game.req_cnt, 0);
}

}  // namespace
}  // namespace cathedrion
