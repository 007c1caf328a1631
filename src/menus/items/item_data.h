#pragma once

#include <string>

namespace cathedrion {

// An item as a list shows it.
struct ItemData {
  int itemID = 0;
  int iconID = 0;
  std::u16string name;
  int amount = 0;  // how many are owned
};

}  // namespace cathedrion
