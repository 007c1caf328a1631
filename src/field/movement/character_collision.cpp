/*
 * Finds which character or warp another character would run into, stand on, reach or come near at
 * a given place, and answers with a slot, a warp code or -1. The searches hand a test, such as
 * PassesThrough with CollidesAt, or SearchCandidate, to FindCharacter, whose scan direction
 * decides which of several matches wins. Boxes are compared as Area rectangles, whose last pixel
 * still belongs to them. The character records in game.gameLibWork are only read, but some
 * searches also leave results there, in squ_hit_cnt and worp_ret. Searching for a cell object
 * underfoot can run the search a second time with a nudged probe, and the nudge keeps it from
 * going deeper.
 */
#include "field/movement/character_collision.h"

#include <algorithm>
#include <cstdlib>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/movement/cell_tests.h"
#include "field/movement/collision.h"
#include "field/movement/heights.h"
#include "field/player/actions.h"
#include "field/player/directions.h"
#include "field/player/vehicles.h"
#include "field/player/warps.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr Pos2Int kOneCell{kCellSize, kCellSize};

// A rectangle by its first and last pixels.
struct Area {
  // Both ends are inclusive, so an area of one pixel has first equal to last, which is how Holds
  // tests a point.
  Pos2Int first, last;

  // A box 16 wide at x 32 covers 32 to 47; without the subtraction it would also meet a neighbour
  // that starts at 48.
  static Area Of(Pos2Int at, Pos2Int size) { return {at, at + size - Pos2Int{1, 1}}; }
  bool Holds(Pos2Int at) const { return Meets({at, at}); }
  bool Meets(const Area& other) const {
    return first.x <= other.last.x && other.first.x <= last.x && first.y <= other.last.y &&
           other.first.y <= last.y;
  }
  // Takes one pixel off each side, so that boxes which share only their outermost pixels do not
  // count as overlapping. An area less than three pixels wide or high turns inside out.
  Area Shrunk() const { return {first + Pos2Int{1, 1}, last - Pos2Int{1, 1}}; }
};

Area AreaOf(gameSystem& game, int num) {
  return Area::Of(PositionOf(game, num), BoxSizeOf(game, num));
}

// The first character that passes a test, from the lowest slot up or from the highest down; or -1.
template <typename Test>
int FindCharacter(gameSystem& game, bool upwards, Test test) {
  auto& app = game.gameLibWork;
  for (int i = 0; i < app.eveChrCnt; ++i) {
    // With 5 slots, the first one tried is slot 0 upwards and slot 4 downwards.
    const int other = upwards ? i : app.eveChrCnt - 1 - i;
    if (test(other)) return other;
  }
  return -1;
}

template <typename Test>
int FindHighest(gameSystem& game, Test test) {
  return FindCharacter(game, false, test);
}

// Neither the searcher itself nor one that goes with the player.
bool IsBystander(gameSystem& game, int num, int other) {
  auto& app = game.gameLibWork;
  return other != num && other != app.ply_act_num && other != app.ply_sub_num &&
         app.gchr_char_type[other] != char_type::kScenery;
}

bool IsSolidBystander(gameSystem& game, int num, int other) {
  return IsBystander(game, num, other) && IsPresent(game, other) && !IsCellObject(game, other);
}

bool IsNearView(gameSystem& game, int num, int margin) {
  auto& app = game.gameLibWork;
  return chk_scr_area(game, num, app.gchr_x[num], app.gchr_y[num], margin, 0);
}

// Compares only the first of the corner heights, so for a box that lies across two levels that one
// corner decides. The other character may also be at kAnyLevel, but kAnyLevel on the searcher's
// side gets no such treatment.
bool IsLevelWith(gameSystem& game, int num, int other) {
  auto& app = game.gameLibWork;
  return app.gchr_height[other][0] == app.gchr_height[num][0] ||
         app.gchr_height[other][0] == kAnyLevel;
}

int LevelAtFace(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return app.gchr_height[num][facing::Straight(app.gchr_muki[num])];
}

