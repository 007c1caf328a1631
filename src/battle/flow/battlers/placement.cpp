/*
 * Finds room for enemies on their side of the field and records who covers which area.
 * BtlEmySetAreaGet only chooses an anchor; until BtlEmyAreaDataSet enters it in area_emy_idx_tbl,
 * later choices still see those areas as free. The free-area tests read that table, whereas the
 * anchor tests read mon_set_area_tbl. A push checks the destination, rewrites the table and
 * btl_chr_area together, and then slides the model to the point worked out from that area. The
 * rest derives model scales, sheltering and follow-up skills from the same enemy data.
 */
#include "battle/flow/battlers/placement.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/skills/action/predicates.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/object_requests.h"
#include "data/battle_tables.h"
#include "data/behaviour_tables.h"
#include "data/monster_look_tables.h"
#include "data/table_types.h"
#include "engine/base/math.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kPlacementTries = 49;
constexpr float kEnemyModelScale = 4;

// Areas that lie `step` apart.
struct Footprint {
  int step;
  int count;
};

// A size without a case covers its anchor alone. The whole side is no footprint here, so callers
// that can meet kWholeSide handle it before they ask.
Footprint CoveredAreas(int size) {
  switch (size) {
    case size_class::kTwoRows: return {kAreasPerRow, 2};
    case size_class::kWide: return {1, 2};
    case size_class::kThreeRows: return {kAreasPerRow, 3};
    default: return {1, 1};
  }
}

// A wide enemy needs the first slot of the row behind it too.
Footprint NeededAreas(int size) {
  return size == size_class::kWide ? Footprint{1, 3} : CoveredAreas(size);
}

// Each needed area must pass by itself, and one beyond the enemy side fails, so a footprint that
// runs off the end has no room. With kAnySize a standing enemy of whatever size blocks the area.
bool HasRoomAt(gameSystem& game, int anchor, int size, bool hp_check = false) {
  const auto [step, count] = NeededAreas(size);
  return IsBtlEmyAreaFreeMulti(game, anchor, kAnySize, step, count, hp_check);
}

// Area numbers count from the party's side on, so this holds for enemies only while
// kFirstEnemyArea is a multiple of kAreasPerRow.
bool IsInSlot0(int area) { return area % kAreasPerRow == 0; }

bool IsEnemyArea(int area) { return area >= kFirstEnemyArea && area < kAreaCount; }

// Without `hp_check` a fallen enemy still blocks its areas for as long as the table lists it.
bool IsGone(gameSystem& game, int occupant, bool hp_check) {
  return !IsEnemy(game, occupant) || (hp_check && !HasHp(game, occupant));
}

// A doll differs from every real size, and the test for it comes first so that no monster record
// is read for it. For kAnySize the answer is false, which makes any occupant count as a match.
bool IsOfAnotherSize(gameSystem& game, int occupant, int size) {
  return size != kAnySize &&
         (IsDoll(game, occupant) ||
          game.gameLibWork.monster_dat_tbl[EnemyOf(game, occupant)][monster_column::kSize] != size);
}

// A small enemy in slot 0 would be hidden by a deep one in slot 1 beside it.
bool IsClearOfDeepEnemies(gameSystem& game, int area, bool hp_check) {
  const int row = RowOfEnemyArea(area);
  // A deep enemy reaches beside this area from slot 1 of the same row or of the row in front. In
  // the middle row both anchors count, area - 1 and area + 1. The front row has nothing ahead of
  // it, and in the back row only the anchor one row ahead matters, because a deep enemy has no
  // room to start there.
  const int first_anchor = row == battle_row::kFront ? area + 1 : area - 1;
  const int anchors = row == battle_row::kMiddle ? 2 : 1;
  return IsBtlEmyTopAreaFreeMulti(game, first_anchor, size_class::kTwoRows, kAreasPerRow, anchors,
                                  hp_check) &&
         IsBtlEmyTopAreaFreeMulti(game, first_anchor, size_class::kThreeRows, kAreasPerRow, anchors,
                                  hp_check);
}

