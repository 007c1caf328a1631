/*
 * Turns the device's attitude into direction keys by comparing the latest reading with a stored
 * level one. After sys_katamuki_init or sys_katamuki_deg_init, ten calls of
 * sys_katamui_sensor_ctrl that find sensor_data_in set only take the level; later calls measure
 * the turn away from it and set katamuki_key. The level reading and its countdown are in
 * sys_katamuki, the angles, dead zones and resulting keys in katamuki_key_work.
 */
#include "platform/input/tilt.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kNoReading = 9999;
constexpr int kSettlingFrames = 10;

// Truncating to thousandths first makes components below 0.001 count as zero, so noise around zero
// cannot swing the angle. Adding 180 moves the result of atan2 into 0 to 359: 0 against 1 gives
// 180, not 0.
int16_t TiltAngle(float opposite, float adjacent) {
  const float radians = std::atan2(std::trunc(opposite * 1000), std::trunc(adjacent * 1000));
  return static_cast<int16_t>((static_cast<int>(radians * 180 / std::numbers::pi_v<float>) + 180) %
                              360);
}

void StoreAngles(const TiltAngles& angles, int16_t& x, int16_t& y, int16_t& z) {
  x = angles[0];
  y = angles[1];
  z = angles[2];
}

void ForgetReading(KATAMUKI& reading) {
  reading.x = kNoReading;
  reading.init_wait = kSettlingFrames;
}

// Base, current and moved angles all get the same values, so the turn is zero right afterwards.
// init_wait is carried over, or the countdown would be lost.
void TakeAsLevel(gameSystem& game) {
  KATAMUKI_KEY& work = game.katamuki_key_work;
  const KATAMUKI& latest = game.sys_now_katamuki;
  game.sys_katamuki = {latest.x, latest.y, latest.z, game.sys_katamuki.init_wait};
  game.dxyz = sys_katamuki_deg_calc(latest);
  StoreAngles(game.dxyz, work.base_degx, work.base_degy, work.base_degz);
  StoreAngles(game.dxyz, work.now_degx, work.now_degy, work.now_degz);
  StoreAngles(game.dxyz, work.mv_degx, work.mv_degy, work.mv_degz);
  StoreAngles(sys_katamuki_nor_deg_calc(latest), work.nor_degx, work.nor_degy, work.nor_degz);
}

// The dead zones are met, not passed: a turn of no size within a dead zone of none sets no
// direction but still stores its size. The sideways one is kept in hundredths of a degree, since
// it widens by a fifth while up or down is set.
void DeriveTiltKeys(KATAMUKI_KEY& work) {
  int sideways_dead_zone = work.key_asobix * 100;
  if (const int pitch = deg_ofs_calc(work.now_degz, work.base_degz);
      std::abs(pitch) >= work.key_asobiy) {
    work.katamuki_power_up_down = std::abs(pitch);
    if (pitch != 0) {
      work.katamuki_key |= pitch < 0 ? _KEY_DIR_UP : _KEY_DIR_DOWN;
      sideways_dead_zone = work.key_asobix * 120;
    }
  }
  // With key_asobix at 11, a roll of 11 degrees is enough on its own (1100 against 1100), but 14
  // are needed while up or down is set (1320).
  if (const int roll = deg_ofs_calc(work.now_degx, work.base_degx);
      std::abs(roll) * 100 >= sideways_dead_zone) {
    work.katamuki_power_right_left = std::abs(roll);
    if (roll != 0) work.katamuki_key |= roll < 0 ? _KEY_DIR_LEFT : _KEY_DIR_RIGHT;
  }
}

}  // namespace

void sys_katamuki_init(gameSystem& game, int /*asobix*/, int asobiy) {
  ForgetReading(game.sys_katamuki);
  KATAMUKI_KEY& work = game.katamuki_key_work = {};
  work.key_asobiy = asobiy;
  work.katamuki_key_pos.z = work.katamuki_key_pos_old.z = kNoReading;
  sys_katamui_sensor_ctrl(game);
}

void sys_katamui_sensor_ctrl(gameSystem& game) {
  KATAMUKI_KEY& work = game.katamuki_key_work;
  work.katamuki_key = 0;
  if (!game.sensor_data_in) return;

  const bool settling = sys_katamui_sensor_init_chk(game);
  // While settling, each reading replaces the level, so the last of them is the one that stays.
  if (settling || game.sys_katamuki.x == kNoReading) TakeAsLevel(game);
  if (settling) {
    --game.sys_katamuki.init_wait;
    return;
  }
  game.dxyz = sys_katamuki_deg_calc(game.sys_now_katamuki);
  StoreAngles(game.dxyz, work.now_degx, work.now_degy, work.now_degz);
  DeriveTiltKeys(work);
}

// Unlike sys_katamuki_init this keeps the dead zones. Until sensor_data_in is set again,
// sys_katamui_sensor_ctrl only clears the keys.
void sys_katamuki_deg_init(gameSystem& game) {
  game.sensor_data_in = 0;
  ForgetReading(game.sys_katamuki);
}

bool sys_katamui_sensor_init_chk(gameSystem& game) { return game.sys_katamuki.init_wait > 0; }

TiltAngles sys_katamuki_deg_calc(const KATAMUKI& reading) {
  return {TiltAngle(reading.x, reading.z), TiltAngle(reading.x, reading.y),
          TiltAngle(reading.y, reading.z)};
}

TiltAngles sys_katamuki_deg_calc2(const KATAMUKI& reading) {
  return {TiltAngle(reading.z, reading.x), TiltAngle(reading.y, reading.x),
          TiltAngle(reading.z, reading.y)};
}

TiltAngles sys_katamuki_nor_deg_calc(const KATAMUKI& reading) {
  return {TiltAngle(reading.x, std::hypot(reading.y, reading.z)),
          TiltAngle(reading.y, std::hypot(reading.x, reading.z)),
          TiltAngle(reading.z, std::hypot(reading.x, reading.y))};
}

// The result runs from -179 to 180. From 350 to 10 is 20, from 10 to 350 is -20; the second modulo
// keeps negative differences in range.
int deg_ofs_calc(int from, int to) {
  const int turn = ((to - from) % 360 + 360) % 360;
  return turn > 180 ? turn - 360 : turn;
}

int abs_deg_ofs_calc(int from, int to) { return std::abs(deg_ofs_calc(from, to)); }

float line_rad_get(float x1, float y1, float x2, float y2) { return std::atan2(y2 - y1, x2 - x1); }

bool chk_sensor_deg(const TiltAngles& angles) {
  const auto [x, y, z] = angles;
  return (x < 91 || x > 269) && z >= 30 && z <= 70 && (y < 46 || y > 294);
}

}  // namespace cathedrion