// Lists who is never an obstacle to `num`, whatever the positions. The cheap identity tests come
// first, and presence and view are asked last.
bool PassesThrough(gameSystem& game, int num, int other, int mod) {
  auto& app = game.gameLibWork;
  if (other == num || other == app.ply_act_num || app.gchr_char_type[other] == char_type::kScenery)
    return true;
  if (num == app.ply_sub_num && other == app.plyIdx) return true;
  if (num == app.plyIdx && ply_npc_chk(game) && other == ply_npc_get(game)) return true;
  // The second party slot lets others through, except lifts and blocks. With a `mod` other than 0
  // and 2 it also stands in the way while the player has the kSeparate status.
  if (other == app.ply_sub_num && app.gchr_move_type[num] != move_type::kLift &&
      app.gchr_char_type[num] != char_type::kBlock &&
      (mod == 0 || mod == 2 || !HasPlayerStatus(game, player_status::kSeparate))) {
    return true;
  }
  // A carried character would otherwise collide at once with the one noted in gchr_bur_chr, as
  // their boxes overlap.
  if (((app.gchr_flg[num] & chr_bit::kCarried) && other == app.gchr_bur_chr[num]) ||
      (app.gchr_flg2[num] & chr_bit2::kNoCollision))
    return true;
  // A flyer only ever looks at the two party slots, and a scene of two has no one else, so
  // neither may lose a partner that is hidden, gone or off the screen.
  if (app.gchr_move_type[num] == move_type::kFlying || app.eveChrCnt == 2) return false;
  return !IsPresent(game, other) || !IsNearView(game, other, 2 * kCellSize) ||
         (app.gchr_flg2[other] & chr_bit2::kNoCollision);
}

// Tests a single point, `at`, against the whole box of `other`; callers that move a box have to
// ask once for each corner.
bool CollidesAt(gameSystem& game, int num, int other, Pos2Int at, int mod) {
  auto& app = game.gameLibWork;
  const Area area = AreaOf(game, other);
  // A two-cell character is also tested one cell back from the point, across its way.
  // bos_correc_pos gives a value for one axis at most, and 0 means that there is no second point.
  // A hit here counts at once, without the tests for cell objects, levels and pictures below.
  if (app.gchr_move_type[num] == move_type::kTwoCells) {
    const int x = bos_correc_pos(game, num, 0, at.x), y = bos_correc_pos(game, num, 1, at.y);
    if (x != 0 ? area.Holds({x, at.y}) : y != 0 && area.Holds({at.x, y})) return true;
  }
  if (!area.Holds(at)) return false;
  if (IsCellObject(game, other)) return mod == 2 && app.gchr_char_type[num] == char_type::kPerson;
  // When either side asks for it, the two must share at least one corner height. Heights 1, 1, 2,
  // 2 against 2, 2, 2, 2 collide, while 1, 1, 1, 1 against 2, 2, 2, 2 pass each other.
  if (((app.gchr_flg2[num] | app.gchr_flg2[other]) & chr_bit2::kCollidesOnLevel) &&
      std::ranges::find_first_of(app.gchr_height[num], app.gchr_height[other]) ==
          app.gchr_height[num].end()) {
    return false;
  }
  // A character without a picture still blocks when its type is solid or tall, or when there is
  // floor under it; over a hole it does not.
  return app.gchr_image_num[other] != chr_picture::kNone ||
         app.gchr_char_type[other] == char_type::kSolid ||
         app.gchr_char_type[other] == char_type::kTall ||
         nul_floor_chk(game, app.gchr_x[other], app.gchr_y[other]);
}

// Bits of a search's `sub`.
enum Nudge { kNudgeRight = 1, kNudgeLeft = 2, kNudgeDown = 4, kNudgeUp = 8 };

// The middle of the first cell of the box, moved by one pixel for each nudged axis. If both bits
// of an axis are set, right and down win.
Pos2Int FootProbe(gameSystem& game, int num, int nudge) {
  const auto axis = [&](int more, int less) {
    return kHalfCell + (nudge & more ? 1 : nudge & less ? -1 : 0);
  };
  return PositionOf(game, num) + Pos2Int{axis(kNudgeRight, kNudgeLeft), axis(kNudgeDown, kNudgeUp)};
}

