/*
 * Drives the steps that end a labyrinth run: the back key on the result, closing the deck viewer,
 * counting statistics and achievements, and saving on the way out. Each test begins with the run
 * started by the fixture, puts the step, view or variables it needs straight into the shared
 * state, calls the ending's functions directly and compares that state afterwards. The cases of a
 * test loop over the same state, so values left by one case are either set again or measured as a
 * difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/achievements.h"
#include "labyrinth/result/result_screen.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/blacksmith.h"
#include "platform/device/ads.h"
#include "platform/files/records.h"
#include "support/labyrinth_fixture.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

class RunEndRulesTest : public LabyrinthTest {
 protected:
  RunEndRulesTest() { StartRun(); }

  // Returns a copy of the progress, so a reading taken before an action can be compared by index
  // with one taken after it. Missions(77, 20) covers 77 to 96.
  std::vector<int> Missions(int first, int count) {
    std::vector<int> progress;
    for (int mission = first; mission < first + count; ++mission)
      progress.push_back(GetJissekiData(game, mission));
    return progress;
  }
};

// The back key on the result: it drops a playing clear effect, closes a detail view onto the
// summary of the same tab, or else fades out to leave.
TEST_F(RunEndRulesTest, TheBackKeyDropsTheEffectClosesTheDetailOrLeaves) {
  struct Case {
    int effects, view;
    bool drops;
    int view_after, soft_key;
    LabyrinthStep step;
  };
  // A playing effect takes the key before the view is looked at: the detail view stays open and
  // the soft key keeps the -5 set below, which shows that nothing wrote to it.
  const Case cases[] = {
      {1, result_view::kDetail, true, result_view::kDetail, -5, kResult},
      {0, result_view::kDetail, false, result_view::kSummary, soft_key_label::kNext, kResult},
      {0, result_view::kSummary, false, result_view::kSummary, soft_key_label::kEmpty, kLeaving},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effects * 10 + c.view);
    app.dungeonPha = kResult;
    // The screen is opened anew before the tab, view and list are forced, so each case starts from
    // its own values and not from those the last one left.
    menu_dungeon_result_init(game);
    app.selTab = 1;
    app.selPha = c.view;
    set_dungeon_result_list(game, c.view, 1);
    app.sftKeyChg = -5;
    game.req_efe_idx = c.effects;
    game.menuEfeAllDestroyFlg = false;
    DungeonResultEndSet(game);
    EXPECT_EQ(game.menuEfeAllDestroyFlg, c.drops);
    EXPECT_EQ(app.selPha, c.view_after);
    EXPECT_EQ(app.sftKeyChg, c.soft_key);
    EXPECT_EQ(app.dungeonPha, c.step);
    EXPECT_EQ(app.selTab, 1);
    // Closing the detail has to rebuild the list as well as change the view, because the summary
    // has its own scroll layout. The rows are still the relics of tab 1, but button size and
    // margin now come from dungeonResultMenuData.
    if (c.view == result_view::kDetail && c.effects == 0) {
      const ListData relics = GetDungeonHihouList(game);
      ASSERT_EQ(game.listData.length, relics.length);
      for (int row = 0; row < relics.length; ++row)
        EXPECT_EQ(game.listData.have_item_list[row], relics.have_item_list[row]);
      const ScrollData summary =
          CreateScrollData(0, game.listData, LayoutData::Get().dungeonResultMenuData.listData, 0);
      EXPECT_EQ(game.scrollData.btn_size, summary.btn_size);
      EXPECT_EQ(game.scrollData.margin, summary.margin);
    }
  }
}

// Closing the deck viewer returns to where it was opened; the blacksmith gets its list back.
TEST_F(RunEndRulesTest, ClosingTheDeckViewerRebuildsTheBlacksmithsList) {
  for (const LabyrinthStep back : {kBlacksmith, kSquareChoice}) {
    SCOPED_TRACE(static_cast<int>(back));
    // Put there before the call so that a rebuilt list can be told from an untouched one: going
    // back to kSquareChoice must leave it as it is.
    game.listData = ListData(1);
    app.dungeonPha = kDeckViewer;
    app.dungeonPhaBack = back;
    app.sftKeyPrev = 3;
    DungeonDeckEnd(game);
    EXPECT_EQ(app.dungeonPha, back);
    EXPECT_EQ(app.sftKeyChg, 3);
    const ListData expected = back == kBlacksmith ? CreateKajiyaList(game) : ListData(1);
    ASSERT_EQ(game.listData.length, expected.length);
    for (int row = 0; row < expected.length; ++row)
      EXPECT_EQ(game.listData.have_item_list[row], expected.have_item_list[row]);
  }
  // With an empty blacksmith list the row loop above would compare nothing.
  EXPECT_GT(CreateKajiyaList(game).length, 0);
}

// Modes 3 and 8 and modes outside 0..9 add to nothing.
TEST_F(RunEndRulesTest, TheStatisticsIgnoreModesThatAddNothing) {
  for (const int mode : {3, 8, 10, -1, 99}) {
    SCOPED_TRACE(mode);
    // The whole set of variables is copied, so a stray write to one that is no statistic fails
    // too.
    const auto before = vars;
    DungeonZukanDataAdd(game, mode, 5);
    EXPECT_TRUE(before == vars);
  }
}

// Theme achievements by the run's theme, none for a theme out of range or in the tower; the slim
// deck achievement from 7 cards down.
TEST_F(RunEndRulesTest, AClearsThemeAndDeckAchievements) {
  struct Case {
    int map, theme, deck;
    int theme_first;  // the first of the four theme achievements that advance, or -1
    bool slim;
  };
  // Theme t owns four achievements from 77 + 4 * t: theme 2 has 85 to 88, and theme 4 ends at 96,
  // the last one read. Themes 5 and -1 lie just outside the range, and decks of 7 and 8 lie on
  // either side of the slim limit.
  const Case cases[] = {
      {kOrdinaryMap, 2, 7, 77 + 8, true},  {kOrdinaryMap, 0, 8, 77, false},
      {kOrdinaryMap, 4, 3, 77 + 16, true}, {kOrdinaryMap, 5, 8, -1, false},
      {kOrdinaryMap, -1, 8, -1, false},    {kTowerMap, 1, 8, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << " theme " << c.theme << " deck " << c.deck);
    vars[var::kMap] = c.map;
    vars[var::kRunTheme] = c.theme;
    vars[var::kRunDeckSize] = c.deck;
    // Progress is not cleared between cases, so each takes its own reading first and checks the
    // change.
    const std::vector<int> themes = Missions(77, 20);
    const int slim = GetJissekiData(game, mission::kClearWithSlimDeck);
    DungeonClearJissekiChk(game);
    const std::vector<int> after = Missions(77, 20);
    for (int i = 0; i < 20; ++i) {
      const bool advances =
          c.theme_first >= 0 && 77 + i >= c.theme_first && 77 + i < c.theme_first + 4;
      EXPECT_EQ(after[i], themes[i] + (advances ? 1 : 0)) << "mission " << 77 + i;
    }
    // This one is checked as a value, not as a step up: the deck of 7 brings it to 1, and the
    // later deck of 3 must leave it at 1.
    if (c.slim) {
      EXPECT_EQ(GetJissekiData(game, mission::kClearWithSlimDeck), 1);
    } else {
      EXPECT_EQ(GetJissekiData(game, mission::kClearWithSlimDeck), slim);
    }
  }
}

// Leaving any labyrinth but the beginner's cave reports a result to the advertisements, and the
// system save is written when the report is taken.
TEST_F(RunEndRulesTest, LeavingALabyrinthButTheFirstWritesTheSystemSaveForTheAds) {
  for (const int map : {kOrdinaryMap, kFirstLabyrinthMap}) {
    SCOPED_TRACE(map);
    StartRun(map);
    game.m_IsEnableAds = true;
    game.m_PhaseVornaAds = ad_phase::kStopped;
    app.sys_save[sys::kAdCounters] = 0;
    std::vector<int8_t> before(kSystemSaveSize, 0);
    // The record may already hold the save from the ordinary map's turn, so the second map is
    // compared with what was there, not with an empty record.
    const int had = getRecord(game, record::kSystem, before, kSystemSaveSize);
    app.isBtlZenmetu = true;
    DungeonResultInit(game);
    // No frames run here to play the transition, so its end is set by hand between opening the
    // result and leaving it.
    app.efe_draw_flg = transition::kEnded;
    DungeonResultEnd(game, false);
    std::vector<int8_t> stored(kSystemSaveSize, 0);
    const int read = getRecord(game, record::kSystem, stored, kSystemSaveSize);
    if (map == kOrdinaryMap) {
      ASSERT_EQ(read, kSystemSaveSize);
      // Compared with sys_save as it stands after the call, so the record must include whatever
      // the report changed there.
      EXPECT_TRUE(std::equal(stored.begin(), stored.end(), app.sys_save.begin()));
    } else {
      EXPECT_EQ(app.sys_save[sys::kAdCounters], 0);
      EXPECT_EQ(game.m_PhaseVornaAds, ad_phase::kStopped);
      EXPECT_EQ(read, had);
      EXPECT_EQ(stored, before);
    }
  }
}

}  // namespace
}  // namespace cathedrion
