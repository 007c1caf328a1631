#include "labyrinth/result/encyclopedia.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cathedrion
