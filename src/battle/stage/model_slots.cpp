/*
 * Keeps the model slots: each can hold a template, an instance made from it and lists of the
 * instance's parts. `fbx_data_read` fills a slot, sharing a template that another slot already
 * holds, and a pool initialiser must then collect the parts before bones, renderers or the
 * animator can be used. Removal is usually marked first and done by `deleteSceneObject` with
 * kAllMarked, so a new request can still cancel it. Most access goes through `ModelIn`, which
 * turns bad or empty slots into null.
 */
#include "battle/stage/model_slots.h"

#include <algorithm>

#include "battle/stage/draw_passes.h"
#include "draw2d/materials.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/template.h"
#include "engine/stage/animator.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The sweep of marked textures starts here; a mark on a lower slot is not looked at.
constexpr int kFirstModelTexture = 100;

bool IsModelSlot(int slot) { return slot >= 0 && slot < kModelSlots; }

template <class T>
std::vector<engine::Handle<T>> HandlesOf(const std::vector<T*>& parts) {
  return {parts.begin(), parts.end()};
}

void SetRealShadows(gameSystem& game, int slot, bool on) {
  if (!IsModelLoaded(game, slot)) return;
  for (const auto& renderer : game.obj_renderer[slot])
    renderer->casts_shadows = renderer->receives_shadows = on;
}

void ReleaseMarkedTextures(gameSystem& game) {
  for (int slot = kFirstModelTexture; slot <= kLabyrinthMonsterTexture; ++slot) {
    if (!std::exchange(game.cobj_tex_del_flg[slot], false)) continue;
    deleteTexture2(game, slot);
    // With the name left in place, `makeTexture_png_sub` would take the emptied slot for one that
    // still holds the texture.
    game.keep_read_tex_name[slot].clear();
  }
}

void ReleaseMarkedModels(gameSystem& game) {
  for (int slot = 0; slot < kModelSlots; ++slot) {
    if (!std::exchange(game.cobj_data_del_flg[slot], false)) continue;
    // Has to come before the release, which clears both flags tested here.
    if (game.isGobj3dLoad[slot] || game.isCobj3dLoad[slot]) game.res_unload_req_flg = true;
    ReleaseModelNow(game, slot);
    game.cobj_texture_non_load[slot] = false;
  }
}

// The instance is left alone. Resetting the name keeps `fbx_read_chk` from offering this slot as a
// source again.
void ForgetTemplate(gameSystem& game, int slot) {
  game.gobj3d_tbl[slot] = nullptr;
  game.isGobj3dLoad[slot] = false;
  game.keep_read_fbx_name[slot] = kNoTemplateName;
  game.cobj_ply_motion_name[slot].clear();
}

}  // namespace

bool IsModelLoaded(const gameSystem& game, int slot) { return ModelIn(game, slot) != nullptr; }

engine::SceneObject* ModelIn(const gameSystem& game, int slot) {
  return IsModelSlot(slot) && game.isCobj3dLoad[slot] ? game.cobj3d_tbl[slot].get() : nullptr;
}

engine::Animator* AnimatorIn(const gameSystem& game, int slot) {
  return IsModelLoaded(game, slot) && slot < kAnimatedSlots ? game.obj_animator[slot].get()
                                                            : nullptr;
}

// The position is relative to the parent, so a model hung on a bone by `obj_parent_set` reports
// its offset from that bone.
engine::Vec3 ModelPosition(const gameSystem& game, int slot) {
  const engine::SceneObject* model = ModelIn(game, slot);
  return model ? model->transform().local_position : engine::Vec3{};
}

TransformList TransformsOf(engine::SceneObject& root, bool include_inactive) {
  TransformList all;
  for (engine::SceneObject* object : root.Tree(include_inactive))
    all.push_back(&object->transform());
  return all;
}

// If slot 6 holds the template and slot 7 asks for it, `source` is 6 and slot 7 gets only an
// instance, with no second read. The name is stored only after a successful read, so a failed one
// is tried again next time. When there is no template, the slot's earlier instance stays.
void fbx_data_read(gameSystem& game, int slot, std::string_view name) {
  if (!IsModelSlot(slot)) return;
  // The rows past the model slots never name a template, which only a model slot can hold.
  int source = fbx_read_chk(game, name);
  if (!IsModelSlot(source)) {
    makeSceneObject(game, slot, name);
    if (game.isGobj3dLoad[slot]) game.keep_read_fbx_name[slot] = name;
    source = slot;
  }
  if (game.gobj3d_tbl[source]) {
    // An instance that is only marked for release would otherwise stay in the scene for good.
    ObjKeepDataDestroy(game, slot);
    game.cobj3d_tbl[slot] = engine::Instantiate(*game.gobj3d_tbl[source]);
    game.isCobj3dLoad[slot] = game.isGobj3dLoad[slot] = true;
  }
  // Cancels a pending release, which would otherwise destroy the new instance in the next sweep.
  game.cobj_data_del_flg[slot] = false;
}

