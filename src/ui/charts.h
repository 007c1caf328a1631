#pragma once

namespace cathedrion {

struct gameSystem;

// `menu_chart_mode` while no chart is up.
inline constexpr int kNoChart = -1;

// Starts tutorial chart `mode`, unless this save has seen it.
void menu_chart_init(gameSystem& game, int mode);
// Turns the pages of chart `mode`; true while it owns the input. `isSelect` forces a turn.
bool menu_chart_ctrl(gameSystem& game, int mode, bool isSelect);
// Draws the page of the chart that is up.
void menu_chart_draw(gameSystem& game);

}  // namespace cathedrion
