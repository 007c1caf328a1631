/*
 * Runs the menus one frame at a time and decides which part of them gets the input. `menu_ctrl`
 * sets the soft key label, steps the sub tab and a pending portrait, and then either advances the
 * opening or closing slide or hands the frame to the open menu. The slide lives in a set of timers
 * and a background fade counter; the sign of the timer step tells opening from closing. Stacked
 * screens come before the home and labyrinth menus, and when the last one closes, flags left by
 * whoever opened it choose where to return.
 */
#include "menus/driver.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/flow/battlers/formation.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "effects/image_effects.h"
#include "engine/system/input.h"
#include "field/route/route_state.h"
#include "field/scenery/relic_tiles.h"
#include "labyrinth/run/state_machine.h"
#include "menus/home/top_menu.h"
#include "platform/input/keys.h"
#include "platform/input/touch.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/packed_values.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

// Limit on timer updates, after which a slide is ended by force.
constexpr int kLongestSlideFrames = 50;
constexpr int kSlideEnd = 18;
// The fade counter is signed: opening counts a positive value down to 0, closing counts from -8 up
// to 0.
constexpr int kBackFadeFrames = 8;
constexpr int kSubTabCloseFrames = 6;
constexpr int kFieldCursorEntries = 4;
constexpr int kChartSetElements = 2;

constexpr auto kNextLeaderPadButton = engine::JoystickButton::kB;
constexpr auto kBackPadButton = engine::JoystickButton::kY;

constexpr int kStatusPortraits = 4;
constexpr int kPortraitWaitUnit = 0x10;  // in `menu_stat_img_set_flg`
// The picture number of a leader is this plus the character number, so character 2 uses 71.
constexpr int kFirstLeaderImage = 69;

// The number of the joystick button that stands for an on-screen button, or -1.
int PadButtonOf(int on_screen) {
  // clang-format off
  switch (on_screen) {
    case 115: return 0;
    case 100: case 117: case 118: return 1;
    case 102: case 103: case 105: case 109: case 110: case 114: case 120: case 127: return 2;
    case 1: case 104: case 113: case 116: case 119: case 124:
    case 128: case 129: case 130: case 131: case 133: return 3;
    case 101: case 106: case 111: case 121: case 122: return 4;
    case 107: case 125: case 132: return 5;
    case 112: return 7;
    case 108: case 123: case 126: return 8;
    // `IsButtonDownSoftKey` tests for this -1 before it casts the number to a joystick button.
    default: return -1;
  }
  // clang-format on
}

// One counter runs per frame: sideways movement, then vertical, then closing. The sub tab stays
// drawn while it closes and disappears on the frame its counter reaches 0.
void StepSubTab(GameLib& app) {
  if (app.subTabMoveXTime > 0) {
    --app.subTabMoveXTime;
  } else if (app.subTabMoveYTime > 0) {
    --app.subTabMoveYTime;
  } else if (app.subTabCloseTime > 0 && --app.subTabCloseTime == 0) {
    app.isSubTabDraw = false;
  }
}

void LeaveMenuLayer(GameLib& app) {
  app.map_rewrite_flg = 1;
  app.mnuFlg = 0;
  // `menu_ctrl` adds `mnuFlg` to these bits at the end of the frame, so the flags have to be
  // cleared as well or the bits would come straight back.
  app.cptDrw &= ~layer::kFieldCursor;
  app.scr_hensu[var::kMenuReturn] = 0;
}

void FinishClosing(gameSystem& game) {
  auto& app = game.gameLibWork;
  LeaveMenuLayer(app);
  game.shared_data.key_spr_not_draw = 0;
  app.sftKeyChg = soft_key_label::kMenu;
  // Drops the soft key press, so that code running later in the frame does not take it as a new
  // one.
  app.joyTrg &= ~_KEY_DIR_SOFT1;
  MenuActTimeClear(game);
  KyotenBupRelease(game);
  // The steps below belong to the field; in other phases the menu stack and the scenery are left
  // as they are.
  if (app.gamPha != Phase::kField) return;

  kill_menu_ret_all(game);
  RestoreFieldLight(game);
  app.sftKeyChg2 = soft_key_label::kMap;
  menuTopObjRelease(game);
  app.ply_next_pos_wait = kTapPauseFrames;
}

void StepOpening(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The background fades first, and the timers wait until that counter is 0.
  if (app.menuBackFadeTime > 0) {
    --app.menuBackFadeTime;
  } else if (MenuActTimeEndChk(game)) {
    MenuActTimeClear(game);
  } else {
    MenuActTimeCtrl(game);
  }
}

