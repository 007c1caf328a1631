#pragma once

#include <cstdint>

namespace cathedrion {

// Bits of the status word `btl_chr_stat`.
namespace ailment {
constexpr int32_t kSpeedUp = 0x1;
constexpr int32_t kStrengthUp = 0x2;
constexpr int32_t kDefenceUp = 0x4;
constexpr int32_t kMindUp = 0x8;
constexpr int32_t kSpeedDown = 0x10;
constexpr int32_t kStrengthDown = 0x20;
constexpr int32_t kDefenceDown = 0x40;
constexpr int32_t kMindDown = 0x80;
constexpr int32_t kNoSecondAction = 0x100;
constexpr int32_t kPoison = 0x200;
constexpr int32_t kParalysed = 0x400;  // cannot act
constexpr int32_t kSealed = 0x800;     // skills and items are locked
constexpr int32_t kFrozen = 0x1000;    // its time counter stands still
constexpr int32_t kCursed = 0x2000;
constexpr int32_t kDazed = 0x8000;
constexpr int32_t kFavoured = 0x10000;   // random multi-hit skills favour it
constexpr int32_t kPetrified = 0x20000;  // out of the order, and counts as out of the fight
constexpr int32_t kStopModel = 0x40000;  // its model freezes at the next damage commit

constexpr int32_t kAnyUp = kSpeedUp | kStrengthUp | kDefenceUp | kMindUp;
constexpr int32_t kAnyDown = kSpeedDown | kStrengthDown | kDefenceDown | kMindDown;
constexpr int32_t kStopsEvents = kParalysed | kSealed | kPetrified;  // an enemy's scripted moves
constexpr int32_t kCurable = kPoison | kParalysed | kFrozen | kCursed | kDazed | kFavoured;
}  // namespace ailment

// Bits of `btl_chr_flg`. A guard or a mark that is named for its counter has no rule but its
// expiry.
namespace chr_flg {
constexpr int32_t kFixedByEffect = 0x1;  // with kActionFixed; an enemy with it takes 1 from hits
constexpr int32_t kUntilCommit = 0x2;
constexpr int32_t kActionFixed = 0x4;  // a prepared skill or kept card is used without a command
constexpr int32_t kFleeing = 0x8;
constexpr int32_t kKnockedOut = 0x20;
constexpr int32_t kEvadesAttacks = 0x800;
constexpr int32_t kReflect = 0x2000;
constexpr int32_t kGuard14 = 0x4000;
constexpr int32_t kTurnedAround = 0x8000;
constexpr int32_t kIgnoresDamage = 0x20000;
constexpr int32_t kEndures = 0x80000;  // survives with 1 HP
constexpr int32_t kTurnGuard = 0x100000;
constexpr int32_t kStanceGuard = 0x200000;
constexpr int32_t kTimedInvulnerable = 0x400000;
constexpr int32_t kMark21 = 0x800000;
constexpr int32_t kFellThisAction = 0x1000000;  // its revival is checked at the end of the action
constexpr int32_t kComesBack = 0x2000000;       // with `btl_chr_rerays_value` percent of its HP
constexpr int32_t kLastingMark = 0x4000000;
constexpr int32_t kActionMark = 0x8000000;
constexpr int32_t kSecondReflect = 0x20000000;
constexpr int32_t kInvulnerable = 0x40000000;
constexpr int32_t kAnnouncing = 1 << 31;

constexpr int32_t kReflectFamily = kReflect | kGuard14 | kTimedInvulnerable | kSecondReflect;
// What a battler carries from one command to the next.
constexpr int32_t kLasting =
    kReflectFamily | kIgnoresDamage | kMark21 | kComesBack | kLastingMark | kActionMark;
}  // namespace chr_flg

// Bits of `btl_chr_flg2`.
namespace chr_flg2 {
constexpr int32_t kReviveKept = 0x1;  // about to come back with the kept revival value
constexpr int32_t kSupportCostDown = 0x2;
constexpr int32_t kNextAttackUp = 0x4;  // by `next_dam_up_per` percent
constexpr int32_t kDeathBurst = 0x8;
constexpr int32_t kHitsWholeSide = 0x10;
constexpr int32_t kManaBlock = 0x20;  // its next refill gives nothing
constexpr int32_t kFullRevival = 0x40;
constexpr int32_t kBerserk = 0x100;
constexpr int32_t kNextTurnBoost = 0x200;  // strength and speed by `next_chr_strup_num`
constexpr int32_t kSwiftElite = 0x400;
constexpr int32_t kNextTurnDamage = 0x800;  // by `next_turn_dam`
constexpr int32_t kNoSelfDamage = 0x1000;
constexpr int32_t kHpHeldBack = 0x2000;  // `btl_chr_hp_half_keep` returns at the end of the turn
constexpr int32_t kGuard17 = 0x4000 | 0x10000;
constexpr int32_t kDoped = 0x8000;
constexpr int32_t kCastTwiceAndExile = 0x20000;
constexpr int32_t kActsAgain = 0x40000;
constexpr int32_t kPanic = 0x80000;
constexpr int32_t kFallsAfterAction = 0x200000;
constexpr int32_t kGiantElite = 0x400000;
constexpr int32_t kLimiterReleased = 0x800000;
constexpr int32_t kDoll = 0x1000000;
constexpr int32_t kSpearCastTwice = 0x2000000;
constexpr int32_t kDelaysTargets = 0x4000000;  // by `skill_kouchokku_num` percent for each hit
constexpr int32_t kReadyToFlee = 0x8000000;
constexpr int32_t kDealsNothing = 0x10000000;
constexpr int32_t kDownsDeepened = 0x20000000;  // by `tyoutin_add_str` and `tyoutin_add_agl`
constexpr int32_t kFreeChange = 0x40000000;
constexpr int32_t kRelicDeathBurst = 1 << 31;

constexpr int32_t kReflectFamily = kGuard17;
// What kind of battler it is, which neither a knock-out nor a revival changes.
constexpr int32_t kNature = kSwiftElite | kGiantElite | kDoll | kReadyToFlee | kRelicDeathBurst;
}  // namespace chr_flg2

// Bits of `btl_chr_flg3`.
namespace chr_flg3 {
constexpr int32_t kNullify = 0x1;  // takes 1 from every hit
constexpr int32_t kResistance = 0x2;
constexpr int32_t kCaptured = 0x4;  // takes `turn_init_dam_num` at each of its turn starts
constexpr int32_t kReviveAtFull = 0x8;
constexpr int32_t kRevivalGranted = 0x10;
constexpr int32_t kCardReturnsToDeck = 0x20;
constexpr int32_t kMark27 = 0x40;
constexpr int32_t kFullRevivalGranted = 0x80;
constexpr int32_t kRevivalExpected = 0x100;
constexpr int32_t kDoubleCastPending = 0x200;
constexpr int32_t kRegeneration = 0x400;
constexpr int32_t kFlinch = 0x800;
constexpr int32_t kHealBlock = 0x2000;
constexpr int32_t kFixedDamage = 0x8000;  // it deals `turn_kotei_dam_num`
constexpr int32_t kDearCardsCostDown = 0x10000;
constexpr int32_t kContract = 0x20000;  // `chr_keiyaku_tag` takes its damage
constexpr int32_t kFlameShield = 0x80000;
constexpr int32_t kGuard36 = 0x100000;
constexpr int32_t kFriendship = 0x200000;
constexpr int32_t kBarrier = 0x1000000;  // strikes back with `kotei_hansya_num`
constexpr int32_t kPoisonHeals = 0x2000000;
constexpr int32_t kExtraMana = 0x4000000;  // `btl_add_mana` at each refill
constexpr int32_t kGamblesSucceed = 0x8000000;
constexpr int32_t kShieldKept = 0x10000000;
constexpr int32_t kRaised = 0x20000000;  // `raise_add_mana` at its next refill

constexpr int32_t kAnyRevivalGranted = kRevivalGranted | kFullRevivalGranted;
constexpr int32_t kReflectFamily = 0x4000 | 0x40000 | kGuard36 | 0x400000 | 0x800000 | 1 << 31;
}  // namespace chr_flg3

// The status counters of a battler, each named for the status that it times or measures.
namespace status_counter {
constexpr int kFrozen = 0;
constexpr int kPoison = 1;
constexpr int kParalysed = 2;
constexpr int kCursed = 3;
constexpr int kSealed = 4;
constexpr int kDazed = 5;
constexpr int kFavoured = 6;
constexpr int kReflect = 7;
constexpr int kStrength = 8;
constexpr int kDefence = 9;
constexpr int kSpeed = 10;
constexpr int kMind = 11;
constexpr int kRegeneration = 12;
constexpr int kGuard14 = 14;
constexpr int kFlinch = 15;
constexpr int kGuard17 = 17;
constexpr int kTimedInvulnerable = 18;
constexpr int kCastTwiceAndExile = 20;
constexpr int kMark21 = 21;
constexpr int kBerserk = 23;
constexpr int kEvadesAttacks = 24;
constexpr int kMark27 = 27;
constexpr int kResistance = 29;
constexpr int kPetrified = 32;
constexpr int kHitsWholeSide = 33;
constexpr int kCardReturnsToDeck = 35;
constexpr int kGuard36 = 36;
constexpr int kNextAttackUp = 39;
constexpr int kSpearCastTwice = 40;
constexpr int kFreeChange = 41;
constexpr int kDelaysTargets = 43;
constexpr int kExtraMana = 45;
constexpr int kRaised = 47;
constexpr int kFixedDamage = 48;
constexpr int kFriendship = 49;
constexpr int kManaBlock = 50;
constexpr int kNullify = 51;
constexpr int kPanic = 52;
constexpr int kFlameShield = 53;
constexpr int kCount = 54;

constexpr int kPermanent = 99;  // the largest value, which neither counts up nor down
}  // namespace status_counter

// Which of a battler's words holds a status.
namespace status_word {
constexpr int kStat = 0;
constexpr int kFlg = 1;
constexpr int kFlg2 = 2;
constexpr int kFlg3 = 3;
}  // namespace status_word

// The modes of `BtlStatusChangeCtrl`, which are also the kinds of `BtlBadStatusSet`.
namespace param_change {
constexpr int kSpeedUp = 0;
constexpr int kStrengthUp = 1;
constexpr int kDefenceUp = 2;
constexpr int kMindUp = 3;
constexpr int kSpeedDown = 4;
constexpr int kStrengthDown = 5;
constexpr int kMindDown = 6;
constexpr int kDefenceDown = 7;
constexpr int kPoison = 9;

constexpr int kLimit = 99;  // of a change in either direction
}  // namespace param_change

}  // namespace cathedrion
