#pragma once

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/gl/image_pipeline.h"
#include "engine/gl/shadow_map.h"
#include "engine/scene/scene.h"

namespace engine {

// Pixels of the picture, from its bottom left, with the right and top edges outside.
struct PixelBox {
  int left = 0, bottom = 0, right = 0, top = 0;

  int Width() const { return right - left; }
  int Height() const { return top - bottom; }
  bool Empty() const { return right <= left || top <= bottom; }
  PixelBox Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }
};

// Draws the scene with OpenGL ES 3. Its context must be current for all its life. There is no
// depth buffer: all that we draw is flat and blended, so order alone decides what covers what.
// Only the shadows of a directional light are found by depth, in a map of their own.
class ScenePainter {
 public:
  ScenePainter();
  ~ScenePainter();

  // Sets the size of the picture, which must be done before all else.
  void Resize(Size size) { pipeline_.Resize(size); }
  // Draws what the last step left.
  void Paint();
  // Copies the picture into `area` of the window (from its bottom left), with black round it.
  void Present(int x, int y, Size area) const;
  Image ReadPicture() const;
  // How often the shadow map has been drawn: only when a caster, the light or the view has changed.
  int shadow_map_draws() const { return shadow_map_draws_; }

 private:
  // Sorting layer, sorting order, queue, nearness.
  using Rank = std::tuple<int, int, int, float>;
  struct Item {
    Rank group_rank;
    size_t group;  // the place of its first renderer in the scene, which keeps a group together
    Rank rank;
    size_t place;
    const SortingGroup* owner;
    const Renderer* renderer;
  };

  // A sub-mesh of a caster, with what it lets through. The texture is only compared: it may be
  // gone when a later frame asks whether the map still holds.
  struct CasterPart {
    size_t sub_mesh;
    Texture* texture;
    Vec2 tiling, offset;
    Color tint;
    bool operator==(const CasterPart&) const = default;
  };
  // A renderer that casts a shadow, with its triangles in world space.
  struct Caster {
    const Renderer* renderer = nullptr;
    Mesh mesh;
    std::vector<CasterPart> parts;
    bool operator==(const Caster& other) const;
  };
  // What the shadow map was last drawn from.
  struct DrawnShadows {
    bool valid = false;
    glm::mat4 light_projection{1};
    ShadowMap::Area used;
    std::vector<Caster> casters;
  };

  void PaintPass(const CameraPass& pass);
  // Draws the shadow map of the sun that `camera` sees, if one casts shadows and the map does not
  // hold them already, and tells `view`. The camera's viewport is `pixel_height` high.
  void PaintShadows(const Camera& camera, float pixel_height, ViewUniforms& view);
  void GatherCasters(const Light& sun, const Camera& camera);
  // Where the sun's shadows may fall in this pass: within the map's extent across the light.
  struct ShadowReach {
    bool casting = false;
    glm::mat4 view_projection{1};
    PixelBox viewport;
    glm::mat4 light_view{1};
    glm::vec3 low{0}, high{0};
  };
  // A point of a receiver, in the world and across the light.
  struct ReceiverPoint {
    glm::vec3 world;
    glm::vec2 across;
  };
  // Whether the map already holds the shadows of the gathered casters.
  bool ShadowMapHolds(const glm::mat4& light_projection, ShadowMap::Area used) const;
  void Gather(const Camera& camera);
  void Upload(const Mesh& mesh);
  void Draw(const Renderer& renderer, const Camera& camera);
  // The pixels of the viewport that hold all of `part` that lies within the shadow map's extent
  // across the light; empty when none of it does.
  PixelBox ShadowedPixels(const Mesh& mesh, const SubMesh& part);
  // Draws a part of a receiver, sampling the shadow map only within its shadowed pixels: Mesa's
  // software renderer would pay for the sampling on every pixel that the part covers.
  void DrawReceiving(const Mesh& mesh, const SubMesh& part, const Material& material,
                     const std::optional<Color>& color);

  GpuTextures textures_;
  GlPrograms programs_;
  ImagePipeline pipeline_{textures_, programs_};
  ShadowMap shadows_;
  GLuint mesh_layout_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  std::vector<Item> items_;
  std::vector<Caster> casters_;
  size_t caster_count_ = 0;  // the first of `casters_` in use; the rest keep their memory
  DrawnShadows drawn_;
  ShadowReach reach_;
  std::vector<ReceiverPoint> polygon_, clipped_;  // room for clipping a receiver's triangles
  int shadow_map_draws_ = 0;
  Mesh scratch_;
};

}  // namespace engine
