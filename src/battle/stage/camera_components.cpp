/*
 * Lets effects steer the camera, shake it and slow time, by writing to state that the whole game
 * shares. Settings are read first, OnCreate adds the effect's delay to the waits of shakes and
 * keys, and OnFrame counts time up to them. The hit stops set the engine's time scale and put it
 * back to 1, also when they are destroyed early. KeyframedCamera runs its keys through StepKey and
 * leaves storage and turning to cam_set, which looks at points, and cam_set2, which takes angles.
 */
#include "battle/stage/camera_components.h"

#include <algorithm>

#include "battle/stage/camera.h"
#include "battle/stage/model_slots.h"
#include "effects/components/shadow_followers.h"
#include "engine/graphics/camera.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Scaled by the battle's speed: at ply_speed 2 a wait of 1 second is over in half a second.
float BattleDeltaTime(const gameSystem& game) { return engine::DeltaTime() * game.ply_speed; }

// Counts a hit stop on by the length of the frame in which it began, so that slowed frames count
// as whole ones; true from the frame that counts it out, which gives the time back at once.
bool CountStop(const gameSystem& game, float& count, float length, float kept_frame) {
  // With a kept frame of 0.02, speed 1 and a length of 0.05, the third call reaches 0.06 and
  // returns true.
  if (count < length) count += kept_frame * game.ply_speed;
  return count >= length;
}

CameraKey ReadCameraKey(const engine::Data& key) {
  return {.PosMode = key["PosMode"].AsString(),
          .camPosX = key["camPosX"].AsFloat(),
          .camPosY = key["camPosY"].AsFloat(),
          .camPosZ = key["camPosZ"].AsFloat(),
          .LookMode = key["LookMode"].AsString(),
          .camFov = key["camFov"].AsFloat(CameraKey::kPlainFov),
          .moveTime = key["moveTime"].AsFloat(1),
          .wait = key["wait"].AsFloat()};
}

}  // namespace

void RegisterCameraComponents(gameSystem& game) {
  engine::RegisterComponent<HitCamRequest>("HitCamRequest", game);
  engine::RegisterComponent<shake>("shake", game);
  engine::RegisterComponent<HitStopEffect>("HitStopEffect", game);
  engine::RegisterComponent<HitStopEffects>("HitStopEffects", game);
  engine::RegisterComponent<cam_set>("cam_set", game);
  engine::RegisterComponent<cam_set2>("cam_set2", game);
  engine::RegisterComponent<ActCamRequest>("ActCamRequest", game);
  engine::RegisterComponent<CameraTransCopy>("CameraTransCopy");
}

void ReleaseFollowers(gameSystem& game, int slot) {
  const engine::SceneObject* model = ModelIn(game, slot);
  if (!model) return;
  if (auto* follower = model->Get<BoneStalkerXZ>()) follower->boneTransRelease();
  if (auto* follower = model->Get<ObjStalkerKage>())
    follower->kageTrans = follower->thisTrans = nullptr;
}

void HitCamRequest::OnFrame() {
  // Tested before the count grows, so a wait of 0 asks in the first frame, and reqEnd keeps it to
  // one request.
  if (actTime >= hitWait && !reqEnd) {
    HitCameraReq(game_);
    reqEnd = true;
  } else {
    actTime += BattleDeltaTime(game_);
  }
}

void shake::Read(const engine::Data& settings) {
  shake_time = settings["shake_time"].AsFloat();
  shake_wait = settings["shake_wait"].AsFloat();
}

void shake::OnCreate() { shake_wait += game_.req_efe_delay; }

void shake::OnFrame() {
  if (act_time >= shake_wait) {
    // Each exchange lets its branch run once. With a wait of 0.2 and a time of 0.5, the flag goes
    // up at 0.2 and down at 0.7.
    if (!std::exchange(shake_dat_set_flg, true)) game_.cam_shake_flg = true;
    if (act_time - shake_wait >= shake_time && !std::exchange(shake_dat_end_set_flg, true)) {
      game_.cam_shake_flg = false;
      game_.cam_shake_time = 0;
    }
  }
  act_time += BattleDeltaTime(game_);
}

void HitStopEffect::Read(const engine::Data& settings) {
  waitTime = settings["waitTime"].AsFloat();
  stopTime = settings["stopTime"].AsFloat();
  timeScale = settings["timeScale"].AsFloat(1);
}

void HitStopEffect::OnFrame() {
  if (completed) return;
  if (waitCount <= waitTime && deltaTime == 0) {
    waitCount += BattleDeltaTime(game_);
    if (waitCount < waitTime) return;
    // Taken before the time scale changes, since slowed time shortens the later frames. Until then
    // its value of 0 means that the stop has not begun.
    deltaTime = engine::DeltaTime();
    engine::SetTimeScale(timeScale);
  } else if (CountStop(game_, stopCount, stopTime, deltaTime)) {
    completed = true;
    engine::SetTimeScale(1);
  }
}

