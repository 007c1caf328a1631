#include <gtest/gtest.h>

#include "field/characters/creation.h"
#include "field/walking_fixture.h"
#include "platform/files/save_slots.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using DamageCellSaveTest = WalkingTest;

// A save writes the remembered damage cell as it is now, so that a cell the party has since left
// is not taken back by the next load.
TEST_F(DamageCellSaveTest, ASaveAfterLeavingTheCellForgetsIt) {
  Enter({".P."});
  app.yuka_dam_ptn = 9;
  app.yuka_dam_posx = 1;
  app.yuka_dam_posy = 0;
  AutoSave(game);
  ASSERT_EQ(app.scr_hensu[var::kDamageFloorPattern], 9);

  app.yuka_dam_ptn = app.yuka_dam_posx = app.yuka_dam_posy = -1;
  AutoSave(game);
  EXPECT_LE(app.scr_hensu[var::kDamageFloorPattern], 0);
  EXPECT_EQ(app.scr_hensu[var::kDamageFloorX], -1);

  // Setting up the map's characters, as a load does, takes no cell back either.
  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, -1);
}

}  // namespace
}  // namespace cathedrion
