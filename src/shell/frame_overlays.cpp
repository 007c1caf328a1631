/*
 * Draws what lies over or around a frame, and takes small requests that other steps carry out. The
 * drawing functions issue their fills and pictures at once and leave their colour set. The
 * vibration and field character requests merely leave a mark in `gameLibWork`, while a queued
 * dialog waits as a title in the game object until sys_dialog_ctrl opens it.
 */
#include "shell/frame_overlays.h"

#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/window_pieces.h"
#include "effects/image_effects.h"
#include "engine/system/clock.h"
#include "pictures/loading.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "shell/startup.h"
#include "ui/dialogs.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

// The order matters: zero means that no choice is made yet, and the random pick yields the numbers
// 1 to 3.
enum LoadingAnimation : uint8_t { kNotChosen, kStepping, kBobbing, kSpinning };

void FillScreen(gameSystem& game, int colour, int alpha) {
  __setColor(game, colour, alpha);
  _fillRect(game, 0, 0, kScreenWidth, kScreenHeight);
}

}  // namespace

void draw_now_loading(gameSystem& game, int time, int alpha) {
  auto& app = game.gameLibWork;
  DisableWhiteFog(game);
  // The clock picks the animation once, and the choice holds until the type is set back to
  // kNotChosen. At second 47 the sum is 4 % 3 + 1 = 2, which is kBobbing.
  if (app.now_loading_type == kNotChosen)
    app.now_loading_type = static_cast<uint8_t>(engine::LocalNow().second / 10 % 3 + 1);

  const int top = game.screen_ofy - iPhoneXCenterOfsYGet(game);
  draw_ptn_sub2(game, ptn::kLoadingText, 685, top + 598, 100, 100, 0, alpha, 100);
  // The stepping figure shifts by 5 every second frame, the bobbing one every frame, and the
  // spinning one goes through 0 to 330 in twelve frames.
  switch (app.now_loading_type) {
    case kStepping: return draw_ptn(game, ptn::kLoadingFigure, 600 - 5 * (time / 2 % 2), top + 566);
    case kBobbing: return draw_ptn(game, ptn::kLoadingFigure, 585, top + 566 - 5 * (time % 2));
    default:
      return draw_ptn_sub2(game, ptn::kLoadingFigure, 585, top + 556, 100, 100, 0, 100, 100, 0, 0,
                           0, 0, time % 12 * 30, 0);
  }
}

void OutAreaFillRect(gameSystem& game) {
  constexpr int kBand = 15;
  // How far a zoomed layer's visible edge moves inwards on each side: a size of 960 at zoom 1.5
  // shows 640, so the inset is 160. A layer at zoom 1 has none.
  const auto inset = [&](int size) {
    if (game.layer_zoom[game.cam_layer] == 1) return 0;
    return (size - static_cast<int>(static_cast<float>(size) / game.mapZoomValue)) / 2;
  };
  const int display_width = 2 * game.screen_ofx + kScreenWidth;
  const int display_height = 2 * game.screen_ofy + kScreenHeight;
  // Coordinates start at the corner of the logical screen, so the display's own edge lies at minus
  // the offset. Without zoom the width comes to the logical width plus both side offsets.
  const int left = inset(display_width) - game.screen_ofx;
  const int top = inset(display_height) - game.screen_ofy;
  const int width = kScreenWidth - 2 * left;
  const int height = kScreenHeight - 2 * top;

  // Clipping would cut off bands that lie outside the screen. It is switched on again at the end
  // whatever it was before.
  game.clip_enable_flg = false;
  __setColor(game, color::kBlack);
  // The top and bottom bands are longer by a band at each end and cover the corners, so the side
  // bands need just the height between.
  _fillRect(game, left - kBand, top - kBand, width + 2 * kBand, kBand);
  _fillRect(game, left - kBand, top + height, width + 2 * kBand, kBand);
  _fillRect(game, left - kBand, top, kBand, height);
  _fillRect(game, left + width, top, kBand, height);
  game.clip_enable_flg = true;
}

void FillScreenBlack(gameSystem& game) { FillScreen(game, color::kBlack, 255); }

void FillScreenBlank(gameSystem& game) {
  const bool white = game.gameLibWork.scr_flg[flag::kLoadingStyle] == loading_style::kWhite;
  FillScreen(game, white ? color::kWhite : color::kBlack, 255);
}

void DrawBlackVeil(gameSystem& game, int alpha) { FillScreen(game, color::kBlack, alpha); }

// The flush must come first, so that the requests gathered so far are closed off before the list
// starts anew. The new layer takes the zoom of the current camera layer.
void OpenNextLayer(gameSystem& game) {
  req_flush(game);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
}

void vib_time_set(gameSystem& game, int time) {
  if (time != kNoVibration && game.gameLibWork.sys_save[sys::kVibration] != 0) vib_set(game);
}

// Sets the count instead of adding to it, so several requests before it is handled amount to one.
void vib_set(gameSystem& game) { game.gameLibWork.vib_cnt = 1; }

// An empty title means that nothing is queued, so a message without a title does not open. Taking
// the title out of the queue keeps the dialog from opening again on the next call.
void sys_dialog_ctrl(gameSystem& game) {
  if (game.sys_dialog_titile.empty()) return;
  // The dialog opens with the queued title: opening it with an empty text would store that text
  // over the title before it is ever shown.
  dialog(game, std::exchange(game.sys_dialog_titile, {}));
  game.gameLibWork.diaSubStr = game.sys_dialog_msg;
  ClearKeyWords(game);
  sys_key_init(game, -1, -1);
}

void MapChrUpdateChkFlgON(gameSystem& game) { game.gameLibWork.chrMakChk = true; }

}  // namespace cathedrion
