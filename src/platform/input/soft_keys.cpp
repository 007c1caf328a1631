/*
 * Keeps the table of touch areas and turns finger events into key bits. sys_key_req and its
 * variants end in sys_key_req_sub, which places or removes an area through ApplyRequest. The
 * sys_key_button_ functions then find the slot under a finger and write to the held, off and up
 * buffers that sys_key_ctrl merges. A tap needs the held bit and the up bit of the same key, while
 * the off bit just ends the hold. Parallel arrays indexed by slot hold the press state, finger
 * points and press programs. The rest steers the analog pad and empties the drag slots.
 */
#include "platform/input/soft_keys.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/input/game_pads.h"
#include "platform/input/input_tables.h"
#include "platform/input/key_cursor.h"
#include "platform/input/touch.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

constexpr int kSmallestKey = 40;
constexpr int kKeyLife = 2;
constexpr int kSlideOffReach = 319;  // a finger that slides off lets go of the keys this near
constexpr int kLiftOffReach = 159;   // and so does one that is lifted beside them
constexpr int kTouchEndsController = 2;
constexpr int kPadSectorShift = 303;  // centres the "right" sector on its axis
constexpr int kFullTurn = 4096;

struct KeyRequest {
  int key;
  std::optional<RectInt> area;  // nothing to release the key
  Pos2Int analog;
  int draw_proc = 0;
  int on_proc = 0;
  bool enabled = false;
};

bool IsKeySlot(int slot) { return slot >= 0 && slot < KEY_ALL_WORK_IDX; }

bool IsGauge(int slot) { return slot >= KEY_DIR_ANA_ALL && slot <= KEY_DIR_ANA_ALL4; }

// A key 20 wide at x 100 becomes 40 wide at x 90. Lengths below 1 stay as they are, which keeps
// the rectangle of four -1 recognisable as a release.
void GrowToFinger(int& start, int& length) {
  if (length < 1 || length >= kSmallestKey) return;
  start -= (kSmallestKey - length) / 2;
  length = kSmallestKey;
}

// Answers how much was cut off.
int ClipToMargin(int32_t& start, int32_t& length, int margin) {
  // Only the left or top edge is cut: with margin 10, start -30 and length 50 the cut is 20,
  // leaving start -10 and length 30.
  const int cut = std::max(-margin - start, 0);
  start += cut;
  length -= cut;
  return cut;
}

void PlaceKey(gameSystem& game, SoftKey& key, RectInt area) {
  key.cut.x = ClipToMargin(area.x, area.width, game.screen_ofx);
  key.cut.y = ClipToMargin(area.y, area.height, game.screen_ofy);
  // Keeps a placed key from matching kNowhere, which marks a slot without a key.
  if (area.x == SoftKey::kNowhere.x) area.x = 0;
  key.hit = key.area = area;
}

void RemoveKey(gameSystem& game, int slot, bool keep_bits) {
  auto& shared = game.shared_data;
  if (IsGauge(slot)) {
    game.gameWork.analog_gage_x = shared.analog_gage_y = 0;
    shared.analog_gage_x_w[slot - KEY_DIR_ANA_ALL] =
        shared.analog_gage_y_w[slot - KEY_DIR_ANA_ALL] = 0;
    game.sys_button_set_move[slot].current = {kNoTouch, kNoTouch};
  }
  if (slot == KEY_DIR_MOVE) ClearAnalogDirection(game);

  // A diagonal shares its bits with two directions: one that was never there must not drop them.
  SoftKey& key = game.sys_button_key[slot];
  if (key.registered() && !keep_bits) {
    for (int64_t& released : game.sys_off_key_buff) released |= KeyMask(slot);
    // Clearing the held bit as well means that a key removed under a finger ends without a tap.
    for (int64_t& held : game.sys_on_key_buff) held &= ~KeyMask(slot);
  }
  key.hit = key.area = SoftKey::kNowhere;
  key.cut = {};
}

