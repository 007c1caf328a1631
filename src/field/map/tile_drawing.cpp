/*
 * Draws the cell layers of the map for the view in force, one pass for a layer.
 * gctrl_scr_map_write decides whether a pass is due, applies the shake and splits the combined
 * passes. gctrl_map_write turns the view into a range of cells, and TilePass finds the tile of
 * each cell, swaps in its revealed, outside or animated form and draws the part inside the window.
 * The base pass has to come first in a frame, because it moves the drawn corner, scr_x and scr_y,
 * that the other passes read. The upper pass also advances the clock of the bobbing tiles.
 */
#include "field/map/tile_drawing.h"

#include <algorithm>
#include <cmath>

#include "battle/cards/relics/relics.h"
#include "data/battle_tables.h"
#include "data/field_view_tables.h"
#include "data/map_tables.h"
#include "data/shell_field_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/whole_images.h"
#include "economy/gacha/boxes.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "field/characters/visibility.h"
#include "field/map/collision.h"
#include "field/map/map_files.h"
#include "field/map/view.h"
#include "field/movement/heights.h"
#include "field/scenery/lights.h"
#include "field/scenery/relic_tiles.h"
#include "menus/menu_layers.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/vocabulary/save_values.h"

namespace cathedrion {
namespace {

constexpr int kFirstRelicPattern = 1775;
constexpr int kShakeOffsets = 6;

// Integer division rounds towards zero, so a negative pixel is first lowered by kCellSize - 1.
// Pixel -1 then gives cell -1, where plain division would put it into cell 0.
int FloorToCell(int pixel) { return (pixel >= 0 ? pixel : pixel - kCellSize + 1) / kCellSize; }

template <size_t N>
int StepOfCycle(const TileCycle<N>& cycle, int clock, int ahead = 0) {
  // The unsigned cast keeps the index in range when the clock is negative. With 8 frames per step
  // and 6 steps, clock 50 is step 6, which wraps to 0; with `ahead` 4 it is step 4.
  return cycle.steps[(static_cast<unsigned>(clock) / cycle.frames_per_step + ahead) % N];
}

int OutsideTileOf(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (const OutsideTile& row : map_over_ptn_tbl) {
    if (row.map != app.scr_hensu[var::kMap] || row.area != GetMapStopAreaView(game, 0)) continue;
    if (row.tile < kFirstLoopedTile) return row.tile;
    // From kFirstLoopedTile up, the number in the row is not a tile but an index into the loop
    // table, counted from that value.
    return StepOfCycle(map_over_loop_ptn_tbl[row.tile - kFirstLoopedTile], app.mapTim);
  }
  return kNoTile;
}

void StepBobbing(GameLib& app, int tile_set) {
  if (tile_set < 0 || move3SoumeTbl[tile_set].empty() || move3SoumeTbl[tile_set][0] < 0) return;
  const auto& cycle = moveAnimationTbl[move3SoumeTbl[tile_set][0]];
  // The phases read one cycle 0, 4 and 8 steps ahead. The clock moves on once for each call, so
  // drawing the upper layer twice in a frame doubles the speed.
  for (int phase = 0; phase < 3; ++phase)
    app.pingPongValue[phase] = StepOfCycle(cycle, app.movTim, 4 * phase);
  ++app.movTim;
}

// The layer of animation rows that a pass draws with. The lower decoration layer is drawn with the
// rows of layer 2, as the upper one is; the rows of layer 1 go to the crossings pass, which draws
// nothing of that layer, and to the lookups of what lies on a cell.
int AnimationLayerOf(int pass) {
  if (pass == map_pass::kBase || pass == map_pass::kCrossingBase) return 0;
  return pass == map_pass::kCrossings ? 1 : 2;
}

// Stilled scenery stops the drawn tiles only; what lies on a cell moves on.
List<List<int16_t>> AnimationsOf(const GameLib& app, int tile_set, int pass) {
  if (app.scr_flg[flag::kSceneryStill] != 0) return {};
  return TileAnimationRows(tile_set, AnimationLayerOf(pass));
}

// The sea of the world map keeps moving whatever the map's own animations do. Only its picture
// moves: what lies on the cell stays the sea tile for every lookup.
int SeaFrameOf(const GameLib& app, int tile) {
  constexpr int kFirstSeaTile = 37, kLastSeaTile = 48, kFramesPerStep = 32;
  if (app.scr_hensu[var::kMap] != kWorldMap || tile < kFirstSeaTile || tile > kLastSeaTile)
    return tile;
  const auto& steps = map_sea_ofs_tbl[0];
  // A step lasts 32 frames: at sysTim 70 the index is 2, before it wraps at the length of the
  // table.
  return tile + steps[static_cast<unsigned>(app.sysTim) / kFramesPerStep % steps.size()];
}

void DrawRelicMark(gameSystem& game, int column, int row) {
  const auto& app = game.gameLibWork;
  constexpr int kZoom = 33, kFirstRaisedRank = 4;
  const int relic = GetTileHihouID(game, column, row);
  if (relic < 0 || !GetHihouFlag(game, relic)) return;
  const int pattern = kFirstRelicPattern + relic;
  // Dividing by 200 takes half of the width at kZoom percent: a pattern 100 pixels wide starts 16
  // pixels left of the cell's middle.
  const int x = column * kCellSize + kHalfCell - app.scr_x - game.screen_ofx -
                kZoom * get_ptn_width(game, pattern) / 200;
  const int y = row * kCellSize - app.scr_y - game.screen_ofy +
                (GetHihouRank(relic) >= kFirstRaisedRank ? -5 : 8);
  draw_ptn_sub2(game, pattern, x, y, kZoom, kZoom, 0, 100, 100);
}

// One layer of the map, as this frame shows it.
class TilePass {
 public:
  // What holds for a whole pass is looked up once here. Layers other than the base get no outside
  // tile and so draw nothing beyond the area.
  TilePass(gameSystem& game, int pass)
      : game_(game),
        app_(game.gameLibWork),
        pass_(pass),
        tile_set_(gctrl_map_png_idx_get(game)),
        outside_tile_(pass == map_pass::kBase ? OutsideTileOf(game) : kNoTile),
        unlimited_(IsWriteOverParts(game)),
        animations_(AnimationsOf(app_, tile_set_, pass)) {}

