#pragma once

#include <cstdint>
#include <span>

// The numbered record files of the data folder.
namespace cathedrion {

struct gameSystem;

namespace record {
constexpr int kSystem = 0;
constexpr int kPremium = 6;
}  // namespace record

// Writes the first `len` bytes of `data` as a record. Returns `len`, or -1 when that fails.
int setRecord(gameSystem& game, int num, std::span<const int8_t> data, int len);
// Reads at most `len` bytes of a record. Returns their number, or -1 when that fails.
int getRecord(gameSystem& game, int num, std::span<int8_t> data, int len);

}  // namespace cathedrion