void HitStopEffect::OnDestroy() {
  if (!completed) engine::SetTimeScale(1);
}

// An empty list counts as ended.
bool HitStopEffects::IsEnd() const { return std::ranges::count(completed, false) == 0; }

void HitStopEffects::Read(const engine::Data& settings) {
  for (const engine::Data& stop : settings["data"].items())
    data.push_back({stop["waitTime"].AsFloat(), stop["stopTime"].AsFloat()});
  timeScale = settings["timeScale"].AsFloat(1);
}

void HitStopEffects::OnStart() {
  waitCount = stopCount = deltaTime = std::vector<float>(data.size());
  completed.assign(data.size(), false);
}

void HitStopEffects::OnFrame() {
  for (size_t stop = 0; stop < data.size(); ++stop) {
    if (completed[stop]) continue;
    if (deltaTime[stop] == 0) {
      waitCount[stop] += BattleDeltaTime(game_);
      // Leaves the loop, not just this stop, so the later waits do not count yet. With waits of
      // 0.1 and 0.2, the second stop begins after about 0.3 of battle time.
      if (waitCount[stop] < data[stop].waitTime) return;
      deltaTime[stop] = engine::DeltaTime();
      engine::SetTimeScale(timeScale);
    }
    if (CountStop(game_, stopCount[stop], data[stop].stopTime, deltaTime[stop])) {
      completed[stop] = true;
      engine::SetTimeScale(1);
    }
  }
}

void HitStopEffects::OnDestroy() {
  if (!IsEnd()) engine::SetTimeScale(1);
}

void KeyframedCamera::Read(const engine::Data& settings) {
  if (auto* found = engine::FindInCopy(transform(), settings["now_cam_obj"]))
    now_cam_obj = &found->object();
  act_ver = settings["act_ver"].AsVec3();
  tag_ver = settings["tag_ver"].AsVec3();
  // The subclasses fill c_dat from the same list, so Key is valid for each index below tbl_len
  // once their Read is done.
  tbl_len = static_cast<int>(settings["c_dat"].size());
}

void KeyframedCamera::OnCreate() {
  kp_pos = game_.def_cam_pos;
  kp_rot = game_.def_cam_rot;
  kp_fov = game_.field_of_view;
  // A key written with a wait of 0 no longer has one after a delay, and StepKey then starts it
  // from the current camera instead of the rest.
  for (int index = 0; index < tbl_len; ++index) Key(index).wait += game_.req_efe_delay;
}

void KeyframedCamera::OnStart() {
  for (int index = 0; index < tbl_len; ++index) {
    CameraKey& key = Key(index);
    const engine::Vec3 offset = OffsetOf(key.PosMode);
    // Turns relative places into world ones for good, so a second run would add the offset twice.
    key.camPosX += offset.x;
    key.camPosY += offset.y;
    key.camPosZ += offset.z;
  }
  act_time = 0;
  end_flg = fset_flg = std::vector<bool>(tbl_len);
}

void KeyframedCamera::OnFrame() {
  for (int index = 0; index < tbl_len; ++index) {
    // Keys may overlap. They write the same camera state in order of their index, so the later one
    // wins within a frame.
    if (Key(index).wait <= act_time && !end_flg[index]) StepKey(index);
  }
  // Plain engine time: the battle's speed does not count here.
  act_time += engine::DeltaTime();
}

void KeyframedCamera::StepKey(int index) {
  const CameraKey& key = Key(index);
  // The start is kept once per key, so the blend runs from a fixed place and not from its own last
  // result.
  if (!fset_flg[index]) {
    const bool from_rest = key.wait == 0;
    now_pos = from_rest ? kp_pos : game_._cam;
    now_rot = from_rest ? kp_rot : game_._rot;
    now_fov = from_rest ? kp_fov : game_.field_of_view;
    BeginKey();
    fset_flg[index] = true;
  }
  // A moveTime of 0 jumps to the goal without a division. With a wait of 0.5 and a moveTime of 2,
  // an act_time of 1.5 gives 0.5.
  const float share = key.moveTime == 0 ? 1 : engine::Clamp01((act_time - key.wait) / key.moveTime);
  // One "end" among the two modes is enough; the other half goes back as well unless it is "off".
  if (key.Returns()) {
    Return(key, share);
  } else {
    if (key.Moves()) Move(key, share);
    if (key.Turns()) Turn(index, share);
  }
  end_flg[index] = share == 1;
}

void KeyframedCamera::Move(const CameraKey& key, float share) {
  game_._cam = share == 1 ? key.Position() : engine::Lerp(now_pos, key.Position(), share);
  if (now_cam_obj) now_cam_obj->transform().SetPosition(game_._cam);
  // The field of view goes along with the place, so StepKey leaves it alone when PosMode is "off"
  // and the key does not return.
  SetFieldOfView(engine::Lerp(now_fov, key.camFov, share));
}

