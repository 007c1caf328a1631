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

constexpr float kLogicalHeight = 640;
// Our pictures are painted lit, so the sun only adds a little to the ambient light.
constexpr float kSunShare = 0.18f;
// A full shadow takes this share of the light away.
constexpr float kShadowStrength = 0.5f;
// The map is fitted round its casters, with room for the sampling at its edges; its bounds move
// in steps so that its texels stay put while the casters move a little.
constexpr float kShadowMargin = 0.25f, kShadowStep = 0.5f;
// Keeps a receiver from being shadowed by the caster that it is.
constexpr float kShadowBias = 0.01f;

glm::vec3 AsGlm(Vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 AsGlm(Color c) { return {c.r, c.g, c.b}; }

glm::mat4 Projection(const Camera& camera) {
  const Vec2 half = camera.HalfView(camera.near_plane);
  return camera.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.near_plane,
                                               camera.far_plane)
                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y,
                                                 camera.near_plane, camera.far_plane);
}

void AddLight(ViewUniforms& view, const Light& light) {
  const glm::vec3 color = AsGlm(light.color) * std::max(light.intensity, 0.f);
  if (light.type == LightType::kDirectional) {
    view.ambient += color * kSunShare;
    view.sun = AsGlm(light.transform().Forward()) * -light.intensity;
  } else if (view.light_count < kMaxPointLights && light.range > 0 && light.intensity > 0) {
    view.light_places[view.light_count] = {AsGlm(light.transform().Position()), 1 / light.range};
    view.light_colors[view.light_count++] = color;
  }
}

ViewUniforms ViewOf(const CameraPass& pass, Size target) {
  const Camera& camera = *pass.camera;
  const Quat turn = Inverse(camera.transform().Rotation());
  const Vec3 position = camera.transform().Position(), forward = camera.transform().Forward();

  ViewUniforms view;
  view.view_projection = Projection(camera) *
                         glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z)) *
                         glm::translate(glm::mat4(1), AsGlm(-position));
  view.eye = {AsGlm(forward), -Dot(forward, position)};
  view.time = TimeSinceStart();
  view.pixel_scale = target.height / kLogicalHeight;

  const Atmosphere& air = pass.atmosphere;
  view.ambient = AsGlm(air.ambient);
  view.fog_color = AsGlm(air.fog_color);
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

const Light* ShadowingSun(const Camera& camera) {
  for (const Light* light : TheRuntime().scene.lights()) {
    if (CastsShadows(*light, camera)) return light;
  }
  return nullptr;
}

glm::mat4 LightView(const Light& light) {
  const Quat turn = Inverse(light.transform().Rotation());
  return glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z));
}

// From the light's own space, with its bounds, to the clip space of the map.
glm::mat4 FittedProjection(glm::vec3 low, glm::vec3 high) {
  const auto step_down = [](float value) { return std::floor(value / kShadowStep) * kShadowStep; };
  const auto step_up = [](float value) { return std::ceil(value / kShadowStep) * kShadowStep; };
  return glm::orthoLH_NO(step_down(low.x - kShadowMargin), step_up(high.x + kShadowMargin),
                         step_down(low.y - kShadowMargin), step_up(high.y + kShadowMargin),
                         step_down(low.z) - kShadowStep, step_up(high.z) + kShadowStep);
}

// The light's space to texture space, with the depth brought nearer the light by the bias.
glm::mat4 ToShadowTexture(const glm::mat4& fitted) {
  const float depth_bias = kShadowBias * fitted[2][2] * 0.5f;
  return glm::translate(glm::mat4(1), glm::vec3(0.5f, 0.5f, 0.5f - depth_bias)) *
         glm::scale(glm::mat4(1), glm::vec3(0.5f)) * fitted;
}

int SortingLayerNumber(const std::string& name) {
  const std::vector<std::string>& layers = TheRuntime().sorting_layers;
  auto found = std::ranges::find(layers, name);
  if (found == layers.end()) found = std::ranges::find(layers, "Default");
  return static_cast<int>(found - layers.begin());
}

