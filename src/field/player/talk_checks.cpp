/*
 * Finds what a character touches, faces or stands on, and handles the turning, switches and timed
 * objects that go with it. The main search, talk_chk_sub, probes corner points of the character's
 * box and writes what each probe finds into its own row of `chkID`. It then takes the nearest row
 * and turns it into a character number, a walk code or -1. Cell modes and character modes share
 * this path but have their own probe and answer functions. `chkID` and `savVer` belong to the game
 * state and are cleared at the start of each search, so their contents hold only until the next
 * one.
 */
#include "field/player/talk_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/moving_floors.h"
#include "field/player/actions.h"
#include "field/player/directions.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kWithVehicles = 0x200;  // added to a talk_mode

// Columns of a row of `chkID`, one row for each probe, and what a row has found.
enum FoundColumn { kFoundIndex, kFoundX, kFoundY, kFoundKind };
// kFoundCell is also the kind of a cleared row, so an empty row is known by its index of -1 and
// not by its kind.
enum FoundKind { kFoundCell, kFoundCharacter, kFoundWarpTrigger };
constexpr int8_t kNoCorner = 4;  // an unused entry of `savVer`

// The box of what one probe has found.
struct Finding {
  int index = -1;  // a character or a walk code
  Pos2Int at;
  Pos2Int size;
  bool warp = false;
};

// The input of one search and its running tallies. `at` and `vec` say where and which way to
// probe, and may differ from the character's own position and facing.
struct Search {
  int num;
  Pos2Int at;
  int vec;
  int mode;  // without the added bits
  bool all_corners = false;
  int counters = 0;    // probes on cells that are talked across
  int nearness = 0;    // of the probes on other cells
  int near_count = 0;  // of them in `savVer`
};

// A cell is kept by its column and row, a character by the point at which it was met.
Finding FindingOf(gameSystem& game, const std::array<int32_t, 4>& row) {
  const int index = row[kFoundIndex];
  if (row[kFoundKind] == kFoundCell)
    return {index, Pos2Int{row[kFoundX], row[kFoundY]} * kCellSize, {kCellSize, kCellSize}};
  // A character's box is taken from its target position; the point kept in the row is not used.
  return {index, TargetOf(game, index), BoxSizeOf(game, index),
          row[kFoundKind] == kFoundWarpTrigger};
}

List<int8_t> ProbedCorners(const Search& search) {
  if (search.all_corners) return GDAT::move_point_tbl2[search.vec];
  // A diagonal looks at three corners, except for contact, which makes do with two as a straight
  // direction does. The order of the table matters, since ProbeCell treats probes 0 and 1
  // specially.
  const bool three = facing::IsDiagonal(search.vec) && search.mode != talk_mode::kContact;
  return GDAT::move_point_tbl[search.vec].first(three ? 3 : 2);
}

std::optional<Pos2Int> ProbePoint(gameSystem& game, const Search& search, int corner) {
  const Pos2Int point = CornerOf(search.at, BoxSizeOf(game, search.num), corner);
  if (!IsCellOnMap(game, point.x / kCellSize, point.y / kCellSize)) return std::nullopt;
  return point;
}

