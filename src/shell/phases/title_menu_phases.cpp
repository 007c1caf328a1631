/*
 * Gives the title's side screens their steps. An opening function usually prepares its screen and
 * runs the first step in the same frame. Help, options, load and save share RunTitleMenuScreen,
 * which takes input before drawing, so a screen that has just left its phase is not painted over
 * the next one. The social page and the support mail have no screen of their own: they pass on one
 * request and store a title phase again.
 */
#include <utility>

#include "engine/system/device.h"
#include "menus/home/save_load.h"
#include "menus/settings/controller.h"
#include "menus/settings/help.h"
#include "menus/settings/options.h"
#include "platform/device/services.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/phases/steps.h"
#include "shell/publisher.h"
#include "shell/title/story_settings.h"
#include "shell/title/title_screen.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

constexpr int kSupportButtonRest = 8;

using ScreenHandler = void (*)(gameSystem&);

// Answers whether the screen is still open after its input.
bool RunTitleMenuScreen(gameSystem& game, ScreenHandler control, ScreenHandler draw) {
  const auto& app = game.gameLibWork;
  const Phase phase = app.gamPha;
  control(game);
  // The handler has moved on to another phase, so neither background nor menu may be drawn for
  // this one.
  if (app.gamPha != phase) return false;
  title_menu_back(game);
  // A closed menu is left out, but the answer is still true because the phase has not changed.
  if (!HasTitleMenuClosed(game)) draw(game);
  if (app.title_jump) cock_waku_draw(game);
  return true;
}

// The option screen and the one that places the pad hand over to each other within a frame.
void ControlOptions(gameSystem& game) {
  (game.gameLibWork.sub_menu_flg ? menu_setting_ctrl : menu_config_option_ctrl)(game);
}

// The flag is read afresh here, so a switch made by ControlOptions already shows the other screen
// in this frame.
void DrawOptions(gameSystem& game) {
  (game.gameLibWork.sub_menu_flg ? menu_setting_draw : menu_config_option_draw)(game);
}

}  // namespace

void StepStorySettings(gameSystem& game) {
  bgm_req(game, music::kHome);
  start_menu_draw(game);
  start_menu_ctrl(game);
}

void OpenHelp(gameSystem& game) {
  menu_help_init(game);
  StepHelp(game);
}

void StepHelp(gameSystem& game) { RunTitleMenuScreen(game, menu_help_ctrl, menu_help_draw); }

void OpenOptions(gameSystem& game) {
  menu_config_option_init(game);
  StepOptions(game);
}

void StepOptions(gameSystem& game) { RunTitleMenuScreen(game, ControlOptions, DrawOptions); }

// Unlike the other opening functions, this one does not run the step; the screen is first drawn
// when its phase is next stepped.
void OpenControllerSettings(gameSystem& game) {
  icade_config_init(game);
  game.gameLibWork.gamPha = Phase::kController;
}

// The screen draws in full-size positions.
void StepControllerSettings(gameSystem& game) {
  title_menu_back(game);
  // The background above is drawn with the scaling still on. The old value goes back before the
  // frame is drawn, so the change covers icade_config_ctrl alone.
  const auto position_scaling = std::exchange(game.draw_pos_bai_flg, 0);
  icade_config_ctrl(game);
  game.draw_pos_bai_flg = position_scaling;
  if (game.gameLibWork.title_jump) cock_waku_draw(game);
}

void OpenLoad(gameSystem& game) {
  menu_load_init(game);
  StepLoad(game);
}

void StepLoad(gameSystem& game) { RunTitleMenuScreen(game, menu_load_ctrl, menu_load_draw); }

void OpenSave(gameSystem& game) {
  menu_save_init(game);
  StepSave(game);
}

void StepSave(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool open = RunTitleMenuScreen(game, menu_save_ctrl, menu_save_draw);
  // With `title_jump` set the frame has already been drawn by RunTitleMenuScreen, so the test
  // avoids drawing it twice.
  if (open && app.clr_save_flg && !app.title_jump) cock_waku_draw(game);
}

void OpenReview(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kCancel;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.selGrp = title_choice::kReview;
  app.selSys = 1;
  app.selAsk = 0;
  // Must be stored before the step, which gives up without drawing when the phase is not kReview.
  app.gamPha = Phase::kReview;
  StepReview(game);
}

void StepReview(gameSystem& game) {
  menu_review_ctrl(game);
  if (game.gameLibWork.gamPha != Phase::kReview) return;
  menu_review_draw(game);
  cock_waku_draw(game);
}

void OpenSocialPage(gameSystem& game) {
  news_window_release(game);
  StepSocialPage(game);
}

void StepSocialPage(gameSystem& game) {
  // Changing the phase first means that the page is opened once and the title is set up anew
  // afterwards.
  game.gameLibWork.gamPha = Phase::kTitleSetUp;
  FillScreenBlack(game);
  engine::OpenUrl(game.japan ? publisher::kSocialPage : publisher::kSocialPageAbroad);
}

void OpenSupportMail(gameSystem& game) {
  news_window_release(game);
  StepSupportMail(game);
}

void StepSupportMail(gameSystem& game) {
  // Goes back to the running title, not to its set-up, and draws it below so that this frame is
  // not left without a picture.
  game.gameLibWork.gamPha = Phase::kTitle;
  game.otoiawase_wait = kSupportButtonRest;
  otoiawase_req(game);
  title_draw(game);
}

}  // namespace cathedrion
