/*
 * Lets leaves and clouds drift over a map and lays tints over the view. map_top_obj_init empties
 * the slots and calls map_top_obj_chk, which decides whether the stop area has such objects and of
 * which kind. map_top_obj_draw then makes a new object when one is due, and moves and draws those
 * in use. An object is one slot index across parallel arrays, placed in map pixels, so the view's
 * corner is subtracted for drawing. map_top_obj_mode ties the leaves to the tint of
 * map_top_obj_draw2, while top_half_draw takes its tint from a separate table.
 */
#include "field/scenery/top_objects.h"

#include <algorithm>

#include "data/field_view_tables.h"
#include "data/shell_field_tables.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/sprites.h"
#include "effects/image_effects.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "field/map/field_frame.h"
#include "field/map/tile_drawing.h"
#include "shell/game_system.h"
#include "shell/logical_screen.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kWorldInterval = 1800, kFieldInterval = 1200;  // frames between two objects
constexpr int kStartsOfAKind = 8;
constexpr int kCloudPhaseShift = 24;
constexpr int kTintComing = 1, kTintThere = 2, kTintGoing = 3;

bool IsSceneryStill(const GameLib& app) { return app.scr_flg[flag::kSceneryStill] != 0; }

// `height` is how far above the view it starts.
void ReleaseTopObject(gameSystem& game, int kind, int row, int pattern, int height) {
  const auto& app = game.gameLibWork;
  // Shifts a start sideways by -60 to 59 pixels, so that a row of the table doesn't repeat one
  // exact place.
  const auto scatter = [&] { return srnd(game) % 120 - 60; };
  int x = app.scr_x + top_obj_make_tbl[row].x + scatter();
  int y = app.scr_y - height;
  // On a zoomed map the starts spread twice as wide from half a screen further left, and half a
  // screen higher. With a screen width of 1200, a table x of 300 starts at scr_x instead of scr_x
  // + 300, before the scatter.
  if (IsMapZoomed(game)) {
    x = app.scr_x - game.screen_width / 2 + 2 * top_obj_make_tbl[row].x + scatter();
    y -= kScreenHeight / 2;
  }
  // The speeds repeat when the row number runs past their table.
  const DriftSpeed speed = top_obj_spd_tbl[row % top_obj_spd_tbl.size()];
  map_top_obj_make(game, kind, x, y, pattern, speed.x, speed.y);
}

void MakeLeaf(gameSystem& game) {
  // Rows 0 to 7 of the table are leaf starts, and rows 8 to 15 are cloud starts.
  const int row = srnd(game) % kStartsOfAKind;
  const int pattern = top_obj_make_tbl[row].pattern + srnd(game) % 3;
  // Leaves are drawn at 200 percent, hence twice the pattern's height above the view.
  ReleaseTopObject(game, top_object::kLeaf, row, pattern, 2 * get_ptn_height(game, pattern));
}

void MakeCloud(gameSystem& game) {
  const int row = kStartsOfAKind + srnd(game) % kStartsOfAKind;
  const int phase = srnd(game) % std::ssize(kumo2_ctrl_tbl);
  const int pattern = top_obj_make_tbl[row].pattern;
  // Pattern and phase share one number, so the pattern must stay below 1 << 24. Phase 2 with
  // pattern 0x5DC is stored as 0x020005DC, and DrawCloud takes the two apart again.
  ReleaseTopObject(game, top_object::kCloud, row, pattern | phase << kCloudPhaseShift,
                   get_ptn_height(game, pattern));
}

void MakeTopObjectWhenDue(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Behind a menu the count is held at 1, so nothing falls due and the wait starts over
  // afterwards. Otherwise it runs on past a making, and the remainder finds the next one: 1200,
  // 2400 and so on.
  app.map_top_obj_make_time = app.menuBackDrawFlg ? 1 : app.map_top_obj_make_time + 1;
  if (app.map_top_obj_make_time % (IsOnWorldMap(game) ? kWorldInterval : kFieldInterval) != 0)
    return;
  const int type = app.map_top_obj_type;
  // The second leaf kind pauses while a tint is coming, there or going.
  const bool leaves = type == top_object::kLeaf ||
                      (type == top_object::kLeafUnlessTinted && app.map_top_obj_mode == 0);
  if (leaves && app.scr_flg[flag::kNoLeaves] == 0) MakeLeaf(game);
  if (type == top_object::kCloud) MakeCloud(game);
}

