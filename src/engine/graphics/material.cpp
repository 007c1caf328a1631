/*
 * Finds shaders by name and keeps a material's property values as lists of name and value pairs. A
 * read takes the value set on the material first, then the shader's declared default, then zero,
 * while "_MainTex" bypasses the lists and lives in its own field. ReadMaterial makes a material
 * from the shader's name, fills the fixed fields, and then passes each key that starts with an
 * underscore through the same setters that other code uses.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

// The result points into the list, so it is good only until the list next grows.
template <class List>
auto* ValueNamed(List& list, std::string_view name) {
  const auto found =
      std::ranges::find_if(list, [name](const auto& entry) { return entry.first == name; });
  return found == list.end() ? nullptr : &found->second;
}

template <class Value>
void SetNamed(std::vector<std::pair<std::string, Value>>& list, std::string_view name,
              Value value) {
  if (Value* existing = ValueNamed(list, name)) {
    *existing = std::move(value);
  } else {
    list.emplace_back(name, std::move(value));
  }
}

const ShaderProperty* DeclaredProperty(const Shader* shader, std::string_view name) {
  if (!shader) return nullptr;
  const auto found = std::ranges::find(shader->properties, name, &ShaderProperty::name);
  return found == shader->properties.end() ? nullptr : &*found;
}

// The form of the value picks the setter: 0.5 sets a float, "bg_map/wall" loads a texture, and a
// string such as "#ff0000" sets a colour, as does whatever is neither number nor string.
void ReadProperty(Material& material, std::string_view name, const Data& value) {
  if (value.is_number()) {
    material.SetFloat(name, value.AsFloat());
  } else if (value.is_string() && !value.AsString().starts_with('#')) {
    material.SetTexture(name, LoadTexture(value.AsString()));
  } else {
    material.SetColor(name, value.AsColor());
  }
}

}  // namespace

// With no depth buffer, a shader that does not write depth ("zw0") is the same shader.
const Shader* FindShader(std::string_view name) {
  // "zw0db0bi0" is looked up as "db0bi0".
  if (name.starts_with("zw0")) name.remove_prefix(3);
  const auto shaders = AllShaders();
  const auto found = std::ranges::find(shaders, name, &Shader::name);
  return found == shaders.end() ? nullptr : &*found;
}

std::string_view ShaderName(const Shader& shader) { return shader.name; }

// Goes by what the shader declares, not by what was set: a value stored under another name can be
// read back although this says false.
bool Material::HasProperty(std::string_view property) const {
  return property == kMainTexture || DeclaredProperty(shader, property) ||
         (shader && shader->second_texture == property);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view property) const {
  if (const Vec4* value = ValueNamed(values_, property)) return *value;
  const ShaderProperty* declared = DeclaredProperty(shader, property);
  return declared ? declared->initial : Vec4{};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  if (property == kMainTexture) return main_texture;
  const TexturePtr* texture = ValueNamed(textures_, property);
  return texture ? *texture : nullptr;
}

void Material::SetColor(std::string_view property, Color color) {
  SetVector(property, {color.r, color.g, color.b, color.a});
}

void Material::SetVector(std::string_view property, Vec4 value) {
  SetNamed(values_, property, value);
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  if (property == kMainTexture) {
    main_texture = std::move(texture);
  } else {
    SetNamed(textures_, property, std::move(texture));
  }
}

MaterialPtr ReadMaterial(const Data& description) {
  if (description.is_string()) return LoadMaterial(description.AsString());

  const std::string shader_name = description["shader"].AsString("Unlit");
  MaterialPtr material = MakeMaterial(shader_name);
  if (!material) {
    NoteMissing("shader " + shader_name);
    return nullptr;
  }
  material->name = description["name"].AsString();
  material->render_queue = description["queue"].AsInt(-1);
  material->texture_offset = description["offset"].AsVec2();
  material->texture_scale = description["tiling"].AsVec2({1, 1});
  if (description["texture"].is_string()) {
    material->main_texture = LoadTexture(description["texture"].AsString());
  }
  // The wrap mode belongs to the texture, not the material, so other holders of the same texture
  // object see it repeat too.
  if (material->main_texture && description["repeat"].AsBool()) {
    material->main_texture->wrap = Wrap::kRepeat;
  }
  // This comes last, so a "_MainTex" key replaces the texture read from "texture" above.
  for (const std::string& key : description.keys()) {
    if (key.starts_with('_')) ReadProperty(*material, key, description[key]);
  }
  return material;
}

MaterialPtr MakeMaterial(std::string_view shader_name) {
  const Shader* shader = FindShader(shader_name);
  return shader ? std::make_shared<Material>(shader) : nullptr;
}

}  // namespace engine
