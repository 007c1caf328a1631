// The bloom, vignette and sunlight of each map area and battle background.

#include <algorithm>

#include "battle/flow/presentation.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "effects/image_effects.h"
#include "effects/screen/camera_effects.h"
#include "engine/graphics/light.h"
#include "field/characters/visibility.h"
#include "menus/driver.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

// Marks a table row or wrapper index as not chosen yet. A lookup that yields row 0 or above
// differs from it, so the next setter does not take its early return.
constexpr int kNoRow = -1;

// True for kStandard as well as kHigh, whereas the vignette and the sunlight need kHigh.
bool HasBloom() { return Wk.qualityLevel != quality_level::kSpeed; }

bool HasVignetteAndSun() { return Wk.qualityLevel == quality_level::kHigh; }

// A map beyond the tables looks like the last that they have.
int TableMap(const gameSystem& game) {
  // The limit comes from bloomUseMapTbl, yet the result also indexes the vignette, light and
  // scroll-stop tables, so those need at least as many maps.
  return std::clamp<int>(game.gameLibWork.scr_hensu[var::kMap], 0, bloomUseMapTbl.size() - 1);
}

// The row that a map gives the area in view, or else the whole map.
int RowOfArea(gameSystem& game, std::span<const List<int16_t>> by_area,
              std::span<const int16_t> by_map) {
  // The list holds pairs of area and row. A negative first value, like an empty list, means that
  // the map makes no difference between its areas.
  const std::span<const int16_t> pairs = by_area[TableMap(game)];
  if (!pairs.empty() && pairs[0] >= 0) {
    const int found = MapBloomSetAreaGet(GetMapStopAreaView(game, -1), pairs);
    // An area that ends the table has no row after it, so the map's own row stands.
    if (found != -1 && found + 1 < std::ssize(pairs)) return pairs[found + 1];
  }
  return by_map[TableMap(game)];
}

// A row outside the table, such as -1, gets a fixed preset instead of an out-of-range read.
BloomPreset BloomOfRow(int row) {
  if (row < 0 || row >= std::ssize(bloomDataTbl)) return {0, 0, 0, 0, 255, 255, 255, 0, 0};
  BloomPreset preset = bloomDataTbl[row];
  // Standard quality caps the intensity at 1, so 1.6 becomes 1 and 0.7 stays. This works on a copy
  // and leaves the table alone.
  if (Wk.qualityLevel == quality_level::kStandard)
    preset.intensity = std::min(preset.intensity, 1.f);
  return preset;
}

}  // namespace

// Run this after the camera has its components, because the lookup stores null otherwise and the
// wrapper then changes nothing. Clearing the three remembered values makes the next MapBloomSet
// load its preset.
void MapBloomInit(gameSystem& game) {
  game.cameraBloomIdx = game.cameraBloomQuality = game.cameraBloomTblIdx = kNoRow;
  game.cameraBloom[0] = std::make_shared<Bloom>();
  game.cameraBloom[0]->effect = GetCamera<engine::BloomEffect>(game);
  game.isCameraBloomEnabled[0] = false;
}

// Unlike bloom, the wrapper already exists from EffectSystemState, so just its link to the camera
// is renewed.
void MapVignetteInit(gameSystem& game) {
  game.cameraVignetteTblIdx = kNoRow;
  game.cameraVignette->effect = GetCamera<engine::VignetteEffect>(game);
}

// Needs an index that MapBloomSet or the battle's bloom has chosen; after MapBloomInit it is -1.
void EnableMapBloom(gameSystem& game) { game.cameraBloom[game.cameraBloomIdx]->SetEnabled(true); }

void MapBloomOff(gameSystem& game, bool isKyousei) {
  // Forcing first marks the bloom as on, so that the exchange in MapBloomOffAt sees true and
  // switches the component off even if the flag had said that it was off already.
  if (isKyousei) game.isCameraBloomEnabled[0] = true;
  MapBloomOffAt(game, 0);
}

void MapBloomOffAt(gameSystem& game, int camIdx) {
  // The flag is cleared and its old value tested in one step, so a repeated call does not touch
  // the component.
  if (std::exchange(game.isCameraBloomEnabled[camIdx], false))
    game.cameraBloom[camIdx]->SetEnabled(false);
}

