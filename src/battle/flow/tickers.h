#pragma once

namespace cathedrion {

struct gameSystem;

// Moves the hand's cards on in their draw and slide animations.
void BtlDrawCardAnimetion(gameSystem& game);
// Ages the two message lines.
void BtlMessageCtrl(gameSystem& game);
// Counts down the running action's time.
void BtlTimeCtrl(gameSystem& game);
// Vibrates when a critical hit lands.
void BtlCritiaclVibrationCtrl(gameSystem& game);
// The frames for which each step of the shown combo stays.
constexpr int kComboFadeFrames = 3;
// Lets the shown combo climb towards the real one.
void BtlComboDrawControl(gameSystem& game);

// Columns of `addAnimationData`, the pictures that pop up when a relic acts.
namespace pop_up {
constexpr int kPattern = 0;  // -1 marks a free row
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kLife = 3;
constexpr int kWait = 4;
constexpr int kZoom = 5;

constexpr int kLifeFrames = 20;
}  // namespace pop_up

// Queues a pop-up, or drops it when every row is taken.
void AddAnimationReq(gameSystem& game, int pattern, int x, int y, int scale, int wait);
// Ages the pop-ups.
void AddAnimationCtrl(gameSystem& game);

// Slides the icons of the order bar.
void BtlActIcomMoveTimeCtrl(gameSystem& game);
// Whether one of them is still sliding.
bool IsBtlActIconMove(gameSystem& game);
// Looping effects keep their speed, so there is nothing to reset.
void BtlLoopEffectSpeedReset();

}  // namespace cathedrion
