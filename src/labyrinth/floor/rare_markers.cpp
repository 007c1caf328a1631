/*
 * Keeps a glitter effect on the rare squares that the party has yet to pass. Each marker fills one
 * slot across parallel arrays: the effect, the transforms of its parts, a loaded flag and the
 * index of its square. Markers are made hidden, and `PieceRareEfeDraw` then switches them as the
 * floor map slides in and out.
 */
#include "labyrinth/floor/rare_markers.h"

#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/spawning.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/floor_map.h"
#include "labyrinth/floor/grid.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void AddRareMarker(gameSystem& game, int column, int row) {
  auto& app = game.gameLibWork;
  // Set before the slot check, so the floor counts as having a rare square even when no marker can
  // be made.
  app.isRareMasuPop = true;
  const int slot = app.rarePieceEfeMax;
  if (slot >= kRareMarkerSlots) return;
  const Pos2Int at = SquareEffectPosition(game, column, row);
  app.rarePieceEfeObj[slot] =
      Draw2dEfeSet(game, fx::kRareSquare, at.x, at.y, 100, kFloorMapEffectLayer, false);
  // Without an effect the count stays, and the next marker tries the same slot.
  if (!app.rarePieceEfeObj[slot]) return;
  for (engine::SceneObject* part : app.rarePieceEfeObj[slot]->Tree(true))
    app.rarePieceEfeTrans[slot].emplace_back(&part->transform());
  app.rarePieceEfeObj[slot]->SetActive(false);
  app.isRarePieceEfeLoad[slot] = true;
  // The same index that `PieceRareEfeRelease` looks for: with three rows, column 4 and row 1 give
  // 13.
  app.setRarePieceIdx[slot] = kFloorRows * column + row;
  ++app.rarePieceEfeMax;
}

void DestroyRareMarker(GameLib& app, int slot) {
  // The transforms belong to the effect's parts, so the list is emptied before the effect is
  // destroyed.
  app.rarePieceEfeTrans[slot].clear();
  engine::Destroy(app.rarePieceEfeObj[slot].get());
  app.rarePieceEfeObj[slot] = {};
  app.isRarePieceEfeLoad[slot] = false;
}

}  // namespace

void PieceRareEfeSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!(app.mnuFlg & layer::kLabyrinth)) return;
  for (int column = app.scr_hensu[var::kLabyrinthColumn]; column < kBossColumn; ++column) {
    for (int row = 0; row < kFloorRows; ++row) {
      const SquareRef square = SquareAt(game, column, row);
      if (IsRarePiece(square.kind, square.content)) AddRareMarker(game, column, row);
    }
  }
  // The new markers are hidden, and the flag must say so, or `PieceRareEfeDraw` would see no
  // change and leave them hidden.
  app.rarePieceEfeActive = false;
}

void PieceRareEfeRelease(gameSystem& game, int posX, int posY) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kRareMarkerSlots; ++slot) {
    if (!app.isRarePieceEfeLoad[slot] || app.setRarePieceIdx[slot] != kFloorRows * posX + posY)
      continue;
    DestroyRareMarker(app, slot);
    --app.rarePieceEfeMax;
    return;
  }
}

void PieceRareEfeAllDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kRareMarkerSlots; ++slot) {
    if (app.isRarePieceEfeLoad[slot]) DestroyRareMarker(app, slot);
  }
  app.rarePieceEfeMax = 0;
}

void PieceRareEfeDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool shown = app.dungeonMenuInActionTime == 0 && app.dungeonMenuOutActionTime == 0;
  // Stores the new state and compares it with the old, so the markers are touched only when it
  // changes.
  if (std::exchange(app.rarePieceEfeActive, shown) == shown) return;
  for (const auto& marker : app.rarePieceEfeObj) {
    if (marker) marker->SetActive(shown);
  }
}

}  // namespace cathedrion
