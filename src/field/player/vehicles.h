#pragma once

namespace cathedrion {

struct gameSystem;

// Values of `ship_btn_ctrl_typ`.
namespace vehicle_button {
constexpr int kNone = 0;
constexpr int kGetOff = 1;
constexpr int kAirship = 2;
constexpr int kShip = 3;
}  // namespace vehicle_button

// The world map's characters that are vehicles.
namespace vehicle_slot {
constexpr int kShip = 1;
constexpr int kAirship = 2;
constexpr int kMount = 3;
}  // namespace vehicle_slot

// Their numbers in `world_ride_pos_get`.
namespace vehicle {
constexpr int kShip = 0;
constexpr int kAirship = 1;
}  // namespace vehicle

// Chooses the vehicle button, given the character in front of the player.
void ship_btn_ctrl(gameSystem& game, int tid);

// Boards or leaves a vehicle.
void GetOffShipCtrl(gameSystem& game);

// One frame of the airship's centring, lift-off or landing; false when none runs.
bool StepAirship(gameSystem& game);

// 1 when the ship can put the player down in front of it.
int ship_oriru_chk(gameSystem& game);

// 1 when the airship can land where it is, or with `mode` 2 on the cell under its centre.
int airship_oriru_chk(gameSystem& game, int mode);

// 1 when it can be called here.
int airship_noru_chk(gameSystem& game);

// Chooses the cell that it lands on.
void airship_ori_pos_hosei(gameSystem& game);

// Whether a character is the player, high in the air.
bool airship_top_chk(gameSystem& game, int num);

// 1 when it is parked next to the player.
int IsAirShipRinsetu(gameSystem& game);

// Which airship the party has.
constexpr int airship_typ_get() { return 2; }

// Whether the warp area hit last is one for the airship.
bool isAirShipWorpType(gameSystem& game);

// Notes that the airship has touched one.
void setAirShipWorp2Char(gameSystem& game);

// Whether its warp is being completed.
bool isAirShipWorp2Char(gameSystem& game);

// Forgets both.
void clearAirShipWorp2Char(gameSystem& game);
inline void initAirShipWorp(gameSystem& game) { clearAirShipWorp2Char(game); }

// Completes it: the airship is parked, and the player on foot.
void changeCharAirShipWorp2Char(gameSystem& game);

// 1 when a cell is open sea.
int IsSeaParts(gameSystem& game, int x, int y);

}  // namespace cathedrion
