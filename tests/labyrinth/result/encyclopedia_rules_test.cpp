/*
 * Checks what the story and the boost open around the labyrinths, such as floors, themes, karma
 * levels, the list and the event pool, and also the karma grid's cursor, the easy mark and the
 * fallback relics. The tests of the opening rules write story variables to app.scr_hensu, switch
 * the boost through the fixture and compare what a rule function returns. Those writes stay in
 * force within a test until it changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/labyrinth_tables.h"
#include "draw2d/image_groups.h"
#include "economy/secret_room.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/result/encyclopedia.h"
#include "labyrinth/result/records.h"
#include "labyrinth/services/karma_choice.h"
#include "menus/home/warp_menu.h"
#include "pictures/labyrinth_services.h"
#include "platform/input/key_ids.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/flags.h"
#include "shell/vocabulary/variables.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class EncyclopediaRules : public WidgetTest {
 protected:
  EncyclopediaRules() { game_data_init(game); }
  void Boost(bool on) { SetHimituValue(game, boost::kOpenLabyrinths, on ? 1 : 0); }
};

TEST_F(EncyclopediaRules, FloorsOfTheTowerBeforeAndAfterTheStory) {
  constexpr int kTower = 15;
  const int floors = GDAT::dungeonData[kTower].floors;
  // Without the boost the tower has 5 floors at kStoryProgress5 4 and its full height at 5. The
  // boost gives the full height while kLabyrinthStory2 is 3, but not at 10 or 15 with
  // kStoryProgress5 still at 4. Both cases with max_check set give the full height.
  const struct {
    bool boost;
    int story5, story186;
    bool max_check;
    int result;
  } cases[] = {
      {false, 4, 0, false, 5},      {false, 4, 0, true, floors}, {false, 5, 0, false, floors},
      {true, 4, 3, false, floors},  {true, 4, 10, false, 5},     {true, 4, 15, false, 5},
      {true, 5, 10, false, floors}, {true, 4, 15, true, floors},
  };
  for (const auto& [boost, story5, story186, max_check, result] : cases) {
    Boost(boost);
    app.scr_hensu[var::kStoryProgress5] = static_cast<int16_t>(story5);
    app.scr_hensu[var::kLabyrinthStory2] = static_cast<int16_t>(story186);
    EXPECT_EQ(GetDungeonKaisouMax(game, kTower, max_check), result)
        << boost << " " << story5 << " " << story186 << " " << max_check;
    EXPECT_EQ(GetDungeonKaisouMax(game, 3, max_check), GDAT::dungeonData[3].floors);
  }
}

TEST_F(EncyclopediaRules, ThemesAndKarmaThatTheBoostOrTheStoryOpen) {
  Boost(false);
  app.scr_hensu[2] = 5;
  app.scr_hensu[3] = 50;
  app.scr_hensu[4] = 99;
  // Themes 2 and 4 stay closed with these values. GetDeckTypeMax counts the open ones, so it gives
  // 3 and not 4, which would be one past the last open index.
  const std::vector<bool> open = {true, true, false, true, false};
  for (int theme = 0; theme < 5; ++theme) EXPECT_EQ(ChkDeckUnLock(game, theme), open[theme]);
  EXPECT_EQ(GetDeckTypeMax(game), 3);
  Boost(true);
  for (int theme = 0; theme < 5; ++theme) EXPECT_TRUE(ChkDeckUnLock(game, theme)) << theme;
  EXPECT_EQ(GetDeckTypeMax(game), 5);

  // The boost stands in for a story progress of 140, but with nothing unlocked the karma level
  // cannot be set either way.
  const struct {
    bool boost;
    int story, unlocked;
    bool settable;
  } cases[] = {
      {false, 139, 3, false}, {false, 140, 3, true}, {false, 140, 0, false},
      {true, 0, 3, true},     {true, 0, 0, false},
  };
  for (const auto& [boost, story, unlocked, settable] : cases) {
    Boost(boost);
    app.scr_hensu[var::kStoryProgress] = static_cast<int16_t>(story);
    app.scr_hensu[var::kKarmaUnlocked + 6] = static_cast<int16_t>(unlocked);
    EXPECT_EQ(IsDungeonKarmaLVSet(game, 6), settable) << boost << " " << story << " " << unlocked;
  }
}

TEST_F(EncyclopediaRules, TheBoostListsEveryLabyrinthOpenOrNot) {
  app.scr_hensu[var::kWorldPoints] = 0;
  app.scr_hensu[var::kWorldPoints + 1] = 0;
  Boost(false);
  EXPECT_EQ(GetDungeonZukanList(game).length, 0);
  Boost(true);
  const ListData list = GetDungeonZukanList(game);
  // Labyrinth 14 is left out. A warp point is the labyrinth's number plus 3, so 13 pairs with 16
  // and 15 with 18.
  const int labyrinths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
  const int warp_points[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18};
  ASSERT_EQ(list.length, 14);
  for (int row = 0; row < 14; ++row) {
    EXPECT_EQ(list.have_item_list[row], labyrinths[row]) << row;
    EXPECT_EQ(list.shop_item_list[row], warp_points[row]) << row;
    EXPECT_EQ(list.shop_buy_num_list[row], 0) << row;
  }
}

TEST_F(EncyclopediaRules, TheGridCursorRunsAsASnakeAndWraps) {
  // The middle row runs backwards, with slot 3 * y + 2 - x, while the outer rows use 3 * y + x.
  // Left from (1, 1) leads to x 0 and so to slot 5. Leaving by the top or bottom edge wraps to the
  // opposite row and sets karmaSortieFlg; a sideways wrap stays in the row and leaves it clear.
  const struct {
    int x, y;
    int64_t key;
    int slot;
    bool sortie;
  } cases[] = {
      {0, 0, _KEY_DIR_LEFT, 2, false},
      {2, 0, _KEY_DIR_RIGHT, 0, false},
      {1, 1, _KEY_DIR_LEFT, 5, false},
      {2, 1, _KEY_DIR_RIGHT, 5, false},
      {1, 0, _KEY_DIR_UP, 7, true},
      {1, 2, _KEY_DIR_DOWN, 1, true},
      {0, 1, _KEY_DIR_UP, 0, false},
      {0, 1, _KEY_DIR_DOWN, 6, false},
      {0, 2, _KEY_DIR_UP, 5, false},
      {2, 1, 0, 3, false},
      {2, 2, 0, 8, false},
  };
  for (const auto& [x, y, key, slot, sortie] : cases) {
    app.karmaSortieFlg = false;
    app.joyTrg = key;
    EXPECT_EQ(karma_list_ctrl(game, x, y, 3, 3), slot) << x << "," << y << " key " << key;
    EXPECT_EQ(app.karmaSortieFlg, sortie) << x << "," << y << " key " << key;
  }
}

TEST_F(EncyclopediaRules, EasyModeMarksTheDetailsWindow) {
  // The sheets are read from the data bundles, so mem_path points there during the loop and is
  // then put back.
  const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
  for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
  game.mem_path = records;
  int easy_runs = 0;
  for (const int difficulty : {0, 1}) {
    app.scr_flg[flag::kDifficulty] = static_cast<int8_t>(difficulty);
    app.scr_hensu[var::kWorldPoints + 1] = 1;
    menu_dungeon_zukan_init(game);
    screen = [&] {
      menu_exec(game, menu_handler::kControl);
      menu_exec(game, menu_handler::kDraw);
    };
    Frames(2);
    const auto& layout = LayoutData::Get().dungeonZukanData.descriptionData;
    const auto marks = ShapesOfPattern(game, ptn::kEasyMark);
    // The mark may be drawn in other places too, so it counts only at the icon position of the
    // details window.
    bool found = false;
    for (const auto& mark : marks) {
      found |= static_cast<int>(mark.x) == layout.main.x + layout.icon_pos.x + game.screen_ofx &&
               static_cast<int>(mark.y) == layout.main.y + layout.icon_pos.y + game.screen_ofy;
    }
    EXPECT_EQ(found, IsEasyMode(game)) << "difficulty " << difficulty;
    easy_runs += IsEasyMode(game) ? 1 : 0;
    menu_dungeon_zukan_ret(game);
  }
  // Exactly one of the two difficulties must be easy, or the loop could pass without having seen
  // both outcomes.
  EXPECT_EQ(easy_runs, 1);
}

// The event pool grows by twenty events for each pair of the table that the story has reached, and
// holds the hundred ordinary events while the boost opens the labyrinths.
TEST_F(EncyclopediaRules, TheEventPoolGrowsWithTheStoryOrTheBoost) {
  struct Case {
    int v2, v3, v4;
    bool boost;
    int events;
  };
  // Variable 2 adds one pair at 5 and has added a second at 110. Values of 49 and 99 fall just
  // short, while 50 and 100 add two more pairs, which takes the pool from 60 to 100.
  for (const Case& c :
       {Case{0, 0, 0, false, 20}, Case{5, 0, 0, false, 40}, Case{110, 49, 99, false, 60},
        Case{110, 50, 100, false, 100}, Case{0, 0, 0, true, 100}}) {
    Boost(c.boost);
    app.scr_hensu[2] = c.v2;
    app.scr_hensu[3] = c.v3;
    app.scr_hensu[4] = c.v4;
    EXPECT_EQ(GetDungeonEventMax(game), c.events) << c.v2 << " " << c.v3 << " " << c.v4;
  }
}

TEST_F(EncyclopediaRules, TheFallbackRelicsRunThroughTheirListAndStayOnTheLast) {
  app.errorPopIdx = 0;
  for (const int relic : {3, 2, 5, 10, 10, 10}) EXPECT_EQ(GetErrorPopHihouID(game), relic);
}

}  // namespace
}  // namespace cathedrion
