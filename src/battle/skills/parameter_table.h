#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/damage_state.h"

namespace cathedrion {

struct gameSystem;

// One of the four parameters that statuses change, with everything that stands for it.
struct Parameter {
  int raise, lower;  // `param_change`s
  int32_t up_bit, down_bit;
  int counter;
  int lowered_pop_up;  // a `damage_kind`
};

inline constexpr Parameter kStrengthParameter = {
    param_change::kStrengthUp, param_change::kStrengthDown, ailment::kStrengthUp,
    ailment::kStrengthDown,    status_counter::kStrength,   damage_kind::kStrengthLowered};
inline constexpr Parameter kSpeedParameter = {param_change::kSpeedUp, param_change::kSpeedDown,
                                              ailment::kSpeedUp,      ailment::kSpeedDown,
                                              status_counter::kSpeed, damage_kind::kSpeedLowered};
inline constexpr Parameter kDefenceParameter = {
    param_change::kDefenceUp, param_change::kDefenceDown, ailment::kDefenceUp,
    ailment::kDefenceDown,    status_counter::kDefence,   damage_kind::kDefenceLowered};
inline constexpr Parameter kMindParameter = {param_change::kMindUp, param_change::kMindDown,
                                             ailment::kMindUp,      ailment::kMindDown,
                                             status_counter::kMind, damage_kind::kMindLowered};
inline constexpr std::array kParameters = {kStrengthParameter, kSpeedParameter, kDefenceParameter,
                                           kMindParameter};

// By how much statuses have changed a battler's parameter.
int16_t& ChangeOf(gameSystem& game, int battler, const Parameter& parameter);

// Multiplies that change. Magic defence goes with mind.
void ScaleChange(gameSystem& game, int battler, const Parameter& parameter, int factor);

}  // namespace cathedrion
