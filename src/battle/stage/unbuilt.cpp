/*
 * Gives the stage's functions bodies that do nothing, so that code calling them links and runs
 * without models, effects or motions. Requests are dropped rather than queued, and each function
 * with a result returns the value-initialised one: false, 0 or an empty vector. No body touches
 * the game object, so calls may come in any order and leave no state behind. Some of these
 * functions also have full bodies in suspend.cpp, and since a program may hold one definition of
 * each, the two files cannot be linked together.
 */
#include "battle/stage/animation_requests.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/camera.h"
#include "battle/stage/camera_components.h"
#include "battle/stage/characters.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/suspend.h"

namespace cathedrion {

void deleteSceneObject(gameSystem&, int, int) {}

void g3d_del_req(gameSystem&, int) {}

// Leaves suspendReleaseModeBtl and the saved map position as they were, so the empty resume below
// has nothing to undo.
void SuspendObjDataRelease(gameSystem&) {}

void ResumeObjDataReset(gameSystem&) {}

void AttachBattleCamera(gameSystem&) {}

void BtlPlyObjLoad(gameSystem&, int, int) {}

// The parameters stay unnamed because nothing reads them, but their types must match the header: a
// changed type would declare another overload and leave the declared function undefined.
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

// The result 0 reads as a real row, since obj_sortingGroupIdx marks none with -1.
int ObjectSortingLayerLineIdxGet(gameSystem&, int) { return {}; }

void BtlPlyAnimationSet(gameSystem&, int, int, float, int) {}

void BtlEmyAnimationSet(gameSystem&, int, int, float, int) {}

void BtlChrStatusMotionChk(gameSystem&, int) {}

// Each place gives slot 0, so a loop over places 0, 1 and 2 names the same slot three times. It is
// a valid index, not a sign that no slot was found.
int Btl74IdxGet(gameSystem&, int) { return {}; }

void M_postScale(gameSystem&, int, float, float, float) {}

// The header also declares an overload that takes a single percentage; the number of arguments
// picks between them, and this body answers the calls with a factor for each axis.
void BtlObjScaleChgReq(gameSystem&, int, float, float, float, int, int) {}

// No slot counts as loaded, so callers that test this first take their path for an absent model.
bool IsModelLoaded(const gameSystem&, int) { return {}; }

void deleteSceneObjectRec(gameSystem&, int) {}

void ObjKeepDataDestroy(gameSystem&, int) {}

void ObjLayerDisable(gameSystem&, int) {}

void M_postTranslate2(gameSystem&, int, float, float, float) {}

int Btl74IdxGetKage(gameSystem&, int) { return {}; }

void g3d_col_set_chr_sub(gameSystem&, int, float, float, float, float, int, int) {}

void BtlEmyObjLoad(gameSystem&, int, int) {}

void BtlTakaraTextureSet(gameSystem&, int) {}

void deleteTexRec(gameSystem&, int) {}

void material_del_tex(gameSystem&, int, bool) {}

// No entry of btl_chr_trans_req is filled, which is why the matching per-frame check further down
// can be empty too.
void BtlObjPositionChgReq(gameSystem&, int, engine::Vec3, float, int, int, int) {}

void BtlObjRotationChgReq(gameSystem&, int, engine::Vec3, int, int) {}

void BtlTransformChangeReqInit(gameSystem&) {}

void BtlObjColorChangeReqChk(gameSystem&) {}

void BtlObjAlphaChangeReqChk(gameSystem&) {}

void BtlObjDestroyReqChk(gameSystem&) {}

void BtlObjPositionChgReqChk(gameSystem&) {}

void BtlObjRotationChgReqChk(gameSystem&) {}

void BtlObjScaleChgReqChk(gameSystem&) {}

void BtlChrAlphaReset(gameSystem&) {}

void BtlChrPositionReset(gameSystem&) {}

// False here means that the battler does not face away.
bool IsBtlChrHanten(gameSystem&, int) { return {}; }

void BtlObjAnimationSet(gameSystem&, int, std::string_view) {}

void BtlObjAnimationStop(gameSystem&, int, std::string_view) {}

void BtlObjAnimationStopAll(gameSystem&, int, int) {}

void BtlObjAnimationStopReq(gameSystem&, int, int, int) {}

void BtlObjAnimationReqReset(gameSystem&, int) {}

void BtlObjAnimationReqChk(gameSystem&) {}

void BtlObjAnimationStopReqChk(gameSystem&) {}

void BtlEmyAnimationReq(gameSystem&, int, int, float, int, int) {}

void BtlChrAutoMotionSpdReset(gameSystem&) {}

void AjinkaRelease(gameSystem&, int) {}

void ShieldEfeReq(gameSystem&, int, int) {}

void BtlChrCenterBoneTransformIdxSet(gameSystem&, int) {}

// The answer is the same in every frame, so a caller cannot wait for it to turn true.
bool BtlDeathAlphaCtrl(gameSystem&) { return {}; }

void DungeonTakaraDissolveReset(gameSystem&, int) {}

void Btl3DMapLoad(gameSystem&, int, int, int) {}

void StopCameraGlide(gameSystem&) {}

void ReleaseFollowers(gameSystem&, int) {}

void Btl74VisibleCamera(gameSystem&, int) {}

void DungeonChrRun(gameSystem&, int, int, float) {}

}  // namespace cathedrion
