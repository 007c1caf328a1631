#pragma once

#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// The `size` with which `IsBtlEmyAreaFree` asks for an area that nobody at all covers.
constexpr int kAnySize = -1;

// Enters a battler in the areas that its size covers from an anchor.
void BtlEmyAreaDataSet(gameSystem& game, int area, int battler, int size);
// Takes a battler out of the area table.
void BtlEmyAreaDataDelete(gameSystem& game, int battler);
// Empties the area table.
void BtlEmyAreaDataDeleteAll(gameSystem& game);
// How many areas a battler covers.
int BtlEmyAreaPlacedCount(gameSystem& game, int battler);
// Whether nobody else covers what a fallen enemy battler would from an anchor.
bool CanReturnTo(gameSystem& game, int battler, int area);
// The battler that was set up with its anchor in an area, or kNoBattler.
int BtlTopAreaEmyIdxGet(gameSystem& game, int area);

// Whether no enemy of a size covers an area. With `hp_check` the fallen do not count.
bool IsBtlEmyAreaFree(gameSystem& game, int area, int size, bool hp_check);
// Whether no enemy of a size is anchored in an area.
bool IsBtlEmyTopAreaFree(gameSystem& game, int area, int size, bool hp_check);
// The same tests for `count` areas that lie `step` apart.
bool IsBtlEmyAreaFreeMulti(gameSystem& game, int area, int size, int step, int count,
                           bool hp_check);
bool IsBtlEmyTopAreaFreeMulti(gameSystem& game, int area, int size, int step, int count,
                              bool hp_check);
// The further test that an uncovered area has to pass.
bool IsBtlEmyVerticalFree(gameSystem& game, int area);
// Whether there is room for an enemy of a size.
bool IsBtlEmyCanPlaced(gameSystem& game, int size, int enemy, bool hp_check);
// A random anchor area for a new enemy, or kNoArea.
int BtlEmySetAreaGet(gameSystem& game, int size, int enemy, int enemy_count);

// The ways in which an enemy can be pushed.
namespace enemy_push {
constexpr int kToSlot0 = 1;
constexpr int kToSlot1 = 2;
constexpr int kForward = 3;
constexpr int kBack = 4;
}  // namespace enemy_push

// Pushes an enemy battler by one place when there is room.
void BtlEmyPostionMove(gameSystem& game, int battler, int push);
// Where an enemy battler's model belongs.
engine::Vec3 EnemyStandingPoint(gameSystem& game, int battler);
// Slides the model there.
void SendEnemyModelHome(gameSystem& game, int battler);
// One coordinate of where a size stands in an area counted from the first enemy area, corrected
// for the battler's model unless `battler` is negative.
float BtlEmyPositionDataGet(gameSystem& game, int battler, int side_area, int axis, int size);
// The scale of an enemy's model along x (0) or y (1), before its record's percent.
float BtlEmyDefaultSizeGet(gameSystem& game, int enemy, int axis);
// The same for the ally being called.
float BtlEmyUnionDefaultSizeGet(gameSystem& game, int axis);
// Sets an enemy's `btl_chr_scale` from its record.
void SetDefaultEnemyScale(gameSystem& game, int enemy);
// Whether an enemy model is drawn mirrored.
bool IsBtlDefaultHantenEmy(int model);
// Whether a doll model is.
bool IsBtlDefaultHantenHitogata(int model);

// Whether enemies shelter those behind them in this battle.
bool IsDamageCutBtl(gameSystem& game);
// Whether another enemy shelters a battler that stands in an area.
bool IsBtlEmyAreaFront(gameSystem& game, int battler, int area);
// Lists an enemy battler's follow-up skills in `have_item_list`.
void BtlEmyTuigekiSkillList(gameSystem& game, int battler);

}  // namespace cathedrion
