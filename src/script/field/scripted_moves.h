#pragma once

namespace cathedrion {

struct gameSystem;

// Values of `chr_mov_flg`.
namespace move_script {
constexpr int kIdle = 0;
constexpr int kWalking = 1;  // the field is walking a step, and sets kReady when it is done
constexpr int kReady = 2;
}  // namespace move_script

// Runs the move script at `idx` for this frame; true once it has ended.
bool chr_mov_ctrl(gameSystem& game, int idx);
// Stores the place of a character in the party, and the other places, in the work variables.
void set_party_work(gameSystem& game, int top_chr);

}  // namespace cathedrion
