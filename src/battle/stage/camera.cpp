/*
 * Keeps the battle camera's state in gameSystem, from two sources: rows of btl_cam_dat, and the
 * scene object that GlideCamera moves by tweens. CopyBattleCamera reads that object and the
 * glide's field of view, so it overwrites what BtlCameraSet wrote as far as camPosTrans and
 * iCamera exist. AttachBattleCamera has to run first; until then iCamera is null and the requests
 * at the end do nothing.
 */
#include "battle/stage/camera.h"

#include "battle/stage/camera_components.h"
#include "battle/stage/characters.h"
#include "battle/stage/inactive_table.h"
#include "battle/stage/table_values.h"
#include "data/battle_tables.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "shell/game_system.h"

namespace cathedrion {

bool GlideCamera::IsNarrowDisplay() const { return game_.frame_flg && !game_.frame_flg_wide; }

float GlideCamera::RestingFieldOfView() const {
  return IsNarrowDisplay() ? iPadFieldOfView : defaultFieldOfView;
}

void GlideCamera::OnStart() {
  if (center) cenTrans = &center->transform();
  field_of_view = RestingFieldOfView();
  actMoveComplete = false;
  rollMuki = 0;
  movPosReverse.assign(movPos.rbegin(), movPos.rend());
  isInitEnd = true;
}

void GlideCamera::HitMove() {
  constexpr float kZoomSeconds = 0.5f;
  const float from = IsNarrowDisplay() ? iPadhitCamFieldOfView : hitCamFieldOfView;
  const float to = RestingFieldOfView();
  // Paused before the zoom's own tween starts, which would otherwise be held as well.
  // CompleteHandler lets the glide go on afterwards.
  engine::PauseTweens(nullptr);
  // A zoom that cannot start drops every tween and leaves the view as it was.
  if (!cameraPosObj) return engine::StopTweens(nullptr);
  engine::StartTween(
      *cameraPosObj,
      {.seconds = kZoomSeconds,
       .ease = engine::Ease::kOutCirc,
       .on_step = [=, this](float share) { SetValue(engine::Lerp(from, to, share)); },
       .on_end = [this] { CompleteHandler(); }});
  // Set at once, so that the view is wide even before the tween's first step; with the default
  // values it goes from 16.5 back to 16.
  field_of_view = from;
}

void GlideCamera::ActMove(std::vector<engine::Vec3> reqVec, float aTime) {
  // Cleared first, so that actMoveCompleteGet tells of this move and not of an earlier one.
  actMoveComplete = false;
  engine::StartPathTween(
      *cameraPosObj, std::move(reqVec),
      {.seconds = aTime, .ease = engine::Ease::kOutCirc, .on_step = nullptr, .on_end = [this] {
         ActMoveCompleteHandler();
       }});
}

void GlideCamera::SetMove() {
  engine::Tween glide;
  // One way only: with a time of 3, there and back takes 6 seconds.
  glide.seconds = time;
  glide.ease = engine::Ease::kInOutSine;
  glide.loop = engine::TweenLoop::kBackAndForth;
  engine::StartPathTween(*cameraPosObj, movPos, std::move(glide));
  rollMuki ^= 1;
}

void GlideCamera::PauseMove() { engine::PauseTweens(cameraPosObj); }

void GlideCamera::ResumeMove() { engine::ResumeTweens(cameraPosObj); }

void GlideCamera::EndMove() { engine::StopTweens(cameraPosObj); }

void AttachBattleCamera(gameSystem& game) {
  NameSortingLayers();
  RegisterCameraComponents(game);
  engine::RegisterComponent<InactiveTable>("InactiveTable");

  engine::SceneObject* centre = engine::FindObject("centerObj");
  engine::SceneObject* stand = engine::FindObject("camPos");
  game.iCameraInit = centre && stand;
  // Both objects are needed; if one is missing, the registrations above still stand but no glide
  // is made.
  if (!game.iCameraInit) return;
  game.iCamera = centre->Add<GlideCamera>(game);
  game.iCamera->center = centre;
  game.iCamera->cameraPosObj = stand;
  game.iCamera->cameraPos = &stand->transform();
}

void BtlCameraSet(gameSystem& game, int type) {
  // A type outside the table, such as -1, takes row 0.
  const bool known = type >= 0 && type < std::ssize(GDAT::btl_cam_dat);
  const CameraPose& pose = GDAT::btl_cam_dat[known ? type : 0];
  game._cam = ToVec3(pose.position);
  game._rot = engine::FromEuler(ToVec3(pose.angles));
  game.gameLibWork._up = engine::kUp;
  game.field_of_view = pose.field_of_view;
}

void CopyBattleCamera(gameSystem& game) {
  if (game.camPosTrans) {
    game._cam = game.camPosTrans->local_position;
    game._rot = game.camPosTrans->Rotation();
  }
  if (game.iCamera) game.field_of_view = game.iCamera->field_of_view;
}

GlideCamera* GetGlideCamera(gameSystem& game) { return game.iCamera.get(); }

void HitCameraReq(gameSystem& game) {
  if (game.iCamera) game.iCamera->HitMove();
}

void StopCameraGlide(gameSystem& game) {
  if (game.iCamera) game.iCamera->EndMove();
}

}  // namespace cathedrion
