#include "ui/drop_down_list.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/base/text.h"

namespace cathedrion {

void Toggle::Set(bool on) {
  if (on == is_on) return;
  is_on = on;
  if (on_changed) on_changed(on);
}

void DropDownList::SetValue(int value) {
  value = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
  if (value == value_) return;
  value_ = value;
  if (on_value_changed) on_value_changed();
}

void DropDownList::Show() {
  if (OpenList() || !interactable) return;
  engine::Transform* content = &transform();
  for (const char* name : {"Dropdown List", "Viewport", "Content"}) {
    content = &engine::CreateObject(name, content)->transform();
  }
  for (int i = 0; i < std::ssize(options); ++i) {
    const std::string name = engine::Format("Item {0}: {1}", i, std::u16string_view(options[i]));
    Toggle* row = engine::CreateObject(name, content)->Add<Toggle>();
    row->is_on = i == value_;
    row->on_changed = [this, i](bool on) {
      if (!on) return;
      SetValue(i);
      Hide();
    };
  }
}

void DropDownList::Hide() {
  engine::Transform* list = OpenList();
  if (!list) return;
  list->SetParent(nullptr);
  engine::Destroy(&list->object());
}

engine::Transform* DropDownList::OpenList() const { return transform().Find("Dropdown List"); }

void DropDownList::Read(const engine::Data& settings) {
  list_height = settings["list_height"].AsFloat(list_height);
}

}  // namespace cathedrion
