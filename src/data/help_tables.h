#pragma once

#include "data/table_types.h"

// The help pages and their pictures.
namespace cathedrion::GDAT {

constexpr int kHelpTopicCount = 12;

// The image sets that a topic loads into the two help slots; -1 none.
inline constexpr std::array<std::array<int16_t, 2>, kHelpTopicCount> help_img_tbl = {{{4, -1},
                                                                                      {4, -1},
                                                                                      {14, -1},
                                                                                      {14, -1},
                                                                                      {14, 24},
                                                                                      {15, -1},
                                                                                      {15, -1},
                                                                                      {15, -1},
                                                                                      {15, -1},
                                                                                      {16, -1},
                                                                                      {16, -1},
                                                                                      {16, -1}}};

// A picture that a help line can show.
struct HelpPicture {
  int16_t pattern;  // negative for none
  int16_t x;
  int16_t y;
};

// Pictures of the "#" marks.
extern const std::array<HelpPicture, 60> help_ptn_tbl;

// Name of each topic.
extern const std::array<Text, kHelpTopicCount> help_head;

// Two description lines for each topic.
extern const std::array<Text, 24> help_head_setumei;

// The lines of each topic, with their markup.
extern const std::array<List<Text>, kHelpTopicCount> help;

}  // namespace cathedrion::GDAT
