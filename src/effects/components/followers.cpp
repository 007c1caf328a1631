/*
 * Keeps effects on a bone, on another object, or on a model and its sorting layer. The bone
 * followers look up the acting character and its bone through StalkerTransSet, copy the bone's
 * pose in OnFrame, and hand the result to a `Move` on the same object through FeedMove. The
 * settings must be read before OnCreate, because the search uses the bone's name. The followers of
 * whole objects work in OnLateFrame instead, and do nothing once their target has gone.
 */
#include "effects/components/followers.h"

#include <utility>

#include "effects/components/movers.h"
#include "effects/components/spawners.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

engine::SceneObject* ObjectNamed(engine::Transform& near, const engine::Data& name) {
  const engine::Transform* found = engine::FindInCopy(near, name);
  return found ? &found->object() : nullptr;
}

}  // namespace

void BoneFollower::StalkerTransSet() {
  stalker_obj = game_.now_act_ply_obj;
  stTrans = stalker_obj ? FindBone(*stalker_obj, parts_name, chkBoneNo) : nullptr;
  // The flags record how this search ended, while the handles can turn null later. BoneLost
  // compares the two to tell a bone that has gone from one that was never found.
  isStalkerObjGet = stalker_obj != nullptr;
  isTransGet = stTrans != nullptr;
}

void BoneFollower::Read(const engine::Data& settings) {
  parts_name = settings["parts_name"].AsString();
  chkBoneNo = settings["chkBoneNo"].AsInt();
  // The current value is the fallback, so the 99s that parts_stalkerPosLock puts there survive a
  // template without `mov_pos`.
  mov_pos = settings["mov_pos"].AsVec3(mov_pos);
}

bool BoneFollower::TakePose() {
  if (!stTrans) return false;
  transform().SetPosition(stTrans->Position());
  transform().SetRotation(stTrans->Rotation());
  return true;
}

void BoneFollower::FeedMove() {
  if (auto* move = object().Get<Move>()) move->trigger = transform().Position();
}

void parts_in_effect::OnCreate() {
  StalkerTransSet();
  // As a child the effect is carried along by the bone, so this class needs no OnFrame.
  if (stTrans) transform().SetParent(stTrans);
}

void parts_in_effect::OnStart() {
  // Only on a bone does it take the bone's place; without one it stays where the spawner put it.
  if (!stTrans) return;
  transform().local_position = {};
  transform().SetRotation({});
  transform().local_scale = engine::kUnitScale;
}

void parts_pos_mov::Read(const engine::Data& settings) {
  BoneFollower::Read(settings);
  movPos = settings["movPos"].AsVec3();
}

void parts_pos_mov::OnStart() {
  // Searches again, so it takes whoever acts at the start, even if that is not who acted at
  // creation.
  StalkerTransSet();
  if (stTrans) transform().SetPosition(stTrans->Position());
  StraightMove* move = object().Get<Move>();
  if (!move) move = object().Get<Move2>();
  if (!move) return;
  const engine::Vec3 start = transform().Position() + movPos;
  // Only x and y come from the bone. With the bone at (2, 1, 5), `movPos` (1, 0, 3) and a trigger
  // z of 4, the move starts at (3, 1, 4).
  move->trigger = {start.x, start.y, move->trigger.z};
}

// A follower whose bone has gone since does nothing, so that its move flies on undisturbed.
void parts_stalkerMov::OnFrame() {
  if (BoneLost()) return;
  // If no bone was ever found, the object stays put and its own position is fed to the move.
  if (stTrans) transform().SetPosition(stTrans->Position() + mov_pos);
  FeedMove();
}

void parts_stalkerPosLock::OnFrame() {
  if (BoneLost()) return;
  const engine::Vec3 at = stTrans ? stTrans->Position() : transform().Position();
  // With the bone at (1, 2, 3) and `mov_pos` (99, 0, 99) the result is (1, 0, 3). The test is
  // exact, so 99 itself can't be used as a locked coordinate.
  const auto either = [](float lock, float free) { return lock == kFree ? free : lock; };
  transform().SetPosition(
      {either(mov_pos.x, at.x), either(mov_pos.y, at.y), either(mov_pos.z, at.z)});
  FeedMove();
}

