#pragma once

#include <cstdint>
#include <ranges>

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

struct gameSystem;

using BattlerRange = std::ranges::iota_view<int, int>;

// The party's members, standing or fallen.
BattlerRange PartyBattlers(const gameSystem& game);
// The enemies likewise.
BattlerRange EnemyBattlers(const gameSystem& game);
// Every slot of a `battle_side`, which for the party includes those of dolls.
BattlerRange BattlersOfSide(const gameSystem& game, int side);

// The battler whose turn it is.
int ActingBattler(const gameSystem& game);
// The number of party members, in a battle or outside one. They are the first battlers.
int PartyCount(const gameSystem& game);
// Whether a battler belongs to the enemies' side.
bool IsEnemy(const gameSystem& game, int battler);
// Whether a battler belongs to the party's side; kNoBattler belongs to neither.
bool IsPartySide(const gameSystem& game, int battler);
// The enemy number of a battler of that side.
int EnemyOf(const gameSystem& game, int battler);
// Whether a battler is a summoned doll.
bool IsDoll(const gameSystem& game, int battler);
// Whether it is one that still stands.
bool IsLivingDoll(const gameSystem& game, int battler);
// Whether a battler has hit points.
bool HasHp(const gameSystem& game, int battler);
// A percent of its maximum hit points.
int64_t PercentOfMaxHp(const gameSystem& game, int battler, int percent);
// Gives it hit points at once, up to its maximum, without showing them.
void RestoreHp(gameSystem& game, int battler, int amount);
// The `battle_row` of an enemy area.
int RowOfEnemyArea(int area);

// The battler anchored in an area, or kNoBattler.
int BtlAreaChrGet(gameSystem& game, int area);
// The battler that covers an enemy area, or kNoBattler. A party area answers with itself.
int BtlEmyAreaIdxGet(gameSystem& game, int area);
// The next occupied area of the same slot, `add` rows on and wrapping; `area` when there is none.
int BtlEmyAreaIdxAdd(gameSystem& game, int area, int add);
// Gives every battler its row.
void BtlChrPosSet(gameSystem& game);
// The area of a character, or kNoArea when it does not fight.
int BtlChrAreaGet(gameSystem& game, int character);

// The living dolls of a kind.
int BtlHitogataCountGet(gameSystem& game, int doll_kind);
// The living dolls.
int BtlHitogataCountGet(gameSystem& game);
// The living dolls on the party's side.
int BtlPlyHitogataCountGet(gameSystem& game);
// The first battler that is a living doll of a kind, or kNoBattler.
int BtlHitogataHaichiChk(gameSystem& game, int doll_kind);

// Kinds of doll with rules of their own, `btl_hitogata_idx`.
namespace doll {
constexpr int kThief = 3;
constexpr int kSharesDamage = 6;
constexpr int kHidesElement = 7;
constexpr int kInert = 17;
constexpr int kHastensEnemies = 23;
constexpr int kLocksItems = 24;
}  // namespace doll

}  // namespace cathedrion
