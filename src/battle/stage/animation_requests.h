#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// The motions of a party member's model.
namespace party_motion {
constexpr int kAuto = 1;
constexpr int kDamage = 2;
constexpr int kDeath = 3;
constexpr int kDying = 4;
constexpr int kAttack = 5;
constexpr int kMagic = 6;
constexpr int kWin = 7;
constexpr int kStart = 15;  // runs in
constexpr int kRunOn = 16;
constexpr int kRunOff = 17;
constexpr int kRest = 23;
constexpr int kTraining = 24;
constexpr int kAction = 26;
}  // namespace party_motion

// The motions of a monster's model.
namespace enemy_motion {
constexpr int kReset = 0;
constexpr int kDamage = 1;
constexpr int kDeath = 2;
constexpr int kAttack = 3;
constexpr int kMagic = 4;
constexpr int kBox = 8;
constexpr int kBoxOpen = 9;
}  // namespace enemy_motion

// Starts a `party_motion`.
void BtlPlyAnimationSet(gameSystem& game, int battler, int motion, float fade_time, int mode);

// Starts an `enemy_motion`.
void BtlEmyAnimationSet(gameSystem& game, int enemy, int motion, float fade_time, int mode);

// Lets a member stand as its statuses and wounds ask.
void BtlChrStatusMotionChk(gameSystem& game, int battler);

// Starts a motion now.
void BtlObjAnimationSet(gameSystem& game, int slot, std::string_view motion);

// Ends a motion now.
void BtlObjAnimationStop(gameSystem& game, int slot, std::string_view motion);

// Ends every lasting party motion but one, or all with -1.
void BtlObjAnimationStopAll(gameSystem& game, int slot, int except_motion);

// Queues the end of a party motion.
void BtlObjAnimationStopReq(gameSystem& game, int motion, int slot, int wait);

// Drops a slot's queued motions.
void BtlObjAnimationReqReset(gameSystem& game, int slot);

// Starts the queued motions that are due.
void BtlObjAnimationReqChk(gameSystem& game);

// Ends those that are due.
void BtlObjAnimationStopReqChk(gameSystem& game);

// Queues an `enemy_motion`.
void BtlEmyAnimationReq(gameSystem& game, int enemy, int motion, float fade_time, int mode,
                        int wait);

// Runs every battler's motions at the battle's speed.
void BtlChrAutoMotionSpdReset(gameSystem& game);

// Queues a `party_motion`.
void BtlPlyAnimationReq(gameSystem& game, int battler, int motion, float fade_time, int mode,
                        int wait);

// Queues a motion by its name.
void BtlObjAnimationReq(gameSystem& game, int slot, std::string_view motion, float fade_time,
                        int mode, int wait);

// The `party_motion`, or the `enemy_motion`, of a name; `fallback` when there is none.
int BtlPlyAniNameIdxGet(std::string_view name, int fallback);
int BtlEmyAniNameIdxGet(std::string_view name, int fallback);

// Whether a member has so few hit points that it droops.
constexpr bool IsBadlyHurt(int hp, int max_hp) { return hp < max_hp / 5; }

}  // namespace cathedrion
