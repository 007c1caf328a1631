/*
 * Passes requests to create, find, switch and destroy on to the one Scene in the runtime, which
 * keeps the lists and makes the callbacks. Questions that need only the tree of transforms are
 * answered here, by walking up through parents or down through children.
 */
#include "engine/scene/object.h"

#include "engine/runtime.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

// An inactive child hides its whole branch unless inactive ones are wanted. The object that the
// walk begins with goes in whatever its own state.
void CollectTree(SceneObject& object, bool include_inactive, std::vector<SceneObject*>& tree) {
  tree.push_back(&object);
  for (Transform* child : object.transform().children()) {
    if (include_inactive || child->object().active()) {
      CollectTree(child->object(), include_inactive, tree);
    }
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) { TheRuntime().scene.SetEnabled(*this, enabled); }

void Component::StartTask(Task task) { TheRuntime().scene.StartTask(*this, std::move(task)); }

// Each queued task carries the count it was started under. Scene::StepTasks drops those whose
// count no longer matches, so a task may call this on its own component while it runs.
void Component::StopTasks() { ++task_generation_; }

bool SceneObject::IsActiveInScene() const {
  const Transform* parent = transform_.parent();
  return active_ && (!parent || parent->object().IsActiveInScene());
}

void SceneObject::SetActive(bool active) { TheRuntime().scene.SetActive(*this, active); }

SceneObject& SceneObject::CopyRoot() {
  Transform* node = &transform_;
  while (!node->object().copy_root && node->parent()) node = node->parent();
  return node->object();
}

void SceneObject::SetLayerOfTree(int new_layer) {
  layer = new_layer;
  for (Transform* child : transform_.children()) child->object().SetLayerOfTree(new_layer);
}

std::vector<SceneObject*> SceneObject::Tree(bool include_inactive) {
  std::vector<SceneObject*> tree;
  CollectTree(*this, include_inactive, tree);
  return tree;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  return TheRuntime().scene.Attach(*this, std::move(component));
}

SceneObject* CreateObject(std::string_view name, Transform* parent) {
  SceneObject* object = TheRuntime().scene.Create(name);
  object->transform().SetParent(parent, /*keep_world_pose=*/false);
  return object;
}

SceneObject* FindObject(std::string_view name) { return TheRuntime().scene.Find(name); }

std::vector<SceneObject*> FindObjects(std::string_view name, bool include_inactive) {
  return TheRuntime().scene.FindAll(name, include_inactive);
}

void Destroy(SceneObject* object, float delay) {
  if (object) TheRuntime().scene.Destroy(*object, delay);
}

void Destroy(Component* component) {
  if (component) TheRuntime().scene.Destroy(*component);
}

Task WaitSeconds(float seconds) {
  // Waits for one frame at least, even when `seconds` is zero. The tolerance keeps a remainder
  // left by rounding from costing one frame more.
  do {
    co_await NextFrame{};
    seconds -= DeltaTime();
  } while (seconds > kTimeTolerance);
}

}  // namespace engine
