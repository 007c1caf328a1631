/*
 * Turns the taps, keys and pad buttons of a frame into a list's result: chosen, cancelled, tab
 * changed, extra button or nothing. Lists with their own ScrollData go through item_list_ctrl,
 * while the shared item list, whose cursor is in the game's work area, goes through
 * StepSharedList. Both look at taps first, then cancel, then select, and move the cursor by keys
 * last. Taps are read from joyOldOffTrg and held directions from joyCnt.
 */
#include "ui/lists/list_control.h"

#include <algorithm>

#include "draw2d/patterns.h"
#include "engine/system/input.h"
#include "menus/driver.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_data.h"

namespace cathedrion {
namespace {

constexpr auto kDetailsPadButton = engine::JoystickButton::kY;
constexpr auto kNextTabPadButton = engine::JoystickButton::kLeftBumper;

// The index and the scroll position change together, so the view follows the cursor; setting idx
// alone would leave the view behind.
void PutCursor(gameSystem& game, ScrollData& scroll, int idx) {
  OnSoundCur(game);
  scroll.idx = idx;
  SetScrollPos(idx, scroll);
}

void StepListCursor(gameSystem& game, int length, ScrollData& scroll, const ListKeyData& keys) {
  // Rounds up so that a part-filled row counts: 10 entries in 4 columns make 3 rows.
  const int rows = (length + scroll.X_MAX - 1) / scroll.X_MAX;
  // The limit also pulls back a cursor left past the end of a list that has shrunk: 9 in a list of
  // 5 becomes 4 without a key being pressed.
  const int idx = std::min(GetCursorMove(game, scroll.idx, scroll.X_MAX, rows, length), length - 1);
  if (idx == scroll.idx) {
    // Dragging is handled only in frames where the cursor stays put; otherwise PutCursor sets the
    // position.
    UpdateScrollPos(game, scroll, keys.LIST_KEY | keys.DRAG_KEY);
  } else {
    PutCursor(game, scroll, idx);
  }
}

bool SwitchTab(gameSystem& game, int& selTab, int tab, int se) {
  // The open tab answers false without a sound, so callers do not report a change.
  if (tab == selTab) return false;
  OnSound(game, se);
  selTab = tab;
  return true;
}

bool CellHolds(const RectInt& cell, int x, int y) {
  // Both edges count as inside, so neighbouring cells can share a border; the searches below take
  // the first that matches.
  return x >= cell.x && x <= cell.x + cell.width && y >= cell.y && y <= cell.y + cell.height;
}

}  // namespace

int item_list_ctrl(gameSystem& game, const ListData& listData, ScrollData& scrollData, int& selTab,
                   int TAB_MAX, const ListKeyData& keyData) {
  int chosen = kNoCell;
  int tapped = kNoCell;
  if (get_tap_key(game, keyData.LIST_KEY, keyData.LIST_KEY_OFFSET, tapped)) {
    // A tap names a cell on the screen, and adding the first shown entry makes it an index into
    // the list.
    const int idx = scrollData.GetStartIdx() + tapped;
    if (idx == scrollData.idx) {
      // Tapping the entry under the cursor chooses it, while tapping another only moves the cursor
      // there, so choosing takes a second tap.
      chosen = tapped;
    } else {
      PutCursor(game, scrollData, idx);
    }
  } else if (get_tap_key(game, keyData.TAB_KEY, keyData.TAB_KEY_OFFSET, tapped)) {
    if (SwitchTab(game, selTab, tapped, sound::kDecide)) return ListData::RESULT_ON_TAB;
  } else if (OnTap(game, keyData.SOFT_KEY, screen_button::kListExtra)) {
    return ListData::RESULT_ON_SOFT;
  } else if (engine::JoystickDown(kNextTabPadButton)) {
    // The last tab leads back to the first. With a single tab this is the open one, and SwitchTab
    // refuses it.
    const int next = selTab + 1 < TAB_MAX ? selTab + 1 : 0;
    if (SwitchTab(game, selTab, next, sound::kCursor)) return ListData::RESULT_ON_TAB;
  }

  // Cancel is tested before select, so it wins when both come in one frame.
  if (OnCancel(game)) return ListData::RESULT_ON_CANCEL;
  if (OnSelect(game, chosen)) return ListData::RESULT_ON_SELECT;
  // An empty list is skipped because the limit of length - 1 would put the cursor at -1.
  if (listData.length > 0) StepListCursor(game, listData.length, scrollData, keyData);
  return ListData::RESULT_NONE;
}

bool get_tap_key(gameSystem& game, int64_t key, int offset, int& result) {
  const int64_t tapped = game.gameLibWork.joyOldOffTrg & key;
  // The offset is the index of the group's first key, so a key index of 12 with an offset of 10
  // gives cell 2. The result is written even without a tap, which clears an old value.
  result = tapped != 0 ? get_sc_key_idx(tapped) - offset : kNoCell;
  return tapped != 0;
}

bool OnTap(gameSystem& game, int64_t key) { return (game.gameLibWork.joyOldOffTrg & key) != 0; }

bool OnTap(gameSystem& game, int64_t key, int sftKey) {
  return OnTap(game, key) || IsButtonDownSoftKey(game, sftKey, true);
}

bool GetTapListButton(gameSystem& game, const ListData& /*listData*/, const ScrollData& scrollData,
                      const ScrollLayoutData& layout, int64_t LIST_KEY, int& key) {
  key = kNoCell;
  if (!OnTap(game, LIST_KEY)) return false;
  for (int i = 0; i < layout.DISP_MAX; ++i) {
    // The answer is the cell's place on the screen, but its position comes from the entry:
    // starting at 8 with 4 columns, cell 5 is entry 13, in column 1 of row 3. Subtracting the
    // scroll position then brings that row to where it is seen.
    const int entry = scrollData.GetStartIdx() + i;
    const RectInt cell{layout.main_x() + layout.btn_x() + entry % layout.X_MAX * layout.margin_x(),
                       layout.main_y() + layout.btn_y() + entry / layout.X_MAX * layout.margin_y() -
                           scrollData.pos,
                       layout.btn_w(), layout.btn_h()};
    if (!CellHolds(cell, game.last_tap_x, game.last_tap_y)) continue;
    key = i;
    return true;
  }
  return false;
}

bool GetTapListButtonX(gameSystem& game, const ListData& listData, const ScrollData& scrollData,
                       const HihouIconListLayoutData& layout, int64_t LIST_KEY, int& key, int X_MAX,
                       int Y_MAX) {
  key = kNoCell;
  if (!OnTap(game, LIST_KEY)) return false;
  // A single row scrolls sideways, so its search begins at the first shown entry and subtracts the
  // scroll position from x. With more rows the grid does not scroll and begins at 0.
  const bool is_strip = Y_MAX == 1;
  const int left = layout.main_x() + layout.btn_x();
  const int top = layout.main_y() + layout.btn_y();
  const int first = is_strip ? scrollData.GetStartIdx() : 0;
  // The limit keeps the search off cells without an entry: a strip of 10 starting at 5 in a list
  // of 12 ends at 12.
  const int end = std::min(first + X_MAX * Y_MAX, listData.length);
  for (int entry = first; entry < end; ++entry) {
    const RectInt cell =
        is_strip ? RectInt{left + entry * layout.margin_x() - scrollData.pos, top - 10,
                           get_ptn_width(game, ptn::kRelicIcon),
                           get_ptn_height(game, ptn::kRelicIcon) + 40}
                 : RectInt{left + entry % X_MAX * layout.margin_x(),
                           top + entry / X_MAX * layout.margin_y(), layout.btn_w(), layout.btn_h()};
    // The screen offset is taken off the tap because these cells are placed relative to the
    // layout's origin.
    if (!CellHolds(cell, game.last_tap_x - game.screen_ofx, game.last_tap_y - game.screen_ofy))
      continue;
    // Unlike GetTapListButton, this answers the index in the list, so callers must not add the
    // first shown entry again.
    key = entry;
    return true;
  }
  return false;
}

bool OnCancel(gameSystem& game) { return OnTap(game, _KEY_DIR_SOFT1); }

bool OnSelect(gameSystem& game, int key) {
  return key != kNoCell || (game.gameLibWork.joyTrg & _KEY_DIR_SELECT) != 0;
}

bool OnHoldLeftKey(gameSystem& game) { return (game.gameLibWork.joyCnt & _KEY_DIR_LEFT) != 0; }

bool OnHoldRightKey(gameSystem& game) { return (game.gameLibWork.joyCnt & _KEY_DIR_RIGHT) != 0; }

bool OnHoldUpKey(gameSystem& game) { return OnUpKey(game.gameLibWork.joyCnt); }

bool OnHoldDownKey(gameSystem& game) { return OnDownKey(game.gameLibWork.joyCnt); }

bool OnUpKey(int64_t key) { return (key & _KEY_DIR_UP) != 0; }

bool OnDownKey(int64_t key) { return (key & _KEY_DIR_DOWN) != 0; }

// Shares its pad button with OnGousei, so a screen that asks both in one frame gets yes from both.
bool OnSetumei(gameSystem& game) {
  return OnTap(game, _KEY_DIR_11) || engine::JoystickDown(kDetailsPadButton);
}

bool OnGousei(gameSystem& game) {
  return OnTap(game, _KEY_DIR_15) || engine::JoystickDown(kDetailsPadButton);
}

void OnSound(gameSystem& game, int se) { snd_req_sub(game, se, channel::kEffect); }

void OnSoundCur(gameSystem& game) { OnSound(game, sound::kCursor); }

void OnSoundOK(gameSystem& game) { OnSound(game, sound::kDecide); }

void OnSoundCancel(gameSystem& game) { OnSound(game, sound::kDecide); }

int StepSharedList(gameSystem& game, int first, int end) {
  auto& app = game.gameLibWork;
  int tapped = kNoCell;
  // Subtracting the lower key bit from the higher leaves the bits from _KEY_DIR_0 up to just below
  // _KEY_DIR_10. A tap on the current row fails the second test but keeps tapped set, which
  // OnSelect below takes as a choice.
  if (get_tap_key(game, _KEY_DIR_10 - _KEY_DIR_0, 0, tapped) &&
      app.itemIdxSta + tapped != app.itemIdx) {
    OnSoundCur(game);
    app.itemIdx = app.itemIdxSta + tapped;
    return ListData::RESULT_NONE;
  }
  if (OnCancel(game)) return ListData::RESULT_ON_CANCEL;
  // An empty range can still be cancelled, but nothing in it can be selected.
  if (end <= first) return ListData::RESULT_NONE;
  if (OnSelect(game, tapped)) return ListData::RESULT_ON_SELECT;

  StepListCursor(game, first, end);
  return ListData::RESULT_NONE;
}

void StepListCursor(gameSystem& game, int first, int end) {
  auto& app = game.gameLibWork;
  // The cursor is moved relative to first and shifted back, so it wraps inside the range: with
  // rows 5 to 8, down from 8 goes to position 0 and so to row 5.
  const int row = first + GetCursorMove(game, app.itemIdx - first, 1, end - first, end - first);
  if (row == app.itemIdx) {
    UpdateScrollPos(game);
  } else {
    OnSoundCur(game);
    app.itemIdx = row;
    SetScrollPos(game, row);
  }
}

void MoveListCursor(gameSystem& game, ScrollData& scroll, int idx) {
  // Staying on the same entry plays no sound and leaves the scroll position alone.
  if (idx != scroll.idx) PutCursor(game, scroll, idx);
}

bool StepListRows(gameSystem& game, ScrollData& scroll, int length) {
  // The two answers subtract to -1, 0 or 1, so holding both keys cancels out.
  const int step = OnHoldDownKey(game) - OnHoldUpKey(game);
  if (step == 0 || length < 2) return false;
  // Adding the length keeps the remainder from going negative: up from 0 in a list of 5 gives 4.
  PutCursor(game, scroll, (scroll.idx + step + length) % length);
  return true;
}

}  // namespace cathedrion
