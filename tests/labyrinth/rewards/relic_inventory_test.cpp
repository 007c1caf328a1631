/*
 * Checks how held relics are counted, listed and read back during a run. The tests gain and lose
 * relics through AddDungeonHihou, read and write effect values through GetBtlHihouData and
 * BtlHihouDataUpdate, and compare these with the run variables and the icon list. The list can be
 * rebuilt from the run variables at any time, so a value written to the list alone is lost then.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "battle/cards/relics/relics.h"
#include "battle/flow/tickers.h"
#include "data/relic_tables.h"
#include "field/scenery/relic_tiles.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class RelicInventoryTest : public LabyrinthTest {
 protected:
  RelicInventoryTest() { StartRun(); }

  // Takes away all copies of a relic in one call, so a test starts from an empty list. Marks in
  // kRunRelicStates are not reset here.
  void LoseAll() {
    for (int relic_id = 0; relic_id < kRelicCount; ++relic_id)
      if (const int held = vars[var::kRunRelicCounts + relic_id]; held > 0)
        AddDungeonHihou(game, relic_id, -held);
  }

  // The two arrays run in parallel: the row holding the id also holds its value. Gives -1 when the
  // relic has no row.
  int ListValueOf(int relic_id) const {
    for (int row = 0; row < game.hihouListData.length; ++row)
      if (game.hihouListData.have_item_list[row] == relic_id)
        return game.hihouListData.shop_item_list[row];
    return -1;
  }

  // Two relics, not counter relics, whose first effect is the same, with no other relic having it.
  std::optional<std::pair<int, int>> TwoSharingAnEffect() const {
    for (int a = 0; a < kRelicCount; ++a) {
      const int effect = GDAT::hihouDataTbl[a].effects[0].id;
      if (effect == 0 || IsKoukaDataDrawHihou(a)) continue;
      // Starting past a makes the pair ascend by id, which the caller needs for low and high.
      for (int b = a + 1; b < kRelicCount; ++b)
        if (!IsKoukaDataDrawHihou(b) && (GDAT::hihouDataTbl[b].effects[0].id == effect ||
                                         GDAT::hihouDataTbl[b].effects[1].id == effect))
          return std::pair{a, b};
    }
    return std::nullopt;
  }
};

TEST_F(RelicInventoryTest, MarksOfPlainRelicsLastThroughARebuildOnlyFromSpentOnward) {
  LoseAll();
  const auto pair = TwoSharingAnEffect();
  ASSERT_TRUE(pair.has_value());
  const auto [low, high] = *pair;
  const int effect = GDAT::hihouDataTbl[low].effects[0].id;
  // A mark left from before would take the place of the counts expected below.
  vars[var::kRunRelicStates + low] = vars[var::kRunRelicStates + high] = 0;
  // The higher id is gained first, so the answer 2 (one copy of high, two of low) shows that id
  // decides, not the order of gain or the sum.
  AddDungeonHihou(game, high, 1);
  AddDungeonHihou(game, low, 1);
  AddDungeonHihou(game, low, 1);
  EXPECT_EQ(GetBtlHihouData(game, effect), 2) << "the lower id is read, with its count";

  BtlHihouDataUpdate(game, effect, 5);
  EXPECT_EQ(ListValueOf(low), 5);
  EXPECT_EQ(ListValueOf(high), 5) << "every relic with the effect is written";
  EXPECT_EQ(vars[var::kRunRelicStates + low], 0);
  hihou_icon_list_init(game);
  EXPECT_EQ(ListValueOf(low), 2) << "the count comes back";
  EXPECT_EQ(ListValueOf(high), 1);

  // Unlike 5, 998 is also stored in the run's states, so the rebuild shows it instead of the
  // counts 2 and 1.
  BtlHihouDataUpdate(game, effect, 998);
  EXPECT_EQ(vars[var::kRunRelicStates + low], 998);
  EXPECT_EQ(vars[var::kRunRelicStates + high], 998);
  hihou_icon_list_init(game);
  EXPECT_EQ(GetBtlHihouData(game, effect), 998);
  EXPECT_EQ(ListValueOf(high), 998);
}

TEST_F(RelicInventoryTest, ACounterRelicIsReadAndWrittenInItsCounter) {
  LoseAll();
  int relic_id = 0;
  while (relic_id < kRelicCount && !IsKoukaDataDrawHihou(relic_id)) ++relic_id;
  ASSERT_LT(relic_id, kRelicCount);
  const auto& effects = GDAT::hihouDataTbl[relic_id].effects;
  // The counting effect can sit in either slot, so the first is tested before falling back to the
  // second.
  const int effect = isCountHihou(effects[0].id) ? effects[0].id : effects[1].id;
  AddDungeonHihou(game, relic_id, 1);
  // One copy is held, yet the answer is 0: the counter is read, not the count.
  EXPECT_EQ(GetBtlHihouData(game, effect), 0);
  BtlHihouDataUpdate(game, effect, 7);
  EXPECT_EQ(vars[var::kRelicCounters + relic_id], 7);
  EXPECT_EQ(GetBtlHihouData(game, effect), 7);
  EXPECT_EQ(ListValueOf(relic_id), 1) << "the list keeps the count";
}

TEST_F(RelicInventoryTest, LosingARelicNotHeldChangesNothing) {
  LoseAll();
  const int total = vars[var::kRunRelicTotal];
  AddDungeonHihou(game, 3, -1);
  EXPECT_EQ(vars[var::kRunRelicCounts + 3], 0);
  EXPECT_EQ(vars[var::kRunRelicTotal], total);
  EXPECT_EQ(game.hihouListData.length, 0);
  EXPECT_EQ(GetBtlHihouData(game, GDAT::hihouDataTbl[3].effects[0].id), 0);
}

// The one-relic query flashes the relic that the summed query last looked at, and only on a match.
TEST_F(RelicInventoryTest, TheOneRelicQueryFlashesTheRelicLastCheckedOnAMatch) {
  // Two different ids let the icon tell the relic asked about from the one last checked.
  constexpr int kAsked = 3, kLastChecked = 5;
  AddDungeonHihou(game, kAsked, 1);
  AddDungeonHihou(game, kLastChecked, 1);
  const auto& effect = GDAT::hihouDataTbl[kAsked].effects[0];
  const auto flashes = [&] {
    int shown = 0;
    for (const auto& row : app.addAnimationData)
      if (row[pop_up::kPattern] != -1) {
        EXPECT_EQ(row[pop_up::kPattern], GetHihouIconID(kLastChecked));
        ++shown;
      }
    return shown;
  };
  // Empties the pop-up rows so that flashes counts just those the queries below add.
  for (auto& row : app.addAnimationData) row[pop_up::kPattern] = -1;
  app.checkedBeforeHihouID = kLastChecked;
  EXPECT_EQ(HihouKoukaChk(game, kAsked, effect.id, false), effect.value);
  EXPECT_EQ(flashes(), 0);
  EXPECT_EQ(HihouKoukaChk(game, kAsked, effect.id, true), effect.value);
  EXPECT_EQ(flashes(), 1);
  // No effect matches 9999, so the value is 0 and the flash count stays at 1.
  EXPECT_EQ(HihouKoukaChk(game, kAsked, 9999, true), 0);
  EXPECT_EQ(flashes(), 1);
}

}  // namespace
}  // namespace cathedrion
