/*
 * Decides whether a character's box can step or land somewhere, from the walk codes, levels,
 * characters and warps at its corners. In mov_hit_chk each leading corner becomes a Sweep,
 * FootingOf turns that into a code and a level, and then characters and warps at the corner are
 * tested; corner heights are stored only after every corner has passed. Passing under a bridge is
 * remembered across calls in m_IsMultiLevelCrossing and m_HeiMultiLevelCrossing, which also change
 * how levels are compared and who is in the way. land_hit_chk makes a similar test for a whole
 * landing box, and the remaining functions classify codes and cells.
 */
#include "field/movement/collision.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/map/view.h"
#include "field/movement/character_collision.h"
#include "field/movement/heights.h"
#include "field/movement/movement.h"
#include "field/movement/shapes.h"
#include "field/player/warps.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kStraddling = 63;  // as a walk code: the box would lie on two levels

// The way of one corner of a box in a step.
struct Sweep {
  int corner;
  Pos2Int from;
  Pos2Int to;
  Pos2Int box;  // the box's new top left corner
  Pos2Int Cell() const { return to / kCellSize; }
  Pos2Int SourceCell() const { return from / kCellSize; }
};

// What a corner meets there.
struct Footing {
  int code = 0;
  int base = 0;  // the same of the base layer
  int level = 0;
  int checked_code = 0;  // the code that says whether its level counts
};

Sweep SweepOf(gameSystem& game, int num, int corner, Pos2Int from, Pos2Int to) {
  return {corner, CornerOf(from, BoxSizeOf(game, num), corner),
          CornerOf(to, BoxSizeOf(game, num), corner), to};
}

bool LeavesUsableArea(gameSystem& game, int num, const Sweep& sweep) {
  // The signs are tested before the cell is used, because integer division rounds towards zero and
  // a pixel at -5 would pass for cell 0.
  return sweep.to.x < 0 || sweep.to.y < 0 ||
         map_over_chk(game, num, sweep.Cell().x, sweep.Cell().y);
}

int CodeOfCell(gameSystem& game, int num, Pos2Int cell) {
  return map_hit_get(game, num, cell.x, cell.y, 0);
}

bool IsUnderBridge(gameSystem& game, Pos2Int cell) { return IsOnMLCData(game, cell.x, cell.y); }

// Stairs codes end just below this boundary, so a corner on stairs is left out of level
// comparisons. That is what lets a box lie across two levels while it climbs.
bool IsLevelChecked(gameSystem& game, int code) {
  return code >= game.gameLibWork.atrWlk[tile_kind::kStairs];
}

bool IsOfKind(gameSystem& game, int code, int kind) {
  auto& app = game.gameLibWork;
  // The end is exclusive: start 10 and count 3 take in 10 to 12. A kind with count 0 matches
  // nothing.
  return code >= app.atrWlkSta[kind] && code < app.atrWlkSta[kind] + app.atrWlkCnt[kind];
}

bool IsStairsCode(gameSystem& game, int code) {
  auto& app = game.gameLibWork;
  return code >= app.atrWlkStiStart && code < app.atrWlk[tile_kind::kStairs];
}

// The code of a half-cell shape where the corner misses it becomes that of a floor.
int RefineShape(gameSystem& game, int num, int code, const Sweep& sweep) {
  // ShapeContact gives a negative value on a miss, which is raised to 0 here; codes that are not
  // shapes come back as they are.
  return std::max(
      ShapeContact(game, code, sweep.corner, sweep.from, sweep.to, sweep.box, BoxSizeOf(game, num)),
      0);
}

// The same for a whole box. The shape family is picked by the last boundary of each family alone,
// so on a map without hedges their boundary takes in the first L-shaped code, whose cell then
// blocks the box whole.
int RefineShapeForBox(gameSystem& game, int num, int code, const Sweep& sweep) {
  constexpr int kLastHedge = tile_kind::kCorner - 1, kLastCorner = tile_kind::kPost - 1;
  const auto& end = game.gameLibWork.atrWlk;
  if (code <= end[tile_kind::kWall] || code > end[tile_kind::kLastShape]) return code;
  int contact = 0;
  if (code <= end[kLastHedge]) {
    contact = hedge_hit_chk(game, code, sweep.corner, sweep.from, sweep.to, sweep.Cell());
  } else if (code <= end[kLastCorner]) {
    contact = L_hit_chk(game, code, sweep.corner, sweep.from, sweep.to, sweep.Cell());
  } else {
    // The size is passed less one, as the offset from the first to the last pixel of the box.
    contact =
        blk_hit_chk(game, code, sweep.box, BoxSizeOf(game, num) - Pos2Int{1, 1}, sweep.Cell());
  }
  return std::max(contact, 0);
}