// One random try at an anchor; kNoArea when it does not fit.
int TryRandomAnchor(gameSystem& game, int size) {
  if (size == size_class::kWide) {
    const int anchor = kFirstEnemyArea + kAreasPerRow * (srnd(game) % battle_row::kCount);
    return HasRoomAt(game, anchor, size) ? anchor : kNoArea;
  }
  // For the sizes that get here the covered count is a number of rows, since the wide size has
  // returned above.
  const int rows = CoveredAreas(size).count;
  // Leaving out the last rows - 1 rows keeps the whole depth on the field. With three rows of two
  // areas, a two-row enemy draws from 6 - 2 = 4 anchors and a three-row enemy from 2.
  const int anchor = kFirstEnemyArea + srnd(game) % (kAreasPerSide - kAreasPerRow * (rows - 1));
  if (!HasRoomAt(game, anchor, size)) return kNoArea;
  // A small enemy is accepted only in slot 0 with no deep enemy beside it. A deep one may take
  // slot 0 freely, but in slot 1 it must not hide a small enemy in slot 0 of any row it covers.
  // The two rules mirror each other, so the order in which enemies arrive does not matter.
  const bool fits =
      rows == 1 ? IsInSlot0(anchor) && IsClearOfDeepEnemies(game, anchor, false)
                : IsInSlot0(anchor) || IsBtlEmyAreaFreeMulti(game, anchor - 1, size_class::kSingle,
                                                             kAreasPerRow, rows, false);
  return fits ? anchor : kNoArea;
}

// A deep enemy needs the other slot free in all of its rows. Wide and whole-side enemies already
// fill both slots and cannot go sideways.
bool CanBePushedSideways(gameSystem& game, int to, int size) {
  if (size == size_class::kSingle) return BtlEmyAreaIdxGet(game, to) == kNoBattler;
  return (size == size_class::kTwoRows || size == size_class::kThreeRows) &&
         HasRoomAt(game, to, size);
}

bool CanBePushedAlong(gameSystem& game, int from, int to, int size) {
  if (!IsEnemyArea(to)) return false;
  if (size == size_class::kWide) return HasRoomAt(game, to, size);
  // Going back, `to` is the enemy's own second row, so only the area behind that is tested.
  // Counted from the first enemy area, one that covers 0 and 2 moves to 2 and needs 4 to be free.
  // From the last possible anchor the tested area is off the field and the push fails.
  if (size == size_class::kTwoRows && to > from)
    return IsBtlEmyAreaFree(game, to + kAreasPerRow, kAnySize, false);
  // Going forward, a two-row enemy gains only the area `to`, because its other area is the one its
  // front leaves. A three-row enemy cannot move along at all.
  return (size == size_class::kSingle || size == size_class::kTwoRows) &&
         BtlEmyAreaIdxGet(game, to) == kNoBattler;
}

// Where a push takes an enemy; kNoArea when it cannot go.
int PushedArea(gameSystem& game, int from, int size, int push) {
  if (push == enemy_push::kToSlot0 || push == enemy_push::kToSlot1) {
    // Flipping the lowest bit gives the other slot of the same row, which relies on rows of two
    // areas with slot 0 on even numbers. An enemy already in the wanted slot lands in the wrong
    // one here and is refused.
    const int to = from ^ 1;
    return IsInSlot0(to) == (push == enemy_push::kToSlot0) && CanBePushedSideways(game, to, size)
               ? to
               : kNoArea;
  }
  if (push != enemy_push::kForward && push != enemy_push::kBack) return kNoArea;
  const int to = push == enemy_push::kForward ? from - kAreasPerRow : from + kAreasPerRow;
  return CanBePushedAlong(game, from, to, size) ? to : kNoArea;
}

// The index of a size's block of rows in btl_emy_pos_dat, so the order of kGroups has to match the
// order of that table. Unlisted sizes share the first block.
int PositionGroup(int size) {
  static constexpr std::array kGroups{size_class::kSingle,    size_class::kTwoRows,
                                      size_class::kThreeRows, size_class::kWide,
                                      size_class::kWholeSide, size_class::kCentred};
  const auto group = std::ranges::find(kGroups, size);
  return group == kGroups.end() ? 0 : group - kGroups.begin();
}

