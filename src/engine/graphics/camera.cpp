/*
 * Converts points between the world, a camera's viewport and the screen, and sets a camera up from
 * a matrix or from settings. The screen conversions add the viewport's pixel rectangle to the
 * viewport ones, which take the size of the view at a given distance from HalfView. That rectangle
 * is worked out from the screen size at each call and not kept.
 */
#include "engine/graphics/camera.h"

#include "engine/assets/data.h"
#include "engine/runtime.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

Rect PixelRect(const Camera& camera) {
  const Size screen = ScreenSize();
  const Rect& view = camera.viewport;
  return {view.x * screen.width, view.y * screen.height, view.width * screen.width,
          view.height * screen.height};
}

// Zero for a zero whole covers an empty viewport and a point level with a perspective camera,
// where HalfView is zero: WorldToViewport then gives the middle, (0 + 1) / 2 = 0.5.
float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect(*this).width)); }

int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect(*this).height)); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect(*this);
  return Ratio(pixels.width, pixels.height);
}

void Camera::SetViewMatrix(const std::array<float, 16>& matrix) {
  // The matrix runs by columns, so a row's entries lie four apart. The rows of its turn are the
  // camera's axes in the world, and summing them weighted by the last column, then negating,
  // undoes the move.
  const auto row = [&matrix](size_t i) { return Vec3{matrix[i], matrix[i + 4], matrix[i + 8]}; };
  transform().SetRotation(LookRotation(row(2), row(1)));
  transform().SetPosition(-(row(0) * matrix[12] + row(1) * matrix[13] + row(2) * matrix[14]));
}

Vec2 Camera::HalfView(float distance) const {
  // The field of view spans the full height, hence the half angle: 60 degrees at distance 10 give
  // 10 * tan(30°), about 5.77.
  const float half_height =
      orthographic ? orthographic_size : distance * std::tan(field_of_view * kDegreesToRadians / 2);
  return {half_height * Aspect(), half_height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = Inverse(transform().Rotation()) * (point - transform().Position());
  const Vec2 half = HalfView(seen.z);
  return {(Ratio(seen.x, half.x) + 1) / 2, (Ratio(seen.y, half.y) + 1) / 2, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 half = HalfView(point.z);
  const Vec3 seen{(point.x * 2 - 1) * half.x, (point.y * 2 - 1) * half.y, point.z};
  return transform().Position() + transform().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect pixels = PixelRect(*this);
  const Vec3 at = WorldToViewport(point);
  return {pixels.x + at.x * pixels.width, pixels.y + at.y * pixels.height, at.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect pixels = PixelRect(*this);
  return ViewportToWorld(
      {Ratio(point.x - pixels.x, pixels.width), Ratio(point.y - pixels.y, pixels.height), point.z});
}

void Camera::Read(const Data& settings) {
  depth = settings["depth"].AsFloat();
  culling_mask = static_cast<uint32_t>(settings["culling_mask"].AsInt(-1));
  clear_mode = settings["clear"].AsBool(true) ? ClearMode::kSolidColor : ClearMode::kDepthOnly;
  background = settings["background"].AsColor(background);
  // The presence of a size alone makes the camera orthographic; without one it is perspective.
  orthographic = settings["orthographic_size"].exists();
  orthographic_size = settings["orthographic_size"].AsFloat(orthographic_size);
  field_of_view = settings["field_of_view"].AsFloat(field_of_view);
}

std::vector<Vec3> TouchesOnLayer(int layer, TouchPhase phase) {
  std::vector<Vec3> points;
  // A touch gives a point for each camera that sees the layer, even outside that camera's
  // viewport, so one touch may appear several times.
  for (const CameraPass& pass : TheRuntime().scene.camera_passes()) {
    if (!pass.camera || !pass.camera->Sees(layer)) continue;
    for (const Touch& touch : Touches()) {
      if (touch.phase == phase)
        points.push_back(pass.camera->ScreenToWorld({touch.position.x, touch.position.y}));
    }
  }
  return points;
}

}  // namespace engine