int fbx_read_chk(const gameSystem& game, std::string_view name) {
  const auto& names = game.keep_read_fbx_name;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void makeSceneObject(gameSystem& game, int slot, std::string_view name) {
  if (!IsModelSlot(slot)) return;
  deleteSceneObject(game, slot, release_mode::kTemplate);
  game.gobj3d_tbl[slot] = engine::LoadTemplate(name);
  game.isGobj3dLoad[slot] = game.gobj3d_tbl[slot] != nullptr;
}

// With kAllMarked, `no` is ignored. Releasing a template leaves the slot's instance standing and
// also lifts its mark, so the next sweep passes it by.
void deleteSceneObject(gameSystem& game, int no, int mode) {
  if (mode == release_mode::kAllMarked) {
    ReleaseMarkedTextures(game);
    ReleaseMarkedModels(game);
  } else if (mode == release_mode::kTexture) {
    deleteTexture2(game, no);
  } else if (mode == release_mode::kTemplate && IsModelSlot(no) && game.isGobj3dLoad[no]) {
    ForgetTemplate(game, no);
    game.cobj_data_del_flg[no] = false;
    game.res_unload_req_flg = true;
  }
}

void deleteSceneObjectRec(gameSystem& game, int slot) {
  if (IsModelLoaded(game, slot)) game.cobj_data_del_flg[slot] = true;
}

// Does not ask for unused resources to be unloaded; `ReleaseMarkedModels` sets that flag itself
// beforehand.
void ReleaseModelNow(gameSystem& game, int slot) {
  ObjKeepDataDestroy(game, slot);
  ForgetTemplate(game, slot);
}

void ObjKeepDataDestroy(gameSystem& game, int slot) {
  // Must come first, since clearing the slot drops the handle needed to find the instance.
  engine::Destroy(ModelIn(game, slot));
  ObjKeepDataClear(game, slot);
}

// The part lists describe one particular instance, so they are emptied together with it. Bone
// indices taken earlier are void from here on.
void ObjKeepDataClear(gameSystem& game, int slot) {
  if (!IsModelSlot(slot)) return;
  if (slot < kAnimatedSlots) game.obj_animator[slot] = nullptr;
  game.obj_renderer[slot].clear();
  game.obj_material[slot].clear();
  game.obj_sortingGroup[slot].clear();
  game.obj_sortingGroupIdx[slot] = -1;
  game.obj_meshRenderer[slot] = nullptr;
  game.obj_transform[slot] = nullptr;
  game.obj_all_transform[slot].clear();
  game.obj_color[slot] = engine::kBlack;
  game.cobj3d_tbl[slot] = nullptr;
  game.isCobj3dLoad[slot] = false;
}

// The order matters: `AnimatorIn` reads the stored animator, so it must be stored before the speed
// is set and before `IdleOutOfStep` runs.
void BtlObjDataPoolInit(gameSystem& game, int slot) {
  engine::SceneObject* model = ModelIn(game, slot);
  if (!model) return;
  BtlKageObjDataPoolInit(game, slot);
  if (slot < kAnimatedSlots) game.obj_animator[slot] = model->Get<engine::Animator>();
  if (auto* animator = AnimatorIn(game, slot)) animator->speed = game.ply_speed;
  IdleOutOfStep(game, slot);
  game.obj_sortingGroup[slot] = HandlesOf(model->GetAllInTree<engine::SortingGroup>());
  game.obj_sortingGroupIdx[slot] = -1;
  game.obj_meshRenderer[slot] = model->GetInTree<engine::MeshRenderer>();
}

// Transforms are collected from active objects only, renderers from inactive ones too. A bone that
// is inactive at this moment is therefore not found by `BoneIndexOf` later, nor reached by layer
// changes.
void BtlKageObjDataPoolInit(gameSystem& game, int slot) {
  engine::SceneObject* model = ModelIn(game, slot);
  if (!model) return;
  game.obj_transform[slot] = &model->transform();
  game.obj_all_transform[slot] = TransformsOf(*model, false);
  game.obj_renderer[slot] = HandlesOf(model->GetAllInTree<engine::Renderer>(true));
}

void IdleOutOfStep(gameSystem& game, int slot) {
  // The remainder is taken before multiplying, which gives a whole number of steps below one
  // second's worth: at 60 steps per second, a draw of 135 starts 15 steps in.
  if (auto* animator = AnimatorIn(game, slot))
    animator->SetStateTime(srnd(game) % engine::kStepsPerSecond * engine::kStepSeconds);
}

void BtlKageObjRendererInit(gameSystem& game, int slot) {
  SetRealShadows(game, slot, false);
  if (!IsModelLoaded(game, slot)) return;
  for (const auto& renderer : game.obj_renderer[slot])
    renderer->uses_light_probes = renderer->uses_reflection_probes = false;
}

void BtlObjKageOff(gameSystem& game, int slot) { SetRealShadows(game, slot, false); }

void BtlObjKageOn(gameSystem& game, int slot) { SetRealShadows(game, slot, true); }

// The first match in tree order wins. The index holds only until the slot's transforms are
// collected again.
int BoneIndexOf(const gameSystem& game, int slot, std::string_view name) {
  if (!IsModelLoaded(game, slot)) return kNoBone;
  const TransformList& bones = game.obj_all_transform[slot];
  const auto found = std::ranges::find_if(
      bones, [&](const auto& bone) { return bone && bone->object().name == name; });
  return found == bones.end() ? kNoBone : static_cast<int>(found - bones.begin());
}

engine::Transform* BoneAt(const gameSystem& game, int slot, int index) {
  if (!IsModelLoaded(game, slot)) return nullptr;
  const TransformList& bones = game.obj_all_transform[slot];
  return index >= 0 && index < std::ssize(bones) ? bones[index].get() : nullptr;
}

engine::Transform* ObjBoneTransGet(const gameSystem& game, int slot, std::string_view name) {
  return BoneAt(game, slot, BoneIndexOf(game, slot, name));
}

void obj_parent_set(gameSystem& game, int holder_slot, int held_slot, std::string_view bone_name) {
  engine::Transform* bone = ObjBoneTransGet(game, holder_slot, bone_name);
  engine::SceneObject* held = ModelIn(game, held_slot);
  if (!bone || !held) return;
  engine::Transform& transform = held->transform();
  // Comes before the position and scale, which are measured against the new parent.
  transform.SetParent(bone);
  transform.SetRotation({});
  transform.local_position = {};
  transform.local_scale = engine::kUnitScale;
}

void SetLayerOfAll(const TransformList& transforms, int layer) {
  for (const auto& transform : transforms) {
    if (transform) transform->object().layer = layer;
  }
}

void ObjLayerDisable(gameSystem& game, int slot) {
  if (IsModelLoaded(game, slot)) SetLayerOfAll(game.obj_all_transform[slot], kHiddenLayer);
}

void g3d_del_req(gameSystem& game, int slot) { g3d_del_req(game, ModelIn(game, slot), slot); }

void BtlPlyObjLayerAllOff(gameSystem& game) {
  for (int slot = 0; slot < kPartySideSlots; ++slot) g3d_del_req(game, slot);
}

void M_postRotate2(gameSystem& game, int slot, float x, float y, float z) {
  if (auto* model = ModelIn(game, slot)) model->transform().Rotate({x, y, z});
}

void M_postScale(gameSystem& game, int slot, float x, float y, float z) {
  if (auto* model = ModelIn(game, slot)) model->transform().local_scale = {x, y, z};
}

// `obj_color` remembers the last tint so that an unchanged one costs nothing; a colour set past
// this function would make that memory wrong. Only the first renderer is tinted.
void g3d_col_set(gameSystem& game, int slot, engine::Color colour) {
  if (!IsModelLoaded(game, slot) || game.obj_color[slot] == colour) return;
  if (!game.obj_renderer[slot].empty()) game.obj_renderer[slot].front()->color = colour;
  game.obj_color[slot] = colour;
}

void g3d_col_set_chr(gameSystem& game, int battler, float r, float g, float b, float alpha,
                     int init_flag) {
  g3d_col_set_chr_sub(game, battler, r, g, b, alpha, init_flag, 0);
}

}  // namespace cathedrion
