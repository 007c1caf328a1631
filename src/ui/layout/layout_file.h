#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {

// The layout is missing or malformed. The message names the record.
class LayoutError : public engine::StartupError {
 public:
  using StartupError::StartupError;
};

// Reads the text of the layout asset, whose form docs/layout.md describes. Throws `LayoutError`.
LayoutData ParseLayout(std::string_view text);

}  // namespace cathedrion
