#include "battle/stage/animation_requests.h"
#include "battle/stage/camera.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/suspend.h"

namespace cathedrion {

void deleteSceneObject(gameSystem&, int, int) {}

void g3d_del_req(gameSystem&, int) {}

void SuspendObjDataRelease(gameSystem&) {}

void ResumeObjDataReset(gameSystem&) {}

void AttachBattleCamera(gameSystem&) {}

void BtlPlyObjLoad(gameSystem&, int, int) {}

bool HasPartyModel(gameSystem&, int) { return {}; }

bool IsBtlEffectDrawOk(gameSystem&) { return {}; }

void efe_pos_set(gameSystem&, int, int) {}

engine::Vec3 tag_pos_vec_get(gameSystem&, int, int) { return {}; }

float BtlEmyPositionDataGet(gameSystem&, int, int, int) { return {}; }

void BtlEffectRequestInit(gameSystem&, int) {}

void DamageEfeReq(gameSystem&, int, int, int64_t) {}

void BtlBreakShieldEfeReq(gameSystem&, int, int64_t) {}

void BtlMultiAttackSkillEffectReq(gameSystem&, int, int, int, int) {}

void BtlHihouUseEffectReq(gameSystem&, int) {}

void snd_req_sub(gameSystem&, int, int, int) {}

int ObjectSortingLayerLineIdxGet(gameSystem&, int) { return {}; }

void BtlPlyAnimationSet(gameSystem&, int, int, float, int) {}

void BtlEmyAnimationSet(gameSystem&, int, int, float, int) {}

void BtlChrStatusMotionChk(gameSystem&, int) {}

int Btl74IdxGet(gameSystem&, int) { return {}; }

void M_postScale(gameSystem&, int, float, float, float) {}

void BtlObjScaleChgReq(gameSystem&, int, float, float, float, int, int) {}

}  // namespace cathedrion
