#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Full-screen passes, each drawing the picture so far (as "_MainTex") through a material.
class ImagePasses {
 public:
  void Add(MaterialPtr material) { materials_.push_back(std::move(material)); }
  void Clear() { materials_.clear(); }
  std::span<const MaterialPtr> materials() const { return materials_; }

 private:
  std::vector<MaterialPtr> materials_;
};

enum class ClearMode { kSolidColor, kDepthOnly, kNothing };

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

  void Read(const Data& settings) override;
};

}  // namespace engine
