/*
 * Draws the scene into the pipeline's picture, one camera pass after another, and copies the
 * picture to the window. For each pass, PaintPass turns camera, fog and lights into ViewUniforms,
 * lets PaintShadows fill the shadow map and the shadow fields, then gathers, sorts and draws the
 * renderers and runs the image passes. Meshes go one at a time through a single pair of buffers,
 * so each is drawn before the next upload. reach_ carries the shadow box and viewport to
 * DrawReceiving, and drawn_ records what the map holds, so that an unchanged map is kept.
 */
#include "engine/gl/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/graphics/light.h"
#include "engine/runtime.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

// Logical pixels from bottom to top: a target 1,280 high gets a pixel scale of 2.
constexpr float kLogicalHeight = 640;
// Our pictures are painted lit, so the sun only adds a little to the ambient light.
constexpr float kSunShare = 0.18f;
// A full shadow takes this share of the light away.
constexpr float kShadowStrength = 0.5f;
// The map is fitted round its casters, with room for the sampling at its edges; its bounds move
// in steps so that its texels stay put while the casters move a little.
constexpr float kShadowMargin = 0.25f, kShadowStep = 0.5f;
// The map has about as many texels to a unit as the picture has pixels where the casters stand
// nearest the camera, as far as it reaches, in a power of two so that its texels stay put too.
constexpr float kLeastShadowTexelsPerUnit = 2;
// Keeps a receiver from being shadowed by the caster that it is.
constexpr float kShadowBias = 0.01f;

glm::vec3 AsGlm(Vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 AsGlm(Color c) { return {c.r, c.g, c.b}; }

// Left-handed, with depth from -1 to 1 as GL's clip space has it. The half view is taken at the
// near plane because that is where a frustum's sides are given.
glm::mat4 Projection(const Camera& camera) {
  const Vec2 half = camera.HalfView(camera.near_plane);
  return camera.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.near_plane,
                                               camera.far_plane)
                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y,
                                                 camera.near_plane, camera.far_plane);
}

// Each directional light adds to the ambient, but the last one alone sets the sun's direction. Any
// other type counts as a point light.
void AddLight(ViewUniforms& view, const Light& light) {
  const glm::vec3 color = AsGlm(light.color) * std::max(light.intensity, 0.f);
  if (light.type == LightType::kDirectional) {
    view.ambient += color * kSunShare;
    view.sun = AsGlm(light.transform().Forward()) * -light.intensity;
  } else if (view.light_count < kMaxPointLights && light.range > 0 && light.intensity > 0) {
    // The tests above keep the range from being zero here and drop the lights that come after the
    // arrays are full.
    view.light_places[view.light_count] = {AsGlm(light.transform().Position()), 1 / light.range};
    view.light_colors[view.light_count++] = color;
  }
}

ViewUniforms ViewOf(const CameraPass& pass, Size target) {
  const Camera& camera = *pass.camera;
  const Quat turn = Inverse(camera.transform().Rotation());
  const Vec3 position = camera.transform().Position(), forward = camera.transform().Forward();

  ViewUniforms view;
  // Read from right to left: the eye moves to the origin, then the inverse rotation turns the
  // world. The camera's scale is not read. glm::quat takes w first.
  view.view_projection = Projection(camera) *
                         glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z)) *
                         glm::translate(glm::mat4(1), AsGlm(-position));
  // With a camera at z = -10 that looks along z, this is {0, 0, 1, 10}, and a point at z = 5 gets
  // 5 + 10 = 15.
  view.eye = {AsGlm(forward), -Dot(forward, position)};
  view.time = TimeSinceStart();
  view.pixel_scale = target.height / kLogicalHeight;

  const Atmosphere& air = pass.atmosphere;
  // Set before the loop over the lights, since AddLight adds to it.
  view.ambient = AsGlm(air.ambient);
  view.fog_color = AsGlm(air.fog_color);
  // Fog from 10 to 30 becomes {10, 0.05}, so a point 20 in front gets (20 - 10) * 0.05 = 0.5. An
  // end that is not past the start leaves the range at zero, which means no fog, and avoids
  // dividing by zero.
  if (air.fog && air.fog_end > air.fog_start)
    view.fog_range = {air.fog_start, 1 / (air.fog_end - air.fog_start)};
  for (const Light* light : TheRuntime().scene.lights()) {
    if (light->IsRunning() && (light->culling_mask & camera.culling_mask)) AddLight(view, *light);
  }
  return view;
}

