/*
 * Lets a controller drive the on-screen soft keys. One frame's work sorts the navigable keys into
 * a grid of slot numbers, serves a pending request to place the cursor, then turns button state
 * into cursor steps and key bits. The parts share state only through gameSystem: the grid holds
 * slots rather than copies of keys, so lookups read the live key table. The grid must be built
 * before the cursor moves. The flags dim_key_flg and tag_typ_flg are cleared when a step ends, so
 * they have to be set again before the next one.
 */
#include "platform/input/key_cursor.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "platform/input/game_pads.h"
#include "platform/input/keys.h"
#include "platform/input/special_pads.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kGridGrain = 4;  // keys this close in height share a row
constexpr int kMostGrowth = 15;
constexpr int kCursorRepeatDelay = 12;
// After a repeat the timer restarts at 12 - 8 = 4, so the first repeat comes 12 steps after the
// press and later ones 8 steps apart.
constexpr int kCursorRepeatInterval = 8;
constexpr int kConfirmRepeatInterval = 15;
constexpr int kControllerActive = 99999;

// What goes with a direction of the controller.
struct CursorDirection {
  int button;
  Pos2Int step;
  int64_t key;
  int screen_button_tag;
  // For up and down this tag silences the direction's key altogether. For right and left it holds
  // the key back until the cursor wraps, when TurnPage delivers it.
  int muting_tag;
};
constexpr CursorDirection kCursorUp = {
    controller_button::kUp, {0, -1}, _KEY_DIR_UP, key_tag::kUpButton, key_tag::kMuteUp};
constexpr CursorDirection kCursorRight = {
    controller_button::kRight, {1, 0}, _KEY_DIR_RIGHT, key_tag::kRightButton, key_tag::kPageRight};
constexpr CursorDirection kCursorDown = {
    controller_button::kDown, {0, 1}, _KEY_DIR_DOWN, key_tag::kDownButton, key_tag::kMuteDown};
constexpr CursorDirection kCursorLeft = {
    controller_button::kLeft, {-1, 0}, _KEY_DIR_LEFT, key_tag::kLeftButton, key_tag::kPageLeft};
constexpr std::array kCursorDirections = {kCursorUp, kCursorRight, kCursorDown, kCursorLeft};

bool HasTag(const gameSystem& game, int tag) { return (game.tag_typ_flg & TagBit(tag)) != 0; }

bool IsNumbered(const SoftKey& key) { return key.registered() && key.request != -1; }

// Only these keys enter the grid. Of the free keys, KEY_DIR_31 is left out.
bool IsNavigable(const SoftKey& key) {
  return IsNumbered(key) &&
         (key.key == KEY_DIR_SELECT || (key.key >= KEY_DIR_0 && key.key <= KEY_DIR_30));
}

// Rows weigh 1024, so the order is by row and then by column while x stays below 4096. A key at
// (90, 41) gives 10 * 1024 + 22 = 10262 and one at (10, 43) gives 10242, so the second comes first
// in the same row. A key at y = 44 already belongs to the next row.
int ReadingOrder(const SoftKey& key) {
  return key.hit.y / kGridGrain * 1024 + key.hit.x / kGridGrain;
}

int KeyUnderCursor(const gameSystem& game) {
  return KeyInCell(game, game.check_dim_key_csr_x, game.check_dim_key_csr_y);
}

void SelectEntry(gameSystem& game, int number) {
  game.shared_data._selNum = game.gameLibWork.selNum = number;
}

// The press that wakes the controller only shows the cursor.
void DeliverKeys(gameSystem& game, int64_t keys,
                 std::initializer_list<int64_t InputState::*> words) {
  // Recorded even while the controller is asleep: EndCursorStep sees these bits and sets the
  // counter that lets later presses through.
  game.icade_joy_mem |= keys;
  if (game.icade_btn_on_cnt <= 0) return;
  for (const auto word : words) game.gameLibWork.*word |= keys;
}

void DeliverTap(gameSystem& game, int64_t keys) {
  DeliverKeys(game, keys, {&InputState::joyTrg, &InputState::joyAddTrg, &InputState::joyNowTrg});
}

void DeliverHold(gameSystem& game, int64_t keys) {
  DeliverKeys(game, keys, {&InputState::joy, &InputState::joyAdd});
}

int64_t WithoutMutedDirections(const gameSystem& game, int64_t keys) {
  for (const CursorDirection& direction : kCursorDirections) {
    // Strips only the plain direction bits. The keys of the screen's own direction buttons have
    // other bits and pass through.
    if (HasTag(game, direction.muting_tag)) keys &= ~direction.key;
  }
  return keys;
}

