#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "data/relic_tables.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class EventLosses : public LabyrinthTest {
 protected:
  EventLosses() {
    StartRun();
    std::fill_n(vars.begin() + var::kRunRelicCounts, kRelicCount, 0);
    vars[var::kRunRelicTotal] = 0;
    for (auto& request : app.cardHihouAddReqData) request = {-1, 0};
    for (auto& row : app.deleteItemEfeReqTbl) row = {};
  }

  int Copies() {
    return std::accumulate(vars.begin() + var::kRunRelicCounts,
                           vars.begin() + var::kRunRelicCounts + kRelicCount, 0);
  }
};

// The n-th copy owned, counted from 1 in id order, names its relic; past the copies owned, relic 0.
TEST_F(EventLosses, TheNthCopyNamesItsRelic) {
  vars[var::kRunRelicCounts + 2] = 1;
  vars[var::kRunRelicCounts + 5] = 2;
  vars[var::kRunRelicCounts + 164] = 1;
  for (const auto& [nth, relic] :
       {std::pair{0, 0}, {1, 2}, {2, 5}, {3, 5}, {4, 164}, {5, 0}, {40, 0}})
    EXPECT_EQ(GetDeleteHihouIdx(game, nth), relic) << nth;
}

// Random losses take cards from the deck and copies of relics, each shown vanishing 30 frames
// after the one before.
TEST_F(EventLosses, RandomLossesTakeCardsAndCopiesThirtyFramesApart) {
  const std::array<int16_t, 5> deck = {9, 3, 51, 7, 23};
  std::ranges::copy(deck, vars.begin() + var::kRunDeck);
  vars[var::kRunDeckSize] = deck.size();
  DEventRandomDeleteCard(game, 3);
  EXPECT_EQ(vars[var::kRunDeckSize], 2);
  std::multiset<int> left(vars.begin() + var::kRunDeck, vars.begin() + var::kRunDeck + 2);
  for (int row = 0; row < 3; ++row) {
    const auto& shown = app.deleteItemEfeReqTbl[row];
    EXPECT_EQ(shown.wait, 30 * row) << row;
    left.insert(shown.id);
  }
  EXPECT_EQ(left, std::multiset<int>(deck.begin(), deck.end())) << "the lost cards are shown";

  for (auto& row : app.deleteItemEfeReqTbl) row = {};
  AddDungeonHihou(game, 4, 2);
  AddDungeonHihou(game, 8, 1);
  DEventRandomDeleteHihou(game, 2);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(vars[var::kRunRelicTotal], 1);
  for (int row = 0; row < 2; ++row) {
    const auto& shown = app.deleteItemEfeReqTbl[row];
    EXPECT_EQ(shown.wait, 30 * row) << row;
    EXPECT_TRUE(shown.id == 1004 || shown.id == 1008) << shown.id;
  }
}

// A relic shown by its id gains after 130 frames whatever its wait, as a relic id + 1000.
TEST_F(EventLosses, ARelicShownByItsIdGainsAfter130Frames) {
  DEventHihouAdd(game, 12, 0, 55);
  EXPECT_EQ(app.cardHihouAddReqData[0][0], 1012);
  EXPECT_EQ(app.cardHihouAddReqData[0][1], 130);
}

// A relic that upgrades cards does so as its gain is asked for, and shows each upgraded card 100
// frames after the one before.
TEST_F(EventLosses, ARelicThatUpgradesCardsShowsEachCard) {
  int relic = 0;
  while (HihouKoukaChk(game, relic, relic::kUpgradeRandomCards, false) == 0) ++relic;
  const int upgrades = HihouKoukaChk(game, relic, relic::kUpgradeRandomCards, false);
  app.housyuuEndWait = 0;
  HihouAddReq(game, relic, 0);
  EXPECT_EQ(app.cardHihouAddReqData[0][0], 1000 + relic);
  EXPECT_EQ(game.saidan_efe_card_idx + 1, upgrades);
  EXPECT_EQ(app.housyuuEndWait, 100 * upgrades);
}

}  // namespace
}  // namespace cathedrion
