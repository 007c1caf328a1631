/*
 * Wraps GL textures and framebuffers, and keeps GPU copies of Texture objects up to date.
 * GpuTextures binds through Upload, which creates a missing copy and sends just the rows marked as
 * changed. Each GL object holds a weak link to its context, by which a copy from a lost context is
 * recognised and replaced.
 */
#include "engine/gl/objects.h"

#include <algorithm>
#include <utility>

namespace engine {

GlTexture::GlTexture(std::weak_ptr<GlContextLife> life, Size texture_size)
    : context(std::move(life)), size(texture_size) {
  glGenTextures(1, &name);
  // glTexImage2D acts on the bound texture, so this comes first. The null data reserves storage
  // whose contents are undefined until something is uploaded or drawn.
  Bind(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
}

GlTexture::~GlTexture() {
  // The names died with their context; in a newer one the same number could belong to another
  // texture.
  if (!context.expired()) glDeleteTextures(1, &name);
}

void GlTexture::Bind(GLint min_filter, GLint wrap_mode) {
  glBindTexture(GL_TEXTURE_2D, name);
  // Mip maps are built at the first bind that wants them, and again after Upload clears the flag.
  if (min_filter == GL_LINEAR_MIPMAP_NEAREST && !std::exchange(has_mip_maps, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  if (std::exchange(filter, min_filter) != min_filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // GL accepts no mip map filter for magnifying, so a mip map filter turns into GL_LINEAR here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  }
  if (std::exchange(wrap, wrap_mode) != wrap_mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
}

GlTarget::GlTarget(std::weak_ptr<GlContextLife> life, Size target_size)
    : GlTexture(std::move(life), target_size) {
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

GlTarget::~GlTarget() {
  if (!context.expired()) glDeleteFramebuffers(1, &framebuffer);
}

void GlTarget::Activate() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport is not part of a framebuffer, so it has to be set with each change of target.
  glViewport(0, 0, size.width, size.height);
}

void GlTarget::CopyTo(const GlTarget& other) const {
  // Leaves different framebuffers bound for reading and drawing; call Activate before drawing
  // again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, other.size.width, other.size.height,
                    GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
}

Image GlTarget::Read() const {
  const int row_bytes = size.width * 4;
  Image image{size.width, size.height, Bytes(row_bytes * size.height)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (int row = 0; row < size.height; ++row) {
    glReadPixels(0, size.height - 1 - row, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &image.rgba[row * row_bytes]);
  }
  // Blending leaves its own traces in the alpha, but a screen is opaque.
  for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

GpuTextures::GpuTextures()
    : white_(Texture::FromImage({1, 1, Bytes(4, 255)})),
      clear_(Texture::FromImage({1, 1, Bytes(4, 0)})) {}

void GpuTextures::BindMain(Texture* texture, bool mip_maps) {
  Texture& source = texture ? *texture : *white_;
  const GLint smooth = mip_maps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  // Point filtering wins over `mip_maps`, so such textures never get any.
  Upload(source).Bind(source.filter == Filter::kPoint ? GL_NEAREST : smooth,
                      source.wrap == Wrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuTextures::BindSecond(Texture* texture, bool repeat) {
  Upload(texture ? *texture : *clear_).Bind(GL_LINEAR, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GlTexture& GpuTextures::Upload(Texture& texture) {
  auto* copy = static_cast<GlTexture*>(texture.gpu_.get());
  if (!copy || copy->context.expired()) {
    texture.gpu_.reset(copy = new GlTexture(context_, {texture.width(), texture.height()}));
    // The new storage is empty, so all rows count as changed, whatever was sent to an earlier
    // copy.
    texture.changed_top_ = 0;
    texture.changed_bottom_ = texture.height();
  }
  if (texture.changed_top_ != texture.changed_bottom_) {
    glBindTexture(GL_TEXTURE_2D, copy->name);
    UploadRows(texture.Pixels(), texture.changed_top_, texture.changed_bottom_);
    texture.changed_top_ = texture.changed_bottom_ = 0;
    copy->has_mip_maps = false;
  }
  return *copy;
}

// Sends rows `top` up to but not including `bottom`, with colours multiplied by alpha. This
// happens in a staging copy, so the image keeps its plain colours and can be sent again.
void GpuTextures::UploadRows(const Image& image, int top, int bottom) {
  const size_t row_bytes = image.width * 4;
  staging_.assign(image.rgba.begin() + top * row_bytes, image.rgba.begin() + bottom * row_bytes);
  for (uint8_t *pixel = staging_.data(), *end = pixel + staging_.size(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
    // division would give 1.
    pixel[0] = static_cast<uint8_t>((pixel[0] * alpha + 127) / 255);
    pixel[1] = static_cast<uint8_t>((pixel[1] * alpha + 127) / 255);
    pixel[2] = static_cast<uint8_t>((pixel[2] * alpha + 127) / 255);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                  staging_.data());
}

}  // namespace engine
