#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "draw2d/font.h"
#include "draw2d/image_groups.h"
#include "labyrinth/result/encyclopedia.h"
#include "pictures/labyrinth_services.h"
#include "shell/party/new_game.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

class EasyBadge : public WidgetTest {};

// In easy mode the karma view marks its header with the easy badge, after the labyrinth's name.
TEST_F(EasyBadge, StandsAfterALongLabyrinthNameInTheKarmaView) {
  const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
  for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
  game.mem_path = records;
  game_data_init(game);
  app.scr_flg[flag::kDifficulty] = 0;
  app.scr_hensu[var::kWorldPoints + 1] = 1;  // only the forest's warp point, with a name of ten
  menu_dungeon_zukan_init(game);
  screen = [&] {
    menu_exec(game, menu_handler::kControl);
    menu_exec(game, menu_handler::kDraw);
  };
  Frames(2);
  app.joyOldOffTrg = _KEY_DIR_20;  // the button of the karma view
  menu_exec(game, menu_handler::kControl);
  ASSERT_EQ(app.selPha, DungeonZukanMenuData::PHASE_THEME);
  Frames(2);

  paint::FontSize(game, kMenuHeaderFontSize);
  const int title_end = 82 + str_getWidth(game, u"メイドインフォレスト");
  const auto badges = ShapesOfPattern(game, ptn::kEasyMark);
  ASSERT_FALSE(badges.empty());
  EXPECT_GE(badges.back().x, title_end);
}

}  // namespace
}  // namespace cathedrion
