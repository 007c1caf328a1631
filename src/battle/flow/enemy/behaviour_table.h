#pragma once

#include <span>

#include "data/behaviour_tables.h"

namespace cathedrion {

struct gameSystem;

// What a behaviour record asks. A code that is marked for one reading never holds in the other.
namespace behaviour_condition {
constexpr int kAlways = 0;  // plans only
constexpr int kHpAtMost = 1;
constexpr int kEveryNthTurn = 2;
constexpr int kEnemiesAtMost = 4;
constexpr int kKinAtLeast = 5;        // plans only
constexpr int kMemberDown = 6;        // events only
constexpr int kCharacterPresent = 7;  // events only
constexpr int kHpAtMostOnItsTurn = 8;
constexpr int kOnTurn = 9;
constexpr int kAllyDownFor = 10;
constexpr int kReflectorsAtLeast = 11;  // events only
constexpr int kEnemiesAtLeast = 13;     // plans only
constexpr int kMonsterPresent = 14;
constexpr int kSkillCount = 15;
constexpr int kOnBattleTurn = 16;  // events only
constexpr int kOddTurn = 17;
}  // namespace behaviour_condition

// What a behaviour record does. Values up to the first are rows of the action table.
namespace behaviour_action {
constexpr int kLastActionRow = 100;
constexpr int kEvent = 103;
constexpr int kFixedSkill = 108;
}  // namespace behaviour_action

// The values of a record, in which `emyThinkNo` counts.
constexpr int kBehaviourRecordSize = 6;

using BehaviourRecord = GDAT::ThinkRecord;

// An enemy's records in order; none when its row is not in the table.
std::span<const BehaviourRecord> BehaviourOf(gameSystem& game, int enemy);
// The row of `btl_emy_tag_thk_tbl` that an enemy's behaviour names; -1 when its row is not in the
// table.
int TargetRowOf(gameSystem& game, int enemy);
// Whether a record's condition holds for the ordinary plan of an enemy battler.
bool PlanConditionHolds(gameSystem& game, int battler, const BehaviourRecord& record);
// Whether it holds for a scripted move.
bool EventConditionHolds(gameSystem& game, int battler, const BehaviourRecord& record);

// While it lives, an enemy counts as being in its next turn, and the action in hand may be changed.
class NextTurnView {
 public:
  NextTurnView(gameSystem& game, int battler);
  ~NextTurnView();
  NextTurnView(const NextTurnView&) = delete;
  NextTurnView& operator=(const NextTurnView&) = delete;

 private:
  gameSystem& game_;
  int battler_, action_, skill_;
};

}  // namespace cathedrion
