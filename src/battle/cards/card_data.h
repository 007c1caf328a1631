#pragma once

#include <cstdint>

namespace cathedrion {

// The hit count that a face shows as "X".
constexpr int kVariableHits = 99;

// A card as a face or a list row shows it.
struct CardData {
  int32_t cardID = -1;  // the id shown, which from level 1 on may be the upgraded one
  int32_t lv = 0;
  int32_t cost = 0;
  int32_t power = 0;
  int32_t atkNum = 1;               // hits; 0 for a card that shows none
  int32_t addPower = 0;             // the part of the power that effects have added
  bool isAtkIconMirrorChg = false;  // its target reflects

  bool operator==(const CardData&) const = default;
};

}  // namespace cathedrion
