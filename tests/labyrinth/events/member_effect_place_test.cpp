#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/rest.h"
#include "shell/game_system.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class MemberEffects : public LabyrinthTest {
 protected:
  MemberEffects() { StartRun(); }

  // Characters 3, 0 and 2 fight, in that order, so that no character stands at its own number.
  void Reorder() {
    vars[var::kFormation + 0] = 3;
    vars[var::kFormation + 1] = 0;
    vars[var::kFormation + 2] = 2;
    app.draw_3d_req_efe_tbl.fill({});
    game.req_efe_idx = 0;
  }

  // The model on which the last queued 3D effect will play.
  int ModelOfQueuedEffect() {
    for (auto it = app.draw_3d_req_efe_tbl.rbegin(); it != app.draw_3d_req_efe_tbl.rend(); ++it) {
      if (it->effect != -1) return Btl74IdxGet(game, it->battler);
    }
    return -1;
  }

  // The models of every queued 3D effect, in the order of the queue.
  std::vector<int> ModelsOfQueuedEffects() {
    std::vector<int> models;
    for (const auto& row : app.draw_3d_req_efe_tbl)
      if (row.effect != -1) models.push_back(Btl74IdxGet(game, row.battler));
    return models;
  }

  void GrantAtAltar(int id) {
    game.saidan_button_tbl[app.selPos] = {id, false};
    vars[var::kPartySp] = 99;
    OnSaidan(game);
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

// The floor change's heal, a level gained at a rest or from an event, and the altar's boons each
// light the model of the member they are for, and are waited for once each.
TEST_F(MemberEffects, EveryEffectOnTheWholePartyPlaysOncePerMemberOnItsModel) {
  const std::vector<int> each = {3, 0, 2};
  const std::vector<int> each_twice = {3, 3, 0, 0, 2, 2};

  Reorder();
  PlyChrHpAllHeal(game, 25, true);
  EXPECT_EQ(ModelsOfQueuedEffects(), each) << "floor change";
  EXPECT_EQ(game.req_efe_idx, 3);

  Reorder();
  PartyLvAdd(game, 1, 0);
  EXPECT_EQ(ModelsOfQueuedEffects(), each_twice) << "level";
  EXPECT_EQ(game.req_efe_idx, 6);

  Reorder();
  GrantAtAltar(boon::kFullHeal);
  EXPECT_EQ(ModelsOfQueuedEffects(), each) << "altar heal";

  Reorder();
  GrantAtAltar(boon::kPartySpeed);
  EXPECT_EQ(ModelsOfQueuedEffects(), each_twice) << "altar speed";
}

// A boon for one character plays on that character wherever it stands, and on nobody while it does
// not fight; the altar's coin and premium-currency captions stand on character 0's model.
TEST_F(MemberEffects, AnAltarBoonForOneCharacterFindsItsPlace) {
  Reorder();
  GrantAtAltar(boon::kMemberMaxHp + 2);
  EXPECT_EQ(ModelsOfQueuedEffects(), (std::vector<int>{2, 2}));
  EXPECT_EQ(game.req_efe_idx, 2);

  Reorder();
  GrantAtAltar(boon::kMemberSpeed + 1);
  EXPECT_EQ(ModelsOfQueuedEffects(), std::vector<int>{});
  EXPECT_EQ(game.req_efe_idx, 0) << "nothing to wait for";

  for (const int caption : {boon::kCoins, boon::kPremium}) {
    Reorder();
    GrantAtAltar(caption);
    EXPECT_EQ(ModelsOfQueuedEffects(), std::vector<int>{0}) << "boon " << caption;
    EXPECT_EQ(game.req_efe_idx, 1) << "boon " << caption;
  }
}

// A flow that waits for its effects must not wait for one the full queue turned away.
TEST_F(MemberEffects, AMemberEffectTheFullQueueTurnsAwayIsNotWaitedFor) {
  while (draw_3d_req(game, fx::kGainSparkle, -1, 0, 0, 0, 9, false)) {
  }
  game.req_efe_idx = game.req_efe_idx2 = 0;
  DungeonHealChrHp(game, 0, 5);
  PartyLvAdd(game, 1, 0);
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 0));
}

// An effect that finds no model on its member when it fires settles the count as its own end would
// have: the waited-for heal gives its count back, and the damage, which nobody waits for, takes
// nothing from the counts.
TEST_F(MemberEffects, AMemberEffectWithNoModelToShowOnSettlesOnlyWhatWasCounted) {
  struct Case {
    const char* name;
    bool heal;
  };
  for (const Case& each : {Case{"damage alone", false}, Case{"damage, then a heal", true}}) {
    app.draw_3d_req_efe_tbl.fill({});
    game.requestEfectCounter3D = game.req_efe_idx = game.req_efe_idx2 = 0;
    ObjKeepDataDestroy(game, Btl74IdxGet(game, 0));
    ASSERT_FALSE(IsModelLoaded(game, Btl74IdxGet(game, 0)));
    DungeonDamageChrHp(game, 0, -5);
    if (each.heal) DungeonHealChrHp(game, 0, 5);
    draw_3d_req_draw(game);
    EXPECT_EQ(game.requestEfectCounter3D, 0) << each.name;
    EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 0)) << each.name;
  }
}

}  // namespace
}  // namespace cathedrion
