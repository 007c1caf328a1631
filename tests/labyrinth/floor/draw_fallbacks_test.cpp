#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "data/relic_tables.h"
#include "economy/secret_room.h"
#include "labyrinth/floor/square_contents.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class DrawFallbacks : public LabyrinthTest {
 protected:
  DrawFallbacks() { StartRun(); }

  // The first cards of the pool whose rank has no chance on the draw row.
  std::vector<int> HopelessCards(int row, int from, int to, int count) {
    std::vector<int> cards;
    for (int card = from; card <= to && std::ssize(cards) < count; ++card)
      if (GDAT::cardPopKakurituTbl[row][GDAT::skill_data_tbl[card].rank] == 0)
        cards.push_back(card);
    return cards;
  }

  int RelicsOwned() {
    return std::accumulate(&vars[var::kRunRelicCounts], &vars[var::kRunRelicCounts + kRelicCount],
                           0);
  }
};

// A card or sheep-card draw that the row refuses a hundred times answers the pool's first entry.
TEST_F(DrawFallbacks, HopelessDrawsAnswerThePoolsFirstEntry) {
  constexpr int kRow = 4;  // ranks 0 and 1 never come
  const std::vector<int> cards = HopelessCards(kRow, 2, 349, 2);
  ASSERT_EQ(cards.size(), 2u);
  for (const auto& [first, second] : {std::pair{cards[0], cards[1]}, {cards[1], cards[0]}}) {
    app.cardList[0] = static_cast<int16_t>(first);
    app.cardList[1] = static_cast<int16_t>(second);
    app.cardListMax = 2;
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(GetDungeonPopCard(game, kRow, false), first);
  }

  const std::vector<int> sheep = HopelessCards(kRow, 360, 377, 2);
  ASSERT_EQ(sheep.size(), 2u);
  app.sheepCardList[0] = static_cast<int16_t>(sheep[1]);
  app.sheepCardList[1] = static_cast<int16_t>(sheep[0]);
  app.sheepCardListMax = 2;
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(GetDungeonPopSheepCard(game, kRow), sheep[1]);
}

// The duplicate checks look at the given count of bank entries from the first, a relic as its id
// plus 1000, and say no for a count of 0 or less.
TEST_F(DrawFallbacks, DuplicateChecksReadTheGivenBankEntries) {
  constexpr int kAt = var::kRewardBank + 12;
  vars[kAt] = 40;
  vars[kAt + 1] = 1007;
  vars[kAt + 2] = 12;
  struct Case {
    int id, count;
    bool card, relic;
  };
  for (const auto& [id, count, card, relic] : {Case{40, 1, true, false},
                                               {12, 2, false, false},
                                               {12, 3, true, false},
                                               {7, 3, false, true},
                                               {7, 1, false, false},
                                               {1007, 3, true, false},
                                               {40, 0, false, false},
                                               {40, -1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "id " << id << ", count " << count);
    EXPECT_EQ(IsDungeonPopCardDuplication(game, kAt, id, count), card);
    EXPECT_EQ(IsDungeonPopHihouDuplication(game, kAt, id, count), relic);
  }
}

// The boost for starting relics adds that many drawn relics, none of them a boss relic, on top of
// the members' theme relics, which the introductory labyrinth does without.
TEST_F(DrawFallbacks, TheStartingRelicBoostAddsDrawnRelics) {
  for (const auto& [map, theme_relics] : {std::pair{4, 0}, {kOrdinaryMap, 3}}) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    StartRun(map);
    for (int relic = 0; relic < kRelicCount; ++relic) vars[var::kRunRelicCounts + relic] = 0;
    SetHimituValue(game, boost::kStartingRelics, 2);
    DungeonFastHihouSet(game, 0, -1);
    EXPECT_EQ(RelicsOwned(), theme_relics + 2);
    for (int relic = 110; relic < 140; ++relic) EXPECT_EQ(vars[var::kRunRelicCounts + relic], 0);
  }
  SetHimituValue(game, boost::kStartingRelics, 0);
}

}  // namespace
}  // namespace cathedrion
