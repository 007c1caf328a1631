/*
 * Loads the figures, shadows and textures of party members, enemies, chests and the labyrinth's
 * monster into numbered slots, and sets up their materials. A party member's slot is its character
 * number and its model is reused while loaded, whereas a monster is read anew with each load. A
 * monster goes through reading, texturing, preparing and placing in that order, and its shadow
 * comes afterwards because it follows a bone of the figure. The obj_material lists mirror the
 * renderers' materials and have to be refreshed when a texture changes.
 */
#include "battle/stage/model_loading.h"

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/table_values.h"
#include "data/enemy_layouts.h"
#include "data/item_tables.h"
#include "data/relic_tables.h"
#include "effects/components/model_animation.h"
#include "effects/components/shadow_followers.h"
#include "engine/base/text.h"
#include "engine/graphics/renderer.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_pick.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr std::string_view kShadowTemplate = "chr/S";
constexpr int kPlainOutline = 5;  // row of `emyColerTbl`
// Chest slots lie a fixed distance after the first enemy slot, so a chest can pass through the
// enemy code as an enemy with this number or a higher one.
constexpr int kFirstChestEnemy = model_slot::kFirstChest - model_slot::kFirstEnemy;
// Kept in takaraTexColKeep for a chest that wears no texture yet, and so has none to release.
constexpr int kNoChestLook = -1;

bool IsEnemyModel(int model) { return model >= 0 && model < GDAT::kEnemyModelCount; }

// Pads to two digits: 7 gives mon07 and 12 gives mon12.
std::string MonsterName(int model) { return (model < 10 ? "mon0" : "mon") + std::to_string(model); }

int CharacterAt(const GameLib& app, int place) { return app.scr_hensu[var::kFormation + place]; }

// Armour with a negative table entry falls back to colour 0.
int ArmourColour(const GameLib& app, int character) {
  return std::max<int>(GDAT::amr_tex_chg_tbl[app.scr_hensu[var::kArmour + character]], 0);
}

// True when the noted texture level and the quality option disagree, in either direction.
bool HasWrongTextureLevel(const GameLib& app) {
  return app.isBtlChrTextureLow != (app.sys_save[sys::kQuality] == quality::kLow);
}

// Only the first renderer is dressed. With only_if_bare a material already in place is kept,
// whatever its colour.
void DressMember(gameSystem& game, int character, bool only_if_bare) {
  const auto& app = game.gameLibWork;
  if (game.obj_renderer[character].empty()) return;
  engine::Renderer& renderer = *game.obj_renderer[character].front();
  if (only_if_bare && !renderer.materials.empty() && renderer.materials.front()) return;
  // Every quality but the highest uses the low folder. Character 1 in colour 2 at high quality
  // gets chr/Materials/cha_012.
  const char* folder = app.sys_save[sys::kQuality] == quality::kHigh ? "chr" : "chr_low";
  renderer.SetMaterial(engine::LoadMaterial(engine::Format(
      "{0}/Materials/cha_0{1}{2}", folder, character, int{app.btl_ply_tex_col[character]})));
}

// Lays a new shadow on the ground.
engine::SceneObject* LoadShadow(gameSystem& game, int slot) {
  fbx_data_read(game, slot, kShadowTemplate);
  BtlKageObjDataPoolInit(game, slot);
  BtlKageObjRendererInit(game, slot);
  M_postRotate(game, slot, -90, 0, 0);
  return ModelIn(game, slot);
}

// Loads a shadow once for each character and leaves it loaded. The figure must be there already,
// since the shadow follows its bone.
void LoadMemberShadow(gameSystem& game, int character) {
  const int slot = model_slot::kFirstPartyShadow + character;
  if (!HasShadowObjects(game) || IsModelLoaded(game, slot)) return;
  engine::SceneObject* shadow = LoadShadow(game, slot);
  if (!shadow) return;
  auto* follower = shadow->Add<ObjStalkerKage>();
  follower->kageTrans = ObjBoneTransGet(game, character, "shadow");
  follower->thisTrans = &shadow->transform();
  M_postScale(game, slot, 1.5f, 2, 1);
}

