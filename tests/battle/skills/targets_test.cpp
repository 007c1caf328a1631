/*
 * Asks battle code which side, row and area a battler belongs to, and fills the target table from
 * a card's range. A test defines a card, names it in app.selectSkillIdx, empties the table with
 * BtlTargetReset, lets BtlTargetSetRange fill it and reads it back through TargetsOfAction. The
 * gamble tests add the luck flags, which decide the side that is filled. The game and app objects
 * of the fixture carry all this state, so a flag left set in one step acts on the next.
 */
#include "battle/skills/action/targets.h"

#include <array>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using TargetsTest = SkillTest;

// Copies the random generator's state, so that comparing the copies from before and after a call
// shows whether it drew a number.
std::array<int64_t, 4> SeedOf(gameSystem& game) {
  std::array<int64_t, 4> seed{};
  get_seed(game, seed);
  return seed;
}

TEST_F(TargetsTest, QuestionsAboutSidesRowsAndNeighbours) {
  const int actor = ActingBattler(game);
  EXPECT_TRUE(IsBtlActiveChr(game, actor));
  EXPECT_FALSE(IsBtlActiveChr(game, actor == 0 ? 1 : 0));
  EXPECT_TRUE(IsBtlChrGroupSame(game, 0, 2));
  EXPECT_TRUE(IsBtlChrGroupSame(game, kFoe, kFoe + 2));
  EXPECT_FALSE(IsBtlChrGroupSame(game, 2, kFoe));
  EXPECT_FALSE(IsBtlChrGroupSame(game, kFoe + 1, 0));

  // With three members, index 3 lies outside the party although it stands in the front row. Once
  // members 1 and 2 move to the back, both lookups fall back to 0, which also shows that index 3
  // is passed over.
  app.player_max = 3;
  app.btl_chr_pos[0] = battle_row::kBack;
  app.btl_chr_pos[1] = battle_row::kMiddle;
  app.btl_chr_pos[2] = battle_row::kFront;
  app.btl_chr_pos[3] = battle_row::kFront;  // beyond the party
  EXPECT_EQ(GetBtlForwardChrIdx(game), 2);
  EXPECT_EQ(GetBtlMiddleChrIdx(game), 1);
  app.btl_chr_pos[1] = battle_row::kBack;
  app.btl_chr_pos[2] = battle_row::kBack;
  EXPECT_EQ(GetBtlForwardChrIdx(game), 0);
  EXPECT_EQ(GetBtlMiddleChrIdx(game), 0);

  // The pairs fit a grid of two by three areas and run both ways: 2 lists 4 and 4 lists 2.
  // Diagonal areas such as 0 and 3 are no neighbours, nor is an area its own.
  const std::array<std::vector<int>, 6> neighbours = {
      {{1, 2}, {0, 3}, {0, 3, 4}, {1, 2, 5}, {2, 5}, {3, 4}}};
  for (int area = -1; area <= 7; ++area) {
    for (int other = -1; other <= 7; ++other) {
      // The range of area is tested before it indexes the array, because the loops run from -1 to
      // 7 on purpose to cover numbers outside the grid.
      const bool listed = area >= 0 && area < 6 && std::ranges::count(neighbours[area], other) > 0;
      EXPECT_EQ(IsBtlAreaRinsetu(area, other), listed) << area << " " << other;
    }
  }
  for (int card : {0, 52, 349, 660}) EXPECT_FALSE(IsBackAreaAimNonHoseiSkill(card)) << card;

  app.btl_chr_flg3.fill(0);
  EXPECT_FALSE(BtlChrFlgChk3(game, chr_flg3::kGamblesSucceed, battle_side::kParty));
  app.btl_chr_flg3[kFoe + 1] = chr_flg3::kGamblesSucceed;
  EXPECT_FALSE(BtlChrFlgChk3(game, chr_flg3::kGamblesSucceed, battle_side::kParty));
  EXPECT_TRUE(BtlChrFlgChk3(game, chr_flg3::kGamblesSucceed, battle_side::kEnemies));
  // The extra bit shows that the flag is found by its mask and not by comparing the whole value.
  app.btl_chr_flg3[2] = chr_flg3::kGamblesSucceed | 1;
  EXPECT_TRUE(BtlChrFlgChk3(game, chr_flg3::kGamblesSucceed, battle_side::kParty));
}

