/*
 * Runs one frame of the field's logic and one of its drawing. The logic lets the script go first,
 * then decides once whether an event holds the player, and passes that answer on. A warp
 * transition can stop the frame early; otherwise one of menu, transition, shop or player gets
 * control, and the view and the characters move only if no menu or other screen took the frame.
 * Drawing puts down the field, then the messages, the display over the field and the requested
 * effects.
 */
#include "field/map/field_frame.h"

#include "draw2d/fills.h"
#include "economy/item_shop.h"
#include "effects/image_effects.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/called_screens.h"
#include "field/map/event_camera.h"
#include "field/map/tile_drawing.h"
#include "field/movement/heights.h"
#include "field/movement/movement.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/special_floors.h"
#include "field/player/step.h"
#include "field/route/route_following.h"
#include "field/scenery/map_effects.h"
#include "menus/driver.h"
#include "menus/menu_layers.h"
#include "script/field/triggers.h"
#include "script/messages/message_step.h"
#include "shell/game_system.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

// All three bits together, compared for equality: a flag with just some of them set does not count
// as an ended walk.
constexpr int kWalkEnded = walk_bit::kWalking | walk_bit::kStarted | walk_bit::kEnded;
constexpr int kCoverLifted = 3;  // in flag::kOpeningCover
constexpr int kLastShopPageWithBack = 21;

bool IsMessageRunning(const GameLib& app) { return app.scr_msg_idx != -1 || app.scr_msg_wait != 0; }

void OpenScreenAfterWarp(gameSystem& game) {
  efe_wait_set(game, warp_transition::kOpening);
  FadeInWhiteFogFromClear(game, 20, GetWhiteFogAlpha(game));
}

// False while the transition holds the field.
bool StepWarpTransition(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_wait_pha == warp_transition::kIdle) return true;
  if (app.efe_wait_pha == warp_transition::kArrived) OpenScreenAfterWarp(game);
  disp_efe_ctrl(game);
  app.map_rewrite_flg = 1;
  // Under the home menu or in the labyrinth layer the field goes on while the transition is still
  // running.
  return app.mnuFlg & (layer::kHomeMenu | layer::kLabyrinth);
}

void StepSpecialFloors(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsMessageRunning(app) || app.mnuFlg != 0) return;
  jidou_yuka_mov_chk(game);
  ice_yuka_mov_chk(game);
  if (app.scr_flg[flag::kOpeningCover] == kCoverLifted) app.scr_flg[flag::kOpeningCover] = 0;
}

// Starts the event that a character asked for in `npc_eve_req`, once no other request is pending
// and the player stands on the goal of the last step. Until then the request itself makes
// `Scr_lock_chk` hold the player.
void StartAfterMoveEvent(GameLib& app) {
  const int player = app.plyIdx;
  if (app.npc_eve_req == -1 || app.scr_hensu[var::kEventRequest] != 0 ||
      app.player_walk_end_flg == kWalkEnded)
    return;
  if (app.gchr_x[player] != app.gchr_object_x[player] ||
      app.gchr_y[player] != app.gchr_object_y[player])
    return;
  app.scr_hensu[var::kEventKind] = 0;
  app.scr_hensu[var::kEventTarget] = kNoEventCharacter;
  // Taking the request out makes it fire once. `flag::kEventRunning`, set below, then takes its
  // place among the reasons for the lock.
  app.scr_hensu[var::kEventActor] = std::exchange(app.npc_eve_req, -1);
  app.scr_hensu[var::kEventRequest] = event_request::kAfterMove;
  app.scr_flg[flag::kEventRunning] = 1;
}

void AnimateCharacter(gameSystem& game, int num) {
  if (!(game.gameLibWork.gchr_flg[num] & (chr_bit::kDormant | chr_bit::kHidden)))
    gchr_cnt_ctrl(game, num);
}

// Under a menu the characters keep their animation but neither think nor walk, because `run_scr`
// ends the frame before `StepCharacters`.
void StepMenus(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int num = 0; num < app.eveChrCnt; ++num) {
    if (app.gchr_flg[num] != 0) AnimateCharacter(game, num);
  }
  if (app.mnuFlg == layer::kFieldCursor) app.map_rewrite_flg = 1;
  menu_ctrl(game);
  if (app.mnuFlg & layer::kLabyrinth) disp_efe_ctrl(game);
}

