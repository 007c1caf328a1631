#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class LightType { kDirectional, kPoint };

// Lights the lit materials of the layers in its mask. All that is lit is flat, so only the tile
// shader and the shadows mind which way a directional light shines: along its z axis.
class Light : public Component {
 public:
  LightType type = LightType::kDirectional;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  // where a point light has faded to nothing
  uint32_t culling_mask = ~0u;
  // A directional light that does throws the shadows of the renderers that cast them, in its
  // mask, onto those that receive them. Only the first such light that a camera sees casts.
  bool casts_shadows = false;

  void Read(const Data& settings) override;
};

// What surrounds every lit material.
struct Atmosphere {
  Color ambient{0.85f, 0.85f, 0.85f, 1};
  bool fog = false;
  Color fog_color{0.5f, 0.5f, 0.5f, 1};
  float fog_start = 0;  // distances from the camera
  float fog_end = 300;

  // Remembered only: our scenery has its light painted in.
  struct Lightmap {
    TexturePtr direction, color;
  };
  std::vector<Lightmap> lightmaps;
  TexturePtr reflection;
};

Atmosphere& SceneAtmosphere();

}  // namespace engine
