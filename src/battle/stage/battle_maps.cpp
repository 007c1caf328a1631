/*
 * Keeps one battle background in one model slot, and fits its place, decorations and lights to the
 * field and the graphics quality. BtlMapLoad with a pattern picks the field from the script
 * variables, then uses the loaded model again or reads a new one through Btl3DMapLoad. It stores
 * the field in keep_btl_field, which the effect switch and BtlDirectionalLightSet read, so the
 * load has to come before the lights.
 */
#include "battle/stage/battle_maps.h"

#include "battle/flow/battlers/scene.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/inactive_table.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/battle_tables.h"
#include "effects/components/model_animation.h"
#include "effects/image_effects.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "labyrinth/floor/generation.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMapSlot = model_slot::kBattleMap;
constexpr int kMapWithChosenField = 19;

// The values of `btbgLightType`.
constexpr int kStandardLight = 0;
constexpr int kOwnSpotLight = 1;
constexpr int kOwnSun = 2;

int QualityOf(const gameSystem& game) { return game.gameLibWork.sys_save[sys::kQuality]; }

// Just below the shadows.
float GroundHeight(const gameSystem& game) {
  return QualityOf(game) == quality::kHigh ? -0.01f : -0.1f;
}

// The three lists are parallel: entry i of obj_renderer, btlMapColor and isBtlMapColorSet belongs
// to the same renderer.
void CacheMapParts(gameSystem& game, engine::SceneObject& map) {
  game.obj_transform[kMapSlot] = &map.transform();
  game.obj_all_transform[kMapSlot] = TransformsOf(map, true);
  game.obj_renderer[kMapSlot].clear();
  game.btlMapColor.clear();
  game.isBtlMapColorSet.clear();
  for (engine::Renderer* renderer : map.GetAllInTree<engine::Renderer>()) {
    const engine::Material* material =
        renderer->materials.empty() ? nullptr : renderer->materials[0].get();
    // Only the first material counts. A renderer without one, or without "_Color", still gets a
    // white entry and a false flag, which keeps the lists in step.
    const bool has_colour = material && material->HasProperty("_Color");
    game.obj_renderer[kMapSlot].push_back(renderer);
    game.btlMapColor.push_back(has_colour ? material->GetColor() : engine::kWhite);
    game.isBtlMapColorSet.push_back(has_colour);
  }
}

void ReuseMap(gameSystem& game, engine::SceneObject& map) {
  map.transform().local_position = {0, GroundHeight(game), 0};
  if (auto* decorations = map.Get<InactiveTable>()) {
    decorations->ActiveReset();
    decorations->Init();
  }
  if (auto* setter = map.Get<AnimatorParametersSetter>()) setter->Init();
  BtlMapEffectActiveCtrl(game, kMapSlot, false);
}

void SwitchOffMapLight(gameSystem& game, int light_type) {
  const engine::SceneObject* map = ModelIn(game, kMapSlot);
  if (!map || light_type == kStandardLight) return;
  const char* name = light_type == kOwnSun ? "Directional light" : "Spot Light";
  if (auto* light = map->transform().Find(name)) light->object().SetActive(false);
}

void SwitchOffSun(GameLib& app) {
  if (app.d_light) app.d_light->SetEnabled(false);
}

}  // namespace

int BtlMapIdxGet(gameSystem& game) {
  // Maps are numbered from 1 and the table from 0, so map 1 reads entry 0.
  return BtlDungeonMapIdxGet(game, game.gameLibWork.scr_hensu[var::kMap] - 1);
}

int BtlDungeonMapIdxGet(gameSystem& game, int map_index) {
  const auto& variables = game.gameLibWork.scr_hensu;
  if (variables[var::kMap] != kMapWithChosenField) return GDAT::btl_btbg_tbl[map_index];
  const int chosen = variables[var::kBattleBackground];
  // With 8 backgrounds, 0 to 7 are taken as they stand, while -1 or 8 gives 0.
  return chosen >= 0 && chosen < kBattleMapCount ? chosen : 0;
}

bool BtlMapLoad(gameSystem& game, int pattern) {
  auto& app = game.gameLibWork;
  const int field = BtlMapIdxGet(game);
  engine::SceneObject* map = ModelIn(game, kMapSlot);
  if (map && field != app.keep_btl_field) {
    // keep_btl_field still holds the old field here; the next call compares again, and loads once
    // the slot is empty.
    deleteSceneObjectRec(game, kMapSlot);
    return false;
  }
  // Stored before the branch because both ways can reach BtlMapEffectActiveCtrl, which compares
  // this value with the field it last switched for.
  app.keep_btl_field = field;
  if (map) {
    // The pattern has no say here: a loaded map of the same field is kept whatever pattern is
    // asked for.
    ReuseMap(game, *map);
  } else {
    Btl3DMapLoad(game, field, 0, pattern);
  }
  return true;
}

void BtlMapLoad(gameSystem& game, int field, int random_index, int pattern) {
  Btl3DMapLoad(game, field, random_index, pattern);
}