// The order of the cases matters. An airship takes the level of the cell itself, so ChangeLevel
// sees no rise and never refuses it. During a crossing the remembered level replaces the corner
// heights. Under a bridge, or on a diagonal step with uneven corners, the lowest height stands for
// the whole box.
int LevelBeforeStep(gameSystem& game, int num, int vec, const Sweep& sweep) {
  auto& app = game.gameLibWork;
  const Pos2Int cell = sweep.Cell();
  if (num == app.plyIdx && RidesAirship(game)) return LevelOfCell(game, cell.x, cell.y);
  if (game.m_IsMultiLevelCrossing) return game.m_HeiMultiLevelCrossing;
  if (IsUnderBridge(game, cell) || (facing::IsDiagonal(vec) && IsGchrHeightStep(game, num)))
    return GetGchrHeightLow(game, num);
  return app.gchr_height[num][sweep.corner];
}

// False when this step is refused all the same.
bool GoUnderBridge(gameSystem& game, int num, int vec, int level) {
  auto& app = game.gameLibWork;
  // The crossing is recorded even when the step is then refused, and the level is kept both in a
  // script variable and in the game state.
  game.m_IsMultiLevelCrossing = true;
  app.scr_hensu[var::kCrossingLevel] = game.m_HeiMultiLevelCrossing = level;
  if (!facing::IsDiagonal(vec) || !(game.m_IsOnStairs || IsGchrHeightStep(game, num))) return true;
  // A diagonal step from stairs or with uneven corners first brings all corners to this level and
  // gives up the step; a later try starts from even heights.
  gchr_hig_set(game, num, level);
  return false;
}

// Levels change by one, on stairs; a bridge is passed under. False when the corner is refused.
bool ChangeLevel(gameSystem& game, int num, int vec, const Sweep& sweep, Footing& footing) {
  const int rise = LevelOfCell(game, sweep.Cell().x, sweep.Cell().y) - footing.level;
  if (rise == 0) return true;
  if (rise > 0) {
    // Going up, the stairs must be in the cell being left; going down, in the one being entered,
    // whose code is already in checked_code.
    footing.checked_code = CodeOfCell(game, num, sweep.SourceCell());
    const bool bridge = IsUnderBridge(game, sweep.Cell());
    const bool cuts_corner = facing::IsDiagonal(vec) && rise == 1 && !game.m_IsOnStairs;
    // From level 1, a bridge cell of level 3 starts a crossing and the corner stays at 1. The same
    // cell without a bridge falls through and is refused, as the rise is 2.
    if (!game.m_IsMultiLevelCrossing && (bridge || cuts_corner))
      return GoUnderBridge(game, num, vec, footing.level);
    // Already crossing: the corner keeps the remembered level below the bridge.
    if (bridge) return true;
  } else if (rise == -1 && IsUnderBridge(game, sweep.SourceCell())) {
    game.m_IsLockNuruMoveCheck = true;
    return false;
  }
  // A crossing ends in refusal for any cell of another level that is not a bridge, even with
  // stairs there. Otherwise one level at a time is accepted: from 1 to 2 over stairs, the
  // footing's level becomes 2.
  if (std::abs(rise) > 1 || !toti_kaidan_chk(game, footing.checked_code) ||
      game.m_IsMultiLevelCrossing) {
    return false;
  }
  footing.level += rise;
  return true;
}

