/*
 * Works out which part of the map a view shows and moves it after the player, a script or another
 * character. Scrolling has two stages: gctrl_scroll_map sets the target scr_now_x, scr_now_y, and
 * StepDrawnScroll then brings the drawn corner scr_x, scr_y towards it. Each view is kept in the
 * v2_ arrays; a push loads one into the fields that the functions here work on, and the matching
 * pop has to store it back. The limits come from the stop area around a point. On a map without
 * edges the player is wrapped round, and whatever is tied to them is shifted by the same distance.
 */
#include "field/map/view.h"

#include <algorithm>
#include <cstdlib>

#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/map/event_camera.h"
#include "field/map/field_frame.h"
#include "field/player/arrival.h"
#include "field/route/route_following.h"
#include "field/scenery/top_objects.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kJumpDistance = 300;  // a target further away is reached at once
// Larger than kJumpDistance, so any gap that has not been jumped already is closed in a single
// frame.
constexpr int kUnlimitedStep = 600;
constexpr int kHandOverFrames = 5;

// The scroll limits and the view's length along one axis.
struct ViewAxis {
  int min, max, length;

  // The furthest corner at which the view still ends within the limits; it is below `min` when the
  // area is shorter than the view.
  int Last() const { return max - length; }
  // In an area shorter than the view, the result depends on the corner: with limits 0 and 100 and
  // length 160, corner -5 gives 0 and corner 10 gives -60. gctrl_scroll_map lets CentreIfSmall
  // settle such a case afterwards. std::clamp must not replace this, since its bounds may not be
  // reversed.
  int Clamp(int corner) const { return corner < min ? min : std::min(corner, Last()); }
  // An area that `screen` pixels cover is shown in the middle.
  int CentreIfSmall(int corner, int screen) const {
    // With limits 0 and 100 and a screen of 160, spare is -60 and the corner -30, which leaves 30
    // pixels on either side.
    const int spare = max - min - screen;
    return spare <= 0 ? min + spare / 2 : corner;
  }
};

ViewAxis Across(const GameLib& app) {
  return {app.scr_min_x, app.scr_max_x, app.scr_put_dot_size_x};
}
ViewAxis Down(const GameLib& app) { return {app.scr_min_y, app.scr_max_y, app.scr_put_dot_size_y}; }

// What the route search learns of a wrap along one axis.
struct WrapMarks {
  bool& wrapped;
  // While this is true the first arrival is kept. Nothing in this file clears it.
  bool& noted;
  int32_t& arrival;
};

// Wraps the player's coordinate round a looping map: -1 from its start, 1 from its end, else 0.
int WrapPlayer(const GameLib& app, const ViewAxis& axis, int tap, WrapMarks marks, int& position) {
  // The two bands at the ends show the same part of the map, so a jump skips the length between
  // them. With limits 0 and 1000 and a band of 100, jump is 800: position 95 goes to 895, and 900
  // goes to 102.
  const int jump = axis.max - axis.min - 2 * MapLoopAreaSize;
  const int band = axis.min + MapLoopAreaSize;
  // Standing exactly on the band counts only after an earlier wrap was noted and while a tap
  // target elsewhere is pending.
  if (position < band || (position == band && marks.noted && tap != -1 && tap != position)) {
    position += jump;
    if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kTap) {
      marks.wrapped = true;
      // The arrival is rounded down to the corner of its cell, and only the first one is stored.
      if (!std::exchange(marks.noted, true)) marks.arrival = position / kCellSize * kCellSize;
    }
    return -1;
  }
  if (position >= axis.max - MapLoopAreaSize && (tap == -1 || tap >= position)) {
    // The 2 extra pixels put the player clear of the starting band, so the next call does not wrap
    // them back.
    position -= jump - 2;
    return 1;
  }
  return 0;
}

void CarryOverSeam(gameSystem& game, int edges, int x, int y) {
  auto& app = game.gameLibWork;
  // The shift has to be taken before the player is moved below, because it is the distance from
  // the old place to the new one.
  const int shift_x = x - app.gchr_x[app.plyIdx], shift_y = y - app.gchr_y[app.plyIdx];
  const int steering = app.sys_save[sys::kMoveKeyMode];
  map_top_obj_ofs_add(game, shift_x, shift_y);
  // The bitwise and is -1 only when both coordinates are -1, so this skips the shift just when no
  // target is set. Otherwise the target keeps its distance from the player.
  if (steering == move_key_mode::kSimpleTap && (app.ply_next_pos_x & app.ply_next_pos_y) != -1) {
    app.ply_next_pos_x += shift_x;
    app.ply_next_pos_y += shift_y;
    app.ply_next_pos_disp_x += shift_x;
    app.ply_next_pos_disp_y += shift_y;
  }
  gctrl_chara_worp(game, app.plyIdx, x, y, app.gchr_muki[app.plyIdx]);
  if (steering == move_key_mode::kTap) route_search_loop(game, edges, MapLoopAreaSize);
}

