#pragma once

namespace cathedrion {

struct gameSystem;

// 1 when a slot is in use and not dormant.
int gchr_chk_life(gameSystem& game, int num);

// Puts a character back where it was made.
void gchr_Reset(gameSystem& game, int num);

// Empties every slot for a new map. It follows `gctrl_gchr_init`.
void gchr_init(gameSystem& game);

// Ends every scripted move.
void move_chr_init(gameSystem& game);

// Ages or removes the speech balloons, by a balloon mode.
void fukidasi_ctrl(gameSystem& game, int mode);

// Empties the list of fixed floors.
void kotei_flo_init(gameSystem& game);

// Empties the list of enclosures.
void kakoi_init(gameSystem& game);

// Withdraws the vehicle button.
void ship_btn_ctrl_init(gameSystem& game);

// Empties the queue of pick-up notices.
void eat_data_init(gameSystem& game);

// Empties the queue of quest notices.
void que_data_init(gameSystem& game);

// Empties the queue of role notices.
void UnlockRoleDataInit(gameSystem& game);

// Sets the walking speed for the map and what the player rides.
void CelMoveCntSet(gameSystem& game);
void CelMoveCntSet(gameSystem& game, bool isAirShipMode);

// Whether the player dashes.
bool IsDashShoesOn(gameSystem& game, bool isAirShipMode);

// Whether the player is weighed down.
constexpr bool IsHeavyShoesOn() { return false; }

// By how much the player's box is shorter than a cell.
int PlayerHoseiY(gameSystem& game);

// Whether that applies to a character.
bool isPlayerHoseiY(gameSystem& game, int num);

// The grid on which taps steer the player, in pixels.
int ROUTE_CEL_SIZE(gameSystem& game);

// How far above its box a character is drawn.
constexpr int DispHoseiY = 10;

// Whether that applies to a character.
bool isDispHoseiY(gameSystem& game, int num);

// Advances a character's walking pattern, in every second frame.
void gchr_cnt_ctrl(gameSystem& game, int num);

// The walking set of a party member.
constexpr int get_ply_ptn(int chr) { return chr + 69; }

// Whether a member can warp the party.
constexpr int warp_use_chk(int /*chr*/) { return 0; }

// A sine wave between two sizes at `cntTime` seconds; when that is negative, at the game's time
// (`mode` 0) or the engine's.
float getAmplitude(gameSystem& game, float sizeMin, float sizeMax, float ampTime, int mode,
                   float cntTime);

}  // namespace cathedrion
