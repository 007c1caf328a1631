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

// A save writes the remembered damage cell while there is one, and otherwise leaves what the
// variables hold; the game that goes on holds what was saved.
TEST_F(DamageCellSaveTest, ASaveWritesTheDamageCellOnlyWhileOneIsRemembered) {
  Enter({".P."});
  const auto saved_cell = [&] {
    const auto saved = ReadSlot(game, kAutoSaveSlot);
    const auto& variables = saved->variables;
    EXPECT_EQ(variables, app.scr_hensu) << "the game that goes on matches the save";
    return std::array<int, 3>{variables[var::kDamageFloorPattern], variables[var::kDamageFloorX],
                              variables[var::kDamageFloorY]};
  };
  app.yuka_dam_ptn = 9;
  app.yuka_dam_posx = 1;
  app.yuka_dam_posy = 0;
  SaveInARoom([&] { AutoSave(game); });
  EXPECT_EQ(saved_cell(), (std::array{9, 1, 0}));

  app.yuka_dam_ptn = app.yuka_dam_posx = app.yuka_dam_posy = -1;
  app.scr_hensu[var::kDamageFloorX] = 2;
  SaveInARoom([&] { AutoSave(game); });
  EXPECT_EQ(saved_cell(), (std::array{9, 2, 0}));
}

// The cell is taken back by the next set-up of a map's characters, which clears the pattern, so
// that a game loaded on the cell is not hurt there twice.
TEST_F(DamageCellSaveTest, AGameLoadedOnItsDamageCellIsNotHurtThereTwice) {
  OnEveryFamily(tables.damage, GDAT::DamageFloor{Part('x'), Part('x'), 0});
  Enter({"...........", "Px.x.......", "..........."});
  const int full = app.scr_hensu[var::kHpLow];
  const int share = chr_para_get(game, 0, party_parameter::kMaxHp) * 15 / 100;
  Hold(_KEY_DIR_RIGHT, 10);
  Wait(30);
  ASSERT_EQ(app.scr_hensu[var::kHpLow], full - share);
  SaveInARoom([&] { AutoSave(game); });

  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, 7);
  EXPECT_EQ(app.yuka_dam_posx, 1);
  EXPECT_EQ(app.yuka_dam_posy, 1);
  EXPECT_EQ(app.scr_hensu[var::kDamageFloorPattern], 0);
  gctrl_gchr_init(game);
  EXPECT_EQ(app.yuka_dam_ptn, -1) << "taken back once";
}

}  // namespace
}  // namespace cathedrion
