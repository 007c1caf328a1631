#include <gtest/gtest.h>

#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/karma_choice.h"
#include "platform/input/key_ids.h"
#include "support/labyrinth_fixture.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

class KarmaScreen : public LabyrinthTest {
 protected:
  KarmaScreen() {
    StartRun();
    vars[var::kKarmaUnlocked + GetDungeonID(game)] = 3;
    DungeonKarmaInit(game);
    app.menu_chart_mode = kNoChart;
  }

  void Step(int64_t pressed, int64_t released = 0) {
    app.joyTrg = pressed;
    app.joyOldOffTrg = released;
    DungeonKarmaCtrl(game);
    app.joyTrg = app.joyOldOffTrg = 0;
  }
};

// The back action closes a question or message; else it slides back to the theme screen when that
// came first, or asks whether to go home.
TEST_F(KarmaScreen, TheBackActionClosesWhatIsOpenOrGoesBackOrAsksToGoHome) {
  using enum LabyrinthStep;
  struct Case {
    int focus;
    bool after_theme;
    int focus_after;
    LabyrinthStep step, next;
    int slide;
  };
  for (const auto& c :
       {Case{karma_focus::kAskingToStart, true, karma_focus::kGrid, kKarma, kKarma, 0},
        {karma_focus::kMessage, true, karma_focus::kGrid, kKarma, kKarma, 0},
        {karma_focus::kAskingToReturn, false, karma_focus::kGrid, kKarma, kKarma, 0},
        {karma_focus::kGrid, true, karma_focus::kGrid, kSetUpFade, kTheme, 8},
        {karma_focus::kSortieButton, true, karma_focus::kSortieButton, kSetUpFade, kTheme, 8},
        {karma_focus::kGrid, false, karma_focus::kAskingToReturn, kKarma, kKarma, 0}}) {
    SCOPED_TRACE(testing::Message() << "focus " << c.focus << ", after theme " << c.after_theme);
    app.karmaGrp = c.focus;
    app.IsDeckSelectOK = c.after_theme;
    app.dungeonPha = app.dungeonNextPha = kKarma;
    app.karmaWindowFadeOutTime = 0;
    DungeonKarmaChgRet(game);
    EXPECT_EQ(app.karmaGrp, c.focus_after);
    EXPECT_EQ(app.dungeonPha, c.step);
    EXPECT_EQ(app.dungeonNextPha, c.next);
    EXPECT_EQ(app.karmaWindowFadeOutTime, c.slide);
  }
}

// A locked slot shows its message, which its OK key closes; the question whether to go home
// returns to the grid on "いいえ" and leaves the labyrinth on "はい".
TEST_F(KarmaScreen, ALockedSlotsMessageClosesAndTheHomeQuestionIsAnswered) {
  app.karmaIdx = 5;
  Step(_KEY_DIR_SELECT);
  ASSERT_EQ(app.karmaGrp, karma_focus::kMessage);
  EXPECT_EQ(app.diaStr, u"未解放なので、使用できません。");
  EXPECT_EQ(app.diaIcon, -1);
  EXPECT_EQ(app.diaSubStr, u"");
  EXPECT_EQ(app.karma_chk_list[5], 0);
  Step(0, KeyBit(KEY_DIR_0 + 13));
  EXPECT_EQ(app.karmaGrp, karma_focus::kGrid);

  app.karmaGrp = karma_focus::kAskingToReturn;
  app.selAsk = 0;
  Step(0, KeyBit(KEY_DIR_0 + 9));
  EXPECT_EQ(app.karmaGrp, karma_focus::kGrid) << "いいえ";
  EXPECT_EQ(vars[var::kLabyrinthOpen], 1);

  app.karmaGrp = karma_focus::kAskingToReturn;
  app.selAsk = 0;
  Step(0, KeyBit(KEY_DIR_0 + 10));
  EXPECT_EQ(vars[var::kLabyrinthOpen], 0) << "はい leaves";
  EXPECT_EQ(vars[var::kHomeBaseOpen], 1);
}

}  // namespace
}  // namespace cathedrion