// A held view is kept only within the limit that it is moving towards.
int HeldCorner(const ViewAxis& axis, int now, int held, bool limited) {
  if (!limited || held == now) return held;
  // A view that starts beyond a limit is not snapped back. With Last() at 500, a move from 600 to
  // 550 gives 550, since only `min` is checked on the way down.
  return held > now ? std::min(held, axis.Last()) : std::max(held, axis.min);
}

// Moves a corner just enough to bring `position` within half a cell of the centre.
int PulledCorner(const ViewAxis& axis, int corner, int position) {
  const int offset = position - (corner + axis.length / 2);
  // Only the part of the offset beyond half a cell moves the corner: an offset of kHalfCell + 3
  // moves it by 3, a smaller one than kHalfCell not at all.
  return corner + offset - std::clamp(offset, -kHalfCell, kHalfCell);
}

int PulledDrawnCorner(const ViewAxis& axis, int corner, int position) {
  const int pulled = PulledCorner(axis, corner, position);
  if (pulled == corner) return corner;
  // Moving forward is checked against the end alone, moving back against both limits. A corner
  // that needs no move is returned as it is, even outside them.
  return pulled > corner ? std::min(pulled, axis.Last()) : axis.Clamp(pulled);
}

int CentredCorner(const ViewAxis& axis, int position, int size, bool limited) {
  // Puts the middle of something `size` long in the middle of the view: position 500, size 20 and
  // length 320 give 350, and both middles are at 510.
  const int corner = position - (axis.length - size) / 2;
  return limited ? axis.Clamp(corner) : corner;
}

int FollowSpeed(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kViewLocked] != 0 || app.move_chr_cnt > 0 || IsViewMove(game))
    return kUnlimitedStep;
  // The pixels that a walker covers in a frame when a cell takes cel_move_cnt frames, so the view
  // keeps pace with them.
  const int step = SafeDiv(kCellSize, game.cel_move_cnt);
  const bool walks_freely = app.worpWalk == 0 && !Scr_lock_chk(game) && app.pshChr == -1;
  const bool fast = speed_max_chk(game) || app.scr_flg[flag::kRide] != ride::kOnFoot ||
                    (app.gchr_flg[app.plyIdx] & chr_bit::kShoved);
  return walks_freely && fast ? 2 * step : step;
}

void BindView(GameLib& app, int idx, int chr, Pos2Int offset, Pos2Int cells, Pos2Int pixels) {
  // The characters followed by the two views are stored in neighbouring variables, so idx has to
  // be 0 or 1.
  app.scr_hensu[var::kViewCharacter + idx] = chr;
  app.v2_scr_ofs_x[idx] = offset.x;
  app.v2_scr_ofs_y[idx] = offset.y;
  app.v2_scr_put_size_x[idx] = cells.x;
  app.v2_scr_put_size_y[idx] = cells.y;
  app.v2_scr_put_dot_size_x[idx] = pixels.x;
  app.v2_scr_put_dot_size_y[idx] = pixels.y;
}

void PutViewOn(GameLib& app, int idx, int chr) {
  // The corner is put on the character itself, not centred; following it is left to the scroll
  // functions. A number out of range leaves the corner as it was.
  if (chr < 0 || chr >= std::ssize(app.gchr_x)) return;
  app.v2_scr_x[idx] = app.gchr_x[chr];
  app.v2_scr_y[idx] = app.gchr_y[chr];
}

