/*
 * Puts the shop into chosen states by writing its fields directly, calls the back handler
 * DungeonShopEnd, and checks what changed. One table-driven test covers states where back only
 * moves a step or a fade timer. The other two cover states where backing out still completes a
 * deal, so deck size, gold and the stock slot must change together.
 */
#include <gtest/gtest.h>

#include "data/card_tables.h"
#include "economy/currencies.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/shop.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

// The 1000 gold added after the run starts covers the 100 charged in the purchase and removal
// tests.
class ShopBack : public LabyrinthTest {
 protected:
  ShopBack() {
    StartRun();
    app.dungeonPha = LabyrinthStep::kShop;
    app.shopNo = 0;
    app.shopSel = 0;
    hen_gold_add(game, 1000);
  }
};

// The back key steps out of whatever the shop is doing by one level.
TEST_F(ShopBack, StepsOutOfTheShopsInnerStates) {
  struct Case {
    int group, removal_step;
    int group_after, removal_step_after;
    int list_fade_out, removal_fade;
  };
  // In the choosing row back keeps the step but starts the list's fade-out, 0 to 8. Asking drops
  // back to choosing with both timers untouched, and fading keeps its step while its timer is cut
  // from 5 to 0.
  for (const Case& c : {Case{shop_step::kAccepted, 0, shop_step::kBrowsing, 0, 0, 5},
                        Case{shop_step::kMessage, 0, shop_step::kBrowsing, 0, 0, 5},
                        Case{shop_step::kBought, 0, shop_step::kBrowsing, 0, 0, 5},
                        Case{shop_step::kRemoval, removal_step::kChoosing, shop_step::kRemoval,
                             removal_step::kChoosing, 8, 5},
                        Case{shop_step::kRemoval, removal_step::kAsking, shop_step::kRemoval,
                             removal_step::kChoosing, 0, 5},
                        Case{shop_step::kRemoval, removal_step::kFading, shop_step::kRemoval,
                             removal_step::kFading, 0, 0}}) {
    app.shopGrp = c.group;
    app.shopJyokyoPha = c.removal_step;
    // The rows share one app, so both timers are reset each pass; starting at 0 and 5 makes either
    // change visible.
    app.deckWindowFadeOutTime = 0;
    app.DeckCardJyokyoFadeTime = 5;
    DungeonShopEnd(game);
    EXPECT_EQ(app.shopGrp, c.group_after) << c.group << "/" << c.removal_step;
    EXPECT_EQ(app.shopJyokyoPha, c.removal_step_after) << c.group << "/" << c.removal_step;
    EXPECT_EQ(app.deckWindowFadeOutTime, c.list_fade_out) << c.group << "/" << c.removal_step;
    EXPECT_EQ(app.DeckCardJyokyoFadeTime, c.removal_fade) << c.group << "/" << c.removal_step;
    EXPECT_EQ(app.dungeonPha, LabyrinthStep::kShop);
  }
}

// Backing out of a card's flight commits the purchase on the next frame.
TEST_F(ShopBack, CutsTheCardsFlightShortAndCommitsThePurchase) {
  ShopStock(game, 0) = 5;
  const int deck = RunDeckSize(game);
  const int gold = RunGold(game);
  app.shopWindowFadeInTime = app.shopWindowFadeOutTime = 0;
  app.shopGrp = shop_step::kCardFlying;
  app.shopCardDeckInActionTime = 20;
  // Prices are held as signed gold changes, so -100 lowers the gold by 100.
  app.shopCardPrice = -100;
  DungeonShopEnd(game);
  // Back only runs the flight timer down from 20 to 0; the card, gold and stock change in the
  // DungeonShopCtrl call that follows.
  EXPECT_EQ(app.shopGrp, shop_step::kCardFlying);
  EXPECT_EQ(app.shopCardDeckInActionTime, 0);
  DungeonShopCtrl(game);
  EXPECT_EQ(app.shopGrp, shop_step::kBought);
  EXPECT_EQ(RunDeckSize(game), deck + 1);
  EXPECT_EQ(RunGold(game), gold - 100);
  EXPECT_EQ(ShopStock(game, 0), kNoCard);
}

// Backing out once the removal is announced removes the card, as the OK key would.
TEST_F(ShopBack, AfterTheRemovalMessageRemovesTheCard) {
  ShopStock(game, 0) = kRemovalBox;
  DungeonDeckListSet(game);
  const int deck = RunDeckSize(game);
  const int gold = RunGold(game);
  app.shopGrp = shop_step::kRemoval;
  app.shopJyokyoPha = removal_step::kDone;
  app.shopJyokyoIdx = 0;
  app.shopCardPrice = -100;
  vars[var::kCardRemovals] = 0;
  // No DungeonShopCtrl call follows here, because the removal must be complete when the back
  // handler returns.
  DungeonShopEnd(game);
  EXPECT_EQ(RunDeckSize(game), deck - 1);
  EXPECT_EQ(RunGold(game), gold - 100);
  EXPECT_EQ(vars[var::kCardRemovals], 1);
  EXPECT_TRUE(app.shopDeleteFlg);
  EXPECT_EQ(app.deckWindowFadeOutTime, 8);
  EXPECT_EQ(app.shopJyokyoPha, removal_step::kChoosing);
  EXPECT_EQ(ShopStock(game, 0), kNoCard);
}

}  // namespace
}  // namespace cathedrion
