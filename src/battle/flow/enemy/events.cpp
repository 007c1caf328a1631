/*
 * Searches the enemies' behaviour records for scripted moves and keeps account of which are used
 * up. A search leaves its find in `emyThinkNo`, from which the marking step works out the record
 * again. `emyThinkChr` has to name the same enemy before a search, because the ailment check reads
 * it instead of taking a parameter.
 */
#include "battle/flow/enemy/events.h"

#include <utility>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/behaviour_table.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_bits.h"
#include "shell/game_system.h"

namespace cathedrion {

int BtlEmyEventChk(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  const int battler = app.btl_ply_max + enemy;
  if (!HasHp(game, battler) || IsDoll(game, battler)) return kNoEnemyEvent;

  const auto records = BehaviourOf(game, enemy);
  for (int index = 0; index < std::ssize(records); ++index) {
    const BehaviourRecord& record = records[index];
    // Counts values, not records: index 2 gives 13, and dividing 13 by 6 gives 2 again wherever
    // the record is looked up.
    app.emyThinkNo = index * kBehaviourRecordSize + 1;
    if (record.action == behaviour_action::kEvent && !app.btl_emy_ev_chk[enemy][index] &&
        EventConditionHolds(game, battler, record) &&
        BtlEmyAdditionalConditionCheck(game, record.extra_condition) &&
        !IsBtlEmyEventErr(game, record.action, record.skill)) {
      return record.condition;
    }
  }
  return kNoEnemyEvent;
}

void BtlEmyEventChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.startBtlCountTime = 0;
  app.btlAction = battle_action::kNone;
  for (int enemy = 0; enemy < app.btl_emy_all_max; ++enemy) {
    app.emyThinkChr = enemy;
    // Leaves `emyThinkChr` and `emyThinkNo` on the find and starts no further step; the battle
    // moves on from here only when no enemy has a move.
    if (BtlEmyEventChk(game, enemy) != kNoEnemyEvent) return;
  }
  if (app.btl_ply_death == app.btl_ply_max) {
    EndAction(game);
  } else {
    BeginStatusCheck(game);
  }
}

bool IsBtlEmyEventErr(gameSystem& game, int action, int /*skill*/) {
  const auto& app = game.gameLibWork;
  return action == behaviour_action::kEvent &&
         (app.btl_chr_stat[app.btl_ply_max + app.emyThinkChr] & ailment::kStopsEvents);
}

void BtlEmyEventEndSet(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  const int index = app.emyThinkNo / kBehaviourRecordSize;
  app.btl_emy_ev_chk[enemy][index] = true;
  ++app.btl_emy_ev_cnt[enemy][index];
}

void SpendPlannedEvent(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  // Taking the index out means that a second call for the same move does nothing. A use limit of 0
  // is neither marked nor counted, so such a move can fire again.
  const int index = std::exchange(app.planned_event[enemy], kNoEnemyEvent);
  if (index == kNoEnemyEvent || BehaviourOf(game, enemy)[index].use_limit == 0) return;
  app.emyThinkNo = index * kBehaviourRecordSize + 1;
  BtlEmyEventEndSet(game, enemy);
}

void RearmEnemyEvents(gameSystem& game) {
  constexpr int kNeverSpent = 100;
  auto& app = game.gameLibWork;
  for (int enemy = 0; enemy < app.btl_emy_all_max; ++enemy) {
    const auto records = BehaviourOf(game, enemy);
    for (int index = 0; index < std::ssize(records); ++index) {
      const int limit = records[index].use_limit;
      // With a limit of 2, an event used once is freed and one used twice stays spent; a limit of
      // 100 is freed whatever its count.
      if (limit == kNeverSpent || app.btl_emy_ev_cnt[enemy][index] < limit)
        app.btl_emy_ev_chk[enemy][index] = false;
    }
  }
}

void ClearEnemyEvents(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  ClearEntry(enemy, app.btl_emy_ev_cnt, app.btl_emy_ev_chk);
  // Set apart because 0 would name the first record.
  app.planned_event[enemy] = kNoEnemyEvent;
}

float BtlEmyScaleOfsGet(gameSystem& game, int battler, float scale, int axis) {
  // Adds the difference to 1 instead of dividing: 2.5 against a kept scale of 2.0 gives 1.5.
  return scale - game.gameLibWork.btl_chr_scale_kp[battler][axis] + 1.0f;
}

}  // namespace cathedrion
