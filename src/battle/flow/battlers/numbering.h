#pragma once

#include <array>

namespace cathedrion {

// A battle counts in four ways, and parameters are named for the one that they take:
//   battler    0..11, the index of every `btl_chr_*` array. 0..5 are the party's side (members in
//              formation order, then the slots of dolls); enemies start at `btl_ply_max`.
//   enemy      0..5, battler - `btl_ply_max`, the index of every `btl_emy_*` array.
//   area       0..11, where a battler stands: side * 6 + row * 2 + slot.
//   character  0..4, who a party member is; it indexes the save variables.
constexpr int kMaxBattlers = 12;
constexpr int kPartySideSlots = 6;
constexpr int kMaxEnemies = 6;
constexpr int kMaxFighters = 3;  // formation places that take part in a battle
constexpr int kNoBattler = -1;

constexpr int kAreasPerRow = 2;
constexpr int kAreasPerSide = 6;
constexpr int kFirstEnemyArea = 6;
constexpr int kAreaCount = 12;
constexpr int kNoArea = -1;

template <typename T>
using PerBattler = std::array<T, kMaxBattlers>;
template <typename T>
using PerPartySlot = std::array<T, kPartySideSlots>;
template <typename T>
using PerEnemy = std::array<T, kMaxEnemies>;

// The rows of a side, `btl_chr_pos`.
namespace battle_row {
constexpr int kFront = 0;
constexpr int kMiddle = 1;
constexpr int kBack = 2;
constexpr int kCount = 3;
}  // namespace battle_row

// Which areas an enemy covers from its anchor area, `btl_chr_size`.
namespace size_class {
constexpr int kSingle = 0;
constexpr int kTwoRows = 1;  // one slot of this row and of the row behind
constexpr int kWholeSide = 2;
constexpr int kWide = 3;       // both slots of a row
constexpr int kThreeRows = 4;  // one slot of every row
constexpr int kHuge = 7;       // covers one area, but resists poison like kWholeSide
constexpr int kCentred = 8;    // covers one area, but stands in the middle of its side
}  // namespace size_class

// Monster groups and monsters with rules of their own.
constexpr int kTreasureBoxGroup = 999;
constexpr int kFirstTreasureBox = 999;
constexpr int kLastTreasureBox = 1003;

// A defence at which a battler takes 1 from every hit.
constexpr int kImpenetrable = -1;

}  // namespace cathedrion
