#include <gtest/gtest.h>

#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"
#include "support/labyrinth_fixture.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

class RefusalDialog : public LabyrinthTest {
 protected:
  RefusalDialog() { StartRun(); }
};

// With a full deck a card is refused with a dialog; the decide key that closes it, pressed and then
// released, does not ask for the card again.
TEST_F(RefusalDialog, ClosesForGoodWithTheDecideKey) {
  for (int copy = 0; copy < 100; ++copy) CardDeckAdd(game, 0);
  TakeSquare(square::kTreasure);
  ASSERT_TRUE(RunUntil([&] {
    return app.dungeonPha == LabyrinthStep::kTreasurePick &&
           app.housyuuWakuAnime == kOfferWindowFrames;
  }));
  Frame(_KEY_DIR_SELECT);
  ASSERT_NE(app.dialogFlg, 0);
  for (int frame = 0; frame <= kDialogFadeFrames; ++frame) DialogCtrl(game);

  // The frame of the press: the dialog takes it, and the step of the labyrinth does not run.
  app.joyTrg = _KEY_DIR_SELECT;
  app.joyOldOffTrg = 0;
  DialogCtrl(game);
  ASSERT_EQ(app.dialogFlg, 0);

  // The frame of the release.
  app.joyTrg = 0;
  app.joyOldOffTrg = _KEY_DIR_SELECT;
  game.req_efe_idx = 0;
  DungeonMenuCtrl(game);
  EXPECT_EQ(app.dialogFlg, 0);
}

}  // namespace
}  // namespace cathedrion
