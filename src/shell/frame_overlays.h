#pragma once

namespace cathedrion {

struct gameSystem;

// As the time of `vib_time_set`: no vibration.
constexpr int kNoVibration = 99;

// One frame of the dialog that leaves the game from the title, and leads to the title from play.
void draw_end_dialog(gameSystem& game);

// The loading animation at frame `time`, with its lettering at `alpha` percent.
void draw_now_loading(gameSystem& game, int time, int alpha);

// Black bands just outside the visible screen.
void OutAreaFillRect(gameSystem& game);

// Fills the display with black.
void FillScreenBlack(gameSystem& game);

// Fills the display with what lies between two maps: white or black, by flag::kLoadingStyle.
void FillScreenBlank(gameSystem& game);

// Darkens the display by `alpha`, 0 to 255.
void DrawBlackVeil(gameSystem& game, int alpha);

// Closes the current draw layer and opens the next.
void OpenNextLayer(gameSystem& game);

// Asks for a vibration, unless `time` is kNoVibration or the option is off.
void vib_time_set(gameSystem& game, int time);

// Asks for a vibration whatever the option says.
void vib_set(gameSystem& game);

// Opens the queued system dialog, if there is one.
void sys_dialog_ctrl(gameSystem& game);

// Has the event script check again which field characters exist.
void MapChrUpdateChkFlgON(gameSystem& game);

}  // namespace cathedrion
