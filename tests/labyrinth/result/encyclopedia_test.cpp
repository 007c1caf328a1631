#include "labyrinth/result/encyclopedia.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/sound/sound_ids.h"
#include "shell/party/new_game.h"
#include "support/widget_fixture.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class LabyrinthEncyclopedia : public WidgetTest {
 protected:
  void Open(int warp_point_bits) {
    game_data_init(game);
    app.scr_flg[flag::kDifficulty] = 1;
    app.scr_hensu[var::kWorldPoints] = warp_point_bits;
    menu_dungeon_zukan_init(game);
    screen = [&] {
      menu_exec(game, menu_handler::kControl);
      menu_exec(game, menu_handler::kDraw);
    };
    Frames(2);
  }
};

TEST_F(LabyrinthEncyclopedia, EmptyListOpensNothing) {
  Open(0);
  WakeKeys();
  Hit(engine::Key::kReturn);
  EXPECT_EQ(app.selPha, DungeonZukanMenuData::PHASE_LIST);
}

TEST_F(LabyrinthEncyclopedia, TellsWhichKarmaHasBeenCleared) {
  Open(0x3FF);
  app.scr_hensu[var::kThemeKarma + 1] = 4;
  Tap(796, 528);
  ASSERT_EQ(app.selPha, DungeonZukanMenuData::PHASE_THEME);
  Tap(900, 210);
  EXPECT_EQ(app.diaStr, u"このカルマを設定した状態でクリアしました");
}

// The pad's tab button moves the list's cursor with a click of its own; the change of tab is
// then confirmed with the decide sound.
TEST_F(LabyrinthEncyclopedia, ATabChangeSoundsAsADecision) {
  Open(0x3FF);
  game.plyKeepSe = -1;
  Hit(engine::Key::kQ);
  EXPECT_EQ(app.selTab, 1);
  EXPECT_EQ(game.plyKeepSe, sound::kDecide);
}

// The theme buttons stand centred on the window's middle line (358 + 262 / 2 - 135 / 2), so
// their frames reach from 418 up; a tap on the theme already shown is no tap on the karma grid.
TEST_F(LabyrinthEncyclopedia, ThemeButtonsStandOnTheWindowsMiddleLine) {
  Open(0x3FF);
  // The theme pictures are read where they were built; the game keeps its records elsewhere.
  const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
  Tap(796, 528);
  game.mem_path = records;
  ASSERT_EQ(app.selPha, DungeonZukanMenuData::PHASE_THEME);
  app.karmaIdx = 3;
  Tap(296, 488);
  EXPECT_EQ(app.selectPos, 0);
  EXPECT_EQ(app.karmaIdx, 3);
  EXPECT_EQ(app.selPha, DungeonZukanMenuData::PHASE_THEME);

  Tap(430, 417);
  EXPECT_EQ(app.selectPos, 0) << "above the second theme's frame";
  Tap(430, 418);
  EXPECT_EQ(app.selectPos, 1);
}

}  // namespace
}  // namespace cathedrion
