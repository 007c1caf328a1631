/*
 * Checks the questions that cards ask about the hand and the deck: how many cards have a certain
 * cost, whether enough share a cost or an id, and which sheep slots are free. Some functions look
 * at the hand itself, others at the snapshot tables of costs and ids, so the fixture can write
 * those tables without building a hand. In many of these questions the asking card must not count
 * itself, and that exception accounts for most of the rows.
 */
#include <array>
#include <vector>

#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/queries.h"
#include "card_fixture.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

constexpr int kAsksForCostOne = 186;
constexpr int kAsksForCopies = 319;
constexpr int kAsksForCopiesUpgraded = 564;

class HandChecksTest : public CardTest {
 protected:
  int Cost(int card, int slot) { return GetBtlCardCost(game, 0, card, slot, 0); }
  // The sheep slots are three script variables in a row, in which -1 stands for an empty slot.
  void Sheep(int a, int b, int c) {
    app.scr_hensu[var::kSheepCards] = static_cast<int16_t>(a);
    app.scr_hensu[var::kSheepCards + 1] = static_cast<int16_t>(b);
    app.scr_hensu[var::kSheepCards + 2] = static_cast<int16_t>(c);
  }
  void Costs(std::array<int, 5> costs) {
    for (int i = 0; i < 5; ++i) app.tefuda_card_cost_tbl[i] = costs[i];
  }
  void Numbers(std::array<int, 5> ids) {
    for (int i = 0; i < 5; ++i) app.tefuda_card_no_tbl[i] = ids[i];
  }
};

TEST_F(HandChecksTest, SheepSlots) {
  // The free slot is the first empty one, so 360, -1, 361 gives slot 1 with two filled; a full row
  // gives -1.
  for (const auto& [a, b, c, free, filled] : {std::tuple{-1, 365, -1, 0, 1},
                                              {360, 361, -1, 2, 2},
                                              {360, -1, 361, 1, 2},
                                              {360, 361, 362, -1, 3},
                                              {-1, -1, -1, 0, 0}}) {
    Sheep(a, b, c);
    EXPECT_EQ(GetHaveSheepCardFreeIdx(game), free) << a << " " << b << " " << c;
    EXPECT_EQ(GetHaveSheepCard(game), filled) << a << " " << b << " " << c;
  }
}

TEST_F(HandChecksTest, CostCountSkipsTheFirstAskingCard) {
  SetHand({kAsksForCostOne});
  // The rows below count both cards as cost 1, so they would mean nothing if these costs changed.
  ASSERT_EQ(Cost(kAsksForCostOne, 0), 1);
  ASSERT_EQ(Cost(kSlash, 0), 1);
  struct Case {
    std::vector<int> hand;
    int cost, count;
    bool expected;
  };
  // One asking card is left out, not all of them: of two, the second still counts, which makes one
  // of cost 1 but not two. Slash, asking card, slash gives two, while a hand without an asking
  // card loses nothing.
  for (const auto& [hand, cost, count, expected] : {
           Case{{kAsksForCostOne}, 1, 1, false},
           {{kAsksForCostOne, kAsksForCostOne}, 1, 1, true},
           {{kAsksForCostOne, kAsksForCostOne}, 1, 2, false},
           {{kAsksForCostOne, kSlash}, 1, 1, true},
           {{kSlash, kAsksForCostOne}, 1, 2, false},
           {{kSlash, kAsksForCostOne, kSlash}, 1, 2, true},
           {{kSlash}, 1, 1, true},
           {{kSlash, kSlash}, 1, 3, false},
           {{kSweep}, 1, 1, false},
           {{kSweep}, 2, 1, true},
           {{}, 1, 1, false},
       }) {
    SetHand(hand);
    EXPECT_EQ(ChkTefudaCardCost(game, cost, count), expected)
        << hand.size() << " cards, cost " << cost << " count " << count;
  }
  // A locked slot holds no card.
  SetHand({kSlash});
  // The slash alone makes one card of cost 1; the locked slot must not be taken for a second.
  Hand(game).ids[1] = -99;
  EXPECT_FALSE(ChkTefudaCardCost(game, 1, 2));
}

TEST_F(HandChecksTest, ExactCostCount) {
  struct Case {
    std::array<int, 5> costs;
    int count, cost;
    bool expected;
  };
  // The number has to match exactly: two cards of cost 1 fail when one is asked for, and asking
  // for none of cost 3 holds when there are none.
  for (const auto& [costs, count, cost, expected] : {
           Case{{1, 1, 2, -1, -1}, 2, 1, true},
           {{1, 1, 2, -1, -1}, 1, 1, false},
           {{1, 1, 2, -1, -1}, 3, 1, false},
           {{1, 1, 2, -1, -1}, 1, 2, true},
           {{1, 1, 2, -1, -1}, 0, 3, true},
           {{0, 0, 0, 0, 0}, 5, 0, true},
       }) {
    Costs(costs);
    EXPECT_EQ(ChkTefudaCardCostSame(game, count, cost), expected) << count << " of cost " << cost;
  }
}

