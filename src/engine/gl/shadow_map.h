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

  ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // Makes the map what is drawn into, cleared, with casters seen through `light_projection`.
  void Begin(const glm::mat4& light_projection);
  // Sets what the caster drawn next lets through: its texture must be bound to unit 0.
  void SetCaster(const Material& material, Color tint);
  // Leaves the state as the scene's passes expect it.
  void End();
  // Binds the depth texture to the active unit.
  void Bind() const;

 private:
  GLuint texture_ = 0, framebuffer_ = 0, program_ = 0;
  GLint projection_ = -1, tint_ = -1, tiling_ = -1;
};

}  // namespace engine
