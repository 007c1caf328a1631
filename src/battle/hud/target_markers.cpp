/*
 * Shows on the battlefield which areas are being aimed at. SetTargetAreaEfect spawns the aim
 * marker and collects the parts of every loaded marker; TargetAreaEffectCtrl then reacts when the
 * cursor's area changes, showing either the aim marker or the area markers. `keepKijyunAria`
 * remembers the area last shown, and TargetAreaEfectInvalid resets it as it hides everything. The
 * area markers are placed and sorted for one side by separate calls.
 */
#include "battle/hud/target_markers.h"

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/skills/action/targets.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "effects/effect_ids.h"
#include "effects/spawning.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/stage/particles.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kAimMarker = 0;
// Slot 0 is the aim marker; the marker for area i of a side is in slot 1 + i.
constexpr int kFirstAreaMarker = 1;

// The area must be a valid one. Enemy areas are numbered after the party's and start again from 0
// in their own table.
engine::Vec3 PlaceOfArea(int area) {
  const GDAT::AreaPosition& place = area < kFirstEnemyArea
                                        ? GDAT::btl_chr_pos_dat_sub[area]
                                        : GDAT::btl_emy_pos_dat[area - kFirstEnemyArea];
  return {place.x, place.y, place.z};
}

engine::Vec3 PlaceOfMarker(gameSystem& game, int area) {
  const auto& app = game.gameLibWork;
  if (area < kFirstEnemyArea) return PlaceOfArea(area);
  // The size is read from the first monster. When it is a large one, every enemy area gives the
  // same place, so the marker stays still while the cursor moves among them.
  const int size = app.monster_dat_tbl[0][monster_column::kSize];
  const bool is_large = size == size_class::kWholeSide || size == size_class::kThreeRows;
  engine::Vec3 place = is_large
                           ? PlaceOfArea(kFirstEnemyArea + kAreasPerRow) + engine::Vec3{0, 0, 1.5f}
                           : PlaceOfArea(area);
  if (IsEnemy(game, BtlEmyAreaIdxGet(game, area))) {
    const auto& offset = GDAT::emy_pos_hosei[app.btl_chr_img_no[app.btl_ply_max]];
    place = place + engine::Vec3{offset.x, offset.y, offset.z};
  }
  return place;
}

// A marker takes the layer of whoever stands in the area, so that it is drawn in the right depth
// among the models.
void SortMarker(gameSystem& game, int marker, int area) {
  const std::string layer = GetTargetAreaLayerName(game, area);
  for (const auto& group : game.gameLibWork.targetAreaSortingGroup[marker])
    if (group) group->sorting_layer = layer;
}

void PlaceMarker(GameLib& app, int marker, engine::Vec3 place) {
  // A slot whose marker was not loaded is passed over, here and in ShowMarker.
  if (app.targetAreaTrans[marker]) app.targetAreaTrans[marker]->SetPosition(place);
}

void ShowMarker(GameLib& app, int marker, bool shown) {
  if (app.targetAreaEfe[marker]) app.targetAreaEfe[marker]->SetActive(shown);
}

int FirstAreaOfSide(int side) { return side == battle_side::kParty ? 0 : kFirstEnemyArea; }

}  // namespace

void SetTargetAreaEfect(gameSystem& game) {
  auto& app = game.gameLibWork;
  const engine::Vec3 at = PlaceOfArea(kFirstEnemyArea);
  app.targetAreaEfe[kAimMarker] = efe_particle_set_sub(game, fx::kTargetMarker, at.x, at.y, at.z, 0,
                                                       1, 1, 0, {}, {}, {}, 0, true, 0);
  // Hidden until TargetAreaEffectCtrl has an area to put it on.
  ShowMarker(app, kAimMarker, false);
  app.targetAreaEfePS.clear();
  // Only the aim marker is spawned above; the other slots are taken as they are found. Particle
  // systems of all markers go into one list, while sorting groups are kept by marker.
  for (int marker = 0; marker < kTargetMarkers; ++marker) {
    engine::SceneObject* object = app.targetAreaEfe[marker].get();
    app.isTargetAreaEfeLoad[marker] = object != nullptr;
    if (!object) continue;
    app.targetAreaTrans[marker] = &object->transform();
    for (engine::ParticleSystem* system : object->GetAllInTree<engine::ParticleSystem>(true))
      app.targetAreaEfePS.emplace_back(system);
    const auto groups = object->GetAllInTree<engine::SortingGroup>(true);
    app.targetAreaSortingGroup[marker].assign(groups.begin(), groups.end());
    // Renderers are kept for the first area marker alone.
    if (marker != kFirstAreaMarker) continue;
    const auto renderers = object->GetAllInTree<engine::Renderer>(true);
    app.targetAreaRenderer.assign(renderers.begin(), renderers.end());
  }
  // No valid area equals kAreaCount, so the first call of TargetAreaEffectCtrl is sure to refresh.
  app.keepKijyunAria = kAreaCount;
}

void TargetAreaEffectCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int area = app.btl_cash_area_idx;
  // An unchanged area ends the call at once. A new step or a change in `selAreaPtnID` alone is
  // therefore not noticed until the area changes or TargetAreaEfectInvalid has run.
  if (area < 0 || area >= kAreaCount || area == app.keepKijyunAria) return;
  if (app.battle_end_flg || BtlLivingCountGet(game, living::kEnemySide) == 0) return;
  // Also resets `keepKijyunAria`, which is why the new area is stored only at the end.
  TargetAreaEfectInvalid(game);
  if (app.btl_pha == BattleStep::kEnemyTarget) {
    // The enemy's targeting shows each area whose pattern entry is 1, and no aim marker.
    for (int i = 0; i < kAreasPerSide; ++i)
      ShowMarker(app, kFirstAreaMarker + i, app.selAreaPtnID[i] == 1);
  } else {
    ShowMarker(app, kAimMarker, true);
    PlaceMarker(app, kAimMarker, PlaceOfMarker(game, area));
    SortMarker(game, kAimMarker, area);
  }
  app.keepKijyunAria = area;
}

void TargetAreaEfectInvalid(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int marker = 0; marker < kTargetMarkers; ++marker) ShowMarker(app, marker, false);
  app.keepKijyunAria = kNoArea;
}

// Looks up the layer area by area, so it has to be called again when battlers move or the markers
// change sides.
void TargetAreaEfectSortingRset(gameSystem& game, int side) {
  for (int i = 0; i < kAreasPerSide; ++i)
    SortMarker(game, kFirstAreaMarker + i, FirstAreaOfSide(side) + i);
}

void TargetAreaEfectPositionRset(gameSystem& game, int side) {
  for (int i = 0; i < kAreasPerSide; ++i)
    PlaceMarker(game.gameLibWork, kFirstAreaMarker + i, PlaceOfArea(FirstAreaOfSide(side) + i));
}

std::string GetTargetAreaLayerName(gameSystem& game, int area) {
  const int battler =
      area < kFirstEnemyArea ? BtlAreaChrGet(game, area) : BtlEmyAreaIdxGet(game, area);
  if (battler != kNoBattler) {
    engine::SceneObject* model = game.cobj3d_tbl[Btl74IdxGet(game, battler)].get();
    if (const auto* group = model ? model->GetInTree<engine::SortingGroup>(true) : nullptr)
      return group->sorting_layer;
  }
  const int line = ObjectSortingLayerLineIdxGet(PlaceOfArea(area));
  return line == 0 ? "Default" : line == 1 ? "TopLayer" : "AllTopLayer";
}

bool IsBtlCursorMoveSkill(gameSystem& game, int card) {
  return IsBtlCursorMoveTarget(skillTargetGet(game, card, ActingBattler(game)));
}

bool IsBtlCursorMoveTarget(int target) {
  using namespace card_target;
  // For the targets listed, moving the cursor does not change the choice. Any other value,
  // including a target added later, counts as movable unless it is named here.
  switch (target) {
    case kFront:
    case kFrontAndMiddle:
    case kBack:
    case kMiddleRow:
    case kOwnColumn:
    case kFixedPattern:
    case kCentreBlock:
    case kNeighbours:
    case kSide: return false;
    default: return true;
  }
}

}  // namespace cathedrion
