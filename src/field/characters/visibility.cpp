/*
 * Decides whether characters and map pixels lie near enough to a view to matter, by comparing
 * boxes in map pixels. Both `chk_scr_area` tests walk the views from 0 to `LastView` and stop at
 * the first that the character's box reaches; they differ in margins, zoom and the cases let
 * through beforehand. The remaining functions compare positions with the main view, the player or
 * the scroll limits. Nothing here changes the game state directly.
 */
#include "field/characters/visibility.h"

#include <algorithm>
#include <cstdlib>

#include "field/characters/character_bits.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/tile_drawing.h"
#include "field/map/view.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// A width of 0 or less stands for a character without a size of its own, which then counts as one
// cell; the height is not looked at in that choice.
RectInt BoxForView(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  if (app.gchr_atr_size_x[num] <= 0) return {x, y, kCellSize, kCellSize};
  return {x, y, app.gchr_atr_size_x[num], app.gchr_atr_size_y[num]};
}

// `before` widens the area to the left and top, `after` to the right and bottom.
bool ReachesInto(const RectInt& box, const RectInt& area, int before, int after) {
  // The comparisons are strict, so a box that only touches the widened edge is outside. With the
  // area at x 0, `before` 60 and a box 60 wide, x -119 passes and x -120 does not.
  return box.x + box.width > area.x - before && box.x < area.x + area.width + after &&
         box.y + box.height > area.y - before && box.y < area.y + area.height + after;
}

RectInt AreaOfView(gameSystem& game, int view) {
  auto& app = game.gameLibWork;
  return {app.v2_scr_x[view], app.v2_scr_y[view], app.v2_scr_put_dot_size_x[view],
          app.v2_scr_put_dot_size_y[view]};
}

RectInt WidenedForZoom(gameSystem& game, RectInt area) {
  auto& app = game.gameLibWork;
  if (!IsMapZoomed(game)) return area;
  // The corner has to move first, because the width and height below are cut to what remains
  // between the new corner and the scroll limits.
  area.x = std::max(app.scr_min_x, area.x - game.screen_width / 2);
  area.y = std::max(app.scr_min_y, area.y - 380);
  area.width = std::min(area.width + game.screen_width, app.scr_max_x - area.x);
  area.height = std::min(area.height + kScreenHeight, app.scr_max_y - area.y);
  return area;
}

}  // namespace

int chk_scr_area(gameSystem& game, int num, int x, int y, int ofs) {
  auto& app = game.gameLibWork;
  const RectInt box = BoxForView(game, num, x, y);
  const int margin = ofs + kCellSize;
  for (int view = 0; view <= LastView(game); ++view) {
    if (ReachesInto(box, WidenedForZoom(game, AreaOfView(game, view)), margin, margin)) return 1;
  }
  // The right edge comes to `view_x + scr_put_dot_size_x`, so the strip runs from `scr_x` to
  // there: with `scr_x` 600, `view_x` 720 and a size of 960 it covers 600 to 1680.
  const RectInt held{app.scr_x, app.scr_y, app.view_x - app.scr_x + app.scr_put_dot_size_x,
                     app.scr_put_dot_size_y};
  return app.scr_flg[flag::kViewLocked] && ReachesInto(box, held, margin, margin);
}

int chk_scr_area(gameSystem& game, int num, int x, int y, int ofs, int mod) {
  auto& app = game.gameLibWork;
  if (mod == 0 && ((IsPartySlot(num) && app.scr_flg[flag::kCharactersReady]) ||
                   num == app.ply_act_num || (app.gchr_flg[num] & chr_bit::kAlwaysActive))) {
    return 1;
  }
  // A point stands for the top left corner of a cell, hence the extra cell of margin on the left
  // and top only: with `ofs` 0 it passes exactly when a cell drawn from it would overlap the view.
  const RectInt box = mod == 0 ? BoxForView(game, num, x, y) : RectInt{x, y, 0, 0};
  for (int view = 0; view <= LastView(game); ++view) {
    if (ReachesInto(box, AreaOfView(game, view), ofs + kCellSize, ofs)) return 1;
  }
  return 0;
}

// Height and vertical offset count only at the lower edge, so a character standing below the view
// is found once it is lifted into it.
bool IsOnDispChar(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const RectInt box = BoxForView(game, num, app.gchr_x[num], app.gchr_y[num]);
  return app.scr_y < box.y + box.height && app.scr_x < box.x + box.width &&
         box.x < app.scr_x + app.scr_put_dot_size_x &&
         box.y - app.gchr_z[num] / kHeightUnit - app.gchr_ofy[num] <
             app.scr_y + app.scr_put_dot_size_y;
}

int map_stop_area_chk(gameSystem& game, int x, int y) {
  return std::max(map_stop_area_chk2(game, x, y), 0);
}

int GetMapStopAreaView(gameSystem& game, int ret) {
  auto& app = game.gameLibWork;
  const auto [x, y] = app.scr_msg_idx == -1 ? PositionOf(game, app.plyIdx)
                                            : Pos2Int{app.scr_x + app.scr_put_dot_size_x / 2,
                                                      app.scr_y + app.scr_put_dot_size_y / 2};
  return ret == 0 ? map_stop_area_chk(game, x, y) : map_stop_area_chk2(game, x, y);
}

// The limit is inclusive. For character 0 the answer is 0 near or far.
int rinsetu_chk(gameSystem& game, int gchridx, int size) {
  auto& app = game.gameLibWork;
  const Pos2Int apart = PositionOf(game, gchridx) - PositionOf(game, app.plyIdx);
  return std::abs(apart.x) <= size && std::abs(apart.y) <= size ? gchridx : 0;
}

bool scroll_area_chk(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  return x >= app.scr_min_x && x < app.scr_max_x && y >= app.scr_min_y && y < app.scr_max_y;
}

}  // namespace cathedrion
