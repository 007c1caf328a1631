/*
 * Runs the player's part of one frame and notes whether the player moved. StepPlayer counts the
 * timers, then gives the frame to the first thing that claims it: a scripted move, the airship, a
 * wait or a change of leader. Otherwise the think routine decides between a busy frame and a free
 * one. A free frame first settles the walk that has just ended and what lies under foot, then
 * reads the keys for talk, menus and buttons, and walks if none of these has used up the step. The
 * helpers pass this on as bools, whose sense differs between them, and share their state through
 * `gameLibWork`.
 */
#include "field/player/step.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "draw2d/image_tables.h"
#include "engine/system/input.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/map_info.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/movement/movement.h"
#include "field/movement/moving_floors.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/special_floors.h"
#include "field/player/actions.h"
#include "field/player/directions.h"
#include "field/player/forced_save.h"
#include "field/player/leader_change.h"
#include "field/player/slide_key.h"
#include "field/player/talk_checks.h"
#include "field/player/think.h"
#include "field/player/touch_steering.h"
#include "field/player/vehicles.h"
#include "field/player/walking.h"
#include "field/route/route_following.h"
#include "field/scenery/relic_tiles.h"
#include "labyrinth/run/state_machine.h"
#include "menus/home/top_menu.h"
#include "platform/files/save_slots.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
#include "shell/system_record.h"

namespace cathedrion {
namespace {

constexpr int64_t kDashKeys = _KEY_DIR_24 | _KEY_DIR_25;
constexpr int64_t kMenuButton = _KEY_DIR_26;
constexpr int64_t kMiniMapKey = _KEY_DIR_13;

// A value at or below 0 stays as it is, so timers that use negative values for a state of their
// own keep them.
template <typename T>
void RunDown(T& timer) {
  if (timer > 0) --timer;
}

void CountPlayerTimers(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kLongestTapWait = 8;
  // This both counts down and caps: 20 becomes 7 at once, 5 becomes 4, and 0 stays 0.
  app.ply_next_pos_set_wait = std::clamp(app.ply_next_pos_set_wait - 1, 0, kLongestTapWait - 1);
  // A positive wait keeps `chg_key_flg` alive while it counts. After it reaches 0 the flag is
  // cleared on a later frame, once `last_sepa_cnt` is 0 too. A negative wait clears both at once.
  if (app.chg_key_flgw > 0) {
    --app.chg_key_flgw;
  } else if (app.chg_key_flgw < 0 || app.last_sepa_cnt == 0) {
    app.chg_key_flg = app.chg_key_flgw = 0;
  }
  RunDown(app.now_mov_flg);
  RunDown(app.first_suberi_flg);
  RunDown(app.last_sepa_cnt);
  RunDown(app.ply_next_pos_wait);
  app.map_top_obj_wind = 0;
  // Both are answers for this frame alone. StayBusy moves the second character only if
  // `chr_ind_spd` has been set again since, and TakeFreeStep may raise `dmg_yuka_chk` before
  // DamageYukaCtrl runs.
  app.dmg_yuka_chk = app.chr_ind_spd = 0;
  app.worpWalkOld = app.worpWalk;
  app.move_masu_flg = WalksInStep(game) ? 2 : 0;
  app.map_rewrite_flg = 1;
  // The leader is read afresh from the script variable each time the timers are counted. The steps
  // after this use `plyIdx` as an index, so they must come later.
  app.plyIdx = static_cast<int8_t>(app.scr_hensu[var::kLeadCharacter]);
}

bool IsMovedByScript(gameSystem& game) {
  auto& app = game.gameLibWork;
  return move_play_chk(game, app.plyIdx) ||
         (app.move_aft_eve != -1 && app.move_chr_cnt == 1 && MessageAwaitsMoves(game));
}

// What the player arrives on starts no event until it has been left.
void NoteArrivalPlace(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  // The request is cleared as it is read, so the place is noted once for each arrival.
  if (!std::exchange(app.ply_atr_now_eve_set_flg, 0)) return;
  int under = gctrl_chr_idx_search_sub(game, num, app.gchr_x[num], app.gchr_y[num],
                                       search_mode::kArrival, 0);
  // A warp is noted by its area as well as its character, because FindContact compares areas for
  // warps. The search is then repeated with 1 as its last argument, and that result is the one
  // kept as the arrival character.
  if (under >= 0 && under == app.worp_chr_idx) {
    app.now_hit_worp_idx = app.worp_hit_idx;
    under = gctrl_chr_idx_search_sub(game, num, app.gchr_x[num], app.gchr_y[num],
                                     search_mode::kArrival, 1);
  }
  if (under < 0) return;
  app.now_hit_chr_num = under;
  app.makParCnt = 0;
}

// Returns true even in the frame that clears the wait, so the player is free from the next frame
// on.
bool WaitForFollowers(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.mov_yuka_wait) return false;
  fairy_end_ctrl(game);
  if (!app.fairy_end_flg) app.scr_flg[flag::kFairiesShown] = app.mov_yuka_wait = 0;
  return true;
}

// Has to run before the free step, which may blank the second label again while an object is
// carried on a moving floor.
void OfferSoftKeys(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.gchr_flg[app.plyIdx] & (chr_bit::kShoved | chr_bit::kOnIce)) return;
  app.sftKeyChg =
      app.scr_flg[flag::kMenuKeyDisabled] ? soft_key_label::kEmpty : soft_key_label::kMenu;
  app.sftKeyChg2 = soft_key_label::kMap;
}

