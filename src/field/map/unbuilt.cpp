#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "field/map/tile_drawing.h"

namespace cathedrion {

void gctrl_v2_ctrl_draw(gameSystem&) {}

bool Scr_lock_chk(gameSystem&) { return false; }

bool IsNowDungeonMap(gameSystem&) { return false; }

}  // namespace cathedrion
