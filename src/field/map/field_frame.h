#pragma once

namespace cathedrion {

struct gameSystem;

// Whether an event holds the player.
bool Scr_lock_chk(gameSystem& game);

// One frame of the field's logic: the event script, the menus and the characters.
void run_scr(gameSystem& game);

// Draws the field and what lies over it.
void paint_scr(gameSystem& game);

// Turns an event's end code into the next phase.
void game_end_chk(gameSystem& game);

}  // namespace cathedrion
