#include "effects/image_effects.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "effects/transitions.h"
#include "shell/game_system.h"

namespace cathedrion {

void efe_draw(gameSystem&) {}

void EnableMapBloom(gameSystem&) {}

void DisableWhiteFog(gameSystem&) {}

void MapBloomOff(gameSystem&, bool) {}

void ImageEffectRset(gameSystem&) {}

void ResetVortex(gameSystem&) {}

void ResetImageEfeList(gameSystem&) {}

void EndDialogBtlMapChk(gameSystem&, bool) {}

void efe_all_reset(gameSystem&) {}

void efe_set(gameSystem&, int, int, int, int, int) {}

bool disp_efe_ctrl(gameSystem& game) {
  game.gameLibWork.efe_draw_flg |= 0x80;
  return true;
}

void efe_wait_set(gameSystem&, int) {}

void ImageEffectInit(gameSystem&) {}

void SwitchOffLayerFog(gameSystem&) {}

void make_particle(gameSystem&, float, float) {}

}  // namespace cathedrion
