// Pictures laid side by side, or stretched against their neighbours, meet without a seam on every
// display: at the design size, scaled up on a wide and on a full-HD display, and scaled down on a
// letterboxed one.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/hud/order_bar.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "engine/graphics/texture.h"
#include "labyrinth/rewards/reward_window.h"
#include "pictures/battle_hud.h"
#include "pictures/floor_map.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/play_openings.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

// A band of the design area, in logical pixels.
struct Band {
  int left, top, right, bottom;
};

int Grey(const engine::Image& picture, int x, int y) {
  const int rgb = picture.RgbAt(x, y);
  return ((rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF)) / 3;
}

// The device columns of the band that are lighter, or darker, than both of their neighbours in
// nearly every row: a line down the band, which no picture of ours has.
std::vector<int> SeamColumns(const gameSystem& game, const engine::Image& picture, Band band) {
  constexpr int kTrace = 3;  // grey levels
  const auto device_x = [&](int x) {
    return static_cast<int>(game.view_x + (x + game.screen_ofx) * game.view_scale);
  };
  const auto device_y = [&](int y) { return static_cast<int>(game.view_y + y * game.view_scale); };
  const int left = std::max(device_x(band.left), 1);
  const int right = std::min(device_x(band.right), picture.width - 1);
  const int top = device_y(band.top), bottom = device_y(band.bottom);
  std::vector<int> seams;
  long total = 0;
  for (int x = left; x < right; ++x) {
    for (int y = top; y < bottom; ++y) total += Grey(picture, x, y);
  }
  EXPECT_GT(total / ((right - left) * (bottom - top)), 12) << "the band shows nothing";
  for (int x = left; x < right; ++x) {
    int lighter = 0, darker = 0;
    for (int y = top; y < bottom; ++y) {
      const int here = Grey(picture, x, y);
      const int before = here - Grey(picture, x - 1, y), after = here - Grey(picture, x + 1, y);
      lighter += before > kTrace && after > kTrace;
      darker += before < -kTrace && after < -kTrace;
    }
    if (std::max(lighter, darker) * 10 >= (bottom - top) * 8) seams.push_back(x);
  }
  return seams;
}

int DeviceX(const gameSystem& game, int x) {
  return static_cast<int>(game.view_x + (x + game.screen_ofx) * game.view_scale);
}

// The device columns of the band that stay black in nearly every row: a gap between pictures
// that should meet, or room that a picture should leave free.
std::vector<int> EmptyColumns(const gameSystem& game, const engine::Image& picture, Band band) {
  constexpr int kBlack = 6;  // grey levels
  const auto device_y = [&](int y) { return static_cast<int>(game.view_y + y * game.view_scale); };
  const int top = device_y(band.top), bottom = device_y(band.bottom);
  std::vector<int> empty;
  for (int x = DeviceX(game, band.left); x < DeviceX(game, band.right); ++x) {
    int black = 0;
    for (int y = top; y < bottom; ++y) black += Grey(picture, x, y) < kBlack;
    if (black * 10 >= (bottom - top) * 8) empty.push_back(x);
  }
  return empty;
}

class Seams : public testing::TestWithParam<engine::Size> {
 protected:
  Seams() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, std::string(kNewStory) + std::string(kIntoTheFirstLabyrinth),
                        "labyrinth");
  }

  gameSystem& game() { return driver_.game(); }

  // A frame of our own, on black.
  template <typename Drawing>
  engine::Image Draw(Drawing draw) {
    req_init(game());
    g2d_req_init(game(), 1);
    draw();
    req_flush(game());
    req_end(game());
    return engine::CaptureScreen();
  }

  std::string Shot(std::string_view name) const {
    return std::string("shots/seams_") + std::string(name) + "_" +
           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }

  playtest::Driver driver_;
};

// The floor map's ground, a picture 200 pixels wide repeated across the display, above its squares.
TEST_P(Seams, NoneRunsDownTheFloorMap) {
  const engine::Image picture = engine::CaptureScreen();
  driver_.Shot(Shot("floor_map"));
  const int ofx = game().screen_ofx;
  EXPECT_THAT(SeamColumns(game(), picture, {-ofx, 68, kScreenWidth + ofx, 112}),
              testing::IsEmpty());
}