void parts_stalker2::OnFrame() {
  // With a character but no bone, or a bone that has gone, it does nothing.
  if (isStalkerObjGet && !TakePose()) return;
  // Also reached when no character was acting, and then feeds the object's own position.
  FeedMove();
}

void parts_stalkerMov2::OnFrame() {
  // With no character its Move keeps the start that the spawner gave it.
  if (!stalker_obj || !TakePose()) return;
  // TakePose has just reset the position, so the offset does not add up from frame to frame.
  transform().Translate(mov_pos);
  // A negative x scale marks a mirrored character. The half turn about its vertical axis takes an
  // effect 2 to its right and 1 in front to 2 left and 1 behind.
  const engine::Transform& character = stalker_obj->transform();
  if (character.WorldScale().x < 0)
    transform().RotateAround(character.Position(), engine::kUp, 180);
  FeedMove();
}

void ObjStalker::Read(const engine::Data& settings) {
  tag_obj = ObjectNamed(transform(), settings["tag_obj"]);
  ofsTrans = settings["ofsTrans"].AsVec3();
}

void ObjStalker::OnLateFrame() {
  if (tag_obj) transform().SetPosition(tag_obj->transform().Position() + ofsTrans);
}

void ObjStalkerXZ::Read(const engine::Data& settings) {
  tag_obj = ObjectNamed(transform(), settings["tag_obj"]);
  ofsx = settings["ofsx"].AsFloat();
  ofsz = settings["ofsz"].AsFloat();
}

void ObjStalkerXZ::OnLateFrame() {
  constexpr float kJustAboveGround = 0.025f;
  if (!tag_obj) return;
  // The exchange gives back the old flag, so the transform is taken once, and a `tag_obj` assigned
  // later does not change what is followed.
  if (!std::exchange(tagTransSetFlg, true)) tagTrans = &tag_obj->transform();
  // What it first followed has gone: it follows nothing else.
  if (!tagTrans) return;
  const engine::Vec3 at = tagTrans->Position();
  // The target's height is ignored: at (3, 4, 5) with `ofsx` 1 and `ofsz` 0 this gives (4, 0.025,
  // 5).
  transform().SetPosition({at.x + ofsx, kJustAboveGround, at.z + ofsz});
}

void FollowAura::SetTarget(engine::Transform& model) {
  target = &model;
  sortingGroup = model.object().GetInTree<engine::SortingGroup>();
  // Without a sorting group on the model, OnLateFrame does not follow the position either.
  if (!sortingGroup) return;
  layer = sortingGroup->sorting_layer;
  groups = GetParticleComponent(object()).sortingGroups;
  // Groups already on a layer other than "Default" are dropped, and so keep the layer they have.
  std::erase_if(groups,
                [](const auto& group) { return !group || group->sorting_layer != "Default"; });
  SetLayer();
}

void FollowAura::SetLayer() {
  for (engine::SortingGroup* group : groups) {
    if (group) group->sorting_layer = layer;
  }
}

void FollowAura::OnLateFrame() {
  if (!target || !sortingGroup) return;
  transform().SetPosition(target->Position());
  if (sortingGroup->sorting_layer == layer) return;
  layer = sortingGroup->sorting_layer;
  SetLayer();
}

void LookAt::Read(const engine::Data& settings) {
  fast_angle = settings["fast_angle"].AsFloat();
  trigger = settings["trigger"].AsVec3();
}

void LookAt::OnFrame() {
  // Facing the point anew wipes out the last frame's turn, so a `fast_angle` of 90 holds the
  // object sideways and does not spin it.
  transform().LookAt(trigger);
  if (fast_angle != 0) transform().Rotate({0, fast_angle, 0});
}

void SM_randomPosition::Read(const engine::Data& settings) {
  PositionMaxX = settings["PositionMaxX"].AsFloat();
  PositionMaxY = settings["PositionMaxY"].AsFloat();
  PositionMaxZ = settings["PositionMaxZ"].AsFloat();
}

void SM_randomPosition::OnStart() {
  engine::Vec3 offset{PositionMaxX, PositionMaxY, PositionMaxZ};
  // Each limit is read before its random value overwrites it: 2 gives something from -2 to 2, and
  // 0 leaves that axis alone.
  for (float* axis : {&offset.x, &offset.y, &offset.z}) *axis = engine::RandomRange(-*axis, *axis);
  transform().Translate(offset);
}

}  // namespace cathedrion
