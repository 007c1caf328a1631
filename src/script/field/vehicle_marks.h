#pragma once

#include <cstdint>
#include <span>

namespace cathedrion {

struct gameSystem;

// What `world_ride_pos_set` stores about a vehicle.
namespace vehicle_mark {
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kFacing = 2;
}  // namespace vehicle_mark

// A table of save elements names none with -1.
constexpr int kNoElement = -1;

// The save element that entry `entry` of such a table names; -1 for an entry beyond it.
int NamedElement(std::span<const int16_t> table, int entry);

// Vehicles stay behind in the main world: in another one, these store nothing and read 0.

// Stores where vehicle `mode` (0 to 2) is parked, or the way it faces.
void world_ride_pos_set(gameSystem& game, int mode, int pos_mode, int value);
// Reads it back.
int world_ride_pos_get(gameSystem& game, int mode, int pos_mode);
// Stores whether the vehicle of a `ride` kind is on the world map.
void world_flg_ride_map_set(gameSystem& game, int mode, int value);
// Whether it is.
int world_flg_ride_map_get(gameSystem& game, int mode);

}  // namespace cathedrion