// Hands each field of the view in force to `visit` with its twin kept for view `idx`.
template <typename Visit>
void ForEachViewField(GameLib& app, int idx, Visit visit) {
  // Push and pop both run through this list, so a field added for one direction is carried in the
  // other too. The target corner and the mini map's corner are not in it.
  visit(app.scr_x, app.v2_scr_x[idx]);
  visit(app.scr_y, app.v2_scr_y[idx]);
  visit(app.scr_min_x, app.v2_scr_min_x[idx]);
  visit(app.scr_min_y, app.v2_scr_min_y[idx]);
  visit(app.scr_max_x, app.v2_scr_max_x[idx]);
  visit(app.scr_max_y, app.v2_scr_max_y[idx]);
  visit(app.scr_put_size_x, app.v2_scr_put_size_x[idx]);
  visit(app.scr_put_size_y, app.v2_scr_put_size_y[idx]);
  visit(app.scr_put_dot_size_x, app.v2_scr_put_dot_size_x[idx]);
  visit(app.scr_put_dot_size_y, app.v2_scr_put_dot_size_y[idx]);
  visit(app.scr_ofs_x, app.v2_scr_ofs_x[idx]);
  visit(app.scr_ofs_y, app.v2_scr_ofs_y[idx]);
}

}  // namespace

// Loads the kept view into the fields in force. Changes made there are lost unless v2_scr_pop
// stores them before the next push.
void v2_scr_push(gameSystem& game, int idx) {
  ForEachViewField(game.gameLibWork, idx, [](auto& now, const auto& kept) { now = kept; });
}

void v2_scr_pop(gameSystem& game, int idx) {
  ForEachViewField(game.gameLibWork, idx, [](const auto& now, auto& kept) { kept = now; });
}

void gctrl_v2_scr_push(gameSystem& game, int idx) {
  auto& app = game.gameLibWork;
  v2_scr_push(game, idx);
  // Between push and pop the kept corner serves as the scroll target, and the drawn corner starts
  // at 0.
  app.scr_now_x = std::exchange(app.scr_x, 0);
  app.scr_now_y = std::exchange(app.scr_y, 0);
}

void gctrl_v2_scr_pop(gameSystem& game, int idx) {
  auto& app = game.gameLibWork;
  v2_scr_pop(game, idx);
  // The general pop has just stored the drawn corner here, so the target has to be written after
  // it to be what is kept.
  app.v2_scr_x[idx] = app.scr_now_x;
  app.v2_scr_y[idx] = app.scr_now_y;
}

void v2_scr_cnt_set(gameSystem& game, int cnt) {
  // Only the lowest bit counts: 1 switches the second view on, while 0 and 2 leave a single one.
  game.gameLibWork.scr_hensu[var::kViewMode] = cnt & 1;
}

void v2_scr_data_set(gameSystem& game, int idx, int chr, int ofs_x, int ofs_y, int put_x,
                     int put_y) {
  auto& app = game.gameLibWork;
  BindView(app, idx, chr, {ofs_x, ofs_y}, {put_x, put_y}, {put_x * kCellSize, put_y * kCellSize});
  PutViewOn(app, idx, chr);
}

void gctrl_v2_scr_data_set(gameSystem& game, int idx, int chr, int ofs_x, int ofs_y, int put_x,
                           int put_y, int put_dot_x, int put_dot_y) {
  auto& app = game.gameLibWork;
  // A player who arrives at an entry keeps the binding and sizes of the view, and only its corner
  // is set; a continued saved game sets up everything.
  if (app.map_continue_flg != 0 ||
      !(app.scr_hensu[var::kPlayerStatus] & player_status::kArrivesAtEntry)) {
    BindView(app, idx, chr, {ofs_x, ofs_y}, {put_x, put_y}, {put_dot_x, put_dot_y});
  }
  PutViewOn(app, idx, chr);
}

void v2_scr_stop_set(gameSystem& game, int idx, int min_x, int min_y, int max_x, int max_y) {
  auto& app = game.gameLibWork;
  const int lacking = app.map_put_size_x * kCellSize - (max_x - min_x);
  app.map_stop_err_flg = 0;
  app.map_stop_err_ofx = 0;
  // Limits that are all 0 mean no area and raise no flag. Only the width is compared: an area 90
  // pixels too narrow gives an offset of 45.
  if ((min_x | min_y | max_x | max_y) != 0 && lacking > 0) {
    app.map_stop_err_flg = min_x != 0 ? 1 : 2;
    app.map_stop_err_sizex = CellsToCover(game.screen_width);
    app.map_stop_err_ofx = lacking / 2;
  }
  gctrl_v2_scr_stop_set(game, idx, min_x, min_y, max_x, max_y);
}

void gctrl_v2_scr_stop_set(gameSystem& game, int idx, int min_x, int min_y, int max_x, int max_y) {
  auto& app = game.gameLibWork;
  app.v2_scr_min_x[idx] = min_x;
  app.v2_scr_min_y[idx] = min_y;
  app.v2_scr_max_x[idx] = max_x;
  app.v2_scr_max_y[idx] = max_y;
}

