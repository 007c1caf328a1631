#pragma once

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
constexpr int kBattleMap = 38;
}  // namespace model_slot

// The texture slot of the first enemy's model.
constexpr int kFirstEnemyTexture = 112;

// Releases model slot `no` (mode 0), texture slot `no` (1), or all that are marked (-1).
void deleteSceneObject(gameSystem& game, int no, int mode);

// Hides a model until it is deleted at the start of the next frame.
void g3d_del_req(gameSystem& game, int gobjIdx);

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

}  // namespace cathedrion
