/*
 * Puts the figures of a battle or of the labyrinth on the stage and finds where they appear on the
 * screen. Btl74Draw first ranks the figures by depth and gives each a sorting layer, then requests
 * models along one of two paths chosen by battle_flg. Both paths go through DrawPlayerObject,
 * which refreshes the stored screen position of a figure before requesting its model and shadow.
 * The shared state lives in gameLibWork, and battler numbers are turned into model slots before
 * any model is touched. The tap points are rebuilt only when a reset is pending and the player can
 * aim.
 */
#include "battle/stage/characters.h"

#include <algorithm>
#include <span>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// NameSortingLayers and ObjectSortingLayerCtrl both rely on this number, so the names in
// layerNameTbl must stay grouped by it.
constexpr int kLayersPerLine = 8;

// Fallen members stay on the stage; fallen enemies and dolls do not.
bool KeepsItsPlace(const gameSystem& game, int battler) {
  return battler < PartyCount(game) || HasHp(game, battler);
}

// Returns a view into zSortIdx, which the next call overwrites. Figures without a loaded model are
// left out. Positions are stored by battler number, not by rank, so swapping the indices leaves
// them valid for the caller.
std::span<const int16_t> SortByDepth(gameSystem& game) {
  auto& app = game.gameLibWork;
  size_t count = 0;
  const auto enter = [&](int battler) {
    const int slot = Btl74IdxGet(game, battler);
    if (!IsModelLoaded(game, slot)) return;
    app.zSortPos[battler] = ModelPosition(game, slot);
    app.zSortIdx[count++] = static_cast<int16_t>(battler);
  };
  if (app.battle_flg) {
    for (int area = 0; area < kAreaCount; ++area) {
      const int battler = BtlAreaChrGet(game, area);
      if (battler != kNoBattler && KeepsItsPlace(game, battler)) enter(battler);
    }
  } else {
    for (int place = 0; place < app.player_max; ++place) enter(place);
  }
  // An exchange sort, whose order of figures at one depth outside a battle is part of the look.
  const std::span sorted(app.zSortIdx.data(), count);
  // In a battle, equal depths fall back on the area: of areas 2 and 5 at the same z, area 2 comes
  // first and so gets the lower layer.
  const auto goes_after = [&](int first, int second) {
    const float z1 = app.zSortPos[first].z, z2 = app.zSortPos[second].z;
    return z1 > z2 ||
           (app.battle_flg && z1 == z2 && app.btl_chr_area[first] > app.btl_chr_area[second]);
  };
  // Equal depths may still change order. With z of 2, 2 and 1 for places 0, 1 and 2, the first
  // round swaps 0 with 2 and the result is 2, 1, 0, where a stable sort would give 2, 0, 1.
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      if (goes_after(sorted[i], sorted[j])) std::swap(sorted[i], sorted[j]);
    }
  }
  return sorted;
}

// The layer must be a valid index into layerNameTbl. A slot that already has this layer is skipped
// together with its shadow.
void GiveSortingLayer(gameSystem& game, int battler, int layer) {
  const int slot = Btl74IdxGet(game, battler);
  if (game.obj_sortingGroupIdx[slot] == layer) return;
  const AssetName name = GDAT::layerNameTbl[layer];
  for (const auto& group : game.obj_sortingGroup[slot]) {
    // Recorded inside the loop, so a slot without sorting groups is never marked as done and its
    // shadow is named again on each call.
    game.obj_sortingGroupIdx[slot] = layer;
    group->sorting_layer = name;
  }
  for (const auto& shadow : game.obj_renderer[Btl74IdxGetKage(game, battler)])
    shadow->sorting_layer = name;
}

// Viewport y grows upwards and logical y downwards, so a point at 0.25 lands three quarters of the
// way down.
engine::Vec2 ToLogicalScreen(const gameSystem& game, engine::Vec3 viewport_point) {
  return {viewport_point.x * game.screen_width, (1 - viewport_point.y) * game.screen_height};
}

engine::Vec3 ViewportPointWithoutModel(const gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const bool by_area = app.battle_flg && IsEnemy(game, battler);
  const int row = by_area ? app.btl_chr_area[battler] - kFirstEnemyArea : battler;
  // An area below the first enemy area would index before the table, so it gets a default point
  // instead.
  if (row < 0) return {};
  return {GDAT::cpos_tbl[row].x, GDAT::cpos_tbl[row].y};
}

void DrawShortTimeObjects(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int entry = 0; entry < kShortTimeObjects; ++entry) {
    int8_t& frames = app.shortTimeDrawObjectValue[entry];
    if (frames < 1) continue;
    // The request comes before the count falls, so an entry with one frame left is still shown. At
    // speed 2, a count of 3 gives two requests: it drops to 1, then to -1, and the entry is
    // cleared.
    g3d_req(game, app.shortTimeDrawObject[entry], app.shortTimeObjectTrans[entry],
            app.isSTDrawObjLoad[entry]);
    frames -= static_cast<int>(game.ply_speed);
    if (frames > 0) continue;
    app.shortTimeDrawObject[entry] = nullptr;
    app.shortTimeObjectTrans[entry].clear();
    app.isSTDrawObjLoad[entry] = false;
  }
}

