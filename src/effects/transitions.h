#pragma once

namespace cathedrion {

struct gameSystem;

// Kinds of transition, as `efe_draw_flg` holds them.
namespace transition {
constexpr int kDarken = 6;
constexpr int kIrisOpen = 11;
constexpr int kFadeIn = 13;
constexpr int kFadeOut = 14;
constexpr int kEnded = 0x80;  // added to the kind once it has run
}  // namespace transition

// Steps of a warp's transition, as `efe_wait_pha` holds them.
namespace warp_transition {
constexpr int kIdle = 0;
constexpr int kClosing = 1;
constexpr int kArrived = 2;  // the screen is covered, and waits to be opened
constexpr int kOpening = 3;
}  // namespace warp_transition

// Draws the running screen transitions.
void efe_draw(gameSystem& game);

// Starts transition `flg`, lasting 2 * `time` steps; `spd` and `bg` are its parameters.
void efe_set(gameSystem& game, int flg, int time, int spd, int bg, int key_wait);

// One step of the transitions; true when one has just ended.
bool disp_efe_ctrl(gameSystem& game);

}  // namespace cathedrion
