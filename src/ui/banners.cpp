/*
 * Shows two-line banners one at a time near the top of the screen, and separately runs the timed
 * "saved" notice. Requests fill a ring of slots, and each call of `notify_ctrl` advances the
 * current banner by one step, from copying its slot through sliding in and holding to sliding out,
 * and then draws it. The request count still includes the banner on screen until its hold ends, so
 * `BannersWaiting` has to subtract it.
 */
#include "ui/banners.h"

#include <algorithm>

#include "draw2d/fills.h"
#include "draw2d/image_tweens.h"
#include "draw2d/shapes.h"
#include "draw2d/text.h"
#include "shell/game_system.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kBannerFrames = 110;
constexpr float kNoticeFadeSeconds = 0.25f;
constexpr std::u16string_view kNoticeDimmer = u"FillRect";

// The clamp makes the equality test certain to succeed. From -80 in steps of 20 the banner rests
// at 20 on the fifth call, the first being made by `TakeNextBanner`.
void SlideBannerIn(gameSystem& game) {
  game.notify_y = std::min(game.notify_y + game.notify_spd, game.notify_dy);
  game.notify_pha = game.notify_y == game.notify_dy ? banner_step::kShow : banner_step::kSlideIn;
}

// Leaves `size` set; `notify_ctrl` restores the earlier font size.
int WidthAt(gameSystem& game, std::u16string_view text, int size) {
  paint::FontSize(game, size);
  return str_getWidth(game, text);
}

// Copies the slot's contents out, so a later request can refill the slot while this banner is
// still showing.
void TakeNextBanner(gameSystem& game) {
  const int slot = game.notify_draw_idx;
  game.notify_draw_tit = game.notify_tit[slot];
  game.notify_draw_mes = game.notify_mes[slot];
  game.notify_pause = game.notify_lok[slot];
  game.notify_draw_idx = (slot + 1) % kBannerSlots;

  const int title_width = WidthAt(game, game.notify_draw_tit, 28);
  const int message_width = WidthAt(game, game.notify_draw_mes, 24);
  // The wider line decides: widths of 200 and 260 give a box of 292.
  game.notify_w = std::max(title_width, message_width) + 32;
  game.notify_th = 46;
  game.notify_mh = 34;
  game.notify_h = game.notify_th + game.notify_mh;
  game.notify_x = (kScreenWidth - game.notify_w) / 2;
  game.notify_y = -game.notify_h;
  game.notify_dy = 20;
  game.notify_spd = 20;
  game.notify_wait = kBannerFrames;
  SlideBannerIn(game);
}

void HoldBanner(gameSystem& game) {
  // The first test stops the counter at zero, so a banner held for a touch reaches the next line
  // on every later frame.
  if (game.notify_wait > 0 && --game.notify_wait > 0) return;
  if (game.notify_pause && game.touch_pos_x[0] == kNoTouch) return;
  // Only here does the shown banner leave the count. If others remain, the next one replaces it
  // without a slide out.
  game.notify_pha = --game.notify_req_cnt > 0 ? banner_step::kTakeNext : banner_step::kSlideOut;
}

// A request made during the slide waits until the idle step, where `notify_ctrl` finds the count
// above zero.
void SlideBannerOut(gameSystem& game) {
  game.notify_y -= game.notify_spd;
  if (game.notify_y <= -game.notify_h) game.notify_pha = banner_step::kIdle;
}

void DrawBannerLine(gameSystem& game, std::u16string_view text, int y, int colour) {
  const int x = game.notify_x + game.notify_w / 2;
  __setColor(game, color::kBlack);
  drawStringCenter(game, text, x + 1, y + 1);
  __setColor(game, colour);
  drawStringCenter(game, text, x, y);
}

