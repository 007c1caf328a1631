#include <gmock/gmock.h>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "labyrinth/result/result_screen.h"
#include "pictures/widgets.h"
#include "platform/input/key_ids.h"
#include "shell/vocabulary/phase.h"
#include "shell/vocabulary/variables.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

// The result screen of a run with a deck of three cards and no relics, at the start of a frame.
class ResultScreenTest : public DrawTest {
 protected:
  ResultScreenTest() {
    auto& vars = app.scr_hensu;
    vars[var::kRunDeckSize] = 3;
    for (int card = 0; card < 3; ++card) vars[var::kRunDeck + card] = card;
    menu_dungeon_result_init(game);
    StartFrame();
  }

  // One frame of the screen's input.
  void Frame(int64_t pressed, int64_t released = 0) {
    app.joyTrg = pressed;
    app.joyOldOffTrg = released;
    menu_dungeon_result_ctrl(game);
  }

  // The requests that show `ptn`, by their areas.
  std::vector<RectInt> AreasOf(int ptn) {
    std::vector<RectInt> areas;
    for (int request = 0; request < game.req_cnt; ++request)
      if (PatternOf(request) == ptn) areas.push_back(AreaOf(request));
    return areas;
  }
};

TEST_F(ResultScreenTest, ATimesSignStandsAtHalfSizeBetweenEachIconAndItsCount) {
  dungeon_result_top_draw(game);
  const std::vector<RectInt> signs = AreasOf(ptn::kTimesSign);
  ASSERT_EQ(signs.size(), 10u);
  for (const RectInt& sign : signs) {
    EXPECT_EQ(sign.width, get_ptn_width(game, ptn::kTimesSign, 50));
    EXPECT_EQ(sign.height, get_ptn_height(game, ptn::kTimesSign, 50));
  }
}

// Sideways keys are read as they go down, in the frame in which they do; a tap on the other list
// button does not keep them from their turn.
TEST_F(ResultScreenTest, SidewaysKeysSwitchTheListInTheFrameTheyGoDown) {
  Frame(_KEY_DIR_RIGHT);
  EXPECT_EQ(app.selTab, list_mode::kResultRelics);
  Frame(0, _KEY_DIR_LEFT);
  EXPECT_EQ(app.selTab, list_mode::kResultRelics) << "a released key is a frame late";

  Frame(_KEY_DIR_LEFT, KeyBit(KEY_DIR_0));
  EXPECT_EQ(app.selTab, list_mode::kResultRelics) << "the tap chose the cards, the key the relics";
  EXPECT_EQ(app.selPha, result_view::kSummary);
}

TEST_F(ResultScreenTest, AnEmptyRelicListStillHasItsTrackAndThumb) {
  app.selPha = result_view::kDetail;
  app.selTab = list_mode::kResultRelics;
  set_dungeon_result_list(game, app.selPha, app.selTab);
  ASSERT_EQ(game.listData.length, 0);
  menu_dungeon_result_draw(game);
  EXPECT_THAT(AreasOf(ptn::kTrackMiddle), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(AreasOf(ptn::kThumbMiddle), testing::Not(testing::IsEmpty()));
}

// The open-list button shows the full list of the tab; a tap on a tab turns it, and
// cancel goes back to the summary of the tab last shown.
TEST_F(ResultScreenTest, TheFullListOpensTurnsItsTabsAndClosesOntoTheSummary) {
  app.scr_hensu[var::kRunRelicCounts + 7] = 1;
  Frame(0, KeyBit(KEY_DIR_20));
  EXPECT_EQ(app.selPha, result_view::kDetail);
  EXPECT_EQ(app.selTab, list_mode::kResultCards);
  EXPECT_EQ(app.sftKeyChg, soft_key_label::kBack);
  EXPECT_EQ(game.listData.length, 3);

  Frame(0, KeyBit(KEY_DIR_20 + 1));
  EXPECT_EQ(app.selPha, result_view::kDetail);
  EXPECT_EQ(app.selTab, list_mode::kResultRelics);
  ASSERT_EQ(game.listData.length, 1);
  EXPECT_EQ(game.listData.have_item_list[0], 7);

  Frame(0, _KEY_DIR_SOFT1);
  EXPECT_EQ(app.selPha, result_view::kSummary);
  EXPECT_EQ(app.selTab, list_mode::kResultRelics);
  EXPECT_EQ(app.sftKeyChg, soft_key_label::kNext);
  EXPECT_EQ(game.listData.length, 1);
}

}  // namespace
}  // namespace cathedrion
