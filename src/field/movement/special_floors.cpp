/*
 * Carries characters along belts and over ice, and hurts the party on damage floors. Characters to
 * be carried are listed in mov_yuka_chk_chr, and the same index gives each one's current push in
 * mov_yuka_x and mov_yuka_y, which belts and ice share. The belt and ice checks visit listed
 * characters that stand at their target, look up the map part under them, and set a push and a new
 * target or end the ride. Which parts count comes from floor tables with one row per map family.
 * Damage is separate: it looks only at the player's position and remembers the last cell that
 * hurt.
 */
#include "field/movement/special_floors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "data/map_tables.h"
#include "data/shell_field_tables.h"
#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/map_files.h"
#include "field/movement/collision.h"
#include "field/movement/floor_tables.h"
#include "field/player/directions.h"
#include "field/route/route_following.h"
#include "menus/menu_layers.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

// Marks a free entry; mov_yuka_ctrl_chr_set searches for this number to find room.
constexpr int kNobody = 230;  // in `mov_yuka_chk_chr`

// Null when the map's family lies outside the table, so callers must test the row before they use
// it.
template <typename Row>
const Row* RowOfFamily(gameSystem& game, List<Row> table) {
  const int family = gctrl_map_png_idx_get(game);
  return family >= 0 && family < std::ssize(table) ? &table[family] : nullptr;
}

// Looks half a cell in from the character's position, so between two cells the one under the
// middle counts.
int PartUnder(gameSystem& game, int num, int layer) {
  auto& app = game.gameLibWork;
  return map_ptn_no_get(game, app.gchr_x[num] + kHalfCell, app.gchr_y[num] + kHalfCell, layer);
}

Pos2Int PushOn(gameSystem& game, int entry) {
  auto& app = game.gameLibWork;
  return {app.mov_yuka_x[entry], app.mov_yuka_y[entry]};
}

void SetPush(gameSystem& game, int entry, Pos2Int push) {
  auto& app = game.gameLibWork;
  app.mov_yuka_x[entry] = push.x;
  app.mov_yuka_y[entry] = push.y;
}

// Exactly half a cell goes up to the next line. The division truncates, so this rounds to the
// nearest line only for values from minus half a cell upwards.
int NearestCellLine(int value) { return (value + kHalfCell) / kCellSize * kCellSize; }

void DropTapRoute(gameSystem& game) {
  route_ctrl_init(game, 1);
  ply_next_pos_init(game);
}

bool IsBelt(const TileRange& belts, int part) {
  return belts.first != -1 && part >= belts.first && part <= belts.last;
}

// The direction of the belt that is a part, or -1.
int BeltDirection(const TileRange& belts, int part) {
  // Belt parts lie in the order of the facing codes: with a first part of 40, part 42 has
  // direction 2. Parts of the range beyond kDown are belts without a direction.
  const int direction = part - belts.first;
  return IsBelt(belts, part) && direction <= facing::kDown ? direction : facing::kNone;
}

void LeaveBelt(gameSystem& game, int num, int entry) {
  auto& app = game.gameLibWork;
  // Does nothing for a character that no belt has shoved, which leaves a push set by ice in place.
  if (!(app.gchr_flg[num] & chr_bit::kShoved)) return;
  SetPush(game, entry, {});
  app.gchr_flg[num] &= ~(chr_bit::kShoved | chr_bit::kAnimationHeld);
  if (app.fairy_narabi[0] < 0 || IsRiding(game)) return;
  app.scr_flg[flag::kFairiesShown] = 1;
  fairy_init(game);
}

void jidou_yuka_mov_chk_sub(gameSystem& game, int num, int entry) {
  auto& app = game.gameLibWork;
  const TileRange* belts = RowOfFamily(game, FloorTablesOf(game).belts);
  if (!belts) return;
  const int part = PartUnder(game, num, belts->layer);
  const int direction = BeltDirection(*belts, part);
  const bool pushed = PushOn(game, entry) != Pos2Int{};
  // A character that is off the belts but still has a push must go on, so that its ride can be
  // ended below.
  if (!IsBelt(*belts, part) && !pushed) return;
  DropTapRoute(game);
  if (direction == facing::kNone) return LeaveBelt(game, num, entry);
  // A new rider is first lined up with the grid across the belt. If that moves its target, the
  // ride starts in a later call, when it has got there.
  if (!pushed) {
    auto& across = facing::IsVertical(direction) ? app.gchr_object_x[num] : app.gchr_object_y[num];
    across = NearestCellLine(across);
    if (!IsAtTarget(game, num)) return;
  }

  const Pos2Int push = facing::Vector(direction) * kCellSize;
  SetPush(game, entry, push);
  app.gchr_move_muki[num] = direction;
  SetTarget(game, num,
            {NearestCellLine(app.gchr_object_x[num] + push.x),
             NearestCellLine(app.gchr_object_y[num] + push.y)});
  app.gchr_spd[num] = 2 * WalkStep(game);
  // Only on boarding, which is why this is tested before kShoved is set below.
  if (!(app.gchr_flg[num] & chr_bit::kShoved)) {
    app.mov_yuka_wait = app.scr_flg[flag::kFairiesShown] != 0;
    if (app.mov_yuka_wait) app.fairy_end_flg = 1;
  }
  app.gchr_flg[num] |= chr_bit::kShoved | chr_bit::kAnimationHeld;
  if (num != app.plyIdx) return;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  app.jidou_muki = facing::kNone;
}

