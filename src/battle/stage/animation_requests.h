#pragma once

namespace cathedrion {

struct gameSystem;

// The motions of a party member's model.
namespace party_motion {
constexpr int kAttack = 5;
constexpr int kMagic = 6;
}  // namespace party_motion

// The motions of a monster's model.
namespace enemy_motion {
constexpr int kMagic = 4;
}  // namespace enemy_motion

// Starts a `party_motion`.
void BtlPlyAnimationSet(gameSystem& game, int battler, int motion, float fade_time, int mode);

// Starts an `enemy_motion`.
void BtlEmyAnimationSet(gameSystem& game, int enemy, int motion, float fade_time, int mode);

// Lets a member stand as its statuses and wounds ask.
void BtlChrStatusMotionChk(gameSystem& game, int battler);

}  // namespace cathedrion
