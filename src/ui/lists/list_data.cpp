#include "ui/lists/list_data.h"

#include <algorithm>
#include <cstdlib>

#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

constexpr int kDragThreshold = 15;  // pixels after which a touch is no longer a tap
constexpr int kSpeedSampleFrames = 5;
constexpr int kSharedScrollSlot = 0;
constexpr int kSharedScrollStartDistance = 6;

int Slowed(int speed) { return static_cast<int>(static_cast<float>(speed) * 0.95f); }

int ThrowSpeed(int movement) { return static_cast<int>(movement * 0.8); }

int ClampScroll(int pos, int list_size, int clip_size) {
  return std::clamp(pos, 0, std::max(list_size - clip_size, 0));
}

int RowTop(int idx, const ScrollData& data) {
  return std::max(idx / data.X_MAX * data.margin - data.ofs_y, 0);
}

void DragTo(ScrollData& data, int finger, bool coasts) {
  const int movement = data.tap_pos_bk - finger;
  data.tap_pos_bk = finger;
  data.pos += movement;
  data.spd = coasts ? ThrowSpeed(movement) : 0;
  if (std::abs(data.tap_pos - data.pos) >= kDragThreshold) data.keyFlag = false;
  data.waitCount = data.waitCount <= 0 ? kSpeedSampleFrames : data.waitCount - 1;
}

void FollowFinger(gameSystem& game, ScrollData& data, int64_t keys, int finger, bool coasts) {
  const bool touching = game.touch_pos_x[0] != kNoTouch || game.touch_pos_y[0] != kNoTouch;
  if (game.gameLibWork.joyCnt & keys) {
    data.tap_pos = data.pos;
    data.tap_pos_bk = finger;
  } else if (touching && data.tap_pos != kNoTouch) {
    DragTo(data, finger, coasts);
  } else {
    data.tap_pos = kNoTouch;
    data.keyFlag = true;
    data.spd = Slowed(data.spd);
    data.pos += data.spd;
  }
  data.pos = ClampScroll(data.pos, data.list_size, data.clip_size);
}

void PlaceSharedScroll(gameSystem& game, int pos) {
  game.scroll_pos_y = pos;
  game.scroll_spd_y = 0;
  game.scroll_sta_y = kNoTouch;
  game.scroll_pos_y_bk = 0;
}

void ClampSharedScroll(gameSystem& game) {
  game.scroll_pos_y = ClampScroll(game.scroll_pos_y, game.scroll_list_size, game.scroll_clip_size);
}

void DragSharedScroll(gameSystem& game, int movement) {
  if (game.scroll_sta_y == kNoTouch) {
    game.scroll_sta_y = game.scroll_pos_y;
    game.scroll_pos_y_bk = game.scroll_pos_y;
    return;
  }
  game.scroll_pos_y = game.scroll_sta_y - movement;
  game.scroll_spd_y = ThrowSpeed(game.scroll_pos_y - game.scroll_pos_y_bk);
  if (std::abs(movement) >= kDragThreshold) game.scroll_key = false;
  if (game.scroll_cnt-- > 0) return;
  game.scroll_cnt = kSpeedSampleFrames;
  game.scroll_pos_y_bk = game.scroll_pos_y;
}

}  // namespace

ScrollData CreateScrollData(int idx, const ListData& listData, const ScrollLayoutData& layout,
                            int dragID) {
  const int clip_size = layout.main_h() + layout.clip_h() - layout.clip_y();
  return ScrollData(idx, layout.btn_h(), layout.margin_y(), layout.X_MAX, clip_size, 0,
                    listData.length, layout.btn_y(), dragID);
}

ScrollData CreateScrollData(int idx, int btn_size, int clip_size, int margin, int X_MAX,
                            int /*DISP_MAX*/, int offset, int length, int ofs_y, int dragID) {
  return ScrollData(idx, btn_size, margin, X_MAX, clip_size, offset, length, ofs_y, dragID);
}

void SetScrollStartPos(int idx, ScrollData& data) { data.pos = RowTop(idx, data); }

void SetScrollPos(int idx, ScrollData& data) {
  const int top = RowTop(idx, data);
  const int bottom = top + data.margin + 2 * data.ofs_y;
  if (top < data.pos) {
    data.pos = top;
  } else if (bottom >= data.pos + data.clip_size) {
    data.pos = bottom - data.clip_size;
  }
}

void UpdateScrollPos(gameSystem& game, ScrollData& data, int64_t keyID) {
  FollowFinger(game, data, keyID, game.touch_pos_y[0], /*coasts=*/true);
}

void UpdateScrollPosX(gameSystem& game, ScrollData& data, int64_t keyID) {
  FollowFinger(game, data, keyID, game.touch_pos_x[0], /*coasts=*/false);
}

void InitScrollPos(gameSystem& game, int startIdx, int btn_h, int margin_y, int clip_w, int clip_h,
                   int offset, int length) {
  auto& app = game.gameLibWork;
  game.scroll_offset = offset;
  game.scroll_btn_h = btn_h;
  game.scroll_btn_margin_y = margin_y;
  game.scroll_clip_size = clip_h;
  game.scroll_cnt = 0;
  game.scroll_list_size = length * margin_y;
  game.scroll_length = length;
  SetScrollStartPos(game, startIdx);
  app.itemIdx = startIdx;
  app.itemIdxSta = startIdx;
  drag_button_init(game, kSharedScrollSlot, drum::kVertical, clip_w, clip_h, app.have_item_list_max,
                   GetScrollDispMax(game), 0, startIdx);
  ClampSharedScroll(game);
}

void SetScrollPos(gameSystem& game, int idx) {
  const int top = game.scroll_btn_margin_y * (idx - game.scroll_offset);
  const int bottom = top + game.scroll_btn_h;
  if (top < game.scroll_pos_y) {
    PlaceSharedScroll(game, top);
  } else if (bottom > game.scroll_pos_y + game.scroll_clip_size) {
    PlaceSharedScroll(game, bottom - game.scroll_clip_size);
  } else {
    game.scroll_spd_y = 0;
  }
}

void SetScrollStartPos(gameSystem& game, int startIdx) {
  PlaceSharedScroll(game, game.scroll_btn_margin_y * (startIdx - game.scroll_offset));
}

void UpdateScrollPos(gameSystem& game) {
  const DragReport drag = TrackDrag(game, kSharedScrollSlot, true, 0, kSharedScrollStartDistance);
  if (drag.result == gesture::kNone) {
    game.scroll_key = true;
    game.scroll_sta_y = kNoTouch;
    game.scroll_spd_y = Slowed(game.scroll_spd_y);
    game.scroll_pos_y += game.scroll_spd_y;
  } else if (drag.result == gesture::kTap) {
    game.scroll_spd_y = 0;
  } else {
    DragSharedScroll(game, drag.movement.y);
  }
  ClampSharedScroll(game);
}

int GetScrollDispMax(gameSystem& game) {
  const int pitch = game.scroll_btn_margin_y;
  return SafeDiv(game.scroll_clip_size + pitch - 1, pitch) + 1;
}

bool IsListOver(gameSystem& game, int idx) { return idx >= game.gameLibWork.have_item_list_max; }

}  // namespace cathedrion
