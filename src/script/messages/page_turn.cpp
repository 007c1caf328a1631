/*
 * Moves a message on when its page is turned: to the next page, to another message, to another
 * map, or to the end of its event. `next_msg_set` clears the page, closes the event if the message
 * has run out, and then looks for a warp and a pending jump. Jumps are left as requests in
 * `gameLibWork`, and `msg_jmp_chk` carries them out, with a small stack of return places for
 * calls. Closing releases the window, saves if needed and then gives the field back to the player.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "draw2d/image_groups.h"
#include "effects/transitions.h"
#include "engine/base/log.h"
#include "field/characters/character_bits.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/map/view.h"
#include "field/route/route_state.h"
#include "menus/menu_layers.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "script/field/triggers.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_step.h"
#include "script/messages/message_text.h"
#include "script/messages/message_window.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void LetTalkerTurnBack(GameLib& app) {
  const int talker = app.eve_chr_num;
  if (!IsFieldCharacter(talker) || talker == app.plyIdx ||
      (app.gchr_flg[talker] & chr_bit::kPoseHeld))
    return;
  const int picture = app.gchr_image_num[talker];
  // Only these ranges of pictures turn back to the direction they were made with; others keep
  // facing as they do.
  if (picture <= chr_picture::kLastWalker ||
      (picture >= chr_picture::kCreature && picture <= chr_picture::kLastFigure))
    app.gchr_muki[talker] = app.gchr_make_muki[talker];
}

void CloseWindow(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.cptDrw &= ~layer::kMessageWindow;
  if (app.scr_hensu[var::kMenuReturn] == 0) app.map_rewrite_flg = 1;
  app.name_win_cod = kNoNamePlate;
  app.yad_plate_flg = app.scr_tbox_msg_flg = 0;
  app.scr_msg_disp_up_flg = app.scr_msg_win_put_flg = app.scr_msg_fuki_cancel_flg = 0;
  // Undoes what `DrawOptionRows` sets while choices are shown.
  game.shared_data.sys_window_flg &= ~sys_window::kBusy;
  bup_set(game, kNoPortrait, portrait_slot::kAll);
  if (app.gamPha == Phase::kField) ctl_img_free(game);
}

// After the event's auto-save, which keeps the skip mode as it stood.
void HandFieldBack(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int player = app.plyIdx;
  app.ply_next_pos_wait = kTapPauseFrames;
  app.player_walk_end_flg = app.player_walk_end_flg_bk = 0;
  app.bk_talk_id =
      talk_chk(game, player, app.gchr_x[player], app.gchr_y[player], app.gchr_muki[player], 0);
  app.mini_map_draw_wait = 3;
  clearUpdateBustupPosition(game);
  initScrView(game);
  clearSelScrMsg(game);
  clearMapInEveTyp(game);
  game.m_IsBupKeep = false;

  app.scr_hensu[var::kMessageSkip] = 0;
  app.scr_msg_skip_disp_flg = false;
  app.scr_msg_skip_disp_wait = 0;
  Bup_skip_reset(game);
}

void CloseEvent(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kEventTarget] = app.scr_hensu[var::kEventActor] = -1;
  app.scr_hensu[var::kTreasureMessageMode] = app.scr_hensu[var::kBoxMessageMode] = 0;
  app.scr_unprotect_flg = 0;
  CloseWindow(game);
  fukidasi_ctrl(game, balloon::kNextMessage);
  LetTalkerTurnBack(app);
  // With characters still moving, the view stays locked and the event waits for them instead of
  // releasing it now.
  if (AreMovesPending(game)) {
    app.scr_msg_wait = msg_wait::kEffects;
  } else {
    app.scr_flg[flag::kViewLocked] = 0;
  }
  if (sp_chr_save_chk(game) && app.scr_hensu[var::kFieldWork] == 0) {
    // Cleared around the auto-save and set again only once the field has been handed back.
    game.game_q_save_flg = 0;
    game_save(game, now_get_game_time(game), kAutoSaveSlot);
  }
  HandFieldBack(game);
  game.game_q_save_flg = 1;
}

void TakeConditionalTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Taking the target resets it, so one answer can cause only one jump.
  const int target = std::exchange(app.msg_if_jyoken, -1);
  if (target == -1) return;
  ClearChoice(game);
  // A target outside the table or without a label starts no jump, though the choice has already
  // been cleared.
  if (target >= app.msg_if_jmp_cnt || app.msg_if_jmp_lavel[target] <= 0) return;
  app.msg_jmp_flg = app.msg_if_jmp_lavel_adr[target] != 0 ? msg_jump::kAddress : msg_jump::kOnward;
  app.msg_jmp_lavel = app.msg_if_jmp_lavel[target];
  app.msg_jmp_map = app.msg_if_jmp_map[target];
  app.msg_jmp_x = app.msg_if_jmp_x[target];
  app.msg_jmp_y = app.msg_if_jmp_y[target];
  app.msg_jmp_muki = app.msg_if_jmp_muki[target];
}

bool PushMessageCall(GameLib& app) {
  // The counter is the index of the top entry, not a count: with eight places, 7 is full. A
  // refused call leaves the message going on where it was.
  if (app.wk_scr_gosub_cnt + 1 >= std::ssize(app.wk_scr_gosub)) {
    engine::LogError("A message call is nested too deeply, and is dropped");
    return false;
  }
  app.wk_scr_gosub[++app.wk_scr_gosub_cnt] = app.scr_msg_idx;
  app.msg_jmp_map = app.scr_hensu[var::kMap];
  // A negative x means that the player stays put, and with the current map set above, a call never
  // warps.
  app.msg_jmp_x = -1;
  return true;
}

void NoteJumpTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int event = app.msg_jmp_lavel - map_eve_msg_key_get(0);
  if (event >= 0 && event < kRecordedEventCount) {
    // The event noted so far is flagged before its number is replaced.
    flg_eve_sys_set(game, app.scr_hensu[var::kAutoEvent]);
    app.scr_hensu[var::kAutoEvent] = static_cast<int16_t>(event);
    app.map_msg_eve = event;
  }
  app.scr_hensu[var::kMessageJumpTarget] = static_cast<int16_t>(app.msg_jmp_lavel);
}

int FindJumpTarget(gameSystem& game, int kind) {
  const auto& app = game.gameLibWork;
  if (kind == msg_jump::kAddress) return app.msg_jmp_lavel;
  const int area = AddressInVariable(game, var::kMessageArea);
  if (kind == msg_jump::kFromStart) return chk_scr_msg(game, area, app.msg_jmp_lavel);
  const int here = app.scr_msg_idx != -1 ? app.scr_msg_idx : app.scr_msg_idx_mem;
  // Looks onward from the present place first, so a label that occurs again later wins over an
  // earlier one, then through both areas from their start. A closed message uses the remembered
  // place.
  for (const int start : {here, area, AddressInVariable(game, var::kMessageArea2)}) {
    if (const int found = chk_scr_msg(game, start, app.msg_jmp_lavel); found != -1) return found;
  }
  return -1;
}

void JumpWithinMap(gameSystem& game, int kind) {
  auto& app = game.gameLibWork;
  const bool was_open = app.scr_msg_idx != -1;
  app.scr_msg_idx = FindJumpTarget(game, kind);
  // A failed search ends the event only if a message was open before the jump.
  if (was_open && app.scr_msg_idx == -1) CloseMissingMessage(game);
  if (app.msg_jmp_x >= 0) {
    // The target is given in cells and `chara_worp` takes map units; the mask keeps the direction
    // within 0 to 7.
    chara_worp(game, app.msg_jmp_x * kCellSize, app.msg_jmp_y * kCellSize, app.msg_jmp_muki & 7);
    app.msg_jmp_x = -1;
  }
  app.scr_hensu[var::kMessageJumpTarget] = kNoEvent;
}

void JumpToOtherMap(GameLib& app) {
  // Only leaves the request for a warp; the place is given in map units and the player is not
  // moved here.
  app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
  app.worpFlg = warp_kind::kToPlace;
  app.worpMap = app.msg_jmp_map;
  app.worpPosX = app.msg_jmp_x * kCellSize;
  app.worpPosY = app.msg_jmp_y * kCellSize;
  app.worpMuki = static_cast<int8_t>(app.msg_jmp_muki);
  app.mes_worp_flg = 1;
}

}  // namespace

bool AreMovesPending(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // A movement that is to follow the event does not count: with `move_aft_eve` set, a count of 1
  // means nothing is pending.
  return app.move_chr_cnt > (app.move_aft_eve != -1 ? 1 : 0);
}

void next_msg_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_snd_req_flg = app.scr_bgm_req_flg = app.mes_clear_save_flg = app.mes_vib_flg = 0;
  app.mes_gold_flg = app.mes_medal_flg = app.mes_kakin_point_flg = 0;
  app.bup_not_clr = game.isDisableMessageSound = game.isGetItemTbox = false;
  if (!app.mov_next_flg) {
    app.efe_draw_flg = transition::kNone;
    app.efe_draw_key_wait = 0;
  }
  app.msg_null_flg = 1;
  if (app.scr_msg_wait == msg_wait::kReading) {
    // The page is still being read, so it is kept and merely hurried: a positive speed becomes 0,
    // at which `ReadPage` no longer stops after each item.
    app.scr_msg_spd = std::min(app.scr_msg_spd, 0);
    return;
  }

  if (app.gamPha == Phase::kField) {
    app.joy_wait = 3;
  } else {
    app.not_flip_cnt = 2;
  }
  ClearPageGuards(game);
  // The mode is carried across the clearing of the page.
  const int wait_mode = app.scr_msg_wait_mode;
  app.old_scr_msg_wait = 1;
  scr_msg_clr(game);
  app.scr_msg_wait_mode = wait_mode;

  // The ended event closes before the jump check below, so a jump can still open another message.
  if (app.scr_msg_idx == -1) IsViewMove(game) ? CreateResetEventViewMove(game) : CloseEvent(game);
  mes_worp_chk(game);
  msg_jmp_chk(game);
  app.scr_now_chk_msg = -1;
}

void CloseMissingMessage(gameSystem& game) {
  engine::LogError("A message that a page asks for is missing, and its event ends");
  // Any wait other than reading would do: it keeps `next_msg_set` from returning early, before the
  // event is closed.
  game.gameLibWork.scr_msg_wait = msg_wait::kKey;
  next_msg_set(game);
}

void msg_jmp_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  TakeConditionalTarget(game);
  // The request is taken before it is acted on, because a missing target leads through
  // `CloseMissingMessage` and `next_msg_set` back into this function, which must then find nothing
  // to do.
  const int kind = std::exchange(app.msg_jmp_flg, msg_jump::kNone);
  if (kind == msg_jump::kNone || (kind == msg_jump::kCall && !PushMessageCall(app))) return;
  if (kind == msg_jump::kReturn) {
    // A return without a matching call leaves the place unchanged.
    if (app.wk_scr_gosub_cnt >= 0) app.scr_msg_idx = app.wk_scr_gosub[app.wk_scr_gosub_cnt--];
    return;
  }

  // For an address jump `msg_jmp_lavel` holds a place in the script, not a label, so no event
  // number can be drawn from it.
  if (kind != msg_jump::kAddress) NoteJumpTarget(game);
  if (app.msg_jmp_map == app.scr_hensu[var::kMap]) {
    JumpWithinMap(game, kind);
  } else {
    JumpToOtherMap(app);
  }
  ClearChoice(game);
}

bool sp_chr_save_chk(gameSystem& game) { return HaveSavedPlacesChanged(game); }

}  // namespace cathedrion
