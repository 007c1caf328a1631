#include <gtest/gtest.h>

#include "platform/device/services.h"
#include "platform/files/save_slots.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/save_arrays.h"
#include "shell/startup.h"
#include "shell/title/title_screen.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using TitleChoiceTest = GameTest;

// Each title choice stores its phase and the state its screen opens with; an unknown one nothing.
TEST_F(TitleChoiceTest, EachChoiceOpensItsScreen) {
  const struct {
    int choice;
    Phase phase;
    bool title_jump;
    int not_flip, group, soft_key, option, help;
  } cases[] = {
      {2, Phase::kLoadOpen, true, 1, 1, 5, 9, 9}, {3, Phase::kOptionsOpen, true, 1, 4, 0, 0, 9},
      {4, Phase::kHelpOpen, true, 0, 3, 0, 9, 0}, {5, Phase::kReviewOpen, true, 1, 9, 5, 9, 9},
      {6, Phase::kTitle, false, 0, 9, 5, 9, 9},   {-1, Phase::kTitle, false, 0, 9, 5, 9, 9},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.choice);
    app.gamPha = Phase::kTitle;
    app.title_jump = false;
    app.not_flip_cnt = 0;
    app.selGrp = app.selSys = 9;
    app.sftKeyChg = 5;
    app.selOpt = app.selOptSta = 9;
    app.help_idx = app.help_sub_idx = app.help_idx_sta = 9;
    changeNextPhasePhaTit(game, step.choice);
    EXPECT_EQ(app.gamPha, step.phase);
    EXPECT_EQ(app.title_jump, step.title_jump);
    EXPECT_EQ(app.not_flip_cnt, step.not_flip);
    EXPECT_EQ(app.selGrp, step.group);
    EXPECT_EQ(app.selSys, step.group);
    EXPECT_EQ(app.sftKeyChg, step.soft_key);
    EXPECT_EQ(app.selOpt, step.option);
    EXPECT_EQ(app.selOptSta, step.option);
    EXPECT_EQ(app.help_idx, step.help);
    EXPECT_EQ(app.help_sub_idx, step.help);
    EXPECT_EQ(app.help_idx_sta, step.help);
  }
}

// Continuing from an auto-save that cannot be read sets the title up again instead of staying on a
// title whose pictures were already let go; a readable one goes on into its map.
TEST_F(TitleChoiceTest, ContinuingWithoutAReadableAutoSaveSetsTheTitleUpAgain) {
  game.mem_path = Binding::get_mem_path();
  ResetSystemSave(game);
  game_data_init(game);
  playtest::StandInFirstRoom(game);
  app.gamPha = Phase::kTitle;
  changeNextPhasePhaTit(game, title_choice::kContinue);
  EXPECT_EQ(app.gamPha, Phase::kTitleSetUp);
  EXPECT_EQ(app.not_flip_cnt, 2);

  ASSERT_EQ(AutoSave(game), kSaveSlotSize);
  app.gamPha = Phase::kTitle;
  changeNextPhasePhaTit(game, title_choice::kContinue);
  EXPECT_EQ(app.gamPha, Phase::kMapChange);
}

}  // namespace
}  // namespace cathedrion