// Closes the row being filled: its length may raise the widest row so far, and the column counter
// returns to 0 for the next row.
void FinishGridRow(gameSystem& game) {
  game.check_key_dim_x_max =
      std::max(game.check_key_dim_x_max, std::exchange(game.check_key_dim_x, 0));
  game.check_key_dim_y_max = std::min(++game.check_key_dim_y, kKeyGridSize);
}

// Walks the keys in reading order and starts a new row when the height band exceeds that of the
// key before. Keys beyond kKeyGridSize columns or rows are left out, and unused cells keep the -1
// that the reset gave them.
void BuildGrid(gameSystem& game) {
  check_dim_key_init(game);
  for (int slot = chk_dim_near_idx(game, -1); slot >= 0; slot = chk_dim_near_idx(game, slot)) {
    const RectInt place = game.sys_button_key[slot].hit;
    if (game.check_key_dim_x > 0 && place.y / kGridGrain > game.check_key_dim_min_y)
      FinishGridRow(game);
    if (game.check_key_dim_x < kKeyGridSize && game.check_key_dim_y < kKeyGridSize) {
      // The table is indexed by column first, then row.
      game.check_key_dim_tbl[game.check_key_dim_x++][game.check_key_dim_y] = slot;
    }
    game.check_key_dim_min_idx = slot;
    game.check_key_dim_min_x = place.x / kGridGrain;
    game.check_key_dim_min_y = place.y / kGridGrain;
  }
  if (game.check_key_dim_x > 0) FinishGridRow(game);
}

// Falls back to the first cell, (0, 0), when no key in the grid has the number.
Pos2Int CellOfRequest(gameSystem& game, int number) {
  for (int row = 0; row < game.check_key_dim_y_max; ++row) {
    for (int column = 0; column < game.check_key_dim_x_max; ++column) {
      if (icade_pos_num_get(game, column, row) == number) return {column, row};
    }
  }
  return {};
}

void ServeCursorRequest(gameSystem& game) {
  int32_t& wait = game.check_dim_key_csr_num_chg_wait;
  // A negative wait holds the request until the grid has a row. A wait of 2 lets two calls pass
  // and places the cursor on the third; 0 places it at once, even on an empty grid.
  if (game.check_dim_key_csr_num == -1 || (wait < 0 && game.check_key_dim_y_max == 0)) return;
  if (wait > 0) {
    --wait;
    return;
  }
  // Looked up before the reset below, which clears the requested number so that the request is
  // served only once.
  const Pos2Int cell = CellOfRequest(game, game.check_dim_key_csr_num);
  check_dim_key_csr_init(game);
  game.check_dim_key_csr_x = cell.x;
  game.check_dim_key_csr_y = cell.y;
}

// Delivers the direction straight to the tap words, past the muting that kept it out of the normal
// path. The page-over mark also keeps dim_key_csr_move from playing the cursor sound.
void TurnPage(gameSystem& game, const CursorDirection& direction) {
  if (!HasTag(game, direction.muting_tag)) return;
  DeliverTap(game, direction.key);
  game.icade_page_over = 1;
  game.icade_page_over_x = game.check_dim_key_csr_x;
  game.icade_page_over_y = game.check_dim_key_csr_y;
}

