#include "battle/hud/target_markers.h"

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/numbering.h"
#include "engine/scene/object.h"
#include "hud_fixture.h"

namespace cathedrion {
namespace {

using TargetMarkersTest = HudTest;

// The marker is placed once for each new area, stays hidden while a target is chosen, and after
// it was hidden is placed again even on the same area.
TEST_F(TargetMarkersTest, TheMarkerIsPlacedOnceForEachNewAreaAndHiddenInTargetChoice) {
  StartBattle({{.hp = 50}}, {{.hp = 30}});
  SetTargetAreaEfect(game);
  ASSERT_TRUE(app.isTargetAreaEfeLoad[0]);
  const auto shown = [&] { return app.targetAreaEfe[0]->active(); };
  EXPECT_FALSE(shown());
  EXPECT_EQ(app.keepKijyunAria, 12);
  for (int marker = 1; marker < 7; ++marker) EXPECT_FALSE(app.isTargetAreaEfeLoad[marker]);

  app.btl_pha = BattleStep::kCommand;
  app.btl_cash_area_idx = kFirstEnemyArea;
  TargetAreaEffectCtrl(game);
  EXPECT_TRUE(shown());
  EXPECT_EQ(app.keepKijyunAria, kFirstEnemyArea);

  app.targetAreaEfe[0]->SetActive(false);
  TargetAreaEffectCtrl(game);
  EXPECT_FALSE(shown()) << "the same area again does nothing";

  TargetAreaEfectInvalid(game);
  EXPECT_EQ(app.keepKijyunAria, -1);
  TargetAreaEffectCtrl(game);
  EXPECT_TRUE(shown());

  app.btl_pha = BattleStep::kEnemyTarget;
  app.selAreaPtnID.fill(1);
  app.btl_cash_area_idx = kFirstEnemyArea + 1;
  TargetAreaEffectCtrl(game);
  EXPECT_FALSE(shown());
  EXPECT_EQ(app.keepKijyunAria, kFirstEnemyArea + 1);

  app.btl_pha = BattleStep::kCommand;
  app.battle_end_flg = true;
  app.btl_cash_area_idx = kFirstEnemyArea;
  TargetAreaEffectCtrl(game);
  EXPECT_FALSE(shown());
  EXPECT_EQ(app.keepKijyunAria, kFirstEnemyArea + 1);
}

}  // namespace
}  // namespace cathedrion
