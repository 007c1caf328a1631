/*
 * Holds the GLSL of the shaders and builds the table that describes them. Each source defines
 * Shade() and leans on names supplied around it, such as v_uv, u_time, Lit and Undissolved. Small
 * builder functions fix the kind, the blend and the common properties of a family of shaders;
 * DescribeShaders lists the entries, and AllShaders makes that list once, on first use. Sources
 * and entries must change together: a property that a source reads, such as _Threshold, has to be
 * declared in the entry under the same name.
 */
#include "engine/graphics/shader.h"

namespace engine {
namespace {

constexpr Vec4 kOnes{1, 1, 1, 1};

constexpr std::string_view kPlainSource = "vec4 Shade() { return v_color; }";

constexpr std::string_view kTexturedSource = R"(
vec4 Shade() { return texture(_MainTex, Bounded(v_uv)) * v_color; })";

// Glyphs are drawn at a fraction of their size, so four samples cover each pixel.
constexpr std::string_view kGlyphSource = R"(
vec4 Shade() {
  vec2 across = dFdx(v_uv) * 0.22, down = dFdy(v_uv) * 0.22;
  float cover = 0.25 * (texture(_MainTex, v_uv + across + down).a + texture(_MainTex, v_uv + across - down).a +
                        texture(_MainTex, v_uv - across + down).a + texture(_MainTex, v_uv - across - down).a);
  return v_color * (cover * (1.4 - 0.4 * cover));
})";

// Relief is the difference from a flat tile, so a tile with no normal map looks as it is painted.
constexpr std::string_view kTileSource = R"(
vec4 Shade() {
  vec4 relief = texture(_NormalTex, Bounded(v_uv));
  vec3 slope = relief.a > 0.5 ? relief.rgb * 2.0 - vec3(1.0, 1.0, 2.0) : vec3(0.0);
  vec4 color = texture(_MainTex, Bounded(v_uv)) * v_color;
  return vec4(color.rgb * (1.0 + 0.5 * dot(slope, u_sun)), color.a);
})";

// Samples v_uv as it comes, so coordinates may run past 1, as a repeating texture needs.
constexpr std::string_view kLitSource = R"(
vec4 Shade() { return Lit(texture(_MainTex, v_uv) * v_color); })";

// The dissolve eats the figure along a noise pattern, with a glowing edge.
constexpr std::string_view kFigureSource = R"(
vec4 Shade() {
  vec4 color = Lit(texture(_MainTex, v_uv) * v_color);
  color.rgb += _OverColor.rgb * (0.18 * _LineAlpha.x * color.a);
  float left = Undissolved(_DissolveLevel.x);
  color.rgb = mix(vec3(1.0, 0.55, 0.9) * color.a, color.rgb, smoothstep(0.0, 0.12, left));
  return color * step(0.0, left);
})";

// Adds up the figure's alpha at eight points on a ring, 0.7854 radians (45 degrees) apart. The
// screen derivatives turn the reach into texture coordinates, so a _LineWeight of 1 pulses between
// 8 and 13 times u_pixel_scale whatever the figure's size. One fully covered point gives 0.6 of
// the alpha and two already give all of it. The middle is filled as well; it reads as an outline
// only because the figure is drawn on top.
constexpr std::string_view kOutlineSource = R"(
vec4 Shade() {
  float pulse = 0.5 + 0.5 * sin(u_time * _LineSpeed.x * 2.5 + v_world.y * 4.0);
  float reach = abs(_LineWeight.x) * (8.0 + 5.0 * pulse) * u_pixel_scale;
  vec2 across = dFdx(v_uv) * reach, down = dFdy(v_uv) * reach;
  float cover = 0.0;
  for (int i = 0; i < 8; ++i) {
    float angle = float(i) * 0.7854;
    cover += texture(_MainTex, v_uv + across * cos(angle) + down * sin(angle)).a;
  }
  float alpha = min(cover * 0.6, 1.0) * _LineAlpha.x * v_color.a * step(0.0, Undissolved(_DissolveLevel.x));
  return vec4(min(_OverColor.rgb * (1.3 + 0.5 * pulse) + 0.12, 1.0), 1.0) * alpha;
})";

