#pragma once

#include <cstdint>
#include <span>

#include "platform/input/input_tables.h"

// The controller: twelve logical buttons, fed by pads and the keyboard.
namespace cathedrion {

struct gameSystem;

// Forgets every held button.
void icade_init(gameSystem& game);
// Takes this frame's first event.
void icade_key_event_chk(gameSystem& game);
// Presses or releases the button whose bit is `button_bit`.
void icade_setState(gameSystem& game, bool state, int button_bit);
void icade_buttonDown(gameSystem& game, int button_bit);
void icade_buttonUp(gameSystem& game, int button_bit);
// Releases the buttons whose release was lost behind another event.
void icade_key_err_release_chk(gameSystem& game);
// Whether a direction is held.
bool icade_move_key_on(gameSystem& game);

// The first row of `icade_key_code_tbl` whose event has happened, or -1.
int icade_key_idx_get(gameSystem& game);
// The logical button of a row.
int icade_key_code_idx_get(gameSystem& game, int row);
// The first row of an `event_code::`, or -1.
int icade_key_code_tbl_idx_get(int code);
// Whether the source of an `event_code::` went down, went up, or is held.
bool key_code_event_down_chk(gameSystem& game, int code);
bool key_code_event_up_chk(gameSystem& game, int code);
bool key_code_event_now_chk(gameSystem& game, int code);

// The keys of `button`, or of controller_button::kAll, if held. Back and menu are only noted.
int64_t icade_joy_data_get(gameSystem& game, int button);
// The action of a button in this frame.
int64_t icase_joy_act_chk(gameSystem& game, int button);
// Gives a button that waits to be asked its action `type`, 0 or 1, for this frame.
void icase_joy_act_req_set(gameSystem& game, int button, int type);
// The same for the button of an `event_code::`.
void xplay_btn_act_req(gameSystem& game, int code, int type);
// Drops those requests.
void icase_joy_act_clr(gameSystem& game);

// Whether a slot of the button assignment is empty.
bool icade_btn_data_init_chk(gameSystem& game);
// Stores the default assignment.
void icade_btn_data_init(gameSystem& game);
// Gives each button the action of its slot.
void icade_joy_data_work_set(gameSystem& game);

// The controller screen's step. For each of its rows: the number of items, the element of
// `sys_save`, and its type (1 for a button assignment; may be empty).
void icade_opt_chk(gameSystem& game, std::span<const int> item_counts,
                   std::span<const int> elements, std::span<const int> row_types);
// Finds item `option` among those rows: sets `selOptIdx`, `selOptNum` and `selOpt`.
void selOpt_selOptNum_set(gameSystem& game, int option, int base, std::span<const int> item_counts,
                          std::span<const int> elements);

// The pulsing brightness of the cursor, in percent.
int icade_col_par_get(gameSystem& game);
int b_icade_col_par_get(gameSystem& game);
int GetActiveRGB(gameSystem& game);
// The pulse, and the rise, at `time` with `wait` frames to a step.
int b_icade_col_par_get_sub(int wait, int time);
int b_up_icade_col_par_get_sub(int wait, int time);
// The pulsing grey of the text under the cursor.
int icade_fnt_col_get(gameSystem& game);

// Switches sys::kKeyCursor on with the first pad button, and off after a touch.
void xplay_ctrl(gameSystem& game);
// Notes whether the device has slide-out game keys.
void xplay_ctrl_init(gameSystem& game);
// Whether it has them, and whether they are out.
int xplay_chk(gameSystem& game);
int xplay_key_chk(gameSystem& game);
// Whether the `engine::Key` of that number went down.
bool xplay_key_down_chk(int key_code);

// Hooks that this platform leaves empty.
constexpr bool Input_GetKeyDown(int /*key_code*/) { return false; }
constexpr int iphone_game_controller_ctrl() { return -1; }

}  // namespace cathedrion
