#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace cathedrion {

struct gameSystem;

// Owns the battle camera's field of view, and glides the object that the camera stands on.
class GlideCamera : public engine::Component {
 public:
  explicit GlideCamera(const gameSystem& game) : game_(game) {}

  engine::Handle<engine::SceneObject> cameraPosObj;  // what the tweens move
  engine::Handle<engine::SceneObject> center;
  engine::Handle<engine::Transform> cameraPos;
  std::vector<engine::Vec3> movPos;  // the path of the endless glide
  float time = 1;                    // seconds of one pass along it
  float field_of_view = 16;
  engine::Handle<engine::Transform> cenTrans;  // of `center`
  bool actMoveComplete = false;                // the last action move has arrived
  std::vector<engine::Vec3> movPosReverse;
  uint8_t rollMuki = 0;  // flips with each endless glide
  float hitCamFieldOfView = 16.5f;
  float defaultFieldOfView = 16;
  float iPadhitCamFieldOfView = 16.5f;  // the same two for narrow displays
  float iPadFieldOfView = 16;
  bool isInitEnd = false;

  // Widens the view a little and lets it settle.
  void HitMove();
  void SetValue(float n) { field_of_view = n; }
  void CompleteHandler() { ResumeMove(); }
  float GetFieldOfView() const { return field_of_view; }
  engine::Vec3 CameraNowPosition() const { return cameraPos->Position(); }

  // Moves along a path once.
  void ActMove(std::vector<engine::Vec3> reqVec, float aTime);
  void ActMoveCompleteHandler() { actMoveComplete = true; }
  bool actMoveCompleteGet() const { return actMoveComplete; }

  // Moves back and forth along `movPos` until ended.
  void SetMove();
  void PauseMove();
  void ResumeMove();
  void EndMove();

  void OnStart() override;

 private:
  bool IsNarrowDisplay() const;
  float RestingFieldOfView() const;

  const gameSystem& game_;
};

// At start-up: puts a GlideCamera on "centerObj" and keeps it in `iCamera`, names the sorting
// layers, and lets templates use the stage's components.
void AttachBattleCamera(gameSystem& game);

// Takes the camera state from a row of `btl_cam_dat`.
void BtlCameraSet(gameSystem& game, int type);

// Takes it from `camPosTrans` and `iCamera`, as every draw of a battle or a labyrinth does first.
void CopyBattleCamera(gameSystem& game);

// The battle camera's glide; null before start-up has attached it.
GlideCamera* GetGlideCamera(gameSystem& game);
// Starts the short zoom of a hit.
void HitCameraReq(gameSystem& game);

// Ends the glide of `iCamera`, if there is one.
void StopCameraGlide(gameSystem& game);

}  // namespace cathedrion
