/*
 * Implements quaternion rotation: products, conversion to and from Euler angles in degrees, look
 * directions and blending. The rotations are expected to have unit length. glm does the matrix
 * conversion and the slerp.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// glm's constructor takes w first; Quat keeps it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Turns -90 into 270, but makes a tiny negative from rounding 0 instead of almost 360.
float WholeTurnDegrees(float radians) {
  const float degrees = radians * kRadiansToDegrees;
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

// The product turns by b first, then by a.
Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat rotation, Vec3 point) {
  const Vec3 axis{rotation.x, rotation.y, rotation.z};
  const Vec3 twice = Cross(axis, point) * 2;
  return point + twice * rotation.w + Cross(axis, twice);
}

// 90 degrees about {0, 1, 0} gives {0, 0.707, 0, 0.707}. A zero axis gives the default Quat.
Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  if (direction == Vec3{}) return {};
  const float half = degrees * kDegreesToRadians / 2;
  const Vec3 part = direction * std::sin(half);
  return {part.x, part.y, part.z, std::cos(half)};
}

// Turns about z first, then x, then y; ToEuler relies on this order.
Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  // Rounding can push the value just past 1, where asin gives NaN.
  const float pitch = WholeTurnDegrees(std::asin(std::clamp(-forward.y, -1.f, 1.f)));
  // Looking straight up or down, the other two angles turn about the same axis.
  if (std::abs(forward.y) > 0.99999f) {
    return {pitch, WholeTurnDegrees(std::atan2(-right.z, right.x)), 0};
  }
  return {pitch, WholeTurnDegrees(std::atan2(forward.x, forward.z)),
          WholeTurnDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalized(Cross(up, z));
  // If `up` is zero or parallel to `forward`, another axis that is not close to `forward` stands
  // in.
  if (x == Vec3{}) x = Normalized(Cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  const Vec3 y = Cross(z, x);
  return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quat Slerp(Quat from, Quat to, float t) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

Quat Nlerp(Quat from, Quat to, float t) { return NlerpUnclamped(from, to, Clamp01(t)); }

Quat NlerpUnclamped(Quat from, Quat to, float t) {
  const glm::quat start = ToGlm(from), end = ToGlm(to);
  // A quaternion and its negative are the same rotation; picking the nearer one blends the short
  // way round.
  const glm::quat nearer_end = glm::dot(start, end) < 0 ? -end : end;
  return FromGlm(glm::normalize(start + (nearer_end - start) * t));
}

}  // namespace engine
