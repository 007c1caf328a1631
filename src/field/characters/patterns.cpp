/*
 * Works out which way characters face, which animation frame they are on and how high they float.
 * A picture has eight facings or four, and the lookups for turning, looking around and walking
 * toward a point all follow that choice. gchr_ptn_add moves the frame counter that the drawing
 * code reads, and asks IsIdling whether the character walks. Floating is a small state machine in
 * m_PhaseGchrFloating and m_TimeGchrFloating, stepped by UpdateGchrFloating. The rest reads the
 * map tile under a pixel and picks the mark for a character.
 */
#include "field/characters/patterns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "data/shell_field_tables.h"
#include "data/table_types.h"
#include "engine/system/clock.h"
#include "field/characters/character_bits.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/map/map_files.h"
#include "field/map/tile_drawing.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr std::array m_VecTbl8 = {facing::kRight,  facing::kUpRight,  facing::kUp,
                                  facing::kUpLeft, facing::kLeft,     facing::kDownLeft,
                                  facing::kDown,   facing::kDownRight};
constexpr std::array m_VecTbl4 = {facing::kRight, facing::kUp, facing::kLeft, facing::kDown};

// The place in the turning order for each sector of the circle.
constexpr std::array<int, 32> m_DegHosei8 = {0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 4,
                                             4, 5, 5, 5, 5, 5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 0};
constexpr std::array<int, 8> m_DegHosei4 = {0, 1, 1, 2, 2, 3, 3, 0};

// The row is the facing; its entries look to one side, back, to the other side and back. Row 0,
// facing right, gives up, right, down, right.
constexpr std::array<std::array<int32_t, 4>, 4> m_FuruTbl4 = {
    {{1, 0, 3, 0}, {2, 1, 0, 1}, {3, 2, 1, 2}, {0, 3, 2, 3}}};

constexpr float AmpTimeGchrFloating = 1;  // seconds a bob
constexpr float AmpMaxHighGchrFloating = 20;
constexpr float AmpMinHighGchrFloating = 15;

bool HasEightFacings(gameSystem& game, int num) {
  return game.gameLibWork.gchr_image_num[num] < chr_picture::kFirstFourWay;
}

}  // namespace

std::span<const int> GetVecTbl(gameSystem& game, int num) {
  if (HasEightFacings(game, num)) return m_VecTbl8;
  return m_VecTbl4;
}

std::span<const std::array<int32_t, 4>> GetFuruTbl(gameSystem& game, int num) {
  if (HasEightFacings(game, num)) return m_FuruTbl8;
  return m_FuruTbl4;
}

// Adding the size lets a step of -1 wrap: from right, place 0 of 8, it gives place 7, down right.
// A facing outside the order, such as a diagonal for a four-way picture, comes back unchanged.
int GetMukiHokan(gameSystem& game, int num, int muki, int add) {
  const auto order = GetVecTbl(game, num);
  const auto at = std::ranges::find(order, muki);
  if (at == order.end()) return muki;
  return order[(at - order.begin() + add + order.size()) % order.size()];
}

int GetFuruMuki(gameSystem& game, int num, int muki, int idx) {
  const auto rows = GetFuruTbl(game, num);
  if (muki < 0 || muki >= std::ssize(rows) || idx < 0 || IsFuruEnd(idx)) return muki;
  return rows[muki][idx];
}

// With eight facings a sector is 11.25 degrees; straight facings get two sectors and diagonals
// six, so a slight slant already turns the figure diagonally. Angle 10 is sector 0, right, and
// angle 12 is sector 1, up right. With four facings each gets 90 degrees.
int GetMoveMuki(gameSystem& game, int num, int stX, int stY, int edX, int edY) {
  const std::span<const int> sectors =
      HasEightFacings(game, num) ? std::span<const int>(m_DegHosei8) : m_DegHosei4;
  const int angle = (sub_deg_get(stX, stY, edX, edY) + 360) % 360;
  return GetVecTbl(game, num)[sectors[angle * sectors.size() / 360]];
}

// The counter runs from 0 to 39, ten for each of four frames. The speed-ups multiply: a hurled
// character with dash shoes on turns an add of 1 into 6.
void gchr_ptn_add(gameSystem& game, int num, int add) {
  auto& app = game.gameLibWork;
  constexpr int kCycle = 40, kDashers = 4;
  if (app.gchr_image_num[num] < 0 || app.gchr_image_num[num] >= chr_picture::kCount) return;
  const int set = app.image_ptn[app.gchr_image_num[num]];
  if (set < 0 || (app.gchr_flg[num] & chr_bit::kAnimationHeld)) return;

  if (app.gchr_flg[num] & chr_bit::kHurled) add *= 2;
  if (num < kDashers && !IsPlayerHeld(game) && IsDashShoesOn(game, false) && !IsIdling(game, num))
    add *= 3;
  app.gchr_ptn_cnt[num] = (app.gchr_ptn_cnt[num] + add) % kCycle;
  // A set may have no cell for the new counter, so the animation starts over.
  if (chr_pat_get_sub(set, app.gchr_muki[num], app.gchr_ptn_cnt[num]) == -1)
    app.gchr_ptn_cnt[num] = 0;
}

