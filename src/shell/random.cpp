/*
 * Steps one of two xorshift128 channels, each held as four words in RandomState, and cuts the new
 * word down to the range asked for. General draws change memory alone, while srnd_i copies the
 * gacha channel into the system save after each of its draws. The set_seed overloads all end in
 * the one that takes four words, which leaves the save alone; SeedGachaChannel adds that copy and
 * RestoreGachaChannel reads it back.
 */
#include "shell/random.h"

#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// Guards the two-element arrays of RandomState: an index that fails here must not reach
// StepChannel.
bool IsRandomChannel(int idx) {
  return idx == random_channel::kGeneral || idx == random_channel::kGacha;
}

int64_t StepChannel(RandomState& state, int idx) {
  const uint64_t x = state.srnd_x[idx];
  const uint64_t w = state.srnd_w[idx];
  // The words are 32-bit values in 64-bit fields, so the cast drops what the shift pushes past bit
  // 31. With x at 1 and w at 0, t is 2049 and the new w is 2049 ^ 8 = 2057.
  const uint64_t t = x ^ static_cast<uint32_t>(x << 11);
  state.srnd_x[idx] = state.srnd_y[idx];
  state.srnd_y[idx] = state.srnd_z[idx];
  state.srnd_z[idx] = state.srnd_w[idx];
  state.srnd_w[idx] = static_cast<int64_t>(t ^ ((t >> 8) & 0xFFFFFF) ^ w ^ ((w >> 19) & 0x1FFF));
  return state.srnd_w[idx];
}

int64_t Scramble(int64_t word) { return static_cast<uint32_t>((word ^ (word >> 30)) * 1812433253); }

void StoreGachaChannel(GameLib& app) {
  int element = sys::kGachaRandom;
  for (const auto* words : {&app.srnd_x, &app.srnd_y, &app.srnd_z, &app.srnd_w}) {
    bdat_set(app.sys_save, element, static_cast<int32_t>((*words)[random_channel::kGacha]), 4);
    element += 4;
  }
}

}  // namespace

int32_t srnd(gameSystem& game) {
  return static_cast<int32_t>(StepChannel(game.gameLibWork, random_channel::kGeneral) & 0x7FFFFFFF);
}

int32_t srnd_i(gameSystem& game, int64_t max) {
  return srnd_i(game, random_channel::kGeneral, max);
}

int32_t srnd_i(gameSystem& game, int idx, int64_t max) {
  if (!IsRandomChannel(idx)) return 0;
  const int64_t word = StepChannel(game.gameLibWork, idx);
  if (idx == random_channel::kGacha) StoreGachaChannel(game.gameLibWork);
  return static_cast<int32_t>(SafeMod(word, max));
}

void set_seed(gameSystem& game, int idx, int32_t seed) {
  // The additions keep the four words from all being zero: seed 0 gives x = 0 but y = 1.
  const int64_t x = Scramble(seed);
  const int64_t y = Scramble(x) + 1;
  const int64_t z = Scramble(y) + 2;
  set_seed(game, idx, x, y, z, Scramble(z) + 3);
}

void set_seed(gameSystem& game, int idx, int64_t seed_x, int64_t seed_y, int64_t seed_z,
              int64_t seed_w) {
  if (!IsRandomChannel(idx)) return;
  auto& app = game.gameLibWork;
  app.srnd_x[idx] = seed_x;
  app.srnd_y[idx] = seed_y;
  app.srnd_z[idx] = seed_z;
  app.srnd_w[idx] = seed_w;
}

void set_seed(gameSystem& game, std::span<const int64_t, 4> seed) {
  set_seed(game, random_channel::kGeneral, seed[0], seed[1], seed[2], seed[3]);
}

void get_seed(gameSystem& game, std::span<int64_t, 4> ret) {
  const auto& app = game.gameLibWork;
  ret[0] = app.srnd_x[random_channel::kGeneral];
  ret[1] = app.srnd_y[random_channel::kGeneral];
  ret[2] = app.srnd_z[random_channel::kGeneral];
  ret[3] = app.srnd_w[random_channel::kGeneral];
}

void ResetGeneralChannel(gameSystem& game) {
  set_seed(game, random_channel::kGeneral, 123456789, 362436069, 521288629, 88675123);
}

void SeedGachaChannel(gameSystem& game, int32_t seed) {
  set_seed(game, random_channel::kGacha, seed);
  StoreGachaChannel(game.gameLibWork);
}

bool RestoreGachaChannel(gameSystem& game) {
  const auto word = [&](int i) -> int64_t {
    return static_cast<uint32_t>(bdat_get(game.gameLibWork.sys_save, sys::kGachaRandom + 4 * i, 4));
  };
  // From four zero words xorshift yields nothing but zeros, so they are refused and the channel
  // keeps its present state.
  if ((word(0) | word(1) | word(2) | word(3)) == 0) return false;
  set_seed(game, random_channel::kGacha, word(0), word(1), word(2), word(3));
  return true;
}

}  // namespace cathedrion
