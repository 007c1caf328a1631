#include <gtest/gtest.h>

#include <array>

#include "data/map_tables.h"
#include "field/characters/creation.h"
#include "field/walking_fixture.h"
#include "platform/files/save_slots.h"
#include "platform/files/saved_game.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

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
  SaveInARoom([&] { AutoSave(game); });
  ASSERT_EQ(ReadSlot(game, kAutoSaveSlot)->variables[var::kDamageFloorPattern], 9);

  app.yuka_dam_ptn = app.yuka_dam_posx = app.yuka_dam_posy = -1;
  SaveInARoom([&] { AutoSave(game); });
  const auto saved = ReadSlot(game, kAutoSaveSlot);
  EXPECT_LE(saved->variables[var::kDamageFloorPattern], 0);
  EXPECT_EQ(saved->variables[var::kDamageFloorX], -1);

  // Setting up the map's characters, as a load does, takes no cell back either.
  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, -1);
}

// The cell kept by a save is for a game loaded from it; a map entered later, after the party has
// left the cell, takes none.
TEST_F(DamageCellSaveTest, ACellSavedAndLeftIsNotTakenBackByTheNextMap) {
  std::array<GDAT::DamageFloor, 7> spikes;
  spikes.fill({Part('x'), Part('x'), 0});
  tables.damage = spikes;
  Enter({"...........", "Px.x.......", "..........."});
  const int full = app.scr_hensu[var::kHpLow];
  const int share = chr_para_get(game, 0, party_parameter::kMaxHp) * 15 / 100;
  Hold(_KEY_DIR_RIGHT, 10);
  Wait(30);
  ASSERT_EQ(app.scr_hensu[var::kHpLow], full - share);
  SaveInARoom([&] { AutoSave(game); });
  Hold(_KEY_DIR_RIGHT, 10);
  Wait(30);
  ASSERT_EQ(app.yuka_dam_ptn, -1);

  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, -1);
  EXPECT_EQ(app.yuka_dam_posx, -1);

  // A game loaded from that save stands on the cell again and is not hurt there twice.
  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, 7);
  EXPECT_EQ(app.yuka_dam_posx, 1);
  EXPECT_EQ(app.yuka_dam_posy, 1);
}

}  // namespace
}  // namespace cathedrion
