#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/task.h"
#include "engine/scene/transform.h"

namespace engine {

class ImagePasses;

// A piece of behaviour on a scene object. A step calls, on the running components in the order of
// their creation: OnStart (once), OnFrame, then the tasks, OnAnimate, OnLateFrame; it then removes
// what was destroyed, and each camera calls BeforeRender, AfterRender and OnImage on its own
// object.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  // The type that a template named it by; empty for a component added in code.
  const std::string& template_type() const { return template_type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an object that is active all the way up.
  bool IsRunning() const { return running_; }

  // Runs `task` up to its first suspension now, and on from there once in each later step. It is
  // dropped when the component is destroyed or its object deactivated.
  void StartTask(Task task);
  void StopTasks();

  // Takes its settings from a template. The copy's objects all exist, and OnCreate is still to
  // come.
  virtual void Read(const Data& /*settings*/) {}
  // The method of that name, for an event of a template to call; empty when there is none.
  virtual std::function<void()> Method(std::string_view /*name*/) { return {}; }
  // As soon as it is on an active object.
  virtual void OnCreate() {}
  // Whenever it begins or ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  // Where animators and particles move.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void BeforeRender() {}
  virtual void AfterRender() {}
  // May add passes to be run over the picture that the camera has drawn.
  virtual void OnImage(ImagePasses& /*passes*/) {}
  // The program goes to the background or returns, loses the focus or regains it.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnDestroy() {}

 private:
  friend class Scene;
  friend void NameTemplateType(Component& component, std::string type);

  SceneObject* object_ = nullptr;
  std::string template_type_;
  int task_generation_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

// A named node of the scene, which owns its components. Made by CreateObject or Instantiate.
class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;           // 0 to 31: a camera draws the layers of its culling mask
  bool copy_root = false;  // the top of a copy that Instantiate made

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool active() const { return active_; }
  bool IsActiveInScene() const;
  void SetActive(bool active);
  // Puts this object and all below it on `new_layer`.
  void SetLayerOfTree(int new_layer);
  // The top of the copy that this object was built in, even when the copy has been put below
  // another object; the top of its tree when no copy holds it.
  SceneObject& CopyRoot();

  template <class T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

  // The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Every component of that type on this object and below it, depth first.
  template <class T>
  std::vector<T*> GetAllInTree(bool include_inactive = false) {
    std::vector<T*> all;
    for (SceneObject* object : Tree(include_inactive)) {
      for (const auto& component : object->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  // The first of those, or null.
  template <class T>
  T* GetInTree(bool include_inactive = false) {
    const std::vector<T*> all = GetAllInTree<T>(include_inactive);
    return all.empty() ? nullptr : all.front();
  }

  // The first component of that type on this object or above it, or null.
  template <class T>
  T* GetInParents() const {
    for (const Transform* node = &transform_; node; node = node->parent()) {
      if (T* found = node->object().Get<T>()) return found;
    }
    return nullptr;
  }

  // This object and all below it, depth first.
  std::vector<SceneObject*> Tree(bool include_inactive = false);

 private:
  friend class Scene;

  SceneObject() = default;
  Component* Attach(std::unique_ptr<Component> component);

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
};

inline Transform& Component::transform() const { return object_->transform(); }

SceneObject* CreateObject(std::string_view name, Transform* parent = nullptr);
// The oldest active object of that name, or null.
SceneObject* FindObject(std::string_view name);
// Every object of that name, the inactive ones too when asked, oldest first.
std::vector<SceneObject*> FindObjects(std::string_view name, bool include_inactive = false);

// The component of that type on the object of that name, or null.
template <class T>
T* FindComponent(std::string_view object_name) {
  const SceneObject* object = FindObject(object_name);
  return object ? object->Get<T>() : nullptr;
}

// Removes an object with all below it, or one component, before this step is rendered or after
// `delay` seconds. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component);

}  // namespace engine
