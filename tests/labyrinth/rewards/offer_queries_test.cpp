#include <gtest/gtest.h>

#include <set>

#include "data/relic_tables.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_pick.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class OfferQueries : public LabyrinthTest {
 protected:
  OfferQueries() { StartRun(); }
};

// The banks by chest and change, each at 12 words a column and 4 a row of the square.
TEST_F(OfferQueries, TheBlockFollowsTheChestTheChangeAndTheSquare) {
  vars[var::kLabyrinthColumn] = 3;
  const int offset = 12 * 3 + 4 * DungeonPieceActSelYGet(game);
  struct Case {
    bool changed_asked, second_asked;
    int chest;
    bool changed;
    int base;
  };
  for (const auto& c : {Case{false, false, 0, false, 3767},
                        {true, false, 0, false, 3954},
                        {false, false, 0, true, 3954},
                        {false, true, 0, false, 4050},
                        {false, false, 1, false, 4050},
                        {true, true, 0, false, 4146},
                        {false, false, 1, true, 4146}}) {
    SCOPED_TRACE(testing::Message() << c.changed_asked << c.second_asked << c.chest << c.changed);
    app.getHousyuuIdx = c.chest;
    app.isHousyuuChg = c.changed;
    EXPECT_EQ(GetHousyuuHensuu(game, c.changed_asked, c.second_asked), c.base + offset);
  }
  app.getHousyuuIdx = 0;
  app.isHousyuuChg = false;
}

// Rare treasures and bosses open with the rich glow, every other chest with the plain one; a chest
// offers three, and the change is never offered in the introductory labyrinth.
TEST_F(OfferQueries, ChestGlowOfferCountAndTheIntroductoryLabyrinthsChange) {
  for (const auto& [kind, glow] : {std::pair{square::kRareTreasure, 491},
                                   {square::kBoss, 491},
                                   {square::kStoryBoss, 491},
                                   {square::kBattle, 498},
                                   {square::kTreasure, 498},
                                   {square::kStoryTreasure, 498},
                                   {square::kEvent, 498}}) {
    app.actionPieceID = kind;
    EXPECT_EQ(GetTakaraEffectNo(game), glow) << kind;
  }
  EXPECT_EQ(BtlHousyuuCardMax(), 3);
  vars[var::kRewardChange] = 0;
  app.isHousyuuChg = false;
  EXPECT_TRUE(IsHousyuuChgDraw(game));
  vars[var::kMap] = 4;
  EXPECT_FALSE(IsHousyuuChgDraw(game));
  vars[var::kMap] = kOrdinaryMap;
  EXPECT_FALSE(TokusyuCardChart(game, -1, true));
}

// The general filler offers three different general relics, counted as placed.
TEST_F(OfferQueries, TheGeneralFillerOffersThreeDifferentGeneralRelics) {
  app.hihouSetValue.fill(0);
  HanyouHihouSet(game, var::kRewardBank, 0, false);
  std::set<int> relics;
  for (int slot = 0; slot < 3; ++slot) {
    const int offer = vars[var::kRewardBank + slot];
    ASSERT_GE(offer, 1000);
    EXPECT_LE(offer - 1000, 19) << "a general relic";
    EXPECT_EQ(app.hihouSetValue[offer - 1000], 1);
    relics.insert(offer);
  }
  EXPECT_EQ(relics.size(), 3u);
}

}  // namespace
}  // namespace cathedrion