constexpr std::string_view kBrightSource = R"(
vec4 Shade() {
  vec2 step = 1.0 / vec2(textureSize(_MainTex, 0));
  vec3 mean = 0.5 * (texture(_MainTex, v_uv + step).rgb + texture(_MainTex, v_uv - step).rgb);
  return vec4(max(mean - _Threshold.x * _ThresholdColor.rgb, 0.0), 1.0);
})";

// Blurs along _Step only, so spreading in both directions takes a pass for each. The weights add
// up to one (0.228 + 2 * 0.316 + 2 * 0.07), which keeps the brightness the same over any number of
// passes; keep that sum when changing them.
constexpr std::string_view kBlurSource = R"(
vec4 Shade() {
  return texture(_MainTex, v_uv) * 0.228 +
         (texture(_MainTex, v_uv + _Step.xy * 1.38) + texture(_MainTex, v_uv - _Step.xy * 1.38)) * 0.316 +
         (texture(_MainTex, v_uv + _Step.xy * 3.23) + texture(_MainTex, v_uv - _Step.xy * 3.23)) * 0.07;
})";

// Unless _Additive is set, the glow is scaled by the room left above the base, so bright areas do
// not burn out: base 0.8 with glow 0.5 gives 0.9, where plain adding gives 1.3. The threshold,
// iterations and spread declared for this shader are not read here; the material merely carries
// them.
constexpr std::string_view kBloomSource = R"(
vec4 Shade() {
  vec3 base = texture(_MainTex, v_uv).rgb;
  vec3 glow = texture(_GlowTex, v_uv).rgb * _Intensity.x;
  return vec4(base + (_Additive.x > 0.5 ? glow : glow * (1.0 - base)), 1.0);
})";

constexpr std::string_view kVignetteSource = R"(
vec4 Shade() {
  vec2 from_centre = v_uv * 2.0 - 1.0;
  float edge = dot(from_centre, from_centre);
  vec2 step = vec2(0.004, 0.007) * _Blur.x * edge;
  vec3 color = 0.25 * (texture(_MainTex, v_uv + step).rgb + texture(_MainTex, v_uv - step).rgb +
                       texture(_MainTex, v_uv + vec2(step.x, -step.y)).rgb +
                       texture(_MainTex, v_uv - vec2(step.x, -step.y)).rgb);
  float strength = 1.0 / max(1.0 - _Intensity.x, 0.001) - 1.0;
  return vec4(color * max(1.0 - edge * strength * 0.7, 0.0), 1.0);
})";

// The turn is the full _Angle at the centre and fades evenly to nothing on the ellipse whose half
// axes are _Radius; an angle of 90 is 45 degrees halfway out. Beyond the ellipse the max holds the
// turn at zero.
constexpr std::string_view kTwirlSource = R"(
vec4 Shade() {
  float reach = max(1.0 - length((v_uv - _Center.xy) / _Radius.xy), 0.0);
  return texture(_MainTex, Turned(v_uv, _Center.xy, radians(_Angle.x) * reach));
})";

constexpr std::string_view kVortexSource = R"(
vec4 Shade() {
  float reach = max(1.0 - length((v_uv - _Center.xy) / _Radius.xy), 0.0);
  return texture(_MainTex, Turned(v_uv, _Center.xy, radians(_Angle.x) * reach * reach));
})";

// Reduces the picture to its brightness before tinting, so hues of equal brightness come out
// alike. The added term lifts black to a dark brown.
constexpr std::string_view kSepiaSource = R"(
vec4 Shade() {
  float light = dot(texture(_MainTex, v_uv).rgb, vec3(0.299, 0.587, 0.114));
  return vec4(light * vec3(1.12, 0.94, 0.7) + vec3(0.07, 0.03, 0.0), 1.0);
})";

constexpr std::string_view kInvertSource = R"(
vec4 Shade() { return vec4(1.0 - texture(_MainTex, v_uv).rgb, 1.0); })";

// The passes below are drawn onto the new picture, with their last picture as "_MainTex".

// As the threshold rises the last picture, turned into two tones from its darkest parts up, covers
// the new one. Laid over itself frame after frame, it settles into one colour.
constexpr std::string_view kFadeSource = R"(
vec4 Shade() {
  vec3 color = texture(_MainTex, v_uv).rgb;
  float light = dot(color, vec3(0.299, 0.587, 0.114));
  float taken = 1.0 - smoothstep(-0.3, 0.0, light - _Threshold.x * 1.3);
  return vec4(mix(_Color.rgb, _Color2.rgb, light), 1.0) * taken;
})";