// Needs a cell inside the map, since it indexes the map arrays directly; mov_hit_chk calls
// LeavesUsableArea first for that reason.
Footing FootingOf(gameSystem& game, int num, int vec, const Sweep& sweep) {
  auto& app = game.gameLibWork;
  const Pos2Int cell = sweep.Cell();
  Footing footing;
  footing.code = footing.checked_code = CodeOfCell(game, num, cell);
  // Copied right after the lookup, before ChangeLevel may look up the source cell as well.
  footing.base = app.map_hit_base;
  footing.level = LevelBeforeStep(game, num, vec, sweep);
  if (app.gchr_move_type[num] != move_type::kFlying &&
      !ChangeLevel(game, num, vec, sweep, footing)) {
    footing.code = footing.base = app.atrWlk[tile_kind::kBlocked];
  }
  // Blocks may not be moved onto stairs. The stop bit is added and the code is returned without
  // looking at shapes.
  if (app.gchr_char_type[num] == char_type::kBlock &&
      (IsStairsCode(game, footing.code) || IsStairsCode(game, footing.base))) {
    footing.code |= kStopBit;
    return footing;
  }
  // A deck height of 0 means no deck. A character level with the deck walks on it, even if the
  // code of the cell would stop it.
  const int deck = app.map_dat_heightMLC[cell.x][cell.y];
  if (!IsWalkable(game, footing.code) && deck != 0 && deck == footing.level)
    footing.code = move_ok_hit_get(game);
  footing.code = RefineShape(game, num, footing.code, sweep);
  return footing;
}

int CharacterAtCorner(gameSystem& game, int num, Pos2Int at, int mode) {
  // During a crossing only characters on the same level are in the way, so one on the bridge does
  // not stop one below it.
  return chr_hit_chk_sub(game, num, at.x, at.y, mode, 0, -1, game.m_IsMultiLevelCrossing);
}

bool IsStoppedByWarp(gameSystem& game, int num, Pos2Int at) {
  return gctrl_ex_worp_hit_chk(game, num, at.x, at.y) == 0;
}

// The player does not slip along a wall into someone who stands at the other corner.
int BlockedWithNeighbour(gameSystem& game, int num, int code, Pos2Int other_corner) {
  auto& app = game.gameLibWork;
  if (CharacterAtCorner(game, num, other_corner, 0) >= 1) {
    app.ply_hit_mst = 1;
    // The answer is the bare stop bit, without the walk code, unlike the case below that adds it
    // to the code.
    return kStopBit;
  }
  return IsStoppedByWarp(game, num, other_corner) ? code | kStopBit : code;
}

bool IsCornerOccupied(gameSystem& game, int num, Pos2Int at) {
  auto& app = game.gameLibWork;
  // With mode 2 cell objects also stop a person, which the neighbour test with mode 0 leaves out.
  const int other = CharacterAtCorner(game, num, at, 2);
  if (other < 0) return IsStoppedByWarp(game, num, at);
  if (num == app.plyIdx && app.gchr_char_type[other] == char_type::kPerson) app.ply_hit_mst = 1;
  return true;
}

}  // namespace

bool IsStepFree(gameSystem& game, int result) {
  return !(result & kStopBit) && IsWalkable(game, result);
}

// Returns a walk code and not a yes or no: pass it to IsStepFree. With `mod` 0 a free step also
// stores the new corner heights; other values leave those alone, though a crossing may still be
// started.
int mov_hit_chk(gameSystem& game, int num, int x, int y, int vec, int mod) {
  auto& app = game.gameLibWork;
  if (app.gchr_move_type[num] == move_type::kLift) return 0;
  if (!facing::IsFacing(vec)) return app.atrWlk[tile_kind::kBlocked];
  // A straight step tests the two leading corners and a diagonal one three. The step starts from
  // the character's target and not from its present position.
  const auto corners = GDAT::move_point_tbl[vec].first(facing::IsDiagonal(vec) ? 3 : 2);
  std::array<Footing, 3> footings;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Sweep sweep = SweepOf(game, num, corners[i], TargetOf(game, num), {x, y});
    if (LeavesUsableArea(game, num, sweep)) return app.atrWlk[tile_kind::kBlocked];
    footings[i] = FootingOf(game, num, vec, sweep);
    const int code = footings[i].code;
    if (!IsStepFree(game, code)) {
      // Only a straight step of the player that fails at its first corner goes on to look at the
      // second one; all others return the blocking code directly.
      if (i > 0 || facing::IsDiagonal(vec) || app.gchr_char_type[num] != char_type::kPlayer)
        return code;
      return BlockedWithNeighbour(game, num, code,
                                  CornerOf({x, y}, BoxSizeOf(game, num), corners[1]));
    }
    if (IsCornerOccupied(game, num, sweep.to)) return code | kStopBit;
  }

  // The corners are compared with the first one. Levels 1 and 2 on plain ground give kStraddling,
  // but if either checked code is that of stairs the difference is accepted.
  for (std::size_t i = 1; i < corners.size(); ++i) {
    if (IsLevelChecked(game, footings[0].checked_code) &&
        IsLevelChecked(game, footings[i].checked_code) && footings[0].level != footings[i].level) {
      return kStraddling;
    }
  }
  // Only the leading corners are updated, so on stairs the trailing ones keep the old level until
  // they follow.
  for (std::size_t i = 0; mod == 0 && i < corners.size(); ++i)
    app.gchr_height[num][corners[i]] = footings[i].level;
  return footings[corners.size() - 1].code & ~cell_bit::kVariant;
}

