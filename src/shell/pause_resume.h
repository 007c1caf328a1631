#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Values of `map_img_set_flg`.
namespace map_images {
constexpr int kReleased = -2;
constexpr int kReleaseRequested = -1;
constexpr int kLoaded = 0;
constexpr int kRebuilding = 1;
}  // namespace map_images

// Gives up pictures, models and sounds while the application is in the background or without the
// focus, and brings them back behind black frames. It acts on `Wk.game_system`, if there is one.
class Suspension {
 public:
  void OnPause(bool pause);
  void OnFocus(bool focusStatus);
  void BeforeRender();

  // Does the suspension's share of a frame; true when the game must not run in it.
  bool TakeFrame(gameSystem& game);

  // Notes that a frame has been built and is yet to be shown.
  void AwaitRender() { render_wait_flg = render_wait_flg_pre = true; }

  // Waits a bounded time for that frame, then switches the cameras as is pending.
  void drender_wait();

  // Black frames are still to be shown.
  bool ShowsBlackFrames() const { return pause_draw_cnt >= 1; }

 private:
  enum class Cameras { kNormal, kPausing, kToSwitchOff, kOff, kToSwitchOn, kOnAgain };
  enum class Sound { kLoaded, kReleased, kRestorePending };

  void EnterBackground();
  void LeaveBackground();
  void SwitchCameras();
  void ClearRenderWait();
  void ReleaseSound(gameSystem& game);
  void RestoreSound(gameSystem& game);
  void StepRebuild(gameSystem& game);

  Cameras pause_render_flg = Cameras::kNormal;
  bool render_wait_flg = false;  // a frame has been built and not yet shown
  bool render_wait_flg_pre = false;
  bool render_wait_exec_flg = false;  // `drender_wait` is running
  int32_t pause_draw_cnt = 0;         // black frames still to show
  bool focus_pause = false;           // the focus is lost
  Sound focus_pause_snd_req = Sound::kLoaded;
  int32_t focus_pause_bgm_wait = 0;  // frames until the sound is restored
  int32_t back_bgm = -1;             // music to resume; -1 none
  bool next_bgm_fukki = false;       // resume it in the next frame
};

}  // namespace cathedrion
