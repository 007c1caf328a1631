/*
 * Rolls lists of cells under drags, flicks, taps and keys, then lets them come to rest on a whole
 * cell. All motion state lives in per-slot arrays of gameSystem, and a Drum is a short-lived view
 * that binds references to one slot's elements, so its changes outlast it. drag_button_init fills
 * a slot; after that dram_button_ctrl advances it by one step a call, and dram_button_draw_ctrl
 * turns the result into a drawing position. While moving, the first cell stays put and an offset
 * in pixels grows beside it, until Commit folds whole cells into it.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

constexpr int kDrumFlickFrames = 7;
constexpr int kDrumStartDistance = 6;
constexpr int kRollStep = 5;  // pixels a frame when it snaps or rolls, and what coasting loses
constexpr int kDrumFixedOne = 65536;
constexpr int kSidewaysFlickSpeed = 30;
constexpr std::array kVerticalFlickSpeeds = {20, 30, 40, 50};
constexpr int kNoSelection = -1;

// One drum, seen along the axis on which it rolls. A positive offset moves the content right or
// down, which brings earlier cells into view. Vertical drums loop; horizontal ones have ends.
class Drum {
 public:
  // The mode decides whether the x or the y arrays are bound. Pitch and cells per row are raised
  // to at least 1 because both are used as divisors.
  Drum(gameSystem& game, int slot)
      : game_(game),
        slot_(slot),
        vertical_(game.drag_btn_mode[slot] == drum::kVertical),
        pitch_(std::max(Pick(game.drag_btn_width, game.drag_btn_height), 1)),
        count_(game.drag_btn_list_all_num[slot]),
        row_cells_(vertical_ ? std::max(game.drag_btn_retu[slot], 1) : 1),
        selection_(game.drag_btn_select_idx[slot]),
        first_(game.drag_btn_idx[slot]),
        speed_(Pick(game.drag_btn_spdx, game.drag_btn_spdy)),
        coasted_(Pick(game.drag_btn_addx, game.drag_btn_addy)),
        snap_(Pick(game.drag_btn_hoseix, game.drag_btn_hoseiy)),
        snap_step_(Pick(game.drag_btn_hosei_addx, game.drag_btn_hosei_addy)),
        pulled_cells_(game.drag_btn_add_idx[slot]),
        shown_offset_(Pick(game.drag_btn_add_posx, game.drag_btn_add_posy)) {}

  bool IsRolling() const { return speed_ != 0 || snap_ != 0; }
  bool IsBetweenCells() const { return shown_offset_ != 0; }
  int Selected() const { return Wrap(first_ + selection_); }

  // Answers the picked cell, or -1.
  int Step(const DragReport& drag, int64_t key) {
    // One branch runs per call, in order of precedence: a touch stops a moving drum, otherwise the
    // motion goes on, and taps, drags and keys count only at rest.
    if (IsRolling() && game_.drag_idx[slot_] != -1) {
      Catch();
    } else if (speed_ != 0) {
      Coast();
    } else if (snap_ != 0) {
      Snap();
    } else if (drag.result == gesture::kTap && drag.key_area >= 0) {
      return Tap(drag.key_area);
    } else {
      Follow(drag, key);
    }
    return -1;
  }

 private:
  int& Pick(DragState::PerSlot& horizontal, DragState::PerSlot& vertical) const {
    return (vertical_ ? vertical : horizontal)[slot_];
  }

  // Adding the count lifts a negative remainder into range: with 10 cells, -3 becomes 7.
  int Wrap(int cell) const { return SafeMod(SafeMod(cell, count_) + count_, count_); }

  // The first cell of the last full view, always at the start of a row. 10 cells in rows of 3 make
  // 4 rows; with 2 rows shown the answer is 6.
  int LastWindow() const {
    const int rows = (count_ + row_cells_ - 1) / row_cells_;
    return std::max(rows - game_.drag_btn_gyo[slot_], 0) * row_cells_;
  }

  // Keeps an offset from pulling the drum past its ends.
  int Bounded(int offset) const {
    // Clamping the first cell keeps the lower bound at or below 0 and the upper at or above it, as
    // std::clamp needs. With 10 cells, 4 shown, a pitch of 50 and first cell 2, offsets run from
    // -200 to 100.
    const int first = std::clamp(first_, 0, LastWindow());
    return std::clamp(offset, (first - LastWindow()) / row_cells_ * pitch_,
                      first / row_cells_ * pitch_);
  }

  int Reachable(int offset) const { return vertical_ ? offset : Bounded(offset); }

  void Show(int offset) {
    // A preview that leaves `first_` alone. At a pitch of 50, offset 120 from cell 5 gives -2
    // cells and 20 pixels. The difference is taken after wrapping, so adding it to `first_` always
    // yields a cell of the list.
    pulled_cells_ = Wrap(first_ - offset / pitch_ * row_cells_) - first_;
    shown_offset_ = offset % pitch_;
  }

  // Takes the whole cells of an offset into the first cell; answers what is left.
  int Commit(int offset) {
    first_ = Wrap(first_ - offset / pitch_ * row_cells_);
    Show(offset % pitch_);
    return offset % pitch_;
  }

  void Settle(int offset, int step) {
    snap_ = Commit(offset);
    const bool rolls_on = std::abs(snap_) * 2 > pitch_;
    // Past half a pitch the drum goes on to the next cell, otherwise it returns. At a pitch of 50,
    // a rest of 30 gets +step, 20 gets -step, and -30 gets -step.
    snap_step_ = (snap_ > 0) == rolls_on ? step : -step;
  }

  void Roll(int step) {
    // The first step is taken at once, since a non-zero `snap_` is what makes Snap continue on
    // later calls. At an end of a horizontal drum the offset is cut to 0 and no roll starts.
    snap_ = Commit(Reachable(step));
    snap_step_ = step;
  }

  // A new touch stops the drum where it is and goes on from there.
  void Catch() {
    const int rest = Commit(speed_ != 0 ? coasted_ : snap_);
    speed_ = 0;
    coasted_ = 0;
    snap_ = 0;
    // The part of a cell left over goes into the drag's start with its sign turned, so that the
    // content does not jump to a whole cell under the finger.
    drag_ctrl_start_pos_set(game_, slot_, vertical_ ? 0 : -rest, vertical_ ? -rest : 0);
  }

  void Coast() {
    // Vertical speeds are fixed-point and keep 40 percent a call: a flick of 20 pixels moves 20,
    // then 8, then settles. Sideways speeds are plain pixels losing 5 a call: 30 covers 30 + 25 +
    // 20 + 15 + 10 + 5 = 105.
    coasted_ = Bounded(coasted_ + (vertical_ ? speed_ / (kDrumFixedOne - 1) : speed_));
    speed_ = vertical_ ? speed_ * 40 / 100 : speed_ + (speed_ > 0 ? -kRollStep : kRollStep);
    const int pixels = std::abs(vertical_ ? speed_ / kDrumFixedOne : speed_);
    if (vertical_ ? pixels > kRollStep : pixels >= kRollStep) {
      Show(coasted_);
      return;
    }
    // A step of at least 1, because with a step of 0 the snap would never end.
    Settle(coasted_, vertical_ ? std::max(pixels, 1) : kRollStep);
    speed_ = 0;
    coasted_ = 0;
  }

  void Snap() {
    const int next = snap_ + snap_step_;
    const bool is_back = (next > 0) != (snap_ > 0) || (!vertical_ && std::abs(next) < kRollStep);
    if (is_back || std::abs(next) >= pitch_) {
      // Dropping the overshoot lands the drum exactly on a cell: at a pitch of 48, 50 becomes 48,
      // and the remainder of 0 ends the snap.
      snap_ = Commit(is_back ? 0 : next / pitch_ * pitch_);
      return;
    }
    snap_ = next;
    Show(snap_);
  }

  int Tap(int cell) {
    // Only a tap on the selection cell, or on any cell when there is none, picks. A tap on another
    // cell rolls the drum one cell towards it and picks nothing yet.
    if (selection_ == kNoSelection || cell == selection_) return Wrap(first_ + cell);
    ++game_.drag_btn_select_roll_cnt[slot_];
    Roll(cell < selection_ ? kRollStep : -kRollStep);
    return -1;
  }

  int FlickSpeed(int result) const {
    const int back = vertical_ ? gesture::kFlickDown : gesture::kFlickRight;
    const int forward = vertical_ ? gesture::kFlickUp : gesture::kFlickLeft;
    for (const int direction : {back, forward}) {
      if (!gesture::IsFlick(result, direction)) continue;
      // The distance of the result from its direction's base value is the flick's length, which
      // indexes the speed table; sideways, length 1 doubles the speed to 60.
      const int length = result - direction;
      const int speed = vertical_ ? kVerticalFlickSpeeds[length] * kDrumFixedOne
                                  : kSidewaysFlickSpeed * (length == 1 ? 2 : 1);
      return direction == back ? speed : -speed;
    }
    return 0;
  }

  void Follow(const DragReport& drag, int64_t key) {
    const int offset = Reachable(vertical_ ? drag.movement.y : drag.movement.x);
    speed_ = FlickSpeed(drag.result);
    if (drag.result == gesture::kDragging) {
      Show(offset);
    } else if (speed_ != 0) {
      // Whole cells dragged before the release are taken at once, and coasting starts from the
      // remainder.
      coasted_ = Commit(offset);
    } else if (offset == 0 && (key & (_KEY_DIR_UP | _KEY_DIR_DOWN))) {
      Roll(key & _KEY_DIR_UP ? kRollStep : -kRollStep);
    } else {
      // Idle calls end up here too; with an offset of 0 they leave the drum at rest and clear the
      // shown offset.
      Settle(offset, kRollStep);
    }
  }

  // Members are initialised in this order, and Pick reads `slot_` and `vertical_`, so those two
  // must stay ahead of whatever is set through it.
  gameSystem& game_;
  const int slot_;
  const bool vertical_;
  const int pitch_;
  const int count_;
  const int row_cells_;
  const int selection_;
  int& first_;
  int& speed_;
  int& coasted_;
  int& snap_;
  int& snap_step_;
  int& pulled_cells_;
  int& shown_offset_;
};

// Taps count only on the selection cell and, unless the drum takes taps only, its neighbours.
bool IsTapInReach(const gameSystem& game, int slot, int cell) {
  const int selection = game.drag_btn_select_idx[slot];
  const int reach = game.dram_roll_move_flg[slot] != 0 ? 0 : 1;
  return selection == kNoSelection || std::abs(cell - selection) <= reach;
}

}  // namespace

void drag_button_init(gameSystem& game, int drag_id, int mode, int width, int height,
                      int list_all_num, int dsp_max, int retu, int idx) {
  game.drag_btn_mode[drag_id] = mode;
  game.drag_btn_width[drag_id] = width;
  game.drag_btn_height[drag_id] = height;
  game.drag_btn_list_all_num[drag_id] = list_all_num;
  game.drag_btn_gyo[drag_id] = dsp_max;
  game.drag_btn_retu[drag_id] = retu;
  game.drag_btn_idx[drag_id] = idx;
  // Clears motion left by an earlier use of the slot, which would otherwise roll on in the new
  // list. The selection cell and the taps-only flag are not touched here.
  for (auto* motion :
       {&game.drag_btn_stat, &game.drag_btn_add_idx, &game.drag_btn_spdx, &game.drag_btn_spdy,
        &game.drag_btn_addx, &game.drag_btn_addy, &game.drag_btn_hoseix, &game.drag_btn_hoseiy,
        &game.drag_btn_hosei_addx, &game.drag_btn_hosei_addy, &game.drag_btn_add_posx,
        &game.drag_btn_add_posy, &game.drag_btn_select_roll_cnt}) {
    (*motion)[drag_id] = 0;
  }
}

int dram_button_ctrl(gameSystem& game, int drag_id, int& list_start, int& list_idx, bool flick_on,
                     int64_t key) {
  if (game.drag_set_flg[drag_id] == 0) return -1;
  DragReport drag = TrackDrag(game, drag_id, flick_on, kDrumFlickFrames, kDrumStartDistance);
  const bool shows_all = game.drag_btn_retu[drag_id] * game.drag_btn_gyo[drag_id] >=
                         game.drag_btn_list_all_num[drag_id];
  const bool is_tap = drag.result == gesture::kTap;
  // A list that fits in view, or a drum that takes taps only, ignores everything but taps; the
  // outputs then keep their old values.
  if (!is_tap && (shows_all || game.dram_roll_move_flg[drag_id] != 0)) return -1;
  if (drag.result == gesture::kKeyHeld || (is_tap && !IsTapInReach(game, drag_id, drag.key_area))) {
    // Turned into no gesture rather than returned early, so that a roll under way still gets its
    // step.
    drag.result = gesture::kNone;
  }
  game.drag_btn_stat[drag_id] = drag.result;

  Drum roll(game, drag_id);
  const int picked = roll.Step(drag, key);
  list_start = game.drag_btn_idx[drag_id];
  // Updated only on whole cells, so the caller's index holds still while the content slides.
  if (!roll.IsBetweenCells()) list_idx = roll.Selected();
  return picked;
}

int dram_button_draw_ctrl(gameSystem& game, int drag_id, int& x, int& y, int& list_start) {
  if (game.drag_set_flg[drag_id] == 0) return 0;
  list_start = game.drag_btn_idx[drag_id];
  if (game.drag_btn_stat[drag_id] != gesture::kDragging && !Drum(game, drag_id).IsRolling())
    return 0;

  if (game.drag_btn_mode[drag_id] == drum::kVertical) {
    y += game.drag_btn_add_posy[drag_id];
  } else {
    x += game.drag_btn_add_posx[drag_id];
  }
  // During motion the start includes the cells pulled so far, matching the pixel offset added
  // above.
  list_start += game.drag_btn_add_idx[drag_id];
  return 1;
}

void drag_button_idx_chk(gameSystem& game, int drag_id, int list_start) {
  if (game.drag_set_flg[drag_id] == 0 || game.drag_btn_stat[drag_id] != gesture::kNone) return;
  // Takes the caller's start only at rest, so that it cannot cut off a drag or a roll.
  if (!Drum(game, drag_id).IsRolling()) game.drag_btn_idx[drag_id] = list_start;
}

}  // namespace cathedrion
