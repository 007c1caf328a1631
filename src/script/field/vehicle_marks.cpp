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

bool HasRideFlag(gameSystem& game, int mode) {
  return mode >= 0 && mode < std::ssize(world_ride_map_flg_idx_tbl) && IsInMainWorld(game);
}

}  // namespace

void world_ride_pos_set(gameSystem& game, int mode, int pos_mode, int value) {
  auto& app = game.gameLibWork;
  if (mode < 0 || mode >= kParkedVehicleCount || !IsInMainWorld(game)) return;
  if (pos_mode == vehicle_mark::kFacing) {
    app.scr_flg[world_ride_pos_idx_tbl[2 * kParkedVehicleCount + mode]] =
        static_cast<int8_t>(value);
  } else {
    app.scr_hensu[world_ride_pos_idx_tbl[2 * mode + pos_mode]] = static_cast<int16_t>(value);
  }
}

int world_ride_pos_get(gameSystem& game, int mode, int pos_mode) {
  const auto& app = game.gameLibWork;
  if (mode < 0 || mode >= kParkedVehicleCount || !IsInMainWorld(game)) return 0;
  return pos_mode == vehicle_mark::kFacing
             ? app.scr_flg[world_ride_pos_idx_tbl[2 * kParkedVehicleCount + mode]]
             : app.scr_hensu[world_ride_pos_idx_tbl[2 * mode + pos_mode]];
}

void world_flg_ride_map_set(gameSystem& game, int mode, int value) {
  if (!HasRideFlag(game, mode)) return;
  game.gameLibWork.scr_flg[world_ride_map_flg_idx_tbl[mode]] = static_cast<int8_t>(value);
}

int world_flg_ride_map_get(gameSystem& game, int mode) {
  return HasRideFlag(game, mode) ? game.gameLibWork.scr_flg[world_ride_map_flg_idx_tbl[mode]] : 0;
}

}  // namespace cathedrion
