#pragma once

#include <functional>
#include <string>

#include "engine/graphics/renderer.h"

namespace engine {

// One line of editable text in a box. It draws itself over the rest of its object's layer, for a
// 2D camera whose y grows downwards.
class InputField : public Renderer {
 public:
  std::u16string text;
  FontPtr font;
  Rect box{0, 0, 400, 64};  // from where its object stands, in the camera's world units
  float text_size = 32;
  int max_length = 24;  // displayed characters: a surrogate pair, or a letter and its marks, is one
  bool interactable = true;
  std::function<void()> on_value_changed;
  // The enter key, the back key, a touch outside the box, or Deactivate.
  std::function<void()> on_end_edit;

  // Begins and ends editing; meanwhile the keyboard types into the field.
  void Activate();
  void Deactivate();
  bool IsEditing() const { return editing_; }
  // `box` in the camera's world units.
  Rect WorldBox() const;

  const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const override;
  void Read(const Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Type(char16_t character);
  bool IsTouchedOutside() const;

  bool editing_ = false;
  int64_t activated_frame_ = 0;
};

}  // namespace engine
