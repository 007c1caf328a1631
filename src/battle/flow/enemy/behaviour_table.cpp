/*
 * Answers two questions about an enemy: which records its behaviour row holds, and whether a
 * record's condition is met. Ordinary plans and scripted moves each have their own reading of the
 * condition codes and pass what they don't handle to one shared switch, whose default is false.
 * `NextTurnView` wraps the making of a plan, so that conditions on the turn count see the coming
 * turn.
 */
#include "battle/flow/enemy/behaviour_table.h"

#include <algorithm>
#include <span>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/status_bits.h"
#include "data/behaviour_tables.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// The living enemies of a monster id that have none of some ailments.
int CountAbleMonsters(gameSystem& game, int monster, int32_t disabling) {
  const auto& app = game.gameLibWork;
  return std::ranges::count_if(EnemyBattlers(game), [&](int battler) {
    return app.btl_emy_no[EnemyOf(game, battler)] == monster && HasHp(game, battler) &&
           !(app.btl_chr_stat[battler] & disabling);
  });
}

// With 4 as the parameter the whole party has to be down. Any other value holds as soon as one
// member has no HP; it does not pick a member.
bool IsMemberDown(gameSystem& game, int parameter) {
  constexpr int kWholeParty = 4;
  if (parameter == kWholeParty) return game.gameLibWork.btl_ply_death == PartyCount(game);
  return std::ranges::any_of(PartyBattlers(game),
                             [&](int battler) { return !HasHp(game, battler); });
}

int CountReflectors(gameSystem& game) {
  return std::ranges::count_if(BattlersOfSide(game, battle_side::kParty), [&](int battler) {
    return HasHp(game, battler) &&
           (game.gameLibWork.btl_chr_flg[battler] & (chr_flg::kReflect | chr_flg::kSecondReflect));
  });
}

// The conditions that plans and events read alike, but for whose turn it has to be.
bool SharedConditionHolds(gameSystem& game, int battler, const BehaviourRecord& record) {
  const auto& app = game.gameLibWork;
  // Under a `NextTurnView` this count is already one higher: a plan made while the counter stands
  // at 2 is tested as turn 3, so a parameter of 3 satisfies both `kEveryNthTurn` and `kOnTurn`.
  const int turn = app.btl_chr_turn[battler];
  const int parameter = record.value;
  switch (record.condition) {
    case behaviour_condition::kHpAtMost:
    case behaviour_condition::kHpAtMostOnItsTurn:
      return app.btl_chr_hp[battler] <= PercentOfMaxHp(game, battler, parameter);
    case behaviour_condition::kEveryNthTurn: return SafeMod(turn, parameter) == 0;
    case behaviour_condition::kEnemiesAtMost:
      return BtlLivingCountGet(game, living::kEnemySide) <= parameter;
    case behaviour_condition::kOnTurn: return turn == parameter;
    case behaviour_condition::kAllyDownFor:
      return std::ranges::any_of(EnemyBattlers(game), [&](int ally) {
        return app.btl_chr_death_turn[EnemyOf(game, ally)] >= parameter;
      });
    // This asks for equality, so a count that has moved past the parameter no longer holds.
    case behaviour_condition::kSkillCount: return app.skl_count[battler] == parameter;
    case behaviour_condition::kOddTurn: return turn % 2 != 0;
    default: return false;
  }
}

}  // namespace

std::span<const BehaviourRecord> BehaviourOf(gameSystem& game, int enemy) {
  const int row = game.gameLibWork.btl_emy_thk[enemy];
  if (row < 0 || row >= std::ssize(GDAT::btl_emy_thk_tbl)) return {};
  const auto records = GDAT::btl_emy_thk_tbl[row].records;
  // Callers use a record's position as an index into the per-record arrays of `EnemyState`, which
  // have `kMaxBehaviourRecords` entries; without the cut a longer row would run past them.
  return records.first(std::min<size_t>(records.size(), kMaxBehaviourRecords));
}

int TargetRowOf(gameSystem& game, int enemy) {
  const int row = game.gameLibWork.btl_emy_thk[enemy];
  if (row < 0 || row >= std::ssize(GDAT::btl_emy_thk_tbl)) return -1;
  return GDAT::btl_emy_thk_tbl[row].target_row;
}

bool PlanConditionHolds(gameSystem& game, int battler, const BehaviourRecord& record) {
  constexpr int32_t kDisabling = ailment::kParalysed | ailment::kPetrified;
  switch (record.condition) {
    case behaviour_condition::kAlways: return true;
    case behaviour_condition::kKinAtLeast:
      // The planning enemy counts itself while it is able to act, so a value of 2 then asks for
      // one more of its kind.
      return CountAbleMonsters(game, game.gameLibWork.btl_emy_no[EnemyOf(game, battler)],
                               kDisabling) >= record.value;
    case behaviour_condition::kEnemiesAtLeast:
      return BtlLivingCountGet(game, living::kEnemySide) >= record.value;
    case behaviour_condition::kMonsterPresent:
      return CountAbleMonsters(game, record.value, kDisabling) > 0;
    default: return SharedConditionHolds(game, battler, record);
  }
}

bool EventConditionHolds(gameSystem& game, int battler, const BehaviourRecord& record) {
  const bool acting = battler == ActingBattler(game);
  switch (record.condition) {
    // Listed apart from the default so that it can hold outside the enemy's own turn.
    // `kHpAtMostOnItsTurn` makes the same HP test but reaches it through the default, which
    // requires the enemy to be acting.
    case behaviour_condition::kHpAtMost: return SharedConditionHolds(game, battler, record);
    case behaviour_condition::kMemberDown: return IsMemberDown(game, record.value);
    case behaviour_condition::kCharacterPresent:
      return std::ranges::any_of(PartyBattlers(game), [&](int member) {
        return GetCharaID(game, member) == record.value;
      });
    case behaviour_condition::kReflectorsAtLeast:
      return acting && CountReflectors(game) >= record.value;
    case behaviour_condition::kMonsterPresent:
      return CountAbleMonsters(game, record.value, ailment::kStopsEvents) > 0;
    case behaviour_condition::kOnBattleTurn: return game.gameLibWork.btl_all_trun == record.value;
    default: return acting && SharedConditionHolds(game, battler, record);
  }
}

NextTurnView::NextTurnView(gameSystem& game, int battler)
    : game_(game),
      battler_(battler),
      action_(game.gameLibWork.btlAction),
      skill_(game.gameLibWork.selectSkillIdx) {
  // Must be matched by the decrement in the destructor, which is why the class cannot be copied: a
  // second destructor would take the turn back twice.
  ++game_.gameLibWork.btl_chr_turn[battler_];
}

// Puts back the action and skill that were in hand, so whatever was chosen during the view must be
// copied elsewhere before it ends, as `BtlEmyKeepActionSet` does.
NextTurnView::~NextTurnView() {
  auto& app = game_.gameLibWork;
  app.btlAction = action_;
  app.selectSkillIdx = skill_;
  --app.btl_chr_turn[battler_];
}

}  // namespace cathedrion
