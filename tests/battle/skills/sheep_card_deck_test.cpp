/*
 * Checks that a sheep card taken during battle is also written into the run deck, which lives in
 * the saved variables as parallel arrays.
 */
#include <vector>

#include "battle/skills/skill_fixture.h"
#include "battle/skills/triggers/card_draw.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using SheepCardDeckTest = SkillTest;

// A sheep card taken into the hand joins the run deck at level 0, while the run deck has room.
TEST_F(SheepCardDeckTest, ASheepCardJoinsTheRunDeckUntilItHoldsSeventy) {
  struct Case {
    int held;
    int size_after;
  };
  // With 69 cards held, the new one goes to position 69 and the size becomes 70. With 70 held,
  // nothing is written.
  const std::vector<Case> cases = {{0, 1}, {69, 70}, {70, 70}};
  constexpr int kSheep = card_id::kFirstSheep;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.held);
    Restart();
    app.scr_hensu[var::kRunDeckSize] = test.held;
    // Recognizable values fill the free places up to position 70, one past the last usable place,
    // so a write beyond the limit would show.
    for (int position = test.held; position <= 70; ++position) {
      app.scr_hensu[var::kRunDeck + position] = 7;
      app.scr_hensu[var::kRunDeckLevels + position] = 3;
      app.scr_hensu[var::kRunDeckGlow + position] = 9;
      app.scr_hensu[var::kRunDeckPowerChanges + position] = 4;
    }
    SheepCardDeckAdd(game, kSheep);
    EXPECT_EQ(app.scr_hensu[var::kRunDeckSize], test.size_after);
    const int at = test.held;
    const bool added = test.size_after > test.held;
    EXPECT_EQ(app.scr_hensu[var::kRunDeck + at], added ? kSheep : 7);
    EXPECT_EQ(app.scr_hensu[var::kRunDeckLevels + at], added ? 0 : 3);
    EXPECT_EQ(app.scr_hensu[var::kRunDeckGlow + at], added ? 0 : 9);
    // Adding a card resets its level and glow but leaves the entry for power changes as it was.
    EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + at], 4);
  }
}

}  // namespace
}  // namespace cathedrion