void ApplyRequest(gameSystem& game, int slot, const KeyRequest& request) {
  SoftKey& key = game.sys_button_key[slot];
  // A key that is registered after kMarkAllKeys loses its mark here, so kReleaseMarkedKeys later
  // releases just those that were not asked for again.
  game.sys_req_release_req[slot] = false;
  // Checked before the key is placed: a slot registered again in the next frame keeps its press,
  // and one that was free starts unpressed.
  if (!key.registered()) game.sys_button_set_idx[slot] = kNotPressed;
  if (request.area) {
    PlaceKey(game, key, *request.area);
  } else {
    RemoveKey(game, slot, request.key == kAllKeysKeepingBits);
  }
  game.sys_key_ana[slot] = request.analog;
  game.sys_key_proc[slot] = request.on_proc;
  game.sys_key_draw_proc[slot] = request.draw_proc;
  key.key = request.key;
  key.request = game.sys_key_req_num;
  key.tag = game.sys_key_req_tag;
  key.life = kKeyLife;
  key.enabled = request.enabled;
}

void DropPendingTag(gameSystem& game) {
  game.sys_key_req_num = -1;
  game.sys_key_req_tag = key_tag::kNone;
}

// Each release is a request of its own: the first takes the pending number and tag, and with
// nothing marked they stay pending.
void ReleaseMarkedKeys(gameSystem& game) {
  for (int slot = 0; slot < KEY_DIR_MAX; ++slot) {
    if (!game.sys_req_release_req[slot]) continue;
    ApplyRequest(game, slot, {.key = slot, .area = {}, .analog = {}});
    DropPendingTag(game);
  }
}

void RunPressProgram(gameSystem& game, int slot, int event) {
  if (game.sys_key_proc[slot] == KEY_ON_PROC) key_on_proc(game, slot, event);
  if (game.sys_key_proc[slot] == KEY_ON_PROC_ANA) key_on_proc_ana(game, slot, event);
}

// The caller must store the finger's point first, because the press program reads it. The group
// remembers the key twice, as bits for LeaveKey and as a slot for a lift that ends beside the key.
void HoldKey(gameSystem& game, int slot, int group, int event) {
  game.sys_on_key_buff[game.sys_key_buff_idx] |= KeyMask(slot);
  game.last_sys_key_buff[group] = KeyMask(slot);
  game.sys_button_set_idx[slot] = event;
  game.sys_buton_old_posi[group].key = slot;
  RunPressProgram(game, slot, event);
}

// Lets go of the key, and of the one that the group pressed last.
void LeaveKey(gameSystem& game, int slot, int group, Pos2Int point) {
  game.sys_button_set_move[slot].lift = game.sys_button_set_move[slot].current = point;
  RunPressProgram(game, slot, SYS_KEY_BUTTON_OFF);
  // A finger that pressed key A, slid straight onto B and lifts there ends both. B gives no tap,
  // since it was not held, and A gives none, since its up bit is not set.
  game.sys_off_key_buff[game.sys_key_buff_idx] |=
      KeyMask(slot) | std::exchange(game.last_sys_key_buff[group], 0);
  game.sys_button_set_idx[slot] = kNotPressed;
  game.sys_buton_old_posi[group].key = -1;
}

// From a start of 100 and a length of 50, position 90 gives 10, 120 gives 0 and 170 gives 20.
int GapTo(int position, int start, int length) {
  return std::max({start - position, position - start - length, 0});
}

// Leaves the keys whose distance from the point, on each axis, is from `least` to `most`.
void LeaveKeysNear(gameSystem& game, int group, Pos2Int point, int least, int most) {
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
    const SoftKey& key = game.sys_button_key[slot];
    if (!key.registered()) continue;
    const int dx = GapTo(point.x, key.hit.x, key.hit.width);
    const int dy = GapTo(point.y, key.hit.y, key.hit.height);
    // With least 1 a key level with the finger on either axis is passed over; with least 0 it is
    // included. Keys are left whether pressed or not, as sys_key_ctrl ignores the off bits of keys
    // that are not held.
    if (std::min(dx, dy) >= least && std::max(dx, dy) <= most) LeaveKey(game, slot, group, point);
  }
}

void EmptyKeyBuffers(gameSystem& game) {
  game.sys_on_key_buff = game.last_sys_key_buff = game.up_sys_key_buff = {};
  // Every key starts as let go; sys_key_button_on takes its own bit out again when a new press
  // arrives.
  game.sys_off_key_buff.fill(~int64_t{0});
}

