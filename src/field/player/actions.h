#pragma once

namespace cathedrion {

struct gameSystem;

// Values of `ply_efe_num`.
namespace player_effect {
constexpr int kHovering = 1;
constexpr int kVanishing = 3;
constexpr int kVanished = 4;
constexpr int kKeptOverWarps = 5;
}  // namespace player_effect

// In `continue_flg`: a change of character waits for the partner's map.
constexpr int kSwitchAcrossMaps = 2;

// Values of `ply_act_flg`, and what `ply_act_init` starts.
namespace player_action {
constexpr int kNone = -1;
constexpr int kThrow = 4;
constexpr int kVerticalJump = 6;
constexpr int kHorizontalJump = 7;
constexpr int kJump = 10;
constexpr int kLift = 11;
}  // namespace player_action

// What `ply_status_chk` asks.
namespace status_test {
constexpr int kCarrying = 0;
constexpr int kCarriesPartner = 1;
constexpr int kCarriesObject = 2;
constexpr int kSeparate = 3;
constexpr int kLinked = 4;
}  // namespace status_test

// Starts an action.
void ply_act_init(gameSystem& game, int num, int act);

// One frame of it; 0 while it runs.
int ply_act_go(gameSystem& game, int num);

// Ends it.
void ply_act_end(gameSystem& game, int num);

// Answers a status_test.
bool ply_status_chk(gameSystem& game, int flg);

// Forgets the last jump and throw.
void ply_status_init(gameSystem& game);

// Stores a party slot's hit points and, for a separate partner, its place.
void ply_status_set(gameSystem& game, int pidx);

// Hands control to the partner.
void ply_main_chg(gameSystem& game);

// Counts the first two members' field statuses down.
void chk_ply_spc_ctrl(gameSystem& game);

// The companion's slot, or 0.
int ply_npc_get(gameSystem& game);

// Whether there is one.
bool ply_npc_chk(gameSystem& game);

// Whether it may act.
bool ply_npc_act_chk(gameSystem& game);

// Gives a character a velocity, by an angle in degrees.
void chr_spd_set(gameSystem& game, int num, int deg, int spd);

// Whether the player's effect keeps a character off the floor.
bool IsHovering(gameSystem& game, int num);

}  // namespace cathedrion