bool CanSlideBy(gameSystem& game, int num, Pos2Int offset, int muki) {
  auto& app = game.gameLibWork;
  return IsStepFree(game, mov_hit_chk(game, num, app.gchr_x[num] + offset.x,
                                      app.gchr_y[num] + offset.y, muki, 0));
}

// How far a character can go along `way`, up to a cell, shortening by a step while blocked.
int FreeLength(gameSystem& game, int num, Pos2Int way, int muki) {
  // Tries a whole cell first, then one walking step less each time, for cel_move_cnt tries at
  // most.
  for (int frame = 0; frame < game.cel_move_cnt; ++frame) {
    const int length = kCellSize - frame * WalkStep(game);
    if (CanSlideBy(game, num, way * length, muki)) return length;
  }
  return 0;
}

int FreeSlide(gameSystem& game, int num, int muki) {
  return FreeLength(game, num, facing::Vector(muki), muki);
}

// Slides are straight: a diagonal one goes on across, or when that is blocked up or down.
Pos2Int NextSlide(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int muki = app.gchr_move_muki[num];
  const Pos2Int way = facing::Vector(muki);
  int length = FreeSlide(game, num, muki);
  if (!facing::IsDiagonal(muki)) return way * length;

  // Going across is chosen if the diagonal is free for some length, or if a single step across is.
  // Only when a step up or down is blocked too does the slide end.
  const bool across = length > 0 || CanSlideBy(game, num, {way.x * WalkStep(game), 0}, muki);
  if (!across && !CanSlideBy(game, num, {0, way.y * WalkStep(game)}, muki)) return {};
  app.gchr_move_muki[num] = move_muki_get(0, 0, across ? way.x : 0, way.y);
  // A length found on the diagonal is kept; 0 means it was blocked, so the new facing is measured
  // instead. That facing is already stored in the character, and ice_yuka_mov_chk_sub uses it for
  // its own test.
  if (length == 0) length = FreeSlide(game, num, app.gchr_move_muki[num]);
  return facing::Vector(app.gchr_move_muki[num]) * length;
}

void EndIceSlide(gameSystem& game, int num, int entry) {
  auto& app = game.gameLibWork;
  SetPush(game, entry, {});
  app.gchr_flg[num] &= ~(chr_bit::kOnIce | chr_bit::kAnimationHeld);
}

const LayerTile* IceOfMap(gameSystem& game) {
  return IsOnWorldMap(game) || (game.gameLibWork.mnuFlg & layer::kFieldCursor)
             ? nullptr
             : RowOfFamily(game, FloorTablesOf(game).ice);
}