// The cell object that a party slot stands on: `other`, its neighbour on a shared edge, or -1.
int CellObjectUnder(gameSystem& game, int num, int other, Pos2Int at, int mode, int nudge) {
  auto& app = game.gameLibWork;
  const Pos2Int size = BoxSizeOf(game, other);
  // Half the size reaches from the centre to the edge. An airship gets a quarter more, so a 32
  // pixel box is reached within 24 pixels instead of 16.
  const Pos2Int reach =
      size / 2 + (app.gchr_image_num[other] == chr_picture::kAirship ? size / 4 : Pos2Int{});
  const Pos2Int off = FootProbe(game, num, nudge) - CentreOf(game, other);
  const int across = std::abs(off.x), down = std::abs(off.y);
  if (across < reach.x && down < reach.y) return other;
  // A nudged probe that is not strictly inside ends here, which limits the recursion below to one
  // level.
  if (nudge != 0 || across > reach.x || down > reach.y) return -1;

  // The probe lies exactly on the edge, where two adjoining objects both touch it and neither
  // contains it. Pushing it one pixel outwards settles whether a neighbour carries on there. With
  // reach 16 and off.x 16, the nudge goes right to 17, which is outside `other` and inside the
  // next one.
  if (across == reach.x) nudge |= off.x > 0 ? kNudgeRight : kNudgeLeft;
  if (down == reach.y) nudge |= off.y > 0 ? kNudgeDown : kNudgeUp;
  const int beyond = gctrl_chr_idx_search_sub(game, num, at.x, at.y, mode, nudge);
  return beyond != other ? beyond : -1;
}

// The answer may be another slot than `other`, since CellObjectUnder can hand back a neighbour;
// callers must keep the returned value and not the slot they tried.
int SearchCandidate(gameSystem& game, int num, int other, Pos2Int at, int mode, int nudge) {
  auto& app = game.gameLibWork;
  if (other == num || other == app.ply_act_num || other == app.worp_chr_idx ||
      !IsPresent(game, other) || app.gchr_char_type[other] == char_type::kScenery) {
    return -1;
  }
  const bool lift = app.gchr_move_type[other] == move_type::kLift;
  if (!lift && IsCellObject(game, other) && IsPartySlot(num))
    return CellObjectUnder(game, num, other, at, mode, nudge);
  // Lifts and cell objects are matched against where `num` is now, and (x, y) is ignored for them.
  // Other characters are matched against (x, y), as a point or as the searcher's whole box.
  const Area probe = lift ? Area{CentreOf(game, num), CentreOf(game, num)}
                     : IsCellObject(game, other)
                         ? Area{FootProbe(game, num, 0), FootProbe(game, num, 0)}
                     : mode & search_mode::kPoint ? Area{at, at}
                                                  : Area::Of(at, BoxSizeOf(game, num));
  return nudge == 0 && AreaOf(game, other).Meets(probe) ? other : -1;
}

}  // namespace

// `not_chk` is a slot to leave out, or -1. Any `chk_mode` but 0 also skips two-cell characters,
// and a flyer looks at the party slots alone, from the highest down.
int chr_hit_chk_sub(gameSystem& game, int num, int x, int y, int mod, int chk_mode, int not_chk,
                    bool isCheckHeight) {
  auto& app = game.gameLibWork;
  const bool flying = app.gchr_move_type[num] == move_type::kFlying;
  const int found = FindCharacter(game, chk_mode != 1 && !flying, [&](int other) {
    if (other == not_chk || (flying && !IsPartySlot(other))) return false;
    if (chk_mode != 0 && app.gchr_move_type[other] == move_type::kTwoCells) return false;
    return !PassesThrough(game, num, other, mod) && CollidesAt(game, num, other, {x, y}, mod) &&
           (!isCheckHeight || IsLevelWith(game, num, other));
  });
  // While the player's airship is off the ground, a hit on anything that is not tall is dropped
  // and the answer is -1.
  const bool aloft = app.air_ship_ofy > 0 && num == app.plyIdx && RidesAirship(game);
  return found >= 0 && aloft && app.gchr_char_type[found] != char_type::kTall ? -1 : found;
}

int chr_hit_chk(gameSystem& game, int num, int x, int y, int mod) {
  return chr_hit_chk_sub(game, num, x, y, mod, 0, -1, false);
}

int chr_hit_chk_throw(gameSystem& game, int num, int x, int y, int mod) {
  return chr_hit_chk_sub(game, num, x, y, mod, 1, -1, false);
}

int squ_hit_chk(gameSystem& game, int num, int x, int y, int mod) {
  auto& app = game.gameLibWork;
  // One pixel of overlap on an edge is forgiven. A 16 pixel box at 0 is tested as 1 to 14, so a
  // character at 15 is missed and one at 14 is hit.
  const Area own = Area::Of({x, y}, BoxSizeOf(game, num)).Shrunk();
  const auto overlaps = [&](int other) {
    if (!IsBystander(game, num, other) || !IsPresent(game, other) || !IsNearView(game, other, 0) ||
        !IsLevelWith(game, num, other)) {
      return false;
    }
    return IsCellObject(game, other)
               ? mod != 0 && own.Meets(Area::Of(PositionOf(game, other), kOneCell))
               : own.Meets(AreaOf(game, other));
  };
  // Each call resets the count, which stays 0 unless `mod` is 2. Counting needs a full pass of its
  // own, because the search below stops at its first match.
  app.squ_hit_cnt = 0;
  for (int other = 0; mod == 2 && other < app.eveChrCnt; ++other)
    app.squ_hit_cnt += overlaps(other);
  return FindHighest(game, overlaps);
}

