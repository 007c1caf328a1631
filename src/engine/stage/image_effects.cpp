/*
 * Copies each effect's settings into its material and answers whether they change the picture, so
 * that ImageEffect::OnImage adds no pass for an effect at rest.
 */
#include "engine/stage/image_effects.h"

namespace engine {

bool BloomEffect::Prepare(Material& material) const {
  material.SetFloat("_Intensity", intensity);
  material.SetFloat("_Threshold", threshold);
  material.SetColor("_ThresholdColor", threshold_color);
  material.SetFloat("_Iterations", static_cast<float>(blur_iterations + (quality > 0 ? 1 : 0)));
  material.SetFloat("_Spread", blur_spread);
  material.SetFloat("_Additive", static_cast<float>(blend_mode));
  // Tested against zero rather than above it, since a negative intensity darkens.
  return intensity != 0;
}

bool VignetteEffect::Prepare(Material& material) const {
  material.SetFloat("_Intensity", intensity);
  material.SetFloat("_Blur", blur);
  return intensity != 0 || blur != 0;
}

bool SwirlEffect::Prepare(Material& material) const {
  material.SetFloat("_Angle", angle);
  return angle != 0;
}

}  // namespace engine
