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

// For Component::Read: the call that an event setting binds, {"component": type, "method": name},
// to a method of the component of that type on the copy's root. An absent setting binds nothing;
// a component or method that the root lacks counts as a missing asset and binds nothing either.
std::function<void()> BindEvent(Transform& near, const Data& binding);

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

// Lets templates name a component as `type`, for as long as this engine runs.
void RegisterComponent(std::string_view type, ComponentFactory factory);

// The same from a plain function, which makes the component from `context`. One factory type
// serves every component, which keeps a file that registers a hundred of them quick to compile.
using ComponentMaker = std::unique_ptr<Component> (*)(void* context);
void RegisterComponent(std::string_view type, ComponentMaker make, void* context);

template <class T>
void RegisterComponent(std::string_view type) {
  RegisterComponent(
      type, [](void*) -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); },
      nullptr);
}

// For a component that is made from `context`, which must outlive the scene.
template <class T, class Context>
void RegisterComponent(std::string_view type, Context& context) {
  RegisterComponent(
      type,
      [](void* made_from) -> std::unique_ptr<Component> {
        return std::unique_ptr<Component>(new T(*static_cast<Context*>(made_from)));
      },
      const_cast<void*>(static_cast<const void*>(&context)));
}

}  // namespace engine
