/*
 * Turns the soft keys, the analog pad and the device's back and menu keys into the key words that
 * screens read. key_ctrl gathers the held and lifted bits, _key_set stores them and _key_make
 * derives the edges and taps; key_proc then works out the repeats from the finished joy. A lifted
 * key stays in the held word for the frame of its lift, because a tap is a key that is both held
 * and lifted, and sys_key_ctrl_end drops it after that. joyOld, joyAddOld and joy_wait carry state
 * from one frame to the next.
 */
#include "platform/input/keys.h"

#include <algorithm>
#include <utility>

#include "battle/flow/tutorial.h"
#include "effects/image_effects.h"
#include "menus/driver.h"
#include "platform/input/key_cursor.h"
#include "platform/input/soft_keys.h"
#include "platform/input/tilt.h"
#include "platform/input/touch.h"
#include "shell/game_system.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

constexpr int64_t kSoftKeysIgnored = -1;

// Frames until a held key first repeats, and from then on.
struct RepeatRate {
  int delay;
  int interval;
};
constexpr RepeatRate kKeyRepeat = {12, 8};
constexpr RepeatRate kSelectRepeat = {33, 3};

int64_t Merged(const std::array<int64_t, 2>& buffer) { return buffer[0] | buffer[1]; }

void NoteBackLabels(GameLib& app) {
  app.menu_return[0] = std::ranges::find(chkLabelTbl, app.soft_label[0]) != chkLabelTbl.end();
  app.menu_return[1] = std::ranges::find(chkLabelTbl2, app.soft_label[1]) != chkLabelTbl2.end();
}

void MuteKeys(GameLib& app) {
  app.joy = app.joyTrg = app.joyNowTrg = app.joyAdd = app.joyAddTrg = 0;
}

bool IsAnyDrumMoving(gameSystem& game) {
  for (int slot = 0; slot < kDragSlots; ++slot) {
    if (drag_button_stat_chk(game, slot)) return true;
  }
  return false;
}

void TurnChartPage(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.battle_flg || app.isBtlHousyuuGetPha) {
    BtlChartCtrl(game, true);
  } else {
    menu_chart_ctrl(game, app.menu_chart_mode, true);
  }
}

// The key that "back" stands for on this screen, or 0.
int64_t KeyForBack(const GameLib& app, int source) {
  if (app.menu_return[0] == 1 || app.c_menu_return[0] == soft_key_label::kNext)
    return _KEY_DIR_SOFT1;
  if (app.menu_return[1] == 1) return _KEY_DIR_SOFT2;
  if (app.dialogFlg) return _KEY_DIR_SELECT;
  if (app.battle_end_flg) return _KEY_DIR_SOFT1;
  if (source == back_source::kDevice && app.c_menu_return[1] == soft_key_label::kHistory)
    return _KEY_DIR_SOFT2;
  return 0;
}

void AskToQuit(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!game.back_enable_flg) return;
  app.game_end_flg = QuitDialog::kRequested;
  app.joy_wait = 3;
  app.not_flip_cnt = 1;
}

void DismissQuitDialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.game_end_flg = QuitDialog::kClosing;
  if (app.gamPha == Phase::kTitle) {
    RestoreTitleKeys(game);
    app.gamPha = Phase::kTitleEntry;
  }
  EndDialogBtlMapChk(game, true);
  // A dialog dismissed on the title has already moved gamPha to kTitleEntry, so this test must
  // come after that change to count the title as a screen without a map.
  const bool has_no_map = app.gamPha == Phase::kTitleSetUp || app.gamPha == Phase::kTitleEntry ||
                          app.gamPha == Phase::kExternalData;
  if (!has_no_map) MapBloomOn(game, false);
}

void HandleUnclaimedBack(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.gamPha == Phase::kExternalData && app.gamMod != StartStep::kCancelled) {
    game.dataDownLoadCancel = true;
    return;
  }
  if (std::exchange(app.titleDataLoadErr, false)) return;

  if (app.game_end_flg == QuitDialog::kClosed) {
    AskToQuit(game);
  } else if (app.game_end_flg == QuitDialog::kShown || app.game_end_flg == QuitDialog::kClosing) {
    DismissQuitDialog(game);
  }
  game.backKeyPadFlg = 1;
}

}  // namespace