void LoadMember(gameSystem& game, int place, int character, int read_mode) {
  auto& app = game.gameLibWork;
  // Noted before DressMember, which builds the material's name from it; IsTextuerReload later
  // compares against it.
  app.btl_ply_tex_col[character] = static_cast<int8_t>(ArmourColour(app, character));
  if (IsModelLoaded(game, character)) {
    SetModelActive(game, character, true);
    // The shadow has a slot of its own, so it has to be shown separately, and stays hidden while
    // shadows are off.
    if (!app.shadowOffBtlFlg) SetModelActive(game, model_slot::kFirstPartyShadow + character, true);
  } else {
    fbx_data_read(game, character, engine::Format("chr/cha0{0}0", character));
  }
  if (engine::SceneObject* model = ModelIn(game, character)) {
    // The updater and the data pool are set up on the first load only; later loads find them in
    // place.
    if (read_mode == model_read::kFirstLoad) {
      model->Add<AnimatorUpdate>();
      BtlObjDataPoolInit(game, character);
    }
    DressMember(game, character, read_mode != model_read::kFirstLoad);
    // A reloaded member may still be in the middle of a motion, so it is bound to its place again
    // and its animations are stopped.
    if (read_mode == model_read::kReload) {
      RebindMember(game, place, character);
      BtlObjAnimationStopAll(game, character, -1);
    }
  }
  LoadMemberShadow(game, character);
}

// Rebuilds the slot's list from nothing, one entry for each renderer in the same order, so a
// renderer's index serves for both.
void CacheMaterials(gameSystem& game, int slot) {
  game.obj_material[slot].clear();
  for (const auto& renderer : game.obj_renderer[slot])
    game.obj_material[slot].push_back(renderer->materials);
}

void ReadMonsterModel(gameSystem& game, int slot, int model) {
  fbx_data_read(game, slot, "mon/" + MonsterName(model));
  if (auto* instance = ModelIn(game, slot)) instance->Add<AnimatorUpdate>();
}

void TextureMonster(gameSystem& game, int slot, int texture_slot, int model, int colour,
                    bool reset = false) {
  // Model 3 in colour 1 reads mon/texture/mon03p1.
  const std::string name = engine::Format("mon/texture/{0}p{1}", MonsterName(model), colour);
  makeTexture_png_sub(game, slot, texture_slot, name, 0, 1, reset);
}

// The materials are cached before the shader values are set, because BtlEmyShaderParameterInit
// writes to the cached list and does nothing while it is empty.
void PrepareMonster(gameSystem& game, int slot, int outline) {
  game.cobj_texture_non_load[slot] = false;
  BtlObjDataPoolInit(game, slot);
  // Without real shadows, or with shadows turned off for the battle, the figure's renderers must
  // not cast any.
  if (!IsRealShadowDraw(game) || game.gameLibWork.shadowOffBtlFlg) {
    for (const auto& renderer : game.obj_renderer[slot]) renderer->casts_shadows = false;
  }
  CacheMaterials(game, slot);
  BtlEmyShaderParameterInit(game, slot, 0, outline);
}

// Picks the outline by the elite marks: giant, swift, or a third row for both together. Outside
// battle there are no marks to go by, so the outline is plain.
int OutlineOf(const GameLib& app, int enemy, int model) {
  if (!app.battle_flg || !IsEnemyModel(model)) return kPlainOutline;
  // Marks are kept by battler, and enemies are numbered after the party's places.
  const int32_t marks = app.btl_chr_flg2[app.btl_ply_max + enemy];
  const bool swift = marks & chr_flg2::kSwiftElite;
  const auto [of_giant, of_swift, of_both] = GDAT::btlEmyHeniIdxTbl[model];
  if (marks & chr_flg2::kGiantElite) return swift ? of_both : of_giant;
  return swift ? of_swift : kPlainOutline;
}

// Leans a figure back, so that it faces the camera.
void StandMonster(gameSystem& game, int slot, engine::Vec3 position, engine::Vec3 scale) {
  M_postTranslate2(game, slot, position.x, position.y, position.z);
  M_postRotate2(game, slot, -14, -5, 0);
  M_postScale(game, slot, scale.x, scale.y, scale.z);
}

