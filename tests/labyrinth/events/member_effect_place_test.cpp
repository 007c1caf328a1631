#include <gtest/gtest.h>

#include "battle/stage/draw_passes.h"
#include "labyrinth/events/operations.h"
#include "shell/game_system.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class MemberEffects : public LabyrinthTest {
 protected:
  MemberEffects() { StartRun(); }

  // The model on which the last queued 3D effect will play.
  int ModelOfQueuedEffect() {
    for (auto it = app.draw_3d_req_efe_tbl.rbegin(); it != app.draw_3d_req_efe_tbl.rend(); ++it) {
      if (it->effect != -1) return Btl74IdxGet(game, it->battler);
    }
    return -1;
  }
};

// After a change of formation the member at the front is character 2: an event's heal or damage of
// that member must play its effect on character 2's model, not on the model of whoever stands at
// place 2.
TEST_F(MemberEffects, AnEventsHealAndDamagePlayOnTheMemberTheyChange) {
  vars[var::kFormation + 0] = 2;
  vars[var::kFormation + 1] = 0;
  vars[var::kFormation + 2] = 1;
  app.draw_3d_req_efe_tbl.fill({});
  DungeonHealChrHp(game, 0, 5);
  EXPECT_EQ(ModelOfQueuedEffect(), 2) << "heal";
  app.draw_3d_req_efe_tbl.fill({});
  DungeonDamageChrHp(game, 0, -5);
  EXPECT_EQ(ModelOfQueuedEffect(), 2) << "damage";
}

}  // namespace
}  // namespace cathedrion
