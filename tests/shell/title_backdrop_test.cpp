#include <gtest/gtest.h>

#include "draw2d/draw_fixture.h"
#include "draw2d/image_groups.h"
#include "draw2d/requests.h"
#include "shell/game_system.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using TitleBackdropTest = DrawTest;

// A title menu draws its backdrop until its closing slide has ended; a slide still running or a
// menu that is not closing keeps it.
TEST_F(TitleBackdropTest, TheMenuBackdropGoesOnlyWhenTheClosingSlideHasEnded) {
  const struct {
    bool closing;
    int time, end;
    bool drawn;
  } cases[] = {{false, 5, 5, true}, {true, 2, 5, true}, {true, 5, 5, false}};
  char_font_set(game, image_group::kCards);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.closing << c.time << c.end);
    StartFrame();
    app.title_menu_end_flg = c.closing;
    app.subTabMoveXTime = app.subTabMoveYTime = 0;
    app.menuActTime.fill(static_cast<int16_t>(c.end));
    app.menuActTime[0] = static_cast<int16_t>(c.time);
    app.menuActTimeEnd.fill(static_cast<int16_t>(c.end));
    title_menu_back(game);
    EXPECT_EQ(game.req_cnt > 0, c.drawn);
  }
}

// Ending the start screen without its picture still asks for the unload.
TEST_F(TitleBackdropTest, EndingTheStartScreenWithoutItsPictureStillAsksForTheUnload) {
  game.shared_data.sys_tex_font[12] = -1;
  game.res_unload_req_flg = false;
  init_start_end(game);
  EXPECT_EQ(game.shared_data.sys_tex_font[12], -1);
  EXPECT_TRUE(game.res_unload_req_flg);
}

}  // namespace
}  // namespace cathedrion
