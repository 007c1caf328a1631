#include "economy/currencies.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

class Currencies : public EngineTest {
 protected:
  std::unique_ptr<gameSystem> owner = std::make_unique<gameSystem>();
  gameSystem& game = *owner;
  GameLib& app = game.gameLibWork;
};

TEST_F(Currencies, CoinsStayWithinTheirLimitsInBothCopies) {
  struct Case {
    int before, change, after;
  };
  for (const auto [before, change, after] :
       {Case{999'996, 5, kMaxCoins}, Case{50, -100, 0},
        Case{5, std::numeric_limits<int>::max(), kMaxCoins}, Case{70'000, 1, 70'001}}) {
    hen_coin_set(game, before);
    hen_coin_add(game, change);
    EXPECT_EQ(hen_coin_get(game), after);
    EXPECT_EQ(sint_get(app.scr_hensu, var::kCoins), after);
  }
}

TEST_F(Currencies, OnlyGoldThatWasHeldCountsAsLost) {
  app.battle_flg = true;
  hen_gold_add(game, -50);
  hen_gold_add(game, 30);
  EXPECT_FALSE(app.isLostGold);

  hen_gold_add(game, -50);
  EXPECT_EQ(GetGold(game), 0);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kGoldSpent), 30);
  EXPECT_TRUE(app.isLostGold);

  hen_gold_add(game, 10'010);
  EXPECT_EQ(GetGold(game), kMaxGold);
}

}  // namespace
}  // namespace cathedrion
