#include <gtest/gtest.h>

#include <vector>

#include "battle/cards/relics/relic_state.h"
#include "battle/flow/battle_steps.h"
#include "data/relic_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "engine/system/input.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/shop.h"
#include "pictures/relics.h"
#include "pictures/widgets.h"
#include "support/labyrinth_fixture.h"
#include "ui/button_data.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

int FirstRelic(bool counter) {
  for (int relic_id = 0; relic_id < kRelicCount; ++relic_id)
    if (IsKoukaDataDrawHihou(relic_id) == counter) return relic_id;
  return -1;
}

class RelicIconTest : public DrawTest {
 protected:
  RelicIconTest() { char_font_set(game, image_group::kCards); }
};

// An icon shows the picture, then for a plain relic with more than one copy the times sign and the
// count, for a counter relic its counter alone; a spent relic is greyed and shows a dark 0 only
// when it is a counter relic.
TEST_F(RelicIconTest, ShowsItsNumberOnlyWhereItMatters) {
  const auto& layout = LayoutData::Get().hihouMenuData.iconButtonData;
  const int plain = FirstRelic(false);
  const int counter = FirstRelic(true);
  ASSERT_GE(plain, 0);
  ASSERT_GE(counter, 0);
  struct Case {
    int relic, num;
    bool times;
    int digits;
    bool greyed;
  };
  const Case cases[] = {
      {plain, 0, false, 0, false},    {plain, 1, false, 0, false},
      {plain, 2, true, 1, false},     {plain, 12, true, 2, false},
      {plain, 999, false, 0, true},   {plain, relic_mark::kSpentForRun, false, 0, true},
      {counter, 0, false, 1, false},  {counter, 1, false, 1, false},
      {counter, 13, false, 2, false}, {counter, 999, false, 1, true},
  };
  constexpr int kX = 100, kY = 200;
  for (const Case& c : cases) {
    hihou_icon_button_draw(game, c.relic, c.num, ButtonData(kX, kY, false, 0));
    const int picture = ptn::kRelics + c.relic;
    ASSERT_GE(game.req_cnt, 1);
    EXPECT_EQ(PatternOf(0), picture) << c.relic << " " << c.num;
    const float shade = game.req_col[0][0].r;
    int times = 0, digits = 0, times_x = 0;
    for (int request = 1; request < game.req_cnt; ++request) {
      if (PatternOf(request) == ptn::kTimesSign) {
        ++times;
        times_x = AreaOf(request).x;
      } else {
        ++digits;
      }
    }
    EXPECT_EQ(times, c.times ? 1 : 0) << c.relic << " " << c.num;
    EXPECT_EQ(digits, c.digits) << c.relic << " " << c.num;
    if (c.times) {
      EXPECT_EQ(times_x, kX + layout.x_pos.x + (c.num < 10 ? layout.num_ofs_x : 0)) << c.num;
    }
    EXPECT_EQ(shade < 0.5f, c.greyed) << c.relic << " " << c.num << " shade " << shade;
    TakePatterns();
  }
}

class RelicViewerTest : public LabyrinthTest {
 protected:
  RelicViewerTest() { StartRun(); }

  void Press(engine::JoystickButton button) {
    engine_->input().SetPadButton(button, true);
    Step();
  }
  void Release(engine::JoystickButton button) {
    engine_->input().SetPadButton(button, false);
    Step();
  }
};

// Pad button 2 closes an open relic viewer with the slide-out; afterwards the labyrinth is back
// in the step it was opened from with its soft keys, and the blacksmith's list is built again.
TEST_F(RelicViewerTest, PadButtonTwoClosesTheViewerBackToTheBlacksmith) {
  app.dungeonPha = LabyrinthStep::kBlacksmith;
  app.c_menu_return[0] = 10;
  DungeonHihouInit(game);
  ASSERT_EQ(app.dungeonPha, LabyrinthStep::kRelicViewer);
  for (int frame = 0; frame < 10; ++frame) DungeonHihouCtrl(game);
  EXPECT_EQ(app.deckWindowFadeInTime, 0);
  EXPECT_EQ(app.sftKeyChg, 2);

  Press(engine::JoystickButton::kX);
  DungeonHihouCtrl(game);
  Release(engine::JoystickButton::kX);
  EXPECT_EQ(app.deckWindowFadeOutTime, 8);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kRelicViewer);

  game.listData.length = -1;
  for (int frame = 0; frame < 8; ++frame) DungeonHihouCtrl(game);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kBlacksmith);
  EXPECT_EQ(app.sftKeyChg, 10);
  EXPECT_EQ(game.listData.length, CreateKajiyaList(game).length);
}

// Closing goes back to the step that opened the viewer, or over a battle to the battle's next
// step; the shop's removal page and the blacksmith have their lists built again.
TEST_F(RelicViewerTest, ClosingGivesTheScreenUnderItsListBack) {
  struct Case {
    LabyrinthStep back;
    int shop_group;
    bool over_battle;
    bool refilled;
  };
  for (const Case& c : {Case{LabyrinthStep::kSquareChoice, 0, false, false},
                        Case{LabyrinthStep::kShop, shop_step::kRemoval, false, true},
                        Case{LabyrinthStep::kShop, shop_step::kBrowsing, false, false},
                        Case{LabyrinthStep::kBlacksmith, 0, false, true},
                        Case{LabyrinthStep::kBlacksmith, 0, true, true}}) {
    const auto where = static_cast<int>(c.back);
    app.dungeonPha = c.over_battle ? c.back : LabyrinthStep::kRelicViewer;
    app.dungeonPhaBack = c.back;
    app.shopGrp = c.shop_group;
    app.battle_flg = c.over_battle;
    app.btl_pha = BattleStep::kRelicPick;
    app.next_btl_pha = static_cast<BattleStep>(21);
    app.sftKeyPrev = 7;
    game.listData.length = -1;
    DungeonHihouEnd(game);
    EXPECT_EQ(app.dungeonPha, c.back) << where;
    EXPECT_EQ(static_cast<int>(app.btl_pha), c.over_battle ? 21 : 44) << where;
    EXPECT_EQ(app.sftKeyChg, 7) << where;
    EXPECT_EQ(game.listData.length != -1, c.refilled) << where;
    app.battle_flg = false;
  }
}

// The deck viewer closed over the blacksmith gives it its list back.
TEST_F(RelicViewerTest, TheDeckViewerClosedOverTheBlacksmithRebuildsItsList) {
  for (const LabyrinthStep back : {LabyrinthStep::kBlacksmith, LabyrinthStep::kSquareChoice}) {
    app.dungeonPha = LabyrinthStep::kDeckViewer;
    app.dungeonPhaBack = back;
    app.sftKeyPrev = 10;
    game.listData.length = -1;
    DungeonDeckEnd(game);
    EXPECT_EQ(app.dungeonPha, back);
    EXPECT_EQ(app.sftKeyChg, 10);
    EXPECT_EQ(game.listData.length != -1, back == LabyrinthStep::kBlacksmith);
  }
}

}  // namespace
}  // namespace cathedrion
