/*
 * Follows the fingers on the screen and turns them into press, move and release events for the
 * on-screen buttons. onTouchEvent gives each touch a slot, compares it with the slot's last
 * position in old_mv_x and old_mv_y, and queues events through onTouchEventSub. sys_touch_ctrl
 * then swaps the two queues and plays the filled one into the sys_key_button handlers. Positions
 * pass through three systems: the engine's screen, the view, in which slots are compared, and the
 * canvas, in which events are queued. Pinches and double taps are worked out separately from the
 * engine's touches.
 */
#include "platform/input/touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "effects/spawning.h"
#include "engine/system/clock.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

TouchCode QueueCode(TouchAction action) {
  switch (action) {
    case TouchAction::kPress: return TouchCode::kPress;
    case TouchAction::kMove: return TouchCode::kMove;
    case TouchAction::kRelease: return TouchCode::kRelease;
  }
  return TouchCode::kRelease;
}

using Touches = std::span<const engine::Touch>;
using engine::TouchPhase;

constexpr int kNoPointerSlot = -1;
constexpr int kSmallestMove = 3;
constexpr int kFingersReported = 2;  // screens are not told where a third one is
constexpr float kPinchStartDistance = 50;
constexpr float kPinchStillDistance = 3;
constexpr float kDoubleTapSeconds = 0.3f;

bool IsPointerSlot(int slot) { return slot >= 0 && slot < TOUCH_CTRL_MAX; }

// old_mv_x alone marks a slot as in use. The range test comes first, so kNoPointerSlot can be
// passed without indexing the array.
bool IsTracked(const gameSystem& game, int slot) {
  return IsPointerSlot(slot) && game.old_mv_x[slot] != kNoTouch;
}

void StoreOnDisplay(const gameSystem& game, TouchState::PerPointer& xs, TouchState::PerPointer& ys,
                    int slot, int x, int y) {
  if (!IsPointerSlot(slot)) return;
  xs[slot] = std::clamp(x, 0, game.disp_width);
  ys[slot] = std::clamp(y, 0, game.disp_height);
}

// The height is subtracted from because the view counts y from the other edge. On a turned screen
// x is mirrored instead. With a height of 720, a scale of 2 and no offset, (100, 620) becomes (50,
// 50).
Pos2Int ToView(const gameSystem& game, engine::Vec2 position) {
  const auto screen = engine::ScreenSize();
  const float x = game.screen_rotate ? static_cast<float>(screen.width) - position.x : position.x;
  const float y = game.screen_rotate ? position.y : static_cast<float>(screen.height) - position.y;
  return {static_cast<int>((x - game.view_x) / game.view_scale),
          static_cast<int>((y - game.view_y) / game.view_scale)};
}

Pos2Int ToCanvas(gameSystem& game, int x, int y) {
  const auto scaled = [&](int length) {
    return static_cast<int>(static_cast<float>(length) / game.canvas_scale);
  };
  if (game.canvas_rotate != 180)
    return {scaled(x - game.touch_offwidth), scaled(y - game.touch_offheight)};

  // Computed once and then kept, with only calac_key_x tested for both. A change of the sizes or
  // offsets has no effect here until it is set back to kNotComputed. With a sys_width of 1000, an
  // offset of 100 and a touch screen width of 800 it is 100, so at scale 1 an x of 300 gives 600,
  // the mirror image of the unturned 200.
  if (game.calac_key_x == TouchState::kNotComputed) {
    game.calac_key_x = game.sys_width - game.touch_offwidth - game.touch_screen_width;
    game.calac_key_y = game.sys_height - game.touch_offheight - game.touch_screen_height;
  }
  return {scaled(game.calac_key_x - x + game.touch_screen_width),
          scaled(game.calac_key_y - y + game.touch_screen_height)};
}

