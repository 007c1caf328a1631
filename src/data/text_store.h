#pragma once

#include "data/table_types.h"

// Item texts and game-over hints. Unused lines are empty and come last.
namespace cathedrion::ISTR {

// Three description lines for each event item.
constexpr int kItemTextLines = 3;
extern const std::array<Text, 288> item_setumei_tbl;

// Five flavour lines for each event item.
constexpr int kItemFlavorLines = 5;
extern const std::array<Text, 480> item_flavor_tbl;

// Two lines for each hint of the defeat screen.
extern const std::array<Text, 24> gameOverText;

}  // namespace cathedrion::ISTR
