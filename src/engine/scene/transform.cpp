/*
 * Works out world poses from local ones by climbing the chain of parents on each call, and keeps
 * the tree of objects linked. No world value is stored, so a change to a parent shows at once in
 * what lies below it. The setters go the other way and turn a world value into a local one through
 * the parent.
 */
#include "engine/scene/transform.h"

#include "engine/runtime.h"

namespace engine {
namespace {

// Along an axis that is squashed flat, the value stays as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  const auto undo = [](float part, float factor) { return factor == 0 ? part : part / factor; };
  return {undo(value.x, scale.x), undo(value.y, scale.y), undo(value.z, scale.z)};
}

}  // namespace

Vec3 Transform::Position() const {
  return parent_ ? parent_->ToWorld(local_position) : local_position;
}

void Transform::SetPosition(Vec3 position) {
  local_position = parent_ ? parent_->ToLocal(position) : position;
}

Quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * local_rotation : local_rotation;
}

void Transform::SetRotation(Quat rotation) {
  // An all-zero quaternion is no rotation and cannot be inverted, so the default one takes its
  // place.
  if (rotation == Quat{0, 0, 0, 0}) rotation = {};
  local_rotation = parent_ ? Inverse(parent_->Rotation()) * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
  return parent_ ? Scaled(parent_->WorldScale(), local_scale) : local_scale;
}

void Transform::LookAt(Vec3 target, Vec3 up) { SetRotation(LookRotation(target - Position(), up)); }

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Transform::ToWorld(Vec3 point) const {
  // Scale, then turn, then move; ToLocal undoes these in reverse. With scale 2 and position (1, 0,
  // 0), unturned, (3, 0, 0) becomes (7, 0, 0).
  const Vec3 in_parent = local_position + local_rotation * Scaled(point, local_scale);
  return parent_ ? parent_->ToWorld(in_parent) : in_parent;
}

Vec3 Transform::ToLocal(Vec3 point) const {
  const Vec3 in_parent = parent_ ? parent_->ToLocal(point) : point;
  return Unscaled(Inverse(local_rotation) * (in_parent - local_position), local_scale);
}

Transform& Transform::Root() { return parent_ ? parent_->Root() : *this; }

void Transform::SetParent(Transform* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // A loop in the tree would make the climbs to the root endless.
  for (const Transform* above = parent; above; above = above->parent_) {
    if (above == this) Panic("an object cannot be put below itself");
  }

  // These depend on the old parent, so they are read before the link changes.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world_pose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 6 under a parent of scale 2 leaves 3.
    local_scale = parent_ ? Unscaled(scale, parent_->WorldScale()) : scale;
  }
  TheRuntime().scene.Refresh(object_);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : children_) {
    // The first child of that name settles it: if the rest of the path fails there, a later child
    // of the same name is not tried.
    if (child->object().name != path.substr(0, slash)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
  // Depth first, so a match deep below the first child wins over a later child that has the name
  // itself.
  for (Transform* child : children_) {
    if (child->object().name == name) return child;
    if (Transform* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
