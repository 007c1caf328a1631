/*
 * Turns a Shader into linked GL programs and makes one of them ready for a draw. Use looks the
 * program up by shader and shadow flag, has Build assemble, link and prepare it on a miss, then
 * sends blending, tint, tiling and the material's values. SetView only stores the view and raises
 * a number. Each program remembers the number it last saw, and Use sends it the view's uniforms
 * again when the two differ, so SetView has to come before the draws that should see it. All of it
 * works on the context that is current.
 */
#include "engine/gl/programs.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// GLSL ES 3.00 wants the version directive before anything else, so SourceHeader puts this ahead
// of its defines. The fragment stage has no default precision for floats, hence the second line.
constexpr std::string_view kVersionLine = "#version 300 es\nprecision highp float;\n";

// Textures are stored top row first, so v is turned over here. A flat mesh stands at no depth and
// draws in the order it comes: its requests step deeper one by one, and a layer may hold 5,500 of
// them, far past the camera's near plane, while a layer's text takes the depth of its last request
// when the layer is flushed, so clipping by depth would drop whole lines from a full layer.
constexpr std::string_view kMeshVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_uv_bounds;
uniform mat4 u_view_projection;
uniform vec4 u_tint, u_tiling, u_eye;
uniform vec2 u_fog_range;
out vec2 v_uv;
out vec4 v_color;
#ifdef FLAT
out vec4 v_uv_bounds;
#endif
#ifdef SOLID
out vec3 v_world;
out float v_fog;
#endif
void main() {
  vec4 position = vec4(a_position, 1.0);
  gl_Position = u_view_projection * position;
  vec2 uv = a_uv * u_tiling.xy + u_tiling.zw;
  v_uv = vec2(uv.x, 1.0 - uv.y);
#ifdef FLAT
  vec2 low = a_uv_bounds.xy * u_tiling.xy + u_tiling.zw, high = a_uv_bounds.zw * u_tiling.xy + u_tiling.zw;
  low.y = 1.0 - low.y;
  high.y = 1.0 - high.y;
  v_uv_bounds = vec4(min(low, high), max(low, high));
#endif
  vec4 color = a_color * u_tint;
  v_color = vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
#ifdef SOLID
  v_world = a_position;
  v_fog = (dot(u_eye, position) - u_fog_range.x) * u_fog_range.y;
#else
  gl_Position.z = 0.0;
#endif
})";

// One triangle that covers the target.
constexpr std::string_view kImageVertexSource = R"(
out vec2 v_uv;
void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Stands ahead of the tools and of the shader's own source, since both use these names. Both
// vertex sources write v_uv, and the main that FragmentSource appends writes o_color.
constexpr std::string_view kFragmentInputs = R"(
uniform sampler2D _MainTex;
uniform float u_time, u_pixel_scale;
uniform vec3 u_sun;
in vec2 v_uv;
out vec4 o_color;
)";

// What a shader's own source may call, cut to its kind by the defines. Colours are already
// multiplied by alpha here, so Lit multiplies the fog colour by it too, or a nearly clear pixel
// would take on full fog. A point light at half its range gives (1 - 0.5) squared, a quarter of
// its colour. At a level of one, Undissolved is the noise less 1.125 plus 0.12, which is below
// zero for every noise under one.
constexpr std::string_view kFragmentTools = R"(
float Noise(vec2 at) {
  vec2 cell = floor(at), blend = smoothstep(0.0, 1.0, at - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}

#ifdef IMAGE
vec2 Turned(vec2 uv, vec2 centre, float angle) {
  vec2 size = vec2(textureSize(_MainTex, 0));
  return centre + mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * ((uv - centre) * size) / size;
}
#else
in vec4 v_color;
#endif

#ifdef FLAT
in vec4 v_uv_bounds;
vec2 Bounded(vec2 uv) { return clamp(uv, v_uv_bounds.xy, v_uv_bounds.zw); }
#else
vec2 Bounded(vec2 uv) { return uv; }
#endif

#ifdef SOLID
uniform vec3 u_ambient, u_fog_color, u_light_colors[MAX_LIGHTS];
uniform vec4 u_light_places[MAX_LIGHTS];
uniform int u_light_count;
in vec3 v_world;
in float v_fog;

#ifdef SHADOWED
uniform highp sampler2DShadow u_shadow_map;
uniform mat4 u_shadow_projection;
uniform vec2 u_shadow_bounds;
uniform float u_shadow_strength;

// How much of the light a caster holds off here. Four samples cover each pixel, so that a shadow's
// edge is as smooth as a picture's: the low sun stretches the map's texels along the ground. Beyond
// the map's edges nothing casts.
float Shadow() {
  vec3 at = (u_shadow_projection * vec4(v_world, 1.0)).xyz;
  vec3 across = dFdx(at) * 0.3, down = dFdy(at) * 0.3;
  float light = 0.25 * (texture(u_shadow_map, at + across + down) + texture(u_shadow_map, at + across - down) +
                        texture(u_shadow_map, at - across + down) + texture(u_shadow_map, at - across - down));
  bool inside = at.x > 0.0 && at.y > 0.0 && at.x < u_shadow_bounds.x && at.y < u_shadow_bounds.y;
  return inside ? u_shadow_strength * (1.0 - light) : 0.0;
}
#else
float Shadow() { return 0.0; }
#endif

vec4 Lit(vec4 color) {
  vec3 light = u_ambient * (1.0 - Shadow());
  for (int i = 0; i < u_light_count; ++i) {
    float near = max(1.0 - distance(v_world, u_light_places[i].xyz) * u_light_places[i].w, 0.0);
    light += u_light_colors[i] * (near * near);
  }
  return vec4(mix(color.rgb * light, u_fog_color * color.a, clamp(v_fog, 0.0, 1.0)), color.a);
}

// Below zero where the figure is gone. Nothing goes up to a level of one half, and all at one.
float Undissolved(float level) {
  return level <= 0.5 ? 1.0 : Noise(v_world.xy * 7.0) - (level - 0.5) * 2.25 + 0.12;
}
#endif
)";

