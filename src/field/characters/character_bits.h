#pragma once

#include <cstdint>

// Bits of `gchr_flg`.
namespace cathedrion::chr_bit {

constexpr int32_t kExists = 0x1;          // the slot is in use
constexpr int32_t kStepsHeld = 0x2;       // starts no new step
constexpr int32_t kDormant = 0x10;        // keeps its slot, but is not alive
constexpr int32_t kAnimationHeld = 0x40;  // its walking pattern stands still
constexpr int32_t kFacingHeld = 0x80;     // neither steps nor talkers turn it
constexpr int32_t kPoseHeld = kAnimationHeld | kFacingHeld;
constexpr int32_t kScripted = 0x40000;          // a move script walks it
constexpr int32_t kStartsNoEvent = 0x20000000;  // as an opened box

}  // namespace cathedrion::chr_bit
