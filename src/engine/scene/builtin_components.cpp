/*
 * Ties the names that templates use to the engine's own component classes. The names are matched
 * as text while the program runs, so changing one breaks the templates that use it although the
 * code still compiles.
 */
#include "engine/scene/builtin_components.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/input_field.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"
#include "engine/stage/animator.h"
#include "engine/stage/image_effects.h"
#include "engine/stage/particles.h"
#include "engine/stage/text_mesh.h"
#include "engine/stage/trail.h"

namespace engine {

// A new built-in component needs a line here before a template can name it; SceneObject::Add takes
// the class itself and does not depend on this table.
void RegisterBuiltinComponents() {
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<InputField>("InputField");
  RegisterComponent<Light>("Light");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<SortingGroup>("SortingGroup");

  RegisterComponent<Animator>("Animator");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<TextMesh>("TextMesh");
  RegisterComponent<TrailRenderer>("TrailRenderer");

  RegisterComponent<BloomEffect>("BloomEffect");
  RegisterComponent<InvertEffect>("InvertEffect");
  RegisterComponent<SepiaEffect>("SepiaEffect");
  RegisterComponent<TwirlEffect>("TwirlEffect");
  RegisterComponent<VignetteEffect>("VignetteEffect");
  RegisterComponent<VortexEffect>("VortexEffect");
}

}  // namespace engine