void StepFieldTransition(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool ended = disp_efe_ctrl(game);
  app.map_rewrite_flg = 1;
  app.cptDrw &= ~layer::kMessageWindow;
  if (!ended) return;
  // The mode has to be read before it is reset below, since it alone tells a battle from other
  // transitions.
  if (app.map_effect_mode == map_effect::kIntoBattle) {
    app.gamPha = Phase::kBattleInit;
    ImageEffectOff(game);
  }
  app.map_effect_mode = map_effect::kNone;
  app.efe_draw_flg = transition::kNone;
}

// Gives the frame to a menu, a transition, the shop or the player; true for the player.
bool StepWhatHasControl(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.encounter_init_flg = 0;
  // The order of the branches is the priority: an open menu comes before a transition, that before
  // the shop, and the player is last.
  if (app.mnuFlg != 0) {
    StepMenus(game);
  } else if (app.scr_msg_wait == 0 && app.efe_draw_flg != transition::kNone &&
             !(app.efe_draw_flg & transition::kEnded)) {
    StepFieldTransition(game);
  } else if (app.scr_hensu[var::kShopRequest] != 0) {
    if (app.shop_sel_flg <= kLastShopPageWithBack) app.sftKeyChg = soft_key_label::kBack;
    menu_shop_ctrl(game);
  } else {
    gctrl_player_main(game);
    // Tested after the call because the player's own step can start something that the script
    // waits for.
    if (app.scr_msg_wait != 0) ply_next_pos_init(game);
    return true;
  }
  return false;
}

void TakeRequestedStep(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!chr_mov_code_get(game, num)) return;
  // -1 in either coordinate means that the request gives a direction code and a distance instead
  // of a goal.
  if (app.chr_mov_x != -1 && app.chr_mov_y != -1) {
    app.gchr_object_x[num] = app.chr_mov_x;
    app.gchr_object_y[num] = app.chr_mov_y;
    app.gchr_spd[num] = app.chr_mov_spd;
  } else {
    gchr_move(game, num, app.chr_mov_cod, app.chr_mov_dis, app.chr_mov_spd, 1);
  }
}

void ActCharacter(gameSystem& game, int num, bool held) {
  auto& app = game.gameLibWork;
  const bool is_player = num == app.plyIdx;
  // A player who is free and refused by `move_play_chk` skips thinking and goes straight to the
  // requested step. All other characters, and a held player, think first.
  if (!is_player || held || move_play_chk(game, num)) {
    // While a message runs, a character that `move_char_chk` does not let through stands still,
    // and even a requested step is left for later.
    if (!move_char_chk(game, num) && IsMessageRunning(app)) return;
    const bool busy = gchr_think(game, num);
    if (is_player) app.map_rewrite_flg = 1;
    if (busy) return;
  }
  TakeRequestedStep(game, num);
}

void StepCharacters(gameSystem& game, bool held) {
  auto& app = game.gameLibWork;
  for (int num = 0; num < app.eveChrCnt; ++num) {
    if (app.gchr_flg[num] == 0) continue;
    ActCharacter(game, num, held);
    AnimateCharacter(game, num);
    // What is kept is this frame's goal, not the position, and it is stored after the character
    // has acted.
    app.gchr_old_x[num] = app.gchr_object_x[num];
    app.gchr_old_y[num] = app.gchr_object_y[num];
  }
}

void DrawRequestedEffects(gameSystem& game) {
  efe_control(game);
  game.shared_data.draw_3d_flg = 0;
  draw_req_effect(game);
  draw_req_effect(game);
}

}  // namespace

// Besides answering, this updates the script lock bit of the window flags. The tests run in order:
// a message delay locks without touching the bit, and a wait for effects can leave the player free
// even though an event is running.
bool Scr_lock_chk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  auto& window_flags = game.shared_data.sys_window_flg;
  if (app.scr_msg_wait_time > 0) return true;
  if (app.npc_eve_req != -1 && app.player_walk_end_flg != kWalkEnded) {
    window_flags |= sys_window::kScriptLock;
    return true;
  }
  if ((app.scr_msg_wait == msg_wait::kEffects || app.scr_msg_wait == msg_wait::kEffectsToo) &&
      !app.mov_next_chk)
    return false;
  if (app.scr_flg[flag::kEventRunning] == 0 && app.scr_hensu[var::kEventKind] == 0 &&
      app.chr_mov_flg == 0 && !IsMessageRunning(app))
    return false;
  window_flags |= sys_window::kScriptLock;
  // During a choice the player stays held, but the lock bit is taken away again.
  if (app.scr_msg_wait == msg_wait::kChoice) window_flags &= ~sys_window::kScriptLock;
  return true;
}

