/*
 * Finds the warp area that a character or a point touches and, for the player, loads it into the
 * character slot `worp_chr_idx`, which then stands for the warp. The area's index is kept in
 * `worp_hit_idx`, which worp_hit_para_set reads, so a successful hit test has to come first. The
 * two hit tests answer a person with the area's index, but the player with the trigger's slot.
 * Where areas overlap, worp_hit_chk takes the first match, while the searches built on
 * LastWarpThat take the last.
 */
#include "field/player/warps.h"

#include <algorithm>
#include <cstdlib>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/cells.h"
#include "field/movement/character_collision.h"
#include "field/movement/heights.h"
#include "field/player/touch_steering.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/party/new_game.h"

namespace cathedrion {
namespace {

constexpr int kOnPurpose = 4;  // added to an area's facing
constexpr int kWithinMap = 3;  // as its number of target values

// Both 2 and 6 give 2, since the 4 on top only marks an area that is entered on purpose.
int PlainFacing(int muki) { return muki >= kOnPurpose ? muki - kOnPurpose : muki; }

RectInt WarpRect(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  return {app.worp_x[area], app.worp_y[area], app.worp_atr_size_x[area], app.worp_atr_size_y[area]};
}

// Right and lower edges are excluded: x 100 with width 32 and margin 15 covers 85 to 146.
bool HoldsPoint(const RectInt& rect, int x, int y, int margin = 0) {
  return x >= rect.x - margin && x < rect.x + rect.width + margin && y >= rect.y - margin &&
         y < rect.y + rect.height + margin;
}

template <typename Test>
int LastWarpThat(gameSystem& game, Test test) {
  auto& app = game.gameLibWork;
  // Runs downwards, so the highest index wins. Areas with a `worp_flg` of 0 are skipped before the
  // test is asked.
  for (int area = app.worp_chr_cnt - 1; area >= 0; --area) {
    if (app.worp_flg[area] && test(area)) return area;
  }
  return -1;
}

bool HasWarpTrigger(gameSystem& game) { return IsFieldCharacter(game.gameLibWork.worp_chr_idx); }

int RefuseWarp(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Replaces the flags, so other bits are lost, whereas worp_chr_clr only adds the dormant bit.
  if (HasWarpTrigger(game)) app.gchr_flg[app.worp_chr_idx] = chr_bit::kExists | chr_bit::kDormant;
  return -1;
}

void LoadWarpTrigger(gameSystem& game, int area, int muki) {
  auto& app = game.gameLibWork;
  const int num = app.worp_chr_idx;
  // Also wakes a trigger that RefuseWarp or worp_chr_clr has put to sleep.
  app.gchr_flg[num] = chr_bit::kExists;
  SetHome(game, num, {app.worp_x[area], app.worp_y[area]});
  app.gchr_muki[num] = muki;
  app.gchr_atr_size_x[num] = app.worp_atr_size_x[area];
  app.gchr_atr_size_y[num] = app.worp_atr_size_y[area];
  app.makParCnt = app.worp_para_cnt[area];
  // Copies the whole row, so `makParDat` must be at least as long; `makParCnt` says how many
  // values count.
  std::ranges::copy(app.worp_para[area], app.makParDat.begin());
}

// A current that runs against a vehicle keeps it from the warp.
bool IsAgainstCurrent(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  constexpr int kCurrent = 2;
  if (!IsRiding(game) || app.scr_hensu[var::kSlideDoubled] <= 0) return false;
  // The highest slot with a current under the point decides alone; slots 0 and 1 are not looked
  // at.
  for (int num = app.eveChrCnt - 1; num >= 2; --num) {
    if (!IsPresent(game, num) || app.gchr_spc[num] != kCurrent ||
        !HoldsPoint(
            {app.gchr_x[num], app.gchr_y[num], app.gchr_atr_size_x[num], app.gchr_atr_size_y[num]},
            x, y)) {
      continue;
    }
    const Pos2Int flow = facing::Vector(facing::Straight(app.gchr_muki[num])),
                  way = facing::Vector(app.gchr_move_muki[app.plyIdx]);
    // A negative product means moving against the flow: flow 1 and way -1 give -1. Moving across
    // it gives 0 and is let through.
    return flow.x * way.x + flow.y * way.y < 0;
  }
  return false;
}

// The target of a map file's warp is the middle of the area that leads back.
void PushTargetOut(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  const int muki = app.makParDat[2];
  const int size = facing::IsVertical(muki) ? app.worp_target_atr_size_y[area]
                                            : app.worp_target_atr_size_x[area];
  const bool wide = size > kCellSize && app.worp_para[area][2] < kOnPurpose;
  // A wide area is left by half its size and half a cell: 3 cells give a push of 2. Narrow areas
  // and those entered on purpose give one cell.
  const Pos2Int push =
      facing::Vector(facing::Straight(muki)) * (wide ? (size + kCellSize) / 2 : kCellSize);
  app.makParDat[0] += push.x;
  app.makParDat[1] += push.y;
}

void PrepareWalkingWarp(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  const int trigger = app.worp_chr_idx;
  LoadWarpTrigger(game, area, PlainFacing(app.worp_muki[area]));
  SyncFinePosition(game, trigger);
  gctrl_play_muki_set(game, trigger);
  gchr_hig_set(game, trigger, app.worp_height[area]);
  // PushTargetOut reads this facing, so the offset has to be taken off first.
  app.makParDat[2] = PlainFacing(app.makParDat[2]);
  if (app.worp_flg[area] & warp_origin::kMapFile) PushTargetOut(game, area);
  app.worpPosAddX = app.worp_x_ofs[area];
  app.worpPosAddY = app.worp_y_ofs[area];
  // Names are stored one higher, so that 0 can mean none: 5 becomes 4. The bit number is kept as
  // stored.
  if (app.worp_map_name[area] > 0) app.worp_name_bk = app.worp_map_name[area] - 1;
  if (app.worp_bit_num[area] > 0) app.worp_bit_bk = app.worp_bit_num[area];
}

}  // namespace

int worp_hit_chk(gameSystem& game, int num, int x, int y, int mode) {
  auto& app = game.gameLibWork;
  const bool person = app.gchr_char_type[num] == char_type::kPerson;
  // Anyone but a person or the player on foot is refused, which also puts the trigger to sleep. A
  // plain miss at the end leaves the trigger alone.
  if (!person && (num != app.plyIdx || IsRiding(game))) return RefuseWarp(game);
  // The whole-box test takes positions as 16-bit, so a wider number wraps there;
  // the corner test of mode 1 takes the position as it stands.
  const int bx = static_cast<int16_t>(x);
  const int by = static_cast<int16_t>(y);
  for (int area = 0; area < app.worp_chr_cnt; ++area) {
    const RectInt rect = WarpRect(game, area);
    // The character's whole box has to fit into the area; touching its edges is allowed.
    const bool inside = bx >= rect.x && bx + app.gchr_atr_size_x[num] <= rect.x + rect.width &&
                        by >= rect.y && by + app.gchr_atr_size_y[num] <= rect.y + rect.height;
    if (!app.worp_flg[area] || !(inside || (mode == 1 && worp_hani_chk(game, x, y, area))))
      continue;
    // A person's hit leaves `worp_hit_idx` alone, so the player's last hit is kept.
    if (person) return area;
    app.worp_hit_idx = area;
    return app.worp_chr_idx;
  }
  return -1;
}

// Measured from the area's upper left corner, up to 23 pixels either way, whatever the area's
// size.
int worp_hani_chk(gameSystem& game, int x, int y, int i) {
  auto& app = game.gameLibWork;
  constexpr int kReach = 23;
  return std::abs(x - app.worp_x[i]) <= kReach && std::abs(y - app.worp_y[i]) <= kReach;
}

void worp_hit_para_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!HasWarpTrigger(game)) return;
  const int area = app.worp_hit_idx;
  // The facing is loaded as stored, with the on-purpose offset still in it, unlike in
  // PrepareWalkingWarp.
  LoadWarpTrigger(game, area, app.worp_muki[area]);
  if (app.worp_map_name[area] > 0) app.scr_hensu[var::kMapName] = app.worp_map_name[area] - 1;
  if (app.worp_bit_num[area] <= 0) return;
  app.scr_hensu[var::kPendingWarp] = app.worp_bit_num[area];
  // Bit numbers are stored one higher: 8 sets bit 7.
  MapBitSet(game, app.worp_bit_num[area] - 1);
}

