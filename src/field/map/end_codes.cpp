/*
 * Acts on the end code that an event leaves in the script variables, by clearing the current
 * screen and choosing the next phase. `game_end_chk` waits while a warp transition is closing,
 * then calls `LeaveScreen` for the shared clean-up before the code's own branch sets the phase.
 * That order matters, because `LeaveScreen` reads the old phase to tell whether the field is being
 * left. A warp and a plain reload both finish in `ReloadMap`.
 */
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "effects/transitions.h"
#include "field/map/field_frame.h"
#include "field/route/route_following.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/phase_machine.h"

namespace cathedrion {
namespace {

constexpr int kExitAfterAFrame = 8;  // an end code that turns into event_end::kSpecialExit
constexpr int kWalkInOneCell = 4;    // in `worpWalk`
constexpr int kStoryClearWait = 30;

void ReloadMap(gameSystem& game) {
  AbandonRoute(game);
  game.gameLibWork.worpWalk = kWalkInOneCell;
  game.gameLibWork.gamPha = Phase::kMapChange;
}

// -1 in `worp_name_bk` keeps the current name. `worp_bit_bk` counts from 1, so 5 sets map bit 4.
// Both are reset so that the next warp does not take them again.
void TakeWarpNames(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.worp_name_bk != -1) app.scr_hensu[var::kMapName] = app.worp_name_bk;
  if (app.worp_bit_bk >= 1) {
    app.scr_hensu[var::kPendingWarp] = app.worp_bit_bk;
    MapBitSet(game, app.worp_bit_bk - 1);
  }
  app.worp_name_bk = app.worp_bit_bk = -1;
}

void WarpToAnotherMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  // `worpMap` is packed as `MapCode` does it, with the place in the low two bits: 54 is map 13,
  // place 2. The mask limits the map to 0 to 63.
  const int map = app.worpMap >> 2 & 0x3F;
  // Must be read before `TakeWarpNames` puts the destination's name in the same variable.
  const int area_left = app.scr_hensu[var::kMapName];
  if (area_left >= 1 && area_left <= kMapCount) app.scr_hensu[var::kLastTownMap] = area_left;
  worp_char_make_set(game);
  checkAirShipWorp2Char(game);
  checkMapInEveTyp(game, map);
  for (const int slot : {image_slot::kStoryBackdrop, image_slot::kStoryPicture,
                         image_slot::kStoryPicture2, image_slot::kTitleLogo}) {
    Iimage_free(game, slot);
  }
  app.scr_flg[flag::kCharactersReady] = 0;
  app.scr_hensu[var::kMap] = map;
  app.scr_hensu[var::kPlace] = app.worpMap & 3;
  TakeWarpNames(game);
  app.scr_flg[flag::kScreenCover] = app.scr_flg[flag::kScreenTint] = 0;
  app.isKyotenInitThrough = true;
  ReloadMap(game);
}

void ShowStoryClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kStoryClear;
  app.sftKeyChg = soft_key_label::kNext;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.credit_idx = 0;
  app.genCnt = kStoryClearWait;
  game.shared_data.sys_window_flg |= sys_window::kBusy;
}

void ShowEnding(gameSystem& game) {
  game.gameLibWork.gamPha = Phase::kEnding;
  game.gameLibWork.proPha = EndingStep::kStart;
  game.shared_data.key_spr_not_draw = 1;
}

// Music plays on through a warp, and through an ending reached from the field. Leaving the field
// by anything but a warp also resets the field and place numbers to -1.
void LeaveScreen(gameSystem& game, int code) {
  auto& app = game.gameLibWork;
  const bool in_field = app.gamPha == Phase::kField;
  ClearSoftLabels(game);
  if (code != event_end::kWarp && !(in_field && code == event_end::kEnding))
    snd_stop(game, channel::kMusic);
  FillBlankScreen(game);
  ctl_img_free(game);
  if (in_field && code != event_end::kWarp) {
    app.fldNum = app.plaNum = -1;
    app.scr_flg[flag::kCharactersReady] = 0;
  }
}

}  // namespace

void game_end_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int code = app.scr_hensu[var::kEventEndCode];
  if (app.efe_wait_pha == warp_transition::kClosing || code == event_end::kNone) return;
  // Only swaps the code in this call; the screen is left on a later one, when the new code is
  // read.
  if (code == kExitAfterAFrame) {
    app.scr_hensu[var::kEventEndCode] = event_end::kSpecialExit;
    return;
  }
  LeaveScreen(game, code);
  switch (code) {
    case event_end::kTitle: app.gamPha = Phase::kTitleSetUp; break;
    case event_end::kReloadMap: ReloadMap(game); break;
    case event_end::kWarp: WarpToAnotherMap(game); break;
    case event_end::kStoryClear: ShowStoryClear(game); break;
    case event_end::kEnding: ShowEnding(game); break;
    default: app.not_flip_cnt = 0;
  }
}

}  // namespace cathedrion
