#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// The rows of `btlDrawNumTbl` that the battle uses.
namespace battle_digits {
constexpr int kLarge = 0;
constexpr int kCost = 2;
}  // namespace battle_digits

// The rows of `btl_ptn_col_tbl` that damage numbers use.
namespace number_color {
constexpr int kWhite = 0;
constexpr int kPaleRed = 1;
constexpr int kBlue = 2;
constexpr int kGreen = 3;
constexpr int kYellow = 4;
constexpr int kPurple = 5;
}  // namespace number_color

// Shows the rows of the damage queue whose wait is over. A row's first frame also moves the shown
// hit points, starts the target's motion, and counts for the combo and the records.
void BtlDamageDraw(gameSystem& game);
// The hits of the running combo.
void BtlHitAndTotalDamDraw(gameSystem& game);

// A number of at least `digits` digits, the last of which is drawn at (x, y).
void BtlNumDraw(gameSystem& game, int64_t number, int digits, int x, int y,
                int colour = number_color::kWhite, int digit_set = battle_digits::kLarge,
                int alpha = 100);
void BtlNumDrawF(gameSystem& game, int64_t number, int digits, float x, float y, int colour,
                 int digit_set, int alpha);
// How high a damage number is at that fraction of its life: a leap, a hop, then rest.
float BezieDamageMoveGet(float life);

}  // namespace cathedrion