// Any key that is not a direction, held or fresh, can break off a route. The key test comes first,
// so route_ctrl_init is not called without such a key.
void CancelRouteByKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kOnlyAsk = 3;
  if (((app.joy | app.joyTrg) & ~DEF_KEY_MOVE) == 0 || !route_ctrl_init(game, kOnlyAsk)) return;
  // Fresh presses are handed to PrepareFreeStep, where they replace both key words. A key that is
  // merely held stores 0, which is not the -1 for "nothing stored", so the next free step then
  // sees no keys at all.
  app.next_key_trg = app.joyTrg;
  ply_next_pos_init(game);
}

int LookAhead(gameSystem& game, int muki, int mode) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  return talk_chk(game, num, app.gchr_x[num], app.gchr_y[num], muki, mode);
}

void StayBusy(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A press in the frame where a walk ends would be lost, as a busy frame reads no talk keys.
  // `magTrg` carries it over to TalkOrWalk, and the next free step clears it.
  if (app.player_walk_end_flg && (app.joyTrg & _KEY_DIR_SELECT)) app.magTrg = 1;
  if (app.chr_ind_spd)
    gctrl_gchr_move(game, app.ply_sub_num, app.chr_ind_muki, app.chr_ind_spd, step_kind::kPlayer,
                    app.chr_ind_spd);
  if (IsRiding(game))
    ship_btn_ctrl(game, LookAhead(game, app.gchr_move_muki[app.plyIdx], talk_mode::kBoarding));
}

void PrepareFreeStep(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (app.next_key_trg != -1) app.joy = app.joyTrg = std::exchange(app.next_key_trg, -1);
  if (IsOnWorldMap(game)) {
    app.scr_hensu[var::kMapX] = app.gchr_x[num];
    app.scr_hensu[var::kMapY] = app.gchr_y[num];
  }
  if (app.ply_efe_cnt < 0) app.gchr_flg[num] &= ~chr_bit::kPoseHeld;
  app.scr_flg[flag::kBitSelector] = num + 1;
}

// The request is used up here. 1 asks for a talk event, and other values but 0 for an automatic
// one, whose message check follows once the event variables are set.
bool StartEntryMessage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int request = std::exchange(app.iniMesFlg, 0);
  if (request == 0) return false;
  StartCommonEvent(game, request == 1 ? event_kind::kTalk : event_kind::kAutomatic);
  if (request != 1) eve_msg_go_chk(game);
  return true;
}

