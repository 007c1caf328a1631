/*
 * Reads a light's settings, where the mere presence of a range makes it a point light, and hands
 * out the runtime's atmosphere.
 */
#include "engine/graphics/light.h"

#include "engine/assets/data.h"
#include "engine/runtime.h"

namespace engine {

void Light::Read(const Data& settings) {
  type = settings["range"].exists() ? LightType::kPoint : LightType::kDirectional;
  range = settings["range"].AsFloat(range);
  color = settings["color"].AsColor();
  intensity = settings["intensity"].AsFloat(intensity);
}

Atmosphere& SceneAtmosphere() { return TheRuntime().atmosphere; }

}  // namespace engine