// Answers 0 when the box cannot land, 1 when it can, and 2 when it can and at least one tested
// corner is over a cell of kAnyLevel.
int land_hit_chk(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  int result = 1;
  for (const int corner : GDAT::move_point_tbl2[facing::Straight(app.gchr_move_muki[num])]) {
    const Sweep sweep = SweepOf(game, num, corner, PositionOf(game, num), {x, y});
    if (LeavesUsableArea(game, num, sweep)) return 0;
    int code = CodeOfCell(game, num, sweep.Cell());
    int level = LevelOfCell(game, sweep.Cell().x, sweep.Cell().y);
    bool under_deck = false;
    if (game.m_IsMultiLevelCrossing && IsUnderBridge(game, sweep.Cell())) {
      // Below the deck the bridge cell's own code does not count, so the walkable test is skipped
      // for this corner; its level becomes that of the crossing.
      under_deck = game.m_HeiMultiLevelCrossing < level;
      level = game.m_HeiMultiLevelCrossing;
    }
    if (IsLevelChecked(game, CodeOfCell(game, num, sweep.SourceCell())) &&
        IsLevelChecked(game, code) && level != app.gchr_height[num][corner]) {
      return 0;
    }

    if (level == kAnyLevel) {
      if (toti_kaidan_chk(game, code)) return 0;
      result = 2;
    } else {
      code = RefineShapeForBox(game, num, code, sweep);
    }
    if (!under_deck && !IsWalkable(game, code)) return 0;
  }
  return result;
}

int ShapeContact(gameSystem& game, int code, int corner, Pos2Int source, Pos2Int destination,
                 Pos2Int box, Pos2Int size) {
  // map_hit_grp_chk counts from the first hedge kind, so 0 is kHedge and a negative group is no
  // shape at all, whose code is returned unchanged.
  const int kind = tile_kind::kHedge + map_hit_grp_chk(game, code);
  const Pos2Int cell = destination / kCellSize;
  if (kind < tile_kind::kHedge) return code;
  if (kind < tile_kind::kCorner)
    return hedge_hit_chk(game, code, corner, source, destination, cell);
  if (kind < tile_kind::kPost) return L_hit_chk(game, code, corner, source, destination, cell);
  return blk_hit_chk(game, code, box, size - Pos2Int{1, 1}, cell);
}

int move_ok_hit_get(gameSystem& game) {
  // The highest code below the blocked one: 19 if that is 20, and never less than 0.
  return std::max(game.gameLibWork.atrWlk[tile_kind::kBlocked] - 1, 0);
}

bool toti_kaidan_chk(gameSystem& game, int hit) {
  // Stairs on the base layer count even when another layer gives the code. The base is the one
  // last left in map_hit_base, so ask right after a lookup.
  return IsStairsCode(game, hit) || IsStairsCode(game, game.gameLibWork.map_hit_base);
}

int getMapExDataHit(gameSystem& game, int mx, int my) {
  auto& app = game.gameLibWork;
  if (!IsCellOnMap(game, mx, my)) return -1;
  const int upper = app.map_ex_data2_hit[mx][my] & cell_bit::kCode,
            lower = app.map_ex_data_hit[mx][my] & cell_bit::kCode;
  // The second layer lies over the first. An empty tile or an ignorable code is looked through to
  // the layer below, and -1 means that neither layer decides.
  if (app.map_ex_data2[mx][my] != kNoTile && !isMapAtrIgnore(game, upper)) return upper;
  return app.map_ex_data[mx][my] != kNoTile && !isMapAtrIgnore(game, lower) ? lower : -1;
}

