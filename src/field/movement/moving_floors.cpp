/*
 * Runs the lifts that go to and fro between two ends, carries whoever stands on them, and tells
 * which lift a character is over. Setting up a lift stores its table row in gchr_think_val, its
 * waiting time in gchr_think_cnt and the end it heads for, in pixels, in gchr_bef_x or gchr_bef_y.
 * RunLift waits or asks gctrl_gchr_move for a step, which calls back here to carry the riders and
 * then to turn the lift at its end. A floor without a row is listed as a fixed floor instead.
 */
#include "field/movement/moving_floors.h"

#include <algorithm>
#include <span>

#include "data/map_tables.h"
#include "data/table_types.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/floor_tables.h"
#include "field/movement/movement.h"
#include "field/player/actions.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kNoLiftFlag = 999;

// What the `path` of a lift's row holds.
enum LiftPath { kAxis, kFirstEnd, kSecondEnd };

// An odd value means up and down, an even one left and right.
bool RunsVertically(const GDAT::MovingFloor& row) { return row.path[kAxis] & 1; }

// Matches the map and the running number of the lift being set up. It must therefore be called
// before mov_flor_init raises flo_idx_max.
int FindLiftRow(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto rows = FloorTablesOf(game).lifts;
  for (int i = 0; i < std::ssize(rows) && rows[i].key != -1; ++i) {
    if (rows[i].key == CurrentMapCode(game) && rows[i].number == app.flo_idx_max) return i;
  }
  return -1;
}

void ResumeLift(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int saved = LiftVariable(app.flo_start_idx + app.flo_idx_max);
  if (saved < 0) return;
  // Three script variables in a row: x, y, and a value that holds the direction and, from bit 8
  // up, the sign that something was saved. 0x0102 resumes the lift; 0x0002 makes it start afresh
  // and stores its place.
  const auto place = std::span(app.scr_hensu).subspan(saved, 3);
  if (place[2] >> 8 < 1 || place[0] == -1) {
    place[0] = app.gchr_object_x[num];
    place[1] = app.gchr_object_y[num];
    return;
  }
  StandAt(game, num, {place[0], place[1]});
  app.gchr_move_muki[num] = facing::Straight(place[2]);
  // A resumed lift moves on without the wait that mov_flor_init has just set.
  app.gchr_think_cnt[num] = 0;
}

bool RidesLift(gameSystem& game, int num, int lift) {
  auto& app = game.gameLibWork;
  // What the player carries is left out here, because CarryRider moves it along with its carrier.
  if (num == lift || num == app.ply_act_num || app.gchr_move_type[num] == move_type::kLift ||
      !IsPresent(game, num))
    return false;
  if ((num == app.ply_sub_num && !HasPlayerStatus(game, player_status::kSeparate)) ||
      IsHovering(game, num))
    return false;
  // Takes a point one walking step above the lower edge of the rider's cell. With cells of 16 and
  // a step of 8, a rider from 8 above to 7 below the lift's y is on it.
  const int foot = app.gchr_y[num] + kCellSize - WalkStep(game) - app.gchr_y[lift],
            aside = app.gchr_x[num] - app.gchr_x[lift];
  return aside >= -kHalfCell && aside < kHalfCell && foot >= 0 && foot < kCellSize;
}

void CarryRider(gameSystem& game, int num, int lift) {
  auto& app = game.gameLibWork;
  app.now_mov_flg = 4;
  if (num == app.plyIdx) app.flo_ply_sub_flg = 2;
  // Holding the facing keeps gctrl_gchr_move from turning the rider the way the lift goes.
  app.gchr_flg[num] |= chr_bit::kFacingHeld;
  gctrl_gchr_move(game, num, app.gchr_move_muki[lift], app.gchr_spd[lift], step_kind::kCarried,
                  app.gchr_spd[lift]);
  app.gchr_flg[num] &= ~chr_bit::kFacingHeld;
  if (num == 0 && HasPlayerStatus(game, player_status::kCarrying) && app.ply_act_num >= 0)
    CarryAbove(game, app.ply_act_num, num, kCarriedOverlap);
}