// Unlike `MapBloomOn`, this does not ask which wrapper the map uses.
void MapBloomOnAt(gameSystem& game, int camIdx) {
  // The quality test comes first, so at the lowest quality the flag is not set for a bloom that
  // stays off.
  if (HasBloom() && !std::exchange(game.isCameraBloomEnabled[camIdx], true))
    game.cameraBloom[camIdx]->SetEnabled(true);
}

void MapBloomRset(gameSystem& game, bool /*isKyousei*/) {
  HasBloom() ? MapBloomOn(game, false) : MapBloomOff(game, false);
}

bool IsMapBloomSetArea(int area, std::span<const int16_t> table, int startIdx, int ofs) {
  // The step must be positive or the search does not end. MapBloomTblIdxGet starts at 1 to pass
  // over the leading marker.
  for (int i = startIdx; i < std::ssize(table); i += ofs) {
    if (table[i] == area) return true;
  }
  return false;
}

int MapBloomSetAreaGet(int area, std::span<const int16_t> table) {
  // Steps over the row halves of the pairs, so a row number that equals the area is not taken for
  // a match. The result is the position of the area; its row is one further on.
  for (int i = 0; i < std::ssize(table); i += 2) {
    if (table[i] == area) return i;
  }
  return -1;
}

// A script variable can override the tables. It counts from 1, and 0 means no choice. With 5
// chosen and the list {0, 12, 13}, area 13 gets row 4, while area 20 falls back to the tables.
int MapBloomTblIdxGet(gameSystem& game) {
  constexpr int kNowhere = 99, kEverywhere = -1;
  const int chosen = game.gameLibWork.scr_hensu[var::kBloomPreset];
  const std::span<const int16_t> areas = bloomHensuuUseScrollStopTbl[TableMap(game)];
  if (chosen >= 1 && !areas.empty() && areas[0] != kNowhere &&
      (areas[0] == kEverywhere || IsMapBloomSetArea(GetMapStopAreaView(game, -1), areas, 1, 1)))
    return chosen - 1;
  return RowOfArea(game, bloomUseScrollStopTbl, bloomUseMapTbl);
}

int MapVignetteIdxGet(gameSystem& game) {
  return RowOfArea(game, vignetteUseScrollStopTbl, vignetteUseMapTbl);
}

void MapBloomSet(gameSystem& game) {
  if (!HasBloom()) return MapBloomOff(game, false);
  const int row = MapBloomTblIdxGet(game);
  const int index = MapBloomIdxGet();
  // The quality is compared too, because BloomOfRow caps the same row differently at another
  // level.
  if (row == game.cameraBloomTblIdx && game.cameraBloomIdx == index &&
      game.cameraBloomQuality == Wk.qualityLevel)
    return;
  game.cameraBloom[index]->DataSet(BloomOfRow(row));
  // DataSet has just switched the effect on, so the flag must follow or MapBloomOffAt would skip
  // it later.
  game.isCameraBloomEnabled[index] = true;
  game.cameraBloomTblIdx = row;
  game.cameraBloomIdx = index;
  game.cameraBloomQuality = Wk.qualityLevel;
}

void MapVignetteSet(gameSystem& game) {
  if (!HasVignetteAndSun()) return MapVignetteOff(game);
  const int row = MapVignetteIdxGet(game);
  // The new row is stored and compared with the old in one step; an unchanged row keeps the
  // present state.
  if (std::exchange(game.cameraVignetteTblIdx, row) == row) return;
  // Row 0 counts as no vignette, just like a negative one.
  if (row < 1) return MapVignetteOff(game);
  const auto [vignetting, blur] = vignetteDataTbl[row];
  game.cameraVignette->DataSet(vignetting, blur);
  if (vignetting == 0) return MapVignetteOff(game);
  game.isVignetteActive = true;
}

void MapVignetteOff(gameSystem& game) {
  if (std::exchange(game.isVignetteActive, false)) game.cameraVignette->SetEnabled(false);
}

void MapVignetteOn(gameSystem& game) {
  if (!HasVignetteAndSun() || game.isVignetteActive) return;
  // This loads no values but shows what the effect already holds, so a zero strength or an area
  // without a row leaves it off.
  if (game.cameraVignette->GetVignetting() == 0 || MapVignetteIdxGet(game) <= 0) return;
  game.cameraVignette->SetEnabled(true);
  game.isVignetteActive = true;
}

void MapVignetteRset(gameSystem& game) {
  HasVignetteAndSun() ? MapVignetteOn(game) : MapVignetteOff(game);
}