// Above the view, until the labyrinth has a place for it.
void ParkMonster(gameSystem& game, int slot, float size) {
  // The negative width mirrors the figure: a size of 3 scales it by -3, 3 and 1.
  StandMonster(game, slot, {0, 10, 0}, {-size, size, 1});
}

// Does nothing without a shadow, so callers need not check for one. The model must be a row of the
// layout table.
void FitEnemyShadow(gameSystem& game, int enemy, int model) {
  const int slot = model_slot::kFirstEnemyShadow + enemy;
  const engine::SceneObject* shadow = ModelIn(game, slot);
  if (!shadow) return;
  const BattleEnemyLayoutData& layout = BattleEnemyTable::Get().tbl[model];
  if (auto* follower = shadow->Get<BoneStalkerXZ>()) {
    follower->ofsx = layout.shadow_x();
    // The shadow lies flat, so the layout's y is a distance along the ground, which is z in the
    // world.
    follower->ofsz = layout.shadow_y();
  }
  M_postScale(game, slot, layout.shadow_w(), layout.shadow_h(), 1);
}

// Three looks for each kind of reward: of an ordinary square, a strong enemy's and a boss's.
int ChestLook(gameSystem& game, int chest) {
  constexpr int kCardChest = 0, kSheepChest = 3, kRelicChest = 6;
  const auto& app = game.gameLibWork;
  // The second chest, or any chest while isDEventTakaraB is set, shows the second reward.
  const int reward =
      app.scr_hensu[GetHousyuuHensuu(game, false, chest == 1 || app.isDEventTakaraB)];
  // The sheep test comes first, so it wins on whichever side of kRelicIdOffset the number lies. A
  // relic gives 6 on an ordinary square, 7 on a strong enemy's and 8 on a boss's.
  const int look = IsSheepCard(reward)       ? kSheepChest
                   : reward < kRelicIdOffset ? kCardChest
                                             : kRelicChest;
  if (app.actionPieceID == square::kBoss || app.actionPieceID == square::kStoryBoss)
    return look + 2;
  return app.actionPieceID == square::kStrongEnemy ? look + 1 : look;
}

}  // namespace

// On a retry, or when another battle follows directly, nothing is read and a loaded model is only
// bound again. Either way the position, opacity and colour are reset below. Empty formation places
// are left alone.
void BtlPlyObjLoad(gameSystem& game, int place, int read_mode) {
  auto& app = game.gameLibWork;
  const int character = CharacterAt(app, place);
  if (character < 0 || character >= kPartySideSlots) return;
  if (!app.btl_retry_flg && !app.btl_mayose_next_btl_flg) {
    LoadMember(game, place, character, read_mode);
  } else if (IsModelLoaded(game, character)) {
    RebindMember(game, place, character);
    IdleOutOfStep(game, character);
    BtlObjAnimationStopAll(game, character, -1);
  }
  BtlObjTransformReset(game, place, 0, 4, 4, 1);
  app.btl_chr_alpha_now[place] = 1;
  game.obj_color[character] = engine::kBlack;
  g3d_col_set_chr(game, place, 1, 1, 1, 1, 1);
}

bool HasPartyModel(gameSystem& game, int place) {
  return IsModelLoaded(game, CharacterAt(game.gameLibWork, place));
}

// The slot says which model is meant and the place which way it should face, so a member who
// changed places turns to suit the new one.
void RebindMember(gameSystem& game, int place, int slot) {
  RestartModelAnimator(game, slot);
  SetModelSpeed(game, slot, game.ply_speed);
  const engine::Vec3 angles = AnglesOfPlace(game.gameLibWork.btl_chr_pos_dat[place]);
  M_postRotate(game, slot, angles.x, angles.y, angles.z);
}

