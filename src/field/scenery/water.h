#pragma once

// Reflections in water, and tiles that characters sink into.
namespace cathedrion {

struct gameSystem;

// Whether a cell is open water.
bool CheckWaterChip(gameSystem& game, int map, int x, int y);

// How far below the top of a cell its water begins.
int GetWaterClip(gameSystem& game, int map, int x, int y);

// Draws what falls into one cell of the reflection at map pixel (x, y). Its source in image slot
// `num` is (px, py, sx, sy), and the cell is counted from the reflection's first.
void water_ref_draw(gameSystem& game, int num, int x, int y, int px, int py, int sx, float scaleW,
                    float scaleH, int sy, int cellX, int cellY, int clip);

// Draws a piece of image slot `num` upside down and half transparent at a map pixel.
void chara_ref_draw(gameSystem& game, int num, int x, int y, int px, int py, int w, float scaleW,
                    float scaleH, int h);

// The row of a tile in `map_sink_tbl` of tile family `map`, or -1.
int GetSinkID(int map, int tileID);

// Moves a point to where a character's shadow lies.
void GetCharaShadowPos(gameSystem& game, int& x, int& y);

}  // namespace cathedrion
