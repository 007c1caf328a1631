#pragma once

#include <functional>
#include <string>
#include <vector>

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
// "Dropdown List/Viewport/Content".
class DropDownList : public engine::Component {
 public:
  // Chooses an option, within those there are.
  void SetValue(int value);
  int value() const { return value_; }

  // Opens and closes the list.
  void Show();
  void Hide();
  // Its open part, or null.
  engine::Transform* OpenList() const;

  void Read(const engine::Data& settings) override;

  std::vector<std::u16string> options;
  float list_height = 0;  // of the open part
  bool interactable = true;
  std::function<void()> on_value_changed;

 private:
  int value_ = 0;
};

}  // namespace cathedrion
