#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/system/input.h"

namespace engine {

// Keeps the result of a pass from one frame to the next.
struct ImageHistory {
  int shrink = 1;  // it is the picture's size divided by this
  std::unique_ptr<GpuResource> gpu;
};

// Full-screen passes, each drawing the picture so far (as "_MainTex") through a material. A pass
// whose shader blends instead draws its last result (as "_MainTex") onto the picture, which then
// becomes its last result.
class ImagePasses {
 public:
  struct Pass {
    MaterialPtr material;
    std::shared_ptr<ImageHistory> history;
  };

  // `history` keeps a blending pass's last result; without one it is the picture so far.
  void Add(MaterialPtr material, std::shared_ptr<ImageHistory> history = nullptr) {
    passes_.push_back({std::move(material), std::move(history)});
  }
  void Clear() { passes_.clear(); }
  std::span<const Pass> passes() const { return passes_; }

 private:
  std::vector<Pass> passes_;
};

enum class ClearMode { kSolidColor, kDepthOnly, kNothing };

// How a camera lights what it draws. Our lights are flat, so both paths give the same picture.
enum class RenderingPath { kForward, kDeferred };

// Draws the scene as seen along its object's z axis. Cameras draw in the order of their depth.
class Camera : public Component {
 public:
  float depth = 0;
  uint32_t culling_mask = ~0u;  // bit n: draws the objects of layer n
  ClearMode clear_mode = ClearMode::kSolidColor;
  Color background = kBlack;
  Rect viewport{0, 0, 1, 1};  // fractions of the screen, from its bottom left

  bool orthographic = false;
  float orthographic_size = 5;  // half the height of the view
  float field_of_view = 60;     // from bottom to top
  float near_plane = 0.3f;
  float far_plane = 1000;

  // Remembered only: no scene is baked with occluders, so nothing would be culled by them.
  bool occlusion_culling = true;
  RenderingPath rendering_path = RenderingPath::kForward;

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (culling_mask >> layer & 1); }

  // The size of the viewport in screen pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // Screen points are pixels from the bottom left, and viewport points run from 0 to 1. The z of
  // both is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;

  // Places its object by a world-to-camera matrix, given column by column, that only turns and
  // moves.
  void SetViewMatrix(const std::array<float, 16>& matrix);

  // Half the width and height of what it sees at that distance.
  Vec2 HalfView(float distance) const;

  void Read(const Data& settings) override;
};

// Where this frame's touches in `phase` fall, in the world of each camera that draws `layer`.
std::vector<Vec3> TouchesOnLayer(int layer, TouchPhase phase);

}  // namespace engine
