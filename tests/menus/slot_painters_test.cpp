/*
 * Calls older drawing functions directly, outside any menu, and examines the draw requests they
 * leave behind. The status line and the number are compared with what a simpler painter requests
 * for the same place, while the portrait is compared with areas and colours worked out from the
 * pattern's size. A new frame is started between calls so that their requests do not mix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/hud/status_list.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "menus/home/save_load.h"
#include "pictures/widgets.h"
#include "platform/input/key_ids.h"

namespace cathedrion {
namespace {

// The older painters of a slot page, which take more than they use.
class SlotPainters : public DrawTest {
 protected:
  // Collects the area of each request made so far and then starts a new frame, so the next call is
  // measured by itself.
  std::vector<RectInt> TakeAreas() {
    std::vector<RectInt> areas;
    for (int request = 0; request < game.req_cnt; ++request) areas.push_back(AreaOf(request));
    StartFrame();
    return areas;
  }
};

TEST_F(SlotPainters, TheStatusLineShowsABattlersChangesOnlyInItsMode) {
  constexpr int kBattler = 1;
  app.btl_chr_shield[kBattler] = 5;
  BtlChangeStatusDraw(game, kBattler, 300, 200);
  const std::vector<RectInt> changes = TakeAreas();
  // Two empty lists would also be equal, so the comparison below means something only if the
  // shield change draws at least one request.
  ASSERT_FALSE(changes.empty());

  ply_stat_one_draw(game, 300, 200, kBattler, 3, 1, 1, 0);
  EXPECT_EQ(TakeAreas(), changes);
  for (const int mode : {0, 5, 10, 16}) {
    ply_stat_one_draw(game, 300, 200, kBattler, mode, 0, 0, 100);
    EXPECT_TRUE(TakeAreas().empty()) << mode;
  }
}

TEST_F(SlotPainters, TheDifferenceAsTextIgnoresTheDigitSet) {
  // The reference is a plain 7, since 10 - 3 and 3 - 10 both have to appear as 7, whichever size
  // is given.
  draw_kazu_str_sub(game, 7, 1, 400, 100, 1, text_style::kPlain, -1, 0);
  const std::vector<RectInt> seven = TakeAreas();
  for (const int size : {0, 2, 5}) {
    para_num_str_draw(game, 3, 10, 400, 100, size, 1, -1);
    EXPECT_EQ(TakeAreas(), seven) << size;
    para_num_str_draw(game, 10, 3, 400, 100, size, 1, -1);
    EXPECT_EQ(TakeAreas(), seven) << size;
  }
}

// The portrait is pattern mode + def_ptn; the character, face, sine and face pattern change
// nothing.
TEST_F(SlotPainters, APortraitIsItsModeFromTheFirstPatternPlacedTrimmedAndDimmed) {
  // kFirst + kMode is the badge again: three below it, plus three.
  constexpr int kFirst = ptn::kNewBadge - 3, kMode = 3;
  const int width = get_ptn_width(game, ptn::kNewBadge);
  const int height = get_ptn_height(game, ptn::kNewBadge);
  struct Case {
    int cen_flg, gray_flg, ofs_w;
    RectInt area;
    float brightness;
  };
  // Flag 0 hangs the picture from the point, 1 centres it across, and 2 also stands it on the
  // point. The trim of 4 narrows the right side only: a picture 40 wide starts at 180 and is 36
  // wide.
  for (const auto& [cen_flg, gray_flg, ofs_w, area, brightness] :
       {Case{0, 0, 0, {200, 100, width, height}, 1.0f},
        {1, 1, 4, {200 - width / 2, 100, width - 4, height}, 0.25f},
        {2, 3, 0, {200 - width / 2, 100 - height, width, height}, 0.5f}}) {
    menu_bup_draw_sub(game, 200, 100, 7, kMode, 2, gray_flg, ofs_w, 45, KEY_DIR_3, cen_flg, kFirst,
                      9, 60);
    ASSERT_EQ(game.req_cnt, 1) << cen_flg;
    EXPECT_EQ(PatternOf(0), ptn::kNewBadge) << cen_flg;
    EXPECT_EQ(AreaOf(0), area) << cen_flg;
    EXPECT_NEAR(game.req_col[0][0].r, brightness, 0.01f) << cen_flg;
    EXPECT_NEAR(game.req_col[0][0].a, 0.6f, 0.01f) << cen_flg;
    const RectInt key = game.sys_button_key[KEY_DIR_3].area;
    EXPECT_TRUE(key.x <= area.x && key.y <= area.y && key.x + key.width >= area.x + area.width &&
                key.y + key.height >= area.y + area.height)
        << cen_flg;
    // Key entries outlast a frame, so the old area is cleared to keep the next case from passing
    // on it.
    game.sys_button_key[KEY_DIR_3] = {};
    StartFrame();
  }
  menu_bup_draw_sub(game, 200, 100, 7, kMode, 2, 0, 0, 45, 0, 0, kFirst + 1, 9, 100);
  EXPECT_NE(PatternOf(0), ptn::kNewBadge);
}

}  // namespace
}  // namespace cathedrion