// The airship and those on the ground set off different things.
bool CountsAsContact(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Air triggers count for an airship rider alone, and not if they are switches. On the ground it
  // is the rest that count, again without switches.
  if (app.gchr_char_type[num] == char_type::kAirTrigger)
    return RidesAirship(game) && app.gchr_move_type[num] != move_type::kSwitch;
  if (!RidesAirship(game)) return app.gchr_move_type[num] != move_type::kSwitch;
  // This question has a side effect: if the airship's warp type fits, setAirShipWorp2Char runs
  // before the answer is given. Ask it once for each contact.
  if (!isAirShipWorpType(game)) return false;
  setAirShipWorp2Char(game);
  return true;
}

// The character that the player has stepped onto, unless that is where it arrived; else -1.
int FindContact(gameSystem& game) {
  auto& app = game.gameLibWork;
  int met = LookAhead(game, app.gchr_move_muki[app.plyIdx], talk_mode::kContact);
  if (met >= 1 && !CountsAsContact(game, met)) met = -1;
  const bool warp = met >= 0 && met == app.worp_chr_idx;
  // The area arrived in stays guarded until the player meets something else than it arrived on.
  if (!warp && met != app.now_hit_chr_num) app.now_hit_worp_idx = -1;
  // These two returns leave the arrival notes as they are, so standing on the arrival place stays
  // silent. Any other result, finding nothing included, forgets the character. With 12 noted on
  // arrival, meeting 12 gives -1, stepping off clears the note, and meeting 12 again gives 12.
  if (warp && app.worp_hit_idx == app.now_hit_worp_idx) return -1;
  if (met >= 0 && met == app.now_hit_chr_num) return -1;
  app.now_hit_chr_num = -1;
  return met;
}

bool StartContactEvent(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int player = app.plyIdx;
  // A lift that is not a raft starts no event. If it has speed, it only leaves a mark in
  // `flo_ply_sub_flg`.
  if (app.gchr_move_type[num] == move_type::kLift &&
      app.gchr_image_num[num] != chr_picture::kRaft) {
    if (app.gchr_spd[num] > 0) app.flo_ply_sub_flg = 2;
    return false;
  }
  if (map_floor_chk(game, player, app.gchr_x[player], app.gchr_y[player], app.gchr_muki[player], 2))
    return false;
  app.scr_hensu[var::kEventActor] = player;
  // Contact characters go through the common script, which needs the actor and target variables
  // set before the request. Others run their own trigger, which may decline; the locks below are
  // then left alone.
  if (app.gchr_move_type[num] == move_type::kContact) {
    app.scr_hensu[var::kEventTarget] = num;
    StartCommonEvent(game, event_kind::kContact);
    return true;
  }
  if (!Scr_event_go_chk_sub(game, num, 0)) return false;
  app.msg_next_lock = 1;
  app.jidou_muki = facing::kNone;
  MapNameReset(game);
  return true;
}

// True when an event has started.
bool TouchWhatIsUnderFoot(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int met = FindContact(game);
  if (met < 0) {
    app.makParCnt = 0;
    app.bk_talk_id = -1;
  } else {
    app.scr_move_flg = 4;
  }
  // `bk_talk_id` is the character whose event started last, which keeps it from starting again on
  // each step taken over it. A switch that has changed its picture is another character at the
  // same place, so the pair counts as one.
  if (met < 0 || met == app.bk_talk_id || swt_on_off_chr_chk(game, met, app.bk_talk_id)) {
    // The answer is dropped, so the call matters only for what it leaves behind in the shared
    // state.
    LookAhead(game, app.gchr_muki[app.plyIdx], talk_mode::kCells);
    app.gchr_flg[app.plyIdx] &= ~chr_bit::kLongProbe;
    return false;
  }
  const bool started = StartContactEvent(game, met);
  // If nothing started, the character is not remembered and is tried again after the next finished
  // walk.
  app.bk_talk_id = started ? met : -1;
  return started;
}