// The all-or-nothing card hits its side when the gamble is won; lost, it hits the party.
TEST_F(TargetsTest, TheGambleOfTheAllOrNothingCardChoosesTheSide) {
  const std::vector<int> enemies = {kFoe, kFoe + 1, kFoe + 2}, party = {0, 1, 2};
  Define(kTestCard, {.target = card_target::kSide, .a = effect::kGambleSide, .param3 = 100});
  app.selectSkillIdx = kTestCard;

  // A member that always wins wins it for the card, without a draw.
  app.btl_chr_flg3[1] |= chr_flg3::kGamblesSucceed;
  const auto seed = SeedOf(game);
  BtlTargetReset(game);
  BtlTargetSetRange(game, kFirstEnemyArea, card_target::kSide, true);
  EXPECT_TRUE(app.tobaku_hit_flg);
  EXPECT_EQ(SeedOf(game), seed);
  EXPECT_EQ(TargetsOfAction(game), enemies);
  // The winning flag has to go first, or member 1 would win the next gamble too, whatever the
  // chance.
  app.btl_chr_flg3[1] &= ~chr_flg3::kGamblesSucceed;

  app.tobaku_up_num = -50;  // no chance at all
  BtlTargetReset(game);
  BtlTargetSetRange(game, kFirstEnemyArea, card_target::kSide, true);
  EXPECT_FALSE(app.tobaku_hit_flg);
  EXPECT_FALSE(app.tobaku_h_hicchuu);
  EXPECT_EQ(TargetsOfAction(game), party);

  // With the relic, the lost gamble leaves tobaku_h_hicchuu set. The next one is then won although
  // tobaku_up_num is still -50, and winning uses the mark up.
  GiveRelicWith(relic::kSureGambleAfterLoss);
  BtlTargetReset(game);
  BtlTargetSetRange(game, kFirstEnemyArea, card_target::kSide, true);
  EXPECT_TRUE(app.tobaku_h_hicchuu);
  BtlTargetReset(game);
  BtlTargetSetRange(game, kFirstEnemyArea, card_target::kSide, true);
  EXPECT_TRUE(app.tobaku_hit_flg);
  EXPECT_FALSE(app.tobaku_h_hicchuu);
  EXPECT_EQ(TargetsOfAction(game), enemies);
}

// The preview of a wide card's reach leaves the target table as it found it.
TEST_F(TargetsTest, ThePreviewOfAWideCardLeavesTheTable) {
  const int actor = ActingBattler(game);
  app.btl_com_dat = command_kind::kCard;
  BtlTargetReset(game);
  // The enemy is entered before the member, so a table that was rebuilt or sorted by number would
  // not compare equal.
  BtlTargetSet(game, kFoe + 2);
  BtlTargetSet(game, 1);
  struct Case {
    int range;
    int battler;
    bool reaches;
  };
  const Case cases[] = {
      {card_target::kSide, kFoe, true},   {card_target::kSide, 0, true},
      {card_target::kSide, -1, false},    {card_target::kOne, kFoe, false},
      {card_target::kEverybody, 1, true},
  };
  for (const Case& c : cases) {
    Define(kTestCard, {.target = c.range});
    app.selectSkillIdx = kTestCard;
    app.btl_chr_skill[actor] = kTestCard;
    EXPECT_EQ(IsKyouseiKeyOn(game, c.battler), c.reaches) << c.range << " " << c.battler;
    EXPECT_EQ(TargetsOfAction(game), (std::vector<int>{kFoe + 2, 1})) << c.range;
    EXPECT_EQ(app.tag_set_idx_max, 2);
  }

  // From an area where nobody stands within its reach.
  Define(kTestCard, {.target = card_target::kSide});
  for (int enemy = kFoe; enemy < kFoe + 3; ++enemy) SetHp(enemy, 0);
  EXPECT_FALSE(IsKyouseiKeyOn(game, kFoe));
  // Battler 0 was reached by the same range above, so the refusal comes from the command no longer
  // being a card.
  app.btl_com_dat = 0;
  EXPECT_FALSE(IsKyouseiKeyOn(game, 0));
}

}  // namespace
}  // namespace cathedrion
