#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// The values of one enemy: six from the monster table, the rest from the monster data file.
constexpr int kMonsterColumns = 21;
using MonsterRecord = std::array<int32_t, kMonsterColumns>;

namespace monster_column {
constexpr int kModel = 0;  // model number in the low byte, colour variant in the next
constexpr int kSize = 1;
constexpr int kScale = 2;  // percent
constexpr int kLevel = 3;
constexpr int kElement = 4;
constexpr int kRace = 5;
constexpr int kHp = 6;  // this and the values up to kGold, but kSp, are percents of the level table
constexpr int kSp = 7;
constexpr int kStrength = 8;
constexpr int kDefence = 9;  // also the amount of a start ability
constexpr int kMind = 10;
constexpr int kMagicDefence = 11;
constexpr int kAgility = 12;
constexpr int kExperience = 13;
constexpr int kGold = 14;
constexpr int kFirstItem = 15;  // common, rare and very rare item to steal, -1 for none
constexpr int kBehaviour = 18;
constexpr int kSkillList = 19;  // row of `monster_skill_tbl` + 1, 0 for none
constexpr int kTraits = 20;
}  // namespace monster_column

// Bits of `monster_column::kTraits`.
namespace monster_trait {
constexpr int32_t kPoisonHeals = 0x8;
constexpr int32_t kActsTwice = 0x10;
constexpr int32_t kStartsReflecting = 0x20;
constexpr int32_t kTreasure = 0x100;      // stands still until opened, and does not hold off a win
constexpr int32_t kFeedsOnDraws = 0x200;  // grows stronger with each card that an effect draws
constexpr int32_t kThorns = 0x800;
constexpr int32_t kStartsResistant = 0x1000;
constexpr int32_t kIdlesAsBox = 0x4000;
constexpr int32_t kShieldEachTurn = 0x20000;
constexpr int32_t kStartsShielded = 0x40000;
constexpr int32_t kKeepsShield = 0x80000;
}  // namespace monster_trait

// Columns of the level table `emy_stat_tbl`.
namespace level_column {
constexpr int kHp = 0;
constexpr int kStrength = 1;
constexpr int kDefence = 2;
constexpr int kMind = 3;
constexpr int kMagicDefence = 4;
constexpr int kAgility = 5;
constexpr int kExperience = 6;
constexpr int kGold = 7;
}  // namespace level_column

}  // namespace cathedrion
