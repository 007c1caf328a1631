#include <gtest/gtest.h>

#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "menus/home/top_menu.h"
#include "menus/menu_layers.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/save_values.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class HomeTopMenu : public GameTest {
 protected:
  HomeTopMenu() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

// The chapter is the first whose last quest is at or past the quest; past the last chapter, 0.
TEST(HomeChapters, AQuestFallsInTheFirstChapterThatReachesIt) {
  struct Case {
    int quest, chapter;
  };
  constexpr Case kCases[] = {{-1, 0}, {0, 0},   {1, 0},   {2, 1},  {5, 4},  {6, 4},
                             {7, 5},  {33, 12}, {34, 13}, {35, 0}, {999, 0}};
  for (const Case& c : kCases) EXPECT_EQ(GetChapterIdx(c.quest), c.chapter) << c.quest;
}

// Every open box drawn empty ends the gacha, a box still closed does not count, and opening a
// box with copies left brings it back.
TEST_F(HomeTopMenu, TheGachaHasEndedWhenNoOpenBoxHasCopiesLeft) {
  for (int v = 1; v <= 4; ++v) app.scr_hensu[v] = 0;
  ASSERT_TRUE(GetGatyaOpenFlag(game, 0));
  for (int box = 1; box < 5; ++box) ASSERT_FALSE(GetGatyaOpenFlag(game, box)) << box;
  EXPECT_FALSE(IsAllGatyaEnd(game));

  hen_coin_set(game, 18'000);
  while (GetGatyaBoxLeftNum(game, 0) > 0) {
    const int left = GetGatyaBoxLeftNum(game, 0);
    app.gatya_count = 10;
    app.gatya_point = GetGatyaPoint(game, 10);
    PerformGachaRequest(game);
    ASSERT_LT(GetGatyaBoxLeftNum(game, 0), left);
  }
  EXPECT_TRUE(IsAllGatyaEnd(game));
  app.scr_hensu[2] = 5;
  ASSERT_TRUE(GetGatyaOpenFlag(game, 1));
  EXPECT_FALSE(IsAllGatyaEnd(game));
}

// Opened by the script's game command, the menu leaves the return mark and the field place alone;
// opened from the field it sets the mark and keeps the place. Either way it takes the tutorial's
// gacha flag and stands alone on the layer.
TEST_F(HomeTopMenu, AnEventOpeningKeepsTheReturnMarkAndThePlace) {
  struct Case {
    bool pos_save, is_event;
    int mark;
    bool place_saved;
    int gacha_flag;
  };
  constexpr Case kCases[] = {
      {false, true, 7, false, 1}, {true, false, 1, true, 0}, {false, false, 1, false, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.pos_save << c.is_event);
    app.scr_hensu[var::kMenuReturn] = 7;
    app.scr_hensu[var::kSavedPlayerX] = app.scr_hensu[var::kSavedPlayerY] = -5;
    app.scr_flg[flag::kReturnToBase] = static_cast<int8_t>(c.gacha_flag);
    app.mnuFlg = layer::kStacked;
    app.topMenuSelX = 3;
    KyotenMenuInit(game, c.pos_save, c.is_event);
    EXPECT_EQ(app.scr_hensu[var::kMenuReturn], c.mark);
    EXPECT_EQ(app.scr_hensu[var::kSavedPlayerX] != -5, c.place_saved);
    EXPECT_EQ(app.isGachaEvent, c.gacha_flag != 0);
    EXPECT_EQ(app.mnuFlg, layer::kHomeMenu);
    EXPECT_EQ(app.topMenuSelX, 0);
  }
}

// During the tutorial's gacha every control frame asks for the script gacha's overlay.
TEST_F(HomeTopMenu, TheTutorialGachaAsksForItsOverlayEachFrame) {
  app.scr_flg[flag::kReturnToBase] = 1;
  KyotenMenuInit(game, false, true);
  app.cptDrw = 0;
  KyotenMenuCtrl(game);
  EXPECT_TRUE(app.cptDrw & layer::kGacha);
}

}  // namespace
}  // namespace cathedrion
