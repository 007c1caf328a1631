#pragma once

// All that a record needs in order to hold scene objects and assets.

#include <memory>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace engine {

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Component;
class Data;
class Font;
class InputField;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SceneObject;
class SortingGroup;
class Template;
class Texture;
class Transform;
struct Shader;

// Assets are shared, and live for as long as something points to them.
using AudioClipPtr = std::shared_ptr<AudioClip>;
using FontPtr = std::shared_ptr<Font>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TemplatePtr = std::shared_ptr<const Template>;
using TexturePtr = std::shared_ptr<Texture>;

// The base of whatever a Handle can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const std::shared_ptr<bool>& lifetime() const { return alive_; }

 protected:
  ~Tracked() { Expire(); }
  void Expire() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Points to a scene object, a transform or a component, and turns empty when that is destroyed.
// Plain pointers are for use within one call; anything kept across frames is a Handle.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? target->lifetime() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) Panic("an empty handle was used");
    return target;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
