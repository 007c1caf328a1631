#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fwd.h"

namespace engine {

// The shader of that name, or null. docs/templates.md lists them.
const Shader* FindShader(std::string_view name);
std::string_view ShaderName(const Shader& shader);

// A shader with values for its properties. Copy one with std::make_shared<Material>(*other).
class Material {
 public:
  explicit Material(const Shader* material_shader) : shader(material_shader) {}

  std::string name;
  const Shader* shader;     // nothing is drawn with none
  TexturePtr main_texture;  // the property "_MainTex"; none is plain white
  Vec2 texture_offset;
  Vec2 texture_scale{1, 1};
  int render_queue = -1;  // lower queues are drawn first; -1 takes the shader's

  // A property that was never set has the shader's default, and failing that is zero.
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Color GetColor(std::string_view property = "_Color") const;
  Vec4 GetVector(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;

  void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
  void SetColor(std::string_view property, Color color);
  void SetVector(std::string_view property, Vec4 value);
  void SetTexture(std::string_view property, TexturePtr texture);

 private:
  std::vector<std::pair<std::string, Vec4>> values_;
  std::vector<std::pair<std::string, TexturePtr>> textures_;
};

// From a description such as {"shader": "Lit", "texture": "bg_map/wall"}, or from the name of a
// resource that holds one. Null when there is no such shader.
MaterialPtr ReadMaterial(const Data& description);

// A new material of the named shader; null when there is no such shader.
MaterialPtr MakeMaterial(std::string_view shader_name);

}  // namespace engine