// Goes from `from` to `to` in the first half of the period and back in the second. From 80 to 120
// with period 100, time 25 gives 100, time 50 gives 120 and time 75 gives 100 again. The period
// must be at least 2, or `half` is 0 and the division fails.
int SwingAt(const CloudSwing& swing, int time) {
  const int half = swing.period / 2, moment = time % swing.period;
  if (moment < half) return swing.from + (swing.to - swing.from) * moment / half;
  return swing.to + (swing.from - swing.to) * (moment - half) / half;
}

void DrawCloud(gameSystem& game, int slot, float x, float y) {
  const auto& app = game.gameLibWork;
  const auto source = FindPattern(game, app.map_top_obj_ptn[slot] & ((1 << kCloudPhaseShift) - 1));
  if (!source) return;
  const auto& [alpha, tall, wide] = kumo2_ctrl_tbl[app.map_top_obj_ptn[slot] >> kCloudPhaseShift];
  // Opacity, height and width swing by the same age, but with their own periods.
  const int time = app.map_top_obj_time[slot];
  const float scale_x = SwingAt(wide, time) / 100.f, scale_y = SwingAt(tall, time) / 100.f;
  // Maps count from 1 and the table from 0. A map outside the table leaves its clouds white.
  const int row = app.scr_hensu[var::kMap] - 1;
  const int tint = row >= 0 && row < std::ssize(kumo2_col_tbl) ? kumo2_col_tbl[row] : color::kWhite;
  const RectInt& area = source->area;
  // Half the scaled size is taken off, so the cloud grows and shrinks around its centre.
  SprReqSubRGBF(game, source->texture, x - area.width * scale_x / 2, y - area.height * scale_y / 2,
                area.x, area.y, area.width, area.height, 0, 0, scale_x, scale_y, 0, 0, 0,
                SwingAt(alpha, time), tint);
}

void StepTopObject(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  // Behind a menu the object stands still and stops ageing, but is still drawn.
  if (!app.menuBackDrawFlg) {
    app.map_top_obj_x[slot] += app.map_top_obj_spdx[slot];
    app.map_top_obj_y[slot] += app.map_top_obj_spdy[slot];
    ++app.map_top_obj_time[slot];
  }
  if (app.map_top_obj_ptn[slot] < 0) return;
  const float x = app.map_top_obj_x[slot] - app.scr_x, y = app.map_top_obj_y[slot] - app.scr_y;
  if (app.map_top_obj_use[slot] == top_object::kCloud) return DrawCloud(game, slot, x, y);
  auto& alpha = app.map_top_obj_alpha[slot];
  // With any tint state a leaf loses 10 percent a frame, so a full one is gone after 10 frames.
  // Nothing here raises it again: leaves that come after the tint are new ones. Clouds have
  // returned above and keep their opacity.
  if (app.map_top_obj_mode >= kTintComing) alpha = std::max(alpha - 10, 0);
  draw_ptn_sub2F(game, app.map_top_obj_ptn[slot], x, y, 200, 200, 0, alpha, 100);
}

// The frame count runs on through the states: coming rises over frames 0 to 10, and going falls
// over 10 to 20. Coming at frame 5 gives 127 * 5 / 10 = 63, as does going at frame 15. Clamping
// holds the ends when the count lies outside.
int TintAlpha(const GameLib& app) {
  constexpr int kFull = 0x7F, kFrames = 10;
  const int time = app.map_top_obj_sub_time;
  switch (app.map_top_obj_mode) {
    case kTintComing: return kFull * std::clamp(time, 0, kFrames) / kFrames;
    case kTintThere: return kFull;
    case kTintGoing: return kFull * std::clamp(2 * kFrames - time, 0, kFrames) / kFrames;
    default: return 0;
  }
}

}  // namespace

void ImageEffectSet(gameSystem& game) {
  MapBloomSet(game);
  MapVignetteSet(game);
  MapDLightOn(game);
}

void map_top_obj_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.map_top_obj_use.fill(top_object::kFree);
  app.map_top_obj_ptn.fill(-1);
  app.map_top_obj_x = app.map_top_obj_y = {};
  app.map_top_obj_make_time = app.map_top_obj_type = app.map_top_obj_mode =
      app.map_top_obj_sub_time = 0;
  // Comes last, because it sets the type that was cleared just above.
  map_top_obj_chk(game);
}

