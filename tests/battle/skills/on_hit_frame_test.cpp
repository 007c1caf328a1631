/*
 * Applies one card at a time to the first enemy through BtlSkillKoukaSet and checks how far the
 * call gets. A dead target ends it before anything is touched unless the card revives; a lost
 * gamble goes through to the next battle step without doing damage.
 */
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/skills/on_hit/on_hit.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"

namespace cathedrion {
namespace {

using OnHitFrameTest = SkillTest;

// Counts over the whole table, so rows of earlier cases count too unless their targets are cleared
// first.
int QueuedFor(const GameLib& app, int target) {
  int queued = 0;
  for (const auto& row : app.req_dam_tbl) queued += row.target == target ? 1 : 0;
  return queued;
}

// Applies a card straight at a target, as the action sequence does for each one it reaches.
TEST_F(OnHitFrameTest, DeadTargetsAndMissesEndTheCallEarly) {
  struct Case {
    const char* name;
    Card card;
    int hp;
    bool gamble_won;
    bool reaches;  // Attack_Target is set and the hit is resolved
    int popups;
  };
  const std::vector<Case> cases = {
      {"dead", {.power = 5}, 0, false, false, 0},
      {"dead but revived", {.kind = card_kind::kSupport, .a = effect::kRevive}, 0, false, true, 0},
      {"lost gamble", {.power = 5, .a = effect::kMissesOnLostGamble}, 100, false, true, 1},
      {"lost gamble, several hits",
       {.kind = card_kind::kMagicHits, .hits = 3, .power = 5, .a = effect::kMissesOnLostGamble},
       100,
       false,
       true,
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    Define(kTestCard, test.card);
    SetHp(kFoe, test.hp);
    app.selectSkillIdx = kTestCard;
    app.tobaku_hit_flg = test.gamble_won;
    app.tobaku_hicchuu = false;
    app.attack_hit_flg = true;
    // This and the command step below are values the call would overwrite, so finding them
    // unchanged proves that it returned early.
    app.Attack_Target = -1;
    app.btl_pha = BattleStep::kCommand;
    for (auto& row : app.req_dam_tbl) row.target = kNoBattler;
    BtlSkillKoukaSet(game, kFoe);
    EXPECT_EQ(app.Attack_Target, test.reaches ? kFoe : -1);
    EXPECT_EQ(app.btl_pha, test.reaches ? BattleStep::kAfterAction : BattleStep::kCommand);
    // A lost gamble queues one row for a single hit but none for the card of several hits.
    if (test.card.a == effect::kMissesOnLostGamble) {
      EXPECT_FALSE(app.attack_hit_flg);
      EXPECT_EQ(QueuedFor(app, kFoe), test.popups);
      EXPECT_EQ(Hp(kFoe), test.hp);
    }
    if (!test.reaches) {
      EXPECT_EQ(QueuedFor(app, kFoe), 0);
    }
  }
}

}  // namespace
}  // namespace cathedrion
