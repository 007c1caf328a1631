#include "field/scenery/lights.h"
#include "field/scenery/map_effects.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/relic_tiles.h"
#include "field/scenery/top_objects.h"
#include "field/scenery/treasure_boxes.h"

namespace cathedrion {

int mini_map_draw(gameSystem&) { return 0; }

void tile_hihou_description_ctrl(gameSystem&) {}

void tile_hihou_description_draw(gameSystem&, int) {}

const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(gameSystem&, int, int) { return nullptr; }

void InitMapLightCtrl(gameSystem&) {}

void DestroyMapLightCtrl(gameSystem&) {}

void StepMapLights(gameSystem&) {}

void ClearMapLights(gameSystem&) {}

void DeleteMapEffects(gameSystem&) {}

void CreateMapLightCtrl(gameSystem&) {}

int get_map_item_cnt(gameSystem&, int) { return {}; }

void tbox_open(gameSystem&, int, int) {}

int tbox_open_chk(gameSystem&, int, int) { return {}; }

void tbx_open_set(gameSystem&, int) {}

void ImageEffectSet(gameSystem&) {}

float GetWhiteFogAlpha(gameSystem&) { return {}; }

}  // namespace cathedrion