// Newton's iteration, which ends one short on a perfect square.
int PadDistance(int squared) {
  // With the pad's dead zone of 19, a squared distance of 400 gives 19 and stays in the centre,
  // while 401 gives 20 and steers.
  int root = squared;
  while (root > 0) {
    const int next = (root + (squared - 1) / root) / 2;
    if (next >= root) break;
    root = next;
  }
  return root;
}

void SetAnalogDirection(gameSystem& game, int64_t direction) {
  game.shared_data.analog_key_dir_flg = game.shared_data.analog_key_dir_flg_old = direction;
}

void EmptyDragSlot(gameSystem& game, int slot) {
  game.drag_set_flg[slot] = 0;
  game.drag_start_x[slot] = game.drag_start_y[slot] = kNoTouch;
  game.drag_end_x[slot] = game.drag_end_y[slot] = kNoTouch;
  game.drag_idx[slot] = -1;
  game.drag_mode[slot] = game.drag_time[slot] = game.drag_key_area_max[slot] = 0;
  game.drag_sub_dist_x[slot] = game.drag_sub_dist_y[slot] = 0;
  game.drag_wait[slot] = 5;
}

}  // namespace

void sys_key_req(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int draw_proc,
                 int on_proc) {
  if (game.gameLibWork.sys_key_req_hosei_flg) {
    GrowToFinger(x, szx);
    GrowToFinger(y, szy);
  }
  sys_key_req_sub(game, key_dir, x, y, szx, szy, 0, 0, draw_proc, on_proc, true);
}

void sys_key_req_sub(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int ana_x,
                     int ana_y, int draw_proc, int on_proc, bool enableKey) {
  if (key_dir == kMarkAllKeys) {
    std::fill_n(game.sys_req_release_req.begin(), KEY_DIR_MAX, true);
    return;
  }
  if (key_dir == kReleaseMarkedKeys) return ReleaseMarkedKeys(game);

  KeyRequest request{key_dir,  RectInt{x, y, szx, szy}, {ana_x, ana_y}, draw_proc, on_proc,
                     enableKey};
  // Tested before the drawing offset is added, since a shifted rectangle would no longer equal
  // kNowhere.
  if (request.area == SoftKey::kNowhere) request.area.reset();
  if (key_dir < 0) {
    for (int slot = 0; slot < KEY_DIR_MAX; ++slot) ApplyRequest(game, slot, request);
  } else if (IsKeySlot(key_dir)) {
    if (request.area) {
      request.area->x += static_cast<int>(game.draw_ofx);
      request.area->y += static_cast<int>(game.draw_ofy);
    }
    ApplyRequest(game, key_dir, request);
  }
  DropPendingTag(game);
}

void sys_key_req_ana(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int ana_x,
                     int ana_y, int draw_proc, int on_proc) {
  sys_key_req_sub(game, key_dir, x, y, szx, szy, ana_x, ana_y, draw_proc, on_proc, true);
}

void sys_key_reqS(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int draw_proc,
                  int on_proc) {
  sys_key_req(game, key_dir, 2 * x, 2 * y, 2 * szx, 2 * szy, draw_proc, on_proc);
}

// Call this right before the registration that it belongs to, which takes the pending number and
// tag and clears them.
void sys_key_req_num_tag(gameSystem& game, int num, int tag) {
  game.sys_key_req_num = num;
  game.sys_key_req_tag = tag;
  if (tag != key_tag::kNone) game.tag_typ_flg |= TagBit(tag);
  if (tag == key_tag::kListEntry) game.dim_key_flg = 1;
}

bool chk_key_req_ana(gameSystem& game) { return game.sys_button_key[KEY_DIR_MOVE].registered(); }

void sys_key_button_on(gameSystem& game, int x, int y, int mode) {
  if (game.shared_data.sys_key_req_wait != 0) return;
  const Pos2Int point{x, y};
  if (mode == 0) {
    // A probe notes each key under the finger, overlapping ones included, while a real press below
    // picks a single slot.
    for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
      if (game.sys_button_key[slot].Holds(point)) game.in_key_work |= KeyMask(slot);
    }
    return;
  }

  const int group = touch_posi_idx_chk(game, x, y);
  game.sys_buton_old_posi[group] = {point, -1};
  game.icade_btn_on_cnt = std::min(game.icade_btn_on_cnt, kTouchEndsController);
  const int slot = touch_posi_key_chk(game, x, y);
  if (slot < 0) return;

  SoftKeyFinger& finger = game.sys_button_set_move[slot];
  finger.press = point;
  finger.lift = {kNoTouch, kNoTouch};
  if (game.sys_button_set_idx[slot] == kNotPressed) finger.current = point;
  // Without this, an off bit left by an earlier lift or by EmptyKeyBuffers would end the new hold
  // in the next frame.
  for (int64_t& released : game.sys_off_key_buff) released &= ~KeyMask(slot);
  HoldKey(game, slot, group, SYS_KEY_BUTTON_ON);
}

