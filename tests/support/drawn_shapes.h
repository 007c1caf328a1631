#pragma once

#include <vector>

namespace cathedrion {

struct gameSystem;

// One quad or triangle of the last frame's 2D layers, as the renderer was given it.
struct DrawnShape {
  int layer;
  int texture;             // its texture slot, -1 for none
  int source_x, source_y;  // its first corner in the texture, in pixels
  float x, y;              // the top left of its corners, the draw offset included
  float width, height;
  float alpha;                              // of its first corner, 0 to 1
  int rgb;                                  // of its first corner, 0xRRGGBB
  int source_width = 0, source_height = 0;  // the part of the texture that it shows, in pixels
};

// Every shape of the layers that the last frame drew, layer by layer in drawing order.
std::vector<DrawnShape> DrawnShapes(const gameSystem& game);

// The pattern whose top left corner a shape shows, or -1.
int ShownPattern(const gameSystem& game, const DrawnShape& shape);

// The shapes that show `pattern`.
std::vector<DrawnShape> ShapesOfPattern(const gameSystem& game, int pattern);

// The screen columns that a shape's ink covers, left edge of the first to right edge of the last.
struct InkSpan {
  float left, right;
};

// A shape's columns with a pixel of alpha `min_alpha` or more; {x, x} when it has none.
InkSpan InkOf(const gameSystem& game, const DrawnShape& shape, int min_alpha = 128);

// The screen rows that a shape's ink covers, top edge of the first to bottom edge of the last.
struct InkRows {
  float top, bottom;
};

// A pattern's rows with a pixel of alpha `min_alpha` or more ({y, y} when it has none); the whole
// height of any other shape, such as a glyph.
InkRows InkRowsOf(const gameSystem& game, const DrawnShape& shape, int min_alpha = 128);

// Whether a textured shape, a pattern or a glyph, shows a pixel of alpha `min_alpha` or more inside
// the screen rectangle from (left, top) to (right, bottom); false for a shape without a texture.
bool HasInkIn(const gameSystem& game, const DrawnShape& shape, float left, float top, float right,
              float bottom, int min_alpha = 128);

}  // namespace cathedrion
