/*
 * Tests when the back key leaves the blacksmith, which cards a random upgrade notes for display,
 * and how much is drawn under a dialog. The back cases open the screen on a started run, set its
 * state fields by hand and then step its control function. The drawing test skips the opening and
 * compares counts of draw requests.
 */
#include <gtest/gtest.h>

#include <set>

#include "draw2d/draw_fixture.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/blacksmith.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class Blacksmith : public LabyrinthTest {
 protected:
  void Open(int map) {
    StartRun(map);
    DungeonKajiyaInit(game);
    for (int frame = 0; frame < 10; ++frame) DungeonKajiyaCtrl(game);
  }
};

// The back key leaves the blacksmith, except while a card is being forged and, in the first
// labyrinth, before anything was upgraded while there is a card to upgrade.
TEST_F(Blacksmith, BackLeavesUnlessForgingOrTheFirstLabyrinthWaitsForAnUpgrade) {
  // The expected groups are plain numbers: 0 when the screen leaves, 2 when forging goes on, 5
  // when map 4 holds the player back. A case that leaves must also start the 8-frame slide and
  // clear the key label.
  struct Case {
    int map, group;
    bool upgraded, empty_list;
    int group_after;
    bool leaves;
  };
  for (const Case& c :
       {Case{kOrdinaryMap, DungeonKajiyaData::GROUP_MAIN, false, false, 0, true},
        Case{kOrdinaryMap, DungeonKajiyaData::GROUP_OK, false, false, 0, true},
        Case{kOrdinaryMap, DungeonKajiyaData::GROUP_EFE_WAIT, false, false, 2, false},
        Case{4, DungeonKajiyaData::GROUP_MAIN, false, false, 5, false},
        Case{4, DungeonKajiyaData::GROUP_MAIN, true, false, 0, true},
        Case{4, DungeonKajiyaData::GROUP_MAIN, false, true, 0, true}}) {
    Open(c.map);
    const auto where = testing::Message() << c.map << "/" << c.group << "/" << c.upgraded;
    app.kajiGrp = c.group;
    app.kajiKyokaFlg = c.upgraded;
    if (c.empty_list) game.listData.length = 0;
    // A label other than 0, so that a case that stays can be told from one that clears it.
    app.sftKeyChg = 10;
    DungeonKajiyaEnd(game);
    EXPECT_EQ(app.kajiGrp, c.group_after) << where;
    EXPECT_EQ(app.deckWindowFadeOutTime, c.leaves ? 8 : 0) << where;
    EXPECT_EQ(app.sftKeyChg, c.leaves ? 0 : 10) << where;
    // Refused cases stand in group 2 or 5 here. Back in the main group, all cases run the same
    // eight frames, which would end a slide if one had been started.
    app.kajiGrp = DungeonKajiyaData::GROUP_MAIN;
    for (int frame = 0; frame < 8; ++frame) DungeonKajiyaCtrl(game);
    EXPECT_EQ(app.dungeonPha == LabyrinthStep::kBlacksmithClose, c.leaves) << where;
  }
}

// A random upgrade shows each card it upgraded, as it has become.
TEST_F(Blacksmith, RandomUpgradesNoteTheCardsAsUpgraded) {
  StartRun();
  HihouRanCardUpGrade(game, 3);
  EXPECT_EQ(game.saidan_efeID, 738);
  // The index of the last noted card, so 2 for three cards.
  ASSERT_EQ(game.saidan_efe_card_idx, 2);
  ASSERT_EQ(game.saidan_efe_card_tbl.size(), 3u);
  // Multisets, since the deck may hold the same card twice and a set would hide a missing copy.
  // Three cards are shown, so equality also means that exactly three positions rose to level 1.
  std::multiset<int> upgraded, shown;
  for (int position = 0; position < RunDeckSize(game); ++position)
    if (vars[var::kRunDeckLevels + position] == 1) upgraded.insert(vars[var::kRunDeck + position]);
  for (const auto& card : game.saidan_efe_card_tbl) {
    shown.insert(card.cardID);
    EXPECT_EQ(card.lv, 0);
  }
  EXPECT_EQ(shown, upgraded);
}

class BlacksmithDrawing : public DrawTest {};

// Under an overlay the blacksmith's screen is only the dimmed back.
TEST_F(BlacksmithDrawing, UnderAnOverlayOnlyTheBackIsDimmed) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kBlacksmith;
  app.deckWindowFadeInTime = app.deckWindowFadeOutTime = 0;
  app.menu_chart_mode = -1;
  game.listData.length = 0;
  DungeonKajiyaDraw(game);
  const int whole = game.req_cnt;
  TakePatterns();
  app.dialogFlg = 1;
  DungeonKajiyaDraw(game);
  EXPECT_EQ(game.req_cnt, 1);
  // Without this, a screen that never draws more than one request would pass as well.
  EXPECT_GT(whole, 1);
  app.dialogFlg = 0;
}

}  // namespace
}  // namespace cathedrion