void sys_key_button_move(gameSystem& game, int x, int y, int mode) {
  if (game.shared_data.sys_key_req_wait != 0) return;
  const Pos2Int point{x, y};
  const int group = touch_posi_idx_chk(game, x, y);
  const int slot = touch_posi_key_chk(game, x, y);
  game.sys_buton_old_posi[group] = {point, -1};

  if (slot < 0) {
    LeaveKeysNear(game, group, point, 0, kSlideOffReach);
  } else if (mode == 0) {
    game.in_key_work |= KeyMask(slot);
  } else if (game.sys_button_set_idx[slot] != kNotPressed) {
    game.sys_button_set_move[slot].current = point;
    HoldKey(game, slot, group, SYS_KEY_BUTTON_MOVE);
  } else if (slot == KEY_DIR_MOVE) {
    sys_key_button_on(game, x, y, mode);  // the one key that sliding onto presses
  }
}

void sys_key_button_off(gameSystem& game, int x, int y, int mode) {
  if (game.shared_data.sys_key_req_wait != 0) return;
  const Pos2Int point{x, y};
  const int group = touch_posi_idx_chk(game, x, y);
  if (mode != 0) game.sys_buton_old_posi[group].point = point;

  const int under_finger = touch_posi_key_chk(game, x, y);
  const int slot = under_finger >= 0 ? under_finger : game.sys_buton_old_posi[group].key;
  if (slot < 0) return LeaveKeysNear(game, group, point, 1, kLiftOffReach);

  touch_posi_idx_free(game, group);
  if (mode == 0) {
    game.out_key_work |= KeyMask(slot);
    return;
  }
  LeaveKey(game, slot, group, point);
  // The up bit makes the tap, so a lift beside the key releases it without one.
  if (under_finger >= 0) game.up_sys_key_buff[group] |= KeyMask(slot);
}

void key_on_proc(gameSystem& game, int slot, int event) {
  game.gameWork.msg.clear();
  if (!IsGauge(slot) || (event != SYS_KEY_BUTTON_ON && event != SYS_KEY_BUTTON_MOVE)) return;
  const Pos2Int point = game.sys_button_set_move[slot].current;
  game.shared_data.analog_gage_x_w[slot - KEY_DIR_ANA_ALL] = point.x;
  game.shared_data.analog_gage_y_w[slot - KEY_DIR_ANA_ALL] = point.y;
}

void key_on_proc_ana(gameSystem& game, int slot, int event) {
  if (event == SYS_KEY_BUTTON_OFF || event == SYS_KEY_BUTTON_MOVE_END)
    return ClearAnalogDirection(game);
  if (!IsKeySlot(slot) || (event != SYS_KEY_BUTTON_ON && event != SYS_KEY_BUTTON_MOVE)) return;

  auto& shared = game.shared_data;
  const SoftKey& key = game.sys_button_key[slot];
  const SoftKeyFinger& finger = game.sys_button_set_move[slot];
  const Pos2Int point = event == SYS_KEY_BUTTON_ON ? finger.press : finger.current;
  // Adds the cut back to find the centre of the whole pad: x -10, width 180 and cut 20 give -30 +
  // 100 = 70, the same as before clipping.
  const Pos2Int centre = {key.area.x - key.cut.x + (key.area.width + key.cut.x) / 2,
                          key.area.y - key.cut.y + (key.area.height + key.cut.y) / 2};
  const int squared =
      (point.x - centre.x) * (point.x - centre.x) + (point.y - centre.y) * (point.y - centre.y);
  const int dead_zone = game.japan ? 19 : 21;

  if (static_cast<int>(std::sqrt(static_cast<float>(squared))) > key.area.width) {
    game.old_key = 0;
    shared.analog_key_dir_idx_old = -1;
    SetAnalogDirection(game, 0);
  } else if (PadDistance(squared) > dead_zone) {
    shared.key_deg = search_deg4096(centre.x, centre.y, point.x, point.y);
    // The remainder keeps the shifted angle within one turn: 4000 + 303 = 4303 becomes 207.
    shared.analog_key_dir_idx_old = (shared.key_deg + kPadSectorShift) % kFullTurn;
    game.gameWork.key_dis = 1000;
    game.old_key = DirectionOfAngle(shared.analog_key_dir_idx_old);
    SetAnalogDirection(game, game.old_key);
  } else {
    // Reports the last direction once more, then none, so a flick back to the centre before
    // key_ctrl has run can still be seen. If joy has already had a move bit, key_ctrl has cleared
    // old_key and the result is 0 at once.
    SetAnalogDirection(game, std::exchange(game.old_key, 0));
  }
}

