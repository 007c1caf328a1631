/*
 * Runs the scripted moves of the view, one stage per frame. A mover holds a slot in the move
 * tables, and each frame the view either glides towards the running step's goal, counts down a
 * wait, starts the next step, rewinds a looping list or gives the slot back. A straight glide
 * keeps a fractional position, an eased one is worked out from a frame count, and both end up as
 * whole numbers in `view_x` and `view_y`. The event camera also sums the distance it travels,
 * which tells whether it is away from home.
 */
#include "field/map/event_camera.h"

#include <algorithm>

#include "data/animation_curves.h"
#include "field/characters/character_bits.h"
#include "field/map/view.h"
#include "field/movement/scripted_moves.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kNoStepWaits = 2;  // in flag::kMoveEffects

engine::Vec2 ViewPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

bool IsSkipping(const GameLib& app) { return app.scr_hensu[var::kMessageSkip] != 0; }

// A slot holds the number of its owner and -1 marks a free one, so asking for -1 finds the first
// free slot. The result is -1 when nothing matches.
int MoveSlotOf(const GameLib& app, int owner) {
  const auto found = std::ranges::find(app.MoveChr, owner);
  return found == app.MoveChr.end() ? -1 : found - app.MoveChr.begin();
}

// The event camera always moves straight: its distance from home is summed step by step.
bool IsEased(const GameLib& app, int mover) {
  return mover != view_mover::kCamera && app.scr_flg[flag::kEasedViewMoves] != 0;
}

void AdvanceViewStep(gameSystem& game, int mover) {
  auto& app = game.gameLibWork;
  const int old_x = app.view_x, old_y = app.view_y;
  UpdateViewPosition(game, app.view_x, app.view_y, IsEased(app, mover));
  // The sum uses the whole-number corner, not the fractional position, so the steps of a way home
  // add up to exactly the distance noted at its start.
  if (mover == view_mover::kCamera) AddViewMove(game, app.view_x - old_x, app.view_y - old_y);
}

void CountViewWait(GameLib& app, int slot) {
  auto& wait = app.move_wait_time[slot];
  --wait;
  // Without step waits the wait ends now. Under a message skip a wait of 10 drops to 9, is cut to
  // 1 and ends on the next frame.
  if (app.scr_flg[flag::kMoveEffects] == kNoStepWaits) wait = 0;
  if (IsSkipping(app)) wait = std::min(wait, 1);
}

// False when the step needs no movement.
bool StartViewStep(gameSystem& game, int mover, int slot) {
  auto& app = game.gameLibWork;
  // The index moves on as the step starts, so during a glide it already names the next step, and
  // an index equal to the count means that the last step has begun.
  const int step = app.move_pos_idx[slot]++;
  int x = app.move_pos_x[slot][step], y = app.move_pos_y[slot][step];
  if (mover == view_mover::kCentre) {
    x = scroll_base_x_get(game, x, kCellSize);
    y = scroll_base_y_get(game, y, kCellSize);
  }
  app.view_spd = app.move_spd[slot][step];
  if (IsEased(app, mover)) {
    // Measured before a jump or a skip can overwrite `view_x` and `view_y`. The frame count is cut
    // to a whole number: a distance of 100 at speed 8 gives 12.
    const float distance = engine::Distance(ViewPoint(x, y), ViewPoint(app.view_x, app.view_y));
    app.view_start_x = app.view_x;
    app.view_start_y = app.view_y;
    app.view_count = 0;
    // A step without speed takes a single frame rather than dividing by zero.
    app.view_time = app.view_spd > 0 ? std::max(static_cast<int>(distance / app.view_spd), 1) : 1;
  }
  setScrView(game, x, y);
  app.view_object_x = x;
  app.view_object_y = y;
  if (app.move_jmp[slot][step] != 0 || IsSkipping(app)) {
    app.view_x = x;
    app.view_y = y;
  }
  // The wait is loaded here but counted after the glide, because `view_scrl_ctrl` tests for
  // movement before it looks at the wait.
  app.move_wait_time[slot] = app.move_wait[slot][step];
  if (app.view_x == x && app.view_y == y) return false;
  // This does nothing for an eased step, which is kept running by the difference between `view_x`,
  // `view_y` and the goal alone.
  MoveViewPosition(game, mover, app.view_x, app.view_y, x, y, app.view_spd, IsEased(app, mover));
  return true;
}