void map_top_obj_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  ImageEffectSet(game);
  // The world map has leaves by default; a listed stop area then overrides the kind. The early
  // returns keep this default, and objects already in the slots are not touched.
  app.map_top_obj_on = IsOnWorldMap(game);
  if (app.map_top_obj_on != 0) app.map_top_obj_type = top_object::kLeaf;
  const int row = app.scr_hensu[var::kMap] - 1;
  if (row < 0 || row >= std::ssize(top_obj_make_area_tbl)) return;
  if (!IsListed(top_obj_make_area_tbl[row].areas, GetMapStopAreaView(game, 0))) return;
  app.map_top_obj_on = 1;
  app.map_top_obj_type = top_obj_make_area_tbl[row].kind;
}

int map_top_obj_make(gameSystem& game, int type, float x, float y, int ptn, float spdx,
                     float spdy) {
  auto& app = game.gameLibWork;
  const int slot =
      std::ranges::find(app.map_top_obj_use, top_object::kFree) - app.map_top_obj_use.begin();
  // When no slot is free the search ends at the array's end, so the index equals the limit and the
  // object is dropped.
  if (slot == kTopObjectLimit) return -1;
  app.map_top_obj_use[slot] = type;
  app.map_top_obj_x[slot] = x;
  app.map_top_obj_y[slot] = y;
  app.map_top_obj_ptn[slot] = ptn;
  app.map_top_obj_spdx[slot] = spdx;
  app.map_top_obj_spdy[slot] = spdy;
  app.map_top_obj_time[slot] = 0;
  app.map_top_obj_alpha[slot] = 100;
  return slot;
}

void map_top_obj_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Neither makes, moves nor draws, so the objects resume from the same places later.
  if (IsSceneryStill(app) || app.rireki_disp_flg != 0) return;
  // A scroll lock stops new objects, while those already there drift on.
  if (app.map_top_obj_on != 0 && !Scr_lock_chk(game)) MakeTopObjectWhenDue(game);
  if (app.map_top_obj_on == 0 && !IsOnWorldMap(game)) return;
  for (int slot = 0; slot < kTopObjectLimit; ++slot) {
    if (app.map_top_obj_use[slot] != top_object::kFree) StepTopObject(game, slot);
  }
}

void map_top_obj_ofs_add(gameSystem& game, int ofx, int ofy) {
  auto& app = game.gameLibWork;
  if (!IsOnWorldMap(game) || app.map_top_obj_on == 0 || IsSceneryStill(app)) return;
  for (int slot = 0; slot < kTopObjectLimit; ++slot) {
    // Clouds are left where they are; the shift is for leaves.
    if (app.map_top_obj_use[slot] != top_object::kLeaf) continue;
    app.map_top_obj_x[slot] += ofx;
    app.map_top_obj_y[slot] += ofy;
  }
}

void map_top_obj_wind_set(gameSystem& game, int vec) {
  auto& app = game.gameLibWork;
  const int strength = !IsOnWorldMap(game) ? 5 : app.scr_flg[flag::kRide] != ride::kOnFoot ? 8 : 4;
  // The gust blows against a sideways walk: to the right it is negative, to the left positive.
  // Other directions end it.
  app.map_top_obj_wind = vec == facing::kRight ? -strength : vec == facing::kLeft ? strength : 0;
}

void map_top_obj_draw2(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // A fully transparent tint is not drawn at all.
  if (app.map_top_obj_on == 0 || IsSceneryStill(app) || TintAlpha(app) == 0) return;
  // Over the margins of a wide screen too.
  fillRectRGB(game, -game.screen_ofx - 5, -game.screen_ofy, game.screen_width + 10,
              game.screen_height, Argb(color::kBlack, TintAlpha(app)));
}

void top_half_draw(gameSystem& game) {
  // Columns of a table row. Areas begin at the sixth number and fill the rest, so rows can differ
  // in length.
  enum Column { kFlag, kMap, kColor, kAlpha, kBlend, kAreas };
  const auto& app = game.gameLibWork;
  // The first row that fits wins, so the order of rows matters where two cover the same area. A
  // flag of -1 puts no condition on the row.
  for (const auto& row : game.top_half_area_tbl) {
    if (row[kMap] != app.scr_hensu[var::kMap] || (row[kFlag] != -1 && app.scr_flg[row[kFlag]] == 0))
      continue;
    if (!IsListed(row.subspan(kAreas), GetMapStopAreaView(game, 0))) continue;
    game.shared_data.alpha_mode = row[kBlend];
    // The map runs on under the margins of a wide display, so they are tinted too.
    const RectInt display = WholeScreen(game);
    fillRectPolyAlpha(game, display.x, display.y, display.width, display.height, row[kColor],
                      row[kAlpha]);
    // The blend mode is shared by later fills, so it has to be put back before returning.
    game.shared_data.alpha_mode = fill_blend::kNormal;
    return;
  }
}

}  // namespace cathedrion
