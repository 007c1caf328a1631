/*
 * Takes a battle from the field to its first frame, then runs it frame by frame. Each set-up step
 * stores the next value of `gamPha` when its own work is done, and the last one stores `kBattle`.
 * `btl_retry_flg` ties the steps together: while it is set, the images, objects and target markers
 * are not made again, and it is cleared once the battlers are in place. The running frame handles
 * input and steps first, then drawing, cards and delayed sounds.
 */
#include "battle/flow/phases.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/waits.h"
#include "battle/hud/draw_pass.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/triggers/battle_start.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "engine/graphics/camera.h"
#include "field/map/field_frame.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/screen.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/formation.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

constexpr int kBattleLayer = 1;

// In a battle that an event starts, the enemies appear where the event's figure stood.
void OpenEventBattle(gameSystem& game) {
  constexpr int kSlideFrames = 40;
  auto& app = game.gameLibWork;
  app.btl_start_mov_wait = kSlideFrames;
  BtlCameraSlideSet(game);
  // Two effects side by side. `req_efe_idx` grows only when a request is accepted, so a refused
  // one leaves nothing to wait for.
  for (int x : {-220, -420}) {
    if (draw_3d_req(game, fx::kAppear, -1, x, 0, 1000, 0, true)) ++game.req_efe_idx;
  }
  deleteSceneObjectRec(game, model_slot::kLabyrinthMonster);
  deleteSceneObjectRec(game, model_slot::kLabyrinthMonsterShadow);
  app.isDungeonObjDelete = app.btl_start_mov = true;
}

}  // namespace

void PhaBtlInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.sys_window_flg |= sys_window::kBusy;
  game.shared_data.key_spr_not_draw = 1;
  Clear(game.player_move_flg);
  app.keepRandTblIdx.fill(-1);
  BtlRetryInit(game);
  // `bk_layer_zoom` is written only when the zoom differs from 1: a zoom of 2 is kept there and
  // the layer drops to 1, while a zoom of 1 leaves the stored value alone.
  if (game.layer_zoom[kBattleLayer] != 1)
    app.bk_layer_zoom = std::exchange(game.layer_zoom[kBattleLayer], 1);
  app.shadowOffBtlFlg = IsTreasureBoxBattle(game);
  app.gamPha = Phase::kBattleRetry;
}

void PhaBtlRetryInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.cameraClearSetFlg && game.gcamtblComp[kBattleLayer])
    game.gcamtblComp[kBattleLayer]->clear_mode = engine::ClearMode::kSolidColor;
  app.jidou_muki = -1;
  if (app.scr_hensu[var::kFieldWork] == 0) app.scr_hensu[var::kFieldWork] = 2;
  app.scr_flg[flag::kScreenCover] = 0;
  if (!app.btl_retry_flg) BtlImageAndObjectInit(game, true);
  app.gamPha = Phase::kBattleInitImages;
}

void PhaBtlInitImg(gameSystem& game) {
  if (!game.gameLibWork.btl_retry_flg) SetTargetAreaEfect(game);
  game.gameLibWork.gamPha = Phase::kBattleInitData;
}

void PhaBtlInitData(gameSystem& game) {
  BtlInit(game);
  game.game_btl_flg = true;
  game.gameLibWork.gamPha = Phase::kBattleInitQuality;
}

void PhaBtlInitData2(gameSystem& game) {
  constexpr int kBossBannerWait = 320;
  auto& app = game.gameLibWork;
  BtlChrPosSet(game);
  BtlChrAlphaReset(game);
  BtlChrPositionReset(game);
  BtlActQueInit(game);
  PhaBtlInitKoukaChk(game);
  // Outside event mode the battlers run in. Event mode has the opening at the event's figure
  // instead, and scenario mode within it has neither.
  if (!app.isDEventMode) {
    BtlChrRunSet(game);
  } else if (!app.isScenarioMode) {
    OpenEventBattle(game);
  }
  app.gamPha = Phase::kBattle;
  app.btl_retry_flg = 0;

  // `btl_ply_max` is the first index past the party's slots, so both targets start on that
  // battler's area.
  app.precedingSelectTarget = app.btl_cash_area_idx = app.btl_chr_area[app.btl_ply_max];
  // The forecast plays turns through from the queue and the average speed, so it must come after
  // `BtlActQueInit`.
  BtlActOrderTblSet(game);
  BtlActTblCopy(game);
  BtlEmyKeepActionSetAll(game);
  std::copy_n(app.btl_chr_pos.begin(), app.btl_chr_max, app.btl_chr_pos_keep.begin());
  // The banner is counted in `req_efe_idx2`, with the effects that the battle does not wait for.
  if (!IsScenePending(game)) {
    ShowBanner(game, fx::kBattleStart, IsDungeonAreaEnd(game) ? kBossBannerWait : 0);
    ++game.req_efe_idx2;
  }
  BtlEmyPowerUpCntSet(game);
}

void PhaBtlMain(gameSystem& game) {
  // An open dialog stops the whole frame, so steps, tickers and the waits of delayed sounds all
  // stand still until it closes.
  if (DialogCtrl(game)) return;
  btl_main_ctrl(game);
  btl_main_draw(game);
  if (game.gameLibWork.dungeonPha == LabyrinthStep::kSlideOut) {
    DungeonMenuDraw(game, true);
    DungeonMenuCtrl(game);
  }
  if (!BtlWinChk(game)) BtlDeathAlphaCtrl(game);
  CardHihouDrawReqCtrl(game);
  CardHihouDrawReqDraw(game);
  CardDeckAddReqCtrl(game);
  snd_req_ctrl(game);
  game_end_chk(game);
  // Dropped, so that what comes next depends on how long the player takes.
  srnd(game);
}

bool IsRealShadowDraw(gameSystem& game) {
  return game.shadow_use_flg && game.gameLibWork.sys_save[sys::kQuality] == quality::kHigh;
}

// A `no` of -1 marks a free entry, whose wait is left untouched. The entry is freed before
// `snd_req_sub` runs, so a sound is requested once and not again on the next frame.
void snd_req_ctrl(gameSystem& game) {
  for (DelayedSound& delayed : game.gameLibWork.snd_req) {
    if (delayed.no != -1 && !Wait(delayed.wait))
      snd_req_sub(game, std::exchange(delayed.no, -1), delayed.channel);
  }
}

void BtlEmyObjVisibleCamera(gameSystem& game) {
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy)
    g3d_del_req(game, model_slot::kFirstEnemy + enemy);
}

int PartyOutModelDeleteCtrl() { return 0; }

}  // namespace cathedrion
