/*
 * Runs the warp menu and the roulette. Each opening function stores the new phase, clears the map
 * name effect, prepares its screen and runs the first step at once, so the frame of the switch
 * already shows it. The steps draw first and take input last.
 */
#include "economy/roulette.h"
#include "effects/transitions.h"
#include "field/map/field_frame.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/phases/steps.h"
#include "ui/field_hud.h"

namespace cathedrion {

void OpenWarpMenu(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kWarpMenu;
  app.sftKeyChg = soft_key_label::kBack;
  app.genCnt = 0;
  MapNameEffectClear(game);
  game.shared_data.key_spr_not_draw = 1;
  menu_warp_init(game);
  StepWarpMenu(game);
}

void StepWarpMenu(gameSystem& game) {
  menu_warp_draw(game);
  cock_waku_draw(game);
  menu_warp_ctrl(game);
}

void OpenRoulette(gameSystem& game) {
  game.gameLibWork.gamPha = Phase::kRoulette;
  MapNameEffectClear(game);
  RouletteInit(game);
  StepRoulette(game);
}

void StepRoulette(gameSystem& game) {
  paint_scr(game);
  RouletteDraw(game);
  cock_waku_draw(game);
  RouletteCtrl(game);
}

}  // namespace cathedrion
