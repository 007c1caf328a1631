#pragma once

#include <array>
#include <cstdint>

#include "platform/input/input_state.h"

// Turns the device's tilt into direction keys. Nothing delivers readings to it or reads its keys.
namespace cathedrion {

struct gameSystem;

// Dead zones in degrees: the default, and one for each grade of sensor.
constexpr int MIN_DEG_AREAX = 11, MIN_DEG_AREAY = 9;
constexpr int BAD_MIN_DEG_AREAX = 14, BAD_MIN_DEG_AREAY = 14;
constexpr int NOR_MIN_DEG_AREAX = 11, NOR_MIN_DEG_AREAY = 10;
constexpr int MAX_MIN_DEG_AREAX = 8, MAX_MIN_DEG_AREAY = 5;

using TiltAngles = std::array<int16_t, 3>;  // x, y and z in degrees, 0 to 359

// Starts afresh with `asobiy` as the vertical dead zone.
void sys_katamuki_init(gameSystem& game, int asobix, int asobiy);
// Works out this frame's tilt keys.
void sys_katamui_sensor_ctrl(gameSystem& game);
// Stops, and takes a new level attitude from the next readings.
void sys_katamuki_deg_init(gameSystem& game);
// Whether that attitude is still being taken.
bool sys_katamui_sensor_init_chk(gameSystem& game);

// A reading as a turn in each plane of the device.
TiltAngles sys_katamuki_deg_calc(const KATAMUKI& reading);
// The same, turned the other way.
TiltAngles sys_katamuki_deg_calc2(const KATAMUKI& reading);
// The angle of each axis against the horizon.
TiltAngles sys_katamuki_nor_deg_calc(const KATAMUKI& reading);
// The shortest turn from one angle to another, and its size.
int deg_ofs_calc(int from, int to);
int abs_deg_ofs_calc(int from, int to);
// The direction from point 1 to point 2 in radians.
float line_rad_get(float x1, float y1, float x2, float y2);
// Whether the device is held as for play.
bool chk_sensor_deg(const TiltAngles& angles);

}  // namespace cathedrion