// False when the other corners need not be looked at.
bool ProbeCell(gameSystem& game, Search& search, int probe, int corner, Pos2Int cell) {
  auto& app = game.gameLibWork;
  constexpr int kTalkReach = 16;
  const int num = search.num;
  const int code = map_hit_get(game, num, cell.x, cell.y, 0);
  // Codes below the floor's first are passed over too, not only those below the shallows: where a
  // map has sea but no shallows, the code a ship or airship reads for the sea is the shallows'
  // boundary, and stopping there would keep the vehicle from moving at all.
  if (code < app.atrWlk[tile_kind::kFloor] || code < app.atrWlk[tile_kind::kShallows]) return true;
  // Codes above the last ledge are passed over. On a map where that boundary is 0, the higher of
  // the sea and slide boundaries takes its place: with sea 40 and slide 30, code 35 goes on and 41
  // is passed over.
  if (code > app.atrWlk[tile_kind::kLastLedge] &&
      (app.atrWlk[tile_kind::kLastLedge] != 0 ||
       code > std::max(app.atrWlk[tile_kind::kSea], app.atrWlk[tile_kind::kSlide])))
    return true;

  const Pos2Int from = search.mode == talk_mode::kBlocking ? search.at : PositionOf(game, num);
  // The point measured from lies at half the width and about three quarters of the height: a
  // height of 24 gives 12 + 6 = 18. `apart` is the larger of the two axis distances to the middle
  // of the cell, so 5 across and 9 down give 9.
  const Pos2Int feet = from + Pos2Int{app.gchr_atr_size_x[num] / 2,
                                      app.gchr_atr_size_y[num] / 2 + app.gchr_atr_size_y[num] / 4};
  const Pos2Int off = feet - cell * kCellSize - Pos2Int{kHalfCell, kHalfCell};
  const int apart = std::max(std::abs(off.x), std::abs(off.y));
  if (IsSlideCode(game, code)) {
    // A run of slide cells has to begin at the first probe. One met later counts only if another
    // was found before it.
    if (probe == 0 || search.counters > 0) {
      app.chkID[probe] = {code, cell.x, cell.y, kFoundCell};
      ++search.counters;
    }
    return true;
  }
  // Talk cells lie above the sea and the slide codes alike. A map without slide codes ends them
  // at 0, and its sea and everything below it stay ordinary cells.
  if (code > app.atrWlk[tile_kind::kSea]) {
    // A talk cell in reach ends the probing, and one out of reach lets the other corners try.
    if (apart <= kTalkReach) app.chkID[probe] = {code, cell.x, cell.y, kFoundCell};
    return apart > kTalkReach;
  }

  // An ordinary cell at the second probe breaks the run, so the slide cell kept by the first is
  // dropped.
  if (probe == 1 && search.counters > 0) app.chkID[0][kFoundIndex] = -1;
  // While a moving floor carries the character, ordinary cells are not looked at.
  if (mov_flo_dis_chk(game, num, 0, 0) > 0) return false;
  // A party member on the move must come one walking step closer: with a half cell of 24 and a
  // step of 4 the limit is 20. Once one probe has been near enough, the later ones are taken at
  // any distance.
  const int reach = kHalfCell - (IsPartySlot(num) && app.now_mov_flg > 0 ? WalkStep(game) : 0);
  if (search.nearness == 0 && apart > reach) return true;
  app.chkID[probe] = {code, cell.x, cell.y, kFoundCell};
  app.savVer[search.near_count++] = static_cast<int8_t>(corner);
  // The player's first near cell counts double if probe 0 was not near. Near cells at probes 1, 2
  // and 3 then give 2 + 1 + 1 = 4, as much as four near probes, and pass the limit of 3 in
  // NoteTalkPlace.
  search.nearness += num == app.plyIdx && probe > 0 && search.nearness == 0 ? 2 : 1;
  return true;
}

// Gives -1 for the warp area, for characters that are not cell objects and for those that fail the
// area test. Boxes count as well when the vehicle bit is set, which is taken out before the
// search.
int ContactAt(gameSystem& game, int num, Pos2Int point, int mode) {
  auto& app = game.gameLibWork;
  const int other = gctrl_chr_idx_search(game, num, point.x, point.y,
                                         (mode & ~kWithVehicles) | search_mode::kPoint);
  if (other < 0 || other == kWarpArea) return -1;
  const bool counts = IsCellObject(game, other) ||
                      ((mode & kWithVehicles) && app.gchr_char_type[other] == char_type::kBox);
  return counts && chk_scr_area(game, other, app.gchr_x[other], app.gchr_y[other], 0, 0) ? other
                                                                                         : -1;
}

void ProbeCharacter(gameSystem& game, const Search& search, int probe, Pos2Int point, int full_mode,
                    int not_chk) {
  auto& app = game.gameLibWork;
  // Cleared before each probe, or the warp met by one corner would mark what the next one finds.
  app.worp_ret = -1;
  const bool contact = search.mode == talk_mode::kContact;
  const int other = contact ? ContactAt(game, search.num, point, full_mode)
                            : chr_hit_chk_sub(game, search.num, point.x, point.y, 0, 0, not_chk,
                                              search.mode == talk_mode::kAhead);
  // Contact accepts character 0, the other modes only numbers from 1 up.
  if (other < (contact ? 0 : 1)) return;
  const bool warp = app.worp_ret != -1 && other == app.worp_chr_idx;
  app.chkID[probe] = {other, point.x, point.y, warp ? kFoundWarpTrigger : kFoundCharacter};
}

