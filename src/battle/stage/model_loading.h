#pragma once

namespace cathedrion {

struct gameSystem;

constexpr int kChestModel = 50;  // the objects of the labyrinth's squares follow it

// What `BtlPlyObjLoad` is to expect in the slot.
namespace model_read {
constexpr int kReload = 1;
constexpr int kFirstLoad = 2;
}  // namespace model_read

// Loads the model of a formation place, or readies the one that is there.
void BtlPlyObjLoad(gameSystem& game, int place, int read_mode);

// Whether the model of a formation place is loaded.
bool HasPartyModel(gameSystem& game, int place);

// Loads an enemy's model and shadow.
void BtlEmyObjLoad(gameSystem& game, int battler, int area);

// Chooses and loads a chest's texture.
void BtlTakaraTextureSet(gameSystem& game, int chest);

// Loads chest 0 or 1, hidden and still without a texture.
void BtlTakaraObjLoad(gameSystem& game, int chest, int colour);

// Puts a member's model back into its first state, facing as its place does.
void RebindMember(gameSystem& game, int place, int slot);

// Loads any monster model into an enemy's slot; it is placed unless `side_area` is negative.
void BtlEmyObjLoad(gameSystem& game, int model, int colour, int enemy, int side_area,
                   bool is_chest);

// Gives an enemy's slot a shadow, which follows the model's bone once there is a model.
void LoadEnemyShadow(gameSystem& game, int enemy, int model);

// Takes the offset and the size of an enemy's shadow from its layout again.
void UpdateEnemyShadowOffset(gameSystem& game, int battler);

// Loads what stands on a square of the labyrinth.
void DungeonObjResourceLoad(gameSystem& game, int model, int colour);

// Loads and releases a monster of the encyclopedia; `picture` is model + 256 * colour.
void zukan_mon_img_get(gameSystem& game, int picture, int view, float scale_x, float scale_y,
                       float scale_z);
void zukan_mon_img_del(gameSystem& game, int view);

// Makes a renderer's materials whole, with an outline from `emyColerTbl`.
void BtlEmyShaderParameterInit(gameSystem& game, int slot, int renderer, int outline);

// Whether a character's model, or its texture, is no longer the right one.
bool IsModelReload(gameSystem& game, int character);
bool IsTextuerReload(gameSystem& game, int character);

// The picture of what a member has equipped of a kind, and of its weapon.
int BtlChrWeaponImgIdxGet(gameSystem& game, int place, int equipment_kind);
int BtlChrFastWeaponIdxGet(gameSystem& game, int place);

// The picture of a monster that has changed its form: the same.
constexpr int BtlEmyChangeTextureGet(int picture) { return picture; }

// Whether wearing an item changes a member's model: none does.
constexpr int tex_fbx_chg_soubi_chk(int /*item*/) { return 0; }

}  // namespace cathedrion
