#pragma once

namespace cathedrion {

struct gameSystem;

// The move slot that drives a character, or -1.
int move_chr_chk(gameSystem& game, int num);

// 1 while a fade of the slot runs; with `isAsync`, only one that holds the move.
int move_char_exec_chk(gameSystem& game, int moveChrIdx, int num, bool isAsync);

// One frame of that fade.
void move_char_exec(gameSystem& game, int moveChrIdx, int num);

// One frame of walking to the target. Answers with a step_result.
int gchr_move_add(gameSystem& game, int num);

// For a character that has arrived: waits, starts the next step, or ends the move.
void ControlMoveSteps(gameSystem& game, int slot, int num);

// Ends the move of a character or of the view.
void move_chr_kill(gameSystem& game, int num);

// Frees a move slot, with the fades it still runs, so that the next move there starts plain.
void FreeMoveSlot(gameSystem& game, int slot);

// Makes a looping move end where the character is.
void move_lop_end_set(gameSystem& game, int num);

// Starts a gradual turn; false when the facing is to be taken at once.
bool SetMukiHokan(gameSystem& game, int num, int moveChrIdx, int muki, int wait);

// Gives the remaining steps the character's present height level.
void resetCharMoveHeight(gameSystem& game, int num, int moveChrIdx);

// Undoes all that moves have done to a character's look.
void clearEffectMoveChar(gameSystem& game, int num);

// Whether a message's moves hold the player.
bool move_play_chk(gameSystem& game, int num);

// Whether a character moves while a message waits.
bool move_char_chk(gameSystem& game, int num);

// Whether the move script's step is this character's; notes when it is done.
bool chr_mov_code_get(gameSystem& game, int num);

}  // namespace cathedrion