void gctrl_map_stop_set(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  const int area = map_stop_area_chk2(game, static_cast<int16_t>(x), static_cast<int16_t>(y));
  // Outside all areas the index is 0 as well, so it does not tell area 0 from none; the limits do,
  // as they then span the whole map.
  app.scr_stop_idx = std::max(area, 0);
  app.scr_min_x = area < 0 ? 0 : app.scr_stop[area][0];
  app.scr_min_y = area < 0 ? 0 : app.scr_stop[area][1];
  app.scr_max_x = area < 0 ? app.map_size_x * kCellSize : app.scr_stop[area][2];
  app.scr_max_y = area < 0 ? app.map_size_y * kCellSize : app.scr_stop[area][3];
}

int map_stop_area_chk2(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  for (int area = 0; area < app.scr_stop_cnt; ++area) {
    const auto [left, top, right, bottom] = app.scr_stop[area];
    // Right and bottom are exclusive, so areas that touch do not share a pixel. Where areas
    // overlap, the first in the table wins.
    if (x >= left && x < right && y >= top && y < bottom) return area;
  }
  return -1;
}

// Returns the sides at which the player wraps, with the view's corner and the player's new place
// in the reference arguments. It does not move the player; the caller has to, as gctrl_scroll_map
// does. It does write the wrap marks in the game object.
int GetPlayerScrollPointer(gameSystem& game, int& wscr_x, int& wscr_y, int& wpos_x, int& wpos_y,
                           int xpos, int ypos, int ssizex, int ssizey, bool isScrlMap) {
  const auto& app = game.gameLibWork;
  const ViewAxis across = Across(app), down = Down(app);
  wscr_x = xpos - across.length / 2 + kHalfCell;
  wscr_y = ypos - down.length / 2 + kHalfCell;
  wpos_x = app.gchr_x[app.plyIdx];
  wpos_y = app.gchr_y[app.plyIdx];

  int edges = 0;
  if (app.scr_loop_flg != 0) {
    // Each axis is wrapped by itself, so crossing a corner of the map sets two bits.
    const int side =
        WrapPlayer(app, across, app.ply_next_pos_x,
                   {game.m_IsMapLoopH, game.m_IsMapLoopAfterH, game.m_MapLoopAfterPosX}, wpos_x);
    const int end =
        WrapPlayer(app, down, app.ply_next_pos_y,
                   {game.m_IsMapLoopV, game.m_IsMapLoopAfterV, game.m_MapLoopAfterPosY}, wpos_y);
    if (side != 0) edges |= side < 0 ? wrapped_from::kLeft : wrapped_from::kRight;
    if (end != 0) edges |= end < 0 ? wrapped_from::kTop : wrapped_from::kBottom;
  } else if (app.scr_flg[flag::kScrollState] == 0) {
    // A looping map skips this, since its view may run past the limits.
    wscr_x = across.Clamp(wscr_x);
    wscr_y = down.Clamp(wscr_y);
  }
  // gctrl_scroll_map passes true and centres a small area itself, so that it can leave this out
  // during a view move.
  if (!isScrlMap) {
    wscr_x = across.CentreIfSmall(wscr_x, ssizex);
    wscr_y = down.CentreIfSmall(wscr_y, ssizey);
  }
  return edges;
}

void gctrl_scroll_map(gameSystem& game, int xpos, int ypos, int /*sofsx*/, int /*sofsy*/,
                      int ssizex, int ssizey, int mode) {
  auto& app = game.gameLibWork;
  const int old_x = app.scr_now_x;
  // A mode other than 0 makes the view follow the position even while a script holds it.
  if (mode != 0 || !IsViewScroll(game)) {
    int x = 0, y = 0;
    const int edges = GetPlayerScrollPointer(game, app.scr_now_x, app.scr_now_y, x, y, xpos, ypos,
                                             ssizex, ssizey, true);
    if (edges != 0) CarryOverSeam(game, edges, x, y);
  } else {
    app.scr_now_x = HeldCorner(Across(app), app.scr_now_x, app.view_x, IsScrollStop(game));
    app.scr_now_y = HeldCorner(Down(app), app.scr_now_y, app.view_y, IsScrollStop(game));
  }
  if (!IsViewMove(game)) {
    app.scr_now_x = Across(app).CentreIfSmall(app.scr_now_x, ssizex);
    app.scr_now_y = Down(app).CentreIfSmall(app.scr_now_y, ssizey);
  }
  // The stored flag is one more than the value handed on, which leaves 0 for no wind. Only a
  // sideways move of the target sets it off.
  if (app.map_top_obj_wind_flg > 0 && app.scr_now_x != old_x)
    map_top_obj_wind_set(game, app.map_top_obj_wind_flg - 1);
  // Without this, gctrl_scr_map_write may skip its passes and the new position would not be drawn.
  app.map_rewrite_flg = 1;
}

