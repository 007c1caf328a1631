/*
 * Calls the two status functions directly on the foe and checks what they return and what they
 * leave behind. The first test keeps the return value, the speed and the queued popup apart, since
 * a refused change can still return 1. The second compares the battler tables with a copy taken
 * before the call, so a stray write to them shows.
 */
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/skill_fixture.h"

namespace cathedrion {
namespace {

using StatChangeGuardsTest = SkillTest;

// Who refuses a change, and when the resistance is asked: a battler of no defence refuses every
// change, a resistance only lowerings that do not pass it by.
TEST_F(StatChangeGuardsTest, AChangeIsRefusedByNoDefenceOrByAResistanceItMayNotPass) {
  // With no defence, a miss of 1 turns the result of a refused lowering into 1 but leaves that of
  // a refused raise at 0; the speed stays 0 and the popup comes either way. The last row returns 0
  // without a popup.
  const struct {
    const char* name;
    bool impenetrable, resistant, ignore;
    int amount, mode, miss;
    int result, speed;
    bool popup;
  } cases[] = {
      {"raise, no defence", true, false, false, 5, param_change::kSpeedUp, 1, 0, 0, true},
      {"lowering, no defence", true, false, false, -5, param_change::kSpeedDown, 0, 0, 0, true},
      {"lowering, no defence, reported", true, false, false, -5, param_change::kSpeedDown, 1, 1, 0,
       true},
      {"lowering passes a resistance by", false, true, true, -5, param_change::kSpeedDown, 0, 1, -5,
       false},
      {"lowering resisted", false, true, false, -5, param_change::kSpeedDown, 0, 0, 0, true},
      {"raise never resisted", false, true, false, 5, param_change::kSpeedUp, 0, 1, 5, false},
      {"mode without a rule", false, false, false, -5, param_change::kMindDown, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (c.impenetrable) app.btl_chr_def[kFoe] = kImpenetrable;
    if (c.resistant) {
      app.btl_chr_flg3[kFoe] |= chr_flg3::kResistance;
      app.btl_stat_chk_start_cnt[kFoe][status_counter::kResistance] = 2;
      app.btl_stat_chk_max_cnt[kFoe][status_counter::kResistance] = 2;
    }
    // Read before the call: a popup, if one comes, is the entry at the old end of the queue.
    const int queued = app.dam_req_idx_max;
    EXPECT_EQ(BtlStatusChangeCtrl(game, kFoe, c.amount, 4, c.mode, 0, 0, 0, c.amount > 0 ? 99 : -99,
                                  c.miss, c.ignore),
              c.result);
    EXPECT_EQ(app.btl_chr_add_agl[kFoe], c.speed);
    EXPECT_EQ(app.dam_req_idx_max - queued, c.popup ? 1 : 0);
    if (c.popup) {
      EXPECT_EQ(app.req_dam_tbl[queued].kind, 38);
    }
  }
}

// Kinds of ailment that are neither a lowering nor poison give nothing.
TEST_F(StatChangeGuardsTest, AnAilmentOfNoKnownKindGivesNothing) {
  for (const int kind : {-1, param_change::kSpeedUp, param_change::kMindUp, 8, 10, 60}) {
    Restart();
    // Starts true so that the call has to clear it; from false, the check below would pass even if
    // nothing were written.
    app.attack_hit_flg = true;
    const GameLib before = app;
    BtlBadStatusSet(game, kFoe, kind, -5, 100, 0, 1);
    EXPECT_FALSE(app.attack_hit_flg) << kind;
    EXPECT_EQ(app.dam_req_idx_max, before.dam_req_idx_max) << kind;
    EXPECT_EQ(app.btl_chr_add_agl, before.btl_chr_add_agl) << kind;
    EXPECT_EQ(app.btl_chr_add_str, before.btl_chr_add_str) << kind;
    EXPECT_EQ(app.btl_chr_stat, before.btl_chr_stat) << kind;
    EXPECT_EQ(app.btl_stat_chk_max_cnt, before.btl_stat_chk_max_cnt) << kind;
  }
}

}  // namespace
}  // namespace cathedrion
