#pragma once

namespace cathedrion {

struct gameSystem;

// Applies the camera effects of the map and its area.
void ImageEffectSet(gameSystem& game);

// What drifts over a map.
namespace top_object {
constexpr int kFree = -1;
constexpr int kLeaf = 0;
constexpr int kCloud = 2;
constexpr int kLeafUnlessTinted = 3;  // only as what an area makes
}  // namespace top_object

// Removes every drifting object.
void map_top_obj_init(gameSystem& game);

// Applies the area's camera effects, and decides whether it has drifting objects.
void map_top_obj_chk(gameSystem& game);

// Adds an object; answers its slot, or -1.
int map_top_obj_make(gameSystem& game, int type, float x, float y, int ptn, float spdx, float spdy);

// Makes, moves and draws the objects.
void map_top_obj_draw(gameSystem& game);

// Carries the leaves along when the world map wraps.
void map_top_obj_ofs_add(gameSystem& game, int ofx, int ofy);

// Sets the gust of a walk in direction `vec`.
void map_top_obj_wind_set(gameSystem& game, int vec);

// Draws the tint that comes with the objects.
void map_top_obj_draw2(gameSystem& game);

// Draws the tint of the stop area.
void top_half_draw(gameSystem& game);

}  // namespace cathedrion
