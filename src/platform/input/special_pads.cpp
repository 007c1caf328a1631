/*
 * Turns the events of a game controller, read as directions, pad inputs or keyboard keys, into
 * logical buttons and from there into key bits. icade_key_event_chk finds one event in
 * icade_key_code_tbl and icade_setState records the press or release; icade_joy_data_get maps the
 * buttons held to actions through icade_joy_tbl. The assignment of buttons is kept in sys_save,
 * and icade_joy_data_work_set must run after it changes, because the lookups use the indexes built
 * there. The button state also moves the menu cursor and drives the settings screen. The last
 * functions give pulsing colours and poll a slide-out controller.
 */
#include "platform/input/special_pads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "engine/system/input.h"
#include "platform/device/services.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_cursor.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/phase_machine.h"

namespace cathedrion {
namespace {

// Button numbers by slot. None may be 0, which icade_btn_data_init_chk takes as a sign that the
// assignment has yet to be filled in.
constexpr std::array<int8_t, pad_slot::kCount> kDefaultAssignment = {9, 11, 4, 8, 10, 7, 5};
constexpr int kFirstSlotOnRequest = pad_slot::kX;
constexpr int kAssignmentRow = 1;
constexpr int kSlideOutPollFrames = 30;
constexpr int kSlideOutActive = 99999;

// By logical button, and by event code from event_code::kUp.
constexpr std::array<Pos2Int, 4> kButtonSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array kEventDirections = {_KEY_DIR_UP, _KEY_DIR_RIGHT, _KEY_DIR_DOWN, _KEY_DIR_LEFT};
// By event code from event_code::kA, and from event_code::kReturn.
constexpr std::array kEventInputs = {pad_input::kA,          pad_input::kX,
                                     pad_input::kY,          pad_input::kB,
                                     pad_input::kLeftBumper, pad_input::kRightBumper};
constexpr std::array kEventKeys = {engine::Key::kReturn, engine::Key::kF1, engine::Key::kF2,
                                   engine::Key::kF3,     engine::Key::kF4, engine::Key::kF5,
                                   engine::Key::kF6};

bool IsButton(int button) { return button >= 0 && button < controller_button::kCount; }

int ButtonBit(int button) { return IsButton(button) ? 1 << button : 0; }

// Reads the source of an event code in the way that its kind is read.
bool ReadEventSource(gameSystem& game, int code, int64_t directions,
                     bool (*read_input)(gameSystem&, int), bool (*read_key)(engine::Key)) {
  // The codes are three adjoining ranges, in the order directions, pad inputs, keyboard keys. Each
  // subtraction below stays within its table as long as the event_code values keep that order and
  // match the tables' lengths.
  if (code < event_code::kUp || code >= event_code::kReturn + std::ssize(kEventKeys)) return false;
  if (code < event_code::kA) return (directions & kEventDirections[code - event_code::kUp]) != 0;
  if (code < event_code::kReturn) return read_input(game, kEventInputs[code - event_code::kA]);
  return read_key(kEventKeys[code - event_code::kReturn]);
}

void BeginPress(gameSystem& game, int button) {
  SetSysKeyFlg(game, button, button_state::kFresh);
  game.sys_key_wait = 12;
  game.icade_btn_num = button;
  if (button < controller_button::kFirstAction) {
    game.sys_menu_csr_add_x = kButtonSteps[button].x;
    game.sys_menu_csr_add_y = kButtonSteps[button].y;
  } else if (button == game.gameLibWork.sys_save[sys::kPadButtons + pad_slot::kA]) {
    game.sys_menu_csr_select = confirm_state::kPressed;
  }
}

void EndPress(gameSystem& game, int button) {
  if (GetSysKeyFlg(game, button) != button_state::kIdle)
    SetSysKeyFlg(game, button, button_state::kReleased);
  if (button < controller_button::kFirstAction) return;
  // A confirm that was acted on passes through kReleased; one that was not goes straight back to
  // idle.
  game.sys_menu_csr_select = game.sys_menu_csr_select == confirm_state::kHandled
                                 ? confirm_state::kReleased
                                 : confirm_state::kIdle;
}

std::span<int8_t> Assignment(gameSystem& game) {
  return std::span(game.gameLibWork.sys_save).subspan(sys::kPadButtons, pad_slot::kCount);
}

// The row that item `option` is in, and its place there; past the last item, the row is -1.
Pos2Int LocateOption(int option, std::span<const int> item_counts) {
  for (int row = 0; row < std::ssize(item_counts); ++row) {
    // With counts 3 and 2, option 4 becomes 4 - 3 = 1 and lands at place 1 of row 1; option 5 runs
    // off the end.
    if (option < item_counts[row]) return {option, row};
    option -= item_counts[row];
  }
  return {0, -1};
}

// The cursor does not wrap round on this screen, and enters a row at its current setting.
void FollowOptionStep(gameSystem& game, std::span<const int> item_counts,
                      std::span<const int> elements, std::span<const int> row_types) {
  const int step = std::exchange(game.icade_btn_num_trg, controller_button::kNone);
  const int row = game.check_dim_key_csr_y;
  if (step == controller_button::kNone || row >= std::ssize(item_counts)) return;

  int32_t& column = game.check_dim_key_csr_x;
  const int last = item_counts[row] - 1;
  if (step == controller_button::kLeft) {
    // The cursor has already moved and wrapped by now: a step left that stands on the last item
    // came from the first, so it is put back, and a step right is treated the same way.
    if (column == last) column = 0;
  } else if (step == controller_button::kRight) {
    if (column == 0) column = last;
  } else {
    const bool has_setting =
        elements[row] >= 0 && (row_types.empty() || row_types[row] != kAssignmentRow);
    // A saved value may lie outside the row, hence the clamp. Rows that assign buttons hold button
    // numbers, not places, and start at 0.
    column = has_setting ? std::clamp<int>(game.gameLibWork.sys_save[elements[row]], 0, last) : 0;
  }
  icade_csr_move_num_set(game, column, row, false);
}

void AssignButton(gameSystem& game, int row, std::span<const int> elements,
                  std::span<const int> row_types) {
  auto& save = game.gameLibWork.sys_save;
  const auto button = static_cast<int8_t>(game.icade_opt_chg_btn);
  if (save[elements[row]] == button) return;
  for (int other = 0; other < std::ssize(row_types); ++other) {
    // A row that had this button takes over the current row's old one: if this row has 9 and
    // another has 11, choosing 11 swaps them. It must happen before the new value is stored below,
    // while the old one can still be read.
    if (row_types[other] == kAssignmentRow && save[elements[other]] == button)
      save[elements[other]] = save[elements[row]];
  }
  save[elements[row]] = button;
  snd_req_sub(game, sound::kDecide);
  WriteSystemSave(game);
  // Rebuilds the indexes, or the buttons would go on acting by the old assignment.
  icade_joy_data_work_set(game);
}

int RampAt(std::span<const int32_t> ramp, int wait, int time) {
  // The unsigned cast keeps the index within the ramp for a negative quotient too. With wait 2
  // each entry lasts two ticks, so time 7 is step 3.
  return ramp[static_cast<uint32_t>(SafeDiv(time, wait)) % ramp.size()];
}

}  // namespace

void icade_init(gameSystem& game) {
  game.icade_button_selected.fill(false);
  game.icade_button_type.fill(0);
  InitSysKeyFlg(game);
  game.sys_key_wait = 0;
  game.sys_menu_csr_add_x = game.sys_menu_csr_add_y = 0;
  game.sys_menu_csr_add_x_old = game.sys_menu_csr_add_y_old = 0;
  game.code_escape_on = game.code_menu_on = 0;
  game.icade_button_type_now = -1;
  game.icade_btn_on_cnt = 0;
  game.icade_joy_mem = 0;
}

void icade_key_event_chk(gameSystem& game) {
  // One event is handled per call, the first that matches in table order. When none is found,
  // buttons whose release went unnoticed are let go instead.
  if (const int row = icade_key_idx_get(game); row >= 0) {
    game.icade_button_type_now = icade_key_code_tbl[row].type;
    icade_setState(game, !icade_key_code_tbl[row].release,
                   ButtonBit(icade_key_code_idx_get(game, row)));
  } else {
    icade_key_err_release_chk(game);
  }
  // icade_setState ignores events until this is set, so the call that first sets it has no effect
  // on the buttons.
  game.icade_active = true;
}

void icade_setState(gameSystem& game, bool state, int button_bit) {
  const int button = std::countr_zero(static_cast<uint32_t>(button_bit));
  // Exactly one known button bit gets through: 6, with two bits, gives button 1, whose bit is 2,
  // and is refused.
  if (!game.icade_active || !IsButton(button) || button_bit != ButtonBit(button)) return;

  int16_t& type = game.icade_button_type[button];
  type = static_cast<int16_t>(state ? type | game.icade_button_type_now : 0);
  if (std::exchange(game.icade_button_selected[button], state) == state) return;
  if (state && GetSysKeyFlg(game, button) == button_state::kIdle) {
    BeginPress(game, button);
  } else {
    EndPress(game, button);
  }
}

void icade_buttonDown(gameSystem& game, int button_bit) { icade_setState(game, true, button_bit); }
void icade_buttonUp(gameSystem& game, int button_bit) { icade_setState(game, false, button_bit); }

void icade_key_err_release_chk(gameSystem& game) {
  int still_held = 0;
  for (int row = 0; row < std::ssize(icade_key_code_tbl); ++row) {
    const ControllerEventRow& event = icade_key_code_tbl[row];
    const int button = icade_key_code_idx_get(game, row);
    // Looks at release rows of a type that pressed the button, so a hold by one kind of input is
    // not ended by the idle state of another.
    if (!event.release || !IsButton(button) || !game.icade_button_selected[button] ||
        !(game.icade_button_type[button] & event.type))
      continue;
    // Once a source of a button is seen to be down, later release rows of the same button cannot
    // let it go.
    if (key_code_event_now_chk(game, event.code)) still_held |= ButtonBit(button);
    if (still_held & ButtonBit(button)) continue;
    game.icade_button_type_now = event.type;
    icade_buttonUp(game, ButtonBit(button));
  }
}

bool icade_move_key_on(gameSystem& game) {
  return std::ranges::count(
             std::span(game.icade_button_selected).first(controller_button::kFirstAction), true) >
         0;
}

int icade_key_idx_get(gameSystem& game) {
  for (int row = 0; row < std::ssize(icade_key_code_tbl); ++row) {
    const ControllerEventRow& event = icade_key_code_tbl[row];
    if (event.release ? key_code_event_up_chk(game, event.code)
                      : key_code_event_down_chk(game, event.code))
      return row;
  }
  return -1;
}

int icade_key_code_idx_get(gameSystem& game, int row) {
  const int button = icade_key_code_tbl[row].button;
  // From kAssignedButton on the number is a slot, and the saved assignment tells which button
  // fills it.
  return button < kAssignedButton ? button : Assignment(game)[button - kAssignedButton];
}

int icade_key_code_tbl_idx_get(int code) {
  const auto row = std::ranges::find(icade_key_code_tbl, code, &ControllerEventRow::code);
  return row == icade_key_code_tbl.end() ? -1 : static_cast<int>(row - icade_key_code_tbl.begin());
}

bool key_code_event_down_chk(gameSystem& game, int code) {
  return ReadEventSource(game, code, game.chk_real_ana_key_trg, Input_GetButtonDown,
                         engine::KeyDown);
}

bool key_code_event_up_chk(gameSystem& game, int code) {
  // For directions a release is a bit that was set before and is not now: old 3 and now 1 give 2.
  return ReadEventSource(game, code, game.chk_real_ana_key_old & ~game.chk_real_ana_key,
                         Input_GetButtonUp, engine::KeyUp);
}

bool key_code_event_now_chk(gameSystem& game, int code) {
  return ReadEventSource(game, code, game.chk_real_ana_key, Input_GetButton, engine::KeyHeld);
}

int64_t icade_joy_data_get(gameSystem& game, int button) {
  int64_t keys = 0;
  for (int held = 0; held < controller_button::kCount; ++held) {
    if (!game.icade_button_selected[held] || (button != controller_button::kAll && button != held))
      continue;
    const int64_t action = icase_joy_act_chk(game, held);
    if (action == kBackAction) {
      game.code_escape_on = 1;
    } else if (action == kMenuAction) {
      game.code_menu_on = 1;
    } else {
      keys |= action;
    }
  }
  return keys;
}

int64_t icase_joy_act_chk(gameSystem& game, int button) {
  if (!IsButton(button)) return 0;
  // The request is stored as type + 1, so 0 means none: type 0 is column 0, and a button still
  // waiting for a request gives -1 and no action. Buttons that need no request read column 0.
  const int column = game.icade_joy_act_chk[button] ? game.icade_joy_act[button] - 1 : 0;
  return column < 0 ? 0 : icade_joy_tbl[game.icade_joy_data_idx[button]][column];
}

void icase_joy_act_req_set(gameSystem& game, int button, int type) {
  if (IsButton(button) && game.icade_joy_act_chk[button])
    game.icade_joy_act[button] = static_cast<int8_t>(type + 1);
}

void xplay_btn_act_req(gameSystem& game, int code, int type) {
  if (const int row = icade_key_code_tbl_idx_get(code); row >= 0)
    icase_joy_act_req_set(game, icade_key_code_idx_get(game, row), type);
}

void icase_joy_act_clr(gameSystem& game) { game.icade_joy_act.fill(0); }

bool icade_btn_data_init_chk(gameSystem& game) {
  return std::ranges::count(Assignment(game), 0) > 0;
}

void icade_btn_data_init(gameSystem& game) {
  std::ranges::copy(kDefaultAssignment, Assignment(game).begin());
}

void icade_joy_data_work_set(gameSystem& game) {
  const std::span<const int8_t> assignment = Assignment(game);
  for (int8_t button = 0; button < controller_button::kCount; ++button) {
    // Turns the assignment round, from button to slot. With the default one, button 9 is in slot 0
    // and so reads row kFirstAction of icade_joy_tbl; a button in no slot gives kCount.
    const auto slot = std::ranges::find(assignment, button) - assignment.begin();
    if (button < controller_button::kFirstAction) {
      game.icade_joy_data_idx[button] = button;
    } else if (slot < pad_slot::kCount) {
      game.icade_joy_data_idx[button] = static_cast<int8_t>(controller_button::kFirstAction + slot);
      // From slot kX on, a button acts only after icase_joy_act_req_set has asked for it.
      game.icade_joy_act_chk[button] = slot >= kFirstSlotOnRequest;
    }
  }
  icase_joy_act_clr(game);
}

void icade_opt_chk(gameSystem& game, std::span<const int> item_counts,
                   std::span<const int> elements, std::span<const int> row_types) {
  FollowOptionStep(game, item_counts, elements, row_types);
  if (game.icade_opt_chg_btn == controller_button::kNone || row_types.empty()) return;
  if (const int row = LocateOption(game.icade_opt_chg_num, item_counts).y; row >= 0)
    AssignButton(game, row, elements, row_types);
}

void selOpt_selOptNum_set(gameSystem& game, int option, int base, std::span<const int> item_counts,
                          std::span<const int> elements) {
  auto& app = game.gameLibWork;
  const auto [item, row] = LocateOption(option, item_counts);
  // A number past the last item leaves the selection as it was.
  if (row < 0) return;
  app.selOptIdx = row;
  app.selOptNum = item;
  app.selOpt = elements[row] - base;
}

int icade_col_par_get(gameSystem& game) {
  return b_icade_col_par_get_sub(2, game.gameLibWork.sysTim);
}
int b_icade_col_par_get(gameSystem& game) { return icade_col_par_get(game); }
int GetActiveRGB(gameSystem& game) { return icade_col_par_get(game); }
int b_icade_col_par_get_sub(int wait, int time) { return RampAt(b_col_par_tbl, wait, time); }
int b_up_icade_col_par_get_sub(int wait, int time) { return RampAt(b_up_col_par_tbl, wait, time); }

int icade_fnt_col_get(gameSystem& game) {
  constexpr std::array<int32_t, 18> kGreys = {255, 240, 224, 208, 192, 176, 160, 144, 128,
                                              128, 144, 160, 176, 192, 208, 224, 240, 255};
  // The factor repeats the level in three bytes: 128, or 0x80, gives 0x808080.
  return RampAt(kGreys, 1, game.gameLibWork.sysTim) * 0x010101;
}

void xplay_ctrl(gameSystem& game) {
  if (game.xplay_flg) {
    // Polls on each 30th call; the calls in between leave the count and the saved setting alone.
    if (++game.xplay_chk_cnt < kSlideOutPollFrames) return;
    game.xplay_chk_cnt = 0;
    game.icade_btn_on_cnt = xplay_key_chk(game) ? kSlideOutActive : 0;
  }
  game.gameLibWork.sys_save[sys::kKeyCursor] = game.icade_btn_on_cnt > 0;
}

void xplay_ctrl_init(gameSystem& game) { game.xplay_flg = xplay_chk(game); }
int xplay_chk(gameSystem& /*game*/) { return Binding::xplay_chk(); }
int xplay_key_chk(gameSystem& /*game*/) { return Binding::xplay_key_chk(); }

bool xplay_key_down_chk(int key_code) {
  // The range is tested before the cast, so a code outside engine::Key does not reach KeyDown.
  return key_code >= 0 && key_code < static_cast<int>(engine::Key::kCount) &&
         engine::KeyDown(static_cast<engine::Key>(key_code));
}

}  // namespace cathedrion
