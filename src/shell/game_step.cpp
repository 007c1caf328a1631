/*
 * Runs one logic pass of the game and decides whether the next pass is shown. game_exec reads
 * input, builds the key state, marks the registered keys, lets the phase machine paint and
 * register its own, adds the system's keys and finally releases those that were not registered
 * again. Until start-up reaches kRunning, a start-up step takes the place of the system keys. The
 * helpers pass their results through `shared_data`, chiefly the window bits and the key wait, so
 * their order matters.
 */
#include "shell/game_step.h"

#include "draw2d/materials.h"
#include "engine/system/clock.h"
#include "platform/device/services.h"
#include "platform/files/record_notices.h"
#include "platform/game_time.h"
#include "platform/input/key_cursor.h"
#include "platform/input/key_ids.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "platform/input/touch.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "ui/banners.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

// Groups of sys_window bits.
constexpr int kWindowBitsEndingKeyWait = 0x221;
constexpr int kWindowBitsOutsideField = 0x02F;
// Cleared at the end of each running pass, so whoever needs one of these bits has to set it again
// every pass.
constexpr int kWindowBitsOfOnePass = 0x391;

constexpr int kActionButtonImage = 0;
constexpr int kMovePadImage = 2;
constexpr int kPadKeyWait = 13;

// A hidden pass takes no new touch input.
void PollInput(gameSystem& game) {
  if (game.not_render_flg != 0) return;
  onTouchEvent(game);
  double_touch_ctrl(game);
}

// While `joy_wait` runs, the pad words are zeroed after key_ctrl, and the soft keys are not
// checked.
void BuildKeyWords(gameSystem& game) {
  auto& app = game.gameLibWork;
  sys_touch_ctrl(game);
  key_ctrl(game);
  if (app.joy_wait != 0) {
    app.joyCntPad = 0;
    app.joyPad = 0;
  } else {
    check_dim_key_get(game);
    dim_key_move_ctrl(game);
  }
}

// Advances one mode per pass: the first does the set-up, the second only moves on, and the last
// asks for hidden passes before the game runs. game_exec compares modes with `<`, so kRunning must
// stay above these three.
void StepStartUpMode(gameSystem& game) {
  StartUpMode& mode = game.gameWork.gameMode;
  if (mode == StartUpMode::kFirstStep) {
    game.shared_data.sys_window_flg = sys_window::kBusy;
    game.shared_data.syswindow_key_on_wait = 0;
    game.model_name = Binding::model_name_get();
    game.xplay_flg = xplay_chk(game);
    game.xplay_chk_cnt = 0;
    notify_ctrl_init(game);
    mode = StartUpMode::kSecondStep;
  } else if (mode == StartUpMode::kLastStep) {
    game.gameLibWork.not_flip_cnt = 2;
    mode = StartUpMode::kRunning;
  } else {
    mode = StartUpMode::kLastStep;
  }
}

// The wait outranks everything, then a script lock or message takes the keys even on the field.
// Otherwise the field without kBusy leaves them to walking, and elsewhere one of the outside bits
// is enough.
bool WindowTakesKeys(const SHARED_DATA& shared) {
  if (shared.syswindow_key_on_wait >= 1) return false;
  const int bits = shared.sys_window_flg;
  if (bits & (sys_window::kScriptLock | sys_window::kMessage)) return true;
  const bool on_field = (bits & (sys_window::kField | sys_window::kBusy)) == sys_window::kField;
  return !on_field && (bits & kWindowBitsOutsideField) != 0;
}

void RegisterMessageKey(gameSystem& game) {
  if (!(game.shared_data.sys_window_flg & sys_window::kMessage) || game.permissionWindowFlag)
    return;
  // Covers the full display width, from 64 below its top edge down to the bottom.
  sys_key_req(game, KEY_DIR_SELECT, -game.screen_ofx, 64 - game.screen_ofy, game.screen_width,
              game.screen_height - 64, KEY_DRAW_PROC2, KEY_ON_PROC);
}

void RegisterActionButton(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (select_btn_typ_get(game) == action_button::kNone) return;
  // On the airship the button is withheld while a step is under way, that is, until the wait is
  // over and both position pairs agree.
  if (app.scr_flg[flag::kRide] == ride::kAirship) {
    const int player = app.plyIdx;
    const bool moving = app.ply_move_wait > 0 || app.gchr_x[player] != app.gchr_object_x[player] ||
                        app.gchr_y[player] != app.gchr_object_y[player];
    if (moving || game.draw_btn_spc >= 1) return;
  }
  sys_key_req(game, KEY_DIR_SELECT, game.disp_size_ofs + 902, game.screen_ofy + 448,
              get_sys_image_size(kActionButtonImage, 0) + 40,
              get_sys_image_size(kActionButtonImage, 1) + 40);
}