// Edges that merely touch do not overlap, so neighbouring keys can grow until they meet.
bool Overlap(const RectInt& a, const RectInt& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Tries one enlarged rectangle and keeps it only if it meets no other numbered key. Keys tagged
// kStop do not block growth. A key that already overlaps a blocking neighbour cannot grow at all,
// because the larger rectangle still overlaps it.
void GrowIfFree(gameSystem& game, SoftKey& key, const RectInt& growth) {
  const RectInt grown = {key.hit.x + growth.x, key.hit.y + growth.y, key.hit.width + growth.width,
                         key.hit.height + growth.height};
  if (grown.x == SoftKey::kNowhere.x) return;  // that would read as a free slot
  const bool blocked = std::ranges::any_of(game.sys_button_key, [&](const SoftKey& other) {
    return &other != &key && IsNumbered(other) && other.tag != key_tag::kStop &&
           Overlap(grown, other.hit);
  });
  if (!blocked) key.hit = grown;
}

void ClearStep(gameSystem& game) { game.sys_menu_csr_add_x = game.sys_menu_csr_add_y = 0; }

// Clears what the previous step reported. This has to come before any delivery, since
// icade_joy_mem must hold only the bits of the current step when EndCursorStep reads it.
void BeginCursorStep(gameSystem& game) {
  if (game.menu_ok_wait > 0) --game.menu_ok_wait;
  if (game.sys_key_clr_time > 0) --game.sys_key_clr_time;
  game.code_escape_on = game.code_menu_on = 0;
  game.icade_opt_chg_btn = controller_button::kNone;
  game.icade_page_over = 0;
  game.icade_joy_mem = 0;
}

// Handles a fresh action button while the cursor is on an option row. It reports the row's request
// number and the button, then resets the button state so that DeliverFreshPress does not deliver
// the same press as a key. Direction buttons are passed over and still move the cursor.
void NoteOptionRowPress(gameSystem& game) {
  if (!HasTag(game, key_tag::kOptionRow) || game.sys_key_flg != button_state::kFresh ||
      game.icade_btn_num < controller_button::kFirstAction)
    return;
  const int slot = KeyUnderCursor(game);
  if (slot < 0 || game.sys_button_key[slot].tag != key_tag::kOptionRow) return;
  game.icade_opt_chg_num = game.sys_button_key[slot].request;
  game.icade_opt_chg_btn = game.icade_btn_num;
  InitSysKeyFlg(game);
}

void Confirm(gameSystem& game) {
  game.sys_key_clr_time = 2;
  const int slot = KeyUnderCursor(game);
  if (game.dim_key_flg && slot >= 0) {
    game.sys_menu_csr_select_idx = slot;
    // Copied, because sys_key_chk recomputes the hit rectangles before it tests the point.
    const RectInt place = game.sys_button_key[slot].hit;
    sys_key_chk(game, place.x, place.y, key_action::kTap);
  } else {
    // With no key to confirm, the press becomes whatever key belongs to the button assigned to
    // this slot.
    const int button = game.gameLibWork.sys_save[sys::kPadButtons + pad_slot::kA];
    DeliverKeys(game, icade_joy_data_get(game, button),
                {&InputState::joyTrg, &InputState::joyNowTrg});
  }
}

// Acts once per press: kPressed becomes kHandled and kReleased becomes kIdle, while other states
// do nothing. Resetting the button state and the step first makes DeliverFreshPress and
// MoveCursorWhileHeld skip this frame.
void StepConfirmButton(gameSystem& game) {
  const int state = game.sys_menu_csr_select;
  if (state != confirm_state::kPressed && state != confirm_state::kReleased) return;
  InitSysKeyFlg(game);
  ClearStep(game);
  game.sys_menu_csr_select =
      state == confirm_state::kPressed ? confirm_state::kHandled : confirm_state::kIdle;
  if (state == confirm_state::kPressed) Confirm(game);
}

void DeliverFreshPress(gameSystem& game) {
  if (game.sys_key_flg != button_state::kFresh) return;
  // A timer of 0 makes MoveCursorWhileHeld take the first step in this same frame.
  game.sys_move_key_timer = 0;
  // Marking the press as held keeps the next frame from tapping it again.
  game.sys_key_flg = button_state::kHeld;
  DeliverTap(game, WithoutMutedDirections(game, icade_joy_data_get(game, game.icade_btn_num)));
  btntrg_tag_typ_set(game);

  if (game.menu_ok_wait > 0 || (!game.code_escape_on && !game.code_menu_on)) return;
  if (game.code_escape_on) onKeyEventBack(game, back_source::kPad);
  if (game.code_menu_on) onKeyEventMenu(game);
  // The next step counts this down to 1 and still ignores back and menu; the one after reaches 0
  // and accepts them.
  game.menu_ok_wait = 2;
}

void DeliverHeldButtons(gameSystem& game) {
  int tags = 0;
  for (const CursorDirection& direction : kCursorDirections)
    tags |= TagBit(direction.screen_button_tag);
  const int64_t keys =
      icade_joy_data_get(game, controller_button::kAll) | dim_key_tag_dir_btn_get(game, tags);
  DeliverHold(game, WithoutMutedDirections(game, keys));
}

// Moves at once when the timer is 0 and remembers the step, then replays the remembered step for
// repeats. An action button leaves a step of (0, 0), which dim_key_csr_move ignores.
void MoveCursorWhileHeld(gameSystem& game) {
  if (game.sys_key_flg == button_state::kIdle) return;
  if (game.sys_move_key_timer == 0) {
    game.sys_menu_csr_add_x_old = game.sys_menu_csr_add_x;
    game.sys_menu_csr_add_y_old = game.sys_menu_csr_add_y;
    dim_key_csr_move(game, game.sys_menu_csr_add_x, game.sys_menu_csr_add_y);
  } else if (game.sys_move_key_timer >= kCursorRepeatDelay) {
    game.sys_move_key_timer = kCursorRepeatDelay - kCursorRepeatInterval;
    // Restored before btntrg_tag_typ_set, which reads the step to find the direction to report and
    // tap.
    game.sys_menu_csr_add_x = game.sys_menu_csr_add_x_old;
    game.sys_menu_csr_add_y = game.sys_menu_csr_add_y_old;
    btntrg_tag_typ_set(game);
    dim_key_csr_move(game, game.sys_menu_csr_add_x, game.sys_menu_csr_add_y);
  }
  ClearStep(game);  // or the next action button would take it again
  if (game.sys_key_flg == button_state::kReleased) InitSysKeyFlg(game);
}

// Any key bits recorded in this step refill the activity counter; otherwise it drops by one
// towards 0, where delivery stops until another press.
void EndCursorStep(gameSystem& game) {
  ++game.sys_move_key_timer;
  game.dim_key_flg = game.tag_typ_flg = 0;
  icase_joy_act_clr(game);
  game.icade_btn_on_cnt =
      game.icade_joy_mem != 0 ? kControllerActive : std::max(game.icade_btn_on_cnt - 1, 0);
}

// Sets joyPad on every held step but pulses joyCntPad. From a count of 0 it pulses and sets 30; 16
// steps later the count is 14, so it pulses again and sets 29, then pulses every 15 steps. The
// count also drains after release, so a quick second press gives no pulse until it falls below 15.
void RepeatConfirmButton(GameLib& app, bool held) {
  app.joyCntPad = app.joyPad = 0;
  if (app.joyCntPadCnt > 0) --app.joyCntPadCnt;
  if (!held) return;
  app.joyPad = _KEY_DIR_SELECT;
  if (app.joyCntPadCnt >= kConfirmRepeatInterval) return;
  app.joyCntPad = _KEY_DIR_SELECT;
  app.joyCntPadCnt += app.joyCntPadCnt == 0 ? 2 * kConfirmRepeatInterval : kConfirmRepeatInterval;
}

// The screen's button for the first of two opposite directions that is held and asked for.
int64_t HeldScreenButton(gameSystem& game, int tag_bits, const CursorDirection& first,
                         const CursorDirection& second) {
  // The first direction wins if both are held, which gives up priority over down and left over
  // right.
  for (const CursorDirection& direction : {first, second}) {
    if (game.icade_button_selected[direction.button] &&
        (tag_bits & TagBit(direction.screen_button_tag))) {
      return dim_key_tag_joy_get(game, direction.screen_button_tag);
    }
  }
  return 0;
}

}  // namespace