bool FinishWalk(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kStepsOfSlide = 5;
  // While something is being pushed the end of the walk stays pending, as the flag is not cleared.
  if (app.pshChr != -1 || !(app.player_walk_end_flg & walk_bit::kEnded)) return false;
  if (app.worpWalk) {
    // The cap comes before the countdown: from 6, a touched cell gives 2 and then 1, and no touch
    // gives 5.
    if (touch_mov_cel_chk(game, app.plyIdx, step_kind::kPlayer) && app.worpWalk > 2)
      app.worpWalk = 2;
    --app.worpWalk;
  }
  // Cleared before the event is looked for, so that one finished walk is settled once.
  app.player_walk_end_flg = 0;
  const bool event = TouchWhatIsUnderFoot(game);
  // Counted even when an event has started, which is why `event` is returned only afterwards.
  if (++app.not_srip_cnt >= kStepsOfSlide) {
    srip_spc_key_set(game);
    spc_key_set(game, 0, 0, slide_request::kReset);
  }
  return event;
}

// A neighbour noted earlier wins, then whoever stands in the direction of movement, then in the
// direction faced. The last is left out while the player slips.
int FindTalkTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  int target = game.gchr_rinsetu_idx;
  if (target < 0) target = LookAhead(game, app.gchr_move_muki[num], talk_mode::kAhead);
  if (target < 0 && app.ply_srp_cnt == 0)
    target = LookAhead(game, app.gchr_muki[num], talk_mode::kAhead);
  // Runs on each call, with or without a target. What the boarding probe finds is meant for this
  // call alone and is not returned as someone to talk to.
  ship_btn_ctrl(
      game, target >= 0 ? target : LookAhead(game, app.gchr_move_muki[num], talk_mode::kBoarding));
  return target;
}

// Opens the menus that the save variables ask for. True when it has taken the step.
bool OpenRequestedMenu(gameSystem& game, bool under_way) {
  auto& app = game.gameLibWork;
  // The return to base and the suppression below act even while the player is under way. The two
  // ordinary requests keep their variables set and wait until it stands.
  if (app.scr_flg[flag::kReturnToBase]) {
    // A scene on arrival from a run may ask for the top menu, which then opens here rather than
    // below: the run's rewards are paid all the same, before the menu shows the currencies.
    PayWaitingRunRewards(game);
    KyotenMenuInit(game, true, false);
    AutoSave(game);
  } else if (app.scr_hensu[var::kHomeBaseSuppressed]) {
    // No menu opens here, but the step still counts as taken.
    app.scr_hensu[var::kHomeBaseOpen] = app.scr_hensu[var::kLabyrinthOpen] = 0;
    app.isKyotenMenuOpen = false;
  } else if (!under_way && app.scr_hensu[var::kHomeBaseOpen] && !IsNowDungeonMap(game)) {
    if (std::exchange(game.game_q_save_flg, 0)) ForcedSave(game);
    KyotenMenuInit(game, true, false);
  } else if (!under_way && app.scr_hensu[var::kLabyrinthOpen] && IsNowDungeonMap(game)) {
    DungeonMenuInit(game, true);
  } else {
    return false;
  }
  return true;
}

void ToggleDash(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.pad_chg_wait = 5;
  ply_next_pos_init(game);
  app.cock_draw_alpha = 100;
  PlayDecideSound(game);
  // Only the lowest bit counts: 0 and 2 become 1, and 1 and 3 become 0.
  app.scr_hensu[var::kDashShoes] = 1 - (app.scr_hensu[var::kDashShoes] & 1);
  CelMoveCntSet(game);
}

void OpenHomeMenuByKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kHomeBaseOpen] || IsNowDungeonMap(game)) return;
  PlayDecideSound(game);
  app.scr_hensu[var::kHomeBaseOpen] = 1;
  app.isKyotenMenuOpen = true;
  KyotenMenuInit(game, true, false);
}

void CycleMiniMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.map_size_x == 0 || game.shared_data.all_img[image_slot::kMiniMap] == -1) return;
  PlayDecideSound(game);
  // The increment happens first, then the wrap. With 0 in the steps entry the values run 1, 2, 1;
  // with 1 they run 1, 2, 3, 1. When `isMini24DrawArea` is set the result is 1 each time.
  if (++app.sys_save[sys::kMiniMapOn] > app.sys_save[sys::kMiniMapSteps] + 2 ||
      app.isMini24DrawArea)
    app.sys_save[sys::kMiniMapOn] = 1;
  WriteSystemSave(game);
}

// True when one of the field's buttons has taken the step.
bool TakeFieldKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool menu_released = app.joyOldOffTrg & (_KEY_DIR_SOFT1 | kMenuButton);
  const bool map_button = engine::JoystickDown(engine::JoystickButton::kLeftBumper);
  if (app.joyTrg & kDashKeys) {
    ToggleDash(game);
  } else if ((menu_released || (app.joy & _KEY_DIR_SOFT1)) &&
             !app.scr_flg[flag::kMenuKeyDisabled]) {
    // The menu opens on release. While the key is held the step is still taken, so the player does
    // not walk.
    if (menu_released) OpenHomeMenuByKey(game);
  } else if ((app.joy & kMenuButton) && app.menu_open_flg) {
    if (app.joyTrg & kMenuButton) ply_next_pos_init(game);
  } else if ((app.joy & kMiniMapKey) || map_button) {
    if ((app.joyTrg & kMiniMapKey) || map_button) CycleMiniMap(game);
  } else {
    return false;
  }
  return true;
}

bool StartTalk(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  constexpr int kTurnsPlayer = 2;
  const int num = app.plyIdx;
  // The noted neighbour is used up here whether or not a talk follows.
  if (std::exchange(game.gchr_rinsetu_idx, -1) >= 0 && app.gchr_spc_type[target] == kTurnsPlayer) {
    // A player that turns to no one (a ride, or a facing held) keeps its facing: -1 is no facing,
    // and every picture would show it as facing down.
    if (const int towards = talk_dir_chk(game, num, target); towards != facing::kNone)
      app.gchr_muki[num] = towards;
  }
  app.scr_hensu[var::kEventActor] = num;
  // When the trigger declines, no talk state has been written, and ActOn lets the player walk on.
  if (!Scr_event_go_chk_sub(game, target, 0)) return false;

  app.auto_ev_flg = false;
  app.gchr_talk_id = target;
  // The target's facing for the talk is kept beside its number until MayWalk clears both after the
  // talk.
  app.gchr_talk_flg[target] = talk_dir_chk(game, target, num);
  if (app.gchr_talk_flg[target] != facing::kNone) {
    app.gchr_muki[num] = facing::Opposite(app.gchr_talk_flg[target]);
  } else if (app.gchr_move_muki[num] != app.gchr_muki[num]) {
    // The target does not turn, and the player was moving another way than it faced, so its facing
    // is worked out from the two positions.
    app.gchr_muki[num] = app.gchr_move_muki[num] =
        move_muki_get(app.gchr_x[num], app.gchr_y[num], app.gchr_x[target], app.gchr_y[target]);
  }
  MapNameReset(game);
  return true;
}

// The action button. True when the player may still walk in this step.
bool ActOn(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  // A relic under the player comes before any talk, and showing it does not stop the walk.
  game.tile_hihouID = GetTalkHihouID(game);
  if (game.tile_hihouID != -1) {
    tile_hihou_description_init(game);
    return true;
  }
  app.jidou_muki = facing::kNone;
  // A rider talks to no one: on the world map its button goes to GetOffShipCtrl instead, as it
  // does when there is no target.
  if (target >= 0 && !IsRiding(game)) return !StartTalk(game, target);
  if (IsOnWorldMap(game)) GetOffShipCtrl(game);
  return true;
}