// Answers whether the pad is in use.
bool RegisterMovePad(gameSystem& game) {
  const auto& app = game.gameLibWork;
  auto& shared = game.shared_data;
  const int mode = app.sys_save[sys::kMoveKeyMode];
  if (mode < move_key_mode::kPad || app.sys_save[sys::kKeyCursor] != 0) return false;

  // The wait is renewed on each pass with the field bit set and loses one at the end of that pass.
  // Once the bit is gone, windows are refused for twelve more passes, unless a bit in
  // kWindowBitsEndingKeyWait ends the wait sooner.
  if (shared.sys_window_flg & sys_window::kField)
    shared.syswindow_key_on_wait = std::max(shared.syswindow_key_on_wait, kPadKeyWait);
  // -1 stands for no direction, so an old angle does not outlast the held keys.
  if (!(app.joy & DEF_KEY_MOVE)) shared.key_deg = -1;

  // The percentage scales the picture but not the margin of 180: a picture 200 wide gives 160 +
  // 180 = 340 on the small pad.
  const int percent = mode == move_key_mode::kSmallPad   ? 80
                      : mode == move_key_mode::kLargePad ? 120
                                                         : 100;
  const KeyOfs offset = shared.key_disp_ofs[0];
  sys_key_req_num_tag(game, 0, key_tag::kAnalogPad);
  sys_key_req(game, KEY_DIR_MOVE, offset.ofsX - 46 + PadCornerInset(game) - game.disp_size_ofs,
              offset.ofsY + game.screen_ofy + 250,
              get_sys_image_size(kMovePadImage, 0) * percent / 100 + 180,
              get_sys_image_size(kMovePadImage, 1) * percent / 100 + 180, KEY_DRAW_PROC,
              KEY_ON_PROC_ANA);
  if (app.menu_return[0] == 0) shared.menuKeyChk = _KEY_DIR_SOFT1;
  return true;
}

// Registers the keys that no screen does: for a message, or for walking. Answers whether the
// movement pad is among them.
bool RegisterSystemKeys(gameSystem& game) {
  auto& shared = game.shared_data;
  if (shared.key_spr_not_draw != 0) {
    shared.menuKeyChk = _KEY_DIR_SOFT1;
    return false;
  }
  // Must precede WindowTakesKeys, which refuses while a wait is left.
  if (shared.sys_window_flg & kWindowBitsEndingKeyWait) shared.syswindow_key_on_wait = 0;
  if (WindowTakesKeys(shared)) {
    RegisterMessageKey(game);
    return false;
  }
  RegisterActionButton(game);
  return RegisterMovePad(game);
}

bool StepSystemKeys(gameSystem& game) {
  auto& shared = game.shared_data;
  xplay_ctrl(game);
  const bool pad_in_use = RegisterSystemKeys(game);
  if (game.gameLibWork.menu_return[0] == 1) shared.menuKeyChk = _KEY_DIR_SOFT1;
  // Comes after the registration, which still reads these bits.
  shared.sys_window_flg &= ~kWindowBitsOfOnePass;
  if (shared.syswindow_key_on_wait > 0) --shared.syswindow_key_on_wait;
  return pad_in_use;
}

// While `key_off_stop_cnt` is above zero, marked keys survive though nothing registered them
// again; a count of 3 holds them for three passes.
void EndKeyFrame(gameSystem& game) {
  if (game.shared_data.key_off_stop_cnt < 1) {
    sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
  } else {
    --game.shared_data.key_off_stop_cnt;
  }
  sys_key_ctrl_end(game);
  drag_area_clr(game);
}

}  // namespace

// The marking must come before `paint` and the release after the last registration, so a new step
// that registers keys belongs between the two. Without a pad in use, as during start-up, the angle
// is reset to -1.
void game_exec(gameSystem& game) {
  PollInput(game);
  game.timeAmplitude += engine::DeltaTime();
  SndDrv::snd_drv_ctrl(game);
  BuildKeyWords(game);

  // Whatever is not registered again during the pass goes away at its end.
  sys_key_req(game, kMarkAllKeys, -1, -1, -1, -1);
  drag_area_reset(game);
  paint(game);
  vib_ctrl(game);
  jingle_play_chk(game);

  bool pad_in_use = false;
  if (game.gameWork.gameMode < StartUpMode::kRunning) {
    StepStartUpMode(game);
  } else {
    pad_in_use = StepSystemKeys(game);
  }
  TellOfRecordTrouble(game);
  notify_ctrl(game);
  if (!pad_in_use) game.shared_data.key_deg = -1;
  EndKeyFrame(game);

  if (game.star_efe_destroy > 0) --game.star_efe_destroy;
  PlyKeepSeCtrl(game);
}

// A new request replaces what is left of the old one. The added 1 is used up by this same call: a
// request of 2 becomes 3, so the flag is set by this call and the next two, and cleared by the
// fourth.
void not_flip_cnt_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.not_flip_cnt > 0)
    app.not_flip_cnt_w = static_cast<int16_t>(std::exchange(app.not_flip_cnt, 0) + 1);
  game.not_render_flg = app.not_flip_cnt_w > 0;
  if (game.not_render_flg) --app.not_flip_cnt_w;
}

}  // namespace cathedrion
