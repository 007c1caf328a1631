/*
 * Answers who is in the battle, on which side and in which area, from the slot counts and tables
 * in gameLibWork. Battler numbers run through the party's side first, with its members ahead of
 * the other slots, and then through the enemies, so btl_ply_max is the border between the sides.
 * The range helpers build on that order, and the doll searches start just past the party's
 * members. The area functions translate between areas, rows and battlers.
 */
#include "battle/flow/battlers/battlers.h"

#include <algorithm>

#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/formation_rows.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// An iota_view must not end before it starts. Raising the end makes such a case an empty range: 4
// and 0 become 4 to 4.
BattlerRange Between(int first, int end) { return BattlerRange(first, std::max(first, end)); }

}  // namespace

BattlerRange PartyBattlers(const gameSystem& game) { return Between(0, PartyCount(game)); }

// With btl_ply_max at 4 and btl_chr_max at 7 this gives battlers 4, 5 and 6, which EnemyOf turns
// into enemies 0, 1 and 2.
BattlerRange EnemyBattlers(const gameSystem& game) {
  return Between(game.gameLibWork.btl_ply_max, game.gameLibWork.btl_chr_max);
}

BattlerRange BattlersOfSide(const gameSystem& game, int side) {
  return side == battle_side::kEnemies ? EnemyBattlers(game)
                                       : Between(0, game.gameLibWork.btl_ply_max);
}

int ActingBattler(const gameSystem& game) { return game.gameLibWork.btl_act_que_tbl[0]; }

// Four party slots with one unfilled give 3 in battle.
int PartyCount(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.battle_flg ? app.btl_ply_max - app.btl_ply_kara_num : app.player_max;
}

bool IsEnemy(const gameSystem& game, int battler) {
  return battler >= game.gameLibWork.btl_ply_max;
}

bool IsPartySide(const gameSystem& game, int battler) {
  return battler >= 0 && battler < game.gameLibWork.btl_ply_max;
}

int EnemyOf(const gameSystem& game, int battler) { return battler - game.gameLibWork.btl_ply_max; }

bool IsDoll(const gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_flg2[battler] & chr_flg2::kDoll;
}

// Goes by the hit points as shown, so a doll still counts until the display has caught up with its
// loss. HasHp reads the actual value.
bool IsLivingDoll(const gameSystem& game, int battler) {
  return IsDoll(game, battler) && game.gameLibWork.btl_chr_hp_write[battler] > 0;
}

bool HasHp(const gameSystem& game, int battler) { return game.gameLibWork.btl_chr_hp[battler] > 0; }

// Widens to 64 bits before multiplying, since a large maximum times the percentage can exceed 32
// bits. The division drops the fraction: 10 percent of 55 is 5.
int64_t PercentOfMaxHp(const gameSystem& game, int battler, int percent) {
  return int64_t{game.gameLibWork.btl_chr_hp_max[battler]} * percent / 100;
}

void RestoreHp(gameSystem& game, int battler, int amount) {
  auto& app = game.gameLibWork;
  app.btl_chr_hp[battler] += amount;
  app.btl_chr_hp_write[battler] += amount;
  if (app.btl_chr_hp_write[battler] >= app.btl_chr_hp_max[battler]) {
    app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = app.btl_chr_hp_max[battler];
  }
}

int RowOfEnemyArea(int area) {
  return std::clamp((area - kFirstEnemyArea) / kAreasPerRow, battle_row::kFront, battle_row::kBack);
}

// Finds a battler by its anchor area only. For the other areas that a large enemy covers, use
// BtlEmyAreaIdxGet.
int BtlAreaChrGet(gameSystem& game, int area) {
  const auto& app = game.gameLibWork;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if (app.btl_chr_area[battler] == area) return battler;
  }
  return kNoBattler;
}

// An area past the last one answers with btl_ply_max, the first enemy's battler.
int BtlEmyAreaIdxGet(gameSystem& game, int area) {
  if (area < kFirstEnemyArea) return area;
  return area < kAreaCount ? game.gameLibWork.area_emy_idx_tbl[area - kFirstEnemyArea]
                           : game.gameLibWork.btl_ply_max;
}

// Stepping beyond either end lands on the opposite end row, whatever the size of `add`. The low
// bit of the area picks the slot within the row and stays the same.
int BtlEmyAreaIdxAdd(gameSystem& game, int area, int add) {
  int row = RowOfEnemyArea(area);
  for (int step = 0; step < battle_row::kCount; ++step) {
    row += add;
    if (row < battle_row::kFront) row = battle_row::kBack;
    if (row > battle_row::kBack) row = battle_row::kFront;
    const int reached = kFirstEnemyArea + row * kAreasPerRow + (area & 1);
    if (BtlEmyAreaIdxGet(game, reached) != kNoBattler) return reached;
  }
  return area;
}

// Enemy rows are worked out from btl_chr_area, so the areas must be assigned before this is
// called.
void BtlChrPosSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < app.btl_ply_max; ++battler)
    app.btl_chr_pos[battler] = GetBtlChrPos(game, GetCharaID(game, battler));
  for (int battler : EnemyBattlers(game))
    app.btl_chr_pos[battler] = RowOfEnemyArea(app.btl_chr_area[battler]);
}

int BtlChrAreaGet(gameSystem& game, int character) {
  const int battler = hen_tairetu_idx_get(game, character, kNoBattler);
  return battler == kNoBattler ? kNoArea : game.gameLibWork.btl_chr_area[battler];
}

int BtlHitogataCountGet(gameSystem& game, int doll_kind) {
  const auto& app = game.gameLibWork;
  return std::ranges::count_if(Between(PartyCount(game), app.btl_chr_max), [&](int battler) {
    return IsLivingDoll(game, battler) && app.btl_hitogata_idx[battler] == doll_kind;
  });
}

int BtlHitogataCountGet(gameSystem& game) {
  return std::ranges::count_if(Between(PartyCount(game), game.gameLibWork.btl_chr_max),
                               [&](int battler) { return IsLivingDoll(game, battler); });
}

int BtlPlyHitogataCountGet(gameSystem& game) {
  return std::ranges::count_if(Between(PartyCount(game), game.gameLibWork.btl_ply_max),
                               [&](int battler) { return IsLivingDoll(game, battler); });
}

// Where several dolls of the kind stand, the lowest battler number wins.
int BtlHitogataHaichiChk(gameSystem& game, int doll_kind) {
  const auto& app = game.gameLibWork;
  for (int battler : Between(PartyCount(game), app.btl_chr_max)) {
    if (IsLivingDoll(game, battler) && app.btl_hitogata_idx[battler] == doll_kind) return battler;
  }
  return kNoBattler;
}

}  // namespace cathedrion