void EndViewMoveIfDone(gameSystem& game, int mover, int slot) {
  auto& app = game.gameLibWork;
  // A looping list, a wait still to count or a step still to start keeps the slot.
  if (app.move_lop_flg[slot] != 0 || app.move_wait_time[slot] != 0 ||
      app.move_pos_idx[slot] < app.move_pos_cnt[slot])
    return;
  if (mover == view_mover::kCamera && IsSkipping(app)) {
    AddViewMove(game, app.scr_now_x - app.view_x, app.scr_now_y - app.view_y);
    app.scr_now_x = app.view_x;
    app.scr_now_y = app.view_y;
  }
  move_chr_kill(game, mover);
}

// Just past the goal, from where the next frame arrives.
float Overshoot(float position, float goal) {
  constexpr float kBeyond = 0.1f;
  // A goal of 40 gives 39.9 when reached from 100 and 40.1 when reached from 0. The rest is within
  // a speed of 1 or more, so the next frame lands on the goal itself.
  return position == goal ? goal : goal + (goal > position ? kBeyond : -kBeyond);
}

void MoveViewStraight(gameSystem& game) {
  auto& position = game.m_ViewPosition;
  const engine::Vec2 goal = game.m_TargetViewPosition;
  const float distance = engine::Distance(position, goal);
  // A move without speed arrives at once: crawling by nothing, it would hold the script for ever.
  if (distance <= game.m_ViewSpeed || game.m_ViewSpeed <= 0) {
    position = goal;
  } else if (IsSkipping(game.gameLibWork)) {
    position = {Overshoot(position.x, goal.x), Overshoot(position.y, goal.y)};
  } else {
    // Both axes cover the same share of their way, which keeps the path straight. A distance of 10
    // at speed 4 takes three frames: 4, 8, and then the remaining 2 is within the speed and snaps
    // to the goal.
    position += (goal - position) * (game.m_ViewSpeed / distance);
  }
}

}  // namespace

void view_scrl_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_msg_wait != msg_wait::kEffects && !app.mov_next_flg) return;
  // The camera comes before the centre and the corner. One mover is served per frame, so the slots
  // of the others stand still meanwhile.
  int mover = view_mover::kCamera;
  while (mover >= view_mover::kCorner && MoveSlotOf(app, mover) < 0) --mover;
  if (mover < view_mover::kCorner) return;

  const int slot = MoveSlotOf(app, mover);
  if (IsMoveViewPosition(game)) {
    AdvanceViewStep(game, mover);
  } else if (app.move_wait_time[slot] >= 1) {
    CountViewWait(app, slot);
  } else if (app.move_pos_idx[slot] < app.move_pos_cnt[slot]) {
    if (!StartViewStep(game, mover, slot)) EndViewMoveIfDone(game, mover, slot);
  } else if (app.move_lop_flg[slot] != 0) {
    app.move_pos_idx[slot] = 0;
  } else {
    move_chr_kill(game, mover);
  }
}

void UpdateViewPosition(gameSystem& game, int& view_x, int& view_y, bool isHokan) {
  auto& app = game.gameLibWork;
  engine::Vec2 position;
  if (isHokan) {
    // The count is read before it is raised: with a time of 12 the first frame has progress 0 and
    // the thirteenth has 1.
    const float progress = static_cast<float>(app.view_count++) / std::max(app.view_time, 1);
    position = engine::Lerp(ViewPoint(app.view_start_x, app.view_start_y),
                            ViewPoint(app.view_object_x, app.view_object_y),
                            AnimationCurveTable::GetValue(curve::kEventCamera, progress));
  } else {
    MoveViewStraight(game);
    position = game.m_ViewPosition;
  }
  view_x = static_cast<int>(position.x);
  view_y = static_cast<int>(position.y);
}

