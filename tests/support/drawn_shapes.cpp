/*
 * Reads the meshes of the 2D layers back into a list of shapes, so that tests can ask what was
 * drawn and where. DrawnShapes walks the layers, their sub-meshes and the indices, and ShapeOf
 * measures each quad or triangle. ShownPattern finds a shape's pattern by its texture slot and
 * first source corner. The ink functions look at the texture's alpha through PatternInk and
 * convert between source pixels and screen positions by the ratio of the two sizes.
 */
#include "support/drawn_shapes.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "draw2d/draw_state.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Gives -1 for a missing material, a material without a texture and a texture outside the table. A
// texture held in two slots gives the lower one.
int TextureSlotOf(const gameSystem& game, const engine::MaterialPtr& material) {
  if (!material || !material->main_texture) return -1;
  const auto found = std::ranges::find(game.tex_tbl, material->main_texture);
  return found == game.tex_tbl.end() ? -1 : static_cast<int>(found - game.tex_tbl.begin());
}

// Channels run from 0 to 1 and are rounded, not cut off: (1, 0.5, 0) becomes 255, 128 and 0, which
// is 0xFF8000.
int RgbOf(const engine::Color& colour) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
  return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

DrawnShape ShapeOf(const gameSystem& game, int layer, int texture,
                   std::span<const engine::Vertex> corners) {
  // The extremes are taken over all corners, so a mirrored shape still has a positive size and a
  // turned one gets its bounding box. Colour, alpha and source corner come from the first corner
  // alone.
  auto [left, right] = std::ranges::minmax(corners, {}, [](const auto& v) { return v.position.x; });
  auto [top, bottom] = std::ranges::minmax(corners, {}, [](const auto& v) { return v.position.y; });
  DrawnShape shape{layer,
                   texture,
                   -1,
                   -1,
                   left.position.x,
                   top.position.y,
                   right.position.x - left.position.x,
                   bottom.position.y - top.position.y,
                   corners[0].color.a,
                   RgbOf(corners[0].color)};
  if (texture >= 0) {
    shape.source_x = static_cast<int>(std::lround(corners[0].uv.x * game.tex_width[texture]));
    // v runs from the bottom of the texture up, while source_y counts from the top down: v = 0.75
    // in a texture 256 pixels high gives 0.25 * 256 = 64.
    shape.source_y =
        static_cast<int>(std::lround((1 - corners[0].uv.y) * game.tex_height[texture]));
    const auto [low_u, high_u] =
        std::ranges::minmax(corners, {}, [](const auto& v) { return v.uv.x; });
    const auto [low_v, high_v] =
        std::ranges::minmax(corners, {}, [](const auto& v) { return v.uv.y; });
    shape.source_width =
        static_cast<int>(std::lround((high_u.uv.x - low_u.uv.x) * game.tex_width[texture]));
    shape.source_height =
        static_cast<int>(std::lround((high_v.uv.y - low_v.uv.y) * game.tex_height[texture]));
  }
  return shape;
}

// A request of four corners is the triangles (a, a+1, a+2) and (a+2, a+3, a).
bool StartsQuad(std::span<const uint32_t> indices, size_t at, size_t end) {
  // Checked first, so that the reads below stay inside this run of indices.
  if (at + 6 > end) return false;
  const uint32_t a = indices[at];
  // 0 1 2 2 3 0 is a quad. 0 1 2 3 4 5 is not, since its fourth index is 3 instead of 2, and is
  // read as two triangles.
  return indices[at + 3] == a + 2 && indices[at + 4] == a + 3 && indices[at + 5] == a;
}

}  // namespace

std::vector<DrawnShape> DrawnShapes(const gameSystem& game) {
  std::vector<DrawnShape> shapes;
  for (int layer = 1; layer <= kLastDrawLayer; ++layer) {
    // The load flag comes first, so the object of a layer that is not loaded is never
    // dereferenced.
    if (!game.isGcamLoad[layer] || !game.gobj2d_tbl[layer]->active()) continue;
    const auto* renderer = game.gobj2d_mRenderer[layer].get();
    if (!renderer || !renderer->mesh) continue;
    const engine::Mesh& mesh = *renderer->mesh;
    const std::span<const engine::Vertex> vertices = mesh.vertices;
    // Sub-mesh and material belong together by index; a sub-mesh beyond the last material counts
    // as untextured.
    for (size_t run = 0; run < mesh.sub_meshes.size(); ++run) {
      const int texture =
          run < renderer->materials.size() ? TextureSlotOf(game, renderer->materials[run]) : -1;
      const auto first = static_cast<size_t>(mesh.sub_meshes[run].first_index);
      const size_t end = first + static_cast<size_t>(mesh.sub_meshes[run].index_count);
      for (size_t at = first; at + 3 <= end;) {
        const bool quad = StartsQuad(mesh.indices, at, end);
        // Only the first index is looked up, and the corners are the 4 or 3 vertices stored from
        // there on. The mesh must therefore keep the corners of a shape next to each other.
        shapes.push_back(
            ShapeOf(game, layer, texture, vertices.subspan(mesh.indices[at], quad ? 4 : 3)));
        at += quad ? 6 : 3;
      }
    }
  }
  return shapes;
}

