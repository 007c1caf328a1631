#pragma once

#include <string>

#include "engine/graphics/renderer.h"

namespace engine {

// A line of outlined text in the world, centred on its object and facing the camera. It is built
// anew for each frame, and gives the font's atlas to whatever material it has.
class TextMesh : public Renderer {
 public:
  std::u16string text;
  float size = 1;
  Color fill = kWhite;
  Color outline = kBlack;

  const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const override;
  void Read(const Data& settings) override;
  void OnLateFrame() override;

 private:
  FontPtr font_;
};

}  // namespace engine
