/*
 * Builds outlined text as quads. OnLateFrame has to run first: it loads the font, points the
 * material at its atlas and requests the text from it, while WorldMesh draws nothing until a font
 * is there.
 */
#include "engine/stage/text_mesh.h"

#include "engine/assets/data.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_quads.h"

namespace engine {
namespace {

constexpr float kOutlineShare = 0.05f;  // of the text's size
constexpr int kOutlineCopies = 8;

}  // namespace

void TextMesh::Read(const Data& settings) {
  Renderer::Read(settings);
  text = ToUtf16(settings["text"].AsString());
  size = settings["size"].AsFloat(size);
  fill = settings["fill"].AsColor(fill);
  outline = settings["outline"].AsColor(outline);
}

void TextMesh::OnLateFrame() {
  if (!font_) font_ = LoadFont("font/");
  if (!OwnMaterial()) SetMaterial(MakeMaterial("Text"));
  OwnMaterial()->main_texture = font_->atlas();
  font_->Request(text);
}

const Mesh* TextMesh::WorldMesh(const Camera& camera, Mesh& scratch) const {
  if (!font_) return nullptr;
  const TextLine line{*font_, text, size * std::abs(transform().WorldScale().y)};
  const Quat view = camera.transform().Rotation();
  const Vec3 right = view * kRight, up = view * kUp;
  const Vec3 start = transform().Position() - right * (line.Width() / 2);

  scratch.Clear();
  for (int copy = 0; copy < kOutlineCopies; ++copy) {
    // Eight outline copies stand 45 degrees apart around the text, each moved by a twentieth of
    // its size: 0.1 for size 2. The fill is added after them so that it is drawn over them.
    const Quat turn = AngleAxis(360.f * copy / kOutlineCopies, kForward);
    line.AddTo(scratch, start + view * turn * kRight * (line.size * kOutlineShare), right, up,
               outline);
  }
  line.AddTo(scratch, start, right, up, fill);
  return &scratch;
}

}  // namespace engine