  // Draws the part of a cell, whose corner is at `corner` on the screen, that lies in `window`.
  void Draw(int column, int row, Pos2Int corner, const RectInt& window) const {
    const int tile = DrawnTileAt(column, row);
    if (tile == kNoTile) return;
    // The cell is cut to the window, and the distance cut off becomes the offset into the picture.
    // A corner 10 pixels left of the window is drawn from the window's edge, starting 10 pixels
    // into the tile and 10 pixels narrower.
    const int x = std::max(corner.x, window.x), y = std::max(corner.y, window.y);
    const int width = std::min(corner.x + kCellSize, window.x + window.width) - x;
    const int height = std::min(corner.y + kCellSize, window.y + window.height) - y;
    constexpr int kSecondSheet = image_slot::kMapTiles + 1;
    if (pass_ == map_pass::kBase || pass_ == map_pass::kCrossingBase) {
      drawImageMap(game_, tile, x, y, x - corner.x, y - corner.y, width, height);
    } else if (pass_ == map_pass::kUpper && app_.mapMoveData[column][row] >= 0) {
      // A bobbing tile leaves its own cell, so it is cut at the sides only and drawn at its full
      // height.
      const int bob = app_.pingPongValue[app_.mapMoveData[column][row]];
      drawImageMapUP(game_, tile, x, corner.y + bob, x - corner.x, 0, width, kCellSize,
                     kSecondSheet);
    } else {
      drawImageMapUP(game_, tile, x, y, x - corner.x, y - corner.y, width, height, kSecondSheet);
    }
  }

 private:
  int DrawnTileAt(int column, int row) const {
    const int tile = TileAt(column, row);
    const int frame = FrameOfTile(animations_, tile, app_.mapTim, RowScan::kPassOver);
    // The sea moves only a tile that its own animation row left unchanged, so the two never add
    // up.
    return frame == tile ? SeaFrameOf(app_, tile) : frame;
  }

  bool IsInside(int column, int row) const {
    // This test comes first because the grids are indexed with the cell as soon as it counts as
    // inside, even when the scroll limits are lifted.
    if (!IsCellOnMap(game_, column, row)) return false;
    return unlimited_ ||
           (column >= app_.scr_min_x / kCellSize && column < app_.scr_max_x / kCellSize &&
            row >= app_.scr_min_y / kCellSize && row < app_.scr_max_y / kCellSize);
  }

  int StoredTile(int column, int row) const {
    switch (pass_) {
      // The base layer marks an empty cell with 65535, which the cast turns into -1.
      case map_pass::kBase: return static_cast<int16_t>(app_.map_data_put[column][row]);
      case map_pass::kLower: return app_.map_ex_data[column][row];
      case map_pass::kLower2: return app_.map_ex_data2[column][row];
      case map_pass::kUpper: return app_.map_ex2_data[column][row];
      case map_pass::kCrossingBase: return game_.map_data_MLC1[column][row];
      case map_pass::kCrossingUpper: return game_.map_data_MLC2[column][row];
      default: return kNoTile;
    }
  }

