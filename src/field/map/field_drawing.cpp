/*
 * Draws the field in its one or two views, back to front. For each view the followed character is
 * chosen, the view state is pushed, the map is scrolled to that character, the layers are drawn
 * and the state is popped again. Characters that stand upright are gathered and sorted by their y,
 * so that those further down the screen cover those behind them. The mini map, the divider and the
 * last top objects follow once the views have been flushed.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "effects/image_effects.h"
#include "field/characters/cells.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/drawing.h"
#include "field/characters/record.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "field/map/tile_drawing.h"
#include "field/map/view.h"
#include "field/scenery/lights.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/top_objects.h"
#include "pictures/field_marks.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Entries below this are character numbers, and 9999 to 10002 are followers 0 to 3, so one table
// can sort both.
constexpr int kFirstFollowerEntry = 9999;  // in `chr_sort_tbl`
constexpr int kNoWayThere = 9999;          // in `ply_next_talk_id`
constexpr int kMiniMapLingers = 2;
// Kinds of event during which the mini map stays.
constexpr std::array kEventsWithMiniMap = {26, 27, 40, 41};
// Types of character that lie flat, under all that walk.
constexpr std::array kFlatCharacterTypes = {char_type::kTrigger, char_type::kAirTrigger,
                                            char_type::kLandmark, char_type::kScenery};

// Collects in `chr_sort_tbl` those who are drawn from back to front.
class DepthOrder {
 public:
  explicit DepthOrder(gameSystem& game) : game_(game), app_(game.gameLibWork) {
    // The table is shared state in the game's work area, so one `DepthOrder` must be finished
    // before another begins.
    app_.chr_sort_tbl = {};
  }

  void Add(int entry) { app_.chr_sort_tbl[count_++] = entry; }

  // With `only_in_view` each follower is tested against the view by itself. Without it they are
  // taken along unseen, because the player was already found to be in view.
  void AddFollowers(bool only_in_view) {
    if (app_.scr_flg[flag::kFairiesShown] == 0) return;
    // Followers go in from last to first, so at equal height the first one is drawn last and lies
    // on top.
    for (int follower = 3; follower >= 0; --follower) {
      if (app_.fairy_narabi[follower] < 0) continue;
      if (only_in_view &&
          !chk_scr_area(game_, app_.plyIdx, app_.fairy_x[follower], app_.fairy_y[follower], 0))
        continue;
      Add(kFirstFollowerEntry + follower);
    }
  }

  void Draw() {
    const auto entries = std::span(app_.chr_sort_tbl).first(count_);
    // The sort has to be stable: entries with the same y keep the order in which they were added,
    // which settles who covers whom.
    std::ranges::stable_sort(entries, {}, [&](int entry) -> int {
      return entry < kFirstFollowerEntry ? app_.gchr_y[entry]
                                         : app_.fairy_y[entry - kFirstFollowerEntry];
    });
    for (const int entry : entries) {
      if (entry < kFirstFollowerEntry) {
        gchr_disp(game_, entry);
      } else {
        fairy_draw(game_, entry - kFirstFollowerEntry);
      }
    }
  }

 private:
  gameSystem& game_;
  GameLib& app_;
  int count_ = 0;
};

bool IsDrawnWithTheRest(gameSystem& game, int num) {
  const auto& app = game.gameLibWork;
  // On the airship the player is left out here, and `char_disp` then adds the followers by their
  // own positions.
  if (num == app.plyIdx && app.scr_flg[flag::kRide] == ride::kAirship) return false;
  return gchr_chk_life(game, num) && chk_scr_area(game, num, app.gchr_x[num], app.gchr_y[num], 0) &&
         app.gchr_char_type[num] != char_type::kGround && !IsTopDispChar(game, num);
}

bool StandsUpright(const GameLib& app, int num) {
  // The division drops the remainder, so this accepts widths from one cell up to just under two.
  // Anything narrower or wider does not count as upright.
  return app.gchr_atr_size_x[num] / kCellSize == 1 &&
         !IsListed(kFlatCharacterTypes, app.gchr_char_type[num]);
}

void DrawTapMarker(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.ply_next_pos_disp_x < 0 || app.ply_next_pos_disp_y < 0 ||
      app.ply_next_talk_id == kNoWayThere)
    return;
  // The angle runs from 0 to 180 degrees over 91 ticks, so the sine never turns the pulse
  // downwards: alpha is 40 at tick 0, about 101 at tick 45 and 40 again at tick 90.
  const int alpha =
      40 + static_cast<int>(61 * std::sin(app.sysTim % 91 * 2 * engine::kDegreesToRadians));
  draw_ptn_sub2(game, ptn::kTapMarker,
                app.ply_next_pos_disp_x + app.map_stop_err_ofx - app.scr_x - game.screen_ofx + 4,
                app.ply_next_pos_disp_y - app.scr_y - game.screen_ofy + 32, 100, 100, 0, alpha,
                100);
}

// The order of the calls is the depth order: the flat `char_disp_sub2` pass lies between the base
// and the lower map pass, while the crossings and the upper pass cover what `char_disp` has drawn.
void DrawLayers(gameSystem& game, int x, int y) {
  gctrl_scr_map_write(game, x, y, map_pass::kBase);
  char_disp_sub2(game);
  gctrl_scr_map_write(game, x, y, map_pass::kLower);
  DrawImageEffects(game);
  char_disp(game);
  gctrl_scr_map_write(game, x, y, map_pass::kCrossings);
  gctrl_scr_map_write(game, x, y, map_pass::kUpper);
  char_disp_sub(game);
  DrawTapMarker(game);
  map_top_obj_chk(game);
  map_top_obj_draw(game);
  top_draw_chr_disp(game);
}

// Each call pushes a view, and the caller must pop the same view when it is done. A followed
// number outside the character arrays falls back to the player.
void SelectView(gameSystem& game, int view) {
  auto& app = game.gameLibWork;
  const int followed = app.scr_hensu[var::kViewCharacter + view];
  app.v2_scr_chr = followed >= 0 && followed < std::ssize(app.gchr_x) ? followed : app.plyIdx;
  v2_scr_push(game, view);
}

void FollowCharacter(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The views share the screen width equally: with a last view of 1, each gets half.
  gctrl_scroll_map(game, app.gchr_x[app.v2_scr_chr], app.gchr_y[app.v2_scr_chr], 0, 0,
                   game.screen_width / (LastView(game) + 1), game.screen_height, 0);
}

void DrawView(gameSystem& game, int view) {
  auto& app = game.gameLibWork;
  SelectView(game, view);
  const bool zoomed = IsMapZoomed(game);
  // Clipping is off while a zoomed view is drawn and must be switched on again before the next
  // one.
  if (zoomed) game.clip_enable_flg = false;
  FollowCharacter(game);
  if (app.scr_flg[flag::kScreenCover] != 0 || app.menuBackDrawFlg) {
    // A layer with nothing in it would be skipped.
    setColor(game, color::kBlack);
    fillRect(game, 0, 0, 1, 1);
  } else {
    DrawLayers(game, app.v2_scr_ofs_x[view], app.v2_scr_ofs_y[view]);
  }
  if (zoomed) game.clip_enable_flg = true;
  v2_scr_pop(game, view);
}

bool IsMiniMapWanted(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool covered =
      app.gamPha == Phase::kField && (app.mnuFlg != 0 || app.scr_flg[flag::kScreenTint] != 0);
  if (app.gamPha == Phase::kWarpMenu || covered || app.scr_hensu[var::kShopRequest] != 0)
    return false;
  // `Scr_lock_chk` is more than a question: it can also change the script lock bit in the window
  // flags. The listed event kinds show the map even while the player is held.
  return (!Scr_lock_chk(game) && app.scr_msg_wait == 0) ||
         IsListed(kEventsWithMiniMap, app.scr_hensu[var::kEventKind]);
}

// With a split screen the mini map is drawn only in views that follow the player, and the result
// tells whether any of them drew it.
bool DrawMiniMapOfPlayer(gameSystem& game) {
  if (LastView(game) == 0) return mini_map_draw(game) != 0;
  bool drawn = false;
  for (int view = LastView(game); view >= 0; --view) {
    SelectView(game, view);
    if (game.gameLibWork.v2_scr_chr == game.gameLibWork.plyIdx && mini_map_draw(game) != 0)
      drawn = true;
    v2_scr_pop(game, view);
  }
  return drawn;
}

void DrawMiniMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsMiniMapWanted(game) && DrawMiniMapOfPlayer(game)) {
    // Once the map is no longer wanted, the counter of 2 lets it be drawn for two more frames,
    // going to 1 and then 0.
    app.mini_map_draw_time = std::max<int>(app.mini_map_draw_time, kMiniMapLingers);
  } else if (app.mini_map_draw_time != 0) {
    mini_map_draw(game);
    --app.mini_map_draw_time;
  }
}

void DrawViewDivider(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (LastView(game) == 0) return;
  // The views are placed on the display, whose left edge lies a margin left of the design screen.
  setColor(game, color::kWhite);
  // The line is two wide and starts one before the second view's edge, so it straddles the border.
  fillRect(game, app.v2_scr_ofs_x[1] - game.screen_ofx - 1, app.v2_scr_ofs_y[1] - game.screen_ofy,
           2, app.v2_scr_put_dot_size_y[1]);
}

void BlackOutBeyondLimits(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int x = app.scr_ofs_x - game.screen_ofx, y = app.scr_ofs_y - game.screen_ofy;
  const int width = app.scr_put_dot_size_x, height = app.scr_put_dot_size_y;
  // These are the limits measured from the view's corner. With a corner at 100, a width of 480 and
  // limits of 148 and 500, the left strip is 48 wide, and the right one starts at 400 and is 80
  // wide.
  const int right = app.scr_max_x - app.scr_x, bottom = app.scr_max_y - app.scr_y;
  setColor(game, color::kBlack);
  if (app.scr_min_x > app.scr_x) fillRect(game, x, y, app.scr_min_x - app.scr_x, height);
  if (app.scr_min_y > app.scr_y) fillRect(game, x, y, width, app.scr_min_y - app.scr_y);
  if (right < width) fillRect(game, x + right, y, width - right, height);
  if (bottom < height) fillRect(game, x, y + bottom, width, height - bottom);
}

// A view kept to the columns of a stop area narrower than itself. The corner and the view's place
// on the screen move together, so every cell and character stays where it was; what the narrowed
// view leaves out is blacked out once the view is whole again.
class NarrowedView {
 public:
  explicit NarrowedView(GameLib& app) : app_(app) {
    const int area = app.scr_max_x - app.scr_min_x;
    if (app.scr_x == kViewUnplaced || area >= app.scr_put_dot_size_x) return;
    // A view 480 wide at 100 with an area from 148 to 548 shifts by 48 and becomes 400 wide, which
    // fits the area exactly. The upper bound, 80 here, keeps the narrowed view inside the original
    // one.
    shift_ = std::clamp(app.scr_min_x - app.scr_x, 0, app.scr_put_dot_size_x - area);
    put_size_ = std::exchange(app.scr_put_size_x, CellsToCover(area));
    put_dots_ = std::exchange(app.scr_put_dot_size_x, area);
    Shift(shift_);
  }
  // A copy would undo the same shift a second time when it is destroyed.
  NarrowedView(const NarrowedView&) = delete;
  NarrowedView& operator=(const NarrowedView&) = delete;
  ~NarrowedView() {
    // A negative width means that the constructor left the view alone, so there is nothing to
    // restore.
    if (put_dots_ < 0) return;
    Shift(-shift_);
    app_.scr_put_size_x = put_size_;
    app_.scr_put_dot_size_x = put_dots_;
  }

 private:
  void Shift(int by) {
    app_.scr_x += by;
    app_.scr_now_x += by;
    app_.scr_ofs_x += by;
  }

  GameLib& app_;
  int shift_ = 0;
  int put_size_ = 0;
  int put_dots_ = -1;
};

}  // namespace

void gctrl_v2_ctrl_draw(gameSystem& game) {
  // Cleared once for all views, before the first of them is drawn.
  game.gameLibWork.top_draw_cnt = 0;
  for (int view = 0; view <= LastView(game); ++view) DrawView(game, view);
  game.isMapLigthFlash = CheckCameraMapLightCtrl(game);
  req_flush(game);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
  DrawMiniMap(game);
  DrawViewDivider(game);
  map_top_obj_draw2(game);
  top_half_draw(game);
}

void v2_ctrl_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int view = LastView(game); view >= 0; --view) {
    SelectView(game, view);
    FollowCharacter(game);
    {
      // The block ends the narrowing before `BlackOutBeyondLimits` runs, which needs the full
      // width to find the strips to cover.
      const NarrowedView narrowed(app);
      gctrl_scr_map_write(game, app.scr_ofs_x, app.scr_ofs_y, map_pass::kBase);
      char_disp(game);
      gctrl_scr_map_write(game, app.scr_ofs_x, app.scr_ofs_y, map_pass::kCrossings);
    }
    BlackOutBeyondLimits(game);
    gctrl_v2_scr_pop(game, view);
  }
  DrawViewDivider(game);
}

void char_disp(gameSystem& game) {
  auto& app = game.gameLibWork;
  DepthOrder order(game);
  // The loop counts down, so with several neighbours the one with the lowest number is kept, and
  // -1 remains when there is none.
  game.gchr_rinsetu_idx = -1;
  for (int num = app.eveChrCnt - 1; num >= 0; --num) {
    if (!IsDrawnWithTheRest(game, num)) {
      if (num == app.plyIdx) order.AddFollowers(true);
      continue;
    }
    const bool talks = app.gchr_spc_type[num] == 1 || app.gchr_spc_type[num] == 2;
    if (talks && rinsetu_chk(game, num, kCellSize)) game.gchr_rinsetu_idx = num;
    if (!StandsUpright(app, num)) {
      // Drawn at once, and so beneath everyone who waits in `order` for the sorted pass.
      gchr_disp(game, num);
      continue;
    }
    // Adding the followers before the player puts them under the player at equal height.
    if (num == app.plyIdx) order.AddFollowers(false);
    order.Add(num);
  }
  order.Draw();
  EscapePosChgChk(game);
}

}  // namespace cathedrion