void ice_yuka_mov_chk_sub(gameSystem& game, int num, int entry) {
  auto& app = game.gameLibWork;
  const LayerTile* ice = IceOfMap(game);
  // A tile of -1 means the map has no ice part, but a character still marked as on ice goes on so
  // that its slide can be ended.
  if (!ice || (ice->tile == -1 && !(app.gchr_flg[num] & chr_bit::kOnIce))) return;
  // With a tile of 0 the part is not compared, so the whole map acts as ice.
  if (ice->tile != 0 && PartUnder(game, num, ice->layer) != ice->tile) {
    if (!(app.gchr_flg[num] & chr_bit::kOnIce)) return;
    EndIceSlide(game, num, entry);
    app.ply_old_x = app.gchr_object_x[num];
    app.ply_old_y = app.gchr_object_y[num];
    return;
  }

  DropTapRoute(game);
  const Pos2Int slide = NextSlide(game, num);
  if (slide == Pos2Int{}) {
    game.route_key_wait = 0;
    return EndIceSlide(game, num, entry);
  }
  SetPush(game, entry, slide);
  // A belt's target takes precedence; ice has only replaced the push.
  if (app.gchr_flg[num] & chr_bit::kShoved) return;
  // The slide ends on the grid, unless the grid line lies beyond the slide's free end in whatever
  // cut it short: a slider snapped there would stand inside a wall or someone else's box.
  const bool across = slide.x != 0;
  auto& along = across ? app.gchr_object_x[num] : app.gchr_object_y[num];
  const int length = slide.x + slide.y;
  const int snapped = NearestCellLine(along + length) - along;
  // True when the line lies further along than the free end. If a cell were 60, a slide of 50 from
  // 120 would end at 170 with its line at 180: snapped is 60, and 10 * 50 is above 0. A slide of
  // 20 would snap back to 120, which is not beyond.
  const bool beyond = (snapped - length) * length > 0;
  const bool snaps =
      !beyond || CanSlideBy(game, num, across ? Pos2Int{snapped, 0} : Pos2Int{0, snapped},
                            app.gchr_move_muki[num]);
  along += snaps ? snapped : length;
  app.gchr_flg[num] |= chr_bit::kOnIce | chr_bit::kAnimationHeld;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  app.joy_wait = 5;
}

void ForEachStandingRider(gameSystem& game, void (*step)(gameSystem&, int num, int entry)) {
  auto& app = game.gameLibWork;
  if (IsOnWorldMap(game)) return;
  for (int entry = 0; entry < std::ssize(app.mov_yuka_chk_chr); ++entry) {
    const int num = app.mov_yuka_chk_chr[entry];
    // Waiting for the target lets one push finish before the next is set.
    if (IsFieldCharacter(num) && IsAtTarget(game, num)) step(game, num, entry);
  }
}

void ForgetDamageCell(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.yuka_dam_ptn = app.yuka_dam_posx = app.yuka_dam_posy = -1;
}

void HurtOnCell(gameSystem& game, int part, Pos2Int cell) {
  auto& app = game.gameLibWork;
  constexpr int kPercent = 15;
  // With nobody hurt there is no sound or flash, and the cell is not remembered, so the next check
  // tries again.
  if (party_dmg(game, -1, kPercent) == 0) return;
  snd_req_sub(game, sound::kHit);
  efe_set(game, transition::kFlash, 1, 1, 2, 0);
  app.yuka_dam_ptn = part;
  app.yuka_dam_posx = cell.x;
  app.yuka_dam_posy = cell.y;
}

}  // namespace

void mov_yuka_chk_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mov_yuka_chk_chr = {static_cast<int16_t>(app.plyIdx), kNobody};
  app.mov_yuka_x.fill(0);
  app.mov_yuka_y.fill(0);
}

int mov_yuka_ctrl_chr_set(gameSystem& game, int cidx) {
  auto& app = game.gameLibWork;
  int entry = mov_yuka_ctrl_idx_get(game, cidx);
  // A character already listed keeps its entry; with no entry free the answer is -1 and nothing
  // changes.
  if (entry < 0) entry = mov_yuka_ctrl_idx_get(game, kNobody);
  if (entry >= 0) app.mov_yuka_chk_chr[entry] = cidx;
  return entry;
}

int mov_yuka_ctrl_chr_clr(gameSystem& game, int cidx) {
  auto& app = game.gameLibWork;
  const int entry = mov_yuka_ctrl_idx_get(game, cidx);
  if (entry < 0) return -1;
  app.mov_yuka_chk_chr[entry] = kNobody;
  // Cleared so that the next character given this entry does not inherit the push.
  SetPush(game, entry, {});
  return entry;
}

int mov_yuka_ctrl_idx_get(gameSystem& game, int cidx) {
  auto& app = game.gameLibWork;
  const auto entry = std::ranges::find(app.mov_yuka_chk_chr, cidx);
  return entry == app.mov_yuka_chk_chr.end() ? -1 : entry - app.mov_yuka_chk_chr.begin();
}

