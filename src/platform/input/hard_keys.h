#pragma once

// A cursor that direction keys move over a grid of `GDAT::hard_key_tbl`. `hard_key_now` is the
// button or the party slot under it.
namespace cathedrion {

struct gameSystem;

// Starts on a cell of `table`. A bound of 0 is taken from the table.
void hard_key_init(gameSystem& game, int table, int x, int y, int max_x, int max_y);
// Starts again from the cell that it is on.
void hard_key_reset(gameSystem& game);
// Moves by the repeating direction keys; `movSeFlg` plays the cursor's sound.
void hard_key_ctrl(gameSystem& game, bool movSeFlg);
// Moves one step: 0 up, 1 down, 2 left, 3 right.
void hard_key_cur_move(gameSystem& game, int mode);
// Moves to the first cell that holds `value`.
void hard_key_move(gameSystem& game, int value);
// Follows the link in `hard_key_now`, if it is one, to a button or a party slot.
void hard_key_code_chk(gameSystem& game);
// What the cell at (x, y) resolves to, as the cursor would resolve it; the cursor stays put.
int hard_key_tbl_num_get(gameSystem& game, int x, int y);
// Copies `table` into the working copy, and fills in the party.
void hard_key_tbl_clone(gameSystem& game, int table);

}  // namespace cathedrion