  int Revealed(int tile) const {
    const HiddenFloor& hidden = kakusi_yuka_tbl[tile_set_];
    if (app_.scr_hensu[var::kMapWork2] < 1 || tile != hidden.tile) return tile;
    const bool lower = pass_ == map_pass::kLower || pass_ == map_pass::kLower2;
    // A row for layer 0 changes the base pass; any other layer value changes both lower decoration
    // passes. The upper and crossing passes keep the stored tile.
    return (hidden.layer == 0 ? pass_ == map_pass::kBase : lower) ? hidden.replacement : tile;
  }

  int TileAt(int column, int row) const {
    const int tile = IsInside(column, row) ? Revealed(StoredTile(column, row)) : outside_tile_;
    // The base has to cover every cell, so one that is still empty, inside or outside, takes the
    // filler tile. The other layers leave such a cell open.
    return tile == kNoTile && pass_ == map_pass::kBase
               ? GDAT::map_null_parts_idx_tbl[app_.null_parts_map_num]
               : tile;
  }

  gameSystem& game_;
  const GameLib& app_;
  int pass_;
  int tile_set_;
  int outside_tile_;
  bool unlimited_;
  // Members are initialised in the order of their declaration, and the animation rows are looked
  // up with `app_` and `tile_set_`, so this has to stay below both.
  List<List<int16_t>> animations_;
};

bool IsShaking(const GameLib& app) {
  return app.efe_draw_flg == transition::kShake && app.efe_draw_time >= 2;
}

}  // namespace

bool IsMapZoomed(gameSystem& game) { return game.layer_zoom[1] != 1.f || game.zoom_normal_flg; }

int FrameOfTile(List<List<int16_t>> animations, int tile, unsigned clock, RowScan scan) {
  if (tile == kNoTile) return tile;
  for (const auto row : animations) {
    if (row[0] != tile) continue;
    // A row holds the tile, the clock ticks per frame, then the further frames; frame 0 is the
    // tile itself. For the row {10, 8, 11, 12}, clock 17 is frame 2 and gives 12, while clock 24
    // wraps to frame 0 and the search goes on or stops as `scan` says.
    const size_t frame = clock / row[1] % (row.size() - 1);
    if (frame != 0) return row[frame + 1];
    if (scan == RowScan::kFirstRow) break;
  }
  return tile;
}

List<List<int16_t>> TileAnimationRows(int tile_set, int layer) {
  // Only the family is checked here; the layer has to be within 0 to 2.
  if (tile_set < 0 || tile_set >= std::ssize(map_ani_ofs_tbl)) return {};
  return map_ani_ofs_tbl[tile_set][layer];
}

int AnimatedTile(gameSystem& game, int tile, int put_mode) {
  const auto& app = game.gameLibWork;
  // Stilled scenery yields no rows, and the tile then comes back unchanged.
  return FrameOfTile(AnimationsOf(app, gctrl_map_png_idx_get(game), put_mode), tile, app.mapTim,
                     RowScan::kPassOver);
}

void gctrl_scr_map_write(gameSystem& game, int xpos, int ypos, int put_mode) {
  auto& app = game.gameLibWork;
  if (app.map_size_x == 0 || (app.map_rewrite_flg == 0 && !(app.cptDrw & layer::kBase))) return;
  // The drawn corner takes its step once a frame, here, before it is read below. In a later pass
  // the layers would be drawn from different corners.
  if (put_mode == map_pass::kBase) StepDrawnScroll(game);

  int x = app.scr_x, y = app.scr_y;
  if (IsShaking(app)) {
    // The shake shifts a copy of the corner, so the scroll itself is not disturbed and the fog
    // below still gets the steady position.
    const auto& shake =
        GDAT::shake_pos_tbl[std::abs(app.efe_draw_st_time - app.efe_draw_time) % kShakeOffsets];
    x += shake.x;
    y += shake.y;
    if (put_mode == map_pass::kBase) FillScreenBlack(game);
  }
  MoveWhiteFog(game, app.scr_x, app.scr_y);

  const auto write = [&](int pass) {
    gctrl_map_write(game, 0, xpos, ypos, x, y, app.scr_put_size_x, app.scr_put_size_y, pass);
  };
  if (put_mode == map_pass::kCrossings) {
    // The result is kept in the game object as well, where other code can see whether the upper
    // way was drawn in this frame.
    game.m_IsDrawMapMLC = IsThereMLCData(game) && IsDrawMLCData(game, false);
    if (!game.m_IsDrawMapMLC) return;
    write(map_pass::kCrossingBase);
    write(map_pass::kCrossingUpper);
    return;
  }
  write(put_mode);
  // The second lower layer is drawn after the first and so lies over it.
  if (put_mode == map_pass::kLower) write(map_pass::kLower2);
  if (put_mode == map_pass::kBase) {
    // The lights get the shaken corner, so they move together with the tiles.
    SetScrlPointerMapLightCtrl(game, x, y, app.scr_put_size_x, app.scr_put_size_y, app.scr_min_x,
                               app.scr_min_y, app.scr_max_x, app.scr_max_y);
  }
}

void gctrl_map_write(gameSystem& game, int /*mode*/, int wx, int wy, int sx, int sy, int sizex,
                     int sizey, int put_mode) {
  auto& app = game.gameLibWork;
  if (app.map_size_x == 0) return;
  // The offsets are cleared in every pass and filled only for the upper one, so a tile family
  // without a bobbing cycle draws with 0.
  app.pingPongValue = {};
  if (put_mode == map_pass::kUpper) StepBobbing(app, gctrl_map_png_idx_get(game));

  // The place on the screen of map pixel (0, 0); adding a cell's map pixels to it gives the cell's
  // corner.
  const Pos2Int origin{wx - game.screen_ofx - sx, wy - game.screen_ofy - sy};
  // A zoomed map reaches past the screen, so half the view, rounded up, is added on each side: 15
  // cells get 8 more left and right, 31 in all.
  const int margin_x = IsMapZoomed(game) ? (sizex + 1) / 2 * kCellSize : 0;
  const int margin_y = IsMapZoomed(game) ? (sizey + 1) / 2 * kCellSize : 0;
  const RectInt window{origin.x + sx - margin_x, origin.y + sy - margin_y,
                       sizex * kCellSize + 2 * margin_x, sizey * kCellSize + 2 * margin_y};

  const TilePass pass(game, put_mode);
  game.pofs = 0.5f;
  // The start is rounded down so that a partly visible first cell is included. For sx -10,
  // starting at column 0 would leave 10 pixels bare at the edge.
  for (int row = FloorToCell(sy - margin_y); origin.y + row * kCellSize < window.y + window.height;
       ++row) {
    for (int column = FloorToCell(sx - margin_x);
         origin.x + column * kCellSize < window.x + window.width; ++column) {
      pass.Draw(column, row, {origin.x + column * kCellSize, origin.y + row * kCellSize}, window);
      // The mark follows its own cell at once, so cells drawn later and the whole second lower
      // layer can cover it.
      if (put_mode == map_pass::kLower) DrawRelicMark(game, column, row);
    }
  }
  // Put back so that what is drawn after the pass does not inherit the half.
  game.pofs = 0;
}

bool IsDrawMLCData(gameSystem& game, bool isUp) {
  return game.m_IsMultiLevelCrossing || IsFairyMultiLevelCrossing(game, isUp) ||
         game.gameLibWork.scr_flg[flag::kForceCrossingLayers] != 0;
}

bool IsWriteOverParts(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return std::ranges::any_of(GDAT::writeMapScrlStopTbl, [&](const GDAT::MapArea& row) {
    return row.map == app.scr_hensu[var::kMap] && row.area == app.scr_stop_idx;
  });
}

void map_write(gameSystem& game, int /*mode*/, int sx, int sy, int sizex, int sizey, int ofx,
               int ofy, int sml) {
  const auto& app = game.gameLibWork;
  for (int y = 0; y < sizey; ++y) {
    for (int x = 0; x < sizex; ++x) {
      const int column = FloorToCell(sx) + x, row = FloorToCell(sy) + y;
      if (!IsCellOnMap(game, column, row)) continue;
      if (sml == 0) {
        // Only the low byte of the tile selects the image: tile 300 draws image 44.
        drawImageNum(game, app.map_data_put[column][row] & 0xFF, ofx + column * kCellSize - sx,
                     ofy + row * kCellSize - sy);
        continue;
      }
      // The small form paints half-size squares, white for walk codes below the blocked mark. It
      // starts at a whole cell, so the part of sx and sy within a cell is dropped.
      const bool free = map_data_get(game, column, row) < app.atrWlk[tile_kind::kBlocked];
      setColor(game, free ? color::kWhite : color::kBlack);
      fillRect(game, ofx + x * kHalfCell, ofy + y * kHalfCell, kHalfCell, kHalfCell);
    }
  }
}

}  // namespace cathedrion