// The last picture sways through the new one, and both take on the fog's colour. A negative blend
// comes with black, so it darkens.
constexpr std::string_view kWaveFogSource = R"(
vec4 Shade() {
  vec2 sway = vec2(sin(v_uv.y * 24.0 + u_time * _WaveSpeed.x * 0.15) * _WaveWidth.x, 0.0);
  float fog = min(abs(_Blend.x) * 0.2, 1.0);
  vec3 earlier = texture(_MainTex, v_uv + sway).rgb;
  return vec4(earlier * (0.4 * (1.0 - fog)) + _Color.rgb * fog, 1.0 - 0.6 * (1.0 - fog));
})";

// Only the mist is laid over the new picture: the last one would smear the map as it scrolls.
// Without a fog texture it makes its own clouds.
constexpr std::string_view kWhiteFogSource = R"(
vec4 Shade() {
  vec2 at = v_uv * vec2(1.183, 0.667) + vec2(_PosX.x + u_time * _WaveSpeed.x, -_PosY.x);
  vec4 cloud = texture(_FogTex, at);
  if (textureSize(_FogTex, 0).x == 1) {
    cloud = vec4(0.2 + 0.55 * Noise(at * 4.0) + 0.25 * Noise(at * 11.0 - u_time * 0.1));
  }
  return cloud * _Alpha.x;
})";

constexpr std::string_view kHeatSource = R"(
vec4 Shade() {
  vec2 at = v_uv * (1.0 + _Value.x) - vec2(0.0, u_time * _Speed.x);
  vec2 shimmer = textureSize(_NoiseTex, 0).x > 1 ? texture(_NoiseTex, at).rg
                                                 : vec2(Noise(at * 24.0), Noise(at * 24.0 + 7.3));
  return texture(_MainTex, v_uv + (shimmer - 0.5) * _Power.x * 0.08);
})";

// The last picture, turned and scaled about the centre, is laid over the new one.
constexpr std::string_view kFeedbackSource = R"(
vec4 Shade() {
  vec2 from_centre = v_uv - _Center.xy;
  vec2 earlier = vec2(dot(_Rotate.xy, from_centre), dot(_Rotate.zw, from_centre)) + _Center.xy;
  return vec4(texture(_MainTex, earlier).rgb, 1.0) * _Blend.x;
})";

Shader FlatShader(std::string_view name, Blend blend, std::string_view source) {
  return {name, Shader::Kind::kFlat, blend, source};
}

// The white default matters: without it, a material that never set _Color would read it as zero.
Shader SolidShader(std::string_view name, Blend blend, std::string_view source) {
  return {name, Shader::Kind::kSolid, blend, source, {{"_Color", kOnes}}};
}

// Scenery goes under all else of its sorting layer.
Shader SceneryShader(std::string_view name) {
  Shader shader = SolidShader(name, Blend::kAlpha, kLitSource);
  shader.queue = 2000;
  return shader;
}

// Figure and its outline are both built here, so they declare the same properties. The five added
// ones start at zero, and with _LineAlpha at zero no outline is drawn until a material raises it.
Shader FigureShader(std::string_view name, std::string_view source, const Shader* outline) {
  Shader shader = SolidShader(name, Blend::kAlpha, source);
  shader.properties.insert(
      shader.properties.end(),
      {{"_DissolveLevel"}, {"_OverColor"}, {"_LineWeight"}, {"_LineSpeed"}, {"_LineAlpha"}});
  shader.outline = outline;
  return shader;
}

// Overwrites the target, whereas the passes of LayeringShader let the new picture show through
// where their alpha is below one.
Shader ImageShader(std::string_view name, std::string_view source,
                   std::vector<ShaderProperty> properties = {}, std::string_view texture = {}) {
  return {name, Shader::Kind::kImage, Blend::kReplace, source, std::move(properties), texture};
}

// Draws its last picture onto the new one.
Shader LayeringShader(std::string_view name, std::string_view source,
                      std::vector<ShaderProperty> properties, std::string_view texture = {}) {
  return {name, Shader::Kind::kImage, Blend::kAlpha, source, std::move(properties), texture};
}