void CreateResetEventViewMove(gameSystem& game) {
  auto& app = game.gameLibWork;
  // This must come before `MoveViewPosition`, since it clears the straight move that is set up
  // there.
  GetPlayerScrollPointerViewMove(game, app.view_object_x, app.view_object_y);
  app.view_x = app.scr_now_x;
  app.view_y = app.scr_now_y;
  MoveViewPosition(game, view_mover::kCamera, app.view_x, app.view_y, app.view_object_x,
                   app.view_object_y, app.view_spd, false);
  // A slot without steps is enough: it lets `view_scrl_ctrl` run the glide and is given back
  // afterwards. A slot that the camera already holds is left as it is.
  if (const int slot = move_chr_make_idx_get(game, view_mover::kCamera); slot >= 0) {
    app.move_wait_time[slot] = app.move_pos_idx[slot] = app.move_pos_cnt[slot] =
        app.move_lop_flg[slot] = 0;
  }
  app.scr_msg_wait = msg_wait::kEffects;
}

void GetPlayerScrollPointerViewMove(gameSystem& game, int& wscr_x, int& wscr_y) {
  const auto& app = game.gameLibWork;
  int wrapped_x = 0, wrapped_y = 0;
  GetPlayerScrollPointer(game, wscr_x, wscr_y, wrapped_x, wrapped_y, app.gchr_x[app.v2_scr_chr],
                         app.gchr_y[app.v2_scr_chr], game.screen_width, game.screen_height, false);
  ClearViewMove(game);
  AddViewMove(game, app.scr_now_x - wscr_x, app.scr_now_y - wscr_y);
}

bool IsViewMove(gameSystem& game) {
  return game.m_ViewMoveX != 0 || game.m_ViewMoveY != 0 ||
         (game.m_ViewIdx == view_mover::kCamera &&
          game.m_ViewPosition != game.m_TargetViewPosition);
}

bool IsMoveViewPosition(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Both tests are needed: a position of 100.4 on the way down to 100 already reads as 100 in
  // `view_x`, though the glide has not arrived.
  return app.view_x != app.view_object_x || app.view_y != app.view_object_y ||
         game.m_ViewPosition != game.m_TargetViewPosition;
}

void ClearViewPosition(gameSystem& game) { game.m_ViewPosition = game.m_TargetViewPosition = {}; }

void initScrView(gameSystem& game) { setScrView(game, ScrViewNull, ScrViewNull); }

void setScrView(gameSystem& game, int vx, int vy) {
  game.scrViewX = vx;
  game.scrViewY = vy;
}

void InitViewMove(gameSystem& game) { ClearViewMove(game); }

void ClearViewMove(gameSystem& game) {
  game.m_ViewMoveX = game.m_ViewMoveY = 0;
  ClearViewPosition(game);
}

void ResetEventCamera(gameSystem& game) {
  initScrView(game);
  ClearViewMove(game);
}

void AddViewMove(gameSystem& game, int adX, int adY) {
  game.m_ViewMoveX += adX;
  game.m_ViewMoveY += adY;
}

void MoveViewPosition(gameSystem& game, int vidx, int view_x, int view_y, int view_object_x,
                      int view_object_y, int view_spd, bool isHokan) {
  if (isHokan) return;
  game.m_ViewPosition = ViewPoint(view_x, view_y);
  game.m_TargetViewPosition = ViewPoint(view_object_x, view_object_y);
  game.m_ViewSpeed = view_spd;
  game.m_ViewIdx = vidx;
}

int move_chr_make_idx_get(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // A negative number is refused because -1 stands for a free slot, and a second slot for the same
  // owner because lookups find the first one only.
  if (num < 0 || MoveSlotOf(app, num) >= 0) return -1;
  if (num < std::ssize(app.gchr_flg) && !(app.gchr_flg[num] & chr_bit::kExists)) return -1;
  const int slot = MoveSlotOf(app, -1);
  if (slot < 0) return -1;
  app.MoveChr[slot] = num;
  ++app.move_chr_cnt;
  return slot;
}

bool chr_move_chk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto is_walking = [&](int num) {
    // The range test keeps free slots and numbers beyond the character arrays from being used as
    // an index.
    return num >= 0 && num < std::ssize(app.gchr_x) &&
           (app.gchr_x[num] != app.gchr_object_x[num] || app.gchr_y[num] != app.gchr_object_y[num]);
  };
  return game.scr_move_set != 0 || IsMoveViewPosition(game) ||
         std::ranges::any_of(app.MoveChr, is_walking);
}

}  // namespace cathedrion
