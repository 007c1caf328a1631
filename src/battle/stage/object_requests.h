#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// The object of a move that is the camera; those below it are battlers.
constexpr int kCameraObject = 22;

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

}  // namespace cathedrion
