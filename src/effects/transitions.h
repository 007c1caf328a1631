#pragma once

namespace cathedrion {

struct gameSystem;

// Kinds of transition, as `efe_draw_flg` holds them.
namespace transition {
constexpr int kFadeIn = 13;
constexpr int kFadeOut = 14;
constexpr int kEnded = 0x80;  // added to the kind once it has run
}  // namespace transition

// Draws the running screen transitions.
void efe_draw(gameSystem& game);

// Starts transition `flg`, lasting 2 * `time` steps; `spd` and `bg` are its parameters.
void efe_set(gameSystem& game, int flg, int time, int spd, int bg, int key_wait);

// One step of the transitions; true when one has just ended.
bool disp_efe_ctrl(gameSystem& game);

}  // namespace cathedrion
