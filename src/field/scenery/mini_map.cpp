/*
 * Draws a map of the current stop area in the top right corner, with its exits in green and a
 * blinking mark for the walker. mini_map_draw runs the per-frame part: it requests the key, counts
 * down the waits and decides whether to draw. mini_map_write then chooses the window to show and
 * draws the picture, mini_map_parts_set lays the clipped exits over it, and the walker's mark goes
 * on last. Positions arrive in map pixels and are turned into mini pixels, kMiniCell to a cell.
 */
#include "field/scenery/mini_map.h"

#include <algorithm>

#include "draw2d/fills.h"
#include "draw2d/image_tables.h"
#include "draw2d/sprites.h"
#include "field/characters/character_bits.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/drag_flick.h"

namespace cathedrion {
namespace {

constexpr int kMiniCell = 4;  // screen pixels for a cell; the picture has half as many
constexpr int kCurvedCornerInset = 54;
constexpr int kMiniMapTapArea = 3;
constexpr int kExitColor = 0x00FF00;

// Keeps the part of a cell that WholeCellsToMini drops: half a cell becomes 2 here and 0 there.
int ToMini(int pixel) { return pixel * kMiniCell / kCellSize; }
int WholeCellsToMini(int pixel) { return pixel / kCellSize * kMiniCell; }

bool HasMiniMap(gameSystem& game) {
  return game.gameLibWork.map_size_x != 0 && game.shared_data.all_img[image_slot::kMiniMap] != -1;
}

// A stretch of the stop area, in mini pixels.
struct MiniSpan {
  int start, length;
  bool whole;  // the area is shown with room to spare
};

// The window opens one screen of cells before the walker and is held inside the area. With 20
// screen cells and step 1 it is 2 * 4 * 20 = 160 long; in an area of 400 a walker at 100 gives
// start 20, and one at 390 gives 240. An area of 120 is shorter than the window, so start is 0,
// length 120, and `whole` is true.
MiniSpan WindowAlong(int area_length, int walker, int screen_cells, int size_step) {
  const int window = (size_step + 1) * kMiniCell * screen_cells;
  const int start = std::min(walker - kMiniCell * screen_cells, area_length - window);
  return {std::max(start, 0), std::min(window, area_length), area_length < window};
}

}  // namespace

int mini_map_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Cleared before the early returns, so that a frame without a mini map doesn't keep the last
  // answer.
  app.isMini24DrawArea = false;
  if (game.screen_shot_timer > 0 || game.screen_shot_timer2 > 0 ||
      app.scr_hensu[var::kHomeBaseOpen] != 0)
    return 0;
  // Curved corners push the map left, and the side margin lets it move right again: with a margin
  // of 30 the inset is 54 - 30 = 24, and the right edge lies at 1102.
  const int inset = (game.kadomaruFlg ? kCurvedCornerInset : 0) - game.screen_ofx;
  const int top = -game.screen_ofy;
  if (HasMiniMap(game)) {
    // Requested before the decision to draw, so the key works while the map is switched off or
    // waiting.
    sys_key_req(game, KEY_DIR_13, 1046 - inset, top, 80, 80, 1, 2);
    setTapMoveCancelArea(game, kMiniMapTapArea, 1046 - inset, top, 80, 80);
  }
  if (app.mini_map_wait > 0) --app.mini_map_wait;
  if (app.mini_map_draw_wait > 0) --app.mini_map_draw_wait;
  const bool due =
      app.sys_save[sys::kMiniMapOn] != 0 && app.efe_draw_flg == 0 && app.mini_map_draw_wait <= 0;
  // A running mini_map_draw_time overrides the setting, the effect flag and the wait.
  if (!due && app.mini_map_draw_time == 0) return 0;
  return mini_map_write(game, 0, app.scr_min_x, app.scr_min_y, inset, top, 1126 - inset, top);
}

