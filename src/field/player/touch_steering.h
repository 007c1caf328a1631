#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Values of `ply_next_talk_id` besides character slots, and requests of `ply_next_pos_set`.
namespace tap_hit {
constexpr int kClear = -3;
constexpr int kWaypoint = -2;  // leaves the tapped point as it is
constexpr int kNothing = -1;
constexpr int kFirstWarp = 1000;  // + area
constexpr int kUnwalkable = 9999;
}  // namespace tap_hit

// Reads a tap, and unless keys are held in `mjoy` replaces them with those that follow its route.
void touch_pos_chg_key(gameSystem& game, int64_t& mjoy, int spd);

// The same for simple taps, which are walked at in a straight line.
void touch_pos_chg_key2(gameSystem& game, int64_t& mjoy, int spd);

// Sets the point that the player is steered to.
void ply_next_pos_set(gameSystem& game, int x, int y, int talk_id);

// The same for a simple tap.
void ply_next_pos_set2(gameSystem& game, int x, int y, int talk_id);

// The key that leads there.
int ply_next_pos_key_get(gameSystem& game);

// The keys of both axes.
int ply_next_pos_key_get2(gameSystem& game);

// Forgets a simple tap.
void ply_next_pos_init2(gameSystem& game);

// Shifts the target.
void ply_next_pos_add(gameSystem& game, int ofx, int ofy);

// Whether there is one.
bool HasTapTarget(gameSystem& game);

// Forgets a tap beyond the seam of a looping map.
void InitMapLoop(gameSystem& game);

}  // namespace cathedrion
