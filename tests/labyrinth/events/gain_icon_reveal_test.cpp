#include <gtest/gtest.h>

#include <string>

#include "data/shell_menu_tables.h"
#include "draw2d/draw_fixture.h"
#include "labyrinth/events/event_state.h"
#include "labyrinth/events/presentation.h"

namespace cathedrion {
namespace {

constexpr int kPlain = 0;
constexpr int kGain = 7;

class GainIconRevealTest : public DrawTest {
 protected:
  // Whether a page of a run "ab" of this colour and a gain run "cd" shows the icon of a gain with
  // this much of it revealed, 20 to a character.
  bool ShowsGainIcon(int revealed, int first_colour = kPlain) {
    StartFrame();
    app.sys_save[sys::kMessageSpeed] = 0;
    app.dEventType = event_step::kMessage;
    app.isDEventNonBackMesh = true;
    app.dEventMsgMax = 2;
    app.dEventMsg[0] = u"ab";
    app.dEventMsgData[0] = {.colour = first_colour, .line = 0, .icon = 0};
    app.dEventMsg[1] = u"cd";
    app.dEventMsgData[1] = {.colour = kGain, .line = 0, .icon = 0};
    app.isDEventMsgPutMax = false;
    app.dEventMsgPutCnt = revealed;
    DungeonEventDraw(game);
    return IsPatternRequested(game, kaiwaIconTbl[0].pattern);
  }
};

// The icon of a gain comes with the gain's first character, not with the last character before it,
// and a page that opens with a gain shows nothing until its first character.
TEST_F(GainIconRevealTest, TheIconWaitsForTheFirstCharacterOfItsRun) {
  EXPECT_FALSE(ShowsGainIcon(0));
  EXPECT_FALSE(ShowsGainIcon(40));
  EXPECT_TRUE(ShowsGainIcon(60));
  EXPECT_FALSE(ShowsGainIcon(0, kGain));
  EXPECT_TRUE(ShowsGainIcon(20, kGain));
}

// The page counts as shown once its last character is, not one character later.
TEST_F(GainIconRevealTest, TheLastCharacterShowsThePageWhole) {
  ShowsGainIcon(60);
  EXPECT_FALSE(app.isDEventMsgPutMax);
  ShowsGainIcon(80);
  EXPECT_TRUE(app.isDEventMsgPutMax);
}

}  // namespace
}  // namespace cathedrion
