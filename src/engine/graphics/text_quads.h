#pragma once

#include <string_view>

#include "engine/graphics/font.h"
#include "engine/graphics/mesh.h"

namespace engine {

// One line of text as quads, for the engine's own components. Its characters must have been
// requested from the font in this step.
struct TextLine {
  const Font& font;
  std::u16string_view text;
  float size;  // in the units of `right` and `up`

  float Width() const;
  // `middle_left` is where the line begins, half way up.
  void AddTo(Mesh& mesh, Vec3 middle_left, Vec3 right, Vec3 up, Color color) const;
};

}  // namespace engine
