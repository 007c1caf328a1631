#include <gtest/gtest.h>

#include "battle/cards/card_model.h"
#include "battle/skills/effect_kinds.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/run/run_values.h"
#include "shell/packed_values.h"
#include "support/labyrinth_fixture.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

class ChestChart : public LabyrinthTest {
 protected:
  ChestChart() { StartRun(); }
};

// A chest on the floor map that offers a card that can never be played explains it with a chart,
// which the player reads and closes before picking.
TEST_F(ChestChart, ACardThatCannotBePlayedIsExplainedAndTheChartCloses) {
  int card = 0;
  while (!HasEffect(card, effect::kUnplayable)) ++card;
  sint_bit_set(vars, var::kChartsShown, 2, chart::kUnplayableCards + 1, 0);
  vars[var::kRewardChange] = 1;  // the change of this floor is spent, so it needs no chart
  const int column = vars[var::kLabyrinthColumn];
  for (int row = 0; row < 3; ++row) {
    const int block = var::kRewardBank + 12 * column + 4 * row;
    vars[block] = card;
    vars[block + 1] = 40;
    vars[block + 2] = 41;
  }
  TakeSquare(square::kTreasure);
  ASSERT_TRUE(RunUntil(LabyrinthStep::kTreasurePick));
  ASSERT_EQ(app.menu_chart_mode, chart::kUnplayableCards);

  // The decide key turns the chart's pages; it does not take the offer under the chart.
  EXPECT_TRUE(RunUntil([&] { return app.menu_chart_mode == kNoChart; }, _KEY_DIR_SELECT));
  EXPECT_EQ(CurrentOffers(game)[0], card);
}

}  // namespace
}  // namespace cathedrion