TEST_F(HandChecksTest, SharedCostLeavesOutTheAskingCard) {
  struct Case {
    std::array<int, 5> costs;
    int count, own;
    bool except_own, expected;
  };
  // Leaving out the asking card takes one from the group of its own cost and from no other. In 0,
  // 3, 0, 3, 0 an own cost of 0 leaves two of each, so three fails; an own cost of 3 leaves the
  // three zeros whole. The -1 entries are empty slots and form no group.
  for (const auto& [costs, count, own, except_own, expected] : {
           Case{{1, 1, 2, -1, -1}, 2, 1, true, false},
           {{1, 1, 1, -1, -1}, 2, 1, true, true},
           {{2, 2, 1, -1, -1}, 2, 1, true, true},
           {{1, 1, 2, -1, -1}, 2, 1, false, true},
           {{1, 2, 3, -1, -1}, 2, 1, false, false},
           {{-1, -1, -1, 1, 2}, 2, 1, false, false},
           {{-1, -1, -1, 1, 2}, 2, 1, true, false},
           {{0, 3, 0, 3, 0}, 3, 0, true, false},
           {{0, 3, 0, 3, 0}, 2, 0, true, true},
           {{0, 3, 0, 3, 0}, 3, 3, true, true},
       }) {
    Costs(costs);
    EXPECT_EQ(ChkTefudaCardCostSame(game, count, own, except_own), expected)
        << costs[0] << costs[1] << costs[2] << costs[3] << costs[4] << " count " << count << " own "
        << own << " except " << except_own;
  }
}

TEST_F(HandChecksTest, FirstCardHeldOftenEnough) {
  struct Case {
    std::array<int, 5> ids;
    int count;
    bool except_own;
    int expected;
  };
  constexpr int k = kAsksForCopies;
  // Only the asking card's id loses one copy, so three of it become two and fail, while three of
  // card 5 still pass. If two ids qualify, the one that comes first in the hand wins: 7, 5, 5, 7
  // gives 7.
  for (const auto& [ids, count, except_own, expected] : {
           Case{{k, k, k, k, -1}, 3, true, k},
           {{k, k, k, -1, -1}, 3, true, -1},
           {{5, 5, 5, -1, -1}, 3, true, 5},
           {{k, k, k, -1, -1}, 3, false, k},
           {{7, 5, 5, 7, -1}, 2, false, 7},
           {{5, 7, 5, 7, -1}, 2, true, 5},
           {{k, k, 5, 5, -1}, 2, true, 5},
           {{k, k, 5, 5, -1}, 2, false, k},
           {{-1, -1, -1, 5, -1}, 3, false, -1},
           {{-1, -1, -1, 5, -1}, 3, true, -1},
           {{5, 6, 7, 8, 9}, 2, false, -1},
       }) {
    Numbers(ids);
    EXPECT_EQ(GetTefudaCardNoSame(game, count, except_own), expected)
        << ids[0] << "," << ids[1] << "," << ids[2] << "," << ids[3] << "," << ids[4] << " count "
        << count << " except " << except_own;
  }
  // The upgraded card is the same card in the snapshot.
  SetHand({kAsksForCopiesUpgraded, kAsksForCopies, kAsksForCopiesUpgraded});
  // The check reads the table and not the hand, so the snapshot has to be taken again whenever the
  // hand changes.
  app.tefuda_card_no_tbl = GetTefudaCardNo(game);
  EXPECT_EQ(GetTefudaCardNoSame(game, 3, true), -1);
  EXPECT_EQ(GetTefudaCardNoSame(game, 3, false), k);
  SetHand({kAsksForCopiesUpgraded, kAsksForCopies, kAsksForCopiesUpgraded, kAsksForCopies});
  app.tefuda_card_no_tbl = GetTefudaCardNo(game);
  // Four copies less the asking one leave the three that are needed.
  EXPECT_EQ(GetTefudaCardNoSame(game, 3, true), k);
}

TEST_F(HandChecksTest, DeckAttackSkipsEmptyIds) {
  SetDeck({kPowerUp, kSweep});
  // This blanks the sweep's entry in place, so the deck is left with kPowerUp and an empty id that
  // must not pass for an attack.
  app.scr_hensu[var::kBattleDeck + 1] = -1;
  EXPECT_FALSE(ChkDeckCardTypeAttack(game));
}

}  // namespace
}  // namespace cathedrion
