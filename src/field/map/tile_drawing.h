#pragma once

#include <cstdint>

#include "data/table_types.h"

namespace cathedrion {

struct gameSystem;

// Draws the whole field.
void gctrl_v2_ctrl_draw(gameSystem& game);

// The passes over the cells of a view.
namespace map_pass {
constexpr int kBase = 0;
constexpr int kCrossings = 1;  // runs the two crossing passes
constexpr int kLower = 2;      // runs kLower2 too
constexpr int kUpper = 3;
constexpr int kLower2 = 4;
constexpr int kCrossingBase = 10;
constexpr int kCrossingUpper = 12;
}  // namespace map_pass

// Draws a map_pass of the current view at a place on the screen.
void gctrl_scr_map_write(gameSystem& game, int xpos, int ypos, int put_mode);

// Draws `sizex` by `sizey` cells of a map_pass at (wx, wy), from map pixel (sx, sy).
void gctrl_map_write(gameSystem& game, int mode, int wx, int wy, int sx, int sy, int sizex,
                     int sizey, int put_mode);

// How the animation rows of a tile are read. The drawing passes over a row that shows the tile
// itself in this frame, to a later row of the same tile; a lookup of what lies on a cell stops at
// the first row of the tile.
enum class RowScan { kPassOver, kFirstRow };

// A tile after this frame's step of its row among `animations`, at the animation clock `clock`.
int FrameOfTile(List<List<int16_t>> animations, int tile, unsigned clock, RowScan scan);

// The animation rows of one layer of a tile family, as a lookup of what lies on a cell reads them:
// 0 the base layer, 1 the lower decoration layers, 2 the upper one; none for no family.
List<List<int16_t>> TileAnimationRows(int tile_set, int layer);

// A tile of a map_pass as this frame draws it, after the step of its animation row (the world
// map's sea is moved only where it is drawn).
int AnimatedTile(gameSystem& game, int tile, int put_mode);

// Whether the map is drawn zoomed, and so beyond the edges of the screen.
bool IsMapZoomed(gameSystem& game);

// Draws the characters and the followers from back to front.
void char_disp(gameSystem& game);

// Whether the upper way of a crossing must be drawn.
bool IsDrawMLCData(gameSystem& game, bool isUp);

// Whether the current stop area shows the cells beyond its edges.
bool IsWriteOverParts(gameSystem& game);

// Draws the base layer through numbered images, or with `sml` what blocks the way.
void map_write(gameSystem& game, int mode, int sx, int sy, int sizex, int sizey, int ofx, int ofy,
               int sml);

// Draws the field with no layers but the base and the crossings, each view kept to its stop area.
void v2_ctrl_draw(gameSystem& game);

}  // namespace cathedrion
