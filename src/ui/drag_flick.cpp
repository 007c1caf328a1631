/*
 * Turns raw finger positions into drags, flicks and taps, and slides item lists by whole pages. A
 * slot must be registered with one of the `drag_area_set` calls before `TrackDrag` reports
 * anything for it. `TrackDrag` then looks for the slot's finger: while there is one the gesture
 * continues, and once it is gone the gesture is classified and its state wiped. That state lives
 * in arrays of `gameSystem` indexed by slot, so it carries over between calls. `flick_chk` is a
 * separate detector with its own arrays, and the page slide runs from `flick_start` through
 * `flick_update` to `flick_end`.
 */
#include "ui/drag_flick.h"

#include <algorithm>
#include <cstdlib>

#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"

namespace cathedrion {
namespace {

// Also marks an unset coordinate, both in the touch arrays and in `drag_start_x`.
constexpr int kNoPointer = -1;
// `drag_time` stops here, so a `flick_time` above 100 would accept a gesture of any duration as a
// flick.
constexpr int kLongestGesture = 100;
constexpr int kShortestFlick = 20;  // a flick must move further than this
constexpr int kRebaseDragDistance = 5;
constexpr int kPageFlickFrames = 15;
constexpr int kPageFlickStartDistance = 6;
constexpr int kPageSlideFrames = 12;
constexpr int kOldFlickTimeout = 10;

// The edges do not count: an area at 0 with width 10 holds 1 to 9, and one without size holds
// nothing.
bool StrictlyInside(const RectInt& area, Pos2Int point) {
  return point.x > area.x && point.x < area.x + area.width && point.y > area.y &&
         point.y < area.y + area.height;
}

int Distance(Pos2Int vector) {
  return get_sqrt(int64_t{vector.x} * vector.x + int64_t{vector.y} * vector.y);
}

Pos2Int FingerOf(const gameSystem& game, int pointer) {
  return {game.touch_pos_x[pointer], game.touch_pos_y[pointer]};
}

bool WasLifted(const gameSystem& game, int pointer) {
  return game.last_touch_pos_x[pointer] != kNoPointer;
}

RectInt StartArea(const gameSystem& game, int slot) {
  return {game.drag_area_x[slot], game.drag_area_y[slot], game.drag_area_wh[slot],
          game.drag_area_ht[slot]};
}

RectInt MoveArea(const gameSystem& game, int slot) {
  return {game.drag_area_x2[slot], game.drag_area_y2[slot], game.drag_area_wh2[slot],
          game.drag_area_ht2[slot]};
}

Pos2Int GestureMovement(const gameSystem& game, int slot) {
  return {game.drag_end_x[slot] - game.drag_start_x[slot],
          game.drag_end_y[slot] - game.drag_start_y[slot]};
}

Pos2Int GesturePlace(const gameSystem& game, int slot) {
  return {game.drag_end_x[slot] - game.drag_area_x[slot],
          game.drag_end_y[slot] - game.drag_area_y[slot]};
}

// Leaves `drag_end_x`, `drag_end_y` and the credited distance alone; `TrackDrag` clears the latter
// itself.
void CancelGesture(gameSystem& game, int slot) {
  game.drag_start_x[slot] = kNoPointer;
  game.drag_start_y[slot] = kNoPointer;
  game.drag_idx[slot] = kNoPointer;
  game.drag_mode[slot] = gesture::kNone;
  game.drag_time[slot] = 0;
}

// Once a pointer is followed, no other can take over the slot. The start area is tested against
// where the finger was pressed, not where it is now, so a finger pressed there is kept wherever it
// moves. The move area decides only for a followed pointer whose press is unset or outside the
// present start area.
int FindPointer(const gameSystem& game, int slot) {
  const int followed = game.drag_idx[slot];
  for (int pointer = 0; pointer < std::ssize(game.touch_pos_x); ++pointer) {
    if (game.touch_pos_x[pointer] == kNoPointer || WasLifted(game, pointer)) continue;
    if (followed != kNoPointer && followed != pointer) continue;
    const Pos2Int press{game.first_touch_pos_x[pointer], game.first_touch_pos_y[pointer]};
    if (press.x != kNoPointer && StrictlyInside(StartArea(game, slot), press)) return pointer;
    if (followed == pointer && StrictlyInside(MoveArea(game, slot), FingerOf(game, pointer)))
      return pointer;
  }
  return kNoPointer;
}

DragReport ContinueGesture(gameSystem& game, int slot, int pointer, int dist) {
  const Pos2Int finger = FingerOf(game, pointer);
  game.drag_idx[slot] = pointer;
  game.drag_time[slot] = std::min(game.drag_time[slot] + 1, kLongestGesture);
  game.drag_end_x[slot] = finger.x;
  game.drag_end_y[slot] = finger.y;
  // The first frame only sets the start, so a drag begins in the second at the earliest. With
  // `dist` 6, moving by (3, 4) is 5 and still a touch, while (6, 8) is 10 and a drag. The mode
  // then stays, even if the finger returns to its start.
  if (game.drag_start_x[slot] == kNoPointer) {
    game.drag_start_x[slot] = finger.x;
    game.drag_start_y[slot] = finger.y;
  } else if (Distance(GestureMovement(game, slot)) >= dist) {
    game.drag_mode[slot] = gesture::kDragging;
  }

  DragReport report{.result = game.drag_mode[slot], .place = GesturePlace(game, slot)};
  if (report.result == gesture::kDragging) report.movement = GestureMovement(game, slot);
  return report;
}

DragReport FinishTap(const gameSystem& game, int slot) {
  DragReport report{.place = GesturePlace(game, slot)};
  const int columns = game.drag_key_area_xlen[slot];
  for (int i = 0; i < game.drag_key_area_max[slot]; ++i) {
    // Areas are numbered row by row: with 3 columns, number 4 is in the second column of the
    // second row. Their offsets count from the start area, like `report.place`, and the first
    // match wins.
    const RectInt area{
        game.drag_key_area_ofx[slot] + game.drag_key_area_addx[slot] * SafeMod(i, columns),
        game.drag_key_area_ofy[slot] + game.drag_key_area_addy[slot] * SafeDiv(i, columns),
        game.drag_key_area_width[slot], game.drag_key_area_height[slot]};
    if (!StrictlyInside(area, report.place)) continue;
    report.result = gesture::kTap;
    report.key_area = i;
    break;
  }
  return report;
}

// Gives 0 up to 30, 1 from 31, 2 from 71 and 3 from 101, which stays below `kLengthClasses`.
int FlickLengthClass(int length) { return (length > 30) + (length > 70) + (length > 100); }

int ClassifyFlick(const gameSystem& game, int slot) {
  const int pointer = game.drag_idx[slot];
  if (pointer == kNoPointer || !WasLifted(game, pointer)) return gesture::kNone;
  const int dx = game.last_touch_pos_x[pointer] - game.drag_start_x[slot];
  const int dy = game.last_touch_pos_y[pointer] - game.drag_start_y[slot];
  // The distance credited by `drag_ctrl_start_pos_set` is no finger movement, so it is taken off:
  // a start moved 50 aside and a finger that stays put give 50 - 50 = 0, no flick.
  const int across = std::abs(dx) - game.drag_sub_dist_x[slot];
  const int along = std::abs(dy) - game.drag_sub_dist_y[slot];
  if (across <= kShortestFlick && along <= kShortestFlick) return gesture::kNone;
  // The longer axis decides, and a tie is horizontal. A net move of (80, -30) gives `kFlickRight`
  // + 2, which is 4.
  if (across < along)
    return (dy < 0 ? gesture::kFlickUp : gesture::kFlickDown) + FlickLengthClass(along);
  return (dx > 0 ? gesture::kFlickRight : gesture::kFlickLeft) + FlickLengthClass(across);
}

DragReport FinishGesture(const gameSystem& game, int slot, bool may_flick) {
  if (game.drag_mode[slot] != gesture::kDragging) {
    return game.drag_start_x[slot] != kNoPointer ? FinishTap(game, slot) : DragReport{};
  }
  if (may_flick)
    return {.result = ClassifyFlick(game, slot), .movement = GestureMovement(game, slot)};

  const auto& lifts =
      game.drag_btn_mode[slot] == drum::kVertical ? game.last_touch_pos_y : game.last_touch_pos_x;
  return {.result = lifts[slot] == kNoPointer ? gesture::kTap : gesture::kNone,
          .movement = GestureMovement(game, slot),
          .place = GesturePlace(game, slot)};
}

int OldFlickDirection(int dx, int dy) {
  constexpr int kRight = 0, kUp = 1, kLeft = 2, kDown = 3;
  if (std::abs(dx) <= kShortestFlick && std::abs(dy) <= kShortestFlick) return -1;
  if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? kRight : kLeft;
  return dy < 0 ? kUp : kDown;
}

}  // namespace

void drag_area_set_sub(gameSystem& game, int drag_id, int x, int y, int wh, int ht, int x2, int y2,
                       int wh2, int ht2, int key_area_ofx, int key_area_ofy, int key_area_max,
                       int key_area_xlen, int key_area_width, int key_area_height,
                       int key_area_addx, int key_area_addy) {
  game.drag_set_flg[drag_id] = 1;
  game.drag_reset_flg[drag_id] = 0;
  // Touch positions include the screen offset, so both areas get it here; the key areas do not,
  // being relative to the start area.
  game.drag_area_x[drag_id] = x + game.screen_ofx;
  game.drag_area_y[drag_id] = y + game.screen_ofy;
  game.drag_area_wh[drag_id] = wh;
  game.drag_area_ht[drag_id] = ht;
  game.drag_area_x2[drag_id] = x2 + game.screen_ofx;
  game.drag_area_y2[drag_id] = y2 + game.screen_ofy;
  game.drag_area_wh2[drag_id] = wh2;
  game.drag_area_ht2[drag_id] = ht2;
  game.drag_key_area_ofx[drag_id] = key_area_ofx;
  game.drag_key_area_ofy[drag_id] = key_area_ofy;
  game.drag_key_area_max[drag_id] = key_area_max;
  game.drag_key_area_xlen[drag_id] = key_area_xlen;
  game.drag_key_area_width[drag_id] = key_area_width;
  game.drag_key_area_height[drag_id] = key_area_height;
  game.drag_key_area_addx[drag_id] = key_area_addx;
  game.drag_key_area_addy[drag_id] = key_area_addy;
}

void drag_area_set(gameSystem& game, int drag_id, int x, int y, int wh, int ht, int key_area_ofx,
                   int key_area_ofy, int key_area_max, int key_area_xlen, int key_area_width,
                   int key_area_height, int key_area_addx, int key_area_addy) {
  drag_area_set_sub(game, drag_id, x, y, wh, ht, x, y, wh, ht, key_area_ofx, key_area_ofy,
                    key_area_max, key_area_xlen, key_area_width, key_area_height, key_area_addx,
                    key_area_addy);
}

void drag_area_set(gameSystem& game, int drag_id, int x, int y, int wh, int ht) {
  drag_area_set(game, drag_id, x, y, wh, ht, 0, 0, 0, 0, 0, 0, 0, 0);
}

void flick_draw(gameSystem& game) {
  // The negative offsets cancel the ones added on registration, so the area begins at touch
  // position (0, 0).
  drag_area_set(game, 0, -game.screen_ofx, -game.screen_ofy, game.screen_width, game.screen_height);
}

DragReport TrackDrag(gameSystem& game, int drag_id, bool flick_on, int flick_time, int dist) {
  if (game.drag_set_flg[drag_id] == 0) return {};
  // The wait counts calls on a registered slot and leaves a running gesture untouched.
  if (game.drag_wait[drag_id] > 0) {
    --game.drag_wait[drag_id];
    return {};
  }
  game.drag_reset_flg[drag_id] = 0;
  // A held direction key drops the gesture. If the finger is still down after the key is released,
  // a new one starts from where the finger is then.
  if (game.gameLibWork.joy & DEF_KEY_MOVE) {
    CancelGesture(game, drag_id);
    return {.result = gesture::kKeyHeld};
  }

  const int pointer = FindPointer(game, drag_id);
  if (pointer != kNoPointer) return ContinueGesture(game, drag_id, pointer, dist);

  // The report must be made before `CancelGesture`, which wipes the start, pointer and mode it
  // reads.
  const DragReport report =
      FinishGesture(game, drag_id, flick_on && game.drag_time[drag_id] < flick_time);
  CancelGesture(game, drag_id);
  game.drag_sub_dist_x[drag_id] = 0;
  game.drag_sub_dist_y[drag_id] = 0;
  return report;
}

int drag_ctrl(gameSystem& game, int drag_id, int& move_add_pos_x, int& move_add_pos_y,
              int& key_on_area, int& move_ofs_x, int& move_ofs_y, bool flick_on, int flick_time,
              int dist) {
  const DragReport report = TrackDrag(game, drag_id, flick_on, flick_time, dist);
  move_add_pos_x = report.movement.x;
  move_add_pos_y = report.movement.y;
  key_on_area = report.key_area;
  move_ofs_x = report.place.x;
  move_ofs_y = report.place.y;
  return report.result;
}

void drag_ctrl_wait_set(gameSystem& game, int drag_id, int wait) { game.drag_wait[drag_id] = wait; }

void drag_ctrl_start_pos_set(gameSystem& game, int drag_id, int ofx, int ofy) {
  const int pointer = game.drag_idx[drag_id];
  if (game.drag_start_x[drag_id] == kNoPointer || pointer == kNoPointer) return;
  const Pos2Int finger = FingerOf(game, pointer);
  if (finger.x == kNoPointer || !StrictlyInside(StartArea(game, drag_id), finger)) return;

  // The start moves to the finger plus the offset, so the movement becomes the negated offset:
  // with `ofx` 30 the next report has -30 if the finger rests. An offset of 5 or more, such as (3,
  // 4), makes it a drag at once, without waiting for `dist`.
  const bool is_drag = Distance({ofx, ofy}) >= kRebaseDragDistance;
  game.drag_start_x[drag_id] = finger.x + ofx;
  game.drag_start_y[drag_id] = finger.y + ofy;
  game.drag_sub_dist_x[drag_id] = is_drag ? std::abs(ofx) : 0;
  game.drag_sub_dist_y[drag_id] = is_drag ? std::abs(ofy) : 0;
  if (is_drag) game.drag_mode[drag_id] = gesture::kDragging;
}

int get_flick_dir(gameSystem& game) {
  // Tracked before the scroll test, so the gesture keeps being followed during a scroll, and a
  // flick that ends in it is used up instead of firing later.
  const int result = TrackDrag(game, 0, true, kPageFlickFrames, kPageFlickStartDistance).result;
  if (IsScroll(game)) return 0;
  if (gesture::IsFlick(result, gesture::kFlickRight)) return -1;
  return gesture::IsFlick(result, gesture::kFlickLeft) ? 1 : 0;
}

void setTapMoveCancelArea(gameSystem& game, int id, int x, int y, int w, int h) {
  game.tapCancelAreaX[id] = static_cast<int>(x + game.draw_ofx);
  game.tapCancelAreaY[id] = static_cast<int>(y + game.draw_ofy);
  game.tapCancelAreaW[id] = w;
  game.tapCancelAreaH[id] = h;
}

void flick_start(gameSystem& game, int flick_dir, int DISP_MAX, int /*page_x*/, int /*page_y*/) {
  auto& app = game.gameLibWork;
  if (DISP_MAX >= app.have_item_list_max || flick_dir == 0) return;
  // Rounds up, so 25 items at 10 a page make 3 pages. Going on from page 2 wraps to 0, and back
  // from page 0 to 2; only a wrap sets `menu_flick_jump_idx`.
  const int pages = SafeDiv(app.have_item_list_max + DISP_MAX - 1, DISP_MAX);
  int page = SafeDiv(app.itemIdxSta, DISP_MAX) + flick_dir;
  if (page < 0 || page >= pages) {
    page = page < 0 ? pages - 1 : 0;
    app.menu_flick_jump_idx = page;
  }
  app.menu_pos_count = 0;
  app.menu_pos_spd_x = flick_dir;
  // Holds just the target; `itemIdxSta` keeps the old page until `flick_end`.
  app.itemIdxStaKeep = DISP_MAX * page;
  flick_update(game);
}

void flick_update(gameSystem& game, int size) {
  auto& app = game.gameLibWork;
  if (++app.menu_pos_count >= kPageSlideFrames) {
    app.menu_pos_add_x = 0;
    app.menu_pos_spd_x = 0;
    app.menu_pos_count = 0;
    return;
  }
  const float time = static_cast<float>(app.menu_pos_count) / kPageSlideFrames;
  // The slide starts fast and slows down: at step 6 of 12 the factor is 0.5 * 1.5 = 0.75, so a
  // page 400 wide has moved 300. The sign is opposite to the page direction, so the next page
  // pulls the list left.
  app.menu_pos_add_x = -app.menu_pos_spd_x * static_cast<int>(time * (2 - time) * size);
}

void flick_update(gameSystem& game) { flick_update(game, LayoutData::Get().list_w()); }

void flick_end(gameSystem& game, int /*LIST_ROW*/) {
  auto& app = game.gameLibWork;
  app.menu_flick_jump_idx = -1;
  // Keeps the cursor's row on the new page: item 13 of a page from 10 becomes 23 on the page from
  // 20, or 21 if there are only 22 items.
  app.itemIdx =
      std::min(app.itemIdx + app.itemIdxStaKeep - app.itemIdxSta, app.have_item_list_max - 1);
  app.itemIdxSta = app.itemIdxStaKeep;
}

int flick_chk(gameSystem& game, int key_idx, int /*x*/, int /*y*/, int /*wh*/, int /*ht*/, int st_x,
              int st_y, int st_wh, int st_ht) {
  // `key_idx` must be `KEY_DIR_ANA_ALL` or one of the three after it, as there are
  // `kOldFlickSlots` entries.
  int& start_x = game.flick_start_x[key_idx - KEY_DIR_ANA_ALL];
  int& start_y = game.flick_start_y[key_idx - KEY_DIR_ANA_ALL];
  int& time = game.flick_time[key_idx - KEY_DIR_ANA_ALL];
  const bool key_held = (game.gameLibWork.joy & DEF_KEY_MOVE) != 0;
  const Pos2Int finger = FingerOf(game, 0);
  game.flick_end_flg = 0;

  if (!key_held && finger.x != kNoPointer) {
    const bool inside =
        StrictlyInside({st_x + game.screen_ofx, st_y + game.screen_ofy, st_wh, st_ht}, finger);
    if (inside && start_x == kNoPointer) {
      start_x = finger.x;
      start_y = finger.y;
    }
    // Time spent inside does not count; each call outside adds one. The finger may thus be outside
    // for 8 calls, reaching 9, and still flick when lifted, while the ninth reaches the timeout of
    // 10.
    time = inside ? 1 : std::min(time + 1, kOldFlickTimeout);
    return -1;
  }

  int direction = -1;
  if (!key_held && start_x != kNoPointer && time < kOldFlickTimeout && WasLifted(game, 0)) {
    direction =
        OldFlickDirection(game.last_touch_pos_x[0] - start_x, game.last_touch_pos_y[0] - start_y);
    // Set for a lift in time even if the move was too short for a direction. The next call clears
    // it, whichever key that is for.
    game.flick_end_flg = 1;
  }
  start_x = kNoPointer;
  start_y = kNoPointer;
  time = 0;
  return direction;
}

}  // namespace cathedrion
