#include "draw2d/draw_fixture.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/services/rest.h"

namespace cathedrion {
namespace {

class RestPanelsTest : public DrawTest {
 protected:
  RestPanelsTest() {
    NewGame();
    app.player_max = 3;
    app.mnuFlg = 0;
    DungeonKyuukeiInit(game);
    StartFrame();
  }
};

// The panels stay away while an overlay covers the map, and the history is not kept meanwhile.
TEST_F(RestPanelsTest, NothingIsDrawnUnderAnOverlay) {
  struct Case {
    LabyrinthStep step;
    bool drawn;
  };
  for (const Case c : {Case{LabyrinthStep::kRest, true}, {LabyrinthStep::kFormation, false}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    app.dungeonPha = c.step;
    StartFrame();
    DungeonKyuukeiDraw(game);
    EXPECT_EQ(game.req_cnt > 0, c.drawn);
    EXPECT_FALSE(app.isNotRirekiKeep);
  }
}

}  // namespace
}  // namespace cathedrion
