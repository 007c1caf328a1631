/*
 * Draws the terms screen and runs it one frame at a time: OpenAgreement sets it up, and
 * StepAgreement then draws it and either moves a fade or pause on or takes input. While genCnt is
 * above 0 no input is read; at 0 the buttons get their keys and the player may answer. The answer
 * goes into the system save before the screen fades out, and LeaveAgreement reads it back from
 * there to pick the next phase. selAsk holds the cursor, and genFlg tells fades, pause and waiting
 * apart.
 */
#include "data/system_texts.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "platform/device/ads.h"
#include "platform/device/consent.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "shell/phases/steps.h"
#include "shell/screen_parts.h"
#include "shell/startup.h"
#include "shell/text_util.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/lists/cursor.h"

// The screen that asks for agreement to the terms of use. `genCnt` counts its fades.
namespace cathedrion {
namespace {

namespace agreement_choice {
constexpr int kDisagree = 0;
constexpr int kAgree = 1;
constexpr int kTerms = 2;
constexpr int kCount = 3;
}  // namespace agreement_choice

// Values of `genFlg`.
namespace agreement_state {
constexpr int kCursor = 0;  // also while it fades out
constexpr int kFadingIn = 1;
constexpr int kNoCursor = 2;
// The values 3 to 31 are the frames of the pause after an answer. DrawAgreement and
// StepAgreementFade test for this value or above, so a new state must be numbered below it.
constexpr int kDecided = 3;  // counts up from here
constexpr int kPauseOver = 31;
}  // namespace agreement_state

constexpr int kAgreementFadeFrames = 5;
constexpr int kAgreementLines = 13;

// The player drives the screen by keys and sees where the cursor stands.
bool IsCursorShown(const GameLib& app) {
  return app.genFlg == agreement_state::kCursor && app.sys_save[sys::kKeyCursor] != 0;
}

// Answers the key that it registered.
int DrawAgreementButton(gameSystem& game, int choice, const RectInt& area, bool chosen) {
  // Key 0 while genCnt runs: the buttons are still drawn during the fades and the pause, but under
  // no key of their own.
  const int key = game.gameLibWork.genCnt == 0 ? kFirstButtonKey + choice : 0;
  draw_win_cur_area(game, area.x, area.y, area.width, area.height,
                    window_style::kDimPanel | (chosen ? window_style::kHighlighted : 0), key,
                    false);
  return key;
}

void DrawAgreement(gameSystem& game) {
  const auto& app = game.gameLibWork;
  title_menu_back(game);
  DrawWideWindow(game, 15, 610, window_style::kGeneral);
  for (int line = 0; line < kAgreementLines; ++line)
    DrawCentredLine(game, GDAT::eula_qes_msg_str[line], 50 + 32 * line);

  // During the pause the answer is highlighted even for a player without a cursor, so that a tap
  // shows what it chose.
  const bool cursor_shown = IsCursorShown(app) || app.genFlg >= agreement_state::kDecided;
  for (const int choice : {agreement_choice::kDisagree, agreement_choice::kAgree}) {
    // The choice's number is also its place: kDisagree is centred at 505 and kAgree at 565, so
    // renumbering them would move the buttons.
    const int centre = 505 + 60 * choice;
    const bool chosen = cursor_shown && app.selAsk == choice;
    const int key = DrawAgreementButton(game, choice, {250, centre - 25, 635, 50}, chosen);
    DrawButtonCaption(game, GDAT::eula_qes_str[choice], 567, centre - game.font_size / 2, key,
                      chosen);
  }

  const bool on_terms =
      app.sys_save[sys::kKeyCursor] != 0 && app.selAsk == agreement_choice::kTerms;
  const int key =
      DrawAgreementButton(game, agreement_choice::kTerms, {293, 310, 550, 78}, on_terms);
  DrawButtonCaption(game, GDAT::eula_pp_str[0], 568, 345 - game.font_size, key, on_terms);
  DrawButtonCaption(game, StringUtils::Format(GDAT::eula_pp_str[1], eulaVer(game)), 568, 353, key,
                    on_terms);
  menu_ckpt_item_draw(game, hud_item::kBack, 872, 525, 0, 0, KEY_DIR_SOFT1, 100);
}

void LeaveAgreement(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The saved flag decides here, not the cursor. A refusal goes back to the title entry with the
  // logo shown again.
  if (app.sys_save[sys::kAgreement] == 0) {
    app.gamPha = Phase::kTitleEntry;
    ShowTitleLogo(game, true);
    return;
  }
  changeNextPhasePhaTit(game, game.selNumMemEula);
  app.sftKeyNum = soft_key_label::kEmpty;
  app.rainbow_loop = 0;
  CreateVornaAds(game);
}

void StepAgreementFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.genFlg >= agreement_state::kDecided) {
    // The old value is compared, so the pause lasts 29 frames, from 3 to 31. genCnt stays at 5 all
    // the while, and the change to kCursor lets the fade-out below begin.
    if (app.genFlg++ == agreement_state::kPauseOver) app.genFlg = agreement_state::kCursor;
  } else if (app.genFlg == agreement_state::kFadingIn) {
    // With genCnt going from 5 to 1 the veil's strength is 255, 204, 153, 102, 51; the next frame
    // has no veil and takes input.
    DrawBlackVeil(game, app.genCnt * 255 / kAgreementFadeFrames);
    if (--app.genCnt == 0)
      app.genFlg = app.sys_save[sys::kKeyCursor] != 0 ? agreement_state::kCursor
                                                      : agreement_state::kNoCursor;
  } else {
    // The mirror of the fade-in: 0, 51, 102, 153, 204, and the screen is left in the frame that
    // brings genCnt to 0.
    DrawBlackVeil(game, (kAgreementFadeFrames - app.genCnt) * 255 / kAgreementFadeFrames);
    if (--app.genCnt == 0) LeaveAgreement(game);
  }
}