// A moving touch should already own a slot, so it searches wider (80) and passes an ofs of 0,
// which stops getPointerId from handing out a free one. Other touches search within 26 + 26 = 52
// and may take a free slot.
int SlotOfTouch(gameSystem& game, const engine::Touch& touch, Pos2Int point) {
  const bool moving = touch.phase == TouchPhase::kMoved;
  const int ofs = moving ? 0 : 26;
  const int ofs_add = moving ? 80 : 26;
  if (game.gameLibWork.sys_save[sys::kTouchPointerIds])
    return getPointerId(game, point.x, point.y, ofs, ofs_add);
  if (touch.finger_id < TOUCH_CTRL_MAX) return touch.finger_id;

  // A finger id too large for the table is matched by position, with a doubled reach on the second
  // try. The last slot takes whatever finds no match.
  for (const int reach : {1, 2}) {
    const int slot = getPointerId(game, point.x, point.y, reach * ofs, reach * ofs_add);
    if (slot != kNoPointerSlot) return slot;
  }
  return TOUCH_CTRL_MAX - 1;
}

// One event is handled per call, and back wins over menu, which wins over the pads.
void PollDeviceKeys(gameSystem& game) {
  if (engine::KeyDown(engine::Key::kEscape)) {
    onKeyEventBack(game, back_source::kDevice);
  } else if (engine::KeyDown(engine::Key::kMenu)) {
    onKeyEventMenu(game);
  } else {
    icade_key_event_chk(game);
  }
}

void ReportFinger(gameSystem& game, int touch) {
  if (touch >= kFingersReported) return;
  const int x = game.last_tap_x = game.key_newx[touch];
  const int y = game.last_tap_y = game.key_newy[touch];
  if (game.gameLibWork.sys_save[sys::kTapEffect])
    make_particle(game, static_cast<float>(x), static_cast<float>(y));
  set_touch_pos(game, game.key_newidx[touch], x, y);
}

// Answers how many fingers it released: one or none.
int ReleasePointer(gameSystem& game, int slot) {
  // The release is queued at the last position stored for the slot, not where the finger is now.
  // An untracked slot releases nothing, so a second call for the same finger does no harm to the
  // count.
  if (!IsTracked(game, slot)) return 0;
  onTouchEventSub(game, slot, game.old_mv_x[slot], game.old_mv_y[slot], TouchAction::kRelease);
  return 1;
}

void LiftTouch(gameSystem& game, int touch, int count) {
  const int own_slot = game.key_newidx[touch];
  int released = ReleasePointer(game, own_slot);
  if (game.sys_key_old_cnt < count) {
    game.sys_key_old_cnt = count;
  } else {
    const auto current = std::span(game.key_newidx).first(count);
    // Also releases slots that none of the current touches claims, so a finger that vanished
    // without an end phase does not hold its button down. With two touches of which one ends, the
    // count goes from 2 to 1.
    for (int slot = 0; slot < TOUCH_CTRL_MAX; ++slot) {
      if (std::ranges::find(current, slot) == current.end()) released += ReleasePointer(game, slot);
    }
    game.sys_key_old_cnt = count - released;
  }
  set_last_touch_pos(game, own_slot, game.key_newx[touch], game.key_newy[touch]);
}

bool HasEnded(const engine::Touch& touch) {
  return touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled;
}

void PressNewTouches(gameSystem& game, Touches touches) {
  // The count is -1 after key_old_posi_work_init and has to start from 0 before presses are added.
  game.sys_key_old_cnt = std::max<int64_t>(game.sys_key_old_cnt, 0);
  for (int touch = 0; touch < std::ssize(touches); ++touch) {
    const int slot = game.key_newidx[touch];
    // A finger that was released earlier in this frame must not come down again.
    if (slot == kNoPointerSlot || IsTracked(game, slot) || HasEnded(touches[touch])) continue;
    onTouchEventSub(game, slot, game.key_newx[touch], game.key_newy[touch], TouchAction::kPress);
    ++game.sys_key_old_cnt;
  }
}

// Runs once for each followed touch, so a finger can come by several times in a frame.
// onTouchEventSub stores the position it queues, which leaves the next pass no distance to report.
// ReportFinger still runs for moves too small to be queued.
void QueueMoves(gameSystem& game, int current, bool moving, int count) {
  for (int touch = 0; touch < count; ++touch) {
    const int slot = game.key_newidx[touch];
    if (!IsTracked(game, slot) || (touch == current && !moving)) continue;
    const int x = game.key_newx[touch];
    const int y = game.key_newy[touch];
    if (!moving && x == game.old_mv_x[slot] && y == game.old_mv_y[slot]) continue;
    onTouchEventSub(game, slot, x, y, TouchAction::kMove);
    ReportFinger(game, touch);
  }
}

