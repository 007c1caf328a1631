#pragma once

#include <string>
#include <vector>

#include "effects/components/game_component.h"
#include "engine/graphics/renderer.h"

// What keeps an effect on a bone of the acting character, or on another object.
namespace cathedrion {

// Knows a bone of the character that was acting when the effect was made.
class BoneFollower : public GameComponent {
 public:
  using GameComponent::GameComponent;

  std::string parts_name;  // the bone
  int chkBoneNo = 0;       // how many of the character's objects the search skips
  engine::Vec3 mov_pos;    // an offset; each follower says of what kind

  // Looks for the bone again, on whoever acts now.
  void StalkerTransSet();

  void Read(const engine::Data& settings) override;
  void OnCreate() override { StalkerTransSet(); }

 protected:
  // Takes the bone's position and rotation; false when there is no bone.
  bool TakePose();
  // Lets a `Move` on this object start from where the object is.
  void FeedMove();
  // The bone was found, and has gone since.
  bool BoneLost() const { return isTransGet && !stTrans; }

  engine::Handle<engine::SceneObject> stalker_obj;  // the character
  engine::Handle<engine::Transform> stTrans;        // the bone
  bool isStalkerObjGet = false;                     // a character was acting when last looked
  bool isTransGet = false;                          // the bone was found then
};

// Becomes a child of the bone.
class parts_in_effect : public BoneFollower {
 public:
  using BoneFollower::BoneFollower;

  void OnCreate() override;
  void OnStart() override;
};

// Goes to the bone once, and starts its move there, offset by `movPos`.
class parts_pos_mov : public BoneFollower {
 public:
  using BoneFollower::BoneFollower;

  engine::Vec3 movPos;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
};

// Stays at the bone's position, plus `mov_pos` in the world.
class parts_stalkerMov : public BoneFollower {
 public:
  using BoneFollower::BoneFollower;

  void OnFrame() override;
};
using parts_stalker = parts_stalkerMov;

// Stays at its position, but for the axes on which `mov_pos` gives a coordinate.
class parts_stalkerPosLock : public BoneFollower {
 public:
  static constexpr float kFree = 99;

  explicit parts_stalkerPosLock(gameSystem& game) : BoneFollower(game) {
    mov_pos = {kFree, kFree, kFree};
  }

  void OnFrame() override;
};

// Takes its rotation too.
class parts_stalker2 : public BoneFollower {
 public:
  using BoneFollower::BoneFollower;

  void data_init() { StalkerTransSet(); }

  void OnFrame() override;
};

// Likewise, plus `mov_pos` along its own axes, and turned round with a mirrored character.
class parts_stalkerMov2 : public BoneFollower {
 public:
  using BoneFollower::BoneFollower;

  void OnFrame() override;
};

// Stays on an object, which the spawner makes the actor.
class ObjStalker : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> tag_obj;
  engine::Vec3 ofsTrans;

  void Read(const engine::Data& settings) override;
  void OnLateFrame() override;
};

// Stays on the ground below the first object that it is given.
class ObjStalkerXZ : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> tag_obj;
  float ofsx = 0, ofsz = 0;

  void Read(const engine::Data& settings) override;
  void OnLateFrame() override;

 private:
  engine::Handle<engine::Transform> tagTrans;
  bool tagTransSetFlg = false;  // `tagTrans` has been taken
};

// Stays on a model, and on its sorting layer.
class FollowAura : public engine::Component {
 public:
  void SetTarget(engine::Transform& model);
  // Puts the aura's groups on the layer last seen.
  void SetLayer();

  void OnLateFrame() override;

 private:
  engine::Handle<engine::Transform> target;
  engine::Handle<engine::SortingGroup> sortingGroup;  // the model's
  std::string layer;
  std::vector<engine::Handle<engine::SortingGroup>> groups;  // the aura's that go along
};

// Faces a point, or `fast_angle` degrees to its side.
class LookAt : public engine::Component {
 public:
  float fast_angle = 0;
  engine::Vec3 trigger;

  void Read(const engine::Data& settings) override;
  void OnFrame() override;
};

// Starts at a random offset.
class SM_randomPosition : public engine::Component {
 public:
  float PositionMaxX = 0, PositionMaxY = 0, PositionMaxZ = 0;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
};

}  // namespace cathedrion