// Both stages get the same header, so they agree on which varyings exist. MAX_LIGHTS gives the
// shader's arrays the length that SendView fills.
std::string SourceHeader(const Shader& shader) {
  const std::string_view kind = shader.kind == Shader::Kind::kSolid   ? "SOLID"
                                : shader.kind == Shader::Kind::kImage ? "IMAGE"
                                                                      : "FLAT";
  return fmt::format("{}#define {}\n#define MAX_LIGHTS {}\n", kVersionLine, kind, kMaxPointLights);
}

// The order matters, because GLSL needs a name before its use: SHADOWED before the tools that test
// it, Hash before Noise, and the uniforms before the shader's own source. That source has to
// define Shade, which the appended main calls.
std::string FragmentSource(const Shader& shader, bool shadowed) {
  std::string source = SourceHeader(shader);
  if (shadowed) source += "#define SHADOWED\n";
  source.append(kFragmentInputs).append(kCellHashSource).append(kFragmentTools);
  // A property is a vec4 whatever it holds, to match the glUniform4f that sends it in Use.
  for (const ShaderProperty& property : shader.properties) {
    source += fmt::format("uniform vec4 {};\n", property.name);
  }
  if (!shader.second_texture.empty()) {
    source += fmt::format("uniform sampler2D {};\n", shader.second_texture);
  }
  return source.append(shader.source).append("\nvoid main() { o_color = Shade(); }\n");
}

// Throws StartupError with the compiler's report, cut to what the 512 characters hold, when the
// stage does not compile.
void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
  const GLuint object = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(object, 1, &text, nullptr);
  glCompileShader(object);
  GLint compiled = GL_FALSE;
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 512> report{};
    glGetShaderInfoLog(object, report.size(), nullptr, report.data());
    throw StartupError(fmt::format("the shader {} does not compile: {}", name, report.data()));
  }
  glAttachShader(program, object);
  // This only marks the shader object: GL keeps it while it is attached, and it goes with the
  // program.
  glDeleteShader(object);
}

// The source factor is one in both blended modes because the colours come multiplied by alpha. A
// half clear white, 0.5 in all four channels, over a grey of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6, and
// 0.7 when additive.
void SetBlend(Blend blend) {
  if (blend == Blend::kReplace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, blend == Blend::kAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

GlPrograms::~GlPrograms() {
  for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
}

GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string_view name) {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, vertex, name);
  AttachStage(program, GL_FRAGMENT_SHADER, fragment, name);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw StartupError(fmt::format("the shader {} does not link", name));
  return program;
}