// The nearest finding within `reach`, which becomes its distance. For -1, they must touch.
std::optional<Finding> NearestFinding(gameSystem& game, const Search& search, int& reach) {
  const Pos2Int centre = CentreOf(game, search.num), half = BoxSizeOf(game, search.num) / 2;
  std::optional<Finding> nearest;
  for (const auto& row : game.gameLibWork.chkID) {
    if (row[kFoundIndex] < 0) continue;
    const Finding finding = FindingOf(game, row);
    const Pos2Int touching = finding.size / 2 + half, middle = finding.at + finding.size / 2;
    // The first row kept sets the limit for all the rows after it. Two boxes of 24 by 24 touch at
    // 24 on each axis, and (24 + 24) / 2 gives 24.
    if (reach == -1) reach = (touching.x + touching.y) / 2;
    const int distance = sub_dis_get(middle.x, middle.y, centre.x, centre.y);
    // At equal distance the earlier probe wins, because the comparison is strict.
    if (distance < reach) {
      reach = distance;
      nearest = finding;
    }
  }
  return nearest;
}

void NoteTalkPlace(gameSystem& game, const Search& search) {
  auto& app = game.gameLibWork;
  enum { kRightEdge, kTopEdge, kLeftEdge, kBottomEdge };
  const int num = search.num;
  // With this many near probes the character's own position is the place, whatever the corners
  // say.
  if (search.nearness > 3) {
    app.chr_eve_pos_x = app.gchr_x[num];
    app.chr_eve_pos_y = app.gchr_y[num];
  }
  const auto& corners = app.savVer;
  // Fewer than two noted corners name no edge, and the place noted before is left as it was.
  if (search.nearness > 3 || std::max(corners[0], corners[1]) >= kNoCorner) return;
  app.chr_eve_pos_x = app.gchr_x[num];
  app.chr_eve_pos_y = app.gchr_y[num];
  const int edge = GDAT::chr_ver_chk_tbl[corners[0]][corners[1]];
  // The position is the top left of the box, so only the right and bottom edges need a shift, to
  // the last point inside: x 100 and width 24 give 123.
  if (edge == kRightEdge) app.chr_eve_pos_x += app.gchr_atr_size_x[num] - 1;
  if (edge == kBottomEdge) app.chr_eve_pos_y += app.gchr_atr_size_y[num] - 1;
}

int AnswerWithCell(gameSystem& game, const Search& search, const std::optional<Finding>& nearest) {
  auto& app = game.gameLibWork;
  const bool notes = search.mode == talk_mode::kCells;
  if (nearest && notes) {
    app.chr_eve_pos_x = nearest->at.x;
    app.chr_eve_pos_y = nearest->at.y;
  }
  const int code = nearest ? nearest->index : -1;
  // A slide needs enough probes in a row of slide cells: two when looking up or down, four
  // otherwise. With fewer the answer is -1, not the next nearest finding.
  if (IsSlideCode(game, code))
    return search.counters >= (facing::IsVertical(search.vec) ? 2 : 4) ? code : -1;
  // For ordinary cells the character's own place may replace the cell's place noted above, so this
  // has to come second.
  if (notes && code <= app.atrWlk[tile_kind::kSea]) NoteTalkPlace(game, search);
  return code;
}

int AnswerWithCharacter(gameSystem& game, int num, const Finding& nearest, int distance) {
  auto& app = game.gameLibWork;
  const int other = nearest.index;
  if (IsCellObject(game, other)) {
    // Meeting a lift makes the player's later searches probe all corners until
    // TouchWhatIsUnderFoot clears the bit.
    if (app.gchr_move_type[other] == move_type::kLift && num == app.plyIdx)
      app.gchr_flg[num] |= chr_bit::kLongProbe;
    const Pos2Int inside = CentreOf(game, num) - nearest.at;
    // A warp answers only when the character's centre is inside its box. The left and top edges
    // belong to the box, and the right and bottom ones do not.
    const bool within =
        inside.x >= 0 && inside.x < nearest.size.x && inside.y >= 0 && inside.y < nearest.size.y;
    return !nearest.warp || within ? other : -1;
  }
  // Whether something is small depends on how far off it is: a side of 24 and a walking step of 4
  // give 26, so it is small at distance 27 but not at 26. Small things are ignored unless they are
  // persons or their weight does not end in 0: 20 is passed over, 21 is not.
  const bool small = std::max(nearest.size.x, nearest.size.y) + WalkStep(game) / 2 < distance;
  return app.gchr_char_type[other] == char_type::kPerson || !small ||
                 app.gchr_weight[other] % 10 != 0
             ? other
             : -1;
}