// Tests one point of the character, moved by the offset: the middle of its box, near the lower
// edge for a zero or downward offset and at the upper edge for an upward one.
bool IsOverLift(gameSystem& game, int num, int lift, Pos2Int offset) {
  auto& app = game.gameLibWork;
  const int step = WalkStep(game);
  const Pos2Int size = BoxSizeOf(game, lift);
  const bool feet = offset.y >= 0;
  const auto [x, y] =
      PositionOf(game, num) + offset - PositionOf(game, lift) +
      Pos2Int{app.gchr_atr_size_x[num] / 2, feet ? app.gchr_atr_size_y[num] - step : 0};
  if (x < 0 || x > size.x) return false;
  if (num == app.plyIdx) {
    // Measured without the offset, from where the player stands now. While someone is being
    // carried, the player may hang over the lower edge by one step, otherwise by three.
    const int overhang =
        feet ? app.gchr_y[num] + app.gchr_atr_size_y[num] - app.gchr_y[lift] - size.y : 0;
    return y >= 0 && y <= size.y && overhang <= (app.now_mov_flg ? step : 3 * step);
  }
  if (app.lif_thw_flg)
    return app.gchr_char_type[num] == char_type::kPlayer && x > 0 && x < size.x && y > 0 &&
           y < size.y;
  // The partner gets more room below: with a lift 32 high and a step of 8, y may reach 40, where
  // the last test would stop at 24.
  if (num == app.ply_sub_num && offset == Pos2Int{} && y > size.y / 2)
    return y >= step && y <= size.y / 2 + 3 * step;
  return y + step >= 0 && y + step <= size.y;
}

}  // namespace

const GDAT::MovingFloor* LiftRowOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto rows = FloorTablesOf(game).lifts;
  // For a lift this field is a row index. The -1 of a failed search, and the end mark of the
  // table, both give null.
  const int row = app.gchr_think_val[num];
  return app.gchr_move_type[num] == move_type::kLift && row >= 0 && row < std::ssize(rows) &&
                 rows[row].key != -1
             ? &rows[row]
             : nullptr;
}

void mov_flor_init(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.gchr_think_val[num] = FindLiftRow(game);
  const GDAT::MovingFloor* row = LiftRowOf(game, num);
  // A fixed floor does not raise flo_idx_max, so it takes no number from the lifts after it.
  if (!row) return kotei_flo_req(game, num);

  app.gchr_think_cnt[num] = row->behaviour;
  app.gchr_bas_spd[num] = 2 * row->speed;
  app.gchr_flg[num] |= chr_bit::kFacingHeld;
  // A lift whose flag is not set yet stands at speed 0; mov_flor_flg_chk later gives it the speed
  // kept in gchr_bas_spd.
  app.gchr_spd[num] =
      row->flag == kNoLiftFlag || flg_chk_data_get(game, row->flag) ? app.gchr_bas_spd[num] : 0;
  const int onwards = RunsVertically(*row) ? facing::kDown : facing::kRight;
  // Outwards means from the first end to the second. With a vertical path from 12 to 4 that is up,
  // and the lift heads for 4 cells; if ResumeLift turns it down, it heads for 12. The end is
  // therefore chosen after ResumeLift.
  const int outwards =
      row->path[kSecondEnd] < row->path[kFirstEnd] ? facing::Opposite(onwards) : onwards;
  app.gchr_move_muki[num] = outwards;
  ResumeLift(game, num);
  (RunsVertically(*row) ? app.gchr_bef_y[num] : app.gchr_bef_x[num]) =
      row->path[app.gchr_move_muki[num] == outwards ? kSecondEnd : kFirstEnd] * kCellSize;
  ++app.flo_idx_max;
}

