/*
 * Decides whether the player can jump or drop over a ledge, and where something thrown comes down.
 * Both tests probe the two leading corners of the box and compare the cells' levels with those
 * stored for the character who jumps or throws. A jump is judged from one place and needs both
 * corners to agree, while a throw is sampled along its path and ends at the last sample that
 * passed. Good landing points end up in `ply_act_mov_pos` for the action that follows.
 */
#include "field/movement/jumps.h"

#include <algorithm>
#include <cstdint>

#include "data/map_tables.h"
#include "data/table_types.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/movement/heights.h"
#include "field/player/directions.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kNoCliffs = 4999;  // in `atrWlk`: the map has no cliff faces

bool IsOutOfReach(gameSystem& game, int num, Pos2Int pixel) {
  // The signs are tested before the division, because a pixel of -1 would be rounded to cell 0 and
  // pass as on the map.
  return pixel.x < 0 || pixel.y < 0 ||
         map_over_chk(game, num, pixel.x / kCellSize, pixel.y / kCellSize);
}

int LevelAtPixel(gameSystem& game, Pos2Int pixel) {
  return LevelOfCell(game, pixel.x / kCellSize, pixel.y / kCellSize);
}

bool IsCliffFace(gameSystem& game, int code) {
  // A cliff face is a code that cannot be walked on but is no higher than the counter's code.
  return !IsWalkable(game, code) && code <= game.gameLibWork.atrWlk[tile_kind::kCounter];
}

// Looks beyond a cliff face for a lower cell: how many cells on it is, or a failed jump_check.
int FindLanding(gameSystem& game, Pos2Int from, int vec, int level) {
  auto& app = game.gameLibWork;
  // The first walkable cell settles the search, whether it is low enough or not. With a cliff face
  // on cell 1 and walkable ground of level 1 on cell 2, a start from level 2 gives 2. Two cliff
  // faces in a row are too wide.
  for (int cells = 1; cells <= 2; ++cells) {
    const Pos2Int at = from + facing::Vector(vec) * (cells * kCellSize);
    if (IsOutOfReach(game, app.plyIdx, at)) break;
    const int code = map_data_get(game, at.x / kCellSize, at.y / kCellSize);
    if (IsWalkable(game, code)) return LevelAtPixel(game, at) < level ? cells : jump_check::kNone;
    if (!IsCliffFace(game, code)) break;
  }
  return jump_check::kBlocked;
}

bool IsLandingTaken(gameSystem& game, Pos2Int pixel, int vec) {
  auto& app = game.gameLibWork;
  // Looks along the whole run of frames from the cell's origin, not just at the landing point, so
  // a character slightly further on also counts.
  for (int frame = 0; frame < game.cel_move_cnt; ++frame) {
    const Pos2Int at =
        pixel / kCellSize * kCellSize + facing::Vector(vec) * (frame * WalkStep(game));
    if (chr_hit_chk(game, app.plyIdx, at.x, at.y, 0) >= 0) return true;
  }
  return false;
}

void StoreLanding(gameSystem& game, int index, Pos2Int at) {
  auto& app = game.gameLibWork;
  // Each landing takes two entries: index 4, for slot 1, fills entries 4 and 5.
  app.ply_act_mov_pos[index] = at.x;
  app.ply_act_mov_pos[index + 1] = at.y;
}

// One sample of a thrown object's flight.
struct Flight {
  int object, thrower, muki;
  int sample;
  bool coming_down;  // too low by now to change level
  bool risen;        // has climbed a cliff face one level up
  // `from` is the last place that passed and `to` the one under test.
  Pos2Int from, to;
};

// These share one int with the throw_check results, so they must stay clear of its negative
// failures and of kLands, which is 1.
constexpr int kFliesOn = 0;
constexpr int kStopsShort = 2;
constexpr int kRises = 3;  // flies on, a level higher
constexpr int kSamplesToClimb = 2;

bool IsInTheWayOfThrow(gameSystem& game, const Flight& flight, Pos2Int at) {
  auto& app = game.gameLibWork;
  // Sample 0 meets nobody, as the object is still at its start beside the thrower.
  const int other = flight.sample > 0 ? chr_hit_chk_throw(game, flight.object, at.x, at.y, 0) : -1;
  if (other < 0) return false;
  // A thrown party member meets anyone; a thrown object flies over the party's heads.
  return IsPartySlot(flight.object) ||
         (other != flight.thrower && other != app.ply_sub_num && !IsPartySlot(other));
}