// A moved touch without a tracked slot is not pressed here; that waits for a frame in which some
// touch is neither moved nor ended. Every branch finishes with QueueMoves, so the other fingers'
// movement is not lost when one goes down or up.
void FollowTouch(gameSystem& game, Touches touches, int touch) {
  const int count = static_cast<int>(touches.size());
  const TouchPhase phase = touches[touch].phase;
  if (HasEnded(touches[touch])) {
    LiftTouch(game, touch, count);
  } else if (phase != TouchPhase::kMoved) {
    PressNewTouches(game, touches);
    ReportFinger(game, touch);
    if (phase == TouchPhase::kBegan && touch < kFingersReported) {
      set_first_touch_pos(game, game.key_newidx[touch], game.key_newx[touch], game.key_newy[touch]);
    }
  }
  QueueMoves(game, touch, phase == TouchPhase::kMoved, count);
}

// Distances are in screen units, not view units. If the fingers start 200 apart, 230 changes
// nothing, 251 begins the pinch as kStill, 258 is then kSpreading (7 more) and 260 kStill again (2
// more). Both the start and the end wipe the touch positions already stored in this frame, so this
// must run after FollowTouch.
void FollowPinch(gameSystem& game, Touches touches) {
  if (touches.size() < 2) {
    if (game.pinch_flg != pinch::kNone) touch_pos_clr(game);
    game.pinch_flg = pinch::kNone;
    game.pinch_old_dist = pinch::kNoDistance;
    return;
  }

  game.pinch_dist = std::hypot(touches[0].position.x - touches[1].position.x,
                               touches[0].position.y - touches[1].position.y);
  if (game.pinch_old_dist != pinch::kNoDistance) {
    const float change = game.pinch_dist - game.pinch_old_dist;
    if (game.pinch_flg != pinch::kNone) {
      game.pinch_flg = std::abs(change) <= kPinchStillDistance ? pinch::kStill
                       : change > 0                            ? pinch::kSpreading
                                                               : pinch::kClosing;
    } else if (std::abs(change) > kPinchStartDistance) {
      game.pinch_flg = pinch::kStill;
      touch_pos_clr(game);
    } else {
      return;  // the distance at which the second finger came down remains the measure
    }
  }
  game.pinch_old_dist = game.pinch_dist;
}

void DropHeldKeys(gameSystem& game) {
  ClearAnalogDirection(game);
  game.sys_on_key_buff = {};
}

// Lets go of the direction once no tracked finger is inside the pad's area, for instance after
// sliding off it without lifting.
void WatchAnalogPad(gameSystem& game) {
  if (!chk_key_req_ana(game) || game.shared_data.analog_key_dir_flg == 0) return;
  const RectInt pad = game.sys_button_key[KEY_DIR_MOVE].area;
  if (!last_move_chk(game, pad.x, pad.y, pad.x + pad.width, pad.y + pad.height)) DropHeldKeys(game);
}

// Taps at 1.0 and 1.2 seconds make a double tap; at 1.0 and 1.4 the later one counts as a new
// first tap. A finger held beyond the limit restarts the time as well, so the wait runs on from
// the hold.
void CountTap(gameSystem& game, int slot, bool is_new) {
  const float now = engine::RealTimeSinceStart();
  uint8_t& state = game.double_touch_stat[slot];
  float& first_tap = game.double_touch_chk_time[slot];
  const bool waiting = state == double_tap::kFirstTap;
  if (waiting && now - first_tap < kDoubleTapSeconds) {
    if (!is_new) return;
    state = double_tap::kSecondTap;
    first_tap = 0;
  } else if (waiting || is_new) {
    state = double_tap::kFirstTap;
    first_tap = now;
  }
}

}  // namespace

void onTouchEvent(gameSystem& game) {
  touch_pos_clr(game);
  game.flick_end_flg = 0;
  PollDeviceKeys(game);

  const Touches all = engine::Touches();
  const Touches touches = all.first(std::min<size_t>(all.size(), TOUCH_CTRL_MAX));
  // All slots are assigned before any touch is followed, because following one touch reads
  // key_newidx of the others.
  for (int touch = 0; touch < std::ssize(touches); ++touch) {
    const Pos2Int point = ToView(game, touches[touch].position);
    game.key_newx[touch] = point.x;
    game.key_newy[touch] = point.y;
    game.key_newidx[touch] = SlotOfTouch(game, touches[touch], point);
  }
  for (int touch = 0; touch < std::ssize(touches); ++touch) {
    if (game.key_newidx[touch] != kNoPointerSlot) FollowTouch(game, touches, touch);
  }
  FollowPinch(game, touches);
}