// The corner shift in `map_px` moves only where the window is drawn, which `draw_px` already
// holds: the view in it is centred on the walker on every display.
int mini_map_write(gameSystem& game, int /*mode*/, int sx_base, int sy_base, int /*map_px*/,
                   int /*map_py*/, int draw_px, int draw_py) {
  auto& app = game.gameLibWork;
  if (!HasMiniMap(game)) return 0;
  // The setting is both switch and size. It can be 0 here when the map is forced on, which gives
  // the smallest window, one screen of cells.
  const int size_step = app.sys_save[sys::kMiniMapOn];
  const bool whole = size_step == app.sys_save[sys::kMiniMapSteps] + 2;
  const Pos2Int area{WholeCellsToMini(app.scr_max_x - sx_base),
                     WholeCellsToMini(app.scr_max_y - sy_base)};
  const Pos2Int walker{app.gchr_x[app.v2_scr_chr] - sx_base, app.gchr_y[app.v2_scr_chr] - sy_base};
  MiniSpan across{0, area.x, true}, down{0, area.y, true};
  if (!whole) {
    across = WindowAlong(area.x, ToMini(walker.x), CellsToCover(game.screen_width), size_step);
    down = WindowAlong(area.y, ToMini(walker.y), CellsToCover(game.screen_height), size_step);
  }
  app.isMini24DrawArea = across.whole && down.whole;

  const int left = draw_px - across.length;
  const int source_x = ToMini(sx_base) + across.start, source_y = ToMini(sy_base) + down.start;
  // The setting gives tens of percent, scaled by the current fade: setting 4 is 50 percent at
  // mini_map_alpha 255, and 25 at 128.
  const int alpha = (app.sys_save[sys::kMiniMapOpacity] + 1) * 10 * app.mini_map_alpha / 255;
  // The picture has half the resolution of mini pixels, so source positions and sizes are halved
  // and drawn at 200 percent.
  SprReqSub(game, game.shared_data.all_img[image_slot::kMiniMap], left, draw_py, source_x / 2,
            source_y / 2, across.length / 2, down.length / 2, 0, 0, 200, 200, 0, 0, 0, alpha, 100);
  mini_map_parts_set(game, source_x, source_y, across.length, down.length, left, draw_py);

  // Set after the exits, since drawing them changes the colour. The mark alternates with white
  // every 16 counts of sysTim, and its other colour tells the whole-area view from a window.
  setColor(game,
           app.sysTim / 16 % 2 != 0 ? color::kWhite
           : whole                  ? 0xFF432E
                                    : 0x1010E0,
           app.mini_map_alpha);
  // The mark moves in half cells, 2 mini pixels at a time. Subtracting the window's start turns a
  // place in the area into one on the screen.
  fillRect(game, left - across.start + walker.x / kHalfCell * 2,
           draw_py - down.start + walker.y / kHalfCell * 2, kMiniCell, kMiniCell);
  return 1;
}

void mini_map_parts_set(gameSystem& game, int sx, int sy, int size_x, int size_y, int ofx,
                        int ofy) {
  const auto& app = game.gameLibWork;
  // Cuts an exit to the window and skips it when nothing is left. With sx 100, an exit at 96 that
  // is two cells wide spans 96 to 104, so 100 to 104 is drawn.
  const auto draw_exit = [&](int x, int y, int width, int height) {
    const int left = std::max(x, sx), right = std::min(x + WholeCellsToMini(width), sx + size_x);
    const int top = std::max(y, sy), bottom = std::min(y + WholeCellsToMini(height), sy + size_y);
    if (left < right && top < bottom)
      fillRect(game, ofx + left - sx, ofy + top - sy, right - left, bottom - top);
  };
  // A warp that doesn't begin on a cell's edge is moved on by one mini pixel.
  const auto nudged = [](int pixel) { return WholeCellsToMini(pixel) + (pixel % kCellSize != 0); };
  setColor(game, kExitColor, app.mini_map_alpha);
  for (int warp = 0; warp < app.worp_chr_cnt; ++warp) {
    if (app.worp_flg[warp] == 0) continue;
    draw_exit(nudged(app.worp_x[warp]), nudged(app.worp_y[warp]), app.worp_atr_size_x[warp],
              app.worp_atr_size_y[warp]);
  }
  for (int num = 0; num < app.eveChrCnt; ++num) {
    if (app.gchr_flg[num] == 0 || app.gchr_char_type[num] != char_type::kLandmark) continue;
    draw_exit(WholeCellsToMini(app.gchr_x[num]), WholeCellsToMini(app.gchr_y[num]),
              app.gchr_atr_size_x[num], app.gchr_atr_size_y[num]);
  }
}

}  // namespace cathedrion
