/*
 * Keeps the picture being drawn and runs full-screen passes over it. A pass that replaces the
 * picture draws into a spare target and swaps the two; a blending pass draws a copy or a
 * remembered picture back over it. Resize must come before Run, which reads the picture's size.
 */
#include "engine/gl/image_pipeline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kGlowShrink = 4;
constexpr int kMaxBlurRounds = 4;
// A spread of one is this much of the picture's height.
constexpr float kSpreadUnit = 1.f / 400;

}  // namespace

// Keeps a target of the right size with its contents; a change of size replaces it, and the old
// contents are lost.
GlTarget& ImagePipeline::Sized(std::unique_ptr<GlTarget>& target, Size size) {
  if (!target || target->size != size)
    target = std::make_unique<GlTarget>(textures_.context(), size);
  return *target;
}

void ImagePipeline::Resize(Size size) { Sized(picture_, size); }

// `from` and `to` must differ, because GL leaves reading the texture being drawn to undefined.
// `from` lands on the active texture unit, which BindSecond leaves at 0.
void ImagePipeline::Draw(const Shader& shader, const Material& values, GlTarget& from,
                         const GlTarget& to) {
  to.Activate();
  from.Bind(GL_LINEAR, GL_CLAMP_TO_EDGE);
  programs_.Use(shader, values);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The bright parts of the picture, small and blurred.
GlTarget& ImagePipeline::Glow(const Material& bloom) {
  const Size size{std::max(picture_->size.width / kGlowShrink, 1),
                  std::max(picture_->size.height / kGlowShrink, 1)};
  GlTarget &glow = Sized(small_[0], size), &between = Sized(small_[1], size);
  Draw(*FindShader("Image/Bright"), bloom, *picture_, glow);

  const int rounds = std::min(static_cast<int>(bloom.GetFloat("_Iterations")), kMaxBlurRounds);
  // Each round blurs sideways into `between` and upright back into `glow`, so the result is in
  // `glow` even after no rounds.
  for (int round = 1; round <= rounds; ++round) {
    const float step = bloom.GetFloat("_Spread") * kSpreadUnit * round;
    // Scaled by the aspect so that both directions cover equal pixels: at 480 by 270, a step of
    // 0.005 is 1.35 pixels either way.
    blur_.SetVector("_Step", {step * size.height / size.width, 0});
    Draw(*blur_.shader, blur_, glow, between);
    blur_.SetVector("_Step", {0, step});
    Draw(*blur_.shader, blur_, between, glow);
  }
  return glow;
}

// A history that holds nothing yet starts as the present picture.
GlTarget& ImagePipeline::Remembered(ImageHistory& history) {
  const Size size{std::max(picture_->size.width / history.shrink, 1),
                  std::max(picture_->size.height / history.shrink, 1)};
  auto* earlier = static_cast<GlTarget*>(history.gpu.get());
  // A target from a lost context is as useless as one of the wrong size, so both are made anew.
  if (!earlier || earlier->context.expired() || earlier->size != size) {
    history.gpu.reset(earlier = new GlTarget(textures_.context(), size));
    picture_->CopyTo(*earlier);
  }
  return *earlier;
}

void ImagePipeline::BindSecond(const Shader& shader, const Material& values, GlTarget* made) {
  glActiveTexture(GL_TEXTURE1);
  if (made) {
    made->Bind(GL_LINEAR, GL_CLAMP_TO_EDGE);
  } else {
    textures_.BindSecond(values.GetTexture(shader.second_texture).get(), /*repeat=*/true);
  }
  glActiveTexture(GL_TEXTURE0);
}

void ImagePipeline::LayOver(const Shader& shader, const Material& values, GlTarget& earlier) {
  BindSecond(shader, values, nullptr);
  Draw(shader, values, earlier, *picture_);
  // For a history this is what the next pass will lay over; for the spare the copy has no further
  // use.
  picture_->CopyTo(earlier);
}

void ImagePipeline::Run(const ImagePasses::Pass& pass) {
  const Shader* shader = pass.material ? pass.material->shader : nullptr;
  if (!shader || shader->kind != Shader::Kind::kImage) return;
  Sized(spare_, picture_->size);
  if (shader->blend != Blend::kReplace) {
    if (pass.history) return LayOver(*shader, *pass.material, Remembered(*pass.history));
    // The picture cannot be source and target at once, so a copy is blended over it.
    picture_->CopyTo(*spare_);
    return LayOver(*shader, *pass.material, *spare_);
  }

  GlTarget* glow = shader->second_texture == "_GlowTex" ? &Glow(*pass.material) : nullptr;
  BindSecond(*shader, *pass.material, glow);
  Draw(*shader, *pass.material, *picture_, *spare_);
  std::swap(picture_, spare_);
}

}  // namespace engine