int mov_yuka_chk(gameSystem& game, int cidx) {
  auto& app = game.gameLibWork;
  // The player goes by the first floor, and so does anyone that no floor carries.
  const int carrier = mov_yuka_ctrl_idx_get(game, cidx);
  const int entry = cidx == app.plyIdx || carrier < 0 ? 0 : carrier;
  const TileRange* belts = RowOfFamily(game, FloorTablesOf(game).belts);
  const LayerTile* ice = RowOfFamily(game, FloorTablesOf(game).ice);
  if (IsOnWorldMap(game) || !belts || !ice) return 0;
  // Belts and ice count only on the grid in both directions; elsewhere the push or an unreached
  // target decides.
  if (app.gchr_x[cidx] % kCellSize == 0 && app.gchr_y[cidx] % kCellSize == 0) {
    if (BeltDirection(*belts, PartUnder(game, cidx, belts->layer)) != facing::kNone) return 1;
    if (ice->tile != -1 && PartUnder(game, cidx, ice->layer) == ice->tile) return 1;
  }
  return PushOn(game, entry) != Pos2Int{} || !IsAtTarget(game, cidx);
}

void jidou_yuka_mov_chk(gameSystem& game) { ForEachStandingRider(game, jidou_yuka_mov_chk_sub); }

void ice_yuka_mov_chk(gameSystem& game) { ForEachStandingRider(game, ice_yuka_mov_chk_sub); }

int ice_yuka_mov_chk(gameSystem& game, int mvc) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const Pos2Int way = facing::Vector(mvc);
  // A diagonal stays as it is if any length across is free; otherwise up-left, for example,
  // becomes up.
  if (!facing::IsDiagonal(mvc) || FreeLength(game, num, {way.x, 0}, app.gchr_move_muki[num]) > 0)
    return mvc;
  return way.y < 0 ? facing::kUp : facing::kDown;
}

int ice_yuka_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const LayerTile* ice = IceOfMap(game);
  for (int entry = 0; ice && entry < std::ssize(app.mov_yuka_chk_chr); ++entry) {
    const int num = app.mov_yuka_chk_chr[entry];
    if (!IsFieldCharacter(num) || PartUnder(game, num, ice->layer) != ice->tile) continue;
    // Without an ice part, a lookup of -1 would match the tile, so only a character with a push
    // counts.
    if (ice->tile != -1 || PushOn(game, entry) != Pos2Int{}) return 1;
  }
  return 0;
}

void DamageYukaCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr std::array<Pos2Int, 4> kSoles = {{{15, 35}, {44, 35}, {15, 55}, {44, 55}}};
  // Reading the request also clears it, so each request gives one check.
  if (!std::exchange(app.dmg_yuka_chk, 0)) return;
  const GDAT::DamageFloor* floor = RowOfFamily(game, FloorTablesOf(game).damage);
  if (!floor || floor->first == -1) return ForgetDamageCell(game);

  const Pos2Int at = PositionOf(game, app.plyIdx);
  const auto on_last_cell = [&](Pos2Int sole) {
    return (at + sole) / kCellSize == Pos2Int{app.yuka_dam_posx, app.yuka_dam_posy};
  };
  // The first sole on a damaging part decides. With no cell remembered it hurts; while any sole is
  // still on the remembered cell, nothing happens. Having moved to another damaging cell only
  // forgets the old one, and the next check hurts.
  for (const Pos2Int sole : kSoles) {
    const int part = map_ptn_no_get(game, at.x + sole.x, at.y + sole.y, floor->layer);
    if (part < floor->first || part > floor->last) continue;
    if (app.yuka_dam_ptn == -1) return HurtOnCell(game, part, (at + sole) / kCellSize);
    if (std::ranges::any_of(kSoles, on_last_cell)) return;
    break;
  }
  ForgetDamageCell(game);
}

int party_dmg(gameSystem& game, int idx, int dmg) {
  auto& app = game.gameLibWork;
  constexpr int kFormationPlaces = 6, kUnhurtBit = 0x4000;
  int hurt = 0;
  for (int place = 0; place < kFormationPlaces; ++place) {
    // Negative places are empty, and a negative `idx` stands for the whole party.
    const int member = app.scr_hensu[var::kFormation + place];
    if (member < 0 || (idx >= 0 && idx != member) ||
        (app.scr_hensu[var::kMemberStatus + member] & kUnhurtBit))
      continue;
    // `dmg` is a percentage of the maximum: 15 of 250 gives 37. For a maximum of 5 the division
    // gives 0, which is raised to 1 below.
    const int share = chr_para_get(game, member, party_parameter::kMaxHp) * dmg / 100;
    const int hp = sint_get2(app.scr_hensu, var::kHpLow + member, var::kHpHigh + member);
    sint_set2(app.scr_hensu, var::kHpLow + member, var::kHpHigh + member,
              std::max(hp - (share != 0 ? share : 1), 1));
    ++hurt;
  }
  return hurt;
}

}  // namespace cathedrion