void onTouchEventSub(gameSystem& game, int idx, int x, int y, TouchAction ev) {
  if (!IsPointerSlot(idx)) return;
  // Measured from the last queued position, so slow drift adds up: two steps of 2 queue nothing at
  // first and then one move of 4.
  const int distance = std::max(std::abs(game.old_mv_x[idx] - x), std::abs(game.old_mv_y[idx] - y));
  if (ev == TouchAction::kMove && distance < kSmallestMove) return;

  const Pos2Int point = ToCanvas(game, x, y);
  int32_t& queued = game.sys_touch_on_cnt[game.sys_touch_swap];
  // The queue gets canvas coordinates, while old_mv_x and old_mv_y keep view coordinates for
  // matching the next frame's touches.
  game.sys_touch_on_buff[game.sys_touch_swap][queued] = {QueueCode(ev), point};
  queued = (queued + 1) % SYS_TOUCH_MAX;

  if (ev == TouchAction::kPress) game.shared_data.touch_sensor_flg = 1;
  if (ev == TouchAction::kRelease) {
    game.old_mv_x[idx] = game.old_mv_y[idx] = game.old_mv_x2[idx] = game.old_mv_y2[idx] = kNoTouch;
    return;
  }
  // A finger just off the left edge must not look like a free slot, or it is never released.
  game.old_mv_x[idx] = x == kNoTouch ? 0 : x;
  game.old_mv_y[idx] = y;
  game.old_mv_x2[idx] = point.x;
  game.old_mv_y2[idx] = point.y;
}

// The first tracked slot within reach on both axes wins, even if a later one is closer. With a
// reach of 52 and a finger last seen at (100, 100), a touch at (150, 140) is that finger, and one
// at (160, 100) takes a free slot if there is one. With an ofs of 0 the nearest tracked slot is
// the answer at any distance below 9999. The point (0, 0) counts as no touch.
int getPointerId(gameSystem& game, int x, int y, int ofs, int ofs_add) {
  if (x == 0 && y == 0) return kNoPointerSlot;
  int free_slot = kNoPointerSlot;
  int nearest = kNoPointerSlot;
  int nearest_distance = 9999;
  for (int slot = 0; slot < TOUCH_CTRL_MAX; ++slot) {
    if (!IsTracked(game, slot)) {
      if (free_slot == kNoPointerSlot) free_slot = slot;
      continue;
    }
    const int dx = std::abs(game.old_mv_x[slot] - x);
    const int dy = std::abs(game.old_mv_y[slot] - y);
    if (std::max(dx, dy) <= ofs + ofs_add) return slot;
    if (dx + dy < nearest_distance) {
      nearest = slot;
      nearest_distance = dx + dy;
    }
  }
  return ofs != 0 && free_slot != kNoPointerSlot ? free_slot : nearest;
}

void sys_touch_ctrl(gameSystem& game) {
  // Swapping before the loop sends events queued from now on to the other buffer, which is emptied
  // first. sys_touch_swap has to stay 0 or 1 for the toggle to work.
  const int queue = game.sys_touch_now_idx = game.sys_touch_swap;
  game.sys_touch_swap ^= 1;
  game.sys_touch_on_cnt[game.sys_touch_swap] = 0;
  game.in_key_work = game.out_key_work = 0;

  game.key_ctrl_move_flg = 1;
  for (const auto& [code, point] :
       std::span(game.sys_touch_on_buff[queue]).first(game.sys_touch_on_cnt[queue])) {
    switch (code) {
      case TouchCode::kPress: sys_key_button_on(game, point.x, point.y, 1); break;
      case TouchCode::kMove: sys_key_button_move(game, point.x, point.y, 1); break;
      case TouchCode::kRelease: sys_key_button_off(game, point.x, point.y, 1); break;
    }
  }
  // Comes after the queued events, since those may have set or cleared the direction it checks.
  WatchAnalogPad(game);
  game.key_ctrl_move_flg = 0;
}

