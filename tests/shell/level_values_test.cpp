#include <gtest/gtest.h>

#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

// A stat's value at a level: HP grows by 5 a level from 30, the others by 1 every five levels
// from their base; each member then adds its correction. Numbers outside the tables give 0.
TEST(LevelValuesTest, GrowWithTheLevelAndTakeEachMembersCorrection) {
  struct Case {
    int stat, member, level;
    int plain, member_value;
  };
  for (const Case& c : {Case{0, 1, 10, 80, 90},
                        {0, 2, 10, 80, 75},
                        {0, 0, 0, 30, 30},
                        {5, 2, 4, 12, 13},
                        {5, 2, 3, 11, 12},
                        {5, 1, 9, 13, 12},
                        {2, 0, 0, 0, 0},
                        {2, 1, 0, 0, 0},
                        {2, 2, 0, 0, 0},
                        {1, 0, 14, 3, 3},
                        {6, 0, 10, 0, 0},
                        {-1, 0, 10, 0, 0},
                        {0, 3, 10, 80, 0},
                        {0, -1, 10, 80, 0}}) {
    EXPECT_EQ(statDataGet(c.level, c.stat), c.plain) << c.stat << " " << c.level;
    EXPECT_EQ(lv_base_data_get(c.stat, c.member, c.level), c.member_value)
        << c.stat << " " << c.member << " " << c.level;
  }
}

}  // namespace
}  // namespace cathedrion
