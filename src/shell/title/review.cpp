/*
 * Asks for a store review with two buttons, one to write it and one to decline. menu_review_ctrl
 * turns keys and taps into an answer for DecideReview. Writing opens the store page and goes back
 * to the phase kept in bk_gamPha. Declining does the same return if title_jump is set, and
 * otherwise answers a waiting script or resets selSys.
 */
#include "data/system_texts.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "engine/system/device.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "shell/screen_parts.h"
#include "shell/title/story_settings.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"
#include "ui/buttons.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

constexpr int kWriteReview = 0;
constexpr int kDeclineReview = 1;
constexpr int kReviewButtons = 2;
constexpr int kReviewFunction = 9;         // in var::kFunctionRequest
constexpr int kReviewOverlay = 0x4000000;  // in `cptDrw`

// Answers whether a script was waiting for the screen.
bool HandBackToScript(GameLib& app) {
  // A request is answered once, as clearing it makes a later call return false. The result is 1
  // for either answer, so it says that the screen is done and not what was chosen.
  if (app.scr_hensu[var::kFunctionRequest] != kReviewFunction) return false;
  app.scr_hensu[var::kFunctionRequest] = 0;
  app.scr_hensu[var::kFunctionResult] = 1;
  return true;
}

void LeaveReview(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.title_jump = false;
  app.gamPha = app.bk_gamPha;
  bgm_req(game, app.bk_bgm);
  app.selSys = 0;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
}

void DecideReview(gameSystem& game, int answer) {
  auto& app = game.gameLibWork;
  app.selAsk = answer;
  PlayDecideSound(game);
  if (answer == kWriteReview) {
    // review_jump_set has to come first, because it reads title_jump, which LeaveReview clears.
    // The other way round, a request from the title would set the script's flag too.
    review_jump_set(game);
    LeaveReview(game);
  } else if (app.title_jump) {
    LeaveReview(game);
    app.returnIcadeCursor = title_choice::kReview;
    app.not_flip_cnt = 2;
  } else if (!HandBackToScript(app)) {
    app.selSys = 0;
    app.sftKeyChg = soft_key_label::kCancel;
  }
}

}  // namespace

void menu_review_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  draw_title(game);
  back_mesh_draw(game, 127);
  DrawWideWindow(game, 130, 372, window_style::kGeneral);
  DrawCentredLine(game, u"このアプリのレビューを書いてみませんか？", 207);
  DrawCentredLine(game, u"あなたのご意見・ご感想はゲームの発展に役立てられます！", 241);
  for (int button = 0; button < kReviewButtons; ++button) {
    const bool chosen = button == app.selAsk && app.sys_save[sys::kKeyCursor] != 0;
    text_button_draw(game, GDAT::review_str[button], 312, 332 + 80 * button, 512, 48,
                     window_style::kDimPanel, chosen, kFirstButtonKey + button, kDefaultFontSize);
  }
}

void menu_review_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int tapped =
      CursorKeyHeld(game) ? -1 : ReleasedButton(game, kFirstButtonKey, kReviewButtons);
  // This key counts as declining and goes before a tap or the select key in the same frame.
  if (KeyReleased(game, KEY_DIR_SOFT1)) return DecideReview(game, kDeclineReview);
  if (tapped >= 0) return DecideReview(game, tapped);
  if (KeyPressed(game, KEY_DIR_SELECT)) return DecideReview(game, app.selAsk);
  if (!(app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN))) return;
  PlayCursorSound(game);
  // With two buttons, up and down come to the same: a swap.
  app.selAsk = app.selAsk == kWriteReview ? kDeclineReview : kWriteReview;
}

void review_jump_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  engine::OpenUrl("market://details?id=" + game.pack_name);
  app.review_flg = 0;
  game.back_draw_cnt = 3;
  // Set before the write, so that the system save on storage holds it.
  app.sys_save[sys::kReviewOpened] = 1;
  WriteSystemSave(game);
  // A request from the title leaves the script's flag, its variables and the overlay bit alone.
  if (app.title_jump) return;

  app.scr_flg[flag::kReviewOpened] = 1;
  HandBackToScript(app);
  app.cptDrw &= ~kReviewOverlay;
}

}  // namespace cathedrion
