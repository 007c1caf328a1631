#pragma once

namespace cathedrion {

struct gameSystem;

// Runs the commands of the message's page.
void scr_msg_code_set(gameSystem& game);

// Draws the message's page.
void scr_msg_draw(gameSystem& game);

// Draws the speaker's name plate.
void scr_name_draw(gameSystem& game);

// Draws and times the messages at the top of the screen.
void top_msg_draw(gameSystem& game);

// Forgets earlier taps, and switches the detection of double taps on (1) or off (0).
void double_touch_init(gameSystem& game, int mode);

// Decides which parts of the overlay stay between two pages.
void cptDraw_clr(gameSystem& game, bool bupNotClr);

// Silences the typing of a treasure message.
void checkDisableMessageSound(gameSystem& game);

}  // namespace cathedrion