int chr_hit_chk2(gameSystem& game, int num, int x, int y) {
  const Area own = Area::Of({x, y}, BoxSizeOf(game, num));
  return FindHighest(game, [&](int other) {
    return IsSolidBystander(game, num, other) && own.Meets(AreaOf(game, other));
  });
}

int chr_hit_chk3(gameSystem& game, int num, int x, int y) {
  const Area cell = Area::Of({x, y}, kOneCell);
  return FindHighest(game, [&](int other) {
    return IsSolidBystander(game, num, other) &&
           cell.Meets(Area::Of(PositionOf(game, other), kOneCell));
  });
}

int chr_box_hit_chk(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  const Area cell = Area::Of({x, y}, kOneCell);
  return FindHighest(game, [&](int other) {
    // The picture test is a range with both ends included, so it relies on boxes and switches
    // having consecutive picture numbers.
    return IsBystander(game, num, other) && gchr_chk_life(game, other) &&
           app.gchr_image_num[other] >= chr_picture::kWoodenBox &&
           app.gchr_image_num[other] <= chr_picture::kSwitchOn &&
           cell.Meets(Area::Of(PositionOf(game, other), kOneCell));
  });
}

int chr_area_hit_chk(gameSystem& game, int num, int x, int y, int chk, int par) {
  auto& app = game.gameLibWork;
  if (!IsPresent(game, chk) || IsCellObject(game, chk)) return -1;
  const Pos2Int centre = Pos2Int{x, y} + BoxSizeOf(game, num) / 2, other = CentreOf(game, chk);
  // Both divisions truncate. Widths 16 and 32 have the mean 24, and `par` 50 makes the limit 12,
  // in the units of sub_dis_get.
  return sub_dis_get(centre.x, centre.y, other.x, other.y) <=
                 par * ((app.gchr_atr_size_x[num] + app.gchr_atr_size_x[chk]) / 2) / 100
             ? chk
             : -1;
}

int gctrl_chr_idx_search_sub(gameSystem& game, int num, int x, int y, int mode, int sub) {
  auto& app = game.gameLibWork;
  // The two added flags are taken off first; what is left picks the scan order, and kUpwards alone
  // starts from the lowest slot.
  const int order = mode & ~(search_mode::kPoint | search_mode::kNoWarps);
  int warp =
      sub == 0 && !(mode & search_mode::kNoWarps) ? gctrl_worp_hit_chk(game, num, x, y, order) : -1;
  if (warp >= 0 && app.gchr_char_type[num] == char_type::kPerson) warp = kWarpArea;
  // With this type of warp the warp wins over any character. Otherwise a character goes first, and
  // worp_ret is set only when the warp is the final answer.
  if (warp >= 0 && isAirShipWorpType(game)) return warp;

  int found = -1;
  FindCharacter(game, order == search_mode::kUpwards, [&](int other) {
    found = SearchCandidate(game, num, other, {x, y}, mode, sub);
    return found >= 0;
  });
  if (found >= 0) return found;
  if (warp >= 0) app.worp_ret = 1;
  return warp;
}

int gctrl_chr_idx_search(gameSystem& game, int num, int x, int y, int mode) {
  return gctrl_chr_idx_search_sub(game, num, x, y, mode, 0);
}

int chr_idx_search(gameSystem& game, int my, int x, int y, int mode) {
  auto& app = game.gameLibWork;
  const bool warps = mode == search_mode::kTouch || mode == search_mode::kArrival;
  const int warp = warps ? worp_hit_chk(game, my, x, y, 0) : -1;
  if (warp >= 0 && app.gchr_char_type[my] == char_type::kPerson) return kWarpArea;

  const bool downwards = warps || mode == search_mode::kStand;
  const Area own = Area::Of({x, y}, BoxSizeOf(game, my));
  const int found = FindCharacter(game, !downwards, [&](int other) {
    // The warp's own slot matches without a box test, but the scan runs downwards in these modes,
    // so a character in a higher slot that holds the box is found before it.
    if (other == warp) return true;
    if (other == my || !IsPresent(game, other)) return false;
    // The remaining modes ask only for nearness, measured between the top left corners and not the
    // centres.
    if (!downwards && mode != search_mode::kUpwards)
      return sub_dis_get2(app.gchr_x[other], app.gchr_y[other], x, y) < 2 * kCellSize;
    const Area area = Area::Of(TargetOf(game, other), BoxSizeOf(game, other));
    return area.Holds(own.first) && area.Holds(own.last);
  });
  // The warp's data is set up on touch only, and not again while it is still the event in
  // ply_atr_now_eve.
  if (found >= 0 && found == warp && mode == search_mode::kTouch && warp != app.ply_atr_now_eve)
    worp_hit_para_set(game);
  return found;
}

