#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Modes of `spc_key_set`.
namespace slide_request {
constexpr int kStart = 0;
constexpr int kPress = 1;  // starts, stretches or brakes
constexpr int kReset = 2;
constexpr int kStop = 4;
}  // namespace slide_request

// Changes the slide that pressing against a slide cell gives.
void spc_key_set(gameSystem& game, int64_t key, int cnt, int mode);

// 1 while there is one.
int spc_key_info(gameSystem& game);

// Uses up a frame of it: its key, -2 for its last frame, -1 when there is none.
int64_t spc_key_chk(gameSystem& game);

// Ends it.
void spc_key_init(gameSystem& game);

// Starts the count of steps after which it ends over.
void srip_spc_key_set(gameSystem& game);

// Adds `cnt` unit steps in a key's direction.
void spc_key_vect_get(gameSystem& game, int64_t key, int cnt, std::array<int64_t, 2>& _p_vect);

}  // namespace cathedrion
