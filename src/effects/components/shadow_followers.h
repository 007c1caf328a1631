#pragma once

#include "engine/scene/object.h"

namespace cathedrion {

// Keeps an enemy's shadow on the ground below one of its bones.
class BoneStalkerXZ : public engine::Component {
 public:
  engine::Handle<engine::Transform> tagBoneTrans;  // the bone
  float ofsx = 0;
  float ofsy = 0.025f;  // the fixed height
  float ofsz = 0;
  engine::Handle<engine::Transform> thisTrans;
  bool isBoneSet = false;

  // Starts following a bone, and ends that for good.
  void boneTransSet(engine::Transform* trans) {
    tagBoneTrans = trans;
    isBoneSet = trans != nullptr;
  }
  void boneTransRelease() {
    tagBoneTrans = thisTrans = nullptr;
    isBoneSet = false;
  }

  void OnCreate() override { thisTrans = &transform(); }
  void OnLateFrame() override {
    if (!isBoneSet || !tagBoneTrans || !thisTrans) return;
    const engine::Vec3 bone = tagBoneTrans->Position();
    thisTrans->SetPosition({bone.x + ofsx, ofsy, bone.z + ofsz});
  }
};

// Gives a party member's shadow the position of a bone, and half its scale.
class ObjStalkerKage : public engine::Component {
 public:
  engine::Handle<engine::Transform> kageTrans;  // the bone
  engine::Handle<engine::Transform> thisTrans;  // the shadow

  void OnLateFrame() override {
    if (!kageTrans || !thisTrans) return;
    thisTrans->SetPosition(kageTrans->Position());
    thisTrans->local_scale = kageTrans->local_scale * 0.5f;
  }
};

}  // namespace cathedrion
