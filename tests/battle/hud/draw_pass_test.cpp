#include "battle/hud/draw_pass.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_steps.h"
#include "battle/skills/damage/queue.h"
#include "data/card_tables.h"
#include "hud_fixture.h"

namespace cathedrion {
namespace {

// Target types 1, 2 and 16 are the user; 17 counts only when those beside the user count.
TEST(BattleDrawPassTargetTest, TargetTypesThatAreTheUser) {
  const struct {
    int target;
    bool with_neighbours, expected;
  } cases[] = {
      {1, false, true},  {2, false, true},  {16, false, true}, {17, false, false}, {17, true, true},
      {1, true, true},   {16, true, true},  {0, false, false}, {0, true, false},   {3, true, false},
      {15, true, false}, {18, true, false}, {-1, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsBtlSkillTargetMeType(c.target, c.with_neighbours), c.expected)
        << c.target << " " << c.with_neighbours;
  }
}

using BattleDrawPassTest = HudTest;

int FirstCardAimedAt(std::initializer_list<int> targets) {
  for (int card = 0; card < card_id::kCount; ++card)
    if (std::ranges::find(targets, RowOf(card).target) != targets.end()) return card;
  return -1;
}

// Choosing a target ends a wait for a tap, unless the card aims at its user or the wait is one
// that outlasts the choice.
TEST_F(BattleDrawPassTest, AChoiceOfTargetEndsTheWaitForATap) {
  StartBattle({{.hp = 50}}, {{.hp = 30}});
  const int at_enemy = FirstCardAimedAt({card_target::kOne});
  const int at_user =
      FirstCardAimedAt({card_target::kUser, card_target::kSelf, card_target::kSelfBlock});
  ASSERT_NE(at_enemy, -1);
  ASSERT_NE(at_user, -1);
  const struct {
    BattleStep step;
    int card, flags;
    bool ended;
  } cases[] = {
      {BattleStep::kEnemyTarget, at_enemy, 0x400, true},
      {BattleStep::kEnemyTarget, at_user, 0x400, false},
      {BattleStep::kEnemyTarget, at_enemy, 0x400 | 0x2000, false},
      {BattleStep::kEnemyTarget, at_enemy, 0x400 | 0x1000000, false},
      {BattleStep::kAllyTarget, at_enemy, 0x400, false},
  };
  for (const auto& c : cases) {
    app.btl_pha = c.step;
    app.selectSkillIdx = c.card;
    app.btl_moji_flg = c.flags;
    app.moji_time = 50;
    Draw(btl_main_draw);
    EXPECT_EQ(app.btl_moji_flg == 0, c.ended) << c.card << " " << c.flags;
  }
}

// While the battle's end is set up only the overlays are drawn: no damage number moves on.
TEST_F(BattleDrawPassTest, TheEndOfABattleDrawsNoNumbers) {
  StartBattle({{.hp = 50}}, {{.hp = 30}});
  app.dam_req_idx_max = 1;
  app.req_dam_tbl_num[0] = -8;
  app.req_dam_tbl[0] = {.target = static_cast<int16_t>(kFoe),
                        .attacker = 0,
                        .kind = damage_kind::kOrdinary,
                        .time = 28,
                        .total_time = 28};
  const Phase running = app.gamPha;
  app.gamPha = Phase::kBattleEndInit;
  Draw(btl_main_draw, 3);
  EXPECT_EQ(app.req_dam_tbl[0].time, 28);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 30);
  app.gamPha = running;
  Draw(btl_main_draw);
  EXPECT_LT(app.req_dam_tbl[0].time, 28);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], 22);
}

}  // namespace
}  // namespace cathedrion
