#pragma once

#include <tuple>
#include <vector>

#include "engine/gl/image_pipeline.h"
#include "engine/gl/shadow_map.h"
#include "engine/scene/scene.h"

namespace engine {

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

  // A renderer that casts a shadow, with its triangles in world space.
  struct Caster {
    const Renderer* renderer;
    Mesh mesh;
  };

  void PaintPass(const CameraPass& pass);
  // Draws the shadow map of the sun that `camera` sees, if one casts shadows, and tells `view`.
  void PaintShadows(const Camera& camera, ViewUniforms& view);
  void GatherCasters(const Light& sun, const Camera& camera);
  void Gather(const Camera& camera);
  void Upload(const Mesh& mesh);
  void Draw(const Renderer& renderer, const Camera& camera);

  GpuTextures textures_;
  GlPrograms programs_;
  ImagePipeline pipeline_{textures_, programs_};
  ShadowMap shadows_;
  GLuint mesh_layout_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  std::vector<Item> items_;
  std::vector<Caster> casters_;
  size_t caster_count_ = 0;  // the first of `casters_` in use; the rest keep their memory
  Mesh scratch_;
};

}  // namespace engine