void run_scr(gameSystem& game) {
  auto& app = game.gameLibWork;
  run_scr_work_clr(game);
  scr_go(game, 0);
  if (app.eveChrCnt == 0) return;
  // Asked after the script has run, so an event begun in this frame already counts, and asked
  // once, so that every later stage sees the same answer.
  const bool held = Scr_lock_chk(game);
  if (!StepWarpTransition(game)) return;
  StepSpecialFloors(game);
  StartAfterMoveEvent(app);
  fukidasi_ctrl(game, balloon::kTick);

  if (held || app.mnuFlg != 0) {
    // A hold or a menu drops the route and the tapped goal, so the player does not walk on by them
    // afterwards.
    AbandonRoute(game);
    ply_next_pos_init(game);
  }
  // While the player is held nobody gets control, with `isGachaEvent` as the exception.
  if (held && !app.isGachaEvent) {
    if (IsOnWorldMap(game)) game.shared_data.key_spr_not_draw = 0;
  } else if (!StepWhatHasControl(game)) {
    return;
  }
  UpdateMultiLevelCrossing(game);
  // Needed although open menus were handled above: the player's step may have just opened one, or
  // one may be open while an event holds the player.
  if (app.mnuFlg != 0) return;
  app.map_rewrite_flg = 1;
  view_scrl_ctrl(game);
  StepCharacters(game, held);
}

void paint_scr(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.eveChrCnt == 0) return FillBlankScreen(game);
  fairy_move_chk(game);
  if (!(app.mnuFlg & layer::kLabyrinth)) gctrl_v2_ctrl_draw(game);
  // When `msg_game_ctrl` returns 0, the requested effects are neither stepped nor drawn in this
  // frame.
  if (msg_game_ctrl(game) == 0) return cock_disp(game);

  // Effects lie under the field display in normal play, but over it while a menu is open.
  const bool menu_open = app.mnuFlg != 0;
  if (!menu_open) DrawRequestedEffects(game);
  cock_disp(game);
  if (menu_open) DrawRequestedEffects(game);
}

void FillBlankScreen(gameSystem& game) {
  const bool white = game.gameLibWork.scr_flg[flag::kLoadingStyle] == loading_style::kWhite;
  setColor(game, white ? color::kWhite : color::kBlack);
  _fillRect(game, 0, 0, kScreenWidth, kScreenHeight);
}

void worp_char_make_set(gameSystem& game) {
  game.gameLibWork.chr_make_pos_typ = 1;
  route_ctrl_init(game, 1);
  ply_next_pos_init(game);
}

void checkAirShipWorp2Char(gameSystem& game) {
  game.statAirShipWorp2Char = game.hitAirShipWorp2Char;
}

void checkMapInEveTyp(gameSystem& game, int mapNum) {
  auto& app = game.gameLibWork;
  // The number is checked before it is used to index the flags. A cleared flag equals
  // `EMapInEveTyp::Null`, so an event that has been taken out does not come back on the next
  // visit.
  if (mapNum < 0 || mapNum >= kMapCount) return;
  const auto type =
      static_cast<EMapInEveTyp>(std::exchange(app.scr_flg[flag::kMapEntryEvents + mapNum], 0));
  if (type != EMapInEveTyp::Null) {
    setMapInEveTyp(game, type);
    game.m_MapInEveTyp = type;
  }
  // Any entry that no type covered still comes in under black, so that an automatic event of
  // the map can start before the map is seen.
  if (app.scr_flg[flag::kMapEntryFade] != 0) return;
  setMapInEveTyp(game, EMapInEveTyp::FadeOut);
  game.m_IsEnableAutoEveFadeOutStart = true;
}

}  // namespace cathedrion
