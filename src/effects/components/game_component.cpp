/*
 * Scales frame time by the game's speed and finds named objects in a model's tree.
 */
#include "effects/components/game_component.h"

#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {

float GameComponent::GameDeltaTime() const { return engine::DeltaTime() * game_.ply_speed; }

engine::Transform* FindBone(engine::SceneObject& model, std::string_view name, int skipped) {
  for (engine::SceneObject* part : model.Tree()) {
    // With `skipped` at 2 the count runs 1, 0, -1, so the third object is the first whose name is
    // compared.
    if (--skipped < 0 && part->name == name) return &part->transform();
  }
  return nullptr;
}

}  // namespace cathedrion
