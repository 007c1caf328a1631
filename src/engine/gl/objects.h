#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/graphics/texture.h"

namespace engine {

// Stands for the life of one OpenGL context. Assets can outlive the context that drew them, and
// must then neither use nor delete what they had in it.
struct GlContextLife {};

struct GlTexture : GpuResource {
  GlTexture(std::weak_ptr<GlContextLife> life, Size texture_size);
  ~GlTexture() override;

  // Binds it to the active unit.
  void Bind(GLint min_filter, GLint wrap_mode);

  std::weak_ptr<GlContextLife> context;
  GLuint name = 0;
  Size size;
  GLint filter = 0, wrap = 0;
  bool has_mip_maps = false;
};

// A texture that can be drawn into.
struct GlTarget : GlTexture {
  GlTarget(std::weak_ptr<GlContextLife> life, Size target_size);
  ~GlTarget() override;

  // Makes it what is drawn into, all of it.
  void Activate() const;
  void CopyTo(const GlTarget& other) const;
  Image Read() const;

  GLuint framebuffer = 0;
};

// Keeps each Texture's copy in the context up to date. The copies have their colour multiplied by
// alpha, which keeps filtering from drawing dark rims.
class GpuTextures {
 public:
  GpuTextures();

  const std::shared_ptr<GlContextLife>& context() const { return context_; }
  // Each binds to the active unit. With no texture, the one pixel is white or clear.
  void BindMain(Texture* texture, bool mip_maps);
  void BindSecond(Texture* texture, bool repeat);

 private:
  GlTexture& Upload(Texture& texture);
  void UploadRows(const Image& image, int top, int bottom);

  std::shared_ptr<GlContextLife> context_ = std::make_shared<GlContextLife>();
  TexturePtr white_, clear_;
  Bytes staging_;
};

}  // namespace engine