// The reach for letting go is wider than the one for pressing, so a character standing near the
// limit does not flip the switch to and fro. Slot 0 has bit 2 and slot 1 has bit 4.
bool PressesSwitch(gameSystem& game, int num, int party_slot) {
  auto& app = game.gameLibWork;
  constexpr int kPressReach = 50, kReleaseReach = 80;
  const bool pressed = app.scr_flg[flag::kSwitchPressed] & 2 << party_slot;
  return chr_area_hit_chk(game, num, app.gchr_x[num], app.gchr_y[num], party_slot,
                          pressed ? kReleaseReach : kPressReach) >= 0;
}

}  // namespace

int talk_chk_sub(gameSystem& game, int num, int x, int y, int vec, int mode, int not_chk,
                 int dist) {
  auto& app = game.gameLibWork;
  // The added bits are taken out of the mode here. ProbeCharacter is given the full `mode` beside
  // it, because ContactAt still needs them.
  Search search{num, {x, y}, vec & 7, mode & ~talk_mode::kBoarding};
  for (auto& row : app.chkID) row = {-1, 0, 0, 0};
  app.savVer.fill(kNoCorner);
  // Looking ahead probes from where the character would be after moving by its speed; the other
  // modes probe from the place given.
  if (search.mode == talk_mode::kAhead)
    search.at = search.at + facing::Vector(vec) * app.gchr_spd[num];
  const bool cells = search.mode >= talk_mode::kCells;
  search.all_corners = cells || IsHovering(game, num) || (app.gchr_flg[num] & chr_bit::kLongProbe);
  // With all corners probed, the direction asked for is replaced by the character's own facing,
  // made straight. AnswerWithCell then judges slides by that facing too.
  if (search.all_corners) search.vec = facing::Straight(app.gchr_muki[num]);

  const auto corners = ProbedCorners(search);
  for (int probe = 0; probe < std::ssize(corners); ++probe) {
    const auto point = ProbePoint(game, search, corners[probe]);
    // A corner off the map leaves its row empty, and the probes after it keep their numbers.
    if (!point) continue;
    if (!cells) {
      ProbeCharacter(game, search, probe, *point, mode, not_chk);
    } else if (!ProbeCell(game, search, probe, corners[probe], *point / kCellSize)) {
      break;
    }
  }

  // `dist` goes in as the limit and comes out as the distance found, which AnswerWithCharacter
  // relies on.
  const std::optional<Finding> nearest = NearestFinding(game, search, dist);
  if (cells) return AnswerWithCell(game, search, nearest);
  return nearest ? AnswerWithCharacter(game, num, *nearest, dist) : -1;
}

int talk_chk(gameSystem& game, int x, int y, int muki, int mode) {
  auto& app = game.gameLibWork;
  const bool here = mode == search_mode::kTouch || mode == search_mode::kStand;
  if (!here && mode != search_mode::kTalk) return -1;
  const Pos2Int at = here ? Pos2Int{x, y} : CellInFront({x, y}, muki);
  const int other = chr_idx_search(game, app.plyIdx, at.x, at.y, mode);
  // At the given place only cell objects are accepted, and in the cell in front only those that
  // are not.
  return other >= 0 && other != kWarpArea && IsCellObject(game, other) == here ? other : -1;
}

int talk_dir_chk(gameSystem& game, int chr_id, int ply_id) {
  auto& app = game.gameLibWork;
  const int num = chr_id;
  const bool walker =
      (app.gchr_image_num[num] >= 0 && app.gchr_image_num[num] <= chr_picture::kLastWalker) ||
      app.gchr_image_num[num] == chr_picture::kCreature;
  // kNone tells StartTalk that this character does not turn.
  if (!walker || (app.gchr_flg[num] & chr_bit::kFacingHeld) ||
      (app.gchr_flg2[num] & chr_bit2::kIgnoresTalker))
    return facing::kNone;
  // A character larger or smaller than one cell keeps the facing it has.
  if (BoxSizeOf(game, num) != Pos2Int{kCellSize, kCellSize}) return app.gchr_muki[num];
  // The vertical direction towards the other one, for pos_vec_get to use. y grows downwards, so
  // 100 against 140 gives down, and equal heights give none.
  const int tie = app.gchr_y[num] < app.gchr_y[ply_id]   ? facing::kDown
                  : app.gchr_y[num] > app.gchr_y[ply_id] ? facing::kUp
                                                         : facing::kNone;
  return pos_vec_get(app.gchr_x[num], app.gchr_y[num], app.gchr_x[ply_id], app.gchr_y[ply_id], tie);
}

