#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"

namespace engine {

inline constexpr int kMaxPointLights = 4;
inline constexpr int kShadowUnit = 2;  // the texture unit that holds the shadow map

// GLSL of `Hash`, from a cell of pixels to a value in [0, 1): the drawing programs build their
// noise on it, and the shadow caster scatters a fading figure's gaps with it.
inline constexpr std::string_view kCellHashSource = R"(
float Hash(vec2 cell) {
  vec3 mixed = fract(cell.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}
)";

// Compiles and links the two stages; a fault in either stops the start-up with `name`.
GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string_view name);

// What all that one camera draws has in common.
struct ViewUniforms {
  glm::mat4 view_projection{1};
  glm::vec4 eye{0};      // its dot product with a point is that point's distance in front
  glm::vec3 ambient{1};  // with the directional lights added
  glm::vec3 sun{0};      // towards the directional light, times its intensity
  glm::vec3 fog_color{0};
  glm::vec2 fog_range{0};  // start, and one over its length; zero for no fog
  int light_count = 0;
  std::array<glm::vec4, kMaxPointLights> light_places{};  // position, and one over the range
  std::array<glm::vec3, kMaxPointLights> light_colors{};
  float time = 0;
  float pixel_scale = 1;           // target pixels to a logical one
  glm::mat4 shadow_projection{1};  // world space to the shadow map's texture space and depth
  glm::vec2 shadow_bounds{1};      // where in texture space the map in use ends
  float shadow_strength = 0;       // how dark a full shadow is; zero when nothing casts one
};

// Compiles each shader when it is first used, and a lit one once more when it is first used on a
// renderer that receives shadows while something casts them: Mesa's software renderer runs both
// sides of a branch, so a program that might sample the shadow map always would.
class GlPrograms {
 public:
  GlPrograms() = default;
  GlPrograms(const GlPrograms&) = delete;
  GlPrograms& operator=(const GlPrograms&) = delete;
  ~GlPrograms();

  void SetView(const ViewUniforms& view);
  // Makes `shader` current, with its blending and the values of `material`. Textures are not bound.
  void Use(const Shader& shader, const Material& material, const std::optional<Color>& color = {},
           bool receives_shadows = false);

 private:
  struct Program {
    GLuint name = 0;
    GLint tint = -1, tiling = -1, shadow_strength = -1;
    std::vector<GLint> properties;
    int view_number = -1;
  };

  // A shader, and whether its program darkens what it draws by the shadow map.
  using Key = std::pair<const Shader*, bool>;
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const Shader*>()(key.first) * 2 + key.second;
    }
  };

  static Program Build(const Shader& shader, bool shadowed);
  void SendView(GLuint program) const;

  std::unordered_map<Key, Program, KeyHash> programs_;
  ViewUniforms view_;
  int view_number_ = 0;
};

}  // namespace engine
