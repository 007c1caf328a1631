/*
 * Turns a template's data into a tree of scene objects and resolves names in it to objects and
 * methods of the copy. Both forms of Instantiate build under an inactive root, attaching
 * components depth first and queueing their settings. Once the tree stands, the queue is read in
 * that order, and only then does the root take its active state. Component types come from the
 * runtime's table, which RegisterComponent fills, so a type has to be registered before a template
 * that uses it is built.
 */
#include "engine/scene/template.h"

#include <vector>

#include "engine/runtime.h"

namespace engine {

void NameTemplateType(Component& component, std::string type) {
  component.template_type_ = std::move(type);
}

namespace {

// Read waits in this queue until the tree is complete, so that FindInCopy and BindEvent can reach
// nodes that come later in the data.
struct UnreadComponent {
  Component* component;
  const Data* settings;
};

void AddComponents(SceneObject& object, const Data& list, std::vector<UnreadComponent>& unread) {
  const auto& types = TheRuntime().component_types;
  for (const Data& settings : list.items()) {
    const std::string type = settings["type"].AsString();
    const auto factory = types.find(type);
    if (factory == types.end()) {
      NoteMissing("component type " + type);
      continue;
    }
    Component* component = TheRuntime().scene.Attach(object, factory->second());
    // BindEvent compares this name, so it has to be set before the first Read.
    NameTemplateType(*component, type);
    component->SetEnabled(settings["enabled"].AsBool(true));
    unread.push_back({component, &settings});
  }
}

void BuildNode(SceneObject& object, const Data& node, std::vector<UnreadComponent>& unread) {
  object.tag = node["tag"].AsString();
  // A node without a layer keeps the one its parent handed down before this call.
  object.layer = node["layer"].AsInt(object.layer);
  Transform& transform = object.transform();
  transform.local_position = node["position"].AsVec3();
  if (node["rotation"].exists()) transform.SetLocalEuler(node["rotation"].AsVec3());
  transform.local_scale = node["scale"].AsVec3(kUnitScale);
  AddComponents(object, node["components"], unread);

  for (const Data& child_node : node["children"].items()) {
    SceneObject& child = *CreateObject(child_node["name"].AsString(), &transform);
    child.layer = object.layer;
    child.SetActive(child_node["active"].AsBool(true));
    BuildNode(child, child_node, unread);
  }
}

// The copy stays inactive, so that no component is created before all of them are complete.
SceneObject* BuildInactive(const Template& source, Transform* parent) {
  SceneObject* root = CreateObject(source.name(), parent);
  root->copy_root = true;
  root->SetActive(false);
  std::vector<UnreadComponent> unread;
  BuildNode(*root, source.root(), unread);
  for (const auto& [component, settings] : unread) component->Read(*settings);
  return root;
}

}  // namespace

SceneObject* Instantiate(const Template& source, Transform* parent) {
  SceneObject* root = BuildInactive(source, parent);
  root->SetActive(source.root()["active"].AsBool(true));
  return root;
}

SceneObject* Instantiate(const Template& source, Vec3 position, Quat rotation) {
  SceneObject* root = BuildInactive(source, nullptr);
  // The pose is set in world space before the root wakes, so components are created at their final
  // place.
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  root->SetActive(source.root()["active"].AsBool(true));
  return root;
}

Transform* FindInCopy(Transform& near, const Data& name) {
  if (!name.is_string()) return nullptr;
  const std::string wanted = name.AsString();
  // With `near` at body/arm, this tries arm, what lies below arm, then body and what lies below
  // body, so a close match wins over one further out.
  for (Transform* above = &near; above; above = above->parent()) {
    if (above->object().name == wanted) return above;
    if (Transform* found = above->FindDescendant(wanted)) return found;
  }
  NoteMissing("object " + wanted + " in " + near.Root().object().name);
  return nullptr;
}

std::function<void()> BindEvent(Transform& near, const Data& binding) {
  if (!binding.exists()) return {};
  const std::string type = binding["component"].AsString();
  const std::string method = binding["method"].AsString();
  SceneObject& root = near.object().CopyRoot();
  for (Component* component : root.GetAllInTree<Component>(/*include_inactive=*/true)) {
    // The search takes in inactive objects, since the copy is still asleep during Read, but only
    // components on the root itself count.
    if (&component->object() != &root || component->template_type() != type) continue;
    if (std::function<void()> call = component->Method(method)) {
      // The handle makes the call do nothing once the component is gone.
      return [target = Handle<Component>(component), call = std::move(call)] {
        if (target) call();
      };
    }
  }
  NoteMissing("method " + type + "." + method + " on " + root.name);
  return {};
}

void RegisterComponent(std::string_view type, ComponentFactory factory) {
  // Registering a type again replaces its factory.
  TheRuntime().component_types.insert_or_assign(std::string(type), std::move(factory));
}

void RegisterComponent(std::string_view type, ComponentMaker make, void* context) {
  RegisterComponent(type, ComponentFactory([make, context] { return make(context); }));
}

}  // namespace engine
