/*
 * Finds a place beside the player to shift to when a wall or character blocks the step. The search
 * goes through the slide rows of the facing in order and keeps the place under test in `nuru_xw`
 * and `nuru_yw`, so a marker row tests whatever place the row before it left there. The first row
 * with a definite answer ends the search.
 */
#include "field/movement/corner_sliding.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/player/warps.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kMarkerRow = -1;       // as a row's x
constexpr int kEndOfPlainStep = -2;  // as a marker's y

List<GDAT::SlideStep> SlideSteps(gameSystem& game, int vec) {
  switch (game.nuru_chk_tbl) {
    case SlideTable::kWorld: return GDAT::nuru_chk_tbl_world[vec];
    case SlideTable::kDash: return GDAT::nuru_chk_tbl_dash[vec];
    default: return GDAT::nuru_chk_tbl_base[vec];
  }
}

// Rounds the shifted place down to a multiple of the walk step: with a step of 4, x 101 moved by 8
// is 109 and becomes 108. The lower bound of 1 keeps a walk step of 0 from dividing by zero.
Pos2Int ShiftedOnGrid(gameSystem& game, Pos2Int at, const GDAT::SlideStep& row) {
  const int grid = std::max(WalkStep(game), 1);
  return (at + Pos2Int{row.x, row.y}) / grid * grid;
}

bool MaySlip(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kTap && app.ply_next_pos_x != -1)
    return false;
  return app.gchr_char_type[num] == char_type::kPlayer &&
         !(app.gchr_flg[num] & (chr_bit::kShoved | chr_bit::kScripted)) && app.worpWalkOld <= 0 &&
         app.ply_fal_flg <= 1 && !HasPlayerStatus(game, player_status::kLinked);
}

// What comes of going on from the shifted place; nothing when the next shift is to be tried.
std::optional<int> TryShift(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  Pos2Int at{app.nuru_xw, app.nuru_yw};
  // Going straight, the place one walk step beyond the shift must be free too, or the slide would
  // only lead to the next obstacle.
  if (!facing::IsDiagonal(app.gchr_move_muki[num]))
    at = at + facing::Vector(app.gchr_move_muki[num]) * WalkStep(game);
  if (!land_hit_chk(game, num, at.x, at.y)) return std::nullopt;
  const int other = squ_hit_chk(game, num, at.x, at.y, 0);
  if (other < 0)
    return gctrl_ex_worp_hit_chk(game, num, at.x, at.y) == 0 ? slip::kNone : slip::kAside;
  // A block ends the search, as does any character once the flag is set. Before that, one without
  // the leader's picture only rules out this row.
  if (app.gchr_char_type[other] == char_type::kBlock || app.scr_flg[flag::kCharactersReady])
    return slip::kNone;
  if (app.gchr_image_num[other] != chr_picture::kLeader) return std::nullopt;
  return app.gchr_char_type[other] == char_type::kPerson &&
                 char_atr_chk(game, app.plyIdx, app.nuru_vec, other)
             ? slip::kIntoPerson
             : slip::kNone;
}

}  // namespace

int chr_nuru_move_chk(gameSystem& game, int num, int vec, int speed) {
  auto& app = game.gameLibWork;
  // The lock serves for one call: the exchange clears it even when a diagonal facing then ignores
  // it.
  if (std::exchange(game.m_IsLockNuruMoveCheck, false) && !facing::IsDiagonal(vec))
    return slip::kNone;
  if (!MaySlip(game, num)) return slip::kNone;

  // The first two rows try a step of the ordinary length, for those that walk faster. A diagonal
  // one is tested at all three leading corners, so that it cannot cut the corner of a wall.
  app.nuru_vec = 0;
  const auto rows = SlideSteps(game, vec);
  for (std::size_t i = speed > WalkStep(game) ? 0 : 2; i < rows.size(); ++i) {
    if (rows[i].x == kMarkerRow) {
      if (rows[i].y == kEndOfPlainStep &&
          IsStepFree(game, mov_hit_chk(game, num, app.nuru_xw, app.nuru_yw, vec, 0))) {
        return slip::kAside;
      }
      continue;
    }
    const Pos2Int shifted = ShiftedOnGrid(game, PositionOf(game, num), rows[i]);
    app.nuru_xw = shifted.x;
    app.nuru_yw = shifted.y;
    app.nuru_vec = rows[i].facing;
    // Row 0 only stores its place, which a marker after it can then test.
    if (const auto result = i > 0 ? TryShift(game, num) : std::nullopt) return *result;
  }
  return slip::kNone;
}

int TestOneSlideOn(gameSystem& game, int num, Pos2Int from, int vec) {
  const auto [x, y] = ShiftedOnGrid(game, from, SlideSteps(game, vec).front());
  // Mode 0 means that a free result also changes the corners' levels.
  const int met = mov_hit_chk(game, num, x, y, vec, 0);
  return IsWalkable(game, met) ? met : kStopBit;
}

}  // namespace cathedrion
