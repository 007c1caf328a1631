#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

// Components for a camera's object. While enabled, each changes the picture that the camera and
// those before it have drawn; they act in the order in which they were added.
namespace engine {

class ImageEffect : public Component {
 public:
  void OnImage(ImagePasses& passes) final {
    if (Prepare(*material_)) passes.Add(material_);
  }

 protected:
  explicit ImageEffect(std::string_view shader) : material_(MakeMaterial(shader)) {}
  // Sets the material's values; false when they would leave the picture as it is.
  virtual bool Prepare(Material& /*material*/) const { return true; }

 private:
  MaterialPtr material_;
};

// Makes bright parts glow; a negative intensity darkens them instead.
class BloomEffect : public ImageEffect {
 public:
  BloomEffect() : ImageEffect("Image/Bloom") {}

  float intensity = 0.5f;
  float threshold = 0.5f;
  Color threshold_color = kWhite;  // scales the threshold of each channel
  int blur_iterations = 1;
  float blur_spread = 2;
  int quality = 0;     // above 0: one more round of blur
  int blend_mode = 0;  // 0 screen, 1 add

 private:
  bool Prepare(Material& material) const override;
};

// Darkens and blurs the corners.
class VignetteEffect : public ImageEffect {
 public:
  VignetteEffect() : ImageEffect("Image/Vignette") {}

  float intensity = 0;  // from 0 to 1
  float blur = 0;

 private:
  bool Prepare(Material& material) const override;
};

// Turns the middle of the picture by `angle` degrees, and its surroundings less.
class SwirlEffect : public ImageEffect {
 public:
  float angle = 0;

 protected:
  using ImageEffect::ImageEffect;

 private:
  bool Prepare(Material& material) const override;
};

class TwirlEffect : public SwirlEffect {
 public:
  TwirlEffect() : SwirlEffect("Image/Twirl") {}
};

// A twirl that is wound tighter towards its middle.
class VortexEffect : public SwirlEffect {
 public:
  VortexEffect() : SwirlEffect("Image/Vortex") {}
};

class SepiaEffect : public ImageEffect {
 public:
  SepiaEffect() : ImageEffect("Image/Sepia") {}
};

class InvertEffect : public ImageEffect {
 public:
  InvertEffect() : ImageEffect("Image/Invert") {}
};

}  // namespace engine
