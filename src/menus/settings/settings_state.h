#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct SettingsState {
  int32_t help_idx = 0;          // chapter under the help's cursor
  int32_t help_sub_idx = 0;      // its page
  int16_t help_idx_sta = 0;      // first row shown
  int32_t jyouhou_idx_sta = 0;   // the older statistics screen's scroll, in pixels
  int8_t sub_menu_flg = 0;       // 1 while the pad-position screen lies over the options
  int32_t selOptIdx = 0;         // the controller screen's row under the cursor
  int32_t selOptNum = 0;         // the choice within that row
  int32_t selOption = 0;         // its cursor, counted over all choices
  bool selEula = false;          // the options' cursor is on the agreement button
  bool selNasu = false;          // or on the licence button
  int16_t help_idx_ana_y = -1;   // 0 while the licence text is dragged
  int16_t help_idx_sta_bk = 0;   // its offset when the drag began
  int32_t help_idx_ana_spd = 0;  // its coasting speed, in 65,535ths of a pixel
};

// What the option screen keeps in the game object.
struct SettingsSystemState {
  int32_t qualitySettingValue = 0;     // the quality shown, applied when the screen closes
  bool option_se_change_flag = false;  // a sample sound is due when the slider is let go
  int32_t waitNasuFont = 0;            // frames in which the licence button takes no input
  int32_t keyButtonNasuFont = 0;       // its soft key
  bool isDrawLicensesWin = false;      // the licence window is open
  int32_t page_window_touch_id = -1;   // the pointer that went down on a page tab
  int32_t page_window_touch_idx = -1;  // that tab
};

}  // namespace cathedrion
