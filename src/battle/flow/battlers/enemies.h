#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct gameSystem;

// Makes battlers of the monster group. With `test` each one's parameters only go into battler 0.
void PhaBtlInitEmyMake(gameSystem& game, bool test);
// Completes an enemy that has just been made: its areas, skills, behaviour and traits.
void SettleEnemy(gameSystem& game, int battler, int monster);
// Empties the group.
void BtlEmyDatainit(gameSystem& game);
// Takes the members of a monster group.
void BtlEmyGroupSet(gameSystem& game, int group);
// Assembles the record and the level of each member.
void BtlEmySet(gameSystem& game);
// The name of a monster.
std::u16string MonsterName(gameSystem& game, int monster);
// Names each member.
void BtlEmyNameSet(gameSystem& game);
// The name of an enemy battler; empty for the party's side.
std::u16string BtlEmyNameGet(gameSystem& game, int battler, int mode = 0);
// A percent of the level table's value in a `level_column`, wide enough for any hit points.
int64_t BtlEmyDataGet(int64_t percent, int level, int column);

// The values that the difficulty scales.
namespace difficulty_rate {
constexpr int kHp = 0;
constexpr int kSpeed = 1;
constexpr int kStrength = 2;
}  // namespace difficulty_rate

// The percent by which the difficulty scales a value.
int BtlEmyNanidoChangeStatusGet(gameSystem& game, int level, int rate, int flag = 0);
// The last of the enemy skills that cost a percent of the user's skill points.
constexpr int kLastSpEnemySkill = 675;
// The skill that stands in for one that an enemy cannot have.
constexpr int kFallbackEnemySkill = 661;
// The number of skills that have a name.
int NamedSkillCount();
// Gives an enemy the skills of a row of `monster_skill_tbl`.
void BtlEmySkillSet(gameSystem& game, int enemy, int skill_list);
// Whether an enemy battler has a `monster_trait`.
bool HasMonsterTrait(const gameSystem& game, int battler, int32_t trait);
// Applies an enemy battler's standing traits.
void BtlJyouchuuKoukaChk(gameSystem& game, int battler, int mode = 0);
// What an area adds to the percents of HP, strength, defence, mind and agility: nothing.
std::array<int, 5> GetBtlEmyStatOfs(int area, int size);
// Whether a monster gets such additions: none does.
bool IsBtlEmyStatusUwanose(int size, int monster);
// Whether a battler is a mimic: none is.
bool IsBtlEmyMimikku(int battler);
// Opens a shut treasure enemy, which then fights.
void BtlEmyMimikkuOpen(gameSystem& game, int battler);

}  // namespace cathedrion