int gctrl_worp_hit_chk(gameSystem& game, int num, int x, int y, int mode) {
  auto& app = game.gameLibWork;
  constexpr int kMargin = 15;
  const bool person = app.gchr_char_type[num] == char_type::kPerson;
  if (!person && num != app.plyIdx) return RefuseWarp(game);
  // With an object in hand the player can use only areas with three target values. The corner test
  // of mode 1 is not bound by this.
  const bool may_leave_map = person || !HasPlayerStatus(game, player_status::kCarriesObject);
  const int area = LastWarpThat(game, [&](int i) {
    const bool open = may_leave_map || app.worp_para_cnt[i] == kWithinMap;
    return (open && HoldsPoint(WarpRect(game, i), x, y, kMargin)) ||
           (mode == 1 && worp_hani_chk(game, x, y, i));
  });
  if (area < 0 || person) return area;
  // The margin alone would let the player warp from 15 pixels outside, so their centre has to lie
  // in the area as well.
  if (!HasWarpTrigger(game) || !worp_area_in_chk(game, num, area) || IsAgainstCurrent(game, x, y))
    return -1;

  app.worp_hit_idx = area;
  // On arrival only the index is noted, and the trigger's slot and the target values stay as they
  // are.
  if (mode != search_mode::kArrival) PrepareWalkingWarp(game, area);
  return app.worp_chr_idx;
}

