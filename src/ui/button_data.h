#pragma once

namespace cathedrion {

// Brightness of a widget, in percent.
inline constexpr int kFullBrightness = 100;
inline constexpr int kGreyedOut = 25;

// One drawn button or list cell.
struct ButtonData {
  ButtonData() = default;
  ButtonData(int win_x, int win_y, bool active, int keyID, int rgb = kFullBrightness,
             int clip_uy = 0, int clip_dy = 0)
      : win_x(win_x),
        win_y(win_y),
        active(active),
        keyID(keyID),
        rgb(rgb),
        clip_uy(clip_uy),
        clip_dy(clip_dy) {}

  int win_x = 0;  // top-left corner
  int win_y = 0;
  bool active = false;        // the cursor is on it
  int keyID = 0;              // its soft key; 0 for none
  int rgb = kFullBrightness;  // brightness of its content
  int clip_uy = 0;            // the band its tap area is cut to, when both ends are non-zero
  int clip_dy = 0;
  bool isShouhiRed = false;  // the cost is to be shown in red
};

}  // namespace cathedrion
