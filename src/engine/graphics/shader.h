#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

namespace engine {

enum class Blend { kAlpha, kAdditive, kReplace };

struct ShaderProperty {
  std::string_view name;
  Vec4 initial;
};

// The description of a shader; private to the engine layer. Its GLSL sees each property as a vec4
// and each texture as a sampler, and defines `vec4 Shade()` with the colour multiplied by alpha.
struct Shader {
  enum class Kind {
    kFlat,   // for the 2D layers: never cut by the near and far planes
    kSolid,  // in the world: reads mip maps, and may use lights and fog
    kImage,  // a full-screen pass
  };

  std::string_view name;
  Kind kind;
  Blend blend;
  std::string_view source;
  std::vector<ShaderProperty> properties;
  std::string_view second_texture;  // the one beside "_MainTex", if any
  int queue = 3000;
  // Drawn first, under the whole mesh, while "_LineAlpha" is above zero.
  const Shader* outline = nullptr;
};

std::span<const Shader> AllShaders();

}  // namespace engine