void KeyframedCamera::Return(const CameraKey& key, float share) {
  if (key.Turns()) game_._rot = share == 1 ? kp_rot : engine::Nlerp(now_rot, kp_rot, share);
  if (key.Moves()) game_._cam = share == 1 ? kp_pos : engine::Lerp(now_pos, kp_pos, share);
  if (kp_fov != now_fov) game_.field_of_view = engine::Lerp(now_fov, kp_fov, share);
}

engine::Vec3 KeyframedCamera::OffsetOf(const std::string& mode) const {
  return mode == "act" ? act_ver : mode == "tag" ? tag_ver : engine::Vec3{};
}

void KeyframedCamera::SetFieldOfView(float degrees) {
  game_.field_of_view = degrees;
  if (auto* camera = now_cam_obj ? now_cam_obj->Get<engine::Camera>() : nullptr)
    camera->field_of_view = degrees;
}

void cam_set::Read(const engine::Data& settings) {
  KeyframedCamera::Read(settings);
  for (const engine::Data& key : settings["c_dat"].items()) {
    c_dat.push_back({ReadCameraKey(key), key["LookPosX"].AsFloat(), key["LookPosY"].AsFloat(),
                     key["LookPosZ"].AsFloat()});
  }
}

void cam_set::OnStart() {
  KeyframedCamera::OnStart();
  for (CamData& key : c_dat) {
    const engine::Vec3 offset = OffsetOf(key.LookMode);
    key.LookPosX += offset.x;
    key.LookPosY += offset.y;
    key.LookPosZ += offset.z;
  }
}

void cam_set::OnFrame() {
  constexpr float kLookDistance = 10;
  if (now_cam_obj) {
    const engine::Transform& eye = now_cam_obj->transform();
    // Taken before the keys move the eye in this frame; BeginKey uses it as the point from which
    // the look starts.
    ahead_ = eye.Position() + eye.Forward() * kLookDistance;
  }
  KeyframedCamera::OnFrame();
}

void cam_set::Turn(int index, float share) {
  if (!now_cam_obj) return;
  const CamData& key = c_dat[index];
  engine::Transform& eye = now_cam_obj->transform();
  // StepKey moves the eye before it turns it, so the view is aimed from this frame's place.
  eye.LookAt(engine::Lerp(now_look_pos, {key.LookPosX, key.LookPosY, key.LookPosZ}, share));
  game_._rot = eye.Rotation();
}

// A key with a field of view of its own goes by that until it ends.
void cam_set::Return(const CameraKey& key, float share) {
  KeyframedCamera::Return(key, share);
  if (key.camFov == 0 || key.camFov == CameraKey::kPlainFov) return;
  SetFieldOfView(engine::Lerp(now_fov, key.camFov, share));
  // For a key with 30 degrees and a rest of 16, begun at 20, the view heads for 30 and is set to
  // 16 in the last step.
  if (share == 1 && kp_fov != now_fov) game_.field_of_view = kp_fov;
}

void cam_set2::Read(const engine::Data& settings) {
  KeyframedCamera::Read(settings);
  for (const engine::Data& key : settings["c_dat"].items()) {
    c_dat.push_back({ReadCameraKey(key), key["LookAngX"].AsFloat(), key["LookAngY"].AsFloat(),
                     key["LookAngZ"].AsFloat()});
  }
}

void cam_set2::Turn(int index, float share) {
  const CamData2& key = c_dat[index];
  const engine::Quat goal = engine::FromEuler({key.LookAngX, key.LookAngY, key.LookAngZ});
  // Unlike in cam_set, this needs no camera object; one that is there just follows.
  game_._rot = share == 1 ? goal : engine::Nlerp(now_rot, goal, share);
  if (now_cam_obj) now_cam_obj->transform().SetRotation(game_._rot);
}

void ActCamRequest::Read(const engine::Data& settings) {
  actWait = settings["actWait"].AsFloat();
  actEndWait = settings["actEndWait"].AsFloat();
  actKyori = settings["actKyori"].AsVec3(actKyori);
  actTime = settings["actTime"].AsFloat();
}

void ActCamRequest::OnStart() {
  reqActFinish = reqActEndFinish = reqDefaultFinish = moveStopFlg = false;
  itCamera = game_.iCamera;
}

void CameraTransCopy::Read(const engine::Data& settings) {
  if (auto* found = engine::FindInCopy(transform(), settings["cam"]))
    cam = found->object().Get<engine::Camera>();
}

void CameraTransCopy::OnStart() {
  thisTrans = &transform();
  if (cam) tagTrans = &cam->transform();
}

void CameraTransCopy::OnFrame() {
  if (cam) tagTrans = thisTrans;
}

}  // namespace cathedrion