void key_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& shared = game.shared_data;
  auto& work = game.gameWork;
  shared.analog_gage_y = shared.analog_gage_y_w[0];
  NoteBackLabels(app);
  game.sys_key_buff_idx ^= 1;
  if (!chk_key_req_ana(game)) shared.analog_key_dir_flg = 0;
  sys_katamui_sensor_ctrl(game);
  work.key = shared.analog_key_dir_flg;
  // Must run before _key_make overwrites joyTrg with this frame's taps.
  app.joyOldOffTrg = app.joyTrg;

  const int64_t held = sys_key_ctrl(game, work.up_key);
  // The ignored value is -1, with every bit set, so it must be caught before it is merged into the
  // held keys.
  if (held == kSoftKeysIgnored) {
    shared.analog_key_dir_flg = work.key = work.up_key = 0;
  } else {
    work.key |= held;
  }
  _key_set(game, work.key, work.up_key);
  _key_make(game);
  work.key_trg = app.joyTrg;
  // A move bit has now reached joy, so key_on_proc_ana need not report that direction again when
  // the finger returns to the centre.
  if (app.joy & DEF_KEY_MOVE) game.old_key = 0;
}

int64_t sys_key_ctrl(gameSystem& game, int64_t& up_key) {
  touch_posi_ctrl(game);
  const int64_t held = Merged(game.sys_on_key_buff);
  game.end_off_key = held & Merged(game.sys_off_key_buff);
  up_key = held & Merged(game.up_sys_key_buff);
  // Lifts are used up here even while the keys are ignored, so a lift during the wait gives no tap
  // later; end_off_key still lets sys_key_ctrl_end drop the key.
  game.sys_off_key_buff = {};
  game.up_sys_key_buff = {};

  // Nothing in the game raises this wait: a jump holds keys back through the system window's wait.
  if (game.shared_data.sys_key_req_wait <= 0) return held;
  --game.shared_data.sys_key_req_wait;
  return kSoftKeysIgnored;
}

void _key_set(gameSystem& game, int64_t now_key, int64_t up_key) {
  auto& app = game.gameLibWork;
  app.joyKeyOld = std::exchange(app.joy, now_key);
  app.joyOffTrg = up_key;
}

void _key_make(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.joyNowTrg = app.joy & ~app.joyOld;
  // joyAdd keeps a key for one frame after its release, so a key that drops out for a single frame
  // gives a new edge in joyNowTrg but none in joyAddTrg.
  app.joyAdd = app.joy | app.joyOld;
  app.joyAddTrg = app.joyAdd & ~app.joyAddOld;
  app.joyJustTrg = app.joyTrg = (app.joy & app.joyOffTrg) | game.backKeyTrg | game.menuKeyTrg;
  // Stored before the mute, so a key held through it gives no false press in joyNowTrg afterwards.
  app.joyOld = app.joy;
  game.backKeyTrg = game.menuKeyTrg = 0;
  game.backKeyPadFlg = 0;

  if (app.not_flip_cnt != 0 || app.not_flip_cnt_w != 0) {
    MuteKeys(app);
    // Once both counters are 0, the next call lowers this to 1 and still mutes, and the call after
    // that lowers it to 0 and lets the keys through.
    app.joy_wait = 2;
  } else if (app.joy_wait > 0 && --app.joy_wait > 0) {
    MuteKeys(app);
  }
  app.joyAddOld = app.joyAdd;
}

void key_proc(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool selecting = (app.joy & _KEY_DIR_SELECT) != 0;
  app.joyCnt = app.joyNowTrg;
  if (app.joy != 0 && app.joy == app.joy_mem) {
    const RepeatRate rate = selecting ? kSelectRepeat : kKeyRepeat;
    if (++app.joyCnt_cnt >= rate.delay) {
      // Starting again below the delay sets the repeat interval: 12 - 8 = 4, so the next repeat
      // comes 8 counts later, and for select 33 - 3 = 30 gives 3.
      app.joyCnt_cnt = static_cast<int8_t>(rate.delay - rate.interval);
      app.joyCnt = app.joy;
    }
  } else if (app.not_flip_cnt == 0 && app.joy_wait == 0) {
    // During a mute joy is 0 but joy_mem is kept, so a key held throughout resumes its count
    // instead of starting anew.
    app.joy_mem = app.joy;
    app.joyCnt_cnt = 0;
  }

  if (!selecting || !IsAnyDrumMoving(game)) return;
  for (int64_t* word : {&app.joyCnt, &app.joy, &app.joyTrg, &app.joyNowTrg})
    *word &= ~_KEY_DIR_SELECT;
}