// all_ptn holds four numbers for each pattern: x, y, width and height, so pattern 5 has entries 20
// to 23. The size is not compared, and of two patterns with the same corner the lower number is
// returned.
int ShownPattern(const gameSystem& game, const DrawnShape& shape) {
  const auto& app = game.gameLibWork;
  if (shape.texture < 0) return -1;
  for (int ptn = 0; ptn < kPatternCount; ++ptn) {
    if (game.shared_data.all_img[app.all_idx[ptn]] == shape.texture &&
        app.all_ptn[4 * ptn] == shape.source_x && app.all_ptn[4 * ptn + 1] == shape.source_y)
      return ptn;
  }
  return -1;
}

namespace {

// Whether the pixel of a shape's pattern at (column, row) has alpha `min_alpha` or more.
class PatternInk {
 public:
  PatternInk(const gameSystem& game, const DrawnShape& shape, int pattern, int min_alpha)
      : PatternInk(game, shape, game.gameLibWork.all_ptn[4 * pattern + 2],
                   game.gameLibWork.all_ptn[4 * pattern + 3], min_alpha) {}
  PatternInk(const gameSystem& game, const DrawnShape& shape, int width, int height, int min_alpha)
      : shape_(shape),
        pixels_(game.tex_tbl[shape.texture]->Pixels()),
        width_(width),
        height_(height),
        min_alpha_(min_alpha) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool operator()(int column, int row) const {
    // Pixels lie row by row with four bytes each, alpha last. For a source corner at (8, 2) in a
    // texture 64 wide, column 1 of row 0 starts at 4 * (2 * 64 + 9) = 548 and has its alpha at
    // 551.
    const size_t at = 4 * (static_cast<size_t>(shape_.source_y + row) * pixels_.width +
                           static_cast<size_t>(shape_.source_x + column));
    return pixels_.rgba[at + 3] >= min_alpha_;
  }

 private:
  // Shape and image are held by reference, so both must outlive this object.
  const DrawnShape& shape_;
  const engine::Image& pixels_;
  int width_, height_, min_alpha_;
};

}  // namespace

InkSpan InkOf(const gameSystem& game, const DrawnShape& shape, int min_alpha) {
  const int pattern = ShownPattern(game, shape);
  // This also catches a shape without a texture, whose slot of -1 PatternInk could not look up.
  if (pattern < 0) return {shape.x, shape.x};
  const PatternInk ink(game, shape, pattern, min_alpha);
  const auto inked = [&](int column) {
    for (int row = 0; row < ink.height(); ++row)
      if (ink(column, row)) return true;
    return false;
  };
  int first = 0;
  while (first < ink.width() && !inked(first)) ++first;
  // Leaving here for a blank pattern also guarantees that the backward search below finds a column
  // and stops.
  if (first == ink.width()) return {shape.x, shape.x};
  int last = ink.width() - 1;
  while (!inked(last)) --last;
  const float scale = shape.width / static_cast<float>(ink.width());
  // The last column counts in full, hence the + 1. A 20-pixel pattern drawn 40 wide at x = 100 has
  // scale 2, so ink in columns 3 to 9 covers 106 to 120.
  return {shape.x + first * scale, shape.x + (last + 1) * scale};
}

InkRows InkRowsOf(const gameSystem& game, const DrawnShape& shape, int min_alpha) {
  const int pattern = ShownPattern(game, shape);
  if (pattern < 0) return {shape.y, shape.y + shape.height};
  const PatternInk ink(game, shape, pattern, min_alpha);
  const auto inked = [&](int row) {
    for (int column = 0; column < ink.width(); ++column)
      if (ink(column, row)) return true;
    return false;
  };
  int first = 0;
  while (first < ink.height() && !inked(first)) ++first;
  if (first == ink.height()) return {shape.y, shape.y};
  int last = ink.height() - 1;
  while (!inked(last)) --last;
  const float scale = shape.height / static_cast<float>(ink.height());
  return {shape.y + first * scale, shape.y + (last + 1) * scale};
}

bool HasInkIn(const gameSystem& game, const DrawnShape& shape, float left, float top, float right,
              float bottom, int min_alpha) {
  if (shape.texture < 0 || shape.source_width <= 0 || shape.source_height <= 0) return false;
  // Uses the source size of the shape itself, not that of a pattern, so that glyphs can be tested
  // too.
  const PatternInk ink(game, shape, shape.source_width, shape.source_height, min_alpha);
  const float across = ink.width() / shape.width;
  const float down = ink.height() / shape.height;
  // Rounding outwards takes in pixels that the rectangle only touches: with 20 pixels drawn 40
  // wide at x = 100, the span 103 to 106 gives 1.5 to 3 and so columns 1 and 2. The clamps keep
  // reads inside the source part, and a rectangle beside the shape leaves an empty range.
  const int first_column = std::max(0, static_cast<int>(std::floor((left - shape.x) * across)));
  const int end_column =
      std::min(ink.width(), static_cast<int>(std::ceil((right - shape.x) * across)));
  const int first_row = std::max(0, static_cast<int>(std::floor((top - shape.y) * down)));
  const int end_row =
      std::min(ink.height(), static_cast<int>(std::ceil((bottom - shape.y) * down)));
  for (int row = first_row; row < end_row; ++row)
    for (int column = first_column; column < end_column; ++column)
      if (ink(column, row)) return true;
  return false;
}

// Keeps the drawing order. A pattern of -1 selects the shapes that show no known pattern.
std::vector<DrawnShape> ShapesOfPattern(const gameSystem& game, int pattern) {
  std::vector<DrawnShape> found;
  std::ranges::copy_if(DrawnShapes(game), std::back_inserter(found), [&](const DrawnShape& shape) {
    return ShownPattern(game, shape) == pattern;
  });
  return found;
}

}  // namespace cathedrion
