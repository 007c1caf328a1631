#include "battle/hud/menu_layer.h"

#include "battle/cards/card_model.h"
#include "battle/hud/command_panel.h"
#include "data/text_store.h"
#include "hud_fixture.h"

namespace cathedrion {
namespace {

class MenuLayerTest : public HudTest {
 protected:
  MenuLayerTest() {
    StartBattle();
    RunToCommand();
    app.btl_start_mov_wait = 0;
  }
};

TEST_F(MenuLayerTest, ALockedSlotHasNoKeyAndNoCardEvenWhenActiveOrMoving) {
  SetHand({kLockedSlot, 0});
  app.tefudaIdx = 0;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Offers(KEY_DIR_1));
  EXPECT_TRUE(Offers(KEY_DIR_2));

  app.btl_ply_card_move_time[0] = 5;
  app.tefuda_card_flg[0] = card_flg::kSliding;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Offers(KEY_DIR_1));

  EXPECT_FALSE(IsUnusableAllCard(game));
  SetHand({kLockedSlot});
  EXPECT_TRUE(IsUnusableAllCard(game));
}

TEST_F(MenuLayerTest, ADefeatShowsTheDuePageOfHintsInPlaceOfTheCommands) {
  Draw(BtlMenuDraw);
  EXPECT_TRUE(Offers(KEY_DIR_0));

  app.btl_pha = BattleStep::kDefeat;
  app.scr_hensu[var::kGameOverHint] = 3;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Shows(ISTR::gameOverText[0]));
  EXPECT_TRUE(Shows(ISTR::gameOverText[6]));
  EXPECT_TRUE(Shows(ISTR::gameOverText[10]));
  EXPECT_FALSE(Shows(ISTR::gameOverText[12]));
  EXPECT_FALSE(Offers(KEY_DIR_0));
  EXPECT_TRUE(Offers(KEY_DIR_5));
}

}  // namespace
}  // namespace cathedrion