// The reverse of opening: the timers finish first, then the fade runs. The final cleanup happens
// in the same call that brings the fade to 0.
void StepClosing(gameSystem& game) {
  auto& app = game.gameLibWork;
  MenuActTimeCtrl(game);
  if (!MenuActTimeEndChk(game)) return;
  if (app.menuBackFadeTime < 0) ++app.menuBackFadeTime;
  if (app.menuBackFadeTime == 0) FinishClosing(game);
}

void StepSlide(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Set before the step, because `FinishClosing` may put the menu label in its place.
  app.sftKeyChg = soft_key_label::kEmpty;
  if (app.menuActTimeAdd < 0) {
    StepOpening(game);
  } else if (app.menuActTimeAdd > 0) {
    StepClosing(game);
  }
}

void ReturnStraightToField(gameSystem& game) {
  auto& app = game.gameLibWork;
  LeaveMenuLayer(app);
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  // Both flags brought us here, so they are cleared to keep a later return from taking this path
  // again.
  app.kakin_jump_flg = 0;
  app.review_flg = 0;
  app.selSys = app.selEqu;
  app.selAsk = app.selSubMnu;
  app.selGrp = app.selUse;
  sel_ctrl_init(game, selection::kVertical, app.selUse, kFieldCursorEntries);
}

// Leaves a single frame of the slide to run.
void SkipToEndOfSlide(gameSystem& game) {
  // The first timer is set to its end of 18 and moved back to 17. The slide therefore counts as
  // unfinished, and its step of 1 marks it as closing, so the next frame makes the last step and
  // runs `FinishClosing`.
  MenuActTimeSet(game, kSlideEnd, kSlideEnd, 0, 0, 1, 3);
  --game.gameLibWork.menuActTime[0];
}

void UncoverLayer(GameLib& app, int closed) {
  app.mnuFlg &= ~closed;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.sftKeyChg2 = soft_key_label::kEmpty;
}

// The order of the tests matters. A home menu underneath is simply uncovered, and the return flags
// are looked at when there is none. `std::exchange` clears a shortcut flag as it is tested, so
// each one works once.
void LeaveEmptyStack(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.mnuFlg & layer::kHomeMenu) {
    UncoverLayer(app, layer::kStacked);
  } else if (app.kakin_jump_flg != 0 || app.review_flg != 0) {
    ReturnStraightToField(game);
  } else if (std::exchange(app.scut_save_flg, 0) != 0) {
    SkipToEndOfSlide(game);
    app.not_flip_cnt = 1;
    MapBloomOn(game, false);
  } else if (std::exchange(app.scut_kakin_shop_flg, 0) != 0) {
    SkipToEndOfSlide(game);
  } else {
    app.map_rewrite_flg = 1;
    // With no home menu and no flag, the labyrinth layer goes together with the stack.
    UncoverLayer(app, layer::kStacked | layer::kLabyrinth);
  }
}

void ClosePopUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundCancel(game);
  app.mnuFlg &= ~layer::kPopUp;
  // In battle, closing the pop-up hands control back by raising the battle flag again.
  if (app.gamPha == Phase::kBattle) app.battle_flg = true;
}

void ReturnFromTopScreen(gameSystem& game) {
  menu_exec(game, menu_handler::kReturn);
  // Read after the return handler has run, so a handler can set this flag to silence the cancel
  // sound for one return.
  if (std::exchange(game.menu_ret_snd_cancel_flg, 0) == 0) OnSoundCancel(game);
  if (game.delegate_idx == 0) LeaveEmptyStack(game);
}

void StepStackedScreens(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.cptDrw |= layer::kStackMarker;
  const bool wants_back = OnCancel(game) || game.menu_ret_req_flg != 0;
  // A blocked or scrolling screen gets its normal frame instead. The request flag is not cleared
  // on this path, so the request is tried again next frame.
  if (!wants_back || game.menu_ret_cancel_flg != 0 || IsScroll(game))
    return menu_exec(game, menu_handler::kControl);

  game.menu_ret_req_flg = 0;
  if (app.mnuFlg & layer::kPopUp) {
    ClosePopUp(game);
  } else {
    ReturnFromTopScreen(game);
  }
  // Without this the same press could also act on the screen or menu underneath.
  clearKeyData(game);
}

bool IsBackPressed(gameSystem& game) {
  // In these two labyrinth steps the pad's back button is ignored, but `OnCancel` still works.
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  const bool pad_goes_back =
      step != LabyrinthStep::kSquareChoice && step != LabyrinthStep::kFormation;
  return OnCancel(game) || (pad_goes_back && engine::JoystickDown(kBackPadButton));
}