// The scale along x is negative for every enemy. Along y it is negative just for wide enemies,
// except for the one model number that already stands upright; only the low byte of the model
// column is compared.
float DefaultScale(const MonsterRecord& record, int axis) {
  constexpr int kUprightWideModel = 25;
  const bool flipped = record[monster_column::kSize] == size_class::kWide &&
                       (record[monster_column::kModel] & 0xFF) != kUprightWideModel;
  return axis == 0 || flipped ? -kEnemyModelScale : kEnemyModelScale;
}

}  // namespace

// Overwrites whoever was entered before and silently cuts off a footprint at the end of the side.
// It leaves btl_chr_area alone, so the caller has to keep that in step.
void BtlEmyAreaDataSet(gameSystem& game, int area, int battler, int size) {
  auto& occupants = game.gameLibWork.area_emy_idx_tbl;
  if (size == size_class::kWholeSide) return occupants.fill(battler);
  if (!IsEnemyArea(area)) return;
  const auto [step, count] = CoveredAreas(size);
  for (int i = 0; i < count && IsEnemyArea(area + i * step); ++i)
    occupants[area + i * step - kFirstEnemyArea] = battler;
}

// Searches by battler number and not by area, so it works even after the battler's stored area or
// size has changed.
void BtlEmyAreaDataDelete(gameSystem& game, int battler) {
  std::ranges::replace(game.gameLibWork.area_emy_idx_tbl, battler, kNoBattler);
}

void BtlEmyAreaDataDeleteAll(gameSystem& game) {
  game.gameLibWork.area_emy_idx_tbl.fill(kNoBattler);
}

int BtlEmyAreaPlacedCount(gameSystem& game, int battler) {
  return std::ranges::count(game.gameLibWork.area_emy_idx_tbl, battler);
}

// The battler's own entries do not block it, as it may still be in the table. The areas tested are
// those BtlEmyAreaDataSet would write, so a wide enemy does not need the extra slot that a new one
// does.
bool CanReturnTo(gameSystem& game, int battler, int area) {
  if (!IsEnemyArea(area)) return false;
  const int size = game.gameLibWork.btl_chr_size[battler];
  const bool everywhere = size == size_class::kWholeSide;
  const auto [step, count] = everywhere ? Footprint{1, kAreasPerSide} : CoveredAreas(size);
  for (int i = 0, at = everywhere ? kFirstEnemyArea : area; i < count && IsEnemyArea(at);
       ++i, at += step) {
    const int occupant = BtlEmyAreaIdxGet(game, at);
    if (occupant != kNoBattler && occupant != battler) return false;
  }
  return true;
}

// An index in mon_set_area_tbl is an enemy number, and adding btl_ply_max turns it into a battler
// number. With 3 party places, entry 1 is battler 4. The first match wins.
int BtlTopAreaEmyIdxGet(gameSystem& game, int area) {
  const auto& app = game.gameLibWork;
  const auto anchor = std::ranges::find(app.mon_set_area_tbl, area);
  return anchor == app.mon_set_area_tbl.end()
             ? kNoBattler
             : app.btl_ply_max + (anchor - app.mon_set_area_tbl.begin());
}

bool IsBtlEmyAreaFree(gameSystem& game, int area, int size, bool hp_check) {
  if (!IsEnemyArea(area)) return false;
  const int occupant = BtlEmyAreaIdxGet(game, area);
  return IsGone(game, occupant, hp_check) ? IsBtlEmyVerticalFree(game, area)
                                          : IsOfAnotherSize(game, occupant, size);
}

bool IsBtlEmyTopAreaFree(gameSystem& game, int area, int size, bool hp_check) {
  if (!IsEnemyArea(area)) return false;
  // A three-row enemy is always anchored in the front row, so a question about the middle row is
  // passed on to the row ahead.
  if (size == size_class::kThreeRows && RowOfEnemyArea(area) == battle_row::kMiddle)
    area -= kAreasPerRow;
  const int occupant = BtlTopAreaEmyIdxGet(game, area);
  return IsGone(game, occupant, hp_check) || IsOfAnotherSize(game, occupant, size);
}

