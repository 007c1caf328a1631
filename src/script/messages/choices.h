#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the choice that the page offers.
void StepChoice(gameSystem& game);

// Whether the options are a shop's counters, which have captions of their own.
bool IsShopCounterChoice(gameSystem& game);

// Draws the ground of the options, and answers the y of the first and their pitch.
struct OptionRows {
  int y;
  int pitch;
};
OptionRows DrawOptionRows(gameSystem& game);

// Values of var::kShopResume.
namespace shop_type {
constexpr int kFirst = 0;
constexpr int kSecond = 1;
constexpr int kExchange = 3;  // takes coins
}  // namespace shop_type

}  // namespace cathedrion
