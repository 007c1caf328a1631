/*
 * Picks the event that starts by itself on the current map. make_eve_field_map_tbl reads the map's
 * rows from the script store and keeps them in the game state; chk_event later returns the first
 * row whose event is unseen and whose tests all pass. eve_msg_go_chk publishes that event and,
 * through eve_msg_go_chk_sub, its message number. The rows have to be read before the check, since
 * an empty table gives kNoEvent.
 */
#include "script/field/triggers.h"

#include <algorithm>
#include <span>

#include "data/shell_script_tables.h"
#include "economy/inventory.h"
#include "effects/transitions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kEndOfRow = 0xA5A5;

// The conditions of a row: a code, an index and, for some, a value.
enum AutoEventTest {
  kVariableAtLeast = 0x0200,
  kVariableEqual = 0x0400,
  kVariableAtMost = 0x0800,
  kFlagClear = 0x1000,
  kFlagSet = 0x2000,
  kItemsAtLeast = 0x4000,
  kTakesValue = kVariableAtLeast | kVariableEqual | kVariableAtMost | kItemsAtLeast,
};

bool PassesAutoEventTest(gameSystem& game, int code, int index, int value) {
  switch (code) {
    case kVariableAtLeast: return VariableOrZero(game, index) >= value;
    case kVariableEqual: return VariableOrZero(game, index) == value;
    case kVariableAtMost: return VariableOrZero(game, index) <= value;
    case kFlagClear: return flg_chk_data_get(game, index) == 0;
    case kFlagSet: return flg_chk_data_get(game, index) != 0;
    case kItemsAtLeast: return item_get(game, index, false) >= value;
    default: return true;
  }
}

// A test takes three numbers if its code has a bit of `kTakesValue`, else two. One that is cut
// short fails the row, while a row without tests passes. For 0x2000, 7 the size is 2 and flag 7
// must be set; the value handed on is then the index again, which flag tests ignore.
bool PassesAutoEventTests(gameSystem& game, std::span<const int16_t> tests) {
  while (!tests.empty()) {
    const int code = static_cast<uint16_t>(tests[0]);
    const size_t size = code & kTakesValue ? 3 : 2;
    if (tests.size() < size || !PassesAutoEventTest(game, code, tests[1], tests[size - 1])) {
      return false;
    }
    tests = tests.subspan(size);
  }
  return true;
}

}  // namespace

AutoEventTable calc_eve_field_map_tbl(gameSystem& game, int idx) {
  AutoEventTable rows;
  std::vector<int16_t> row;
  for (; idx < kScriptStoreSize && !isScrLabelData(game, idx); idx += kOperandSize) {
    const int value = getScrShortData(game, idx);
    if (value != kEndOfRow) {
      row.push_back(static_cast<int16_t>(value));
      continue;
    }
    // An end mark with nothing before it closes the table. Numbers that no end mark follows are
    // dropped along with `row`, so the rows handed out always hold at least the event number.
    if (row.empty()) break;
    rows.push_back(std::exchange(row, {}));
  }
  return rows;
}

void make_eve_field_map_tbl(gameSystem& game, int idx) {
  const int map = game.gameLibWork.scr_hensu[var::kMap];
  // A table already read is kept; a map whose table came out empty is read again on the next call.
  if (map < 0 || map >= kScriptedMapCount || !game.eve_field_map_tbl[map].empty()) return;
  game.eve_field_map_tbl[map] = calc_eve_field_map_tbl(game, idx);
}

int16_t chk_event(gameSystem& game, int chk_num) {
  if (chk_num < 0 || chk_num >= kScriptedMapCount) return kNoEvent;
  for (const auto& row : game.eve_field_map_tbl[chk_num]) {
    const int16_t event = row.front();
    // A negative event number ends the search, even if more rows follow.
    if (event < 0) break;
    if (flg_chk_data_get(game, flag::kEventsSeen + event) != 0) continue;
    if (PassesAutoEventTests(game, std::span(row).subspan(1))) return event;
  }
  return kNoEvent;
}

bool eve_msg_go_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.map_msg_eve = app.scr_hensu[var::kAutoEvent] = chk_event(game, app.scr_hensu[var::kMap]);
  if (!eve_msg_go_chk_sub(game, app.map_msg_eve)) return false;
  app.auto_ev_flg = true;
  return true;
}

bool eve_msg_go_chk_sub(gameSystem& game, int ev_num) {
  auto& message = game.gameLibWork.scr_hensu[var::kMessageMode];
  const int number = map_eve_msg_key_get(ev_num);
  if (ev_num == kNoEvent ||
      chk_scr_msg(game, AddressInVariable(game, var::kMessageArea), number) == -1) {
    // Nothing will be shown, so a fade-out that was waiting for the event is settled here.
    message = kNoEvent;
    SetDisableAutoEveFadeOutStart(game);
    return false;
  }
  message = static_cast<int16_t>(number);
  scr_msg_clr(game);
  game.m_IsEnableAutoEveFadeOutStart = false;
  return true;
}

bool flg_eve_sys_set_chk(int eve) {
  return eve >= 0 && eve < kRecordedEventCount &&
         std::ranges::count(flg_eve_sys_set_cancel_tbl, eve) == 0;
}

void SetDisableAutoEveFadeOutStart(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The exchange uses up the request, so a second call does nothing until the flag is set again.
  if (!std::exchange(game.m_IsEnableAutoEveFadeOutStart, false)) return;
  if (app.scr_flg[flag::kScreenCover] != 1) return;
  // `isWarpInOff` holds back the change of phase once and is cleared by doing so.
  if (!std::exchange(app.isWarpInOff, false)) app.efe_wait_pha = warp_transition::kArrived;
}

}  // namespace cathedrion