void double_touch_ctrl(gameSystem& game) {
  if (!game.double_touch_chk_flg) return;
  // A double tap is visible until the next call, which sets it back to idle before counting new
  // taps.
  std::ranges::replace(game.double_touch_stat, double_tap::kSecondTap, double_tap::kIdle);

  const Touches touches = engine::Touches();
  for (const engine::Touch& touch : touches) {
    if (IsPointerSlot(touch.finger_id))
      CountTap(game, touch.finger_id, touch.phase == TouchPhase::kBegan);
  }
  // Without any touch, the pad's A button taps for slot 0.
  if (touches.empty() && engine::JoystickDown(engine::JoystickButton::kA)) CountTap(game, 0, true);
}

void set_touch_pos(gameSystem& game, int idx, int x, int y) {
  StoreOnDisplay(game, game.touch_pos_x, game.touch_pos_y, idx, x, y);
}

void set_first_touch_pos(gameSystem& game, int idx, int x, int y) {
  StoreOnDisplay(game, game.first_touch_pos_x, game.first_touch_pos_y, idx, x, y);
}

void set_last_touch_pos(gameSystem& game, int idx, int x, int y) {
  StoreOnDisplay(game, game.last_touch_pos_x, game.last_touch_pos_y, idx, x, y);
}

void touch_pos_clr(gameSystem& game) {
  game.touch_pos_x = game.touch_pos_y = TouchState::kNone;
  game.first_touch_pos_x = game.first_touch_pos_y = TouchState::kNone;
  game.last_touch_pos_x = game.last_touch_pos_y = TouchState::kNone;
}

// Compares canvas positions. The right and lower edges are outside, so adjoining areas never both
// claim a finger.
bool last_move_chk(gameSystem& game, int sx, int sy, int ex, int ey) {
  for (int slot = 0; slot < TOUCH_CTRL_MAX; ++slot) {
    const int x = game.old_mv_x2[slot];
    const int y = game.old_mv_y2[slot];
    if (IsTracked(game, slot) && x >= sx && x < ex && y >= sy && y < ey) return true;
  }
  return false;
}

void touch_ctrl_init(gameSystem& game) {
  for (auto& row : game.touch_posi_work) row[0] = -1;
  game.touch_time = 0;
  game.end_off_key = 0;
  game.gameLibWork.next_key_trg = 0;
  game.flick_start_x.fill(kNoTouch);
  game.flick_start_y.fill(kNoTouch);
  game.flick_time.fill(0);
  double_touch_init(game, 0);
}

// A count of -1 rather than 0 keeps touch_posi_ctrl from dropping held keys before any touch has
// been counted.
void key_old_posi_work_init(gameSystem& game) {
  game.old_mv_x = game.old_mv_y = TouchState::kNone;
  game.sys_key_old_cnt = -1;
}

void touch_posi_ctrl(gameSystem& game) {
  // Keys are dropped only when two calls in a row find no finger: counts of 1, 0, 0 drop them on
  // the third call.
  if (game.sys_key_old_cnt == 0 && game.sys_key_old_cnt_w == 0) DropHeldKeys(game);
  game.sys_key_old_cnt_w = game.sys_key_old_cnt;
  ++game.touch_time;
}

// Where areas overlap, the lowest slot wins.
int touch_posi_key_chk(gameSystem& game, int x, int y) {
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
    if (game.sys_button_key[slot].Holds({x, y})) return slot;
  }
  return -1;
}

// A point on no button at all also answers 1.
int touch_posi_idx_chk(gameSystem& game, int x, int y) {
  return touch_posi_key_chk(game, x, y) == KEY_DIR_MOVE ? 0 : 1;
}

void touch_posi_idx_free(gameSystem& game, int row) { game.touch_posi_work[row].fill(-1); }

bool IsMouthWheelUp() { return engine::Axis("Mouse ScrollWheel") > 0; }
bool IsMouthWheelDown() { return engine::Axis("Mouse ScrollWheel") < 0; }

void initAmplitude(gameSystem& game) { game.timeAmplitude = 0; }
void resetAmplitude(gameSystem& game) { initAmplitude(game); }
void deltaAmplitude(gameSystem& game) { game.timeAmplitude += engine::DeltaTime(); }

void star_efe_destroy_clr(gameSystem& game) {
  if (game.star_efe_destroy > 0) --game.star_efe_destroy;
}

}  // namespace cathedrion
