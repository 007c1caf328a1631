/*
 * Lights the battle scene, clears leftover models and effects, and hands the screen back to the
 * field afterwards. BtlImageAndObjectInit does the clearing, with enemy models kept in a shortcut
 * battle. BtlEndDataReset removes fighters and shadows, restores camera and lights according to
 * the shadow style, and has FieldImageSet reload what the field needs. Both work on shared state
 * in gameLibWork, where load flags have to be cleared along with the objects they describe.
 */
#include "battle/flow/battlers/scene.h"

#include <array>
#include <span>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/presentation.h"
#include "battle/stage/camera.h"
#include "battle/stage/characters.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/suspend.h"
#include "data/battle_tables.h"
#include "data/table_types.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
#include "effects/image_effects.h"
#include "effects/spawning.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/object.h"
#include "field/characters/slots.h"
#include "field/scenery/top_objects.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/run/state_machine.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

constexpr int kMenuBackdropPicture = 12;
constexpr int kSecondBackdropPicture = 8;
constexpr int kBackdropPalette = 120;
constexpr uint32_t kBattleLightLayers = 1 << 1;

// Values of sys::kShadowStyle.
constexpr int kBloomInsteadOfShadows = 0;
constexpr int kLitShadows = 2;

// Table colours run from 0 to 255 and the engine's from 0 to 1, so 51 becomes 0.2. Alpha is always
// 1.
engine::Color ColourOfBytes(const std::array<float, 3>& rgb) {
  return {rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1};
}

void ReleaseAbsentMemberModels(gameSystem& game) {
  // Party models fill the slots from 0, so with 3 members the release starts at slot 3. A slot
  // without a model is skipped together with its shadow.
  for (int slot = player_num_get(game); slot < kPartySideSlots; ++slot) {
    if (!IsModelLoaded(game, slot)) continue;
    deleteSceneObjectRec(game, slot);
    if (!HasShadowObjects(game)) continue;
    // The shadow is detached while its object still exists, and deleted after that.
    DetachShadow(game, model_slot::kFirstPartyShadow + slot);
    deleteSceneObjectRec(game, model_slot::kFirstPartyShadow + slot);
  }
}

// Emptying the handles lets this run again over the same array without destroying anything twice.
void DestroyAll(std::span<engine::Handle<engine::SceneObject>> objects) {
  for (auto& object : objects) {
    if (object) engine::Destroy(object.get());
    object = nullptr;
  }
}

}  // namespace

void BtlLightInit(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The ambient colour is set even when there is no directional light. Both tables are indexed by
  // keep_btl_field, which therefore has to be set before this runs.
  engine::SceneAtmosphere().ambient = ColourOfBytes(GDAT::btlAmbientLightTbl[app.keep_btl_field]);
  if (!app.d_light) return;
  const DirectionalLightRow& light = GDAT::btl_d_light_tbl[app.keep_btl_field];
  app.d_light->SetEnabled(true);
  app.d_light->transform().SetEuler({light.angles.x, light.angles.y, light.angles.z});
  app.d_light->intensity = light.intensity;
  app.d_light->color = ColourOfBytes(light.colour);
  app.d_light->culling_mask = kBattleLightLayers;
}

bool IsBtbgLightTypeException(gameSystem& game) {
  return IsListed(GDAT::btbgLightTypeException, game.gameLibWork.scr_hensu[var::kMap]);
}

void ReleaseTransformedModels(gameSystem& game) {
  for (int battler : PartyBattlers(game)) {
    if (HasKeptModel(game, battler)) AjinkaRelease(game, battler);
  }
}

void ReleaseEnemyModels(gameSystem& game, bool spare_chests) {
  // Chests take the enemy slots from kFirstChest on, so the difference is the number of slots
  // ahead of them. Without sparing, the loop covers the chests as well.
  const int count = spare_chests ? model_slot::kFirstChest - model_slot::kFirstEnemy : kMaxEnemies;
  for (int enemy = 0; enemy < count; ++enemy) ReleaseEnemyModel(game, enemy);
}

void DeleteEnemyModels(gameSystem& game) {
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy)
    deleteSceneObjectRec(game, model_slot::kFirstEnemy + enemy);
}

void BtlImageAndObjectInit(gameSystem& game, bool is_battle) {
  auto& app = game.gameLibWork;
  Clear(app.shortTimeDrawObject, app.isSTDrawObjLoad);
  ReleaseTransformedModels(game);
  DestroyAll(app.targetAreaEfe);
  // The markers were destroyed just above, so their load flag must go too, or they would still be
  // taken as loaded.
  Clear(app.isTargetAreaEfeLoad, app.menuBupLoadFlg);
  ReleaseAbsentMemberModels(game);
  DestroyAll(app.btl_efe_obj_id);
  // A shortcut battle keeps the enemy models that are already there. Otherwise `is_battle` decides
  // whether the chests are spared.
  if (!IsShortCutBattle(game)) ReleaseEnemyModels(game, is_battle);
  Clear(app.btl_obj_ani_req);
  RecycleEffectRelease(game);
  PoolEffectRelease(game);
}

void BtlEndDataReset(gameSystem& game, int reset_mode) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kMaxFighters; ++slot) {
    g3d_del_req(game, slot);
    g3d_del_req(game, model_slot::kFirstPartyShadow + slot);
  }
  DungeonEndObjectDelete(game);
  if (reset_mode == field_reset::kToTitle) {
    BookPremiumCurrency(game);
    Clear(app.menuBupLoadFlg, app.menuZukanFlg);
  }

  const int shadow_style = app.sys_save[sys::kShadowStyle];
  // Only the lit shadow style touches the rendering path of this camera, and the camera may be
  // absent.
  if (shadow_style == kLitShadows && game.gcamtblComp[1])
    game.gcamtblComp[1]->rendering_path = engine::RenderingPath::kForward;
  if (shadow_style == kBloomInsteadOfShadows) MapBloomOnAt(game, 0);
  StopCameraGlide(game);
  Btl74VisibleCamera(game, 1);
  DeleteEnemyModels(game);
  // With lit shadows the directional light stays on for the field; the other styles switch it off.
  if (shadow_style != kLitShadows && app.d_light) app.d_light->SetEnabled(false);
  DisableWhiteFog(game);

  FieldImageSet(game, reset_mode);
  ImageEffectSet(game);
  // FieldImageSet reads map_op_del_flg to learn whether the common images were released, so the
  // flag may be cleared only after that call. Cleared earlier, kImagesKept would skip a reload
  // that is needed.
  Clear(app.map_op_del_flg, game.game_btl_flg);
  game.ply_speed = 1;
}

void FieldImageSet(gameSystem& game, int reset_mode) {
  auto& app = game.gameLibWork;
  // Only kImagesKept with the flag unset skips this block, and then just the last call of the
  // function runs. A return to the title always reloads here but leaves before that last call.
  if (reset_mode != field_reset::kImagesKept || app.map_op_del_flg) {
    image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop, {}, 0, kMenuBackdropPicture,
                           kBackdropPalette);
    image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop2, {}, 0, kSecondBackdropPicture,
                           kBackdropPalette);
    app_image_load(game);
    app.isDungeonEndImageReset = true;
    map_chr_img_set(game, app.scr_hensu[var::kMap]);
    PieceRareEfeAllDelete(game);
    TBoxOpenEfeDelete(game);
    if (reset_mode == field_reset::kToTitle) return;
  }
  char_font_set(game, IsOnWorldMap(game) ? image_group::kWorldClouds : image_group::kTownScenery);
}

}  // namespace cathedrion
