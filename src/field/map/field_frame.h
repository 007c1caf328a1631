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

// Fills the screen with the colour of a map change.
void FillBlankScreen(gameSystem& game);

// Makes the next creation of the player an arrival by warp, and drops the route.
void worp_char_make_set(gameSystem& game);

// Notes whether the airship arrives by a warp.
void checkAirShipWorp2Char(gameSystem& game);

// Applies a map's one-shot entry event, and forgets it.
void checkMapInEveTyp(gameSystem& game, int mapNum);

// Screens that the game does not have.
inline void share_draw() {}
inline void menu_share_init() {}
inline void menu_share_ctrl() {}
inline void menu_share_draw() {}
inline void world_map_draw_init() {}
inline void world_map_draw() {}
inline void world_map_ctrl() {}
inline void tougijyou_ctrl() {}

}  // namespace cathedrion
