#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// The objects that can be moved besides the battlers.
constexpr int kCameraObject = 22;
constexpr int kMapObject = 23;
constexpr int kFirstChestObject = 26;
constexpr int kLabyrinthMonsterObject = 28;

// How a move gathers and loses speed.
namespace move_curve {
constexpr int kRushing = 0;  // arrives after about three quarters of its time
constexpr int kCubicOut = 1;
constexpr int kEaseIn = 2;
constexpr int kEaseOut = 3;
}  // namespace move_curve

// Queues a gradual change of a model's scale.
void BtlObjScaleChgReq(gameSystem& game, int battler, float x, float y, float z, int time,
                       int wait);

// Queues a move of a battler or of the camera.
void BtlObjPositionChgReq(gameSystem& game, int object, engine::Vec3 to, float field_of_view,
                          int time, int wait, int curve);

// Queues a turn of a battler.
void BtlObjRotationChgReq(gameSystem& game, int battler, engine::Vec3 angles, int time, int wait);

// Drops the queued moves and turns.
void BtlTransformChangeReqInit(gameSystem& game);

// One frame of the queued colour changes.
void BtlObjColorChangeReqChk(gameSystem& game);

// One frame of the queued fades.
void BtlObjAlphaChangeReqChk(gameSystem& game);

// One frame of the queued removals.
void BtlObjDestroyReqChk(gameSystem& game);

// One frame of the queued moves.
void BtlObjPositionChgReqChk(gameSystem& game);

// One frame of the queued turns.
void BtlObjRotationChgReqChk(gameSystem& game);

// One frame of the queued changes of scale.
void BtlObjScaleChgReqChk(gameSystem& game);

// Fades every shown battler in.
void BtlChrAlphaReset(gameSystem& game);

// Puts every battler back in its place.
void BtlChrPositionReset(gameSystem& game);

// Whether a battler faces away.
bool IsBtlChrHanten(gameSystem& game, int battler);

// Queues a turn to a rotation.
void BtlObjRotationChgReqTo(gameSystem& game, int battler, engine::Quat to, int time, int wait);

// Queues a change to one scale along every axis.
void BtlObjScaleChgReq(gameSystem& game, int battler, int percent, int time, int wait);

// Queues a change of a battler's tint; each channel is 0 to 255.
void BtlObjColorChangeReq(gameSystem& game, int battler, int r, int g, int b, int time, int wait);

// Queue a fade, and a removal, of a battler or with 25 + battler of its kept model.
void BtlObjAlphaChangeReq(gameSystem& game, int object, int percent, int time, int wait);
void BtlObjDestroyReq(gameSystem& game, int object, int time, int wait);

// Puts a member's model in its place, at a scale.
void BtlObjTransformReset(gameSystem& game, int place, float offset_x, float scale_x, float scale_y,
                          float scale_z);

// Has an object drawn with the battlers for some frames.
void ShortTimeDrawObjectReq(gameSystem& game, engine::SceneObject* object, int frames);

}  // namespace cathedrion