void kotei_flo_req(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto free = std::ranges::find(app.kotei_flo_num, -1);
  // A full list or a floor that is already listed changes nothing.
  if (free == app.kotei_flo_num.end() || IsListed(app.kotei_flo_num, num)) return;
  const auto i = free - app.kotei_flo_num.begin();
  *free = num;
  app.kotei_flo_x[i] = app.gchr_x[num] / kCellSize;
  app.kotei_flo_y[i] = app.gchr_y[num] / kCellSize;
  app.kotei_flo_sx[i] = app.gchr_atr_size_x[num] / kCellSize;
  app.kotei_flo_sy[i] = app.gchr_atr_size_y[num] / kCellSize;
  ++app.kotei_flo_cnt;
}

// True only in the call that sets a waiting lift going, not while it runs.
bool mov_flor_flg_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const GDAT::MovingFloor* row = LiftRowOf(game, num);
  if (!row || row->flag == kNoLiftFlag || app.gchr_spd[num] != 0 ||
      !flg_chk_data_get(game, row->flag))
    return false;
  app.gchr_spd[num] = app.gchr_bas_spd[num];
  return true;
}

int mov_flor_hit_chk(gameSystem& game, int num, int mode) {
  auto& app = game.gameLibWork;
  for (int rider = app.eveChrCnt - 1; rider >= 0; --rider) {
    if (!RidesLift(game, rider, num)) continue;
    // Any mode but 0 only asks whether someone is aboard, and moves nobody.
    if (mode != 0) return 1;
    CarryRider(game, rider, num);
  }
  return 0;
}

void mov_flor_think(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  const GDAT::MovingFloor* row = LiftRowOf(game, num);
  if (!row) return;
  const bool vertical = RunsVertically(*row);
  auto& end = vertical ? app.gchr_bef_y[num] : app.gchr_bef_x[num];
  const Pos2Int way = facing::Vector(app.gchr_move_muki[num]);
  // Negative while the end is still ahead. Going left to 64, x = 70 gives -6 and the lift goes on;
  // x = 60 gives 4 and it turns.
  if ((vertical ? (y - end) * way.y : (x - end) * way.x) < 0) return;

  // Puts a lift that overshot exactly on its end. This must come before the next line, since end
  // refers to the field that is changed there.
  StandAt(game, num, vertical ? Pos2Int{app.gchr_x[num], end} : Pos2Int{end, app.gchr_y[num]});
  end = row->path[end / kCellSize == row->path[kFirstEnd] ? kSecondEnd : kFirstEnd] * kCellSize;
  app.gchr_think_cnt[num] = row->behaviour;
  app.gchr_move_muki[num] = facing::Opposite(app.gchr_move_muki[num]);
}

int mov_flo_dis_chk(gameSystem& game, int num, int ofsx, int ofsy) {
  auto& app = game.gameLibWork;
  // Where lifts overlap, the one with the highest number is returned.
  for (int lift = app.eveChrCnt - 1; lift >= 0; --lift) {
    if (app.gchr_move_type[lift] == move_type::kLift && gchr_chk_life(game, lift) &&
        IsOverLift(game, num, lift, {ofsx, ofsy})) {
      return lift;
    }
  }
  return -1;
}

void RunLift(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!LiftRowOf(game, num)) return;
  if (app.gchr_spd[num] < 1) {
    mov_flor_flg_chk(game, num);
  } else if (app.gchr_think_cnt[num] != 0) {
    // A wait of 30 takes 30 calls, and the lift steps in the 31st.
    app.gchr_think_cnt[num] = std::max(app.gchr_think_cnt[num] - 1, 0);
  } else {
    gctrl_gchr_move(game, num, app.gchr_move_muki[num], app.gchr_spd[num], step_kind::kLift,
                    app.gchr_spd[num]);
  }
}

}  // namespace cathedrion
