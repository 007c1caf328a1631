/*
 * Turns the main camera's pixel size into a logical screen 640 high and at least 1136 wide.
 * Surplus width is split into two side margins, which WholeScreen places at negative x.
 * Wk.main_camear must be set first.
 */
#include "shell/logical_screen.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kWidestAspectPercent = 217;
constexpr float kClampedAspect = 2.1653333f;
constexpr float kSixteenByNine = 1.7777778f;

// A camera that draws nothing, and so leaves black whatever the others do not cover.
void AddBarsCamera() {
  auto* camera = engine::CreateObject("frame")->Add<engine::Camera>();
  camera->orthographic = true;
  camera->culling_mask = 0;
  camera->depth = Wk.main_camear->depth;
}

}  // namespace

void set_screen_size(gameSystem& game) {
  float aspect = static_cast<float>(Wk.main_camear->PixelWidth()) /
                 static_cast<float>(Wk.main_camear->PixelHeight());
  // The cast drops the fraction, so clamping starts at about 2.18. The width is then
  // ceil(2.1653333 * 640) = 1386 and each margin (1386 - 1136) / 2 = 125.
  const bool too_wide = static_cast<int>(aspect * 100) > kWidestAspectPercent;
  if (too_wide) aspect = kClampedAspect;
  const int width = static_cast<int>(std::ceil(aspect * kScreenHeight));

  game.screen_width = std::max(width, kScreenWidth);
  game.screen_height = kScreenHeight;
  game.screen_ofx = game.disp_size_ofs = (game.screen_width - kScreenWidth) / 2;
  game.screen_ofy = 0;
  game.draw_ofx = static_cast<float>(game.screen_ofx);
  game.draw_ofy = 0;
  game.screen_rotate = 0;
  game.kadomaruFlg = aspect > kSixteenByNine;
  // A 4:3 display gives a width of 854, below 1136, so the margins stay 0 and bars are needed.
  game.frame_flg = too_wide || width < kScreenWidth;
  game.frame_flg_wide |= too_wide;
  if (game.frame_flg) AddBarsCamera();
}

RectInt WholeScreen(const gameSystem& game) {
  return {-game.screen_ofx, -game.screen_ofy, game.screen_width, game.screen_height};
}

}  // namespace cathedrion
