#pragma once

#include <cstdint>
#include <initializer_list>

namespace cathedrion {

// The step of the battle state machine, `btl_pha`. Numbers without a name do nothing.
enum class BattleStep : int32_t {
  kStart = 0,
  kTurnStart = 1,
  kCommand = 2,
  kChart = 3,
  kAction = 4,
  kActionEnd = 5,
  kAllyTarget = 6,
  kEnemyTarget = 7,
  kQueuedCards = 8,
  kDrawWait = 9,
  kCounterAttack = 10,
  kStatusCheck = 11,
  kRewardSetUp = 12,
  kDefeat = 13,
  kTurnBanner = 14,
  kTimedWait = 15,
  kAfterAction = 16,
  kDamageCommit = 17,
  kFormationChange = 18,
  kRewardPick = 21,
  kChestDissolve = 22,
  kWinEffectWait = 23,
  kNextFloorCamera = 24,
  kNextFloorLoad = 25,
  kNextFloorWalk = 26,
  kGraveyardSkillList = 27,
  kDiscardChoice = 28,
  kCardChoice = 29,
  kDeckSkillList = 30,
  kStatusList = 31,
  kSheepCardDialog = 32,
  kCardDraw = 33,
  kReshuffle = 34,
  kTurnStartHand = 35,
  kKeyGuide = 36,
  kEffectWait = 37,
  kWinEnd = 38,
  kWinHandOver = 39,
  kDeckViewer = 42,
  kGraveyardViewer = 43,
  kRelicPick = 44,
};

// Whether `step` is one of `steps`.
constexpr bool IsStepAmong(BattleStep step, std::initializer_list<BattleStep> steps) {
  for (const BattleStep each : steps)
    if (each == step) return true;
  return false;
}

// The stage of `BattleStep::kActionEnd`, `btlPhaEndChk`. Stages follow each other within a frame.
enum class ActionEndStage : int32_t {
  kReset = 0,
  kResetDone = 1,
  kMessages = 2,
  kDeathBursts = 3,
  kHeld = 4,  // nothing happens, and auto battle cannot be left
  kFading = 6,
  kRevivalEffects = 7,
  kEffectWait = 8,
  kOrderBarWait = 9,
  kRevivals = 10,
  kOutcome = 11,
  kPassTurn = 12,
};

// The stage of `BattleStep::kStatusCheck`, `btlStatusChkPha`.
enum class StatusCheckStage : int32_t {
  kStart = 0,
  kAnnounceSkill = 1,
  kSkipped = 2,
  kSpare3 = 3,
  kSpare4 = 4,
  kTimeLimit = 5,
  kEnemiesGrow = 6,
  kHeals = 7,
  kDamage = 8,
  kTimedStatuses = 9,
  kToCommand = 10,
};

// What the acting battler does, `btlAction`.
namespace battle_action {
constexpr int kNone = 0;
constexpr int kPartyAttack = 1;
constexpr int kSkill = 3;
constexpr int kEnemyAttack = 4;
constexpr int kEscape = 5;
constexpr int kDrain = 6;
}  // namespace battle_action

// The kind of the command in hand, `btl_com_dat`.
namespace command_kind {
constexpr int kAttack = 1;
constexpr int kCard = 2;
constexpr int kItem = 3;
constexpr int kChoosing = 8;
constexpr int kSecondCardForm = 9;  // treated like kCard
}  // namespace command_kind

// What the player chose, `selBtl`. The commands between the first two are hand slot + 1.
namespace battle_command {
constexpr int kEndTurn = 0;
constexpr int kFirstHandSlot = 1;
constexpr int kChange = 6;
constexpr int kNone = 7;
}  // namespace battle_command

// Bits of `other_flg`, which last for one action.
namespace action_bit {
constexpr int16_t kSkillAnnounced = 0x4;  // a party member announced a prepared skill
constexpr int16_t kDecided = 0x10;        // the actor fell, or the last enemies fled
constexpr int16_t kDamageShown = 0x40;    // counter or status damage waits for its commit
constexpr int16_t kCritical = 0x100;
constexpr int16_t kAllyJoined = 0x400;   // a called enemy entered
constexpr int16_t kHealsShown = 0x1000;  // turn-start heals wait for their commit
}  // namespace action_bit

// Bits of `btl_moji_flg`: what the battle message is about.
namespace battle_message {
constexpr int32_t kCallFailed = 0x1;
constexpr int32_t kAllyCalled = 0x2;
constexpr int32_t kOpening = 0x4 | 0x8;  // holds the start of the battle
constexpr int32_t kHoldsActionEnd = 0x10;
constexpr int32_t kFlinched = 0x40;
constexpr int32_t kSkillName = 0x80;
constexpr int32_t kTargetChoice = 0x200;
constexpr int32_t kAwaitsTap = 0x400 | 0x20000;
constexpr int32_t kOutlastsTargetChoice = 0x2000 | 0x1000000;
constexpr int32_t kPetrified = 0x4000000;
}  // namespace battle_message

}  // namespace cathedrion