int chr_touch_chk(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  constexpr int kSlack = 16;
  // Runs from the highest number down, so of several characters in touch the highest is returned.
  for (int other = app.eveChrCnt - 1; other >= 0; --other) {
    // The player's noted neighbour counts as touched without a look at its distance.
    if (num == app.plyIdx && other == game.gchr_rinsetu_idx) return other;
    if (other == num || app.gchr_char_type[other] == char_type::kScenery ||
        !IsPresent(game, other) ||
        !chk_scr_area(game, other, app.gchr_x[other], app.gchr_y[other], 0, 0)) {
      continue;
    }
    // The reach is the character's own width less the slack: at a width of 48, a distance of 31
    // touches and 32 does not. It is measured from the place given, not from where the character
    // stands.
    if (sub_dis_get(app.gchr_x[other], app.gchr_y[other], x, y) < app.gchr_atr_size_x[num] - kSlack)
      return other;
  }
  return -1;
}

int swt_on_off_chr_chk(gameSystem& game, int talk_id, int bk_talk_id) {
  auto& app = game.gameLibWork;
  if (talk_id == -1 || bk_talk_id == -1) return 0;
  // Sorting the pair lets the two come in either order; it relies on the off picture having the
  // lower number.
  const auto [first, second] =
      std::minmax(app.gchr_image_num[talk_id], app.gchr_image_num[bk_talk_id]);
  return first == chr_picture::kSwitchOff && second == chr_picture::kSwitchOn &&
         PositionOf(game, talk_id) == PositionOf(game, bk_talk_id);
}

void switch_on_chr_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The switch is judged only while the player is on a whole position, not between two.
  if (FinePositionOf(game, app.plyIdx) != PositionOf(game, app.plyIdx) * kFineUnit) return;
  // The partner is the other party slot, whose member is variable 430 + that slot, as a fall's
  // penalty reads it: from a map entry until the leaders next change places `ply_sub_num` is 228,
  // and 430 + 228 is no party entry.
  const int partner_member = app.scr_hensu[var::kPartyOrder + (app.plyIdx ^ 1)];
  const bool partner_counts = (partner_member == 0 || partner_member == 1) &&
                              HasPlayerStatus(game, player_status::kSeparate);
  int pressing = 0;
  for (const int slot : {0, 1}) {
    // Reads the bits of the last call through PressesSwitch, so the new ones may be stored only
    // after the loop.
    if ((slot == app.plyIdx || partner_counts) && PressesSwitch(game, num, slot))
      pressing |= 2 << slot;
  }
  // The new bits are stored in any case, but the event runs only on a change between nobody and
  // somebody. Going from 0 to 2 starts it, a second presser making it 6 does not, and falling back
  // to 0 starts it again.
  if ((std::exchange(app.scr_flg[flag::kSwitchPressed], pressing) != 0) == (pressing != 0)) return;
  app.scr_hensu[var::kSwitchCharacter] = 1;
  Scr_event_go_chk_sub(game, num, 0);
}

void tbox_tmp_think(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kBlinkFrames = 5;
  if ((app.gchr_flg[num] & chr_bit::kDormant) || app.gchr_think_cnt[num] <= 0) return;
  // With 6 left the object still shows. From 5 on it blinks, shown at 5, 3 and 1 and hidden at 4
  // and 2; at 0 it is hidden and made dormant, after which the test above skips it. A count that
  // starts at 0 or below never makes it vanish.
  const int left = --app.gchr_think_cnt[num];
  app.gchr_flg[num] &= ~chr_bit::kHidden;
  if (left <= kBlinkFrames && left % 2 == 0) app.gchr_flg[num] |= chr_bit::kHidden;
  if (left == 0) app.gchr_flg[num] |= chr_bit::kDormant;
}

}  // namespace cathedrion