bool CastsShadows(const Light& light, const Camera& camera) {
  return QualityLevel() == kFinestQuality && light.IsRunning() &&
         light.type == LightType::kDirectional && light.casts_shadows && light.intensity > 0 &&
         (light.culling_mask & camera.culling_mask);
}

// There is one map, so the first fitting light in the scene's order casts the shadows and the
// others cast none.
const Light* ShadowingSun(const Camera& camera) {
  for (const Light* light : TheRuntime().scene.lights()) {
    if (CastsShadows(*light, camera)) return light;
  }
  return nullptr;
}

// Rotation alone: a directional light shines the same from anywhere, and ShadowBox supplies the
// place.
glm::mat4 LightView(const Light& light) {
  const Quat turn = Inverse(light.transform().Rotation());
  return glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z));
}

// The box round the casters in the light's own space, widened for the sampling at its edges and
// moved out to whole steps.
struct ShadowBox {
  glm::vec3 low, high;

  // A span in x from 1.1 to 2.3 becomes 0.85 to 2.55 with the margin, then 0.5 to 3 in whole
  // steps. Depth gets a full step at each end instead, so even a flat caster that faces the light
  // has a box with some depth, and the projection never divides by zero.
  ShadowBox(glm::vec3 least, glm::vec3 most) {
    const auto step_down = [](float value) {
      return std::floor(value / kShadowStep) * kShadowStep;
    };
    const auto step_up = [](float value) { return std::ceil(value / kShadowStep) * kShadowStep; };
    low = {step_down(least.x - kShadowMargin), step_down(least.y - kShadowMargin),
           step_down(least.z) - kShadowStep};
    high = {step_up(most.x + kShadowMargin), step_up(most.y + kShadowMargin),
            step_up(most.z) + kShadowStep};
  }

  // From the light's own space to the clip space of the map.
  glm::mat4 Projection() const {
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z);
  }
};

// The texels of the map in use: as many to a unit as `wanted` (a power of two) allows within it.
ShadowMap::Area TexelsOf(const ShadowBox& box, float wanted) {
  const glm::vec3 size = box.high - box.low;
  // Halving keeps the density a power of two. A box of 6 by 2.5 units at 64 texels to a unit takes
  // 384 by 160 of them, if the map has that many.
  float per_unit = wanted;
  while (per_unit > kLeastShadowTexelsPerUnit &&
         std::max(size.x, size.y) * per_unit > ShadowMap::kSide)
    per_unit /= 2;
  const auto texels = [per_unit](float length) {
    // A box that is too large even at the least density is held to the map's side, which makes its
    // texels coarser along that side.
    return std::clamp(static_cast<int>(std::lround(length * per_unit)), 1, ShadowMap::kSide);
  };
  return {texels(size.x), texels(size.y)};
}

// The light's space to texture space, into the corner of the map in use, with the depth brought
// nearer the light by the bias.
glm::mat4 ToShadowTexture(const glm::mat4& fitted, ShadowMap::Area used) {
  // fitted[2][2] is 2 over the box's depth, so half of it turns world units into texture depth and
  // the bias stays the same in the world. For a box 4 deep it is 0.01 * 0.5 * 0.5 = 0.0025.
  const float depth_bias = kShadowBias * fitted[2][2] * 0.5f;
  const glm::vec2 share = glm::vec2(used.width, used.height) / float(ShadowMap::kSide);
  // Read from right to left: clip space is halved, moved to run from 0 to 1, and shrunk across to
  // the corner in use.
  return glm::scale(glm::mat4(1), glm::vec3(share, 1)) *
         glm::translate(glm::mat4(1), glm::vec3(0.5f, 0.5f, 0.5f - depth_bias)) *
         glm::scale(glm::mat4(1), glm::vec3(0.5f)) * fitted;
}

