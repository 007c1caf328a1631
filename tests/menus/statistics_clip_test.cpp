#include <gtest/gtest.h>

#include <set>

#include "draw2d/requests.h"
#include "menus/settings/help.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

using StatisticsClip = GameTest;

// The rows of the older statistics screen are cut to the band that the layout gives relative to
// the text window: from its top + clip_y, its height - clip_h high.
TEST_F(StatisticsClip, RowsAreCutToTheBandInsideTheTextWindow) {
  const auto& layout = LayoutData::Get().m_jyouhouMenuData;
  req_init(game);
  g2d_req_init(game, 1);
  menu_jyouhou_draw(game);
  std::set<std::pair<int, int>> bands;
  for (const int request : game.font_str_req_dict) {
    const auto& glyph = game.str_req[request];
    if (glyph.cy > 0) bands.insert({glyph.cy, glyph.ch});
  }
  ASSERT_FALSE(bands.empty());
  const std::pair<int, int> wanted{layout.jyouhou_main.y + layout.clip_y,
                                   layout.jyouhou_main.h - layout.clip_h};
  EXPECT_TRUE(bands.contains(wanted))
      << "band at y " << bands.begin()->first << ", " << bands.begin()->second << " high";
}

}  // namespace
}  // namespace cathedrion