void check_dim_key_get(gameSystem& game) {
  BuildGrid(game);
  ServeCursorRequest(game);
}

// The order matters: option rows and the confirm button may consume a press before it is delivered
// as a key, and the cursor moves only after a fresh press has reset the timer. Clearing the tags
// comes near the end because the earlier stages test them.
void dim_key_move_ctrl(gameSystem& game) {
  BeginCursorStep(game);
  const bool confirm_held = ReadPadDirections(game);
  NoteOptionRowPress(game);
  StepConfirmButton(game);
  DeliverFreshPress(game);
  DeliverHeldButtons(game);
  MoveCursorWhileHeld(game);
  EndCursorStep(game);
  RepeatConfirmButton(game.gameLibWork, confirm_held);
}

void icade_key_ctrl(gameSystem& game) {
  check_dim_key_get(game);
  dim_key_move_ctrl(game);
}

// Finds the smallest reading order strictly above that of the given slot. Of several keys with
// equal order, only the lowest slot is ever returned, so the others get no cell.
int chk_dim_near_idx(gameSystem& game, int slot) {
  const int after = slot < 0 ? INT_MIN : ReadingOrder(game.sys_button_key[slot]);
  int next = -1;
  int next_order = INT_MAX;
  for (int candidate = 0; candidate < KEY_ALL_WORK_IDX; ++candidate) {
    const SoftKey& key = game.sys_button_key[candidate];
    if (!IsNavigable(key) || ReadingOrder(key) <= after || ReadingOrder(key) >= next_order)
      continue;
    next = candidate;
    next_order = ReadingOrder(key);
  }
  return next;
}

