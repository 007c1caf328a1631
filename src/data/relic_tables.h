#pragma once

#include "data/table_types.h"

// The relics. Each is written as one record under content/relics (docs/cards.md).
namespace cathedrion {

constexpr int kRelicCount = 165;
constexpr int kNoRelic = -1;

// Lists that hold cards and relics together carry a relic as its id plus this.
constexpr int kRelicIdOffset = 1000;

// The groups of relics, each a block of ids.
namespace relic_type {
constexpr int kGeneral = 0;
constexpr int kFirstTheme = 1;  // + theme
constexpr int kBoss = 6;
constexpr int kStarting = 7;
constexpr int kEvent = 8;
constexpr int kCount = 9;
}  // namespace relic_type

namespace GDAT {

// The first id of each `relic_type`.
inline constexpr std::array<int16_t, relic_type::kCount> kFirstRelicOfType = {0,  20,  38,  56, 74,
                                                                              92, 110, 140, 155};

// One of a relic's effects.
struct RelicEffect {
  int16_t id;     // a `relic` effect, 0 for none
  int16_t value;  // for each copy that counts
};

struct RelicRow {
  int16_t rank;   // its `rarity`
  int16_t limit;  // how many copies count, and may be held
  std::array<RelicEffect, 2> effects;
};

// Every relic, by id.
extern const std::array<RelicRow, kRelicCount> hihouDataTbl;

// An effect that fires at every n-th of something. Its relic counts once and keeps the progress.
struct CountedEffect {
  int16_t id;
  int16_t reset;  // added to the progress when it fires
};
extern const std::array<CountedEffect, 11> hihouDataSetFlgList;

}  // namespace GDAT

namespace ISTR {

// Two name parts, three description lines and five flavour lines for each relic.
constexpr int kRelicNameParts = 2;
constexpr int kRelicTextLines = 3;
constexpr int kRelicFlavourLines = 5;
extern const std::array<Text, 330> hihouName;
extern const std::array<Text, 495> hihouSetumei;
extern const std::array<Text, 825> hihouFlavor;

}  // namespace ISTR

}  // namespace cathedrion
