#pragma once

#include <cstdint>

#include "platform/input/input_state.h"

// The pad cursor: a highlight that moves between the soft keys that have a request number.
namespace cathedrion {

struct gameSystem;

// The bit of a `key_tag::` in `tag_typ_flg`.
constexpr int TagBit(int tag) { return 1 << (tag & 31); }

// Sorts the last frame's keys into rows and columns, and serves a request to place the cursor.
void check_dim_key_get(gameSystem& game);
// Moves the cursor, and turns the controller's buttons into keys.
void dim_key_move_ctrl(gameSystem& game);
// Both of those.
void icade_key_ctrl(gameSystem& game);
// The slot that follows `slot` in reading order, the first for -1; -1 after the last.
int chk_dim_near_idx(gameSystem& game, int slot);
// Moves the cursor one step, wrapping round.
void dim_key_csr_move(gameSystem& game, int addx, int addy);

// What `sys_key_chk` does.
namespace key_action {
constexpr int kTap = 1;
constexpr int kNone = 2;
constexpr int kHold = 3;
}  // namespace key_action

// Presses the keys with a request number that lie at a point.
void sys_key_chk(gameSystem& game, int x, int y, int action);
// Grows those keys into the room between them.
void sys_key_resize(gameSystem& game);

// The slot in a cell of the grid, or -1.
int KeyInCell(const gameSystem& game, int column, int row);
// Its request number, or -1.
int icade_pos_num_get(gameSystem& game, int column, int row);
// The request number under the cursor, or -1.
int check_dim_csr_idx(gameSystem& game);
// Makes the request number in a cell the selection, -1 for a cell that holds no key.
void icade_csr_move_num_set(gameSystem& game, int column, int row, bool with_sound);

// Asks for the cursor on request number `num` after `wait` frames; -1 waits for the first keys.
void check_dem_key_csr_pos_set(gameSystem& game, int num, int wait);
// Selects `num`, and asks for the cursor on it.
void icade_key_csr_set(gameSystem& game, int num);
// The selection; `num` is selected first if there is none.
int icade_key_csr_get(gameSystem& game, int num);
// Selects nothing.
void icade_key_csr_init(gameSystem& game);

// Empty the grid: at start-up, at shut-down, and before it is built.
void dim_key_work_init(gameSystem& game);
void dim_key_work_free(gameSystem& game);
void check_dim_key_init(gameSystem& game);
// Puts the cursor in the first cell, with no request pending.
void check_dim_key_csr_init(gameSystem& game);
// The same, and forgets the step and the confirm button.
void dim_key_reset(gameSystem& game);

// Whether free key `idx`, 0 to 30, is held without being tapped.
bool IsKeyIdxOshikomi(gameSystem& game, int idx);

// The `button_state::` of a logical button; -1 stands for the one set last, or for all of them.
void SetSysKeyFlg(gameSystem& game, int button, int value);
int GetSysKeyFlg(gameSystem& game, int button);
void InitSysKeyFlg(gameSystem& game);

// The keys of the screen's direction buttons, among `tag_bits`, whose direction is held.
int64_t dim_key_tag_dir_btn_get(gameSystem& game, int tag_bits);
// Reports the direction of the step, and taps the screen's button for it.
void btntrg_tag_typ_set(gameSystem& game);
// The bit of the first key with that tag that the cursor can reach, or 0.
int64_t dim_key_tag_joy_get(gameSystem& game, int tag);
// The first slot with a request number whose `field` is `value`, or -1.
int sys_button_key_idx_get(gameSystem& game, int32_t SoftKey::*field, int value);

}  // namespace cathedrion
