#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// No light casts real shadows, on any device.
inline constexpr bool kDrawsRealShadows = false;

enum class LightType { kDirectional, kPoint };

// Lights the lit materials of the layers in its mask. All that is lit is flat, so only the tile
// shader minds which way a directional light shines: along its z axis.
class Light : public Component {
 public:
  LightType type = LightType::kDirectional;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  // where a point light has faded to nothing
  uint32_t culling_mask = ~0u;
  bool casts_shadows = false;  // remembered only: the device has no real shadows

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