std::vector<Shader> DescribeShaders(const Shader& outline) {
  // The radii are fractions of the picture's width and height, so {0.6, 0.9} is a true circle when
  // the picture is one and a half times as wide as it is high.
  const std::vector<ShaderProperty> swirl{
      {"_Angle"}, {"_Center", {0.5f, 0.5f}}, {"_Radius", {0.6f, 0.9f}}};
  // Bright and Bloom share these, so their defaults cannot drift apart.
  const ShaderProperty threshold{"_Threshold", {0.5f}}, threshold_color{"_ThresholdColor", kOnes};
  // FindShader takes the first entry with a matching name, so names must be unique; a later
  // duplicate would never be found.
  return {
      FlatShader("db0bi0", Blend::kAlpha, kPlainSource),
      FlatShader("db1bi0", Blend::kAdditive, kPlainSource),
      FlatShader("db0bi1co0", Blend::kAlpha, kTexturedSource),
      FlatShader("db1bi1co0", Blend::kAdditive, kTexturedSource),
      FlatShader("db0bi1co1", Blend::kAlpha, kGlyphSource),
      FlatShader("db1bi1co1", Blend::kAdditive, kGlyphSource),
      {"Custom/TilemapShader", Shader::Kind::kFlat, Blend::kAlpha, kTileSource, {}, "_NormalTex"},

      SolidShader("Unlit", Blend::kAlpha, kTexturedSource),
      SolidShader("Additive", Blend::kAdditive, kTexturedSource),
      SolidShader("Text", Blend::kAlpha, kGlyphSource),
      SolidShader("Lit", Blend::kAlpha, kLitSource),
      SolidShader("Custom/Mobile-Diffuse", Blend::kAlpha, kLitSource),
      SceneryShader("Custom/Custom Standard Surface"),
      SceneryShader("Custom/BattleBackGround"),
      FigureShader("Figure", kFigureSource, &outline),

      ImageShader("Image/Bright", kBrightSource, {threshold, threshold_color}),
      ImageShader("Image/Blur", kBlurSource, {{"_Step"}}),
      ImageShader("Image/Bloom", kBloomSource,
                  {{"_Intensity", {0.5f}},
                   threshold,
                   threshold_color,
                   {"_Iterations", {1}},
                   {"_Spread", {2}},
                   {"_Additive"}},
                  "_GlowTex"),
      ImageShader("Image/Vignette", kVignetteSource, {{"_Intensity"}, {"_Blur"}}),
      ImageShader("Image/Twirl", kTwirlSource, swirl),
      ImageShader("Image/Vortex", kVortexSource, swirl),
      ImageShader("Image/Sepia", kSepiaSource),
      ImageShader("Image/Invert", kInvertSource),
      LayeringShader("Image/Fade", kFadeSource,
                     {{"_Color", {0, 0, 0, 1}}, {"_Color2", kOnes}, {"_Threshold"}}),
      LayeringShader("Image/WaveFog", kWaveFogSource,
                     {{"_Color", kOnes}, {"_Blend"}, {"_WaveSpeed"}, {"_WaveWidth"}}),
      LayeringShader("Image/WhiteFog", kWhiteFogSource,
                     {{"_WaveSpeed"}, {"_PosX"}, {"_PosY"}, {"_Alpha"}}, "_FogTex"),
      ImageShader("Image/HeatFog", kHeatSource, {{"_Power"}, {"_Speed"}, {"_Value"}}, "_NoiseTex"),
      LayeringShader("Image/Feedback", kFeedbackSource,
                     {{"_Blend"}, {"_Rotate", {1, 0, 0, 1}}, {"_Center", {0.5f, 0.5f}}}),
  };
}

}  // namespace

// Materials and the Figure entry keep plain pointers to shaders, so both objects are static and
// the list must not change once built. The outline is made first because the list stores its
// address. It is not in the list itself, so FindShader does not find it by name.
std::span<const Shader> AllShaders() {
  static const Shader outline = FigureShader("Outline", kOutlineSource, nullptr);
  static const std::vector<Shader> shaders = DescribeShaders(outline);
  return shaders;
}

}  // namespace engine