// The area also steers the loading: from 0 up the figure is stood there, -1 resets the texture and
// leaves the figure unplaced, and any other negative only leaves it unplaced. A chest ignores the
// area; it is parked and hidden, and gets its texture later from BtlTakaraTextureSet.
void BtlEmyObjLoad(gameSystem& game, int model, int colour, int enemy, int side_area,
                   bool is_chest) {
  auto& app = game.gameLibWork;
  const int slot = model_slot::kFirstEnemy + enemy;
  ReadMonsterModel(game, slot, model);
  if (!is_chest)
    TextureMonster(game, slot, kFirstEnemyTexture + enemy, model, colour, side_area == -1);
  if (!IsModelLoaded(game, slot)) return;
  PrepareMonster(game, slot, is_chest ? kPlainOutline : OutlineOf(app, enemy, model));

  if (is_chest) {
    ParkMonster(game, slot, 2);
    SetModelActive(game, slot, false);
  } else if (side_area >= 0) {
    const int battler = app.btl_ply_max + enemy;
    StandMonster(game, slot, EnemyPointIn(game, battler, side_area),
                 ToVec3(app.btl_chr_scale[battler]));
    app.BtlEmySclPar[enemy] = 0;
  }
}

void BtlEmyObjLoad(gameSystem& game, int battler, int area) {
  const auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  const int model = app.btl_chr_img_no[battler];
  BtlEmyObjLoad(game, model, app.btl_chr_col_no[battler], enemy, area - kFirstEnemyArea, false);
  // The treasure box group gets no shadows here.
  if (app.scr_hensu[var::kMonsterGroup] != kTreasureBoxGroup && HasShadowObjects(game))
    LoadEnemyShadow(game, enemy, model);
  // Has to follow the loading, since the figure and its materials have just been replaced.
  ApplyModelColour(game, battler, app.btl_chr_alpha_now[battler]);
  IdleOutOfStep(game, model_slot::kFirstEnemy + enemy);
}

void LoadEnemyShadow(gameSystem& game, int enemy, int model) {
  const int figure = model_slot::kFirstEnemy + enemy;
  // Checked before the model number is used as an index into the bone and layout tables.
  if (!IsEnemyModel(model)) return;
  engine::SceneObject* shadow = LoadShadow(game, model_slot::kFirstEnemyShadow + enemy);
  if (!shadow) return;
  // The bone is looked up in the figure, so the figure must be loaded before its shadow.
  shadow->Add<BoneStalkerXZ>()->boneTransSet(
      ObjBoneTransGet(game, figure, GDAT::emyKageStalkerBoneName[model]));
  FitEnemyShadow(game, enemy, model);
  game.gameLibWork.enemy_shadows[enemy] = {.model = static_cast<int16_t>(model)};
}

void UpdateEnemyShadowOffset(gameSystem& game, int battler) {
  FitEnemyShadow(game, EnemyOf(game, battler), game.gameLibWork.btl_chr_img_no[battler]);
}

// The colour does not reach the chest's look, because the chest path reads no texture. The shadow
// is hidden along with the figure, and both have to be shown together later.
void BtlTakaraObjLoad(gameSystem& game, int chest, int colour) {
  const int enemy = kFirstChestEnemy + chest;
  BtlEmyObjLoad(game, kChestModel, colour, enemy, 0, true);
  if (HasShadowObjects(game)) {
    LoadEnemyShadow(game, enemy, kChestModel);
    SetModelActive(game, model_slot::kFirstEnemyShadow + enemy, false);
  }
  g3d_col_set(game, model_slot::kFirstChest + chest, engine::kWhite);
}

// Changes the chest's texture only when its reward calls for another look, so it can be called
// repeatedly at little cost.
void BtlTakaraTextureSet(gameSystem& game, int chest) {
  int32_t& worn = game.gameLibWork.takaraTexColKeep[chest];
  const int look = ChestLook(game, chest);
  if (look == worn) return;
  const int slot = model_slot::kFirstChest + chest;
  const int texture_slot = kFirstEnemyTexture + kFirstChestEnemy + chest;
  // The old material and texture are released before the new texture takes over the same slot.
  if (worn != kNoChestLook) {
    if (!game.cobj_texture_non_load[slot]) material_del_tex(game, slot, false);
    deleteSceneObject(game, texture_slot, release_mode::kTexture);
  }
  TextureMonster(game, slot, texture_slot, kChestModel, look);
  // Texturing can change the renderers' materials, so the cached list is taken again.
  CacheMaterials(game, slot);
  worn = look;
}

