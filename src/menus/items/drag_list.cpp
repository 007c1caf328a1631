#include "menus/items/drag_list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include "draw2d/requests.h"
#include "shell/game_system.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kGlideUnit = 65535;  // of speed, for one pixel a frame
constexpr int kSlowestGlide = 5 * kGlideUnit;
constexpr int kUsualSnapStep = 5;

// One slot's list along the axis that it moves on. A negative offset leads to later items.
class DragList {
 public:
  DragList(gameSystem& game, int slot)
      : game_(game),
        slot_(slot),
        grid_(game.drag_btn_mode[slot] != 0),
        cell_(std::max(1, (grid_ ? game.drag_btn_height : game.drag_btn_width)[slot])),
        row_(grid_ ? std::max(1, game.drag_btn_retu[slot]) : 1),
        last_(std::max(0, (game.drag_btn_list_all_num[slot] + row_ - 1) / row_ -
                              game.drag_btn_gyo[slot]) *
              row_),
        last_resting_(
            std::max(0, game.drag_btn_list_all_num[slot] - row_ * game.drag_btn_gyo[slot])),
        first_(game.drag_btn_idx[slot]),
        speed_((grid_ ? game.drag_btn_spdy : game.drag_btn_spdx)[slot]),
        glide_((grid_ ? game.drag_btn_addy : game.drag_btn_addx)[slot]),
        snap_((grid_ ? game.drag_btn_hoseiy : game.drag_btn_hoseix)[slot]),
        snap_step_((grid_ ? game.drag_btn_hosei_addy : game.drag_btn_hosei_addx)[slot]),
        shift_(game.drag_btn_add_idx[slot]),
        rest_((grid_ ? game.drag_btn_add_posy : game.drag_btn_add_posx)[slot]) {}

  bool IsSnapping() const { return snap_ != 0; }
  bool IsMoving() const {
    return game_.drag_btn_stat[slot_] == gesture::kDragging || speed_ != 0 || snap_ != 0;
  }

  void Step(int code, int dx, int dy) {
    const int offset = grid_ ? dy : dx;
    shift_ = rest_ = 0;
    if ((speed_ != 0 || snap_ != 0) && game_.drag_idx[slot_] != -1) return Catch();
    if (speed_ != 0) return Glide();
    if (snap_ != 0) return Snap();
    if (code == gesture::kNone) return Settle(offset, kUsualSnapStep);
    if (code >= gesture::kTap) return;
    if (Show(offset)) return Flick(code, offset);
    // The finger goes on from the end, so that moving back moves the list at once.
    if (code == gesture::kDragging) Rebase(0);
  }

  void PullIntoView(int& cursor) const {
    if (rest_ != 0) return;
    const int columns = std::max(1, game_.drag_btn_retu[slot_]);
    if (cursor < first_ + shift_) cursor = first_ + shift_ + cursor % columns;
    while (cursor >= first_ + shift_ + columns * game_.drag_btn_gyo[slot_]) cursor -= columns;
  }

 private:
  void Rebase(int by) { drag_ctrl_start_pos_set(game_, slot_, grid_ ? 0 : by, grid_ ? by : 0); }

  // Splits an offset into whole cells and a rest to draw with; answers false at an end.
  bool Show(int offset) {
    if (offset == 0) return true;
    shift_ = (-offset / cell_ - (offset > 0)) * row_;
    rest_ = offset % cell_ - (offset > 0 ? cell_ : 0);
    if (offset < 0 ? first_ + shift_ < last_ : first_ + shift_ >= 0) return true;
    first_ = offset < 0 ? last_ : 0;
    shift_ = rest_ = speed_ = glide_ = snap_ = 0;
    return false;
  }

  void Flick(int code, int offset) {
    for (const int sign : {-1, 1}) {
      const int weakest = sign < 0 ? (grid_ ? gesture::kFlickUp : gesture::kFlickLeft)
                                   : (grid_ ? gesture::kFlickDown : gesture::kFlickRight);
      if (!gesture::IsFlick(code, weakest)) continue;
      speed_ = sign * (20 + 10 * (code - weakest)) * kGlideUnit;
      glide_ = offset;
    }
  }

  void Glide() {
    glide_ += speed_ / kGlideUnit;
    speed_ = speed_ * 40 / 100;
    if (std::abs(speed_) >= kSlowestGlide) {
      Show(glide_);
      return;
    }
    const int last_speed = std::max(1, std::abs(std::exchange(speed_, 0)) / kGlideUnit);
    Settle(std::exchange(glide_, 0), grid_ ? last_speed : kUsualSnapStep);
  }

