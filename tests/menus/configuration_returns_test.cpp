#include <gtest/gtest.h>

#include "labyrinth/run/labyrinth_steps.h"
#include "menus/settings/configuration.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class ConfigurationReturns : public GameTest {};

// Closed inside a labyrinth, the screen hands back to the labyrinth: it pops nothing, restores
// the soft key's label, and at the blacksmith puts the shared cursor back on the first row.
TEST_F(ConfigurationReturns, ClosingInsideALabyrinthHandsBackToIt) {
  for (const LabyrinthStep step : {LabyrinthStep::kBlacksmith, LabyrinthStep::kBlacksmithOpen}) {
    game.config = ConfigMenuData(true, true);
    game.config.sftKeyChg = 7;
    app.dungeonPha = step;
    game.scrollData.idx = 5;
    const int depth = game.delegate_idx;
    menu_config_ret(game);
    EXPECT_EQ(game.scrollData.idx, step == LabyrinthStep::kBlacksmith ? 0 : 5)
        << static_cast<int>(step);
    EXPECT_FALSE(game.config.dungeonFlag);
    EXPECT_FALSE(game.config.openFlag);
    EXPECT_EQ(app.sftKeyChg, 7);
    EXPECT_EQ(app.not_flip_cnt, 1);
    EXPECT_EQ(game.delegate_idx, depth);
  }
}

// The help view's return keeps the view while the screen was opened from the title.
TEST_F(ConfigurationReturns, TheHelpReturnWaitsWhileTheTitleJumpIsSet) {
  for (const int jump : {1, 0}) {
    game.config = ConfigMenuData(false, true);
    game.config.selView = ConfigMenuData::VIEW_HELP;
    game.config.selGrp = 1;
    game.config.selPos = 3;
    app.title_jump = jump;
    menu_config_help_ret(game);
    EXPECT_EQ(game.config.selView, jump ? ConfigMenuData::VIEW_HELP : ConfigMenuData::VIEW_TOP);
    EXPECT_EQ(game.config.selGrp, jump ? 1 : 0);
    EXPECT_EQ(game.config.selPos, jump ? 3 : ConfigMenuData::POS_HELP);
  }
}

}  // namespace
}  // namespace cathedrion