// Looks up once what Use sends on each call. A location is -1 when the program has no such uniform
// or the compiler dropped it, and GL ignores values sent to -1, so a shader need not use all that
// it is offered.
GlPrograms::Program GlPrograms::Build(const Shader& shader, bool shadowed) {
  const bool is_image = shader.kind == Shader::Kind::kImage;
  Program program{
      LinkProgram(SourceHeader(shader).append(is_image ? kImageVertexSource : kMeshVertexSource),
                  FragmentSource(shader, shadowed), shader.name)};

  const auto locate = [&](std::string_view uniform) {
    return glGetUniformLocation(program.name, std::string(uniform).c_str());
  };
  program.tint = locate("u_tint");
  program.tiling = locate("u_tiling");
  program.shadow_strength = locate("u_shadow_strength");
  // The order is that of shader.properties, as Use pairs the two lists by index.
  for (const ShaderProperty& property : shader.properties)
    program.properties.push_back(locate(property.name));
  // glUniform1i writes to the current program, so this comes first. Sampler units stay with the
  // program: _MainTex keeps the default of 0 and the second texture reads unit 1, where
  // ScenePainter binds it.
  glUseProgram(program.name);
  if (!shader.second_texture.empty()) glUniform1i(locate(shader.second_texture), 1);
  // Left at 0, the shadow sampler would share its unit with _MainTex, and GL refuses to draw when
  // samplers of different types read one unit.
  if (shadowed) glUniform1i(locate("u_shadow_map"), kShadowUnit);
  return program;
}

// Sends nothing yet: the new number makes the one stored in each program stale.
void GlPrograms::SetView(const ViewUniforms& view) {
  view_ = view;
  ++view_number_;
}

// Expects `program` to be current. Looking the names up each time costs little, as this runs at
// most once per program for a view.
void GlPrograms::SendView(GLuint program) const {
  const auto at = [program](const char* uniform) { return glGetUniformLocation(program, uniform); };
  glUniformMatrix4fv(at("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_.view_projection));
  glUniform4fv(at("u_eye"), 1, glm::value_ptr(view_.eye));
  glUniform3fv(at("u_ambient"), 1, glm::value_ptr(view_.ambient));
  glUniform3fv(at("u_sun"), 1, glm::value_ptr(view_.sun));
  glUniform3fv(at("u_fog_color"), 1, glm::value_ptr(view_.fog_color));
  glUniform2fv(at("u_fog_range"), 1, glm::value_ptr(view_.fog_range));
  glUniform1i(at("u_light_count"), view_.light_count);
  // The arrays go whole, whatever the count says, and the loop in Lit stops at u_light_count.
  glUniform4fv(at("u_light_places"), kMaxPointLights, glm::value_ptr(view_.light_places[0]));
  glUniform3fv(at("u_light_colors"), kMaxPointLights, glm::value_ptr(view_.light_colors[0]));
  glUniform1f(at("u_time"), view_.time);
  glUniform1f(at("u_pixel_scale"), view_.pixel_scale);
  glUniformMatrix4fv(at("u_shadow_projection"), 1, GL_FALSE,
                     glm::value_ptr(view_.shadow_projection));
  glUniform2fv(at("u_shadow_bounds"), 1, glm::value_ptr(view_.shadow_bounds));
}

void GlPrograms::Use(const Shader& shader, const Material& material,
                     const std::optional<Color>& color, bool receives_shadows) {
  const bool shadowed =
      receives_shadows && view_.shadow_strength > 0 && shader.kind == Shader::Kind::kSolid;
  // The key holds the shader's address, so a shader has to stay in its place for as long as its
  // program is kept.
  auto found = programs_.find({&shader, shadowed});
  if (found == programs_.end())
    found = programs_.emplace(Key{&shader, shadowed}, Build(shader, shadowed)).first;
  Program& program = found->second;
  glUseProgram(program.name);
  // The exchange stores the present number and returns the old one. A new program holds -1, which
  // no view has, so its first use sends the view.
  if (std::exchange(program.view_number, view_number_) != view_number_) SendView(program.name);
  SetBlend(shader.blend);

  // A given colour wins. Without one, a solid shader takes the material's colour and the other
  // kinds stay untinted.
  const Color tint = color                                 ? *color
                     : shader.kind == Shader::Kind::kSolid ? material.GetColor()
                                                           : kWhite;
  glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
  glUniform4f(program.tiling, material.texture_scale.x, material.texture_scale.y,
              material.texture_offset.x, material.texture_offset.y);
  if (shadowed) glUniform1f(program.shadow_strength, view_.shadow_strength);
  for (size_t i = 0; i < shader.properties.size(); ++i) {
    const Vec4 value = material.GetVector(shader.properties[i].name);
    glUniform4f(program.properties[i], value.x, value.y, value.z, value.w);
  }
}

}  // namespace engine