bool TalkOrWalk(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const bool tapped = target >= 0 && app.ply_next_talk_id == target;
  // A tapped character is not talked to until the player is in line with the grid on both axes.
  const bool on_grid =
      app.gchr_x[num] % kCellSize == 0 && SafeMod(app.gchr_y[num], ROUTE_CEL_SIZE(game)) == 0;
  const bool asked = (app.joyTrg & (_KEY_DIR_12 | kMiniMapKey)) || (app.joy & _KEY_DIR_SELECT) ||
                     app.magTrg || (tapped && on_grid);
  // A walk in progress ignores the button.
  if (app.movKey || !asked) {
    if (app.gchr_flg[num] & chr_bit::kShoved) return false;
    app.q_save_flg = false;
    return true;
  }
  // The first press only restores the zoom and spends the step.
  if (IsMapPinched(game)) {
    ResetMapZoom(game);
    ply_next_pos_init(game);
    return false;
  }
  app.chg_key_flg = 0;
  app.chg_key_flgw = 5;
  // `asked` is wide and includes held keys; `pressed` needs a fresh press, closed menus and a
  // player that has stood still. An `asked` that is neither pressed nor tapped falls through to
  // walking.
  const bool pressed = (app.joyNowTrg & _KEY_DIR_SELECT) && !app.menu_open_flg &&
                       !app.gmenu_open_flg && app.ply_move_wait == 0;
  return !(pressed || tapped) || ActOn(game, target);
}

bool TakeFreeInput(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  constexpr int64_t kUnzoomKeys =
      _KEY_DIR_SOFT1 | _KEY_DIR_SOFT2 | _KEY_DIR_1 | _KEY_DIR_2 | _KEY_DIR_3;
  game.shared_data.sys_window_flg |= sys_window::kField;
  if (!app.movKey && !app.worpWalk && !(app.joy & DEF_KEY_MOVE))
    game.shared_data.menuKeyChk = _KEY_DIR_SOFT1;
  if (IsMapPinched(game) && (app.joyTrg & kUnzoomKeys)) {
    ResetMapZoom(game);
    // Removed so that the later tests for fresh presses in this step do not act on the same key.
    app.joyTrg &= ~kUnzoomKeys;
  }
  const bool under_way = app.movKey || HasTapTarget(game);
  if (OpenRequestedMenu(game, under_way) || (!under_way && TakeFieldKey(game))) return false;
  return TalkOrWalk(game, target);
}

// Ends a talk, and takes the keys that are not directions. True when the player may walk.
bool MayWalk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  // Getting here with a talk still noted means that it is over.
  if (app.gchr_talk_id != -1)
    app.gchr_talk_flg[std::exchange(app.gchr_talk_id, -1)] = facing::kNone;
  // Done before the early returns below, because it also serves ship_btn_ctrl.
  const int target = FindTalkTarget(game);
  if (app.gchr_think_cnt[num] != 0 && (!tnk_act_chk(game, num) || app.pshChr != -1)) return false;

  // A press is used up here wherever the player stands, but it ends the looping move only when the
  // player touches that very character.
  if (app.move_lop_chr >= 0 && MessageAwaitsMoves(game) && (app.joyTrg & _KEY_DIR_SELECT)) {
    if (chr_touch_chk(game, num, app.gchr_x[num], app.gchr_y[num]) == app.move_lop_chr)
      move_lop_end_set(game, app.move_lop_chr);
    return false;
  }
  // With a message wait, a lock or a running effect the keys are skipped, yet the answer is still
  // true: WalkPlayer is called all the same. An effect counts as over below 0, not at 0.
  if (app.scr_msg_wait == 0 && !app.play_lock_cnt && app.ply_efe_cnt < 0)
    return TakeFreeInput(game, target);
  if (!(app.gchr_flg[num] & (chr_bit::kShoved | chr_bit::kOnIce)) && !app.play_lock_cnt &&
      !app.movKey)
    app.q_save_flg = false;
  return true;
}

