/*
 * Checks the rules that decide whether a table row applies: the comparison itself, the warp
 * lookups for a map and the event that opens a run. The lookup tests set story variables in vars
 * first and then ask; a warp lookup answers -1 when no row holds.
 */
#include <gtest/gtest.h>

#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/table_rules.h"
#include "menus/home/warp_menu.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class TableRulesTest : public LabyrinthTest {};

TEST(TableRules, EachOperatorComparesAndAnUnknownOneAlwaysHolds) {
  // Operator 3 is tried on both 5 and 4 against 5. The first would fail as unequal, the second as
  // equal or at least, so holding for both shows that it acts as none of the three.
  const struct {
    int value, mode, wanted;
    bool holds;
  } cases[] = {
      {5, comparison::kEqual, 5, true},
      {4, comparison::kEqual, 5, false},
      {6, comparison::kAtLeast, 5, true},
      {4, comparison::kAtLeast, 5, false},
      {4, comparison::kUnequal, 5, true},
      {5, comparison::kUnequal, 5, false},
      {5, 3, 5, true},
      {4, 3, 5, true},
      {5, -1, 5, true},
  };
  for (const auto& [value, mode, wanted, holds] : cases) {
    EXPECT_EQ(Compares(value, mode, wanted), holds)
        << value << " against " << wanted << " by operator " << mode;
  }
}

TEST_F(TableRulesTest, TheLastHoldingWarpOfAMapWinsAndAMapWithoutOneWarpsAsUsual) {
  vars[var::kStoryProgress] = 140;
  vars[var::kStoryProgress4] = 60;
  vars[var::kKarmaLevel + 1] = 3;
  EXPECT_EQ(DungeonClearWarpTblChk(game, 5), 2);
  EXPECT_EQ(DungeonClearWarpTblChk(game, 18), -1);
  vars[var::kStoryProgress] = 50;
  EXPECT_EQ(DungeonStartWarpTblChk(game, 5), 1);
  vars[var::kStoryProgress] = 51;
  EXPECT_EQ(DungeonStartWarpTblChk(game, 5), -1);
}

TEST_F(TableRulesTest, ARunOpensWithItsEventOnlyWhileTheRowHolds) {
  vars[var::kMap] = 4;
  vars[var::kStoryProgress] = 10;
  DungeonFastEventChk(game);
  EXPECT_TRUE(app.isDungeonFastEvent);
  EXPECT_EQ(app.dungeonFastEventID, 6);
  vars[var::kStoryProgress] = 11;
  DungeonFastEventChk(game);
  EXPECT_FALSE(app.isDungeonFastEvent) << "the flag is cleared first";
}

}  // namespace
}  // namespace cathedrion
