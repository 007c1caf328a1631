/*
 * Drops the map pictures and the sound when the application is paused or loses the focus, and
 * brings them back over several frames afterwards. OnPause and OnFocus record the change and do
 * the releasing, while most of the way back runs inside TakeFrame, one small step per frame, which
 * answers true as long as the game must stand still. The pictures follow map_img_set_flg in the
 * game object, the sound follows focus_pause_snd_req. A camera switch is asked for through
 * pause_render_flg and carried out by SwitchCameras, from BeforeRender or at the end of
 * drender_wait.
 */
#include "shell/pause_resume.h"

#include "battle/stage/suspend.h"
#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/image_groups.h"
#include "draw2d/requests.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "platform/device/permissions.h"
#include "platform/device/services.h"
#include "platform/game_time.h"
#include "platform/sound/sound_driver.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/main_component.h"
#include "shell/phase_machine.h"
#include "shell/title/title_screen.h"

namespace cathedrion {
namespace {

constexpr int kBlackFramesAfterPause = 3;
constexpr int kBlackFramesAfterRebuild = 2;
constexpr int kRebuildSteps = 5;
constexpr int kSoundRestoreFrames = 5;
constexpr int kMusicResumeTicks = 5;
constexpr int kRenderWaitRounds = 10;

// These devices keep their last picture, and their assets, while they are suspended.
bool KeepsPictureWhilePaused() { return engine::Device().model.find("iPad") != std::string::npos; }

// Twice, so that both of the display's buffers are dark.
void DrawBlackFrame(gameSystem& game) {
  for (int buffer = 0; buffer < 2; ++buffer) {
    BeginDrawPass(game);
    fillRectRGB(game, 0, 0, kScreenWidth, kScreenHeight, Argb(color::kBlack, 128));
    EndDrawPass(game);
  }
}

void DrawPausedFrame(gameSystem& game) {
  if (!KeepsPictureWhilePaused()) DrawBlackFrame(game);
}

void ReleaseImagesIfAsked(gameSystem& game) {
  if (game.map_img_set_flg != map_images::kReleaseRequested) return;
  SuspendObjDataRelease(game);
  map_img_free(game);
  game.map_img_set_flg = map_images::kReleased;
}

}  // namespace

void Suspension::OnPause(bool pause) {
  if (pause) {
    EnterBackground();
  } else {
    LeaveBackground();
  }
  render_wait_flg = render_wait_flg_pre = false;
  if (!KeepsPictureWhilePaused()) engine::UnloadUnusedAssets();
  engine::Sleep(3);
  pause_draw_cnt = kBlackFramesAfterPause;
}

void Suspension::EnterBackground() {
  pause_render_flg = Cameras::kPausing;
  gameSystem* game = Wk.game_system;
  if (!game) return;

  game->map_img_set_flg = map_images::kReleaseRequested;
  // In the state kPausing TakeFrame holds the game back but SwitchCameras does nothing, so frames
  // drawn during these waits still come before the cameras go off.
  for (int frame = 0; frame < 3; ++frame) drender_wait();
  OnFocus(false);
  pause_render_flg = Cameras::kToSwitchOff;
  drender_wait();
  engine::Sleep(100);
  // TakeFrame may already have released the pictures during the waits; the flag is then kReleased
  // and this call does nothing.
  ReleaseImagesIfAsked(*game);
  suspendTimeSave(*game);

  auto& app = game->gameLibWork;
  // A time already noted is kept, so a second pause before paint has used it does not shorten the
  // span that is skipped.
  if (app.suspendTime == 0) app.suspendTime = currentTimeMillis();
}

void Suspension::LeaveBackground() {
  gameSystem* game = Wk.game_system;
  if (game) RunRequestedPermissionAction(*game);
  OnFocus(true);
  pause_render_flg = Cameras::kToSwitchOn;
  drender_wait();
  pause_render_flg = Cameras::kNormal;
  if (!game) return;

  // A finished release and one that was only asked for both lead to a full rebuild.
  if (game->map_img_set_flg < map_images::kLoaded) {
    game->map_img_set_flg = map_images::kRebuilding;
    game->map_img_set_cnt = 0;
  }
  auto& app = game->gameLibWork;
  if (app.startGameTime == 0) app.suspendTime = 0;
}

void Suspension::OnFocus(bool focusStatus) {
  // focus_pause is the opposite of the focus, so equal values mean a change and a repeated report
  // ends here. When the focus went before the pause, the call in EnterBackground therefore
  // releases nothing twice.
  if (focus_pause != focusStatus) return;
  focus_pause = !focusStatus;
  if (focusStatus) {
    focus_pause_bgm_wait = kSoundRestoreFrames;
    if (focus_pause_snd_req == Sound::kReleased) focus_pause_snd_req = Sound::kRestorePending;
  } else if (Wk.game_system) {
    // In kRestorePending the tables are still released, so a focus lost again before the restore
    // only goes back to kReleased.
    if (focus_pause_snd_req == Sound::kLoaded) ReleaseSound(*Wk.game_system);
    focus_pause_snd_req = Sound::kReleased;
  }
}

void Suspension::BeforeRender() {
  ClearRenderWait();
  SwitchCameras();
}

void Suspension::drender_wait() {
  // BeforeRender and TakeFrame clear the flag, which ends the loop early. Otherwise it gives up
  // after ten rounds: 300 ms, or 100 ms after AwaitRender.
  render_wait_exec_flg = true;
  for (int round = 0; round < kRenderWaitRounds && render_wait_exec_flg; ++round)
    engine::Sleep(render_wait_flg_pre ? 10 : 30);
  ClearRenderWait();
  SwitchCameras();
}

bool Suspension::TakeFrame(gameSystem& game) {
  ReleaseImagesIfAsked(game);
  if (game.map_img_set_flg < map_images::kLoaded || pause_render_flg != Cameras::kNormal ||
      render_wait_exec_flg) {
    if (pause_render_flg == Cameras::kOnAgain) pause_render_flg = Cameras::kNormal;
    ClearRenderWait();
    DrawPausedFrame(game);
    return true;
  }
  if (focus_pause || focus_pause_snd_req == Sound::kReleased) {
    DrawPausedFrame(game);
    return true;
  }
  // The countdown runs alongside the black frames. With 5 and 3 to go, three frames lower both,
  // two more lower only this one, and the sixth restores the sound; the music follows in a later
  // frame.
  if (focus_pause_snd_req == Sound::kRestorePending) {
    if (focus_pause_bgm_wait < 1) {
      RestoreSound(game);
      return true;
    }
    --focus_pause_bgm_wait;
  }
  if (pause_draw_cnt > 0) {
    --pause_draw_cnt;
    DrawPausedFrame(game);
    return true;
  }
  if (std::exchange(next_bgm_fukki, false) && back_bgm != -1)
    SndDrv::snd_resume(game, back_bgm, kMusicResumeTicks);
  // The game goes on once the trusted time is set again; until then the screen stays dark.
  if (game.map_img_set_flg == map_images::kLoaded) {
    if (StepUtcTimeReset(game)) return false;
    DrawPausedFrame(game);
    return true;
  }
  StepRebuild(game);
  return true;
}

void Suspension::ClearRenderWait() {
  render_wait_flg = render_wait_flg_pre = render_wait_exec_flg = false;
}

void Suspension::SwitchCameras() {
  if (pause_render_flg != Cameras::kToSwitchOff && pause_render_flg != Cameras::kToSwitchOn) return;
  const bool on = pause_render_flg == Cameras::kToSwitchOn;
  pause_render_flg = on ? Cameras::kOnAgain : Cameras::kOff;
  if (!Wk.game_system) return;
  if (on) {
    g2d_camera_enable(*Wk.game_system);
  } else {
    g2d_camera_disable(*Wk.game_system);
  }
  Wk.main_camear->SetEnabled(on);
}

void Suspension::ReleaseSound(gameSystem& game) {
  news_window_release(game);
  Binding::offline_bunner_view_off();
  game.snd_drv.pause_flg = 1;
  engine::Sleep(100);

  // Music that is still waiting to be resumed is not playing, but remains the one to resume.
  if (!std::exchange(next_bgm_fukki, false)) back_bgm = game.snd_drv.old_bgm_no;
  SndDrv::snd_table_release(game, 1);
  if (game.snd_drv.init_flg) SndDrv::se_stop(game, -1);
  engine::Sleep(10);
  SndDrv::snd_table_release(game, 0);
}

void Suspension::RestoreSound(gameSystem& game) {
  text_font_reload(game, 1);
  // Stored before the driver is checked, as TakeFrame would otherwise come back here every frame
  // while the driver is not initialised.
  focus_pause_snd_req = Sound::kLoaded;
  if (!game.snd_drv.init_flg) return;

  SndDrv::snd_table_trans(game);
  game.snd_drv.pause_flg = 0;
  engine::Sleep(100);
  next_bgm_fukki = true;
  Wk.mv_req_flg = 0;
}

// The first call resets the object data and sets the count to 1. Four calls in which map_img_set
// answers non-zero then bring it to kRebuildSteps; a zero leaves the count alone, and the next
// frame tries again.
void Suspension::StepRebuild(gameSystem& game) {
  if (game.map_img_set_cnt == 0) {
    ResumeObjDataReset(game);
    game.map_img_set_cnt = 1;
  } else if (map_img_set(game) != 0 && ++game.map_img_set_cnt >= kRebuildSteps) {
    game.map_img_set_flg = map_images::kLoaded;
    pause_draw_cnt += kBlackFramesAfterRebuild;
  }
  DrawBlackFrame(game);
  if (game.map_img_set_flg == map_images::kLoaded) keepUtcTimeReset(game);
}

}  // namespace cathedrion