// Pixels of the picture to a unit of the world at `distance` in front of `camera`, whose viewport
// is `pixel_height` high.
float PixelsPerUnit(const Camera& camera, float distance, float pixel_height) {
  // The distance may be negative, as a caster can stand behind the camera, so it is held to the
  // near plane. A view 10 units high on 720 pixels gives 72 pixels to a unit.
  const float half_height = camera.HalfView(std::max(distance, camera.near_plane)).y;
  return half_height > 0 ? pixel_height / (2 * half_height) : 0;
}

// Goes up a power once the value is past one and a half times the present one: 72 gives 64, since
// 96 is not below it, and 100 gives 128, as far as the map's side allows.
float NearestPowerOfTwo(float value) {
  float power = kLeastShadowTexelsPerUnit;
  while (power * 1.5f < value && power < ShadowMap::kSide) power *= 2;
  return power;
}

// uv_bounds is not compared: the caster parts are all of the solid kind, whose drawing program
// does not read it.
bool SameVertices(const Mesh& a, const Mesh& b) {
  return a.vertices.size() == b.vertices.size() &&
         std::ranges::equal(a.vertices, b.vertices, [](const Vertex& one, const Vertex& other) {
           return one.position == other.position && one.uv == other.uv && one.color == other.color;
         });
}

// An unknown name sorts as "Default". If that is missing too, the number is the count of layers,
// which comes after them all.
int SortingLayerNumber(const std::string& name) {
  const std::vector<std::string>& layers = TheRuntime().sorting_layers;
  auto found = std::ranges::find(layers, name);
  if (found == layers.end()) found = std::ranges::find(layers, "Default");
  return static_cast<int>(found - layers.begin());
}

// The first material speaks for the whole renderer, so the list must not be empty; Gather checks
// that first. A negative render_queue gives way to the shader's.
int QueueOf(const Renderer& renderer) {
  const Material* material = renderer.materials.front().get();
  if (!material || !material->shader) return 0;
  return material->render_queue >= 0 ? material->render_queue : material->shader->queue;
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Edges are rounded one by one, so that neighbouring viewports meet. Empty when nothing is left.
PixelBox SetViewport(const Camera& camera, Size target) {
  const Rect& view = camera.viewport;
  const auto pixel = [](float fraction, int size) {
    return static_cast<int>(std::lround(fraction * size));
  };
  // Right and top are rounded from their own fractions, not from a rounded width. On a target
  // 1,281 wide, a view that ends at a half and one that starts there both get 641.
  const int left = pixel(view.x, target.width), bottom = pixel(view.y, target.height);
  const PixelBox box{left, bottom, pixel(view.x + view.width, target.width),
                     pixel(view.y + view.height, target.height)};
  if (box.Empty()) return box;

  glViewport(box.left, box.bottom, box.Width(), box.Height());
  if (camera.clear_mode == ClearMode::kSolidColor) {
    // glClear takes no notice of the viewport, so the scissor box keeps it off the other cameras'
    // pixels.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, box.bottom, box.Width(), box.Height());
    ClearTo(camera.background);
    glDisable(GL_SCISSOR_TEST);
  }
  return box;
}

// Keeps what of `polygon` lies on the side of `axis` (0 or 1 across the light) towards `sign`
// from `limit`.
template <class Point>
void ClipAcross(std::vector<Point>& polygon, std::vector<Point>& kept, int axis, float sign,
                float limit) {
  // One step of Sutherland-Hodgman clipping: an edge adds its start when that lies inside, and the
  // crossing point when its ends lie on different sides. A polygon wholly outside comes out empty,
  // and an empty one stays empty.
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& from = polygon[i];
    const Point& to = polygon[(i + 1) % polygon.size()];
    const float from_side = sign * (from.across[axis] - limit);
    const float to_side = sign * (to.across[axis] - limit);
    if (from_side >= 0) kept.push_back(from);
    if ((from_side >= 0) != (to_side >= 0)) {
      // The two sides differ in sign here, so the divisor is not zero. From 3 to -1 the crossing
      // lies at 3 / 4 of the way.
      const float share = from_side / (from_side - to_side);
      kept.push_back(
          {glm::mix(from.world, to.world, share), glm::mix(from.across, to.across, share)});
    }
  }
  // The result goes back into `polygon`, and both vectors keep their memory for the next call.
  std::swap(polygon, kept);
}

