#include "engine/scene/builtin_components.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/input_field.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterBuiltinComponents() {
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<InputField>("InputField");
  RegisterComponent<Light>("Light");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<SortingGroup>("SortingGroup");
}

}  // namespace engine
