/*
 * Keeps the places of listed special characters and of the map's lifts in the script variables of
 * scr_hensu, and tells whether the live ones have since moved away from them. A listed character
 * has one entry number across four runs of variables: slot, x, y and looks. sp_chr_req restores a
 * listed character or appends a new one, and sp_chr_save writes the lifts and then the whole list.
 * Storing and comparing pack their values through the same helpers, so an unmoved character
 * compares as equal.
 */
#include "field/characters/saved_places.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "data/map_tables.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/floor_tables.h"
#include "field/movement/moving_floors.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kSpecialCharacterLimit = 20;
constexpr int kFirstMapCharacter = 2;  // after the two players

// The clamp keeps a count outside the list from leading past the runs of variables: 25 is read as
// 20, and -1 as 0.
int SpecialCharacterCount(gameSystem& game) {
  return std::clamp<int>(game.gameLibWork.scr_hensu[var::kSpecialCharacterCount], 0,
                         kSpecialCharacterLimit);
}

// The character of an entry; 0 for none.
int SpecialCharacterAt(gameSystem& game, int entry) {
  auto& app = game.gameLibWork;
  const int num = app.scr_hensu[var::kSpecialCharacterSlots + entry];
  // Slot 0 cannot be listed, as 0 marks an empty entry. Numbers outside the slots count as empty
  // too, so a nonzero answer can be used as an index.
  return num > 0 && num < kCharacterSlots ? num : 0;
}

// A listed character's picture with its facing in the high byte: so the twenty entries keep clear
// of the player's variables that follow them.
int16_t KeptLooks(const GameLib& app, int num) {
  // Picture 0x12 with facing 3 becomes 0x0312. The picture must fit in eight bits to come back
  // unchanged.
  return static_cast<int16_t>((app.gchr_image_num[num] & 0xFF) | app.gchr_muki[num] << 8);
}

// A lift's direction with its speed in the high byte.
int16_t KeptMotion(const GameLib& app, int num) {
  // The cast gives the same signed value that the variable holds, so a high byte of 0x80 or more
  // still compares as equal.
  return static_cast<int16_t>((app.gchr_move_muki[num] & 0xFF) | app.gchr_spd[num] << 8);
}

void StoreSpecialCharacter(gameSystem& game, int entry, int num) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kSpecialCharacterX + entry] = app.gchr_x[num];
  app.scr_hensu[var::kSpecialCharacterY + entry] = app.gchr_y[num];
  app.scr_hensu[var::kSpecialCharacterLooks + entry] = KeptLooks(app, num);
}

bool HasSpecialCharacterChanged(gameSystem& game, int entry) {
  const auto& app = game.gameLibWork;
  const int num = SpecialCharacterAt(game, entry);
  // An empty entry has nothing to compare and counts as unchanged.
  return num != 0 && (app.scr_hensu[var::kSpecialCharacterX + entry] != app.gchr_x[num] ||
                      app.scr_hensu[var::kSpecialCharacterY + entry] != app.gchr_y[num] ||
                      app.scr_hensu[var::kSpecialCharacterLooks + entry] != KeptLooks(app, num));
}

int LiftCount(gameSystem& game, int map, int place) {
  const auto counts = FloorTablesOf(game).lift_counts;
  if (map < 0 || map >= std::ssize(counts) || place < 0 || place >= std::ssize(counts[map]))
    return 0;
  return std::max<int>(counts[map][place], 0);
}

// Calls `visit` (character, its three variables) for each lift made on the map, until one answers
// true; answers whether one did.
template <typename Visit>
bool AnyLift(gameSystem& game, Visit visit) {
  auto& app = game.gameLibWork;
  // Lifts still to be met; at 0 the scan ends without looking through the remaining slots.
  int left = app.flo_idx_max;
  for (int num = kFirstMapCharacter; num < app.eveChrCnt && left > 0; ++num) {
    const GDAT::MovingFloor* row = LiftRowOf(game, num);
    if (!gchr_chk_life(game, num) || !row) continue;
    --left;
    const int saved = LiftVariable(app.flo_start_idx + row->number);
    // A lift without room for its variables is passed over, so it is neither stored nor reported
    // as moved.
    if (saved >= 0 && visit(num, std::span(app.scr_hensu).subspan(saved, 3))) return true;
  }
  return false;
}

void StoreLifts(gameSystem& game) {
  const auto& app = game.gameLibWork;
  AnyLift(game, [&](int num, std::span<int16_t> kept) {
    kept[0] = app.gchr_x[num];
    kept[1] = app.gchr_y[num];
    kept[2] = KeptMotion(app, num);
    // Answering false keeps AnyLift going, so that it reaches the other lifts as well.
    return false;
  });
}

bool HasLiftMoved(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return AnyLift(game, [&](int num, std::span<const int16_t> kept) {
    return kept[0] != app.gchr_x[num] || kept[1] != app.gchr_y[num] ||
           kept[2] != KeptMotion(app, num);
  });
}

}  // namespace

