#pragma once

#include <deque>

#include "engine/graphics/renderer.h"
#include "engine/stage/curve.h"

namespace engine {

// A ribbon along the way that its object has just come.
class TrailRenderer : public Renderer {
 public:
  const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const override;
  void Read(const Data& settings) override;
  void OnDisable() override { points_.clear(); }
  void OnLateFrame() override;

 private:
  struct Point {
    Vec3 position;
    float born;
  };

  float lifetime_ = 0.3f;
  float width_ = 0.2f;
  Curve color_over_life_;
  std::deque<Point> points_;  // the newest first
};

}  // namespace engine