void GoBack(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundCancel(game);
  // One press closes one thing: an open sub tab goes first and the menu cursor returns to the
  // entry kept for it, while the menu itself stays open.
  if (app.isSubTabDraw) {
    app.subTabCloseTime = kSubTabCloseFrames;
    app.selMnu = app.selMnuKeep;
  } else if (app.mnuFlg & layer::kLabyrinth) {
    DungeonMenuRet(game);
  } else {
    StartClosingHomeMenu(game);
    MapBloomOn(game, false);
  }
}

void PassOnTheLead(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.player_max < 2) return;
  // Takes the place after the current leader and wraps round: with four members, place 3 leads to
  // 4, which is not below the count, so place 0 is next.
  const int next = hen_narabi_idx_get(game, app.scr_hensu[var::kLeader], 0) + 1;
  const int16_t leader = app.scr_hensu[var::kPartyOrder + (next < app.player_max ? next : 0)];
  app.scr_hensu[var::kLeader] = leader;
  app.image_ptn[1] = static_cast<int16_t>(kFirstLeaderImage + leader);
  fairy_narabi_reset(game);
  OnSoundOK(game);
}

// The first match takes the frame, so the order is the priority. Locked input stops everything,
// stacked screens handle back themselves, and a relic tile's description holds up the menus below
// it.
void StepOpenMenu(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.mnuFlg & (layer::kItemUse | layer::kInputLocked)) return;
  if (app.mnuFlg & layer::kStacked) return StepStackedScreens(game);
  if (IsBackPressed(game)) return GoBack(game);
  if (!app.menuOpenFlg && engine::JoystickDown(kNextLeaderPadButton)) return PassOnTheLead(game);
  if (app.mnuFlg & layer::kRelicTile) return tile_hihou_description_ctrl(game);
  if (app.mnuFlg & layer::kHomeMenu) return KyotenMenuCtrl(game);
  if (app.mnuFlg & layer::kLabyrinth) DungeonMenuCtrl(game);
}

// 0 for the strongest lure, 2 for the weakest.
int LureWeakness(gameSystem& game, int idx) {
  const int strength = game.gameLibWork.scr_hensu[var::kLureLevels + idx];
  if (strength == 100) return 0;
  return strength == 50 ? 1 : 2;
}

}  // namespace

void menu_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Values other than 0 and 2 leave the label to the shop.
  const bool hub_keeps_label = app.kakin_shop_flg != 0 && app.kakin_shop_flg != 2;
  if (!hub_keeps_label && !(app.mnuFlg & (layer::kHomeMenu | layer::kLabyrinth))) {
    app.sftKeyChg = IsScroll(game) ? soft_key_label::kEmpty : soft_key_label::kBack;
  }
  StepSubTab(app);
  menu_stat_img_load(game);
  // Input reaches the open menu once the timers have ended and the fade is at 0; either one alone
  // keeps the slide running.
  if (!MenuActTimeEndChk(game) || app.menuBackFadeTime != 0) {
    StepSlide(game);
  } else {
    StepOpenMenu(game);
  }
  app.cptDrw |= app.mnuFlg;
  app.shareMenuFlag = false;
}

void StartClosingHomeMenu(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The waits shrink by 2 per timer, so the first moves last: it waits 10 frames and then takes 18
  // steps, 28 in all and well within the limit of 50.
  MenuActTimeSet(game, 0, kSlideEnd, 10, -2, 1, kMenuTimers);
  // The last timer starts one lower, at -1, and needs 19 steps.
  --app.menuActTime.back();
  app.menuBackFadeTime = -kBackFadeFrames;
  app.menuActTimeForceEndCount = 0;
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  app.isKyotenMenuOpen = false;
}

void MenuActTimeSet(gameSystem& game, int actStart, int actEnd, int actTimeWait, int actTimeWaitAdd,
                    int ActTimeAdd, int setMax) {
  auto& app = game.gameLibWork;
  app.menuActTimeAdd = static_cast<int16_t>(ActTimeAdd);
  // Timers from `setMax` on keep their old values. A wait of 10 with -2 added gives 10, 8, 6 and
  // so on; a wait of 0 or less means no delay.
  for (int i = 0; i < std::min(setMax, kMenuTimers); ++i) {
    app.menuActTime[i] = static_cast<int16_t>(actStart);
    app.menuActTimeEnd[i] = static_cast<int16_t>(actEnd);
    app.menuActTimeWait[i] = static_cast<int16_t>(actTimeWait + actTimeWaitAdd * i);
  }
}

void MenuActTimeCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int i = 0; i < kMenuTimers; ++i) {
    if (app.menuActTimeWait[i] > 0) {
      // The test is for equality, so the distance must be a whole number of steps in the right
      // direction. A timer that steps past its end runs on until the forced end.
      --app.menuActTimeWait[i];
    } else if (app.menuActTime[i] != app.menuActTimeEnd[i]) {
      app.menuActTime[i] += app.menuActTimeAdd;
    }
  }
  if (++app.menuActTimeForceEndCount <= kLongestSlideFrames) return;
  MenuActTimeClear(game);
  // A fade that is still running would keep `menu_ctrl` in the slide, so it is ended too.
  app.menuBackFadeTime = 0;
}

void menu_stat_img_load(gameSystem& game) {
  uint8_t& request = game.menu_stat_img_set_flg;
  if (request == 0 || !MenuActTimeEndChk(game)) return;
  // A request holds a delay in units of 16 plus the portrait, and needs at least one unit. 0x32
  // becomes 0x22 and then 0x12, and the frame after that loads portrait 2. It counts down only
  // while no slide is running.
  if (request / kPortraitWaitUnit != 1) {
    request -= kPortraitWaitUnit;
    return;
  }
  auto& app = game.gameLibWork;
  const int portrait = std::exchange(request, 0) % kPortraitWaitUnit;
  app.bup_read_img_idx = 0;
  // The request is already used up here, so a number of 4 or more is dropped without loading.
  if (portrait >= kStatusPortraits) return;
  LoadPortrait(game, portrait, image_slot::kPortrait);
  app.bup_read_idx = static_cast<int16_t>(portrait);
}

void KyotenBupRelease(gameSystem& game) {
  image_delete(game, image_slot::kHomePortrait, false);
  game.gameLibWork.bup_read_img_idx_kyoten = -1;
}

void menuTopObjRelease(gameSystem& game) {
  // With this flag down, `StepOpenMenu` accepts the pad button that changes the leader.
  game.gameLibWork.menuOpenFlg = false;
  game.gameLibWork.menuBupLoadFlg = false;
}

void MapBloomOn(gameSystem& game, bool isKyousei) {
  // The -1 has to be caught here, as the index is used on the next line.
  if (isKyousei || Wk.qualityLevel == quality_level::kSpeed || game.cameraBloomIdx == -1) return;
  // The effect is switched on only when it was off, so repeated calls do no further work.
  if (!std::exchange(game.isCameraBloomEnabled[game.cameraBloomIdx], true)) EnableMapBloom(game);
}

void clearKeyData(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.joyCnt = 0;
  app.joyCntPad = 0;
  app.joyCntPadCnt = 0;
  app.joyPad = 0;
  app.joy_mem = 0;
  app.joy = 0;
  app.joyTrg = 0;
  app.joy_wait = 0;
  app.joyOld = 0;
  app.joyNowTrg = 0;
  app.joyOldOffTrg = 0;
  key_buf_clear(game);
  touch_pos_clr(game);
}

bool IsButtonDownSoftKey(gameSystem& /*game*/, int sftKeyCheck, bool isCheck) {
  const int button = PadButtonOf(sftKeyCheck);
  return isCheck && button != -1 &&
         engine::JoystickDown(static_cast<engine::JoystickButton>(button));
}

// True while the chart's bit is still clear. Both this and `menu_chart_set` add 1 to the mode, and
// the two must keep the same offset.
bool menu_chart_check(gameSystem& game, int mode) {
  return sint_bit_get(game.gameLibWork.scr_hensu, var::kChartsShown, kChartSetElements, mode + 1) ==
         0;
}

void menu_chart_set(gameSystem& game, int mode) {
  sint_bit_set(game.gameLibWork.scr_hensu, var::kChartsShown, kChartSetElements, mode + 1, 1);
}

bool IsMenuChartSetMode(gameSystem& game, int mode) {
  return game.gameLibWork.menu_chart_mode == mode;
}

// The weaker the lure, the narrower the range: a strength of 100 gives 0 to 5, 50 gives 1 to 4,
// and any other value 2 to 3.
int mayose_lv_max_get(gameSystem& game, int idx) { return 5 - LureWeakness(game, idx); }

int mayose_lv_min_get(gameSystem& game, int idx) { return LureWeakness(game, idx); }

void mayose_end(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.key_spr_not_draw = 0;
  // Leaves 1 as the result and clears the request, so the function is no longer asked for.
  app.scr_hensu[var::kFunctionResult] = 1;
  app.scr_hensu[var::kFunctionRequest] = 0;
  app.menuBupLoadFlg = false;
  app.not_flip_cnt = 1;
}

void map_name_ctrl(gameSystem&) {}

void MenuItemUseCtrl(gameSystem&) {}

void MenuItemUseDraw(gameSystem&) {}

void tougijyou_draw(gameSystem&) {}

}  // namespace cathedrion