// The comparison is strict, so an area less than 2 pixels wide or high holds no centre.
int worp_area_in_chk(gameSystem& game, int num, int i) {
  const RectInt rect = WarpRect(game, i);
  const Pos2Int half{rect.width / 2, rect.height / 2};
  const Pos2Int apart = CentreOf(game, num) - Pos2Int{rect.x, rect.y} - half;
  return std::abs(apart.x) < half.x && std::abs(apart.y) < half.y;
}

// Any overlap of the two boxes is enough. Boxes that just touch count at the area's left and upper
// edges, but not at the others.
int gctrl_worp_idx_search(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  return LastWarpThat(game, [&](int area) {
    const RectInt rect = WarpRect(game, area);
    return x + app.gchr_atr_size_x[num] >= rect.x && x < rect.x + rect.width &&
           y + app.gchr_atr_size_y[num] >= rect.y && y < rect.y + rect.height;
  });
}

int gctrl_ex_worp_hit_chk(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  const int area = app.now_worp_hit ? -1 : gctrl_worp_idx_search(game, num, x, y);
  if (area < 0 || app.worp_muki[area] < kOnPurpose) return -1;
  // 0 means standing on such an area without having asked for it. A held direction or a tap on
  // this very area, 1003 for area 3, gives -1.
  return (app.joy & DEF_KEY_MOVE) || app.ply_next_talk_id == tap_hit::kFirstWarp + area ? -1 : 0;
}

int map_worp_chk(gameSystem& game, int x, int y) {
  return LastWarpThat(game, [&](int area) {
    // Tests the middle of the cell whose corner is passed in.
    return HoldsPoint(WarpRect(game, area), x + kHalfCell, y + kHalfCell);
  });
}

void worp_chr_clr(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Slot 0 is left alone, and the trigger's other flags are kept.
  if (HasWarpTrigger(game) && app.worp_chr_idx != 0)
    app.gchr_flg[app.worp_chr_idx] |= chr_bit::kDormant;
}

}  // namespace cathedrion
