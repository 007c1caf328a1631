#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

constexpr int kFixedFloorSlots = 16;

template <typename T>
using PerFixedFloor = std::array<T, kFixedFloorSlots>;

// Steps, collisions and floors.
struct MovementState {
  std::array<int32_t, 2> ply_fmov_x{};         // each party slot's position in 1/65536 pixel
  std::array<int32_t, 2> ply_fmov_y{};         // likewise
  std::array<int32_t, 2> ply_fmov_spd{};       // its speed in that unit; 0 for `gchr_spd`
  std::array<int8_t, 2> ply_fmov_muki{};       // the direction of its walk
  std::array<int16_t, 2> ply_spd_chg{};        // its speed while it slides, else 0
  std::array<int16_t, 2> chr_ptn_lock_wait{};  // -1 when its slide starts or turns
  int32_t old_speed = 0;                       // the player's speed, for the partner; -1 unknown
  int32_t move_masu_flg = 0;                   // 1 pushing through, 2 in step with the partner
  int8_t move_add_muki = 0;                    // direction of the last attempt to walk
  int16_t nuru_xw = 0;                         // where slipping round a corner leads
  int16_t nuru_yw = 0;                         // likewise
  int32_t nuru_vec = 0;                        // its direction
  int32_t hitX = 0;                            // the cell that `hit_chk` looked at, in pixels
  int32_t hitY = 0;                            // likewise
  int32_t ply_hit_mst = 0;                     // the player has run into a person
  int32_t squ_hit_cnt = 0;                     // overlaps that `squ_hit_chk` counted
  int32_t pshChr = -1;                         // the block being pushed, or -1
  int32_t pshCnt = -1;                         // frames that the push takes, or -1
  int32_t ply_jmp_cnt = 0;                     // blocked steps towards a ledge jump
  std::array<int16_t, 6>
      ply_act_mov_pos{};  // landing points: a thrown object's, then each party slot's
  std::array<int16_t, 2> throw_chk_pos{};  // where the last throw would land
  std::array<int32_t, 2> oldMapX{};        // last lower cell that each corner of it passed
  std::array<int32_t, 2> oldMapY{};        // likewise

  PerFixedFloor<int16_t> kotei_flo_num{};  // character that is a fixed floor, or -1
  PerFixedFloor<int16_t> kotei_flo_x{};    // its cell
  PerFixedFloor<int16_t> kotei_flo_y{};    // likewise
  PerFixedFloor<int16_t> kotei_flo_sx{};   // its size in cells
  PerFixedFloor<int16_t> kotei_flo_sy{};   // likewise
  int16_t kotei_flo_cnt = 0;               // how many there are
  std::array<int32_t, 5> kakoi_num{};      // characters that are enclosures
  int32_t kakoi_cnt = 0;                   // how many there are
  int32_t flo_start_idx = 0;               // lifts in the map's earlier places
  int16_t flo_idx_max = 0;                 // lifts made in this one
  int32_t now_mov_flg = 0;                 // frames for which someone counts as carried
  int32_t flo_ply_sub_flg = 0;             // 2 when that is the player
  int32_t lif_thw_flg = 0;                 // an object is being put down

  std::array<int16_t, 2> mov_yuka_chk_chr{};  // the two characters that belts and ice act on
  std::array<int16_t, 2> mov_yuka_x{};        // the push on each
  std::array<int16_t, 2> mov_yuka_y{};        // likewise
  int8_t mov_yuka_wait = 0;                   // the player waits for the followers to gather
  int8_t dmg_yuka_chk = 0;                    // the damage floor is to be tested
  int32_t yuka_dam_ptn = -1;                  // the damage floor that hurt last, or -1
  int32_t yuka_dam_posx = -1;                 // its cell
  int32_t yuka_dam_posy = -1;                 // likewise
};

// Which of the tables of steps round a corner goes with the walking speed.
enum class SlideTable : int8_t { kBase, kWorld, kDash };

struct FloorTables;

// The part of it that is kept in the game object.
struct MovementSystemState {
  SlideTable nuru_chk_tbl = SlideTable::kBase;  // the one in force
  const FloorTables* floor_tables = nullptr;    // the game's own, unless a test brings others
  bool m_IsMultiLevelCrossing = false;          // the player is under a bridge
  int32_t m_HeiMultiLevelCrossing = 1;          // the level kept there
  bool m_IsLockNuruMoveCheck = false;           // a step off a bridge was refused: do not slip
  bool m_IsOnStairs = false;                    // the character that steps is on stairs
  int32_t player_old_mov = 0;   // the player has walked, and so turns without a pause
  int32_t player_move_flg = 0;  // the player has moved in this frame
};

}  // namespace cathedrion
