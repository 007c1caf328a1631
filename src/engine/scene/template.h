#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/scene/object.h"

namespace engine {

// The description of a tree of objects: a scene, a model or an effect. See docs/templates.md.
class Template {
 public:
  Template(std::string name, Data root) : name_(std::move(name)), root_(std::move(root)) {}

  const std::string& name() const { return name_; }
  const Data& root() const { return root_; }

 private:
  std::string name_;
  Data root_;
};

// Builds a copy. All its components are read, and then created, before this returns.
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& source, Vec3 position, Quat rotation);

// For Component::Read: the object that a setting names, looked for from `near` outwards. A name
// that the copy lacks counts as a missing asset; an absent setting is just null.
Transform* FindInCopy(Transform& near, const Data& name);

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

// Lets templates name a component as `type`, for as long as this engine runs.
void RegisterComponent(std::string_view type, ComponentFactory factory);

// The same for a component that is made from `context`, which must outlive the scene.
template <class T, class... Context>
void RegisterComponent(std::string_view type, Context&... context) {
  RegisterComponent(type,
                    ComponentFactory([&context...] { return std::make_unique<T>(context...); }));
}

}  // namespace engine