void sp_chr_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The old places and looks may stay: with a count of 0 they are not read.
  std::fill_n(app.scr_hensu.begin() + var::kSpecialCharacterSlots, kSpecialCharacterLimit, 0);
  app.scr_hensu[var::kSpecialCharacterCount] = 0;
}

int sp_chr_idx_get(gameSystem& game, int num) {
  // The test for 0 matters: SpecialCharacterAt answers 0 for an empty entry, which would otherwise
  // match.
  for (int entry = 0; num != 0 && entry < SpecialCharacterCount(game); ++entry) {
    if (SpecialCharacterAt(game, entry) == num) return entry;
  }
  return -1;
}

void sp_chr_req(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // For a listed character the variables win over where it stands now; for a new one its present
  // place becomes the kept one.
  if (const int entry = sp_chr_idx_get(game, num); entry >= 0) {
    StandAt(game, num,
            {app.scr_hensu[var::kSpecialCharacterX + entry],
             app.scr_hensu[var::kSpecialCharacterY + entry]});
    app.gchr_image_num[num] = app.scr_hensu[var::kSpecialCharacterLooks + entry] & 0xFF;
    // The high byte is the facing, and the shift of a signed value keeps a negative facing
    // negative.
    app.gchr_muki[num] = app.gchr_move_muki[num] =
        app.scr_hensu[var::kSpecialCharacterLooks + entry] >> 8;
    return;
  }
  const int entry = SpecialCharacterCount(game);
  // A full list leaves the character unlisted, and its place is then not kept.
  if (entry == kSpecialCharacterLimit) return;
  app.scr_hensu[var::kSpecialCharacterSlots + entry] = num;
  StoreSpecialCharacter(game, entry, num);
  app.scr_hensu[var::kSpecialCharacterCount] = entry + 1;
}

void sp_chr_hensu_set(gameSystem& game, int num) {
  if (const int entry = sp_chr_idx_get(game, num); entry >= 0)
    StoreSpecialCharacter(game, entry, num);
}

void chr_lift_save(gameSystem& game, int num, int mode) {
  // With `mode` 0, `num` is ignored.
  if (mode != 0) return sp_chr_hensu_set(game, num);
  for (int entry = 0; entry < SpecialCharacterCount(game); ++entry) {
    if (const int listed = SpecialCharacterAt(game, entry))
      StoreSpecialCharacter(game, entry, listed);
  }
}

void sp_chr_save(gameSystem& game, int map, int pla) {
  // `map` and `pla` decide only whether lifts are stored; the lifts themselves are those now in
  // the character slots, so both should name the current place.
  if (LiftCount(game, map, pla) > 0) StoreLifts(game);
  chr_lift_save(game, 0, 0);
}

bool HaveSavedPlacesChanged(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int entry = 0; entry < SpecialCharacterCount(game); ++entry) {
    if (HasSpecialCharacterChanged(game, entry)) return true;
  }
  return LiftCount(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]) > 0 &&
         HasLiftMoved(game);
}

int get_map_item_num2(gameSystem& game, int map, int pla, int mod) {
  int lifts = 0;
  // With lift counts of 2, 1 and 3, place 2 gives 3: the lifts of places 0 and 1.
  for (int place = 0; mod == 0 && place < pla; ++place) lifts += LiftCount(game, map, place);
  return lifts;
}

int LiftVariable(int lift) {
  if (lift == 0) return var::kSpecialObjects;
  // Lift 1 starts at kLaterLifts and lift 2 three variables on. The whole triple must end before
  // kPlayerStatus, or it would run into the player's variables.
  const int first = var::kLaterLifts + 3 * (lift - 1);
  return lift > 0 && first + 3 <= var::kPlayerStatus ? first : -1;
}

int lift_suc_chk(gameSystem& game, int num, int x, int y, int sizX, int sizY) {
  auto& app = game.gameLibWork;
  const auto touches = [&](Pos2Int at, Pos2Int size) {
    // Edges count: a box at x 0 with width 16 touches one that starts at x 16.
    return x <= at.x + size.x && at.x <= x + sizX && y <= at.y + size.y && at.y <= y + sizY;
  };
  for (int entry = 0; entry < SpecialCharacterCount(game); ++entry) {
    const int other = SpecialCharacterAt(game, entry);
    // Listed characters are tested where the variables have them, not where they stand now, and
    // `num` does not block itself.
    if (other != 0 && other != num &&
        touches({app.scr_hensu[var::kSpecialCharacterX + entry],
                 app.scr_hensu[var::kSpecialCharacterY + entry]},
                {kCellSize, kCellSize})) {
      return 0;
    }
  }
  return num == app.plyIdx || !touches(PositionOf(game, app.plyIdx), BoxSizeOf(game, app.plyIdx));
}

}  // namespace cathedrion
