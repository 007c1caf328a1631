/*
 * Ties the light controller to the game: it makes and destroys it, fills it from the map's light
 * file and from the looks of characters, and passes on the view. InitMapLightCtrl has to come
 * first, as the other functions do nothing without a controller. The view is reported before the
 * update of the same frame, which uses it up.
 */
#include "field/scenery/lights.h"

#include "data/shell_field_tables.h"
#include "effects/image_effects.h"
#include "field/characters/character_bits.h"
#include "field/map/map_files.h"
#include "field/scenery/light_control.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Map 12 gives record 3 the key 12003 and character 5 the key 12205. Keys stay distinct while a
// map has at most 200 records and character numbers stay below 800.
constexpr int kLightKeysPerMap = 1000;
constexpr int kFirstCharacterLightKey = 200;
constexpr int kLightRecordSize = static_cast<int>(MapLightIdx::DataSize);

}  // namespace

void InitMapLightCtrl(gameSystem& game) {
  game.mapLightCtrl = std::make_shared<MapLightCtrl>();
  game.mapLightCtrl->Init();
}

void DestroyMapLightCtrl(gameSystem& game) {
  if (game.mapLightCtrl) game.mapLightCtrl->Destroy();
  game.mapLightCtrl.reset();
}

void UpdateMapLightCtrl(gameSystem& game) {
  if (game.mapLightCtrl) game.mapLightCtrl->Update(game.gameLibWork);
}

void ClearMapLightCtrl(gameSystem& game) {
  if (game.mapLightCtrl) game.mapLightCtrl->Clear();
}

// Adds to what is already listed, so a second call without ClearMapLightCtrl doubles the entries.
void CreateMapLightCtrl(gameSystem& game) {
  if (!game.mapLightCtrl) return;
  const int map = game.gameLibWork.scr_hensu[var::kMap];
  const auto file = ReadMapFile(game, map_file::kLights, gctrl_map_idx_get(map, 0));
  const auto byte = [&](int at) -> int { return static_cast<uint8_t>(file[at]); };
  // The first byte counts the records. A file too short for that count adds nothing at all, and
  // the test for an empty file must come before that byte is read.
  if (file.empty() || 1 + byte(0) * kLightRecordSize > std::ssize(file)) return;
  for (int record = 0; record < byte(0); ++record) {
    const auto field = [&](MapLightIdx f) {
      return byte(static_cast<int>(f) + record * kLightRecordSize);
    };
    const auto pixels = [&](MapLightIdx f) { return MapLightCtrl::Cell2Dot(field(f)); };
    const int type = field(MapLightIdx::Typ), key = map * kLightKeysPerMap + record;
    const int x = pixels(MapLightIdx::X), y = pixels(MapLightIdx::Y);
    const int w = pixels(MapLightIdx::W), h = pixels(MapLightIdx::H);
    if (type == static_cast<int>(MapLightTyp::Collider)) {
      game.mapLightCtrl->CreateCollider(key, x, y, w, h, true);
    } else if (type <= std::ssize(MapLightDataTbl)) {
      // The row is one less than the type; a type past the table's end adds nothing.
      const MapLightData& look = MapLightDataTbl[type - 1];
      game.mapLightCtrl->CreateLight(key, -1, x, y, w, h, look.ofX, look.ofY, look.col, look.alp,
                                     look.radius, true);
    }
  }
}

void SetScrlPointerMapLightCtrl(gameSystem& game, int sx, int sy, int dw, int dh, int stpX,
                                int stpY, int stpW, int stpH) {
  if (!game.mapLightCtrl) return;
  // The size comes in cells and the limits in map pixels: with sx at 480, a left limit of 0
  // becomes -480.
  game.mapLightCtrl->SetScrlPointer(sx, sy, dw * kCellSize, dh * kCellSize, stpX - sx, stpY - sy,
                                    stpW - sx, stpH - sy);
}

bool CheckCameraMapLightCtrl(gameSystem& game) {
  if (!game.mapLightCtrl || !game.mapLightCtrl->IsActive(-1)) return false;
  game.mapLightCtrl->ShineOnLayer(game.cam_layer);
  Flush2DLight(game);
  return true;
}

void CreateCharMapLightCtrl(gameSystem& game, int num) {
  const auto& app = game.gameLibWork;
  if (!game.mapLightCtrl || !(app.gchr_flg[num] & chr_bit::kExists)) return;
  // The first row with the character's image wins, and a row with image -1 ends the table. The box
  // given here only serves until FollowView reads the character's own.
  for (const MapLightChar& look : MapLightCharTbl) {
    if (look.image == -1) return;
    if (look.image != app.gchr_image_num[num]) continue;
    const int key = app.scr_hensu[var::kMap] * kLightKeysPerMap + kFirstCharacterLightKey + num;
    return game.mapLightCtrl->CreateLight(
        key, num, app.gchr_x[num], app.gchr_y[num], app.gchr_atr_size_x[num],
        app.gchr_atr_size_y[num], look.ofX, look.ofY, look.col, look.alp, look.radius, true);
  }
}

}  // namespace cathedrion