// The bound vertex array remembers the buffer that is bound to GL_ARRAY_BUFFER at this call. With
// a buffer bound, the pointer is an offset in bytes.
void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void DrawSubMesh(const SubMesh& part) {
  glDrawElements(GL_TRIANGLES, part.index_count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.first_index * sizeof(uint32_t)));
}

}  // namespace

ScenePainter::ScenePainter() {
  glGenVertexArrays(1, &mesh_layout_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  // Bound first, because it records the index buffer and the attributes set below. The
  // GL_ARRAY_BUFFER binding is not part of it, yet Upload writes through that binding and so
  // relies on vertex_buffer_ being there.
  glBindVertexArray(mesh_layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  // The locations are those that kMeshVertexSource declares.
  DescribeAttribute(0, 3, offsetof(Vertex, position));
  DescribeAttribute(1, 2, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, offsetof(Vertex, color));
  DescribeAttribute(3, 4, offsetof(Vertex, uv_bounds));
  glDisable(GL_DITHER);
}

ScenePainter::~ScenePainter() {
  glDeleteVertexArrays(1, &mesh_layout_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
}

void ScenePainter::Paint() {
  // The whole picture is cleared, so what no camera covers is black and not left from the last
  // frame.
  pipeline_.picture()->Activate();
  ClearTo(kBlack);
  for (const CameraPass& pass : TheRuntime().scene.camera_passes()) {
    if (pass.camera) PaintPass(pass);
  }
}

void ScenePainter::PaintPass(const CameraPass& pass) {
  const Camera& camera = *pass.camera;
  const Size size = pipeline_.picture()->size;
  ViewUniforms view = ViewOf(pass, size);
  glBindVertexArray(mesh_layout_);
  // Has to come before SetView, as it fills in the shadow fields of `view`, and before the picture
  // is made the target for the renderers.
  PaintShadows(camera, size.height * camera.viewport.height, view);

  pipeline_.picture()->Activate();
  const PixelBox shown = SetViewport(camera, size);
  if (!shown.Empty()) {
    programs_.SetView(view);
    // PaintShadows sets the light's view and box only when something casts, so this tells Draw
    // whether they belong to the present pass.
    reach_.casting = view.shadow_strength > 0;
    reach_.view_projection = view.view_projection;
    reach_.viewport = shown;
    Gather(camera);
    for (const Item& item : items_) Draw(*item.renderer, camera);
  }
  // Unbound so that the image passes cannot change the layout of the meshes.
  glBindVertexArray(0);
  if (shown.Empty()) return;
  for (const ImagePasses::Pass& image_pass : pass.image_passes.passes()) pipeline_.Run(image_pass);
}

void ScenePainter::GatherCasters(const Light& sun, const Camera& camera) {
  // casters_ is not shrunk: the first caster_count_ entries belong to this pass, and the others
  // wait with their memory for reuse.
  caster_count_ = 0;
  for (const Renderer* renderer : TheRuntime().scene.renderers()) {
    const int layer = renderer->object().layer;
    // The sun's mask has a bit for each layer: layer 3 casts when the bit of value 8 is set.
    if (!renderer->IsRunning() || !renderer->casts_shadows || renderer->materials.empty() ||
        !camera.Sees(layer) || !(sun.culling_mask >> layer & 1))
      continue;
    const Mesh* mesh = renderer->WorldMesh(camera, scratch_);
    if (!mesh || mesh->indices.empty()) continue;
    if (caster_count_ == casters_.size()) casters_.emplace_back();
    Caster& caster = casters_[caster_count_++];
    caster.renderer = renderer;
    // Copied, since scratch_ is lent to the next WorldMesh call as well, and the vertices are
    // needed later to fit the box, draw the map and compare it.
    caster.mesh = *mesh;
    caster.parts.clear();
    // A sub-mesh goes with the material of the same index; what either list has beyond the other
    // is left out.
    for (size_t part = 0; part < std::min(mesh->sub_meshes.size(), renderer->materials.size());
         ++part) {
      const Material* material = renderer->materials[part].get();
      if (!material || !material->shader || material->shader->kind != Shader::Kind::kSolid)
        continue;
      caster.parts.push_back({part, material->main_texture.get(), material->texture_scale,
                              material->texture_offset,
                              renderer->color.value_or(material->GetColor())});
    }
  }
}

// Decides whether the map can be kept, so whatever changes the look of a caster's shadow has to be
// compared here. The meshes are compared by content.
bool ScenePainter::Caster::operator==(const Caster& other) const {
  return renderer == other.renderer && SameVertices(mesh, other.mesh) &&
         mesh.indices == other.mesh.indices && parts == other.parts &&
         std::ranges::equal(
             mesh.sub_meshes, other.mesh.sub_meshes, [](const SubMesh& one, const SubMesh& two) {
               return one.first_index == two.first_index && one.index_count == two.index_count;
             });
}

// Exact equality serves because the box moves in whole steps, so small movements leave the
// projection alone. The sizes are compared before std::equal, which would otherwise read past the
// casters of this pass.
bool ScenePainter::ShadowMapHolds(const glm::mat4& light_projection, ShadowMap::Area used) const {
  return drawn_.valid && drawn_.light_projection == light_projection && drawn_.used == used &&
         drawn_.casters.size() == caster_count_ &&
         std::equal(drawn_.casters.begin(), drawn_.casters.end(), casters_.begin());
}

void ScenePainter::PaintShadows(const Camera& camera, float pixel_height, ViewUniforms& view) {
  // The map is bound for each pass, even one without shadows. Unit 0 is made active again because
  // BindMain binds to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  shadows_.Bind();
  glActiveTexture(GL_TEXTURE0);
  const Light* sun = ShadowingSun(camera);
  // Both early returns leave shadow_strength at zero, which makes Use choose the programs without
  // a shadow map.
  if (!sun) return;
  GatherCasters(*sun, camera);
  if (caster_count_ == 0) return;

  const glm::mat4 light_view = LightView(*sun);
  const Vec3 eye = camera.transform().Position(), forward = camera.transform().Forward();
  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < caster_count_; ++i) {
    for (const Vertex& vertex : casters_[i].mesh.vertices) {
      const glm::vec3 seen(light_view * glm::vec4(AsGlm(vertex.position), 1));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
      // Measured along the camera's view, while the box is measured in the light's space: the
      // nearest caster sets the density of the texels.
      nearest = std::min(nearest, Dot(forward, vertex.position - eye));
    }
  }
  const ShadowBox box(low, high);
  const ShadowMap::Area used =
      TexelsOf(box, NearestPowerOfTwo(PixelsPerUnit(camera, nearest, pixel_height)));
  const glm::mat4 fitted = box.Projection();
  const glm::mat4 light_projection = fitted * light_view;
  view.shadow_projection = ToShadowTexture(fitted, used) * light_view;
  view.shadow_bounds = glm::vec2(used.width, used.height) / float(ShadowMap::kSide);
  view.shadow_strength = kShadowStrength;
  // Set before the return below, as a map that is kept is still sampled and DrawReceiving needs
  // its box.
  reach_.light_view = light_view;
  reach_.low = box.low;
  reach_.high = box.high;
  if (ShadowMapHolds(light_projection, used)) return;

  shadows_.Begin(light_projection, used);
  for (size_t i = 0; i < caster_count_; ++i) {
    const Caster& caster = casters_[i];
    Upload(caster.mesh);
    for (const CasterPart& part : caster.parts) {
      textures_.BindMain(part.texture, /*mip_maps=*/true);
      shadows_.SetCaster(part.tint, part.tiling, part.offset);
      // Parts that cast nothing were skipped, so the part carries its own sub-mesh number.
      DrawSubMesh(caster.mesh.sub_meshes[part.sub_mesh]);
    }
  }
  shadows_.End();
  ++shadow_map_draws_;
  drawn_.valid = true;
  drawn_.light_projection = light_projection;
  drawn_.used = used;
  // Only this pass's casters are copied, so that the size compared in ShadowMapHolds is right.
  drawn_.casters.assign(casters_.begin(), casters_.begin() + static_cast<ptrdiff_t>(caster_count_));
}

void ScenePainter::Gather(const Camera& camera) {
  const Vec3 forward = camera.transform().Forward();
  // The depth is negated to put the farther of two otherwise equal renderers first: depths of 12
  // and 5 become -12 and -5. The camera's position is left out, since it would shift them all
  // alike.
  const auto rank_of = [forward](const auto& sorted, int queue) {
    return Rank{SortingLayerNumber(sorted.sorting_layer), sorted.sorting_order, queue,
                -Dot(forward, sorted.transform().Position())};
  };

  items_.clear();
  for (const Renderer* renderer : TheRuntime().scene.renderers()) {
    if (!renderer->IsRunning() || renderer->materials.empty() ||
        !camera.Sees(renderer->object().layer))
      continue;
    const Rank rank = rank_of(*renderer, QueueOf(*renderer));
    // Begins as a group of its own, with its own rank and place as the group's.
    Item item{rank,
              items_.size(),
              rank,
              items_.size(),
              renderer->object().GetInParents<SortingGroup>(),
              renderer};
    if (item.owner && item.owner->IsRunning()) {
      // The first member that was gathered gives the group its rank and number. If members sit at
      // places 2 and 5, both get group 2 and stay together. The item is not in the list yet, so a
      // first member finds nothing and gets its own place.
      const auto first = std::ranges::find(items_, item.owner, &Item::owner);
      item.group_rank =
          first == items_.end() ? rank_of(*item.owner, QueueOf(*renderer)) : first->group_rank;
      item.group = first - items_.begin();
    }
    items_.push_back(item);
  }
  // The place differs for each item, so nothing ties and the order does not hang on how the sort
  // treats equals.
  std::ranges::sort(items_, {}, [](const Item& item) {
    return std::tie(item.group_rank, item.group, item.rank, item.place);
  });
}

// Replaces the last mesh in both buffers. The index buffer is reached through the bound vertex
// array, so mesh_layout_ has to be bound, as PaintPass sees to.
void ScenePainter::Upload(const Mesh& mesh) {
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STREAM_DRAW);
}

void ScenePainter::Draw(const Renderer& renderer, const Camera& camera) {
  const Mesh* mesh = renderer.WorldMesh(camera, scratch_);
  if (!mesh || mesh->indices.empty()) return;
  Upload(*mesh);

  for (size_t i = 0; i < std::min(mesh->sub_meshes.size(), renderer.materials.size()); ++i) {
    const Material* material = renderer.materials[i].get();
    if (!material || !material->shader || material->shader->kind == Shader::Kind::kImage) continue;
    const Shader& shader = *material->shader;

    if (!shader.second_texture.empty()) {
      glActiveTexture(GL_TEXTURE1);
      textures_.BindSecond(material->GetTexture(shader.second_texture).get(), /*repeat=*/false);
      glActiveTexture(GL_TEXTURE0);
    }
    textures_.BindMain(material->main_texture.get(), shader.kind == Shader::Kind::kSolid);
    // The outline is drawn first, so that the figure goes over it. It uses the textures bound
    // above, since Use binds none.
    if (shader.outline && material->GetFloat("_LineAlpha") > 0) {
      programs_.Use(*shader.outline, *material, renderer.color);
      DrawSubMesh(mesh->sub_meshes[i]);
    }
    if (renderer.receives_shadows && reach_.casting) {
      DrawReceiving(*mesh, mesh->sub_meshes[i], *material, renderer.color);
    } else {
      programs_.Use(shader, *material, renderer.color);
      DrawSubMesh(mesh->sub_meshes[i]);
    }
  }
}

// Clips each triangle to the sides of the shadow box as the light sees it, then projects what is
// left to pixels. Depth is not clipped, so the result can be larger than the shadow needs.
PixelBox ScenePainter::ShadowedPixels(const Mesh& mesh, const SubMesh& part) {
  const PixelBox& view = reach_.viewport;
  glm::vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  const auto last = static_cast<size_t>(part.first_index + part.index_count);
  for (size_t corner = static_cast<size_t>(part.first_index); corner + 3 <= last; corner += 3) {
    polygon_.clear();
    for (size_t k = 0; k < 3; ++k) {
      const glm::vec3 world = AsGlm(mesh.vertices[mesh.indices[corner + k]].position);
      polygon_.push_back({world, glm::vec2(reach_.light_view * glm::vec4(world, 1))});
    }
    ClipAcross(polygon_, clipped_, 0, 1, reach_.low.x);
    ClipAcross(polygon_, clipped_, 0, -1, reach_.high.x);
    ClipAcross(polygon_, clipped_, 1, 1, reach_.low.y);
    ClipAcross(polygon_, clipped_, 1, -1, reach_.high.y);
    for (const ReceiverPoint& point : polygon_) {
      const glm::vec4 clip = reach_.view_projection * glm::vec4(point.world, 1);
      if (clip.w <= 1e-4f) return view;  // behind the eye: the whole view may be in shadow
      // Counted from the viewport's corner: 0.5 across a view 800 wide gives (0.25 + 0.5) * 800 =
      // 600.
      const glm::vec2 seen =
          (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(view.Width(), view.Height());
      least = glm::min(least, seen);
      most = glm::max(most, seen);
    }
  }
  // No triangle reaches into the box, so the limits still hold their reversed starting values.
  if (least.x > most.x) return {};
  // A pixel more on each side for the samples that reach across a pixel's edge.
  return view.Within({view.left + static_cast<int>(std::floor(least.x)) - 1,
                      view.bottom + static_cast<int>(std::floor(least.y)) - 1,
                      view.left + static_cast<int>(std::ceil(most.x)) + 1,
                      view.bottom + static_cast<int>(std::ceil(most.y)) + 1});
}

// Draws the part once in each of up to five scissor boxes, so that the program which samples the
// map runs only where a shadow may fall.
void ScenePainter::DrawReceiving(const Mesh& mesh, const SubMesh& part, const Material& material,
                                 const std::optional<Color>& color) {
  const Shader& shader = *material.shader;
  const PixelBox& view = reach_.viewport;
  const PixelBox shadowed = ShadowedPixels(mesh, part);
  if (shadowed.Empty()) {
    programs_.Use(shader, material, color);
    return DrawSubMesh(part);
  }
  glEnable(GL_SCISSOR_TEST);
  const auto draw_within = [&](const PixelBox& box) {
    if (box.Empty()) return;
    glScissor(box.left, box.bottom, box.Width(), box.Height());
    DrawSubMesh(part);
  };
  programs_.Use(shader, material, color, /*receives_shadows=*/true);
  draw_within(shadowed);
  programs_.Use(shader, material, color);
  // The strips below and above take the full width, those beside it only the rectangle's height.
  // With a view of 100 by 100 and shadow from 20 to 60 across and 30 to 50 up, they cover 3,000,
  // 5,000, 400 and 800 pixels, and the rectangle 800: 10,000 in all. No pixel is drawn twice,
  // which would show where the part is blended.
  draw_within({view.left, view.bottom, view.right, shadowed.bottom});
  draw_within({view.left, shadowed.top, view.right, view.top});
  draw_within({view.left, shadowed.bottom, shadowed.left, shadowed.top});
  draw_within({shadowed.right, shadowed.bottom, view.right, shadowed.top});
  glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::Present(int x, int y, Size area) const {
  const GlTarget& picture = *pipeline_.picture();
  // This binds the window for both reading and drawing; the later bind changes the reading side
  // alone, so the blit goes from picture to window. Clearing first blackens whatever the area
  // leaves free.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearTo(kBlack);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBlitFramebuffer(0, 0, picture.size.width, picture.size.height, x, y, x + area.width,
                    y + area.height, GL_COLOR_BUFFER_BIT,
                    area == picture.size ? GL_NEAREST : GL_LINEAR);
}

Image ScenePainter::ReadPicture() const { return pipeline_.picture()->Read(); }

}  // namespace engine