// kFliesOn, kRises, kStopsShort, or a failed throw_check.
int TestFlightCorner(gameSystem& game, const Flight& flight, int probe) {
  auto& app = game.gameLibWork;
  const int corner = GDAT::move_point_tbl[flight.muki][probe];
  const Pos2Int size = BoxSizeOf(game, flight.object);
  const Pos2Int at = CornerOf(flight.to, size, corner);
  // After a climb, the map's edge only ends the flight, which may still land where it got to.
  // Without one, the throw fails.
  if (IsOutOfReach(game, flight.object, at))
    return flight.risen ? kStopsShort : throw_check::kOutside;
  const int code = BaseCodeAt(game, at);
  if (!IsWalkable(game, code) && !IsCliffFace(game, code) &&
      ShapeContact(game, code, corner, CornerOf(flight.from, size, corner), at, flight.to, size) >=
          0) {
    return kStopsShort;
  }
  if (IsInTheWayOfThrow(game, flight, at)) return throw_check::kOccupied;

  // Once over a cliff face, the object flies on at the level it has climbed to.
  const int level = LevelAtPixel(game, at);
  // With the thrower at level 2, a cell of level 3 is a rise of 1 before the climb and of 0 after
  // it.
  const int rise = level - app.gchr_height[flight.thrower][corner] - (flight.risen ? 1 : 0);
  if (rise < 0) {
    // Each probe remembers the last lower cell that it crossed. For a thrower at level 2, ground
    // of level 1 is only noted, but going on from there to level 0 during the descent fails the
    // throw.
    const bool dropped = app.oldMapX[probe] >= 0 &&
                         LevelOfCell(game, app.oldMapX[probe], app.oldMapY[probe]) != level;
    if (dropped && flight.coming_down) return throw_check::kTooShort;
    app.oldMapX[probe] = at.x / kCellSize;
    app.oldMapY[probe] = at.y / kCellSize;
  } else if (rise > 0) {
    if (!facing::IsVertical(flight.muki) || flight.coming_down) return throw_check::kCliff;
    // Only one cliff face, right before the thrower, can be thrown up onto.
    const bool within_reach = !flight.risen && flight.sample < kSamplesToClimb;
    if (rise > 1 || !IsCliffFace(game, code) || !within_reach) return throw_check::kTooHigh;
    return kRises;
  }
  return kFliesOn;
}

}  // namespace

int ply_jump_chk_sub(gameSystem& game, int x, int y, int vec, int mode) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if ((mode == 0 && vec != facing::kDown) ||
      IsCharMultiLevelCrossing(game, x, y, false, -1, false) ||
      (num == 0 && app.ply_efe_num >= 0)) {
    return jump_check::kNone;
  }
  vec = facing::Straight(vec);
  const bool vertical = facing::IsVertical(vec);
  const auto corners = GDAT::move_point_tbl[vec];
  // `drops` counts corners above their cell, and `landings` corners that have found lower ground
  // beyond a cliff face.
  int drops = 0, landings = 0, cells = 1;
  for (int probe = 0; probe < 2; ++probe) {
    Pos2Int at = CornerOf({x, y}, BoxSizeOf(game, num), corners[probe]);
    if (IsOutOfReach(game, num, at)) break;
    const int code = BaseCodeAt(game, at);
    // Going sideways, a cliff face blocks as well; only up and down can it be jumped.
    if (app.atrWlk[tile_kind::kCounter] == kNoCliffs || code > app.atrWlk[tile_kind::kCounter] ||
        (!vertical && !IsWalkable(game, code))) {
      return jump_check::kBlocked;
    }

    const int level = app.gchr_height[num][corners[probe]];
    if (level > LevelAtPixel(game, at)) ++drops;
    if (level < LevelAtPixel(game, at)) {
      if (!vertical || !IsCliffFace(game, code)) return jump_check::kNone;
      const TablePoint shift = GDAT::jmp_chk_hosei_tbl[vec];
      // The shift applies to the second probe only, so each probe searches along its own line.
      const Pos2Int from = TargetOf(game, num) + Pos2Int{shift.x, shift.y} * probe;
      cells = FindLanding(game, from, vec, level);
      if (cells < 0) return cells;
      // From here on `at` is the landing, so that the test for other characters looks there and
      // not at the cliff.
      at = from + facing::Vector(vec) * (cells * kCellSize);
      ++landings;
    }
    if (IsLandingTaken(game, at, vec)) return jump_check::kOccupied;
  }

  // Both corners must leave the same level: 2 and 2 above ground of level 1 is a drop, 2 and 1
  // above level 0 is not.
  const bool drop =
      drops == 2 && app.gchr_height[num][corners[0]] == app.gchr_height[num][corners[1]];
  // With only one corner finding a landing the result is 0, which Lands rejects just like kNone.
  if (!drop && landings < 2) return landings == 0 ? jump_check::kNone : 0;
  if (mode == 0) {
    const Pos2Int landing = TargetOf(game, num) + facing::Vector(vec) * (cells * kCellSize);
    // Only y is aligned to the cell; x keeps the player's place along the edge. In a drop `cells`
    // is still 1.
    StoreLanding(game, LandingIndex(num), {landing.x, landing.y / kCellSize * kCellSize});
  }
  return drop ? jump_check::kDrop : jump_check::kJump;
}

