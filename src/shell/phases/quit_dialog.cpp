/*
 * Asks whether to leave the game, on a black screen with a figure walking across it, and carries
 * out the answer. Each call of draw_end_dialog is one step, chosen by `game_end_flg`: opening sets
 * the dialog up, shown takes input, leaving plays a fade, and closing draws nothing. A yes quits
 * the application in the title phases; elsewhere it starts the fade, at whose end the phase
 * becomes the title set-up. A no closes the dialog and puts back what opening it had changed for
 * the map or the title.
 */
#include <cmath>

#include "battle/flow/outcome/battle_end.h"
#include "data/menu_tables.h"
#include "data/system_texts.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"
#include "menus/driver.h"
#include "pictures/loading.h"
#include "platform/device/ads.h"
#include "platform/input/key_cursor.h"
#include "platform/input/key_ids.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/phases/steps.h"
#include "shell/random.h"
#include "shell/screen_parts.h"
#include "shell/title/title_screen.h"
#include "ui/buttons.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

constexpr int kConfirmQuit = 0;
constexpr int kCancelQuit = 1;
constexpr int kQuitButtons = 2;
constexpr int kReturnToTitleQuestion = 4;  // row of the question and answer tables
constexpr int kWalkerWidth = 64;
constexpr int kHopFrames = 75;

// From these phases the dialog leaves the application; from any other it leads to the title.
bool IsTitlePhase(Phase phase) {
  using enum Phase;
  return phase == kTitleSetUp || phase == kTitleEntry || phase == kTitle || phase == kExternalData;
}

void OpenQuitDialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  news_window_release(game);
  // The dialog opens with cancel chosen, so deciding without moving the cursor keeps the game
  // running.
  app.end_idx = kCancelQuit;
  game.shared_data._selNum = -1;
  // Taking the figure's 64 off the range keeps its start clear of the right edge, margins
  // included.
  app.end_y_anime =
      static_cast<int16_t>(srnd(game) % (2 * game.screen_ofx + kScreenWidth - kWalkerWidth));
  // The remainder 0 gives -1, a walk to the left, and 1 gives 1, a walk to the right.
  app.end_y_anime_add = static_cast<int16_t>(srnd(game) % 2 * 2 - 1);
  // The speed is 0 to 3. At 0 the figure stays on its spot, and StepWalker lets it hop again and
  // again.
  app.end_y_spd = static_cast<uint8_t>(srnd(game) % 4);
  app.end_y_jump = false;
  EndDialogBtlMapChk(game, false);
  if (game.req_efe_idx > 0) game.menuEfeAllDestroyFlg = true;
  app.game_end_flg = QuitDialog::kShown;
}

void StepQuitTimers(GameLib& app) {
  ++app.sysTim;
  if (!app.menuBackDrawFlg) ++app.mapTim;
  app.curTim = app.sysTim % 3;
  // The fraction of the current second drives a wave from 0 up to 4 and back: at 0.25 s it is 2,
  // at 0.5 s 4, and at 0.75 s the raw 6 is folded to 2.
  const float wave = 8 * std::fmod(engine::RealTimeSinceStart(), 1.0f);
  app.curMov = wave <= 4 ? wave : 8 - wave;
}

void DrawQuitButton(gameSystem& game, int button, std::u16string_view caption) {
  const auto& app = game.gameLibWork;
  const auto& row = GDAT::sel_btn_pos_tbl[kQuitButtons - 1];
  // Button 0, the confirming one, stands one step to the right of button 1.
  const int x = row.x + (1 - button) * row.step;
  const bool chosen = button == app.end_idx && app.sys_save[sys::kKeyCursor] != 0;
  // TakeQuitInput asks for releases from the same first key, so the drawn area and the tested
  // button have to keep this numbering.
  const int key = kFirstButtonKey + button;
  sys_key_req_num_tag(game, button, key_tag::kListEntry);
  draw_win_cur_area(game, x, 328, row.width, 48,
                    window_style::kButton | (chosen ? window_style::kHighlighted : 0),
                    back_fill::kOnce, 100, 100, key, 0, -8, 0, 16, false);
  // The caption stays where it is while its button sinks.
  DrawButtonCaption(game, caption, x + row.width / 2, 342, 0, chosen);
}

void DrawQuitQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  setFont(game, 0, kDefaultFontSize);
  FillScreenBlack(game);
  DrawWideWindow(game, 220, 216, window_style::kInset);
  // The choice is taken from the key cursor before the buttons are drawn, so the highlight follows
  // a move in the same frame.
  app.end_idx = static_cast<uint8_t>(icade_key_csr_get(game, app.end_idx));

  List<Text> answers = GDAT::ask_str;
  if (IsTitlePhase(app.gamPha)) {
    DrawCentredLine(game, u"ゲームを終了しますか？", 256);
  } else {
    DrawCentredLine(game, GDAT::menu_sel_str_tbl[kReturnToTitleQuestion][0], 242);
    DrawCentredLine(game, GDAT::menu_sel_str_tbl[kReturnToTitleQuestion][1], 274);
    answers = GDAT::menu_sel_ans_str_tbl[kReturnToTitleQuestion];
  }
  // The answer lists run the other way round from the buttons: confirm, button 0, takes answer 1,
  // and cancel takes answer 0.
  for (int button = 0; button < kQuitButtons; ++button)
    DrawQuitButton(game, button, answers[1 - button]);
}

