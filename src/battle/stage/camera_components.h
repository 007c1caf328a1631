#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/object.h"

// The components by which an effect acts on the camera and on time. Templates name them, and their
// settings, as they are named here. All times are in seconds.
namespace cathedrion {

class GlideCamera;
struct gameSystem;

// Lets templates use the components of this file.
void RegisterCameraComponents(gameSystem& game);

// Makes the follower components of a slot's model let go of what they follow.
void ReleaseFollowers(gameSystem& game, int slot);

// Asks for the hit zoom once.
class HitCamRequest : public engine::Component {
 public:
  explicit HitCamRequest(gameSystem& game) : game_(game) {}

  float hitWait = 0;
  float actTime = 0;
  bool reqEnd = false;

  void Read(const engine::Data& settings) override { hitWait = settings["hitWait"].AsFloat(); }
  void OnFrame() override;

 private:
  gameSystem& game_;
};

// Shakes the camera for a while.
class shake : public engine::Component {
 public:
  explicit shake(gameSystem& game) : game_(game) {}

  float shake_time = 0;
  float shake_wait = 0;
  bool shake_dat_set_flg = false;      // it has begun
  bool shake_dat_end_set_flg = false;  // it has ended
  float act_time = 0;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  gameSystem& game_;
};

// Slows the whole scene for a moment.
class HitStopEffect : public engine::Component {
 public:
  explicit HitStopEffect(const gameSystem& game) : game_(game) {}

  float waitTime = 0, stopTime = 0;
  float waitCount = 0, stopCount = 0;
  float deltaTime = 0;  // of the last frame before the stop, which is counted in such frames
  bool completed = false;
  float timeScale = 1;

  bool IsEnd() const { return completed; }

  void Read(const engine::Data& settings) override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  const gameSystem& game_;
};

struct HitStopData {
  float waitTime = 0, stopTime = 0;
};

// Several such stops; each one's wait begins when that of the one before is over.
class HitStopEffects : public engine::Component {
 public:
  explicit HitStopEffects(const gameSystem& game) : game_(game) {}

  std::vector<HitStopData> data;
  std::vector<float> waitCount, stopCount, deltaTime;
  std::vector<bool> completed;
  float timeScale = 1;

  bool IsEnd() const;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  const gameSystem& game_;
};

// What the keys of both keyframed cameras have. A mode is "act" or "tag" (relative to the actor or
// the target), "off" (left alone), "end" (back to rest), or anything else for the world's space.
struct CameraKey {
  static constexpr float kPlainFov = 20;

  std::string PosMode;
  float camPosX = 0, camPosY = 0, camPosZ = 0;
  std::string LookMode;
  float camFov = kPlainFov;
  float moveTime = 1;
  float wait = 0;

  engine::Vec3 Position() const { return {camPosX, camPosY, camPosZ}; }
  bool Moves() const { return PosMode != "off"; }
  bool Turns() const { return LookMode != "off"; }
  bool Returns() const { return PosMode == "end" || LookMode == "end"; }
};

// A key that looks at a point.
struct CamData : CameraKey {
  float LookPosX = 0, LookPosY = 0, LookPosZ = 0;
};

// A key that gives its angles.
struct CamData2 : CameraKey {
  float LookAngX = 0, LookAngY = 0, LookAngZ = 0;
};

// Leads the camera state through keys.
class KeyframedCamera : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> now_cam_obj;  // holds a camera that goes along
  engine::Vec3 act_ver, tag_ver;                    // where the actor and the target are
  engine::Vec3 kp_pos, now_pos;                     // `kp_` is the rest, `now_` a key's start
  engine::Quat kp_rot, now_rot;
  float kp_fov = 0, now_fov = 0;
  float act_time = 0;
  int tbl_len = 0;
  std::vector<bool> end_flg, fset_flg;  // each key has ended, has started

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 protected:
  explicit KeyframedCamera(gameSystem& game) : game_(game) {}

  virtual CameraKey& Key(int index) = 0;
  virtual void BeginKey() {}
  virtual void Turn(int index, float share) = 0;
  virtual void Return(const CameraKey& key, float share);

  engine::Vec3 OffsetOf(const std::string& mode) const;
  void SetFieldOfView(float degrees);

  gameSystem& game_;

 private:
  void StepKey(int index);
  void Move(const CameraKey& key, float share);
};

class cam_set : public KeyframedCamera {
 public:
  explicit cam_set(gameSystem& game) : KeyframedCamera(game) {}

  std::vector<CamData> c_dat;
  engine::Vec3 now_look_pos;  // what it looked at when the key began

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  CameraKey& Key(int index) override { return c_dat[index]; }
  void BeginKey() override { now_look_pos = ahead_; }
  void Turn(int index, float share) override;
  void Return(const CameraKey& key, float share) override;

  engine::Vec3 ahead_;  // a point on the line of sight at the start of this frame
};

class cam_set2 : public KeyframedCamera {
 public:
  explicit cam_set2(gameSystem& game) : KeyframedCamera(game) {}

  std::vector<CamData2> c_dat;

  void Read(const engine::Data& settings) override;

 private:
  CameraKey& Key(int index) override { return c_dat[index]; }
  void Turn(int index, float share) override;
};

// Describes a close-up of the target. Nothing acts on it.
class ActCamRequest : public engine::Component {
 public:
  explicit ActCamRequest(const gameSystem& game) : game_(game) {}

  float actWait = 0, actEndWait = 0;
  engine::Vec3 actKyori{0, 3.5f, 14};  // from the target to the camera
  float actTime = 0;
  engine::Vec3 nowKeepCamPos;
  std::array<engine::Vec3, 2> reqVec{};
  bool reqActFinish = false, reqActEndFinish = false, reqDefaultFinish = false;
  bool moveStopFlg = false;
  engine::Handle<GlideCamera> itCamera;

  void Read(const engine::Data& settings) override;
  void OnStart() override;

 private:
  const gameSystem& game_;
};

// Remembers a camera's transform and then its own. It moves nothing.
class CameraTransCopy : public engine::Component {
 public:
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Transform> thisTrans, tagTrans;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
};

// The settings of an effect preview: what to play, on how large an enemy, over which areas.
struct class_EffectDat {
  int EffectNo = 0;
  int EffectWait = 0;  // frames
};
struct class_EmySize {
  bool Small = false, Middle = false, Wide = false, TNaga = false, Big = false, LBoss = false;
};
struct class_Range {
  bool Tate = false, Yoko = false, Zentai = false;  // a column, a row, everybody
};

}  // namespace cathedrion
