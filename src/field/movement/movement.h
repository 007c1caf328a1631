#pragma once

namespace cathedrion {

struct gameSystem;

// What a frame of walking comes to.
namespace step_result {
constexpr int kIdle = 0;
constexpr int kArrived = 2;
constexpr int kMoving = 255;
}  // namespace step_result

// Values of a step's `code`, besides the facings.
namespace step_code {
constexpr int kTurnOnly = 0x10;  // added to a facing
constexpr int kHalt = -2;        // any other negative code repeats the last direction
}  // namespace step_code

// Values of a step's `flg`.
namespace step_kind {
constexpr int kPlayer = 0;
constexpr int kObject = 1;
constexpr int kLift = 3;     // passes walls
constexpr int kCarried = 4;  // speed and distance are used as they are
}  // namespace step_kind

// Starts a walking step, or does what its being blocked leads to.
int gctrl_gchr_move(gameSystem& game, int num, int code, int movesize, int flg, int speed);

// Starts a step of a move script, untested when `chrSiz` is above 1.
void gchr_move(gameSystem& game, int num, int code, int movesize, int speed, int chrSiz);

// Brings a party slot's fine position and height level up to date.
void gctrl_play_pos_set(gameSystem& game, int num);

// Clears what lasts for one frame of the field.
void run_scr_work_clr(gameSystem& game);

// Starts a character's event.
bool Scr_event_go_chk(gameSystem& game, int ev_num);

}  // namespace cathedrion