void ClearAnalogDirection(gameSystem& game) {
  SetAnalogDirection(game, 0);
  game.shared_data.analog_key_dir_idx_old = 0;
}

void sys_key_req_init(gameSystem& game) {
  touch_ctrl_init(game);
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
    // The off event makes an analog pad that uses KEY_ON_PROC_ANA centre itself. ClearSoftKeys
    // runs no press programs, so a caller that needs a centred pad must also call
    // ClearAnalogDirection.
    if (game.sys_button_key[slot].registered()) RunPressProgram(game, slot, SYS_KEY_BUTTON_OFF);
  }
  EmptyKeyBuffers(game);
  game.shared_data.sys_key_req_wait = 0;
}

void sys_key_work_init(gameSystem& game) {
  ClearSoftKeys(game);
  game.shared_data.sys_key_req_wait = 0;
  DropPendingTag(game);
  dim_key_reset(game);
}

void ClearSoftKeys(gameSystem& game) {
  touch_ctrl_init(game);
  EmptyKeyBuffers(game);
  game.sys_key_buff_idx = 0;
  game.sys_button_key.fill({});
  game.sys_key_ana.fill({});
  game.sys_button_set_move.fill({});
  game.sys_key_proc.fill(0);
  game.sys_key_draw_proc.fill(0);
  game.sys_button_set_idx.fill(kNotPressed);
}

void sys_key_release(gameSystem& game, int slot) {
  if (!IsKeySlot(slot)) return;
  game.sys_button_key[slot].hit = game.sys_button_key[slot].area = SoftKey::kNowhere;
  game.sys_button_set_move[slot] = {};
  game.sys_key_proc[slot] = 0;
}

void sys_key_time_chk(gameSystem& game) {
  for (SoftKey& key : game.sys_button_key) {
    // A registration sets life to 2; the second check without a new one brings it to 0 and takes
    // the entry from the cursor, though the touch area stays.
    if (key.request != -1 && --key.life < 1) key.request = -1;
  }
}

void drag_area_init(gameSystem& game) {
  game.drag_reset_flg.fill(0);
  for (int slot = 0; slot < kDragSlots; ++slot) EmptyDragSlot(game, slot);
}

void drag_area_reset(gameSystem& game) { game.drag_reset_flg.fill(1); }

void drag_area_clr(gameSystem& game) {
  for (int slot = 0; slot < kDragSlots; ++slot) {
    // A slot is kept if its drag_reset_flg has been cleared since drag_area_reset, which is how it
    // is claimed for the frame.
    if (game.drag_set_flg[slot] == 1 && game.drag_reset_flg[slot] == 1) EmptyDragSlot(game, slot);
  }
}

bool drag_button_stat_chk(gameSystem& game, int drag_id) {
  if (!game.drag_set_flg[drag_id]) return false;
  const int state = game.drag_btn_stat[drag_id];
  // Even with no gesture or a tap, a speed or hosei value other than 0 counts as movement, and
  // key_proc then withholds select.
  return (state != gesture::kNone && state != gesture::kTap) || game.drag_btn_spdx[drag_id] != 0 ||
         game.drag_btn_spdy[drag_id] != 0 || game.drag_btn_hoseix[drag_id] != 0 ||
         game.drag_btn_hoseiy[drag_id] != 0;
}

}  // namespace cathedrion
