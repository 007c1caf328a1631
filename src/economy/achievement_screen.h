#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws an achievement's row.
void jisseki_button_draw(gameSystem& game, int missionNo, bool claimed, const ButtonData& btnData);

// Draws the button that receives an achievement's reward.
void reward_button_draw(gameSystem& game, int missionNo, const ButtonData& btnData);

}  // namespace cathedrion