void dim_key_csr_move(gameSystem& game, int addx, int addy) {
  const int rows = game.check_key_dim_y_max;
  if (rows == 0 || (addx == 0 && addy == 0)) return;
  // References into gameSystem, so KeyUnderCursor sees each change made below.
  int32_t& column = game.check_dim_key_csr_x;
  int32_t& row = game.check_dim_key_csr_y;
  const Pos2Int before = {column, row};

  row += addy;
  if (row < 0) row = rows - 1;
  if (row >= rows) row = 0;
  column += addx;
  // Starts at the far end; the loop below walks back to the row's last key.
  if (column < 0) column = kKeyGridSize - 1;
  const bool wrapped = KeyUnderCursor(game) < 0;
  // In a row of three keys, right from column 2 reaches the empty column 3 and goes to 0. Moving
  // down from column 4 into a row of two keys walks back to column 1.
  if (wrapped && addx > 0) column = 0;
  while (column > 0 && KeyUnderCursor(game) < 0) --column;

  if (wrapped) TurnPage(game, addx > 0 ? kCursorRight : kCursorLeft);
  // A row with a single key leaves the cursor where it was, so nothing is selected again and no
  // sound plays.
  if (game.dim_key_flg && Pos2Int{column, row} != before)
    icade_csr_move_num_set(game, column, row, !game.icade_page_over);
}

// Presses the enabled keys under the point in slot order, so overlapping keys can all respond. A
// kStop key ends the search once an earlier key was pressed, but is pressed itself if it comes
// first. A tap also sets the hold words.
void sys_key_chk(gameSystem& game, int x, int y, int action) {
  if (action == key_action::kNone) return;
  sys_key_resize(game);
  bool pressed = false;
  for (const SoftKey& key : game.sys_button_key) {
    if (!IsNumbered(key) || !key.enabled || key.key < 0 || !Overlap(key.hit, {x, y, 1, 1}))
      continue;
    if (key.tag == key_tag::kListEntry) SelectEntry(game, key.request);
    if (pressed && key.tag == key_tag::kStop) break;
    pressed = true;
    DeliverHold(game, KeyBit(key.key));
    if (action != key_action::kTap) continue;
    DeliverTap(game, KeyBit(key.key));
    if (game.icade_btn_on_cnt > 0) game.shared_data.menu_select_flg = 1;
  }
}

