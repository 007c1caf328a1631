#pragma once

#include <array>
#include <memory>

#include "engine/gl/objects.h"
#include "engine/gl/programs.h"
#include "engine/graphics/camera.h"

namespace engine {

// The picture being drawn, and the full-screen passes over it.
class ImagePipeline {
 public:
  ImagePipeline(GpuTextures& textures, GlPrograms& programs)
      : textures_(textures), programs_(programs) {}

  void Resize(Size size);
  // Null before the first Resize. A pass moves the picture to another target.
  GlTarget* picture() const { return picture_.get(); }
  void Run(const ImagePasses::Pass& pass);

 private:
  GlTarget& Sized(std::unique_ptr<GlTarget>& target, Size size);
  GlTarget& Glow(const Material& bloom);
  GlTarget& Remembered(ImageHistory& history);
  // Binds the shader's second texture, or what the pipeline made for it.
  void BindSecond(const Shader& shader, const Material& values, GlTarget* made);
  // Draws `earlier` through the material onto the picture, and keeps the result in `earlier`.
  void LayOver(const Shader& shader, const Material& values, GlTarget& earlier);
  void Draw(const Shader& shader, const Material& values, GlTarget& from, const GlTarget& to);

  GpuTextures& textures_;
  GlPrograms& programs_;
  std::unique_ptr<GlTarget> picture_, spare_;
  std::array<std::unique_ptr<GlTarget>, 2> small_;
  Material blur_{FindShader("Image/Blur")};
};

}  // namespace engine
