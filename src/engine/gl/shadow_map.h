#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>

#include "engine/graphics/material.h"

namespace engine {

// How near a directional light the nearest caster is, for each point across the light, in one
// depth texture that the lit shaders compare against.
class ShadowMap {
 public:
  static constexpr int kSide = 2048;  // texels along each edge

  // The corner of the map that is drawn and read, from its bottom left.
  struct Area {
    int width = kSide, height = kSide;
    bool operator==(const Area&) const = default;
  };

  ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // Makes `used` of the map what is drawn into, cleared with a rim of a texel, with casters seen
  // through `light_projection`.
  void Begin(const glm::mat4& light_projection, Area used);
  // Sets what the caster drawn next lets through: its texture, with that tiling and offset, must
  // be bound to unit 0.
  void SetCaster(Color tint, Vec2 tiling, Vec2 offset);
  // Leaves the state as the scene's passes expect it.
  void End();
  // Binds the depth texture to the active unit.
  void Bind() const;

 private:
  GLuint texture_ = 0, framebuffer_ = 0, program_ = 0;
  GLint projection_ = -1, tint_ = -1, tiling_ = -1;
};

}  // namespace engine