void sys_key_resize(gameSystem& game) {
  // Left, up, right and down: growing left or up moves the origin and widens the size by the same
  // unit.
  constexpr std::array<RectInt, 4> kSides = {
      {{-1, 0, 1, 0}, {0, -1, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  for (SoftKey& key : game.sys_button_key) {
    // Starting again from the registered area keeps repeated calls from adding growth to growth.
    if (IsNumbered(key)) key.hit = key.area;
  }
  // Growing one unit per side in turn shares a gap between neighbours, up to 15 units each. With a
  // gap of 9, the earlier slot gains 5 and the later one 4.
  for (int round = 0; round < kMostGrowth; ++round) {
    for (SoftKey& key : game.sys_button_key) {
      if (!IsNumbered(key)) continue;
      for (const RectInt& side : kSides) GrowIfFree(game, key, side);
    }
  }
}

int KeyInCell(const gameSystem& game, int column, int row) {
  const bool inside =
      column >= 0 && column < kKeyGridSize && row >= 0 && row < game.check_key_dim_y_max;
  return inside ? game.check_key_dim_tbl[column][row] : -1;
}

// A key in the grid had a request number other than -1 when the grid was built, so -1 marks an
// empty cell.
int icade_pos_num_get(gameSystem& game, int column, int row) {
  const int slot = KeyInCell(game, column, row);
  return slot < 0 ? -1 : game.sys_button_key[slot].request;
}

int check_dim_csr_idx(gameSystem& game) {
  return icade_pos_num_get(game, game.check_dim_key_csr_x, game.check_dim_key_csr_y);
}

void icade_csr_move_num_set(gameSystem& game, int column, int row, bool with_sound) {
  SelectEntry(game, icade_pos_num_get(game, column, row));
  if (with_sound) snd_req_sub(game, sound::kCursor);
}

void check_dem_key_csr_pos_set(gameSystem& game, int num, int wait) {
  game.check_dim_key_csr_num = num;
  game.check_dim_key_csr_num_chg_wait = wait;
}

void icade_key_csr_set(gameSystem& game, int num) {
  game.shared_data._selNum = num;
  check_dem_key_csr_pos_set(game, num, -1);
}

// An existing selection is returned as it is, without moving the cursor; num matters only when the
// selection is -1.
int icade_key_csr_get(gameSystem& game, int num) {
  if (game.shared_data._selNum == -1) icade_key_csr_set(game, num);
  return game.shared_data._selNum;
}

void icade_key_csr_init(gameSystem& game) { game.shared_data._selNum = -1; }

void dim_key_work_init(gameSystem& game) { check_dim_key_init(game); }
void dim_key_work_free(gameSystem& game) { check_dim_key_init(game); }

void check_dim_key_init(gameSystem& game) {
  for (auto& column : game.check_key_dim_tbl) column.fill(-1);
  game.check_key_dim_x = game.check_key_dim_y = 0;
  game.check_key_dim_x_max = game.check_key_dim_y_max = 0;
  game.check_key_dim_min_idx = -1;
  game.check_key_dim_min_x = game.check_key_dim_min_y = 9999;
}

void check_dim_key_csr_init(gameSystem& game) {
  game.check_dim_key_csr_x = game.check_dim_key_csr_y = 0;
  check_dem_key_csr_pos_set(game, -1, 0);
}

void dim_key_reset(gameSystem& game) {
  check_dim_key_init(game);
  check_dim_key_csr_init(game);
  ClearStep(game);
  game.sys_menu_csr_select = confirm_state::kIdle;
  game.icade_btn_num = game.icade_btn_num_trg = controller_button::kNone;
  game.menu_ok_wait = 0;
}

bool IsKeyIdxOshikomi(gameSystem& game, int idx) {
  const auto& app = game.gameLibWork;
  // The range check comes first and keeps idx from reaching outside the table.
  return idx >= 0 && KEY_DIR_0 + idx <= KEY_DIR_30 &&
         (app.joy & ~app.joyTrg & sc_key_tbl[idx]) != 0;
}

// The shared state changes on each call, whichever button is named. With kNone, only kIdle spreads
// to the single buttons; another value leaves them alone.
void SetSysKeyFlg(gameSystem& game, int button, int value) {
  game.sys_key_flg = value;
  if (button >= 0 && button < controller_button::kCount) game.m_SysKeyFlg[button] = value;
  if (button == controller_button::kNone && value == button_state::kIdle)
    game.m_SysKeyFlg.fill(value);
}

int GetSysKeyFlg(gameSystem& game, int button) {
  if (button == controller_button::kNone) return game.sys_key_flg;
  return button >= 0 && button < controller_button::kCount ? game.m_SysKeyFlg[button]
                                                           : button_state::kIdle;
}

void InitSysKeyFlg(gameSystem& game) {
  SetSysKeyFlg(game, controller_button::kNone, button_state::kIdle);
}

int64_t dim_key_tag_dir_btn_get(gameSystem& game, int tag_bits) {
  return HeldScreenButton(game, tag_bits, kCursorUp, kCursorDown) |
         HeldScreenButton(game, tag_bits, kCursorLeft, kCursorRight);
}

void btntrg_tag_typ_set(gameSystem& game) {
  const Pos2Int step = {game.sys_menu_csr_add_x, game.sys_menu_csr_add_y};
  // A step of (0, 0) or a diagonal matches no direction, so nothing is tapped and a requested
  // report becomes kNone.
  const auto direction = std::ranges::find(kCursorDirections, step, &CursorDirection::step);
  const bool stepping = direction != kCursorDirections.end();
  if (HasTag(game, key_tag::kReportStep))
    game.icade_btn_num_trg = stepping ? direction->button : controller_button::kNone;
  if (stepping && HasTag(game, direction->screen_button_tag)) {
    DeliverTap(game, dim_key_tag_dir_btn_get(game, TagBit(direction->screen_button_tag)));
  }
}

int64_t dim_key_tag_joy_get(gameSystem& game, int tag) {
  for (const SoftKey& key : game.sys_button_key) {
    if (IsNavigable(key) && key.tag == tag) return KeyBit(key.key);
  }
  return 0;
}

int sys_button_key_idx_get(gameSystem& game, int32_t SoftKey::*field, int value) {
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
    const SoftKey& key = game.sys_button_key[slot];
    if (IsNumbered(key) && key.*field == value) return slot;
  }
  return -1;
}

}  // namespace cathedrion
