#include "script/field/vehicle_marks.h"

#include "data/shell_script_tables.h"
#include "field/map/map_info.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kParkedVehicleCount = 3;

// The x and y variables of each vehicle, then the flag of each one's facing.
constexpr std::array<int16_t, 9> world_ride_pos_idx_tbl = {
    var::kShipX,           var::kShipY, var::kAirshipX, var::kAirshipY, 28, 30, 1567,
    flag::kVehicle2Facing, 1570};

bool IsInMainWorld(gameSystem& game) { return get_now_world_sub(game, -1) < 1; }

// The flag that keeps whether the vehicle of `mode` is on the world map, or -1.
int RideFlag(gameSystem& game, int mode) {
  return IsInMainWorld(game) ? NamedElement(world_ride_map_flg_idx_tbl, mode) : kNoElement;
}

// The element that keeps what `pos_mode` says of vehicle `mode`, or -1.
int ParkingElement(gameSystem& game, int mode, int pos_mode) {
  if (mode < 0 || mode >= kParkedVehicleCount || !IsInMainWorld(game)) return kNoElement;
  return NamedElement(world_ride_pos_idx_tbl, pos_mode == vehicle_mark::kFacing
                                                  ? 2 * kParkedVehicleCount + mode
                                                  : 2 * mode + pos_mode);
}

}  // namespace

int NamedElement(std::span<const int16_t> table, int entry) {
  return entry >= 0 && entry < std::ssize(table) ? table[entry] : kNoElement;
}

void world_ride_pos_set(gameSystem& game, int mode, int pos_mode, int value) {
  auto& app = game.gameLibWork;
  const int element = ParkingElement(game, mode, pos_mode);
  if (element == kNoElement) return;
  if (pos_mode == vehicle_mark::kFacing) {
    app.scr_flg[element] = static_cast<int8_t>(value);
  } else {
    app.scr_hensu[element] = static_cast<int16_t>(value);
  }
}

int world_ride_pos_get(gameSystem& game, int mode, int pos_mode) {
  const auto& app = game.gameLibWork;
  const int element = ParkingElement(game, mode, pos_mode);
  if (element == kNoElement) return 0;
  return pos_mode == vehicle_mark::kFacing ? app.scr_flg[element] : app.scr_hensu[element];
}

void world_flg_ride_map_set(gameSystem& game, int mode, int value) {
  if (const int flag = RideFlag(game, mode); flag != kNoElement)
    game.gameLibWork.scr_flg[flag] = static_cast<int8_t>(value);
}

int world_flg_ride_map_get(gameSystem& game, int mode) {
  const int flag = RideFlag(game, mode);
  return flag == kNoElement ? 0 : game.gameLibWork.scr_flg[flag];
}

}  // namespace cathedrion
