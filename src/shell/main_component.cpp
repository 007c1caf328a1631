/*
 * Builds the one game object and drives it frame by frame. OnStart creates it; OnFrame runs logic
 * passes, each between BeginDrawPass and EndDrawPass, and then starts the task that the game has
 * asked for. The mode in Wk.GameMode goes through system_exec and decides whether the game itself
 * runs. These steps share Wk, so OnStart has to fill it before a frame is taken, and OnDestroy
 * resets it.
 */
#include "shell/main_component.h"

#include <utility>

#include "battle/stage/camera.h"
#include "battle/stage/model_slots.h"
#include "draw2d/requests.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/scene/audio.h"
#include "engine/system/clock.h"
#include "field/map/loading.h"
#include "field/scenery/lights.h"
#include "platform/device/ads.h"
#include "platform/files/download.h"
#include "platform/files/version_file.h"
#include "platform/sound/sound_driver.h"
#include "shell/bootstrap.h"
#include "shell/game_step.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/logical_screen.h"
#include "shell/maths.h"
#include "shell/random.h"
#include "shell/startup.h"

namespace cathedrion {

std::unique_ptr<gameSystem> CreateGame() {
  // The camera comes first, because set_screen_size below reads its pixel size through Wk.
  Wk.base_camera = engine::FindObject("MainCamera");
  Wk.main_camear = Wk.base_camera->Get<engine::Camera>();
  Wk.mcamAudioSource = Wk.base_camera->Get<engine::AudioSource>();

  // What the game object takes from the engine follows at once: its construction touches none.
  auto game = std::make_unique<gameSystem>();
  game->photon_www_time_out = engine::UptimeMilliseconds();
  Wk.game_system = game.get();
  // The exchange empties the list in Wk, so the same entry is not handed over twice.
  game->unwritten_records = std::exchange(Wk.unwritten_settings, {});
  game->camera = Wk.main_camear;
  game->scr_zoom = Wk.qualityLevel == quality_level::kSpeed;
  set_screen_size(*game);

  AttachSoundDriver(*game);
  SndDrv::snd_init(*game);
  SndDrv::snd_table_set(*game, GTbl::sample_table, 0, 0, 0);
  SndDrv::snd_table_trans(*game);
  game_sys_init(*game);
  InitVornaAds(*game);
  AttachBattleCamera(*game);
  return game;
}

void BeginDrawPass(gameSystem& game) {
  deleteSceneObject(game, 0, -1);
  req_init(game);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
}

void EndDrawPass(gameSystem& game) {
  req_flush(game);
  req_end(game);
}

GSYS::GSYS() = default;
GSYS::~GSYS() = default;

void GSYS::set_fps(int wfps) { engine::SetTargetFrameRate(wfps); }

int GSYS::srnd(int num) {
  // From the initial 13 the state becomes 13 + (22 >> 1) + 5 = 29, while the call answers 13 / 3 =
  // 4 modulo num.
  const int state = Wk.rnd_num;
  Wk.rnd_num = state + ((state + 9) >> 1) + 5;
  return SafeMod(state / 3, num);
}

void GSYS::OnStart() {
  // CreateGame reads the quality level for scr_zoom, so it must be loaded before that call.
  Wk.qualityLevel = CHK_GSYS::getQuality();
  set_fps(Def::FPS);
  Wk.GameMode = FrameLoopMode::kFirstFrame;
  game_ = CreateGame();
}

void GSYS::OnFrame() {
  gameSystem& game = *game_;
  if (suspension_.TakeFrame(game)) return;

  auto& app = game.gameLibWork;
  if (app.msg_not_clr_cnt > 0) --app.msg_not_clr_cnt;
  // A pass that leaves not_render_flg set is followed at once by another, so several game steps
  // can fall into one frame.
  do {
    RunLogicPass();
  } while (game.not_render_flg != 0);
  suspension_.AwaitRender();

  if (game.coroutine_make_flg == task_request::kNone) return;
  coroutine_make();
  // Cleared after coroutine_make has read it; left set, it would start the same task again in a
  // later frame.
  game.coroutine_make_flg = task_request::kNone;
}

void clear::OnLateFrame() {
  engine::SceneObject* main_camera = engine::FindObject("MainCamera");
  const GSYS* main = main_camera ? main_camera->Get<GSYS>() : nullptr;
  // Without a main camera, or a GSYS on it, the cover is switched off.
  if (auto* cover = object().Get<engine::Camera>())
    cover->SetEnabled(main && main->suspension().ShowsBlackFrames());
}

void GSYS::OnDestroy() {
  StopTasks();
  if (game_) DestroyMapLightCtrl(*game_);
  Wk = {};
}

void GSYS::RunLogicPass() {
  gameSystem& game = *game_;
  BeginDrawPass(game);
  Wk.GameMode = system_exec(Wk.GameMode);
  if (std::exchange(game.res_unload_req_flg, false)) engine::UnloadUnusedAssets();
  not_flip_cnt_ctrl(game);
  EndDrawPass(game);
}

FrameLoopMode GSYS::system_exec(FrameLoopMode mode) {
  // The first pass only turns kFirstFrame into kRunning, so game_exec starts with the second;
  // kNotStarted stays as it is.
  if (mode == FrameLoopMode::kRunning) game_exec(*game_);
  UpdateVornaAds(*game_);
  return mode == FrameLoopMode::kFirstFrame ? FrameLoopMode::kRunning : mode;
}

void GSYS::coroutine_make() {
  gameSystem& game = *game_;
  game.coroutine_pha = task_progress::kMapChange;
  switch (game.coroutine_make_flg) {
    case task_request::kMapResourcesWithoutImages:
      // The same task as below, but begun at a later progress mark.
      game.coroutine_pha = task_progress::kAfterMapChange;
      [[fallthrough]];
    case task_request::kMapResources: return StartTask(coroutine_map_res_read(game));
    case task_request::kDataDownload: return StartTask(coroutine_data_download(game));
    case task_request::kDataCheck: return StartTask(coroutine_data_chk(game));
    case task_request::kVersionDownload: return StartTask(coroutine_ver_download(game));
    default: return;
  }
}

}  // namespace cathedrion