bool IsBtlEmyAreaFreeMulti(gameSystem& game, int area, int size, int step, int count,
                           bool hp_check) {
  // A count of zero or less is no room; all_of alone would accept an empty range.
  return count > 0 && std::ranges::all_of(std::views::iota(0, count), [&](int i) {
           return IsBtlEmyAreaFree(game, area + i * step, size, hp_check);
         });
}

bool IsBtlEmyTopAreaFreeMulti(gameSystem& game, int area, int size, int step, int count,
                              bool hp_check) {
  return count > 0 && std::ranges::all_of(std::views::iota(0, count), [&](int i) {
           return IsBtlEmyTopAreaFree(game, area + i * step, size, hp_check);
         });
}

// This holds a battler against an area number. The placement rules are tuned to it as it is.
bool IsBtlEmyVerticalFree(gameSystem& game, int area) {
  const auto occupants =
      std::span(game.gameLibWork.area_emy_idx_tbl).first(EnemyBattlers(game).size());
  return std::ranges::none_of(
      occupants, [&](int battler) { return battler != kNoBattler && battler == area - 1; });
}

bool IsBtlEmyCanPlaced(gameSystem& game, int size, int enemy, bool hp_check) {
  // An enemy that fills the side can only be the first one.
  if (size == size_class::kWholeSide) return enemy == 0;
  const bool is_small = NeededAreas(size).count == 1;
  return std::ranges::any_of(std::views::iota(kFirstEnemyArea, kAreaCount), [&](int area) {
    if (is_small)
      return HasRoomAt(game, area, size) &&
             (!IsInSlot0(area) || IsClearOfDeepEnemies(game, area, hp_check));
    return (size != size_class::kWide || IsInSlot0(area)) && HasRoomAt(game, area, size, hp_check);
  });
}

int BtlEmySetAreaGet(gameSystem& game, int size, int enemy, int enemy_count) {
  // This comes before the shortcuts below, so a whole-side enemy that is not the first gets
  // kNoArea and not the first area.
  if (!IsBtlEmyCanPlaced(game, size, enemy, false)) return kNoArea;
  if ((enemy == 0 && enemy_count < 2) || size == size_class::kWholeSide ||
      size > size_class::kThreeRows)
    return kFirstEnemyArea;
  // Each try draws one random number. The tries are stricter than IsBtlEmyCanPlaced, so kNoArea is
  // possible even after that said yes, and callers must handle it.
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    if (const int anchor = TryRandomAnchor(game, size); anchor != kNoArea) return anchor;
  }
  return kNoArea;
}

void SendEnemyModelHome(gameSystem& game, int battler) {
  constexpr int kSlideFrames = 16;
  BtlObjPositionChgReq(game, battler, EnemyStandingPoint(game, battler), game.field_of_view,
                       kSlideFrames, 0, move_curve::kRushing);
}

engine::Vec3 EnemyStandingPoint(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const auto along = [&](int axis) {
    return BtlEmyPositionDataGet(game, battler, app.btl_chr_area[battler] - kFirstEnemyArea, axis,
                                 app.btl_chr_size[battler]);
  };
  return {along(0), along(1), along(2)};
}

void BtlEmyPostionMove(gameSystem& game, int battler, int push) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, battler) || !IsEnemyArea(app.btl_chr_area[battler])) return;
  const int size = app.btl_chr_size[battler];
  const int area = PushedArea(game, app.btl_chr_area[battler], size, push);
  if (area == kNoArea) return;

  // The old entries go first because the new footprint can overlap them: moving from 0 and 2 to 2
  // and 4, a later delete would wipe the new entries too. The area must also be stored before the
  // slide, since EnemyStandingPoint reads it.
  BtlEmyAreaDataDelete(game, battler);
  app.btl_chr_area[battler] = area;
  BtlEmyAreaDataSet(game, area, battler, size);
  SendEnemyModelHome(game, battler);
  ForgetDefaultTarget(game, battler);
}