// Every bar is a run of tiles between two caps, and every framed window a stretched ground between
// stretched edges; the battle's order bar is a run of tiles as well, and the menus' backdrop a
// pair.
TEST_P(Seams, NoneRunsDownABarAWindowTheOrderBarOrTheMenuBackdrop) {
  using namespace window_style;
  constexpr int kBarStyles[] = {kBar, kWideBar, kChoiceBar, kLitChoiceBar,
                                kTab, kDimTab,  kKeyCap,    kLitKeyCap};
  constexpr int kWindowStyles[] = {kGeneral, kPanel,   kDimPanel, kInset,  kBalloon,
                                   kPlaque,  kMessage, kStrip,    kButton, kAnswer};
  const int ofx = game().screen_ofx;
  const int width = kScreenWidth + 2 * ofx - 40;
  constexpr int kBorder = 6;  // the line round a frame runs down it
  std::vector<Band> bands;
  const engine::Image bars = Draw([&] {
    int y = 4;
    for (const int style : kBarStyles) {
      window_draw(game(), 20 - ofx, y, width, 76, style);
      bands.push_back({20 - ofx + kBorder, y + 8, 20 - ofx + width - kBorder, y + 28});
      y += 78;
    }
  });
  driver_.Shot(Shot("bars"));
  for (const Band& band : bands) EXPECT_THAT(SeamColumns(game(), bars, band), testing::IsEmpty());

  bands.clear();
  const engine::Image windows = Draw([&] {
    int y = 4;
    for (const int style : kWindowStyles) {
      window_draw(game(), 20 - ofx, y, width, 60, style);
      bands.push_back({20 - ofx + kBorder, y + 16, 20 - ofx + width - kBorder, y + 44});
      y += 62;
    }
  });
  for (const Band& band : bands)
    EXPECT_THAT(SeamColumns(game(), windows, band), testing::IsEmpty());

  const engine::Image order_bar = Draw([&] {
    // Each of its two runs leaves an odd last pixel empty, as it should: here they have none.
    window_draw(game(), 20, 100, 1096, 80, kOrnamentedBar);
    for (int x = 0; x < 1000; x += 10) draw_ptn2F(game(), ptn::kOrderBar, 60 + x, 300, 100);
  });
  driver_.Shot(Shot("order_bar"));
  const int tile_height = get_ptn_height(game(), ptn::kOrderBar);
  ASSERT_GT(tile_height, 4);
  EXPECT_THAT(SeamColumns(game(), order_bar, {60, 302, 1060, 298 + tile_height}),
              testing::IsEmpty());
  EXPECT_THAT(SeamColumns(game(), order_bar, {60, 120, 1076, 160}), testing::IsEmpty());

  // The menus' backdrop is two pictures that meet in the middle of the design area.
  image_ptn_set_name_png(game(), "set", image_slot::kMenuBackdrop, {}, 0, 12);
  image_ptn_set_name_png(game(), "set", image_slot::kMenuBackdrop2, {}, 0, 8);
  const engine::Image backdrop = Draw([&] { draw_menu_back(game(), 0); });
  driver_.Shot(Shot("menu_back"));
  EXPECT_THAT(SeamColumns(game(), backdrop, {368, 20, 768, 600}), testing::IsEmpty());
}

// The bar under the skip caption of a chest runs unbroken from its head to its tail, and the same
// head, turned round, still ends the battle's order bar where it always did.
TEST_P(Seams, NoGapOpensInTheSkipCaptionNorDoesTheOrderBarGrow) {
  game().gameLibWork.housyuuWakuAnime = 10;
  const engine::Image caption = Draw([&] { BtlPhaHousyuuDraw(game()); });
  driver_.Shot(Shot("skip_caption"));
  EXPECT_THAT(EmptyColumns(game(), caption, {900, 512, 1120, 522}), testing::IsEmpty());

  game().screen_ofy = 0;
  const engine::Image order_bar = Draw([&] { BtlActQueDraw(game()); });
  driver_.Shot(Shot("order_bar_ends"));
  constexpr int kLeftEnd = 377;  // on a map without growing enemies
  EXPECT_THAT(EmptyColumns(game(), order_bar, {kLeftEnd + 20, 6, kLeftEnd + 370, 16}),
              testing::IsEmpty());
  const Band past_the_head{kLeftEnd + 380, 6, kLeftEnd + 390, 44};
  EXPECT_EQ(EmptyColumns(game(), order_bar, past_the_head).size(),
            DeviceX(game(), past_the_head.right) - DeviceX(game(), past_the_head.left));
}

// The name plate's caps hold their own ground, which meets the plate's stretched ground under them.
TEST_P(Seams, NoneRunsDownTheNamePlate) {
  const int ofx = game().screen_ofx;
  const int width = kScreenWidth + 2 * ofx - 40;
  const engine::Image plates = Draw([&] {
    window_draw(game(), 20 - ofx, 100, 352, 42, window_style::kNamePlate);
    window_draw(game(), 20 - ofx, 200, width, 42, window_style::kNamePlate);
  });
  driver_.Shot(Shot("name_plate"));
  EXPECT_THAT(SeamColumns(game(), plates, {20 - ofx, 108, 20 - ofx + 352, 134}),
              testing::IsEmpty());
  EXPECT_THAT(SeamColumns(game(), plates, {20 - ofx, 208, 20 - ofx + width, 234}),
              testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Displays, Seams,
                         testing::Values(engine::Size{1136, 640}, engine::Size{1920, 1080},
                                         engine::Size{2160, 1080}, engine::Size{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
