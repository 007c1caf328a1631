/*
 * Turns a line of text into one textured quad for each glyph. Both methods walk the characters
 * alike and skip those that the font lacks, so the measured width agrees with the quads laid out.
 */
#include "engine/graphics/text_quads.h"

namespace engine {
namespace {

constexpr float kBaselineBelowMiddle = 0.36f;

}  // namespace

float TextLine::Width() const {
  int advance = 0;
  for (const char16_t character : text) {
    if (const Glyph* glyph = font.Find(character)) advance += glyph->advance;
  }
  return advance * size / Font::kNativeSize;
}

void TextLine::AddTo(Mesh& mesh, Vec3 middle_left, Vec3 right, Vec3 up, Color color) const {
  // The baseline lies 0.36 of the size below the middle: 3.6 units at size 10. `up` must still be
  // unscaled here.
  Vec3 pen = middle_left - up * (size * kBaselineBelowMiddle);
  right *= size / Font::kNativeSize;
  up *= size / Font::kNativeSize;
  for (const char16_t character : text) {
    const Glyph* glyph = font.Find(character);
    if (!glyph) continue;
    const auto corner = [&, box = glyph->box, uv = glyph->uv](float across, float down) {
      return Vertex{pen + right * (box.x + box.width * across) + up * (box.y + box.height * down),
                    {uv.x + uv.width * across, uv.y + uv.height * (1 - down)},
                    color};
    };
    mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    pen += right * static_cast<float>(glyph->advance);
  }
}

}  // namespace engine