void MapDLightOn(gameSystem& game) {
  if (!HasVignetteAndSun()) return;
  engine::Light* sun = game.gameLibWork.d_light;
  const int row = RowOfArea(game, lightUseScrollStopTbl, lightMapTbl);
  if (std::exchange(game.mapLightTblIdx, row) == row || !sun) return;
  // The row is used unchecked, so both light tables may name only rows that exist here.
  const auto& [angles, intensity, colour] = map_d_light_tbl[row];
  sun->SetEnabled(true);
  sun->transform().SetEuler({angles.x, angles.y, angles.z});
  sun->intensity = intensity;
  sun->color = {colour[0] / 255, colour[1] / 255, colour[2] / 255, 1};
  sun->casts_shadows = false;
}

void MapDLightOff(gameSystem& game) {
  // Forgetting the row lets the next MapDLightOn pass its comparison and light the sun again in
  // the same area.
  game.mapLightTblIdx = kNoRow;
  if (engine::Light* sun = game.gameLibWork.d_light) sun->SetEnabled(false);
}

void MapDLightRset(gameSystem& game) {
  HasVignetteAndSun() ? MapDLightOn(game) : MapDLightOff(game);
}

void ImageEffectRset(gameSystem& game) {
  MapBloomRset(game, false);
  MapVignetteRset(game);
  MapDLightRset(game);
}

void ImageEffectOff(gameSystem& game) {
  BtlImageEffectOff(game);
  MapDLightOff(game);
}

void BtlBloomOn(gameSystem& game, int btbgIdx) {
  MapBloomOff(game, false);
  if (!HasBloom()) {
    // With bloom unavailable, the remembered values are cleared so that MapBloomSet does not
    // mistake them for current ones.
    game.cameraBloomQuality = game.cameraBloomIdx = game.cameraBloomTblIdx = kNoRow;
    return;
  }
  game.cameraBloomIdx = MapBloomIdxGet();
  MapBloomOn(game, false);
  // A background outside the table takes the row of entry 0. Remembering the battle's row lets
  // MapBloomSet notice afterwards that the map wants another.
  const bool is_listed = btbgIdx >= 0 && btbgIdx < std::ssize(GDAT::btbgBloomTbl);
  game.cameraBloomTblIdx = GDAT::btbgBloomTbl[is_listed ? btbgIdx : 0];
  game.cameraBloom[game.cameraBloomIdx]->DataSet(BloomOfRow(game.cameraBloomTblIdx));
}

void BtlVignetteOn(gameSystem& game, int /*btbgIdx*/) {
  constexpr float kLeastInBattle = 0.2f;
  const int row = HasVignetteAndSun() ? MapVignetteIdxGet(game) : 0;
  if (row <= 0) return MapVignetteOff(game);
  // Battles show a strength of at least 0.2: a row with 0.1 is raised to 0.2 and keeps its own
  // corner blur, while one with 0.3 goes the usual way.
  if (vignetteDataTbl[row].vignetting >= kLeastInBattle) return MapVignetteOn(game);
  game.cameraVignette->DataSet(kLeastInBattle, vignetteDataTbl[row].blurred_corners);
}

void BtlBloomOn(gameSystem& game) { MapBloomOn(game, false); }

void BtlBloomOff(gameSystem& game) { MapBloomOff(game, false); }

void BtlVignetteOn(gameSystem& game) { MapVignetteOn(game); }

void BtlVignetteOff(gameSystem& game) { MapVignetteOff(game); }

void BtlImageEffectOn(gameSystem& game) {
  BtlBloomOn(game);
  BtlVignetteOn(game);
}

void BtlImageEffectOff(gameSystem& game) {
  BtlBloomOff(game);
  BtlVignetteOff(game);
}

void EndDialogBtlMapChk(gameSystem& game, bool chkFlg) {
  const auto& app = game.gameLibWork;
  if (!IsModelLoaded(game, model_slot::kBattleMap)) return;
  // Showing the battle map again needs the labyrinth layer, but hiding it does not. The bloom is
  // set before the model appears.
  if (chkFlg && !(app.mnuFlg & layer::kLabyrinth)) return;
  if (chkFlg) BtlBloomOn(game, app.keep_btl_field);
  SetModelActive(game, model_slot::kBattleMap, chkFlg);
}

}  // namespace cathedrion