int QueueOf(const Renderer& renderer) {
  const Material* material = renderer.materials.front().get();
  if (!material || !material->shader) return 0;
  return material->render_queue >= 0 ? material->render_queue : material->shader->queue;
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Edges are rounded one by one, so that neighbouring viewports meet. False when nothing is left.
bool SetViewport(const Camera& camera, Size target) {
  const Rect& view = camera.viewport;
  const auto pixel = [](float fraction, int size) {
    return static_cast<int>(std::lround(fraction * size));
  };
  const int left = pixel(view.x, target.width), bottom = pixel(view.y, target.height);
  const int width = pixel(view.x + view.width, target.width) - left;
  const int height = pixel(view.y + view.height, target.height) - bottom;
  if (width <= 0 || height <= 0) return false;

  glViewport(left, bottom, width, height);
  if (camera.clear_mode == ClearMode::kSolidColor) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, height);
    ClearTo(camera.background);
    glDisable(GL_SCISSOR_TEST);
  }
  return true;
}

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
  glBindVertexArray(mesh_layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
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
  PaintShadows(camera, view);

  pipeline_.picture()->Activate();
  const bool shown = SetViewport(camera, size);
  if (shown) {
    programs_.SetView(view);
    Gather(camera);
    for (const Item& item : items_) Draw(*item.renderer, camera);
  }
  glBindVertexArray(0);
  if (!shown) return;
  for (const ImagePasses::Pass& image_pass : pass.image_passes.passes()) pipeline_.Run(image_pass);
}

void ScenePainter::GatherCasters(const Light& sun, const Camera& camera) {
  caster_count_ = 0;
  for (const Renderer* renderer : TheRuntime().scene.renderers()) {
    const int layer = renderer->object().layer;
    if (!renderer->IsRunning() || !renderer->casts_shadows || renderer->materials.empty() ||
        !camera.Sees(layer) || !(sun.culling_mask >> layer & 1))
      continue;
    const Mesh* mesh = renderer->WorldMesh(camera, scratch_);
    if (!mesh || mesh->indices.empty()) continue;
    if (caster_count_ == casters_.size()) casters_.emplace_back();
    casters_[caster_count_].renderer = renderer;
    casters_[caster_count_++].mesh = *mesh;
  }
}

void ScenePainter::PaintShadows(const Camera& camera, ViewUniforms& view) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  shadows_.Bind();
  glActiveTexture(GL_TEXTURE0);
  const Light* sun = ShadowingSun(camera);
  if (!sun) return;
  GatherCasters(*sun, camera);
  if (caster_count_ == 0) return;

  const glm::mat4 light_view = LightView(*sun);
  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (size_t i = 0; i < caster_count_; ++i) {
    for (const Vertex& vertex : casters_[i].mesh.vertices) {
      const glm::vec3 seen(light_view * glm::vec4(AsGlm(vertex.position), 1));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  const glm::mat4 fitted = FittedProjection(low, high);
  const glm::mat4 light_projection = fitted * light_view;

  shadows_.Begin(light_projection);
  for (size_t i = 0; i < caster_count_; ++i) {
    const auto& [renderer, mesh] = casters_[i];
    Upload(mesh);
    for (size_t part = 0; part < std::min(mesh.sub_meshes.size(), renderer->materials.size());
         ++part) {
      const Material* material = renderer->materials[part].get();
      if (!material || !material->shader || material->shader->kind != Shader::Kind::kSolid)
        continue;
      textures_.BindMain(material->main_texture.get(), /*mip_maps=*/true);
      shadows_.SetCaster(*material, renderer->color.value_or(material->GetColor()));
      DrawSubMesh(mesh.sub_meshes[part]);
    }
  }
  shadows_.End();
  view.shadow_projection = ToShadowTexture(fitted) * light_view;
  view.shadow_strength = kShadowStrength;
}

void ScenePainter::Gather(const Camera& camera) {
  const Vec3 forward = camera.transform().Forward();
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
    Item item{rank,
              items_.size(),
              rank,
              items_.size(),
              renderer->object().GetInParents<SortingGroup>(),
              renderer};
    if (item.owner && item.owner->IsRunning()) {
      const auto first = std::ranges::find(items_, item.owner, &Item::owner);
      item.group_rank =
          first == items_.end() ? rank_of(*item.owner, QueueOf(*renderer)) : first->group_rank;
      item.group = first - items_.begin();
    }
    items_.push_back(item);
  }
  std::ranges::sort(items_, {}, [](const Item& item) {
    return std::tie(item.group_rank, item.group, item.rank, item.place);
  });
}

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
    if (shader.outline && material->GetFloat("_LineAlpha") > 0) {
      programs_.Use(*shader.outline, *material, renderer.color);
      DrawSubMesh(mesh->sub_meshes[i]);
    }
    programs_.Use(shader, *material, renderer.color, renderer.receives_shadows);
    DrawSubMesh(mesh->sub_meshes[i]);
  }
}

void ScenePainter::Present(int x, int y, Size area) const {
  const GlTarget& picture = *pipeline_.picture();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearTo(kBlack);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBlitFramebuffer(0, 0, picture.size.width, picture.size.height, x, y, x + area.width,
                    y + area.height, GL_COLOR_BUFFER_BIT,
                    area == picture.size ? GL_NEAREST : GL_LINEAR);
}

Image ScenePainter::ReadPicture() const { return pipeline_.picture()->Read(); }

}  // namespace engine