bool char_atr_chk(gameSystem& game, int num, int muki, int chk) {
  auto& app = game.gameLibWork;
  constexpr int kAnywhere = 9999, kBeside = 8;
  return app.gchr_mtk_cnt[chk] == 0 && app.gchr_act_cnt[num] == 0 &&
         LevelAtFace(game, num) == LevelAtFace(game, chk) &&
         (muki == kAnywhere || chr_wid_range_chk(game, num, chk, muki, kBeside));
}

int char_atr_chk2(gameSystem& game, int num, int tarDis) {
  auto& app = game.gameLibWork;
  return FindHighest(game, [&](int other) {
    return app.gchr_char_type[other] == char_type::kPerson && IsSolidBystander(game, num, other) &&
           LevelAtFace(game, num) == LevelAtFace(game, other) && IsNearView(game, other, 0) &&
           chr_wid_range_chk(game, num, other, facing::kNone, tarDis);
  });
}

// Grows only the sides that `vec` points to, then trims a pixel all round. A 16 pixel box at 32
// grown by 8 to the right is tested as 33 to 54. For a neighbour that starts at 48, `siz` 1 is not
// enough and 2 is.
bool chr_wid_range_chk(gameSystem& game, int num, int trg, int vec, int siz) {
  const Pos2Int way = facing::Vector(vec);
  const auto growth = [&](bool that_way) { return that_way || !facing::IsFacing(vec) ? siz : 0; };
  Area area = AreaOf(game, num);
  area.first = area.first - Pos2Int{growth(way.x < 0), growth(way.y < 0)};
  area.last = area.last + Pos2Int{growth(way.x > 0), growth(way.y > 0)};
  return area.Shrunk().Meets(AreaOf(game, trg));
}

bool chr_succes_chk(gameSystem& game, int num, int idx, int mod) {
  auto& app = game.gameLibWork;
  constexpr int kClose = 34;
  if (mod != 0) return IsPresent(game, idx) && AreaOf(game, num).Meets(AreaOf(game, idx));
  // A size of 0 or less counts as one cell; a size of 16 gives 7. This branch does not ask whether
  // `idx` is present.
  const auto half = [](int size) { return size > 0 ? (size - 1) / 2 : kHalfCell; };
  return sub_dis_get2(app.gchr_x[num] + half(app.gchr_atr_size_x[num]),
                      app.gchr_y[num] + half(app.gchr_atr_size_y[num]),
                      app.gchr_x[idx] + half(app.gchr_atr_size_x[idx]),
                      app.gchr_y[idx] + half(app.gchr_atr_size_y[idx])) < kClose;
}

int chr_dis_get(gameSystem& game, int num1, int num2) {
  const Pos2Int one = TargetOf(game, num1) + BoxSizeOf(game, num1) / 2,
                other = TargetOf(game, num2) + BoxSizeOf(game, num2) / 2;
  return sub_dis_get(one.x, one.y, other.x, other.y);
}

int bos_correc_pos(gameSystem& game, int num, int cod, int pos) {
  auto& app = game.gameLibWork;
  // A vertical way yields an x and a horizontal one a y; the other axis gets 0. So does a point
  // that is not beyond the character's own position on that axis.
  const bool across_its_way = facing::IsVertical(app.gchr_move_muki[num]) == (cod == 0);
  return across_its_way && pos > (cod == 0 ? app.gchr_x[num] : app.gchr_y[num]) ? pos - kCellSize
                                                                                : 0;
}

int presence_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto [x, y] = CellInFront(PositionOf(game, num), app.gchr_muki[num]);
  // Both landing results, 1 and 2, count as free ground. Reaching squ_hit_chk also resets
  // squ_hit_cnt.
  return land_hit_chk(game, num, x, y) && squ_hit_chk(game, num, x, y, 0) == -1;
}

}  // namespace cathedrion