int StepHop(GameLib& app) {
  if (!app.end_y_jump) return 0;
  // The height is a parabola around frame 37. At frame 0 it is 1369 * -0.045 + 62, which truncates
  // to 0; at frame 37 it is 62; at frame 74 it is 0 again and the hop ends.
  const int from_peak = app.end_jump_time - kHopFrames / 2;
  app.end_y_jump = ++app.end_jump_time < kHopFrames;
  return static_cast<int>(from_peak * from_peak * -0.045 + 62.0);
}

// At an edge the figure either turns back or comes in again from the other side.
void StepWalker(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int height = StepHop(app);
  // The sprite is mirrored for a walk to the right. The flag is shared, so it goes back to 0
  // straight after this one drawing.
  game.shared_data.sprite_hanten_flg = app.end_y_anime_add > 0;
  draw_ptn(game, ptn::kLoadingFigure, app.end_y_anime - game.screen_ofx,
           game.screen_ofy - height + 546);
  game.shared_data.sprite_hanten_flg = 0;

  const int right_edge = kScreenWidth + 2 * game.screen_ofx;
  int x = app.end_y_anime + app.end_y_anime_add * app.end_y_spd;
  if (x < -kWalkerWidth || x > right_edge) {
    // Someone walking right who turns here re-enters from the right edge; one who does not turn
    // starts again at -64 on the left.
    if (srnd(game) % 100 < 60) app.end_y_anime_add = static_cast<int16_t>(-app.end_y_anime_add);
    x = app.end_y_anime_add > 0 ? -kWalkerWidth : right_edge;
  }
  app.end_y_anime = static_cast<int16_t>(x);

  // No new hop starts in mid-air. Because of the short circuit, a random number is drawn here only
  // for a moving figure on the ground.
  if (!app.end_y_jump && (app.end_y_spd == 0 || srnd(game) % 30 == 0)) {
    app.end_y_jump = true;
    app.end_jump_time = 0;
  }
}

void StepReturnToTitle(gameSystem& game) {
  auto& app = game.gameLibWork;
  disp_efe_ctrl(game);
  // Until the fade carries its ended bit, each step only advances and draws it; the switch to the
  // title happens once, below.
  if (!(app.efe_draw_flg & transition::kEnded)) return efe_draw(game);

  FillScreenBlack(game);
  if (app.mnuFlg != 0) menu_work_init(game);
  app.gamPha = Phase::kTitleSetUp;
  app.game_end_flg = QuitDialog::kClosing;
  app.efe_draw_flg = 0;
  TitleRequestShowVornaAds(game);
}

void CancelQuit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.game_end_flg = QuitDialog::kClosing;
  if (app.gamPha == Phase::kTitle) RestoreTitleKeys(game);
  // Answers the call with false that OpenQuitDialog made.
  EndDialogBtlMapChk(game, true);
  if (!IsTitlePhase(app.gamPha)) MapBloomOn(game, false);
}

void ConfirmQuit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Booked before the branch, so that both leaving the application and returning to the title come
  // after it.
  if (app.battle_flg) BookPremiumCurrency(game);
  if (IsTitlePhase(app.gamPha)) return engine::Quit();
  efe_set(game, transition::kFadeOut, 10, 0, 0, 0);
  app.game_end_flg = QuitDialog::kLeaving;
}

void TakeQuitInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int button = ReleasedButton(game, kFirstButtonKey, kQuitButtons);
  if (button < 0) return;
  if (button != app.end_idx) {
    app.end_idx = static_cast<uint8_t>(button);
    PlaceKeyCursor(game, button);
    // With `touch_mode` at 0, a release on the other button only moves the choice and a second one
    // decides. In the other modes a single release does both.
    if (game.touch_mode == 0) return PlayCursorSound(game);
  }
  PlayDecideSound(game);
  if (button == kConfirmQuit) {
    ConfirmQuit(game);
  } else {
    CancelQuit(game);
  }
}

}  // namespace

void draw_end_dialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The timers come before the returns below, so they also advance while the dialog opens or
  // closes.
  StepQuitTimers(app);
  if (app.game_end_flg == QuitDialog::kOpening) return OpenQuitDialog(game);
  // A closing dialog leaves its last frame black, until the frame's requests close it.
  if (app.game_end_flg == QuitDialog::kClosing) return;

  DrawQuitQuestion(game);
  StepWalker(game);
  if (app.game_end_flg == QuitDialog::kLeaving) {
    StepReturnToTitle(game);
  } else if (app.game_end_flg == QuitDialog::kShown) {
    TakeQuitInput(game);
  }
}

}  // namespace cathedrion
