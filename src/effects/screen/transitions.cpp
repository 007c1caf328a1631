/*
 * Starts screen transitions and counts them down, one in a main slot and one laid over it. efe_set
 * chooses the slot and prepares what the painter needs, then each call to disp_efe_ctrl takes the
 * running ones a step further, the overlay by swapping it into the main slot. A transition that
 * ends is marked with kEnded, sets the screen cover if it hid the picture, and can move a waiting
 * warp to its next phase. An overlay takes over the main slot once the transition there has ended.
 */
#include "effects/transitions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "effects/requests.h"
#include "engine/scene/object.h"
#include "field/map/view.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using namespace transition;

constexpr int kZoomedLayer = 1;
constexpr int kRequestedColour = 9;  // stands for var::kTransitionRequest

bool IsAmong(int kind, std::initializer_list<int> kinds) { return std::ranges::count(kinds, kind); }

bool Uncovers(int kind) {
  return IsAmong(kind,
                 {kBarsOpen, kArrowsOpen, kFrameOpen, kIrisOpen, kFadeIn, kWhiteIn, kCombOpen});
}

bool Covers(int kind) {
  return IsAmong(kind, {kBarsClose, kArrowsClose, kBlindsClose, kFrameClose, kIrisClose, kFadeOut,
                        kWhiteOut, kCombClose, kCut});
}

// A fade gives way to the next request; any other transition gets it laid on top.
bool HoldsMainSlot(int kind) {
  // Fades are told by value, so their numbers must stay between kFadeIn and kWhiteOut, and no
  // other kind may lie there.
  return kind != kNone && !(kind & kEnded) && (kind < kFadeIn || kind > kWhiteOut);
}

Pos2Int IrisPoint(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  if (x == kAtViewCharacter) x = app.gchr_x[app.v2_scr_chr] - app.scr_now_x;
  if (x == kAtScreenCentre) x = game.screen_ofx + kScreenWidth / 2;
  if (y == kAtViewCharacter) y = app.gchr_y[app.v2_scr_chr] - app.scr_now_y;
  if (y == kAtScreenCentre) y = game.screen_ofy + kScreenHeight / 2;
  return {x, y};
}

void SetUpIris(gameSystem& game, Pos2Int point, int steps) {
  auto& app = game.gameLibWork;
  const int width = game.screen_ofx != 0 ? game.screen_width : kScreenWidth;
  const int height = game.screen_ofy != 0 ? game.screen_height : kScreenHeight;
  // For an iris, efe_set has just stored the requested point in these two, so they are cleared
  // after it.
  app.efe_draw_spd = app.efe_draw_next_bg = 0;
  // The order is the one Iris reads. A distance of 320 over 16 steps becomes 81920, which is 20
  // pixels a step.
  app.efe_para_fix = {point.y, height - point.y, point.x, width - point.x};
  for (int32_t& speed : app.efe_para_fix) speed = speed * 4096 / steps;
}

void SetUpComb(GameLib& app, int steps) {
  for (int row = 0; row < std::ssize(app.efe_draw_slide_x); ++row) {
    app.efe_draw_slide_x[row] = static_cast<int16_t>(row < 16 ? -8 * row : 8 * row - 256);
  }
  // Whole pixels per step, unlike the arrows' 32nds: 16 steps give 106.
  app.efe_draw_slide_spd.fill(static_cast<int16_t>(1704 / steps));
}

void SetUpArrows(gameSystem& game, int steps) {
  auto& app = game.gameLibWork;
  for (int row = 0; row < std::ssize(app.efe_draw_slide_x); ++row) {
    const int start = -40 - 5 * (srnd(game) % 30);
    app.efe_draw_slide_x[row] = static_cast<int16_t>(start);
    // From -40 in 16 steps the speed is 2528, and 2528 * 16 / 32 brings the front to 1224. At
    // least two steps are needed for the value to fit in 16 bits.
    app.efe_draw_slide_spd[row] = static_cast<int16_t>(32 * (1224 - start) / steps);
  }
}

void SetUpZoom(gameSystem& game, int percent, int steps) {
  const float zoom = game.layer_zoom[kZoomedLayer];
  game.gameLibWork.efe_draw_next_bg = static_cast<int>((percent / 100.0f - zoom) * 65536 / steps);
  game.gameLibWork.efe_para_fix[0] = static_cast<int>(zoom * 65536);
}

bool IsTransitionSkipped(const GameLib& app) {
  return app.scr_hensu[var::kMessageSkip] != 0 ||
         ((app.mnuFlg & layer::kLabyrinth) && app.dungeonPha == LabyrinthStep::kEvent &&
          app.isDEventSkipOn);
}

void EndTransition(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (Covers(app.efe_draw_flg)) {
    app.not_flip_cnt = 1;
    app.scr_flg[flag::kScreenCover] =
        app.efe_draw_flg == kWhiteOut ? screen_cover::kWhite : screen_cover::kBlack;
  }
  if (app.efe_draw_flg == kZoom) {
    // Sets the exact target from the percentage kept in efe_draw_spd, since the rounded steps may
    // stop just short of it.
    game.layer_zoom[kZoomedLayer] = app.efe_draw_spd / 100.0f;
    if (app.efe_draw_spd == 100) game.zoom_normal_flg = 1;
  }
  // This comes last because the tests above compare the bare kind. With the bit set, HoldsMainSlot
  // lets the next request take the slot.
  app.efe_draw_flg |= kEnded;
}

