#pragma once

#include <string_view>

#include "battle/stage/stage_state.h"

namespace cathedrion {

struct gameSystem;

// The model slots. A party member's model and shadow are numbered by its character.
namespace model_slot {
constexpr int kFirstEnemy = 6;
constexpr int kFirstChest = 9;  // the chests borrow the slots of the fourth and the fifth enemy
constexpr int kSecondChest = 10;
constexpr int kFirstKeptPartyModel = 12;  // a transformed member's own model
constexpr int kLabyrinthMonster = 24;
constexpr int kLabyrinthMonsterShadow = 25;
constexpr int kFirstPartyShadow = 26;
constexpr int kFirstEnemyShadow = 32;
constexpr int kFirstChestShadow = 35;
constexpr int kBattleMap = 38;
}  // namespace model_slot

// The texture slots of models.
constexpr int kFirstEnemyTexture = 112;
constexpr int kLabyrinthMonsterTexture = 118;

// The engine layer that no camera draws.
constexpr int kHiddenLayer = 20;

// What `deleteSceneObject` releases.
namespace release_mode {
constexpr int kAllMarked = -1;
constexpr int kTemplate = 0;
constexpr int kTexture = 1;
}  // namespace release_mode

// Releases now what a `release_mode` says of slot `no`.
void deleteSceneObject(gameSystem& game, int no, int mode);

// Hides a model until it is requested again.
void g3d_del_req(gameSystem& game, int slot);

// Scales a model.
void M_postScale(gameSystem& game, int slot, float x, float y, float z);

// Whether a slot holds an instance; false for a number that is no slot.
bool IsModelLoaded(const gameSystem& game, int slot);

// Marks a slot's model for release at the start of the next frame.
void deleteSceneObjectRec(gameSystem& game, int slot);

// Releases a slot's instance now.
void ObjKeepDataDestroy(gameSystem& game, int slot);

// Moves a slot's model to the layer that no camera draws.
void ObjLayerDisable(gameSystem& game, int slot);

// Hides the party's models.
void BtlPlyObjLayerAllOff(gameSystem& game);

// Puts the objects of some transforms on an engine layer.
void SetLayerOfAll(const TransformList& transforms, int layer);

// The transforms of an object and of all below it.
TransformList TransformsOf(engine::SceneObject& root, bool include_inactive);

// A slot's instance and its animator, or null.
engine::SceneObject* ModelIn(const gameSystem& game, int slot);
engine::Animator* AnimatorIn(const gameSystem& game, int slot);

// Where the instance stands; the origin when there is none.
engine::Vec3 ModelPosition(const gameSystem& game, int slot);

// Makes a slot's instance from the named template, which is read unless some slot holds it.
void fbx_data_read(gameSystem& game, int slot, std::string_view name);

// The slot that holds the named template, or -1.
int fbx_read_chk(const gameSystem& game, std::string_view name);

// Reads a template into a slot.
void makeSceneObject(gameSystem& game, int slot, std::string_view name);

// Forgets a slot's instance, which lives on.
void ObjKeepDataClear(gameSystem& game, int slot);

// Releases a slot's instance and its template now.
void ReleaseModelNow(gameSystem& game, int slot);

// Finds the parts of a new animated model, and of a new shadow.
void BtlObjDataPoolInit(gameSystem& game, int slot);
void BtlKageObjDataPoolInit(gameSystem& game, int slot);

// Restarts a model's motion at a random time, so that no two move alike.
void IdleOutOfStep(gameSystem& game, int slot);

// Keeps real shadows off a flat one.
void BtlKageObjRendererInit(gameSystem& game, int slot);

// Switch a model's real shadows.
void BtlObjKageOff(gameSystem& game, int slot);
void BtlObjKageOn(gameSystem& game, int slot);

// The place of a named bone in `obj_all_transform`, or kNoBone.
int BoneIndexOf(const gameSystem& game, int slot, std::string_view name);

// The bone at such a place, and that of a name; null when there is none.
engine::Transform* BoneAt(const gameSystem& game, int slot, int index);
engine::Transform* ObjBoneTransGet(const gameSystem& game, int slot, std::string_view name);

// Hangs one slot's model on a bone of another's.
void obj_parent_set(gameSystem& game, int holder_slot, int held_slot, std::string_view bone_name);

// Turns a model about its own axes.
void M_postRotate2(gameSystem& game, int slot, float x, float y, float z);

// Tints a model.
void g3d_col_set(gameSystem& game, int slot, engine::Color colour);

// Tints a battler's model, and fades its shadow along.
void g3d_col_set_chr(gameSystem& game, int battler, float r, float g, float b, float alpha,
                     int init_flag);

}  // namespace cathedrion