void DecideAgreement(gameSystem& game, int choice, bool pause) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  // Reading the terms is no answer: genCnt stays 0 and nothing is saved, so the screen goes on
  // waiting.
  if (choice == agreement_choice::kTerms) return eulaView();

  app.selAsk = app.selNum = choice;
  if (choice == agreement_choice::kAgree) eulaCheckOK(game);
  // Stored before the fade starts, because LeaveAgreement takes its branch from this flag.
  app.sys_save[sys::kAgreement] = choice == agreement_choice::kAgree;
  WriteSystemSave(game);
  app.genCnt = kAgreementFadeFrames;
  app.genFlg = pause ? agreement_state::kDecided : agreement_state::kCursor;
}

void TakeAgreementInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  // When the player turns to keys, this frame only brings up the cursor, on refusal, and returns,
  // so a key pressed in it cannot decide anything yet.
  if (app.genFlg == agreement_state::kNoCursor && app.sys_save[sys::kKeyCursor] != 0) {
    app.genFlg = agreement_state::kCursor;
    app.selAsk = app.selNum = agreement_choice::kDisagree;
    return PlayCursorSound(game);
  }

  const int tapped =
      CursorKeyHeld(game) ? -1 : ReleasedButton(game, kFirstButtonKey, agreement_choice::kCount);
  if (tapped >= 0) {
    // Where no cursor is shown, a tap is the answer itself.
    const bool decides =
        tapped == app.selAsk || tapped == agreement_choice::kTerms || !IsCursorShown(app);
    if (decides) return DecideAgreement(game, tapped, true);
    app.selAsk = app.selNum = tapped;
    PlayCursorSound(game);
  } else if (KeyPressed(game, KEY_DIR_SELECT)) {
    DecideAgreement(game, app.selAsk, true);
  } else if (KeyReleased(game, KEY_DIR_SOFT1)) {
    // The back key refuses wherever the cursor stands, and skips the pause.
    DecideAgreement(game, agreement_choice::kDisagree, false);
  } else {
    app.selAsk = sel_ctrl(game);
  }
}

}  // namespace

void OpenAgreement(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = app.sftKeyNum = soft_key_label::kBack;
  _setSoftLabel(game, 0, GDAT::sftKeyTbl[soft_key_label::kBack], soft_key_label::kBack);
  app.gamPha = Phase::kAgreement;
  app.selAsk = agreement_choice::kDisagree;
  sel_ctrl_init(game, selection::kVertical, app.selAsk, agreement_choice::kCount);
  app.genFlg = agreement_state::kFadingIn;
  app.genCnt = kAgreementFadeFrames;
  ShowTitleLogo(game, false);
  // Draws the first frame at once, under a full veil, so the change of phase leaves no frame
  // undrawn.
  StepAgreement(game);
}

void StepAgreement(gameSystem& game) {
  // Drawing comes first, since the fade lays its veil over the finished picture.
  DrawAgreement(game);
  if (game.gameLibWork.genCnt != 0) {
    StepAgreementFade(game);
  } else {
    TakeAgreementInput(game);
  }
}

}  // namespace cathedrion
