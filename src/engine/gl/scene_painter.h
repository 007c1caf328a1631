#pragma once

#include <tuple>
#include <vector>

#include "engine/gl/image_pipeline.h"
#include "engine/scene/scene.h"

namespace engine {

// Draws the scene with OpenGL ES 3. Its context must be current for all its life. There is no
// depth buffer: all that we draw is flat and blended, so order alone decides what covers what.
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

  void PaintPass(const CameraPass& pass);
  void Gather(const Camera& camera);
  void Draw(const Renderer& renderer, const Camera& camera);

  GpuTextures textures_;
  GlPrograms programs_;
  ImagePipeline pipeline_{textures_, programs_};
  GLuint mesh_layout_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  std::vector<Item> items_;
  Mesh scratch_;
};

}  // namespace engine