void DrawBattlers(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if (!IsEnemy(game, battler)) {
      if (KeepsItsPlace(game, battler)) DrawPlayerObject(game, battler);
    } else if (!IsShortCutBattle(game) &&
               (HasHp(game, battler) || (app.btl_chr_flg[battler] & chr_flg::kKnockedOut))) {
      DrawEnemyObject(game, battler);
    }
  }
  DrawShortTimeObjects(game);
  const bool can_aim = app.btl_pha == BattleStep::kCommand || app.isTargetSelectionMode;
  // The exchange runs only when aiming is possible, so a pending reset waits for that moment
  // instead of being lost.
  if (can_aim && std::exchange(app.isTapNearEmyAreaReset, false)) SetTapNearEmyArea(game);
}

void DrawTravellers(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int place = 0; place < app.player_max; ++place) DrawPlayerObject(game, place);
  if (app.isBtlHousyuuGetPha &&
      (app.btl_pha == BattleStep::kRewardPick || app.btl_pha == BattleStep::kChestDissolve)) {
    RequestChests(game, 2);
  } else if (app.dungeonPha <= LabyrinthStep::kTreasureOpen) {
    RequestChests(game, 1);
  }
}

}  // namespace

void NameSortingLayers() {
  constexpr std::array kAfterEachLine = {"Default", "TopLayer", "AllTopLayer"};
  std::vector<std::string> names = {"AllLowLayer"};
  // The fixed names close each group of eight: "Default" follows index 7, "TopLayer" 15 and
  // "AllTopLayer" 23. The table must hold fewer than 32 names, or kAfterEachLine is read past its
  // end.
  for (size_t layer = 0; layer < GDAT::layerNameTbl.size(); ++layer) {
    names.emplace_back(GDAT::layerNameTbl[layer]);
    if ((layer + 1) % kLayersPerLine == 0) names.push_back(kAfterEachLine[layer / kLayersPerLine]);
  }
  engine::SetSortingLayers(std::move(names));
}

void Btl74Draw(gameSystem& game) {
  ObjectSortingLayerCtrl(game);
  if (game.gameLibWork.battle_flg) {
    DrawBattlers(game);
  } else {
    DrawTravellers(game);
  }
}

void DrawPlayerObject(gameSystem& game, int battler) {
  const int slot = Btl74IdxGet(game, battler);
  btl_chr_2d_pos_set(game, battler, slot);
  RequestWithShadow(game, slot, Btl74IdxGetKage(game, battler));
}

void DrawEnemyObject(gameSystem& game, int battler) { DrawPlayerObject(game, battler); }

void ObjectSortingLayerCtrl(gameSystem& game) {
  int layer = 0;
  for (int battler : SortByDepth(game)) {
    if (ObjectSortingLayerLineIdxGet(game.gameLibWork.zSortPos[battler]) > 0)
      layer = std::max(layer, kLayersPerLine);
    GiveSortingLayer(game, battler, layer++);
  }
}

int ObjectSortingLayerLineIdxGet(engine::Vec3 position) {
  const auto [base, step] = GDAT::sortingLineData;
  // A position exactly on a limit belongs to the higher line. Were base 0 and step 2, z of 1.9
  // would give 0, 2 would give 1 and 4 would give 2.
  return position.z < base + step ? 0 : position.z < base + 2 * step ? 1 : 2;
}

void btl_chr_2d_pos_set(gameSystem& game, int battler, int slot) {
  auto& app = game.gameLibWork;
  const bool has_model = IsModelLoaded(game, slot);
  const engine::Vec3 position = ModelPosition(game, slot);
  // Only the model's own movement is compared. A camera that moves alone does not refresh the
  // point unless btl_start_mov_wait is set, while a battler without a model is worked out on every
  // call.
  if (has_model && position == app.btl_chr_keep_pos[battler] && app.btl_start_mov_wait == 0) return;

  const engine::Vec2 feet =
      ToLogicalScreen(game, has_model ? game.gcamComp->WorldToViewport(position)
                                      : ViewportPointWithoutModel(game, battler));
  // Goes through int because converting a float straight to a 16-bit type is undefined when the
  // value does not fit.
  const auto x = static_cast<int16_t>(static_cast<int>(feet.x));
  const auto y = static_cast<int16_t>(static_cast<int>(feet.y));
  app.btl_chr_down_x[battler] = app.btl_chr_cen_x[battler] = app.btl_chr_cen_xd[battler] = x;
  app.btl_chr_down_y[battler] = y;
  app.btl_chr_cen_y[battler] = y - (app.btl_chr_height[battler] >> 1);
  app.btl_chr_keep_pos[battler] = position;
}

void SetTapNearEmyArea(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.btlEmyTapAreaDataMax = 0;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    const engine::Transform* centre = CentreBoneOf(game, battler);
    if (!centre || app.btl_chr_hp_write[battler] < 1) continue;
    // Skipped enemies leave no gap, so a point's index is not a battler number; the area stored
    // beside it tells whose point it is.
    const int point = app.btlEmyTapAreaDataMax++;
    app.btlEmyTapPosData[point] =
        ToLogicalScreen(game, game.gcamComp->WorldToViewport(centre->Position()));
    app.btlEmyTapAreaData[point] = app.btl_chr_area[battler];
  }
}

void Btl74VisibleCamera(gameSystem& game, int menu_mode) {
  constexpr int kMenuModels = 4;
  if (menu_mode != 0) {
    for (int slot = 0; slot < kMenuModels; ++slot) g3d_del_req(game, slot);
    return;
  }
  // The saved setting decides how many party models are hidden, capped at the slots on the party's
  // side.
  const int count =
      std::min<int>(game.gameLibWork.sys_save[sys::kBattleCameraLimit], kPartySideSlots);
  for (int battler = 0; battler < count; ++battler) g3d_del_req(game, Btl74IdxGet(game, battler));
}

}  // namespace cathedrion