bool isMapAtrHalf(gameSystem& game, int hit) {
  for (int kind = tile_kind::kHedge; kind <= tile_kind::kLastShape; ++kind) {
    if (IsOfKind(game, hit, kind)) return true;
  }
  return false;
}

bool isMapAtrIgnore(gameSystem& game, int hit) {
  return IsOfKind(game, hit, tile_kind::kIgnorable);
}

int kotei_flo_chk(gameSystem& game, int mx, int my) {
  auto& app = game.gameLibWork;
  // All slots are scanned and not just the first kotei_flo_cnt, because a slot holding -1 may come
  // before one in use. The count only saves the loop when there are none.
  for (int i = 0; app.kotei_flo_cnt > 0 && i < kFixedFloorSlots; ++i) {
    const int x = mx - app.kotei_flo_x[i], y = my - app.kotei_flo_y[i];
    if (app.kotei_flo_num[i] != -1 && x >= 0 && x < app.kotei_flo_sx[i] && y >= 0 &&
        y < app.kotei_flo_sy[i]) {
      return 1;
    }
  }
  return 0;
}

// Three answers: -1 outside all the registered boxes, 1 on the entrance cell, 0 on any other cell
// inside. For a box at cell (10, 5) only (11, 7) gives 1. The first box that holds the cell
// decides.
int kakoi_wlk_chk(gameSystem& game, int mx, int my) {
  auto& app = game.gameLibWork;
  constexpr Pos2Int kEntrance{1, 2};
  for (const int num : std::span(app.kakoi_num).first(app.kakoi_cnt)) {
    const Pos2Int at = Pos2Int{mx, my} - PositionOf(game, num) / kCellSize,
                  size = BoxSizeOf(game, num) / kCellSize;
    if (at.x >= 0 && at.x < size.x && at.y >= 0 && at.y < size.y) return at == kEntrance;
  }
  return -1;
}

void kakoi_req(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // A request beyond the list's capacity is dropped silently, and a slot requested twice is
  // entered twice.
  if (app.kakoi_cnt < std::ssize(app.kakoi_num)) app.kakoi_num[app.kakoi_cnt++] = num;
}

int map_toti_hanten(gameSystem& game, int hit) {
  auto& app = game.gameLibWork;
  if (app.atrWlkCnt[tile_kind::kWall] > 0 && hit <= app.atrWlk[tile_kind::kWall])
    return app.atrWlk[tile_kind::kBlocked];
  for (int kind = tile_kind::kHedge; kind <= tile_kind::kLastShape; ++kind) {
    // Kinds that the map lacks are skipped. As the boundaries ascend, the first one not below
    // `hit` gives its kind.
    if (app.atrWlkCnt[kind] <= 0 || hit > app.atrWlk[kind]) continue;
    // Each shape becomes the one that blocks the rest of its cell.
    return app
        .atrWlk[kind < tile_kind::kCorner ? kind ^ 1
                                          : tile_kind::kCorner + tile_kind::kLastShape - kind];
  }
  return hit;
}

bool map_over_chk(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  if (!IsCellOnMap(game, x, y)) return true;
  const int view = gctrl_v2_chr_view_idx_area_get(game, num);
  // A view's limits are pixels, cut down to cells, with the minimum included and the maximum not.
  // Without a view, only the map's edges apply.
  return view >= 0 &&
         (x < app.v2_scr_min_x[view] / kCellSize || x >= app.v2_scr_max_x[view] / kCellSize ||
          y < app.v2_scr_min_y[view] / kCellSize || y >= app.v2_scr_max_y[view] / kCellSize);
}

int touch_mov_cel_chk(gameSystem& game, int num, int movflg) {
  auto& app = game.gameLibWork;
  // A coordinate of -1 means that no next position is set, so both must hold one.
  return movflg != step_kind::kCarried && app.sys_save[sys::kMoveKeyMode] == move_key_mode::kTap &&
         IsPartySlot(num) && app.scr_msg_wait == 0 && app.ply_next_pos_x != -1 &&
         app.ply_next_pos_y != -1;
}

}  // namespace cathedrion