  // A grid always completes the row that it is in; a strip goes to the nearer cell.
  void Settle(int offset, int step) {
    const int rest = std::abs(offset) % cell_;
    const bool one_more = grid_        ? rest > 0
                          : offset < 0 ? rest > cell_ / 2
                                       : cell_ - rest <= cell_ / 2;
    const int cells = (std::abs(offset) / cell_ + one_more) * (offset < 0 ? 1 : -1);
    const int wanted = first_ + cells * row_;
    // A list already at or past its resting end stays where the drag left it.
    const int end = offset < 0 ? std::max(first_, last_resting_) : std::min(first_, 0);
    first_ = offset < 0 ? std::min(wanted, end) : std::max(wanted, end);
    snap_ = first_ == wanted ? offset + cells * cell_ : 0;
    snap_step_ = snap_ > 0 ? -step : step;
    Show(snap_);
  }

  void Snap() {
    snap_ += snap_step_;
    if (std::abs(snap_) < std::abs(snap_step_) || std::abs(snap_) >= cell_) snap_ = snap_step_ = 0;
    Show(snap_);
  }

  // A new touch takes the list over where it stands.
  void Catch() {
    const int offset = speed_ != 0 ? glide_ : snap_;
    speed_ = glide_ = snap_ = snap_step_ = 0;
    first_ = std::clamp(first_ - offset / cell_ * row_, 0, last_);
    Rebase(-(offset % cell_));
    game_.drag_btn_stat[slot_] = game_.drag_mode[slot_];
    Show(offset % cell_);
  }

  gameSystem& game_;
  const int slot_;
  const bool grid_;
  const int cell_;  // pixels
  const int row_;   // items in a cell
  const int last_;  // the last item that can be the first shown
  // The last first item that a release settles on: a grid then shows its last items in full,
  // though off its columns when its last row is open.
  const int last_resting_;
  int32_t &first_, &speed_, &glide_, &snap_, &snap_step_, &shift_, &rest_;
};

int TakeListRow(gameSystem& game, int row, bool chosen) {
  if (chosen) {
    game.gameLibWork.joyTrg |= _KEY_DIR_SELECT;
  } else {
    OnSoundCur(game);
  }
  return row;
}

}  // namespace

int drag_button_ctrl(gameSystem& game, int drag_id, int& list_start, int& list_idx, bool flick_on,
                     int dist) {
  if (!game.drag_set_flg[drag_id]) return -1;
  DragList list(game, drag_id);
  game.drag_btn_stat[drag_id] = gesture::kNone;
  int dx = 0, dy = 0, cell = -1, ofs_x = 0, ofs_y = 0;
  const int code = drag_ctrl(game, drag_id, dx, dy, cell, ofs_x, ofs_y, flick_on, 7, dist);
  const int items = game.drag_btn_list_all_num[drag_id];
  const bool all_shown = game.drag_btn_retu[drag_id] * game.drag_btn_gyo[drag_id] >= items;
  if (code == gesture::kKeyHeld && !list.IsSnapping()) return -1;
  if (code == gesture::kTap ? game.drag_btn_idx[drag_id] + cell >= items : all_shown) return -1;

  const bool tapped = code == gesture::kTap && !list.IsMoving();
  if (code != gesture::kKeyHeld) game.drag_btn_stat[drag_id] = code;
  list.Step(code, dx, dy);
  list_start = game.drag_btn_idx[drag_id];
  list.PullIntoView(list_idx);
  return tapped ? cell : -1;
}

bool drag_button_draw_ctrl(gameSystem& game, int drag_id, int& x, int& y, int& list_start) {
  if (!game.drag_set_flg[drag_id] || !DragList(game, drag_id).IsMoving()) return false;
  // The list moves along its own axis only: the strip across, the grid down.
  if (game.drag_btn_mode[drag_id] != 0)
    y += game.drag_btn_add_posy[drag_id];
  else
    x += game.drag_btn_add_posx[drag_id];
  list_start = game.drag_btn_idx[drag_id] + game.drag_btn_add_idx[drag_id];
  return true;
}

int item_list_ctrl_sub(gameSystem& game, int now_sel, int sel_sta, int chk_key_str, int chk_key_max,
                       bool sel_mode, int slot) {
  auto& app = game.gameLibWork;
  if (const int cell = drag_button_ctrl(game, slot, app.itemIdxSta, app.itemIdx, true, 10);
      cell >= 0)
    return TakeListRow(game, sel_sta + cell, sel_mode || sel_sta + cell == now_sel);
  if (app.joy & (DEF_KEY_MOVE | _KEY_DIR_SELECT)) return app.itemIdx;
  for (int i = 0; i < chk_key_max; ++i) {
    if (!(app.joyTrg & KeyBit(KEY_DIR_0 + chk_key_str + i))) continue;
    // A key on the cursor's row chooses that row; any other key moves the cursor to its row.
    const int row = sel_sta + i;
    return TakeListRow(game, row, row == app.itemIdx);
  }
  return app.itemIdx;
}

int item_list_ctrl(gameSystem& game, int now_sel, int sel_sta, int chk_key_str, int chk_key_max,
                   bool sel_mode) {
  return item_list_ctrl_sub(game, now_sel, sel_sta, chk_key_str, chk_key_max, sel_mode, 0);
}

}  // namespace cathedrion
