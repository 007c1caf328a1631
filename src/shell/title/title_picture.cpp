/*
 * Loads, draws and releases the start screen, the download backdrop and the title picture. Two
 * counters in gameLibWork drive the title: title_fade_draw runs fade_cnt down first and then
 * titleAnimTime, and draw_title turns titleAnimTime into the opacity of logo, prompt and caption.
 * LoadTitlePicture has to come before the drawing and needs tapStartFlg to be settled. The logo is
 * a scene object with its own material while the other pictures lie in image slots, so
 * ReleaseTitlePicture clears both kinds.
 */
#include "shell/title/title_picture.h"

#include <algorithm>

#include "data/startup_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "draw2d/shapes.h"
#include "draw2d/sprites.h"
#include "draw2d/window_pieces.h"
#include "engine/assets/resources.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "pictures/title.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

// Numbers of the picture files of the "set" family.
namespace title_file {
constexpr int kLettering = 0;
constexpr int kBackground = 3;
constexpr int kTapPrompt = 9;
constexpr int kCaption = 10;
}  // namespace title_file

constexpr int kStartScreenImage = 12;
constexpr int kBackgroundWidth = 1386;
constexpr int kLogoAnimationFrames = 60;
constexpr int kCaptionFadeFrames = 10;  // the last frames of the logo's animation
constexpr float kLogoGrey = 0.35f;

void LoadTitleFile(gameSystem& game, int slot, int file, std::span<const int16_t> patterns = {},
                   int first_pattern = -1) {
  image_ptn_set_name_png(game, "set", slot, patterns, first_pattern, file, 0);
}

void DrawWholeTexture(gameSystem& game, int texture, int x, int y, float zoom_x, float zoom_y,
                      int alpha) {
  if (texture < 0) return;
  SprReqSubZoomF(game, texture, x, y, 0, 0, Iget_image_width(game, texture),
                 Iget_image_height(game, texture), 0, 0, zoom_x, zoom_y, 0, 0, 0, alpha, 100);
}

void TintLogo(GameLib& app, engine::Color colour) {
  if (!app.titleLogoMat) return;
  app.titleLogoMat->SetColor("_OverColor", colour);
  app.titleLogoMat->SetColor("_Color", {1, 1, 1, colour.a});
}

void DestroyLogo(GameLib& app) {
  app.titleLogoMat = nullptr;
  engine::Destroy(std::exchange(app.titleLogoObj, nullptr).get());
}

void CreateLogo(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Removes an earlier logo first, so that a second load does not leave two. If the template is
  // missing, both fields stay empty, and TintLogo and ShowTitleLogo do nothing.
  DestroyLogo(app);
  const engine::TemplatePtr logo = engine::LoadTemplate("logo_obj");
  if (!logo) return;

  const auto [narrow_x, narrow_y, wide_x, wide_y] = GDAT::titleLogoPosData;
  app.titleLogoObj = engine::Instantiate(*logo);
  app.titleLogoObj->transform().local_position =
      IsScreenRate8x5(game) ? engine::Vec3{narrow_x, narrow_y, 300}
                            : engine::Vec3{wide_x + game.draw_ofx, wide_y, 300};
  app.titleLogoMat = app.titleLogoObj->GetInTree<engine::Renderer>()->materials.front();
  // The logo starts with alpha 0; draw_title gives it its grey and raises the alpha.
  TintLogo(app, {0.42f, 0, 0.37f, 0});
}

}  // namespace

void init_start_draw(gameSystem& game, int /*mode*/) {
  game.gameLibWork.colorWhiteLockFlg = false;
  __setColor(game, color::kWhite);
  _fillRect(game, 0, 0, kScreenWidth, kScreenHeight);
  // Clipping is off for this picture alone and has to be on again for what is drawn next.
  game.clip_enable_flg = false;
  DrawWholeTexture(game, game.shared_data.sys_tex_font[kStartScreenImage], 0, 0, 1.109375f, 1.25f,
                   100);
  game.clip_enable_flg = true;
}

void init_start_end(gameSystem& game) {
  // The slot is set to -1 as its texture goes, so a second call deletes nothing and
  // init_start_draw draws no picture.
  const int texture = std::exchange(game.shared_data.sys_tex_font[kStartScreenImage], -1);
  if (texture >= 0) deleteTexture2(game, texture);
  game.res_unload_req_flg = true;
}

void LoadDownloadBackdrop(gameSystem& game) {
  LoadTitleFile(game, title_image::kBackground, title_file::kBackground);
  LoadTitleFile(game, title_image::kLettering, title_file::kLettering, title_new_ptn,
                ptn::kTitleLettering);
}

