#pragma once

namespace cathedrion {

struct gameSystem;

// What a jump would be.
namespace jump_check {
constexpr int kOccupied = -3;
constexpr int kBlocked = -2;
constexpr int kNone = -1;  // and 0
constexpr int kJump = 1;
constexpr int kDrop = 2;

// Whether a result takes the player over the edge: a jump or a drop.
constexpr bool Lands(int result) { return result == kJump || result == kDrop; }
}  // namespace jump_check

// What a throw would come to.
namespace throw_check {
constexpr int kTooShort = -5;
constexpr int kTooHigh = -4;
constexpr int kCliff = -3;
constexpr int kOccupied = -2;
constexpr int kOutside = -1;
constexpr int kLands = 1;
}  // namespace throw_check

// Where a character's x and y are in `ply_act_mov_pos`.
constexpr int LandingIndex(int num) { return num < 2 ? 2 * num + 2 : 0; }

// The jump_check of the player's step to (x, y). With `mode` 0 only down counts, and the landing
// point is stored.
int ply_jump_chk_sub(gameSystem& game, int x, int y, int vec, int mode);
int ply_jump_chk(gameSystem& game, int x, int y, int vec);

// The throw_check of `oya` throwing `num` for `masu` cells; the landing point goes to
// `throw_chk_pos`.
int chr_throw_chk_sub(gameSystem& game, int num, int masu, int ofsy, int oya);

// The same for the player, storing it as the action's.
int chr_throw_chk(gameSystem& game, int num, int masu, int ofsy);

}  // namespace cathedrion
