/*
 * Keeps the height levels under the four corners of each character's box and tells whether figures
 * touch a bridge. Levels normally come from the map cells at the target, but while
 * `m_IsMultiLevelCrossing` is set the player's corners all take the crossing's level. That lasts
 * until the update finds the player's feet clear of every bridge.
 */
#include "field/movement/heights.h"

#include <algorithm>
#include <array>
#include <span>

#include "field/characters/character_bits.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {

// The level is the low four bits of the cell's entry, so 0x23 is level 3.
int LevelOfCell(gameSystem& game, int mx, int my) {
  return IsCellOnMap(game, mx, my) ? game.gameLibWork.map_dat_height[mx][my] & 0xF : 0;
}

void chr_height_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_flg2[num] & chr_bit2::kHeightFrozen) return;
  if (game.m_IsMultiLevelCrossing && num == app.plyIdx)
    return gchr_hig_set(game, num, game.m_HeiMultiLevelCrossing);
  for (int corner = 0; corner < 4; ++corner) {
    const auto [mx, my] = CornerOf(TargetOf(game, num), BoxSizeOf(game, num), corner) / kCellSize;
    // A corner off the map keeps its former level instead of dropping to 0.
    if (IsCellOnMap(game, mx, my)) app.gchr_height[num][corner] = LevelOfCell(game, mx, my);
  }
}

void gchr_hig_set(gameSystem& game, int num, int hig) {
  game.gameLibWork.gchr_height[num].fill(hig);
}

bool IsGchrHeightStep(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto [low, high] = std::ranges::minmax(app.gchr_height[num]);
  return low != high;
}

int GetGchrHeightLow(gameSystem& game, int num) {
  // The cap means that a stored level above 15 reads as 15; corners of 15, 3, 15 and 4 give 3.
  return std::min<int>(std::ranges::min(game.gameLibWork.gchr_height[num]), kAnyLevel);
}

int GetIdxOnMLCData(gameSystem& game, int mx, int my) {
  for (int i = 0; i < std::ssize(game.MLCDataTbl); ++i) {
    // Where bridges overlap, the first in the table wins.
    if (game.MLCDataTbl[i].IsOn(mx, my)) return i;
  }
  return -1;
}

bool IsOnMLCData(gameSystem& game, int mx, int my) { return GetIdxOnMLCData(game, mx, my) >= 0; }

bool IsCharMultiLevelCrossing(gameSystem& game, int cx, int cy, bool isHeadCheck, int height,
                              bool isUp) {
  constexpr int kEdge = kCellSize - 1, kHead = -45;
  static constexpr std::array<Pos2Int, 6> kProbes = {
      {{0, 0}, {kEdge, 0}, {0, kEdge}, {kEdge, kEdge}, {0, kHead}, {kEdge, kHead}}};
  return std::ranges::any_of(std::span(kProbes).first(isHeadCheck ? 6 : 4), [&](Pos2Int probe) {
    const int bridge =
        GetIdxOnMLCData(game, (cx + probe.x) / kCellSize, (cy + probe.y) / kCellSize);
    // For a bridge at height 3, level 3 matches with `isUp` and level 2 without it; a `height` of
    // -1 makes `isUp` irrelevant.
    return bridge >= 0 && (height == -1 || (height >= game.MLCDataTbl[bridge].height) == isUp);
  });
}

bool IsFairyMultiLevelCrossing(gameSystem& game, bool isUp) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const int level = GetGchrHeightLow(game, num);
  for (int i = 0; i < kFollowerCount; ++i) {
    if (app.fairy_narabi[i] >= 0 &&
        IsCharMultiLevelCrossing(game, app.fairy_x[i], app.fairy_y[i], true, level, isUp)) {
      return true;
    }
  }
  return IsCharMultiLevelCrossing(game, app.gchr_x[num], app.gchr_y[num], true, level, isUp);
}

void UpdateMultiLevelCrossing(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (!game.m_IsMultiLevelCrossing ||
      IsCharMultiLevelCrossing(game, app.gchr_x[num], app.gchr_y[num], false, -1, false))
    return;
  game.m_IsMultiLevelCrossing = false;
  // The script's variable is cleared together with the flag, so that both agree that the crossing
  // is over.
  app.scr_hensu[var::kCrossingLevel] = 0;
}

}  // namespace cathedrion