void StepDrawnScroll(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int gap_x = app.scr_now_x - app.scr_x, gap_y = app.scr_now_y - app.scr_y;
  if (app.next_sroll_init != 0 || app.scr_x == kViewUnplaced || std::abs(gap_x) > kJumpDistance ||
      std::abs(gap_y) > kJumpDistance) {
    // Only a positive count runs down; a negative one makes the view jump in every frame.
    if (app.next_sroll_init > 0) --app.next_sroll_init;
    app.scr_x = app.scr_now_x;
    app.scr_y = app.scr_now_y;
    return;
  }
  const int step = FollowSpeed(game);
  // The last step is cut to the gap, so the corner does not overshoot: with step 8, a gap of 100
  // gives 8 and a gap of 5 gives 5.
  app.scr_x += std::clamp(gap_x, -step, step);
  app.scr_y += std::clamp(gap_y, -step, step);
}

bool IsViewScroll(gameSystem& game) {
  return game.gameLibWork.scr_flg[flag::kViewLocked] != 0 || IsViewMove(game) ||
         IsMoveViewPosition(game);
}

bool IsScrollStop(gameSystem& game) {
  return game.gameLibWork.scr_flg[flag::kScrollState] == 0 && !IsViewMove(game);
}

void gctrl_scroll_base_pos_get(gameSystem& game, int xpos, int ypos) {
  auto& app = game.gameLibWork;
  const auto pull = [&](const ViewAxis& axis, int corner, int position) {
    // Moves the target, not the drawn corner, so the view still glides there. The limits are
    // dropped on a looping map.
    return HeldCorner(axis, corner, PulledCorner(axis, corner, position), app.scr_loop_flg == 0);
  };
  app.scr_now_x = pull(Across(app), app.scr_now_x, xpos);
  app.scr_now_y = pull(Down(app), app.scr_now_y, ypos);
}

void scroll_base_pos_get(gameSystem& game, int xpos, int ypos) {
  auto& app = game.gameLibWork;
  // The drawn corner moves at once here, without StepDrawnScroll, and the mini map's corner is
  // kept equal to it.
  app.scr_x = PulledDrawnCorner(Across(app), app.scr_x, xpos);
  app.scr_y = PulledDrawnCorner(Down(app), app.scr_y, ypos);
  app.mini_scr_x = app.scr_x;
  app.mini_scr_y = app.scr_y;
}

int scroll_base_x_get(gameSystem& game, int pos, int siz) {
  const auto& app = game.gameLibWork;
  // A scroll state other than 0 lifts the limits; gctrl_scroll_base_x_get applies them regardless.
  return CentredCorner(Across(app), pos, siz, app.scr_flg[flag::kScrollState] == 0);
}

int scroll_base_y_get(gameSystem& game, int pos, int siz) {
  const auto& app = game.gameLibWork;
  return CentredCorner(Down(app), pos, siz, app.scr_flg[flag::kScrollState] == 0);
}

int gctrl_scroll_base_x_get(gameSystem& game, int pos, int siz) {
  return CentredCorner(Across(game.gameLibWork), pos, siz, true);
}

int gctrl_scroll_base_y_get(gameSystem& game, int pos, int siz) {
  return CentredCorner(Down(game.gameLibWork), pos, siz, true);
}

void gctrl_char_view_change(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The limits have to be set first, because the pull below is held within them.
  gctrl_map_stop_set(game, app.gchr_x[num], app.gchr_y[num]);
  app.next_sroll_init += kHandOverFrames;
  // With a single view this comes before the lookup, which then finds `num` in view 0. With two
  // views, a character that neither follows changes the limits in force but no kept view.
  if (app.scr_hensu[var::kViewMode] == 0) app.scr_hensu[var::kViewCharacter] = num;
  const int view = gctrl_v2_chr_view_chk(game, num);
  if (view < 0) return;
  gctrl_scroll_base_pos_get(game, app.gchr_x[num], app.gchr_y[num]);
  app.v2_scr_x[view] = app.scr_now_x;
  app.v2_scr_y[view] = app.scr_now_y;
  gctrl_v2_scr_stop_set(game, view, app.scr_min_x, app.scr_min_y, app.scr_max_x, app.scr_max_y);
}

