#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

namespace engine {

// Where a scene object is, and its place in the tree of objects.
class Transform final : public Tracked {
 public:
  explicit Transform(SceneObject& object) : object_(object) {}

  SceneObject& object() const { return object_; }

  // Relative to the parent.
  Vec3 local_position;
  Quat local_rotation;
  Vec3 local_scale = kUnitScale;
  Vec3 LocalEuler() const { return ToEuler(local_rotation); }
  void SetLocalEuler(Vec3 degrees) { local_rotation = FromEuler(degrees); }

  // In the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 target, Vec3 up = kUp);
  // Turns about its own axes.
  void Rotate(Vec3 degrees) { local_rotation = local_rotation * FromEuler(degrees); }
  // Turns about an axis of the world that runs through `point`.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  // Moves along its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

  // A point from this object's space into the world, and back.
  Vec3 ToWorld(Vec3 point) const;
  Vec3 ToLocal(Vec3 point) const;

  Transform* parent() const { return parent_; }
  Transform& Root();
  std::span<Transform* const> children() const { return children_; }
  // With `keep_world_pose` the object stays where it is; without, it keeps its local values.
  void SetParent(Transform* parent, bool keep_world_pose = true);
  // The child of that name, or the end of a path such as "body/arm".
  Transform* Find(std::string_view path) const;
  // The first object of that name at any depth below this one.
  Transform* FindDescendant(std::string_view name) const;

 private:
  friend class Scene;

  SceneObject& object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// A transform boiled down, for use on many points.
struct Basis {
  explicit Basis(const Transform& transform)
      : origin(transform.ToWorld({})),
        x(transform.ToWorld(kRight) - origin),
        y(transform.ToWorld(kUp) - origin),
        z(transform.ToWorld(kForward) - origin) {}

  bool IsIdentity() const { return origin == Vec3{} && x == kRight && y == kUp && z == kForward; }
  Vec3 operator()(Vec3 point) const { return origin + x * point.x + y * point.y + z * point.z; }

  Vec3 origin, x, y, z;
};

}  // namespace engine