void GoOnWithWarp(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_wait_pha == warp_transition::kOpening) {
    app.efe_wait_pha = warp_transition::kIdle;
    app.efe_draw_flg = kNone;
  } else if (app.efe_wait_pha == warp_transition::kClosing) {
    app.efe_wait_pha = warp_transition::kArrived;
    if (app.efe_wait_worp_x != -1) {
      chara_worp(game, app.efe_wait_worp_x, app.efe_wait_worp_y, app.efe_wait_worp_muki);
      // Here -1 stands for no destination, so a later closing does not repeat this warp.
      app.efe_wait_worp_x = -1;
    }
    if (app.scr_hensu[var::kEventEndCode] == event_end::kNone) {
      efe_wait_set(game, warp_transition::kOpening);
    }
  }
}

}  // namespace

void efe_set(gameSystem& game, int flg, int time, int spd, int bg, int key_wait) {
  auto& app = game.gameLibWork;
  const bool iris = flg == kIrisOpen || flg == kIrisClose;
  const Pos2Int point = iris ? IrisPoint(game, spd, bg) : Pos2Int{spd, bg};
  // A time of none or less runs as the shortest, one whose steps would not fit as the longest.
  const int steps = 2 * std::clamp(time, 1, std::numeric_limits<int>::max() / 2);
  if (HoldsMainSlot(app.efe_draw_flg)) {
    // The speeds and starts set up further down belong to the running transition, so an overlay
    // request returns before it reaches them.
    app.efe_fade_draw_flg = flg;
    app.efe_fade_draw_time = app.efe_fade_draw_st_time = steps;
    app.efe_fade_draw_next_bg = point.y;
    return;
  }

  app.efe_draw_flg = flg;
  app.efe_draw_time = app.efe_draw_st_time = steps;
  app.efe_draw_spd = spd;
  app.efe_draw_next_bg = bg == kRequestedColour ? app.scr_hensu[var::kTransitionRequest] : bg;
  app.efe_draw_key_wait = key_wait;
  if (iris) SetUpIris(game, point, steps);
  if (flg == kCombOpen || flg == kCombClose) SetUpComb(app, steps);
  if (flg == kArrowsOpen || flg == kArrowsClose) SetUpArrows(game, steps);
  if (flg == kZoom) SetUpZoom(game, spd, steps);
}

void OpenIrisAfterWarp(gameSystem& game) {
  constexpr int kOpeningTime = 8;
  constexpr Pos2Int kOpeningPoint{568, 320};
  efe_set(game, kIrisOpen, kOpeningTime, kOpeningPoint.x, kOpeningPoint.y, 0);
}

bool disp_efe_ctrl_sub(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A transition still at its full time has not been stepped yet, so the cover is lifted as it
  // starts.
  if (app.efe_draw_time == app.efe_draw_st_time && Uncovers(app.efe_draw_flg)) {
    app.scr_flg[flag::kScreenCover] = screen_cover::kNone;
    if (app.scr_flg[flag::kOpeningCover] == 2) app.scr_flg[flag::kOpeningCover] = 0;
  }
  if (app.efe_draw_time == 0) return false;
  // A skip goes straight to 0, so the transition still ends through EndTransition, in this call.
  app.efe_draw_time = IsTransitionSkipped(app) ? 0 : app.efe_draw_time - 1;
  if (app.efe_draw_time > 0) return false;

  EndTransition(game);
  if (app.game_end_flg < QuitDialog::kOpening) GoOnWithWarp(game);
  return true;
}

void SwapTransitionSlots(GameLib& app) {
  std::swap(app.efe_draw_flg, app.efe_fade_draw_flg);
  std::swap(app.efe_draw_time, app.efe_fade_draw_time);
  std::swap(app.efe_draw_st_time, app.efe_fade_draw_st_time);
}

bool disp_efe_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool main_ended = disp_efe_ctrl_sub(game);
  if (app.efe_fade_draw_flg & kEnded) app.efe_fade_draw_flg = kNone;
  if (app.efe_fade_draw_flg == kNone) return main_ended;

  // Read after the main step, so that a main transition ending in this very call already hands
  // over its slot.
  const bool takes_over = app.efe_draw_flg & kEnded;
  SwapTransitionSlots(app);
  const bool overlay_ended = disp_efe_ctrl_sub(game);
  if (takes_over) {
    // The swap does not carry the parameter, so it is copied for the overlay that stays in the
    // main slot.
    app.efe_draw_next_bg = app.efe_fade_draw_next_bg;
    app.efe_fade_draw_flg = kNone;
  } else {
    SwapTransitionSlots(app);
  }
  return main_ended || overlay_ended;
}

void MapNameEffectClear(gameSystem& game) {
  for (auto* part : {&game.map_name_text, &game.map_name_frame, &game.map_name_efe}) {
    engine::Destroy(std::exchange(*part, {}));
  }
}

}  // namespace cathedrion
