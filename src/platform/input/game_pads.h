#pragma once

#include <string>

#include "platform/input/hard_keys.h"
#include "platform/input/key_ids.h"

namespace cathedrion {

struct gameSystem;

// What goes before the names of pad controls; empty where the keyboard stands in for them.
const std::string& GetPlatformPrefix(gameSystem& game);
// Whether a `pad_input::` is held, went down or went up.
bool Input_GetButton(gameSystem& game, int button);
bool Input_GetButtonDown(gameSystem& game, int button);
bool Input_GetButtonUp(gameSystem& game, int button);
// The left stick, -1 to 1, with right and up positive.
float get_ana_key_x(gameSystem& game);
float get_ana_key_y(gameSystem& game);
// Reads the stick or the direction pad into `real_ana_key`. True while A is held and the stick
// rests.
bool ReadPadDirections(gameSystem& game);
// The direction keys for an angle in 4096ths of a turn, clockwise from where "right" begins.
int64_t DirectionOfAngle(int angle);

// Whether keys or a pad drive the game, so that screens show their cursor.
bool IsKeyPad(gameSystem& game);

constexpr int kKeepOffset = 9999;
// Moves the on-screen pad; kKeepOffset leaves a coordinate as it is.
void key_pos_chg(gameSystem& game, int ofx, int ofy);
// Writes such an offset to the system save.
void key_pos_save(gameSystem& game, int x, int y);
// Switches between walking by taps and by the on-screen pad when that button is tapped.
void pad_chg_chk(gameSystem& game);

// How far along a bar the finger on a gauge is, 0 to `dist`: across with `mode`, else down.
int get_analog_item_bar_cur_pos(gameSystem& game, int start, int dist, int mode, int gauge);
// The first row to show, of `count` with `shown` on a page, for such a position.
int analog_item_start_idx_move(int position, int dist, int count, int shown);

}  // namespace cathedrion
