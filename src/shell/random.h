#pragma once

#include <cstdint>
#include <span>

// All of the game's randomness: xorshift128 on two channels.
namespace cathedrion {

struct gameSystem;

namespace random_channel {
constexpr int kGeneral = 0;  // starts from the same words on every run
constexpr int kGacha = 1;    // kept in the system save, so that loading a slot cannot rewind it
}  // namespace random_channel

// The next number of the general channel, 0 to 2,147,483,647.
int32_t srnd(gameSystem& game);

// The next word of the general channel modulo `max`; the word itself when `max` is 0.
int32_t srnd_i(gameSystem& game, int64_t max);

// The same from channel `idx`; 0 when there is no such channel.
int32_t srnd_i(gameSystem& game, int idx, int64_t max);

// Seeds channel `idx` from one number.
void set_seed(gameSystem& game, int idx, int32_t seed);

// Sets the four words of channel `idx`.
void set_seed(gameSystem& game, int idx, int64_t seed_x, int64_t seed_y, int64_t seed_z,
              int64_t seed_w);

// Sets and reads the four words of the general channel.
void set_seed(gameSystem& game, std::span<const int64_t, 4> seed);
void get_seed(gameSystem& game, std::span<int64_t, 4> ret);

// Puts the general channel at the words that every run starts from.
void ResetGeneralChannel(gameSystem& game);

// Seeds the gacha channel and copies it into the system save.
void SeedGachaChannel(gameSystem& game, int32_t seed);

// Takes the gacha channel from the system save. False when that holds only zeros.
bool RestoreGachaChannel(gameSystem& game);

}  // namespace cathedrion