bool IsIdling(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The leader reaches its target between two steps of a walk; without this test its legs would
  // stop there.
  const bool between_steps =
      app.gchr_image_num[num] == chr_picture::kLeader && app.mini_map_wait != 0;
  return (IsAtTarget(game, num) && !between_steps) ||
         (app.gchr_flg[num] & (chr_bit::kAnimationHeld | chr_bit::kOnIce));
}

// Offsets count from the picture's walking set. The diagonal test precedes the ranges below, which
// look at the picture alone; 0 means it stands in its walking set.
int gchr_idling_ofs_get(int chr, int muki) {
  if (chr == chr_picture::kCreature) return 1;
  if (chr < chr_picture::kFirstFourWay && facing::IsDiagonal(muki)) return 30;
  if (chr < chr_picture::kFirstTownsperson) return 13;
  return chr <= chr_picture::kLastWalker ? 16 : 0;
}

bool IsOnLadder(gameSystem& game, int xw, int yw) {
  const int family = gctrl_map_png_idx_get(game);
  const int part = map_ptn_no_get(game, xw, yw, 1);
  return family >= 0 && part != kNoTile && IsListed(ladderTbl[family], part);
}

bool IsEnableGchrFloating(gameSystem& game, int num) {
  return game.m_PhaseGchrFloating[num] != PhaseGchrFloating::Stop;
}

void StartGchrFloating(gameSystem& game, int num) {
  game.m_PhaseGchrFloating[num] = PhaseGchrFloating::Start;
  game.m_TimeGchrFloating[num] = 0;
}

// Just asks for a landing: the bob goes on to its top, and UpdateGchrFloating lowers the character
// from there.
void EndGchrFloating(gameSystem& game, int num) {
  game.m_PhaseGchrFloating[num] = PhaseGchrFloating::End;
}

// Stops at once and leaves gchr_z as it is.
void ResetGchrFloating(gameSystem& game, int num) {
  game.m_PhaseGchrFloating[num] = PhaseGchrFloating::Stop;
  game.m_TimeGchrFloating[num] = 0;
}

void UpdateGchrFloating(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  using enum PhaseGchrFloating;
  auto& phase = game.m_PhaseGchrFloating[num];
  if (phase == Stop) return;

  const float time = game.m_TimeGchrFloating[num] += engine::DeltaTime();
  // The waves differ in their lowest point but share the top of 20. Phases therefore change near
  // the top, above 19, and the clock is not reset, which keeps the height from jumping.
  const float lowest = phase == Start  ? -AmpMaxHighGchrFloating
                       : phase == Down ? 0
                                       : AmpMinHighGchrFloating;
  const float height =
      getAmplitude(game, lowest, AmpMaxHighGchrFloating, AmpTimeGchrFloating, 0, time);
  // The starting wave begins below the ground, and that part is not written.
  if (height > 0) app.gchr_z[num] = static_cast<int32_t>(height * kHeightUnit);

  const bool at_top = height > AmpMaxHighGchrFloating - 1;
  if (phase == Start && at_top) {
    phase = Active;
  } else if (phase == End && at_top) {
    phase = Down;
  } else if (phase == Down && height < 1) {
    app.gchr_z[num] = 0;
    phase = Stop;
  }
}

// Pixels become cells first; a cell outside the scroll area or the map gives 0, as does an unknown
// layer. An animated tile answers with its frame at mapTim.
int map_ptn_no_get(gameSystem& game, int x, int y, int layer) {
  auto& app = game.gameLibWork;
  const int mx = x / kCellSize, my = y / kCellSize;
  if (mx < app.scr_min_x / kCellSize || mx >= app.scr_max_x / kCellSize ||
      my < app.scr_min_y / kCellSize || my >= app.scr_max_y / kCellSize ||
      !IsCellOnMap(game, mx, my)) {
    return 0;
  }
  int part = 0;
  switch (layer) {
    case 0: part = static_cast<uint16_t>(app.map_data_put[mx][my]); break;
    case 1: part = getMapExData(game, mx, my); break;
    case 2: part = app.map_ex2_data[mx][my]; break;
    default: return 0;
  }
  return FrameOfTile(TileAnimationRows(gctrl_map_png_idx_get(game), layer), part, app.mapTim,
                     RowScan::kFirstRow);
}

// The first match wins: the talk mark, then the character's own gchr_fuk, then its event's
// variable. Event 5 reads scr_hensu[276], and a 0 there means no mark, -1.
int check_up_ptn(gameSystem& game, int chr_num) {
  auto& app = game.gameLibWork;
  constexpr int kTalkMark = 1, kEventMarks = 271;
  if (chr_num < 0) return -1;
  if (chr_num == game.gchr_rinsetu_idx) return kTalkMark;
  if (app.gchr_fuk[chr_num] != -1) return app.gchr_fuk[chr_num];
  const int mark =
      app.gchr_eve[chr_num] != 0 ? app.scr_hensu[kEventMarks + app.gchr_eve[chr_num]] : 0;
  return mark != 0 ? mark : -1;
}

}  // namespace cathedrion
