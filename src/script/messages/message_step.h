#pragma once

namespace cathedrion {

struct gameSystem;

// As the `mode` of a script's frame: the page is read, but nothing is waited for or decided.
constexpr int kReadOnlyStep = 1;

// One frame of the script, with the keys hidden that a message must not see yet.
int scr_go(gameSystem& game, int mode);

// One frame of the open message.
int StepMessage(gameSystem& game, int mode);

// Whether the open message may be skipped.
bool scr_skip_chk(gameSystem& game);

// Whether scripted moves hold the message; one that leads into an event does not.
bool AreMovesPending(gameSystem& game);

// Turns the page. After the last one it closes the message and the event.
void next_msg_set(gameSystem& game);

// Ends the event of a message that a choice or a jump has looked for in vain, as its end would, at
// once: with nothing left to read and no wait, the message step would not run again to end it.
void CloseMissingMessage(gameSystem& game);

// Carries out the jump that the page has asked for, if any.
void msg_jmp_chk(gameSystem& game);

// Whether a character whose place is saved has moved since the last save.
bool sp_chr_save_chk(gameSystem& game);

}  // namespace cathedrion
