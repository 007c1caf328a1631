#include "battle/stage/camera.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/suspend.h"

namespace cathedrion {

void deleteSceneObject(gameSystem&, int, int) {}

void g3d_del_req(gameSystem&, int) {}

void SuspendObjDataRelease(gameSystem&) {}

void ResumeObjDataReset(gameSystem&) {}

void AttachBattleCamera(gameSystem&) {}

void BtlPlyObjLoad(gameSystem&, int, int) {}

bool HasPartyModel(gameSystem&, int) { return {}; }

}  // namespace cathedrion
