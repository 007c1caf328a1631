/*
 * Checks how adding and deleting cards changes the run's variables. A sheep card must fill a sheep
 * slot and leave the deck's size alone, while the growing card must keep its own index beside it
 * as lower cards are removed. Both tests write the variables directly and then go through
 * CardDeckAdd and CardDeckDelete.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/card_tables.h"
#include "labyrinth/rewards/run_deck.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class RunDeckTest : public LabyrinthTest {
 protected:
  RunDeckTest() { StartRun(); }
};

// A sheep card goes into the first free one of the three slots, never into the deck.
TEST_F(RunDeckTest, ASheepCardTakesTheFirstFreeSlot) {
  struct Case {
    std::array<int, 3> before, after;
  };
  constexpr int kSheep = card_id::kFirstSheep + 4;
  // A slot holding -1 is empty. The third case has its gap in the middle, and in the last all
  // three slots are taken, so the card is dropped and nothing changes.
  for (const Case& c :
       {Case{{-1, -1, -1}, {kSheep, -1, -1}}, Case{{360, -1, -1}, {360, kSheep, -1}},
        Case{{360, -1, 361}, {360, kSheep, 361}}, Case{{360, 361, 362}, {360, 361, 362}}}) {
    for (int slot = 0; slot < 3; ++slot) vars[var::kSheepCards + slot] = c.before[slot];
    const int deck = RunDeckSize(game);
    CardDeckAdd(game, kSheep);
    EXPECT_EQ(RunDeckSize(game), deck);
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(vars[var::kSheepCards + slot], c.after[slot]) << c.before[0] << c.before[1];
  }
}

// The growing card keeps its own position as it moves down; in a battle its copies follow.
TEST_F(RunDeckTest, TheGrowingCardsIndexFollowsItDown) {
  while (RunDeckSize(game) > 5) CardDeckDelete(game, RunDeckSize(game) - 1);
  CardDeckAdd(game, card_id::kGrowing);
  ASSERT_EQ(vars[var::kRunDeck + 5], card_id::kGrowing);
  EXPECT_EQ(vars[var::kRunDeckGlow + 5], 5);
  CardDeckAdd(game, 0);
  // The growing card stands at 5 of seven cards. Deleting 0 moves it to 4, and deleting 1 moves it
  // to 3.
  CardDeckDelete(game, 0);
  CardDeckDelete(game, 1);
  EXPECT_EQ(vars[var::kRunDeck + 3], card_id::kGrowing);
  EXPECT_EQ(vars[var::kRunDeckGlow + 3], 3);
  EXPECT_EQ(vars[var::kRunDeckGlow + 4], 0);
  EXPECT_EQ(RunDeckSize(game), 5);

  app.btl_ply_tefuda_card[0] = card_id::kGrowing;
  app.tefuda_glow_deck_idx[0] = 3;
  app.battle_flg = false;
  CardDeckDelete(game, 4);
  EXPECT_EQ(app.tefuda_glow_deck_idx[0], 3) << "nothing moved";
  // Outside a battle the deck's own index drops to 2 but the hand's copy stays at 3, so the copy
  // is set to 2 by hand before the battle case.
  CardDeckDelete(game, 0);
  EXPECT_EQ(app.tefuda_glow_deck_idx[0], 3) << "no battle";
  app.tefuda_glow_deck_idx[0] = 2;
  app.battle_flg = true;
  CardDeckDelete(game, 0);
  EXPECT_EQ(vars[var::kRunDeckGlow + 1], 1);
  EXPECT_EQ(app.tefuda_glow_deck_idx[0], 1);
}

}  // namespace
}  // namespace cathedrion