void sys_key_ctrl_end(gameSystem& game) {
  for (int64_t& held : game.sys_on_key_buff) held &= ~game.end_off_key;
}

void key_buf_clear(gameSystem& game) {
  ClearAnalogDirection(game);
  game.sys_key_old_cnt = game.sys_key_old_cnt_w = 0;
  ClearSoftKeys(game);
  game.old_mv_x = game.old_mv_y = game.old_mv_x2 = game.old_mv_y2 = TouchState::kNone;
}

// The dialog's own selection stays where it was: only the cursor is pointed back.
void RestoreTitleKeys(gameSystem& game) {
  sys_key_work_init(game);
  check_dem_key_csr_pos_set(game, game.gameLibWork.selNum, -1);
}

// An open chart takes the press first, then a key that the screen shows or implies, which
// _key_make turns into a tap. Just the device's own press goes on to cancel a download or handle
// the quit dialog.
void onKeyEventBack(gameSystem& game, int mode) {
  if (game.gameLibWork.menu_chart_mode != kNoChart) {
    TurnChartPage(game);
    game.backKeyPadFlg = 1;
  } else if (const int64_t key = KeyForBack(game.gameLibWork, mode)) {
    game.backKeyTrg |= key;
    game.backKeyPadFlg = 1;
  } else if (mode == back_source::kDevice) {
    HandleUnclaimedBack(game);
  }
}

void onKeyEventMenu(gameSystem& game) {
  game.menuKeyTrg |= std::exchange(game.shared_data.menuKeyChk, 0);
}

int get_sc_key_idx(int64_t keys) {
  for (int index = 0; index < kFreeKeyCount; ++index) {
    if (keys & sc_key_tbl[index]) return index;
  }
  return -1;
}

int64_t FreeKeyMask(int key, int keyCnt) {
  const int first = key - KEY_DIR_0;
  int64_t mask = 0;
  // Clips the range at both ends: with 32 free keys, first 30 and keyCnt 5 give indexes 30 and 31.
  for (int index = std::max(first, 0); index < std::min(first + keyCnt, kFreeKeyCount); ++index)
    mask |= sc_key_tbl[index];
  return mask;
}

bool OnLeftKey(gameSystem& game) { return OnLeftKey(game.gameLibWork.joyTrg); }
bool OnRightKey(gameSystem& game) { return OnRightKey(game.gameLibWork.joyTrg); }
bool OnUpKey(gameSystem& game) { return (game.gameLibWork.joyTrg & _KEY_DIR_UP) != 0; }
bool OnDownKey(gameSystem& game) { return (game.gameLibWork.joyTrg & _KEY_DIR_DOWN) != 0; }
bool OnHold(gameSystem& game, int64_t keys) { return (game.gameLibWork.joyCnt & keys) != 0; }

// Pair each lock with returnLockJoy before the next one, since a second lock would save words that
// are already 0.
void checkLockJoy(gameSystem& game, bool isLock) {
  if (!isLock) return;
  auto& app = game.gameLibWork;
  game.isJoyLock = true;
  game.memJoy = std::exchange(app.joy, 0);
  game.memJoyTrg = std::exchange(app.joyTrg, 0);
  game.memJoyCnt = std::exchange(app.joyCnt, 0);
}

void returnLockJoy(gameSystem& game) {
  if (!std::exchange(game.isJoyLock, false)) return;
  auto& app = game.gameLibWork;
  app.joy = game.memJoy;
  app.joyTrg = game.memJoyTrg;
  app.joyCnt = game.memJoyCnt;
}

}  // namespace cathedrion
