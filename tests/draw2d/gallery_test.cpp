// Draws every skin, digit set and gauge. The pictures are left in the folder of temporary files
// (TEST_TMPDIR when it is set).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include "data/number_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/materials.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/shapes.h"
#include "draw2d/sprites.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "pictures/status_icons.h"

namespace cathedrion {
namespace {

// Each gallery is one frame: the constructor lays the backdrop and the text state, the test draws
// over it, and Save ends the frame. The pictures are for the eye; a gallery fails by itself when
// an asset is missing.
class GalleryTest : public DrawTest {
 protected:
  GalleryTest() {
    // The base constructor has already loaded the sheets and started the frame, so this is the
    // first request and everything else lies over it.
    fillRectGradationRGB(game, 0, 0, kScreenWidth, kScreenHeight, 0x4A5A78, 0x2A2440, 100, 100, 0);
    __setColor(game, color::kWhite);
    setFont(game, 0, 18);
  }

  void Save(const std::string& name) {
    // Show flushes and ends the frame, so nothing can be added to a picture after Save without a
    // new StartFrame.
    const engine::Bytes png = engine::EncodePng(Show());
    std::filesystem::create_directories(testing::TempDir());
    // Binary mode keeps the PNG bytes from being changed by newline translation.
    std::ofstream(testing::TempDir() + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Checked after rendering, so that assets asked for while the frame is shown are counted too.
    EXPECT_THAT(engine_->missing_assets(), testing::IsEmpty());
  }
};

TEST_F(GalleryTest, EveryWindowStyleHasItsPictures) {
  using namespace window_style;
  int count = 0;
  for (const int style :
       {kGeneral, kPanel, kDimPanel, kInset, kBalloon | kWithTail, kOutline, kPlaque}) {
    // Four windows to a row, 196 apart, which leaves 11 pixels between windows 185 wide. The
    // seventh style, count 6, falls in column 2 of row 1, at 404, 124.
    const int x = 12 + count % 4 * 196, y = 12 + count / 4 * 112;
    window_draw(game, x, y, 185, 90, style, back_fill::kOnce, 100, 100, x + 35);
    // Half the width, 185 / 2 = 92, and for 18-pixel text (90 - 18) / 2 = 36 centre the label in
    // the window.
    drawString_sub(game, u"迷宮の鐘が鳴る", x + 92, y + 36, text_style::kCentred);
    ++count;
  }
  window_draw(game, 790, 24, 335, 178, kOrnamentedBar);
  drawString_sub(game, u"カードの説明", 957, 60, text_style::kCentred);
  window_draw(game, 40, 250, 500, 53, kStrip);
  drawString_sub(game, u"帯の上の見出し", 290, 267, text_style::kCentred);
  window_draw(game, 600, 250, 500, 200, kGeneral | kHighlighted);
  drawString_sub(game, u"大きな窓の角は伸びない", 850, 340, text_style::kCentred);
  msg_window_draw(game, 0, 494, 0);
  name_window_draw(game, 40, 456);
  // Colour and font are shared state that the string calls read, so the black 24-pixel setting for
  // the name plate must be undone before the lines below it.
  __setColor(game, color::kBlack);
  setFont(game, 0, 24);
  drawString_sub(game, u"語り部", 216, 464, text_style::kCentred);
  __setColor(game, color::kWhite);
  setFont(game, 0, 18);
  drawString(game, u"十八ピクセルの文章です。魔法陣の奥、薔薇窓の光が騎士を導く。ABC xyz 0123 ｶﾀｶﾅ",
             60, 524);
  drawSikiriLine(game, 60, 556, 700);
  drawStringLabel(game, u"体力%0最大%魔力%2強化", 60, 574);
  Save("cathedrion-windows.png");
}

// Each bar is as high as its pictures: the bar pieces are not stretched upwards.
TEST_F(GalleryTest, EveryBarStyleHasItsPictures) {
  using namespace window_style;
  struct Bar {
    int style, height;
  };
  // The order fixes the layout: four to a row, with styles of one height range together. A row of
  // bars needs up to 84 pixels, a row of key caps or buttons 48.
  constexpr auto kBars = std::to_array<Bar>({
      {kBar, 76},
      {kWideBar, 76},
      {kChoiceBar, 76},
      {kLitChoiceBar, 76},
      {kTab, 84},
      {kDimTab, 84},
      {kBar | kOpenLeft, 76},
      {kBar | kOpenRight, 76},
      {kKeyCap, 48},
      {kLitKeyCap, 48},
      {kAnswer, 48},
      {kAnswer | kHighlighted, 48},
      {kButton, 48},
      {kButton | kHighlighted, 48},
  });
  for (int i = 0; i < std::ssize(kBars); ++i) {
    const auto [style, height] = kBars[i];
    // Fourteen styles fill rows 0 to 3. A seventeenth style would need a fifth row top here, or
    // the index i / 4 would run past the array.
    constexpr std::array kRowTops = {16, 120, 232, 310};
    const int x = 40 + i % 4 * 272, y = kRowTops[i / 4];
    draw_win_cur_area(game, x, y, 240, height, style, back_fill::kOnce, 100, 100, 0, 0);
    // The 18-pixel label is centred by height: 29 pixels down in a bar of 76, 33 in a tab of 84,
    // 15 in a button of 48.
    drawString_sub(game, u"カードを選ぶ", x + 120, y + (height - 18) / 2,
                   text_style::kCentred | text_style::kOutline);
  }
  drawZoomWindow(game, 40, 400, 300, 76, 100, 0);
  drawString_sub(game, u"押すと縮む", 190, 429, text_style::kCentred | text_style::kOutline);
  draw_ptn_key(game, u"決定", 420, 410, 0, 0, 1, 0);
  // The on-screen buttons, then the pad at rest and held in each direction.
  app_image_load(game);
  for (int image = 0; image <= 10; ++image) {
    const int texture = game.shared_data.sys_tex_font[image];
    // Stops the test at once, since a negative texture number must not index tex_width below.
    ASSERT_GE(texture, 0) << image;
    const auto white = engine::kWhite;
    // One factor for both axes brings each picture to 96 pixels wide and keeps its proportions. At
    // steps of 100 the last one ends at 20 + 1000 + 96 = 1116, still on the screen.
    const float scale = 96.0f / game.tex_width[texture];
    drawImage(game, texture, 20 + 100 * image, 520, 0, 0, game.tex_width[texture],
              game.tex_height[texture], scale, scale, 0, 0, 0, white, white, white, white, 0, 0);
  }
  Save("cathedrion-bars.png");
}

TEST_F(GalleryTest, EveryDigitSetAndGaugeHasItsPictures) {
  window_draw(game, 8, 8, 1120, 400, window_style::kGeneral);
  // The codes that each set has pictures for; the middle set tints all ten, unsigned past 5.
  constexpr std::array kSignedCodes = {digit_color::kWhite, digit_color::kRed, digit_color::kBlue,
                                       digit_color::kGreen, digit_color::kDark};
  for (int set = digit_set::kMiddle; set <= digit_set::kExtraLarge; ++set) {
    for (int column = 0; column < std::ssize(kSignedCodes); ++column) {
      // The number holds all ten digits and still fits 32 bits. The sign alternates from set to
      // set, so both signs appear in the picture.
      draw_kazu_img_fugou(game, set % 2 ? -1234567890 : 1234567890, 1, 200 + 220 * column,
                          40 + 30 * set, kSignedCodes[column], set, 100);
    }
  }
  for (int code = digit_color::kYellow; code < std::ssize(GDAT::ptn_col_tbl); ++code) {
    if (code == digit_color::kDark) continue;
    // The column closes the gap of the skipped code: 4 gives column 0, 6 gives 6 - 4 - 1 = 1, and
    // 9 gives column 4, at x 1080.
    draw_kazu_img(game, 1234567890, 1, 200 + 220 * (code - 4 - (code > 5)), 220, code,
                  digit_set::kMiddle, 0, 100);
  }
  for (const int kind : {gauge::kHitPoints, gauge::kMagic, gauge::kLevel})
    stat_gauge_draw(game, 3 - kind, 3, 50, 262 + 24 * kind, kind, 240, 100);
  vol_gage_draw(game, 60, 100, 340, 272, 240);
  __setColor(game, color::kWhite);
  draw_kazu_str_slash(game, 12, 345, 720, 276, digit_width::kHalf, text_style::kOutline, 10, 3);
  draw_ptn_key(game, u"決定", 780, 262, 0, 0, 1, 0);
  fillCirclePoly2(game, 40, 40, 1040, 292, 0, 0x2262B8, 0xFFD75E, 0, 300, 0);
  drawCirclePoly(game, 46, 46, 1040, 292, 0, color::kWhite, 0, 342, 0);
  // Relies on the status icons being numbered without gaps from the first to the last.
  for (int icon = ptn::kStatusPoison; icon <= ptn::kStatusBound; ++icon)
    draw_ptn(game, icon, 50 + 48 * (icon - ptn::kStatusPoison), 346);

  constexpr auto kQuestion =
      std::to_array<std::u16string_view>({u"リタイアしますか？", u"ここまでの報酬は受け取れます"});
  constexpr auto kAnswers = std::to_array<std::u16string_view>({u"はい", u"いいえ"});
  app.dialogAniTime = 5;
  app.sys_save[sys::kKeyCursor] = 1;
  sel_window_draw(game, 0, 416, kQuestion, kAnswers, 2, 0, KEY_DIR_0, 0, color::kYellow);
  Save("cathedrion-digits.png");
}

// The face of the dim tab carries black labels (the shop's settle button, 24 px, large text), the
// grey of a refused settle button, and white labels (the achievements, the labyrinth's choices, the
// other tabs). Every pixel inside its rim, over a black and a white screen alike, stands at 3 : 1
// or better against black, 4.5 : 1 against white, and 1.4 : 1 against the grey, which is dim but
// must not vanish.
TEST_F(GalleryTest, TheDimTabFaceReadsInBlackGreyAndWhite) {
  // Relative luminance of an sRGB colour: each channel is made linear, then weighted. The weights
  // add up to 1, so black gives 0 and white gives 1.
  const auto luminance = [](int rgb) {
    double sum = 0;
    for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
      const double c = ((rgb >> shift) & 0xFF) / 255.0;
      sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  // The brighter value goes on top whichever argument it is, so the ratio is at least 1; black
  // against white gives 1.05 / 0.05 = 21.
  const auto contrast = [](double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  };
  struct Label {
    int rgb;
    double least;
  };
  const Label labels[] = {{color::kBlack, 3.0}, {color::kWhite, 4.5}, {color::kDisabled, 1.4}};
  constexpr int kX = 100, kY = 100, kW = 400, kH = 84, kRim = 8;
  for (const int ground : {color::kBlack, color::kWhite}) {
    // Also drops the fixture's backdrop the first time and starts over after Show has ended the
    // frame the second time.
    StartFrame();
    // The ground is opaque, so only its own colour can show through the tab.
    fillRectRGB(game, 0, 0, kScreenWidth, kScreenHeight, Argb(ground, 255));
    window_draw(game, kX, kY, kW, kH, window_style::kDimTab);
    const engine::Image screen = Show();
    for (const Label& label : labels) {
      const double text = luminance(label.rgb);
      // Starts at the greatest ratio there is, so the first pixels can only lower it.
      double worst = 21;
      for (int y = kY + kRim; y < kY + kH - kRim; ++y) {
        for (int x = kX + kRim; x < kX + kW - kRim; ++x) {
          // Turns design pixels into device pixels by the view's offset and scale, and reads one
          // device pixel for each design pixel of the face.
          const double face =
              luminance(screen.RgbAt(static_cast<int>(game.view_x + x * game.view_scale),
                                     static_cast<int>(game.view_y + y * game.view_scale)));
          worst = std::min(worst, contrast(face, text));
        }
      }
      EXPECT_GE(worst, label.least)
          << "label " << std::hex << label.rgb << " on the face, ground " << ground;
    }
  }
}

}  // namespace
}  // namespace cathedrion
