#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct SettingsState {
  int32_t help_idx = 0;      // chapter under the help's cursor
  int32_t help_sub_idx = 0;  // its page
  int32_t help_idx_sta = 0;  // first row shown
  int8_t sub_menu_flg = 0;   // 1 while the pad-position screen lies over the options
  int32_t selOptIdx = 0;     // the controller screen's row under the cursor
  int32_t selOptNum = 0;     // the choice within that row
};

}  // namespace cathedrion
