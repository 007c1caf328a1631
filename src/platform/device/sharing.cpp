/*
 * Handles the request to share a screenshot, from the permission window to the flag that asks for
 * the picture. Granting in the window leads to the system's dialog or the settings page, while a
 * permission already held leads straight to the request. No picture is stored here:
 * `OnCameraButton` only leaves a request in the work record. The rest decides how the share icon
 * looks, restores the game on leaving the share menu and manages the screen copy.
 */
#include "platform/device/sharing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "draw2d/materials.h"
#include "engine/graphics/texture.h"
#include "field/map/field_frame.h"
#include "menus/driver.h"
#include "platform/device/permissions.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

constexpr int kGrantButton = 1;
constexpr int kSparkleClearFrames = 2;
constexpr std::array kAlbumTextures = {21, 22, 23};
// Phases that were set aside for menus, and that no step runs.
constexpr std::array kDimmedIconPhases = {Phase{41}, Phase{83}, Phase{87}, Phase{89}};

void ClosePermissionWindow(gameSystem& game) {
  snd_req_sub(game, sound::kDecide);
  game.permissionWindowFlag = false;
}

void DecidePermissionWindow(gameSystem& game) {
  // Closed first, whichever button was chosen; the other button does nothing more.
  ClosePermissionWindow(game);
  if (game.permissionWindowSel != kGrantButton) return;
  // Must be read before `share_update_Android`, which sets the mark. The query below answers false
  // while the permission is missing, so this is what lets the first attempt reach the system's
  // dialog. Later attempts go to the settings page.
  const bool never_asked = game.gameLibWork.sys_save[sys::kSharePermissionAsked] == 0;
  if (RuntimePermissionHelper::shouldShowRequestPermissionRationale() || never_asked) {
    share_update_Android(game);
  } else {
    RuntimePermissionHelper::OpenApplicationSetting();
  }
}

// A tap on a button both selects and confirms it in the same step, whereas left and right only
// move the selection. If both buttons report a tap, button 0 wins.
void ControlPermissionWindow(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool tapped = (app.joyTrg & (_KEY_DIR_10 | _KEY_DIR_11)) != 0;
  if (tapped) {
    game.permissionWindowSel = (app.joyTrg & _KEY_DIR_10) ? 0 : kGrantButton;
  } else if (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    // With two buttons, either direction swaps 0 and 1.
    game.permissionWindowSel ^= 1;
    snd_req_sub(game, sound::kCursor);
  }

  if (tapped || (app.joyTrg & _KEY_DIR_SELECT)) {
    DecidePermissionWindow(game);
  } else if (app.joyTrg & _KEY_DIR_SOFT1) {
    ClosePermissionWindow(game);
  }
}

}  // namespace

void share_update(gameSystem& game) {
  // The flag is used up even when the window is closed, so each setting of it allows at most one
  // step.
  if (!std::exchange(game.share_updateFlag, false) || !game.permissionWindowFlag) return;
  ControlPermissionWindow(game);

  // Nothing behind the window may react.
  auto& app = game.gameLibWork;
  // Starting at the negative offsets makes the area cover the margins too: with an offset of 20 it
  // begins at -20.
  setTapMoveCancelArea(game, 0, -game.screen_ofx, -game.screen_ofy, game.screen_width,
                       game.screen_height);
  // Cleared only after the window has read its input, and also in the step that closes it, so the
  // closing press goes no further.
  app.joy = app.joyTrg = app.joyNowTrg = app.joyOffTrg = app.joyOldOffTrg = 0;
  app.joyCnt = app.joyPad = app.joyCntPad = 0;
}

void share_update_Android(gameSystem& game) {
  if (RuntimePermissionHelper::HasPermission(kWriteStorage)) {
    snd_req_sub(game, sound::kDecide);
    OnCameraButton(game);
    return;
  }
  // Stored before the dialog opens, to be in place when the program resumes. It only records the
  // answer and takes no screenshot. It holds `game` by reference, so the game must outlive it.
  RuntimePermissionHelper::RequestedAction(game, [&game] {
    game.requestedActionFlag = RuntimePermissionHelper::HasPermission(kWriteStorage);
  });
  RuntimePermissionHelper::RequestPermission({std::string(kWriteStorage)});

  // Saved once, on the first request, so that later grants know the dialog has been shown. When
  // the permission is already held this is not reached and the mark stays unset.
  int8_t& asked = game.gameLibWork.sys_save[sys::kSharePermissionAsked];
  if (asked != 0) return;
  asked = 1;
  WriteSystemSave(game);
}

void OnCameraButton(gameSystem& game) {
  game.gameLibWork.share_req_wait = 1;
  game.star_efe_destroy = kSparkleClearFrames;
}

bool IsShareIconHalfAlpha(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Any one of these is enough to dim the icon.
  return app.menuOpenFlg || app.battle_flg ||
         std::ranges::count(kDimmedIconPhases, app.gamPha) > 0 || Scr_lock_chk(game) ||
         app.scr_hensu[var::kShopRequest] != 0 || app.shareIconHalfTime != 0 ||
         app.scut_save_flg != 0;
}

void menu_share_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.key_spr_not_draw = 0;
  // Relies on the phase having been saved in `bk_gamPha` when the menu was entered.
  app.gamPha = app.bk_gamPha;
  app.share_album_mode_flag = false;
  app.not_flip_cnt = 1;
  for (const int slot : kAlbumTextures) {
    // Slots that never loaded are skipped, since the menu may be left before its album pictures
    // are in.
    if (game.isTexLoadSuccess[slot]) deleteTexture(game, slot);
  }
  MapBloomOn(game, false);
}

// The copy holds its slot until `screen_capture_delete` puts null there.
void screen_capture(gameSystem& game) {
  SetTexture(game, texture_slot::kScreenCapture,
             engine::Texture::FromImage(engine::CaptureScreen()));
}

void screen_capture_delete(gameSystem& game) {
  SetTexture(game, texture_slot::kScreenCapture, nullptr);
}

}  // namespace cathedrion