void PosePartner(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.ply_sub_num;
  if (HasPlayerStatus(game, player_status::kSeparate | player_status::kCarriesPartner)) return;
  // Released first, so the held pose lasts one frame unless a condition below renews it.
  app.gchr_flg[num] &= ~chr_bit::kPoseHeld;
  if (app.gchr_flg[app.plyIdx] & chr_bit::kOnGrid) {
    app.gchr_flg[num] |= chr_bit::kPoseHeld;
    app.gchr_muki[num] = app.gchr_muki[app.plyIdx];
  }
  if (app.ply_srp_cnt > 0) app.gchr_flg[num] |= chr_bit::kPoseHeld;
}

void TakeFreeStep(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (app.flo_idx_max > 0 && ply_status_chk(game, status_test::kCarriesObject) &&
      mov_flo_dis_chk(game, num, 0, 0) >= 1) {
    app.sftKeyChg2 = soft_key_label::kEmpty;
  }
  bool glided = false;
  // FinishWalk must come first: an event that it starts keeps the player from walking or talking
  // in the same step.
  if (!FinishWalk(game) && !HasPlayerStatus(game, player_status::kBusy) &&
      app.map_effect_mode == map_effect::kNone) {
    app.genFlg = MayWalk(game);
    if (app.genFlg) glided = WalkPlayer(game);
  }
  app.magTrg = 0;
  if (!IsPlayerHeld(game) && IsAtTarget(game, num)) app.dmg_yuka_chk = 2;
  PosePartner(game);
  // Lowered after the partner is posed. At a count of 1 the partner still holds its pose in this
  // frame; the other way round, the last gliding frame would lose it.
  if (glided) RunDown(app.ply_srp_cnt);
}

void StepPlayer(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The pad button is fed in as both held and fresh, so the key tests further on need no case of
  // their own.
  if (!(app.joy & DEF_KEY_MOVE) && engine::JoystickDown(engine::JoystickButton::kY)) {
    app.joy |= _KEY_DIR_SOFT1;
    app.joyTrg |= _KEY_DIR_SOFT1;
  }
  // A pop-up ends the frame before the timers are counted, so they stand still for it.
  if (!IsPlayerHeld(game)) {
    app.auto_ev_flg = false;
    if (PopUpMessageSet(game)) return;
  }
  CountPlayerTimers(game);
  if (IsMovedByScript(game)) return;
  app.scr_flg[flag::kScreenCover] = 0;
  NoteArrivalPlace(game);
  // The order matters: each call runs only if those before it have not claimed the frame.
  if (StepAirship(game) || WaitForFollowers(game) || TopChrChgCtrl(game)) return;
  OfferSoftKeys(game);
  CancelRouteByKey(game);

  if (gctrl_gchr_think(game, app.plyIdx) != step_result::kIdle || app.gchr_hp[app.plyIdx] < 1) {
    StayBusy(game);
  } else {
    PrepareFreeStep(game);
    if (StartEntryMessage(game)) return;
    TakeFreeStep(game);
  }
  DamageYukaCtrl(game);
}

}  // namespace

int gctrl_player_main(gameSystem& game) {
  auto& app = game.gameLibWork;
  const Pos2Int before = PositionOf(game, app.plyIdx);
  gctrl_player_main_sub(game);
  // Comparing positions also catches moves made by scripts or vehicles, which never reach
  // WalkPlayer.
  app.IsGchrPlyMove = PositionOf(game, app.plyIdx) != before;
  if (app.IsGchrPlyMove) {
    // After a moving frame the count goes 3, 2, 1, 0 over three still ones, so by this count alone
    // TalkOrWalk takes a fresh press from the fourth still frame on.
    app.ply_move_wait = 3;
  } else {
    RunDown(app.ply_move_wait);
  }
  return 0;
}

int gctrl_player_main_sub(gameSystem& game) {
  StepPlayer(game);
  return 0;
}

// Nothing runs here: the two variables are a request, and a second call before it is served
// replaces the first. Callers set the actor and target variables themselves.
void StartCommonEvent(gameSystem& game, int kind) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kEventKind] = kind;
  app.scr_hensu[var::kEventRequest] = event_request::kCommon;
}

}  // namespace cathedrion
