/*
 * Draws a ribbon behind a moving object. OnLateFrame records positions with the newest in front
 * and drops expired ones from the back; WorldMesh joins neighbouring points into quads turned to
 * the camera.
 */
#include "engine/stage/trail.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/graphics/camera.h"
#include "engine/system/clock.h"

namespace engine {

void TrailRenderer::Read(const Data& settings) {
  Renderer::Read(settings);
  // Kept above zero, since WorldMesh divides by it.
  lifetime_ = std::max(settings["lifetime"].AsFloat(lifetime_), kStepSeconds);
  width_ = settings["width"].AsFloat(width_);
  color_over_life_ = Curve(settings["color_over_life"]);
}

void TrailRenderer::OnLateFrame() {
  const Vec3 position = transform().Position();
  const float now = TimeSinceStart();
  // A resting object adds no point, so neighbours never coincide and the ribbon runs out behind
  // it.
  if (points_.empty() || points_.front().position != position) points_.push_front({position, now});
  while (!points_.empty() && now - points_.back().born > lifetime_) points_.pop_back();
}

const Mesh* TrailRenderer::WorldMesh(const Camera& camera, Mesh& scratch) const {
  const Vec3 forward = camera.transform().Forward();
  const auto edge = [&](size_t i, float side) {
    const Vec3 way =
        points_[i > 0 ? i - 1 : i].position - points_[std::min(i + 1, points_.size() - 1)].position;
    const float life = Clamp01((TimeSinceStart() - points_[i].born) / lifetime_);
    // Narrows with age: width 2 at life 0.25 puts the edges 0.75 to each side.
    const Vec3 offset = Normalized(Cross(way, forward)) * ((side - 0.5f) * width_ * (1 - life));
    return Vertex{points_[i].position + offset, {life, side}, color_over_life_.ColorAt(life)};
  };
  scratch.Clear();
  for (size_t i = 1; i < points_.size(); ++i)
    scratch.AddQuad(edge(i - 1, 1), edge(i, 1), edge(i, 0), edge(i - 1, 0));
  return &scratch;
}

}  // namespace engine