// There is one slot for the labyrinth's monster, so a new one takes the place of the last. It has
// no battler and therefore always gets the plain outline.
void DungeonObjResourceLoad(gameSystem& game, int model, int colour) {
  constexpr int kSlot = model_slot::kLabyrinthMonster;
  ReadMonsterModel(game, kSlot, model);
  TextureMonster(game, kSlot, kLabyrinthMonsterTexture, model, colour);
  if (!IsModelLoaded(game, kSlot)) return;
  PrepareMonster(game, kSlot, kPlainOutline);
  ParkMonster(game, kSlot, 3);
}

void zukan_mon_img_get(gameSystem& game, int picture, int view, float scale_x, float scale_y,
                       float scale_z) {
  // Negative, so the figure is not stood in an area, yet not -1, which would reset the texture.
  constexpr int kUnplaced = -2;
  if (picture < 0) return;
  // The picture packs the model in its low byte and the colour in the next: 0x0203 is model 3 in
  // colour 2.
  BtlEmyObjLoad(game, picture & 0xFF, picture >> 8 & 0xFF, view, kUnplaced, false);
  M_postRotate2(game, model_slot::kFirstEnemy + view, -10, 0, 0);
  M_postScale(game, model_slot::kFirstEnemy + view, scale_x, scale_y, scale_z);
}

// Undoes zukan_mon_img_get for the same view. The material goes first, while the model that holds
// it still exists, and then the model and its texture.
void zukan_mon_img_del(gameSystem& game, int view) {
  material_del_tex(game, model_slot::kFirstEnemy + view, true);
  deleteSceneObjectRec(game, model_slot::kFirstEnemy + view);
  deleteTexRec(game, kFirstEnemyTexture + view);
  keep_read_tex_name_reset(game);
  game.res_unload_req_flg = true;
}

// A renderer without cached materials is passed over, so a slot that has not been prepared is left
// unchanged.
void BtlEmyShaderParameterInit(gameSystem& game, int slot, int renderer, int outline) {
  if (renderer >= std::ssize(game.obj_material[slot])) return;
  const GDAT::EnemyOutline& line = GDAT::emyColerTbl[outline];
  for (const auto& material : game.obj_material[slot][renderer]) {
    if (!material) continue;
    material->SetFloat("_DissolveLevel", 0);
    // The table holds colours from 0 to 255 and the shader takes 0 to 1, so 51 becomes 0.2.
    material->SetColor("_OverColor",
                       engine::Color{line.red, line.green, line.blue, line.alpha} * (1.f / 255));
    material->SetFloat("_LineWeight", line.line_weight);
    material->SetFloat("_LineSpeed", line.line_speed);
    material->SetFloat("_LineAlpha", line.line_alpha);
  }
}

bool IsModelReload(gameSystem& game, int character) {
  return HasWrongTextureLevel(game.gameLibWork) || tairetu_idx_get(game, character) == -1;
}

// Besides the texture level, compares the colour of the armour worn now with the one LoadMember
// noted, so a change of armour shows up here.
bool IsTextuerReload(gameSystem& game, int character) {
  const auto& app = game.gameLibWork;
  return HasWrongTextureLevel(app) ||
         ArmourColour(app, character) != app.btl_ply_tex_col[character];
}

int BtlChrWeaponImgIdxGet(gameSystem& game, int place, int equipment_kind) {
  const auto& app = game.gameLibWork;
  // Each kind of equipment has a run of variables with one for each character: the table gives the
  // start and the character the offset. The place must be filled.
  const int item = app.scr_hensu[GDAT::soubi_idx_tbl[equipment_kind] + CharacterAt(app, place)];
  // A negative item, as in an empty slot, takes the first picture.
  return GDAT::btlWeponImgTbl[std::max(item, 0)];
}

int BtlChrFastWeaponIdxGet(gameSystem& game, int place) {
  return BtlChrWeaponImgIdxGet(game, place, 0);
}

}  // namespace cathedrion