void DrawBanner(gameSystem& game) {
  const RectInt box{game.notify_x, game.notify_y, game.notify_w, game.notify_h};
  fillRectRGB(game, box.x, box.y, box.width, box.height, 0xD20A0A0A);
  paint::Font(game, paint::kUsualFontSize, 0x303030);
  drawRect(game, box.x + 1, box.y + 1, box.width - 2, box.height - 2);
  __setColor(game, color::kBlack);
  drawRect(game, box.x, box.y, box.width, box.height);
  DrawBannerLine(game, game.notify_draw_tit, box.y + (game.notify_th - 24) / 2, 0xC0A0E0);
  DrawBannerLine(game, game.notify_draw_mes, box.y + game.notify_th + (game.notify_mh - 18) / 2 - 2,
                 0xE0E0E0);
}

void FadeOutNotice(gameSystem& game, ImgCtrl tween, float seconds) {
  reqImgCtrl(game, tween.name, tween.posDst, tween.scaDst, 0, tween.rgbDst, seconds);
}

}  // namespace

void notify_ctrl_init(gameSystem& game) {
  game.notify_tit = {};
  game.notify_mes = {};
  game.notify_lok = {};
  game.notify_pause = false;
  game.notify_req_cnt = 0;
  game.notify_req_idx = 0;
  game.notify_draw_idx = 0;
  game.notify_pha = banner_step::kIdle;
}

int BannersWaiting(const gameSystem& game) {
  const bool showing =
      game.notify_pha == banner_step::kSlideIn || game.notify_pha == banner_step::kShow;
  return game.notify_req_cnt - (showing ? 1 : 0);
}

void notify_req(gameSystem& game, std::u16string_view tit, std::u16string_view mes, bool lok) {
  const int slot = game.notify_req_idx;
  game.notify_tit[slot] = tit;
  game.notify_mes[slot] = mes;
  game.notify_lok[slot] = lok;
  game.notify_req_idx = (slot + 1) % kBannerSlots;
  // With ten waiting the slot filled was the oldest one's: that banner is lost, and the next one
  // to show is the one after it. The count stays, so no slot is shown twice.
  if (BannersWaiting(game) >= kBannerSlots) {
    // If slot 3 was just refilled, both indices become 4.
    game.notify_draw_idx = game.notify_req_idx;
    return;
  }
  ++game.notify_req_cnt;
}

void notify_ctrl(gameSystem& game) {
  if (game.notify_pha == banner_step::kIdle && game.notify_req_cnt <= 0) return;
  const int font_size = game.font_size;
  switch (game.notify_pha) {
    case banner_step::kSlideIn: SlideBannerIn(game); break;
    case banner_step::kShow: HoldBanner(game); break;
    case banner_step::kSlideOut: SlideBannerOut(game); break;
    // Takes both `kTakeNext` and an idle queue that has received a request.
    default: TakeNextBanner(game); break;
  }
  if (game.notify_pha != banner_step::kIdle) DrawBanner(game);
  paint::FontSize(game, font_size);
}

void ctrlNotifySaveNow(gameSystem& game) {
  if (game.codeNotifySaveNow.empty()) return;
  float& left = game.timerNotifySaveNow;
  countdownTimer(left);
  // Without its picture the notice ends at once, whatever time is left.
  if (const ImgCtrl* notice = getClassImgCtrl(game, game.codeNotifySaveNow)) {
    const ImgCtrl* dimmer = getClassImgCtrl(game, kNoticeDimmer);
    if (dimmer) drawFillRect(game, *dimmer);
    // The fade lasts for the time left, so it ends together with the timer.
    if (notice->alpDst == 100 && isTimerAt(left, kNoticeFadeSeconds)) {
      FadeOutNotice(game, *notice, left);
      if (dimmer) FadeOutNotice(game, *dimmer, left);
    }
    if (left > 0) return;
  }
  offImgCtrl(game, game.codeNotifySaveNow);
  offImgCtrl(game, kNoticeDimmer);
  left = 0;
  // Cleared last because the name is needed above to switch the picture off.
  game.codeNotifySaveNow.clear();
}

}  // namespace cathedrion