void DrawDownloadBackdrop(gameSystem& game) {
  // From an offset of 214 the picture is stretched sideways to the display's full width: 1386
  // times the zoom equals 2 * screen_ofx + kScreenWidth, starting at the left edge. Below that it
  // keeps its size.
  const bool stretched = game.screen_ofx >= 214;
  const float zoom =
      stretched ? static_cast<float>(2 * game.screen_ofx + kScreenWidth) / kBackgroundWidth : 1;
  DrawWholeTexture(game, game.shared_data.all_img[title_image::kBackground],
                   stretched ? -game.screen_ofx : -125, -67, zoom, 1, 100);
  draw_ptn(game, ptn::kTitleLettering, 625, -2 - game.screen_ofy);
}

void LoadTitlePicture(gameSystem& game) {
  auto& app = game.gameLibWork;
  LoadTitleFile(game, title_image::kBackground, title_file::kBackground);
  LoadTitleFile(game, title_image::kCaption, title_file::kCaption);
  CreateLogo(game);
  // The animation plays only while the first tap is still awaited; otherwise the title opens in
  // its final state.
  app.titleAnimTime = app.tapStartFlg ? kLogoAnimationFrames : 0;
  if (app.tapStartFlg)
    LoadTitleFile(game, title_image::kTapPrompt, title_file::kTapPrompt, tap_start_ptn,
                  ptn::kTapToStart);
  draw_title_init(game);
}

void ReleaseTitlePicture(gameSystem& game) {
  for (const int slot : {title_image::kLettering, title_image::kBackground, title_image::kCaption,
                         title_image::kTapPrompt})
    image_delete(game, slot, false);
  DestroyLogo(game.gameLibWork);
}

void ShowTitleLogo(gameSystem& game, bool shown) {
  if (const auto& logo = game.gameLibWork.titleLogoObj) logo->SetActive(shown);
}

void SkipTitleAnimation(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.fade_cnt = 0;
  app.titleAnimTime = 0;
  ShowTitleLogo(game, true);
  // Alpha 0 lasts until the next draw_title, which works out full alpha from a titleAnimTime of 0.
  TintLogo(app, {kLogoGrey, kLogoGrey, kLogoGrey, 0});
}

void draw_title_init(gameSystem& game) {
  auto& kept = game.gameLibWork.srndSeedKeep;
  get_seed(game, kept);
  for (int steps = engine::LocalNow().millisecond % 100; steps > 0; --steps) srnd(game);
  set_seed(game, kept);
}

void draw_title(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int left = app.titleAnimTime;
  game.clip_enable_flg = false;
  DrawWholeTexture(game, game.shared_data.all_img[title_image::kBackground], -125, -64, 1, 1, 100);
  game.clip_enable_flg = true;
  app.logo_cnt = -1;
  // start_menu_init has hidden the logo, and returning here keeps it hidden.
  if (app.gamPha == Phase::kStorySettings) return;

  if (left < kLogoAnimationFrames) {
    ShowTitleLogo(game, true);
    // Full alpha is reached after 40 of the 60 frames: 40 left gives 20 / 40 = 0.5, and 20 left
    // gives 1.
    TintLogo(app, {kLogoGrey, kLogoGrey, kLogoGrey,
                   std::min(static_cast<float>(kLogoAnimationFrames - left) / 40, 1.0f)});
  }
  if (left >= kCaptionFadeFrames) return;

  if (app.tapStartFlg) {
    // The argument of sin_get runs from 0 to 180 in steps of 2 and starts again after 182 counts
    // of sysTim. The prompt's opacity rises from 64 with nine frames left to 100 with none.
    const int brightness = 100 - 31 * sin_get(2 * (app.sysTim / 2 % 91)) / 65536;
    draw_ptn_sub2(game, ptn::kTapToStart, 782, game.screen_ofy + 404, 100, 100, 0, 100 - 4 * left,
                  brightness);
  }
  const int caption = game.shared_data.all_img[title_image::kCaption];
  DrawWholeTexture(game, caption, 876 - Iget_image_width(game, caption) / 2,
                   game.screen_ofy - Iget_image_height(game, caption) + 608, 1, 1, 100 - 5 * left);
}

void title_fade_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.fade_cnt >= 1) {
    OpenNextLayer(game);
    // The counter is used before it drops: 90 gives 255, full black, and 1 gives 2. A start above
    // kTitleFadeFrames would exceed 255.
    DrawBlackVeil(game, app.fade_cnt-- * 255 / kTitleFadeFrames);
  } else if (app.titleAnimTime > 0) {
    --app.titleAnimTime;
  }
}

}  // namespace cathedrion
