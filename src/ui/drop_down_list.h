#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"

namespace cathedrion {

// One row of an open drop-down list; it is on while it is the chosen one.
class Toggle : public engine::Component {
 public:
  void Set(bool on);

  bool is_on = false;
  std::function<void(bool)> on_changed;
};

// A choice among texts. While it is open, its rows are the objects "Item N: TEXT" under
// "Dropdown List/Viewport/Content". It draws itself for a 2D camera whose y grows downwards: its
// box with the chosen text, and below it, while open, the rows that its scroll position shows.
class DropDownList : public engine::Renderer {
 public:
  // Chooses an option, within those there are.
  void SetValue(int value);
  int value() const { return value_; }

  // Opens and closes the list.
  void Show();
  void Hide();
  // Its open part, or null.
  engine::Transform* OpenList() const;
  // `box` in the camera's world units.
  engine::Rect WorldBox() const;

  const engine::Mesh* WorldMesh(const engine::Camera& camera, engine::Mesh& scratch) const override;
  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  // A tap on the box opens or closes the list; one on a row chooses it, one elsewhere closes it.
  void OnFrame() override;
  void OnLateFrame() override;

  std::vector<std::u16string> options;
  engine::FontPtr font;
  engine::Rect box{0, 0, 160, 48};  // the closed list, from where its object stands
  float item_height = 48;           // of a row of the open part
  float text_size = 28;
  float list_height = 0;  // of the open part
  bool interactable = true;
  std::function<void()> on_value_changed;
  std::function<void()> on_pointer_click;  // after a tap on the box has opened or closed the list

 private:
  // The option whose row of the open part lies under `at`, or -1.
  int RowAt(engine::Vec3 at) const;

  int value_ = 0;
};

}  // namespace cathedrion