float BtlEmyPositionDataGet(gameSystem& game, int battler, int side_area, int axis, int size) {
  // Each size has kAreasPerSide rows in the table. With six areas to a side, area 2 of the fourth
  // group is row 3 * 6 + 2 = 20. A `side_area` of kAreasPerSide or more is taken as a row number
  // directly.
  const int row =
      side_area < kAreasPerSide ? PositionGroup(size) * kAreasPerSide + side_area : side_area;
  if (side_area < 0 || row >= std::ssize(GDAT::btl_emy_pos_dat)) return 0;
  const GDAT::AreaPosition& place = GDAT::btl_emy_pos_dat[row];

  TableVector shift{};
  if (battler >= 0 && !IsDoll(game, battler)) {
    const int model = game.gameLibWork.btl_chr_img_no[battler];
    if (model >= 0 && model < std::ssize(GDAT::emy_pos_hosei)) shift = GDAT::emy_pos_hosei[model];
  }
  // Axes 0 to 2 are the position with the model's shift, and 3 and 4 are the effect point without
  // it. Nothing checks `axis`, so it must stay within 0 to 4.
  return std::array{place.x + shift.x, place.y + shift.y, place.z + shift.z, place.effect_x,
                    place.effect_z}[axis];
}

float BtlEmyDefaultSizeGet(gameSystem& game, int enemy, int axis) {
  return DefaultScale(game.gameLibWork.monster_dat_tbl[enemy], axis);
}

float BtlEmyUnionDefaultSizeGet(gameSystem& game, int axis) {
  return DefaultScale(game.gameLibWork.monster_dat_tbl_uni, axis);
}

void SetDefaultEnemyScale(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  const MonsterRecord& record = app.monster_dat_tbl[enemy];
  const auto along = [&](int axis) {
    // With a record percent of 150 the x scale is -4 * 150 / 100 = -6, and a mirrored model gets
    // 6.
    return BtlEmyDefaultSizeGet(game, enemy, axis) * record[monster_column::kScale] / 100;
  };
  const bool mirrored = IsBtlDefaultHantenEmy(record[monster_column::kModel] & 0xFF);
  app.btl_chr_scale[app.btl_ply_max + enemy] = {mirrored ? -along(0) : along(0), along(1), 1};
}

bool IsBtlDefaultHantenEmy(int model) { return IsListed(GDAT::hanten_emy_model_tbl, model); }

bool IsBtlDefaultHantenHitogata(int model) { return IsListed(GDAT::hanten_otomo_model_tbl, model); }

bool IsDamageCutBtl(gameSystem& game) {
  return IsListed(GDAT::damageCutEmyGroup, game.gameLibWork.scr_hensu[var::kMonsterGroup]);
}

// Only anchors are compared, so a deep enemy shelters the area directly behind its front row and
// not the one behind its last. The front row is never sheltered.
bool IsBtlEmyAreaFront(gameSystem& game, int battler, int area) {
  const auto& app = game.gameLibWork;
  if (area < kFirstEnemyArea + kAreasPerRow || !IsDamageCutBtl(game)) return false;
  return std::ranges::any_of(EnemyBattlers(game), [&](int other) {
    return other != battler && app.btl_chr_hp_write[other] > 0 &&
           app.btl_chr_area[other] == area - kAreasPerRow;
  });
}

void BtlEmyTuigekiSkillList(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  const int count = app.btl_emy_have_skill_max[enemy];
  app.have_item_list_max = 0;
  // With more than two skills the last is left out: of 4 the first 3 are looked at, of 2 both. The
  // fallback below keeps the list from ending up empty, and whatever have_item_list held before is
  // lost.
  for (int skill : std::span(app.btl_emy_skill[enemy]).first(count > 2 ? count - 1 : count)) {
    if (IsDamageTypeSkill(skill)) app.have_item_list[app.have_item_list_max++] = skill;
  }
  if (app.have_item_list_max == 0)
    app.have_item_list[app.have_item_list_max++] = kFallbackEnemySkill;
}

}  // namespace cathedrion
