/*
 * Checks the larger window pieces by drawing each one, then drawing by hand the fills and windows
 * it should consist of, and comparing the two lists of requests. TakeDrawn returns a frame's
 * requests and starts the next frame, so it has to be called between the two drawings. The button
 * tests also check the returned offset or scale and the touch area registered for the key. The
 * remaining tests cover the insets that the device flags give and how the conversation window
 * follows them.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/window_pieces.h"
#include "platform/input/key_ids.h"

namespace cathedrion {
namespace {

// What one request of this frame draws, enough to tell two drawings apart.
struct Drawn {
  RectInt area;
  // u and v belong to the request's first corner and are counted in 4096ths, so tiny float
  // differences do not make two equal drawings unequal.
  int texture, u, v, flags;
  // Alpha sits in the top byte above the rgb: black at 0.8 becomes 0xCC000000.
  uint32_t argb;
  bool operator==(const Drawn&) const = default;
  friend void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << drawn.area.x << "," << drawn.area.y << " " << drawn.area.width << "x"
         << drawn.area.height << " tex " << drawn.texture << " uv " << drawn.u << "," << drawn.v
         << " flags " << drawn.flags << " " << std::hex << drawn.argb << std::dec;
  }
};

class WindowPiecesTest : public DrawTest {
 protected:
  std::vector<Drawn> TakeDrawn() {
    std::vector<Drawn> drawn;
    for (int i = 0; i < game.req_cnt; ++i) {
      const auto& col = game.req_col[i][0];
      drawn.push_back({AreaOf(i), game.req_tno[i],
                       static_cast<int>(std::lround(game.req_uv[i][0].x * 4096)),
                       static_cast<int>(std::lround(game.req_uv[i][0].y * 4096)), game.req_flg[i],
                       static_cast<uint32_t>(std::lround(col.a * 255)) << 24 |
                           static_cast<uint32_t>(ColorChgHexadecimal(col))});
    }
    StartFrame();
    return drawn;
  }
};

TEST_F(WindowPiecesTest, ShadowsAndPlatesAreTheirWindows) {
  using Draw = std::function<void()>;
  struct Case {
    const char* name;
    Draw piece, expansion;
  };
  const Case cases[] = {
      {"window_kage", [&] { window_kage(game, 100, 100, 50, 20); },
       [&] {
         // The shadow lies 3 pixels right and down. The bottom strip runs from 103 to 153 and
         // takes the corner; the side strip is 20 - 3 = 17 high and stops at 120, so the two
         // translucent strips never overlap and darken.
         fillRectRGB(game, 103, 120, 50, 3, 0xCC000000);
         fillRectRGB(game, 150, 103, 3, 17, 0xCC000000);
       }},
      {"window_kage mode", [&] { window_kage(game, 100, 100, 50, 20, 7); },
       [&] {
         // The same strips as without the extra argument.
         fillRectRGB(game, 103, 120, 50, 3, 0xCC000000);
         fillRectRGB(game, 150, 103, 3, 17, 0xCC000000);
       }},
      {"draw_win_fill_kage 100", [&] { draw_win_fill_kage(game, 100, 100, 50, 20, 9, 100); },
       [&] {
         // Here the side strip is drawn first and takes the corner, so the bottom one is 50 - 3 =
         // 47 wide. The order matters because the lists are compared in order.
         fillRectRGB(game, 150, 103, 3, 20, 0x7F000000);
         fillRectRGB(game, 103, 120, 47, 3, 0x7F000000);
       }},
      {"draw_win_fill_kage 50", [&] { draw_win_fill_kage(game, 100, 100, 50, 20, 9, 50); },
       [&] {
         // Half of the alpha for 100, rounded down: 0x7F is 127 and 0x3F is 63.
         fillRectRGB(game, 150, 103, 3, 20, 0x3F000000);
         fillRectRGB(game, 103, 120, 47, 3, 0x3F000000);
       }},
      {"draw_win_kage", [&] { draw_win_kage(game, 100, 100, 200, 80, 2, 90); },
       [&] { window_draw(game, 103, 103, 200, 80, 2, 3, 0, 45, 0); }},
      {"draw_win_kage2", [&] { draw_win_kage2(game, 100, 100, 200, 80, 2, 90); },
       [&] { window_draw(game, 103, 103, 200, 80, 2, 1, 0, 45, 0); }},
      {"window_kageF", [&] { window_kageF(game, 100.5f, 100, 200, 80, 0x10); },
       [&] { window_drawF(game, 100.5f, 100, 200, 80, 0x10, 0, 0, 50); }},
      {"name_window_draw", [&] { name_window_draw(game, 40, 456); },
       [&] { window_draw(game, 40, 456, 352, 42, 2, 1, 100, 100, 0); }},
  };
  for (const auto& [name, piece, expansion] : cases) {
    piece();
    const auto drawn = TakeDrawn();
    expansion();
    EXPECT_EQ(drawn, TakeDrawn()) << name;
    // Two empty lists would be equal too, so this makes sure that something was drawn.
    EXPECT_FALSE(drawn.empty()) << name;
  }
}

TEST_F(WindowPiecesTest, AWindowButtonSinksOntoItsShadowWhileHeld) {
  constexpr int kKey = KEY_DIR_0;
  struct Case {
    bool held;
    int nonKageFlg, sunk;
  };
  // Only the lowest bit of nonKageFlg leaves the shadow out, which is why 1 and 3 act alike. Being
  // held sinks the window by 3 pixels with or without a shadow.
  for (const auto [held, nonKageFlg, sunk] :
       {Case{false, 0, 0}, {true, 0, 3}, {true, 1, 3}, {false, 3, 0}}) {
    app.joy = held ? KeyBit(kKey) : 0;
    app.joyTrg = 0;
    const int answer = draw_win_cur_area(game, 100, 50, 200, 48,
                                         window_style::kButton | window_style::kHighlighted, 1, 90,
                                         80, kKey, 4, -8, 6, 16, nonKageFlg);
    EXPECT_EQ(answer, sunk);
    // The four offsets are added to the window's own values: 100 + 4, 50 - 8, 200 + 6 and 48 + 16.
    // The touch area does not sink with the window.
    EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{104, 42, 206, 64}));
    EXPECT_EQ(app.sys_key_req_hosei_flg, 1);
    const auto drawn = TakeDrawn();
    // The shadow sits where the sunk window lands, takes half of the alpha of 80 and drops the
    // highlight. It comes before the window so that the window covers it.
    if (!(nonKageFlg & 1)) window_draw(game, 103, 53, 200, 48, window_style::kButton, 1, 0, 40, 0);
    window_draw(game, 100 + sunk, 50 + sunk, 200, 48,
                window_style::kButton | window_style::kHighlighted, 1, 90, 80, 0);
    EXPECT_EQ(drawn, TakeDrawn()) << held << nonKageFlg;
  }
  // The shorter forms: the key area is the window's, or the alpha is 100.
  app.joy = 0;
  draw_win_cur_area(game, 100, 50, 200, 48, window_style::kButton, 1, 90, kKey, 1, 2, 3, 4, 0);
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{101, 52, 203, 52}));
  const auto drawn = TakeDrawn();
  // Without an alpha argument the window is drawn at 100, so its shadow gets 50.
  window_draw(game, 103, 53, 200, 48, window_style::kButton, 1, 0, 50, 0);
  window_draw(game, 100, 50, 200, 48, window_style::kButton, 1, 90, 100, 0);
  EXPECT_EQ(drawn, TakeDrawn());
}

TEST_F(WindowPiecesTest, AZoomWindowShrinksAboutItsCentre) {
  constexpr int kKey = KEY_DIR_0;
  app.joy = KeyBit(kKey);
  app.joyTrg = 0;
  // While the key is held the window is drawn at 80 percent, and that figure is returned.
  EXPECT_EQ(drawZoomWindow(game, 100, 100, 200, 50, 100, kKey), 80);
  // The touch area keeps the full size, so it does not shrink under the finger.
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{100, 100, 200, 50}));
  auto drawn = TakeDrawn();
  // 200 x 50 at 80 percent is 160 x 40, and half of what is lost on each axis, 20 and 5, moves the
  // corner to (120, 105).
  window_draw(game, 120, 105, 160, 40, 0x80, 1, 100, 100, 0);
  EXPECT_EQ(drawn, TakeDrawn());
  EXPECT_EQ(drawZoomWindow(game, 100, 100, 200, 50, 60, 0), 100);
  EXPECT_THAT(app.zoom_ofs, testing::ElementsAre(0, 0));
  drawn = TakeDrawn();
  window_draw(game, 100, 100, 200, 50, 0x80, 1, 60, 100, 0);
  EXPECT_EQ(drawn, TakeDrawn());
}

TEST_F(WindowPiecesTest, SafeAreaInsetsFollowTheDeviceFlags) {
  struct Case {
    bool iphone, sh, kadomaru;
    int kadomaru_x, center_x, center_y, ofs_y;
  };
  // The is701SH flag adds 30 to the centre inset, 54 to 84, but only together with iphoneX. The
  // vertical insets depend on iphoneX alone, and kadomaruFlg alone decides the first value.
  for (const auto& [iphone, sh, kadomaru, kadomaru_x, center_x, center_y, ofs_y] :
       {Case{false, false, false, 0, 0, 0, 0},
        {true, true, true, 54, 84, 25, 60},
        {true, false, true, 54, 54, 25, 60},
        {false, false, true, 54, 0, 0, 0},
        {false, true, false, 0, 0, 0, 0}}) {
    game.iphoneX = iphone;
    game.is701SH = sh;
    game.kadomaruFlg = kadomaru;
    EXPECT_EQ(IsIPhoneXMode(game), iphone);
    EXPECT_EQ(kadomaruCenterOfsXGet(game), kadomaru_x);
    EXPECT_EQ(iPhoneXCenterOfsXGet(game), center_x);
    EXPECT_EQ(iPhoneXCenterOfsYGet(game), center_y);
    EXPECT_EQ(iPhoneXOfsYGet(game), ofs_y);
  }
  EXPECT_FALSE(IsScreenRate3x2());
  EXPECT_FALSE(IsScreenRate8x5(game));
}

TEST_F(WindowPiecesTest, AConversationGroundReachesHigherInTheSafeArea) {
  game.screen_ofx = 125;
  game.screen_width = 1386;
  ResetClip(game);
  for (const bool safe_area : {false, true}) {
    game.iphoneX = safe_area;
    msg_window_draw(game, -125, 494, 3);
    const auto drawn = TakeDrawn();
    // In the safe area the top moves up by 18 and the height grows by 18, so the bottom edge stays
    // at 640: 494 + 146 = 476 + 164.
    window_draw(game, -125, safe_area ? 476 : 494, 1386, safe_area ? 164 : 146, 4, 2, 100, 100, 0);
    EXPECT_EQ(drawn, TakeDrawn()) << safe_area;
  }
  game.iphoneX = false;
}

}  // namespace
}  // namespace cathedrion
