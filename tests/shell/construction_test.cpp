/*
 * Builds a game object under a headless engine for three display sizes and compares its fields
 * with fixed starting values, which must not depend on the display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "shell/game_system.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

// What a new game object holds before any start-up step, on a display of each shape.
TEST(Construction, ANewGameObjectHoldsItsDefaultsOnEveryDisplay) {
  for (const engine::Size screen :
       {engine::Size{1136, 640}, engine::Size{2160, 1080}, engine::Size{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    TestEngine engine(engine::HeadlessOptions{.screen = screen});
    // Declared after the engine, so it is destroyed before it at the end of each round.
    const auto made = std::make_unique<gameSystem>();
    const gameSystem& game = *made;
    EXPECT_TRUE(game.japan);
    // The touch area starts at the design size of 1136 by 640 with no offset, even on the 2160 by
    // 1080 display.
    EXPECT_EQ(game.touch_screen_width, 1136);
    EXPECT_EQ(game.touch_screen_height, 640);
    EXPECT_EQ(game.touch_offwidth, 0);
    EXPECT_EQ(game.touch_offheight, 0);
    EXPECT_EQ(game.canvas_scale, 1.0f);
    EXPECT_EQ(game.canvas_rotate, 0.0f);
    EXPECT_EQ(game.timeAmplitude, 0.0f);
    EXPECT_EQ(game.touch_mode, 1);
    EXPECT_EQ(game.idxSaveCharMsg, -1);
    EXPECT_EQ(game.old_font_size, -1);
    EXPECT_EQ(game.gchr_rinsetu_idx, -1);
    EXPECT_EQ(game.tile_hihouID, -1);
    EXPECT_EQ(game.m_HeiMultiLevelCrossing, 1);
    EXPECT_EQ(game.calac_key_x, -9999);
    EXPECT_EQ(game.calac_key_y, -9999);
    EXPECT_EQ(game.back_sys_key_mode, -1);
    EXPECT_EQ(game.final_gage_len, -1);
    // The size is checked on its own because `all_of` also holds for an empty range.
    EXPECT_EQ(game.m_PhaseGchrFloating.size(), 229u);
    EXPECT_TRUE(std::ranges::all_of(game.m_PhaseGchrFloating,
                                    [](auto phase) { return phase == PhaseGchrFloating::Stop; }));
    EXPECT_EQ(game.drag_area_x.size(), 3u);
    EXPECT_EQ(game.drag_area_y.size(), 3u);
    EXPECT_FALSE(game.text_font_start_flg);
  }
}

}  // namespace
}  // namespace cathedrion