int ply_jump_chk(gameSystem& game, int x, int y, int vec) {
  return ply_jump_chk_sub(game, x, y, vec, 0);
}

int chr_throw_chk_sub(gameSystem& game, int num, int masu, int ofsy, int oya) {
  auto& app = game.gameLibWork;
  constexpr int kSamplesOfDescent = 6;
  constexpr int kSamplesPerCell = 6;
  const auto land = [&](Pos2Int at) {
    app.throw_chk_pos = {static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)};
    return throw_check::kLands;
  };
  // A party member thrown no distance is set down where the thrower stands.
  if (IsPartySlot(num) && masu == 0) return land(PositionOf(game, oya));

  // Adding a quarter of a cell before the division rounds to the nearest half cell instead of
  // down.
  const Pos2Int start =
      (TargetOf(game, oya) + Pos2Int{kHalfCell / 2, ofsy + kHalfCell / 2}) / kHalfCell * kHalfCell;
  const int muki = facing::Straight(app.gchr_muki[oya]);
  // A fixed count of samples, so the reach of a throw follows the walking pace.
  const int last = masu * kSamplesPerCell + 1;
  const int reach = masu * kCellSize;
  // -1 stands for no lower cell crossed yet; cells left from an earlier throw would be taken for a
  // drop.
  app.oldMapX.fill(-1);
  app.oldMapY.fill(-1);
  Pos2Int at = start;
  bool risen = false;
  for (int sample = 0; sample <= last; ++sample) {
    const Flight flight{num,
                        oya,
                        muki,
                        sample,
                        sample > last - kSamplesOfDescent,
                        risen,
                        at,
                        start + facing::Vector(muki) * std::min(sample * WalkStep(game), reach)};
    int result = TestFlightCorner(game, flight, 0);
    if (result == kFliesOn || result == kRises) {
      const int second = TestFlightCorner(game, flight, 1);
      // A second corner that simply flies on must not wipe out a rise found by the first.
      if (second != kFliesOn) result = second;
    }
    if (result == kStopsShort) break;
    if (result != kFliesOn && result != kRises) return result;
    // Takes effect from the next sample, so both corners of this one were measured from the same
    // level.
    risen = risen || result == kRises;
    at = flight.to;
  }
  // Also catches flights that stopped short right at the start.
  if (sub_dis_get2(start.x, start.y, at.x, at.y) < kCellSize || at == TargetOf(game, oya))
    return throw_check::kTooShort;
  return land(at);
}

int chr_throw_chk(gameSystem& game, int num, int masu, int ofsy) {
  auto& app = game.gameLibWork;
  const int result = chr_throw_chk_sub(game, num, masu, ofsy, app.plyIdx);
  // A failed throw leaves the stored action point as it was.
  if (result == throw_check::kLands)
    StoreLanding(game, LandingIndex(num), {app.throw_chk_pos[0], app.throw_chk_pos[1]});
  return result;
}

}  // namespace cathedrion
