#pragma once

#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace cathedrion {

struct gameSystem;

// Helpers for controls that are scene objects.
namespace uGUIObject {

// Makes a copy of a template at the origin; answers its `T`, or null.
template <class T>
T* Create(const engine::Template& source) {
  return engine::Instantiate(source, engine::Vec3{}, engine::Quat{})->Get<T>();
}

// The same for the built-in template at `path`.
template <class T>
T* Create(std::string_view path) {
  const engine::TemplatePtr source = engine::LoadTemplate(path);
  return source ? Create<T>(*source) : nullptr;
}

// Puts a control made from a template on a 2D layer, moved as far as that layer's drawing is, so
// that the places in its template are those of the design screen.
void LayOnScreen(gameSystem& game, engine::SceneObject& root, int layer);

// The point reached after `count` of `time` on a way that starts and ends gently.
engine::Vec3 EaseInOut(engine::Vec3 start, engine::Vec3 end, float count, float time);

}  // namespace uGUIObject

namespace uGUIObjectUtility {

// A number in full-width digits.
std::u16string Em(int number);

}  // namespace uGUIObjectUtility

// Shows one of two objects, by the game's language. A template names them by their paths.
class SceneObjectActiveSetter : public engine::Component {
 public:
  explicit SceneObjectActiveSetter(const gameSystem& game) : game_(game) {}

  // Shows the Japanese variant while the game runs in Japanese, or when `japan` asks for it.
  void SetSceneObjectActive(bool japan);
  void SetJPN();
  void SetENG();

  void Read(const engine::Data& settings) override;
  void OnStart() override;

  engine::Handle<engine::SceneObject> JPN;  // the Japanese variant
  engine::Handle<engine::SceneObject> ENG;  // the English one

 private:
  void ShowVariant(bool japanese);

  const gameSystem& game_;
};

// Lets templates and scenes hold the game's own interface components.
void RegisterUiObjectComponents(gameSystem& game);

}  // namespace cathedrion
