#include "engine/gl/shadow_map.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/gl/programs.h"

namespace engine {
namespace {

constexpr std::string_view kVertexSource = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_light_projection;
uniform vec4 u_tint, u_tiling;
out vec2 v_uv;
out float v_alpha;
void main() {
  gl_Position = u_light_projection * vec4(a_position, 1.0);
  vec2 uv = a_uv * u_tiling.xy + u_tiling.zw;
  v_uv = vec2(uv.x, 1.0 - uv.y);
  v_alpha = clamp(a_color.a * u_tint.a, 0.0, 1.0);
})";

constexpr std::string_view kCasterInputs = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 v_uv;
in float v_alpha;
)";

// Only the opaque parts of a cut-out figure cast. A figure that fades out lets light through at
// more and more points, which the sampling blends into a lighter shadow.
constexpr std::string_view kCasterMain = R"(
void main() {
  if (texture(_MainTex, v_uv).a < 0.5 || v_alpha <= Hash(gl_FragCoord.xy)) discard;
})";

// Lifts a caster's depth by its slope, so that a surface that casts and receives is not found in
// its own shadow.
constexpr float kSlopeOffset = 2, kUnitOffset = 4;

}  // namespace

ShadowMap::ShadowMap() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSide, kSide, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);

  program_ = LinkProgram(std::string(kVertexSource),
                         std::string(kCasterInputs).append(kCellHashSource).append(kCasterMain),
                         "shadow caster");
  projection_ = glGetUniformLocation(program_, "u_light_projection");
  tint_ = glGetUniformLocation(program_, "u_tint");
  tiling_ = glGetUniformLocation(program_, "u_tiling");
}

ShadowMap::~ShadowMap() {
  glDeleteProgram(program_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin(const glm::mat4& light_projection, Area used) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  // The rim keeps the filtering at the edges of the corner from reading what an earlier map left.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, std::min(used.width + 1, kSide), std::min(used.height + 1, kSide));
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, used.width, used.height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeOffset, kUnitOffset);
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(light_projection));
}

void ShadowMap::SetCaster(Color tint, Vec2 tiling, Vec2 offset) {
  glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
  glUniform4f(tiling_, tiling.x, tiling.y, offset.x, offset.y);
}

void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
}

void ShadowMap::Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

}  // namespace engine