void Btl3DMapLoad(gameSystem& game, int field, int /*random_index*/, int pattern) {
  auto& app = game.gameLibWork;
  game.obj_color[kMapSlot] = engine::kBlack;
  if (pattern == -1) pattern = app.scr_hensu[var::kMapModelChoice] = kFirstMapPattern;
  const char* folder = QualityOf(game) == quality::kHigh ? "prefab" : "prefab_low";
  // The field is written with two digits: field 3 in pattern 2 at high quality reads
  // "bg_map/prefab/btbg03_2".
  fbx_data_read(
      game, kMapSlot,
      engine::Format("bg_map/{0}/btbg{1}{2}_{3}", folder, field / 10, field % 10, pattern));
  engine::SceneObject* map = ModelIn(game, kMapSlot);
  if (!map) return;
  if (!game.isGobj3dLoad[kMapSlot]) {
    if (auto* decorations = map->Get<InactiveTable>()) decorations->ActiveReset();
    return;
  }
  CacheMapParts(game, *map);
  // A new model has not been switched yet, so true skips the test for a change.
  BtlMapEffectActiveCtrl(game, kMapSlot, true);
  map->transform().local_position = {0, GroundHeight(game), 0};
  app.isBtlMapLoad = true;
}

void BtlMapEffectActiveCtrl(gameSystem& game, int slot, bool is_init) {
  auto& app = game.gameLibWork;
  if (!game.isGobj3dLoad[slot]) return;
  const bool changed =
      app.btlMapQualitySetting != QualityOf(game) || app.previousBtlField != app.keep_btl_field;
  // When a map is used again, only low quality goes on, and only if the quality or the field
  // differs from the recorded one. Going from high to low on the same field, for instance,
  // switches the objects off.
  if (!is_init && !(IsBtlMapEffectActiveReset(game) && changed)) return;

  const bool high = QualityOf(game) == quality::kHigh;
  if (auto* effects = ObjBoneTransGet(game, slot, "effect")) {
    effects->object().SetActive(high);
    for (engine::SceneObject* part : effects->object().Tree()) {
      // Switching on the parent would show these too, so they are switched off one by one.
      if (high && part->name.starts_with("Blur")) part->SetActive(false);
    }
  }
  if (auto* extras = ObjBoneTransGet(game, slot, "option")) extras->object().SetActive(high);
  app.btlMapQualitySetting = static_cast<int8_t>(QualityOf(game));
  app.previousBtlField = static_cast<int16_t>(app.keep_btl_field);
}

bool IsBtlMapEffectActiveReset(gameSystem& game) { return QualityOf(game) == quality::kLow; }

void DungeonMapStartPosSet(gameSystem& game) {
  const int column = game.gameLibWork.scr_hensu[var::kLabyrinthColumn];
  // The middle of the column's square: column 2 gives 2 * 14.4 + 7.2 = 36. The depth is kept.
  M_postTranslate2(game, kMapSlot, column * kSquareLength + kSquareLength / 2, GroundHeight(game),
                   ModelPosition(game, kMapSlot).z);
}

void BtlMapSlide(gameSystem& game, int time) {
  constexpr float kWayToNextFloor = 64.8f;
  const float distance = IsDungeonAreaEnd(game) ? kWayToNextFloor : kSquareLength;
  // The goal is counted from where the map stands at the call. The way to the next floor is four
  // and a half squares long.
  BtlObjPositionChgReq(game, kMapObject, ModelPosition(game, kMapSlot) + engine::kRight * distance,
                       0, time, 0, move_curve::kEaseOut);
}

// Below the highest quality the engine draws no real shadows, so the round ones stand alone.
void BtlDirectionalLightSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.keep_btl_field < 0 || app.keep_btl_field >= GDAT::kBattleFieldCount) return;
  const int light_type = GDAT::btbgLightType[app.keep_btl_field];
  const int level = QualityOf(game);
  if (app.d_light && level != quality::kHigh) app.d_light->casts_shadows = false;
  switch (level) {
    case quality::kHigh:
      // At high quality the map's own light takes over from the common one, unless its type is
      // standard or an exception; then BtlLightInit is used and a spot light in the map goes out.
      if (light_type == kStandardLight || IsBtbgLightTypeException(game)) {
        BtlLightInit(game);
        if (light_type == kOwnSpotLight) SwitchOffMapLight(game, light_type);
      } else {
        SwitchOffSun(app);
        if (light_type == kOwnSpotLight && game.gcamtblComp[1])
          game.gcamtblComp[1]->rendering_path = engine::RenderingPath::kDeferred;
      }
      if (app.d_light) app.d_light->casts_shadows = true;
      break;
    // Middle quality goes by BtlLightInit whatever the type, and low quality does without the
    // common light as well; both switch off the map's own light.
    case quality::kMiddle:
      BtlLightInit(game);
      SwitchOffMapLight(game, light_type);
      break;
    case quality::kLow:
      SwitchOffSun(app);
      SwitchOffMapLight(game, light_type);
      break;
  }
}

void BtlImageEffectOn(gameSystem& game, int field) {
  BtlBloomOn(game, field);
  BtlVignetteOn(game, field);
}

}  // namespace cathedrion