void char_view_change(gameSystem& game, int num) { gctrl_char_view_change(game, num); }

int LastView(gameSystem& game) { return game.gameLibWork.scr_hensu[var::kViewMode] != 0; }

int gctrl_v2_chr_view_chk(gameSystem& game, int chr) {
  for (int view = 0; view <= LastView(game); ++view) {
    // When both views follow the character, the first is returned. The second variable is read
    // only while the second view is on.
    if (game.gameLibWork.scr_hensu[var::kViewCharacter + view] == chr) return view;
  }
  return -1;
}

int v2_chr_view_chk(gameSystem& game, int chr) { return gctrl_v2_chr_view_chk(game, chr); }

int gctrl_v2_chr_view_idx_get(gameSystem& game, int chr) {
  const auto& app = game.gameLibWork;
  // Answers 0 for a character that no view follows, and does not ask whether the second view is
  // on; gctrl_v2_chr_view_chk does both.
  return chr == app.scr_hensu[var::kViewCharacter + 1] && chr != app.scr_hensu[var::kViewCharacter];
}

int gctrl_v2_chr_view_idx_area_get(gameSystem& game, int chr) {
  const auto& app = game.gameLibWork;
  for (int view = 0; view <= LastView(game); ++view) {
    const int x = app.gchr_x[chr] - app.v2_scr_x[view], y = app.gchr_y[chr] - app.v2_scr_y[view];
    // The test reaches one cell past the left and top edges but not past the right and bottom
    // ones. It uses the kept corners, not the one in force.
    if (x + app.gchr_atr_size_x[chr] > -kCellSize && x < app.v2_scr_put_dot_size_x[view] &&
        y + app.gchr_atr_size_y[chr] > -kCellSize && y < app.v2_scr_put_dot_size_y[view]) {
      return view;
    }
  }
  return -1;
}

int v2_chr_view_idx_area_get(gameSystem& game, int chr) {
  return gctrl_v2_chr_view_idx_area_get(game, chr);
}

bool speed_max_chk(gameSystem& game) { return game.gameLibWork.sys_save[sys::kFastWalk] != 0; }

void chara_worp(gameSystem& game, int chipx, int chipy, int muki) {
  auto& app = game.gameLibWork;
  constexpr int kJustArrived = 16;
  if (app.scr_hensu[var::kFieldWork] == 0) app.q_save_flg = true;
  // While the transition is closing, the destination is only stored and the player stays where
  // they are; a second call in that time replaces it.
  if (app.efe_wait_pha == warp_transition::kClosing) {
    app.efe_wait_worp_x = chipx;
    app.efe_wait_worp_y = chipy;
    app.efe_wait_worp_muki = muki;
    return;
  }
  // The player has to be moved before the steps below, which start from the new place.
  gctrl_chara_worp(game, app.plyIdx, chipx, chipy, muki);
  ply_next_pos_init(game);
  fairy_init(game);
  app.scr_flg[flag::kMapLoadState] = kJustArrived;
}

void scroll_map(gameSystem& game, int xpos, int ypos) {
  auto& app = game.gameLibWork;
  app.map_rewrite_flg = 1;
  if (app.scr_loop_flg == 0) return scroll_base_pos_get(game, xpos, ypos);

  const auto follow = [](const ViewAxis& axis, int32_t& corner, int position) {
    constexpr int kBand = 6 * kCellSize;
    // Wrapping lands between the two bands, so it does not bounce back. With limits giving corners
    // 0 to 2000 and a band of 300, jump is 1400: corner 290 goes to 1690, and 1710 goes to 310.
    // The corners have to span more than two bands for this to work.
    const int jump = axis.Last() - axis.min - 2 * kBand;
    corner = PulledCorner(axis, corner, position);
    const int shift = corner < axis.min + kBand ? jump : corner > axis.Last() - kBand ? -jump : 0;
    corner += shift;
    return shift;
  };
  const int shift_x = follow(Across(app), app.scr_x, xpos);
  const int shift_y = follow(Down(app), app.scr_y, ypos);
  if (shift_x == 0 && shift_y == 0) return;
  // The player is shifted by as much as the corner, so they stay at the same place on the screen.
  gctrl_chara_worp(game, app.plyIdx, app.gchr_x[app.plyIdx] + shift_x,
                   app.gchr_y[app.plyIdx] + shift_y, app.gchr_muki[app.plyIdx]);
}

}  // namespace cathedrion
