#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/skill_fixture.h"

namespace cathedrion {
namespace {

using HealingKindsTest = SkillTest;

// A card that revives or restores brings a fallen member back with its power in percent, and
// heals nothing on top, not even what a back-row member's rest left stored earlier in the turn.
TEST_F(HealingKindsTest, ARestoringCardRevivesAFallenMemberWithItsPercent) {
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  app.btl_chr_add_mnd[0] = 50;
  app.btl_damage_point = 4;
  Play({.kind = card_kind::kHeal, .power = 30, .a = effect::kReviveOrRestore}, 1);
  EXPECT_EQ(Hp(1), app.btl_chr_hp_max[1] * 30 / 100);
  EXPECT_EQ(app.btl_chr_hp_write[1], Hp(1));
  EXPECT_EQ(app.btl_damage_point, 0);
}

// The relic that strengthens the healed gives its value to the healed battler alone.
TEST_F(HealingKindsTest, AHealStrengthensItsTargetThroughTheRelic) {
  for (const bool relic : {false, true}) {
    SCOPED_TRACE(relic);
    Restart();
    const int value = relic ? GiveRelicWith(relic::kStrengthWhenHealed) : 0;
    if (relic) {
      ASSERT_GT(value, 0);
    }
    SetHp(1, 10);
    Play({.kind = card_kind::kHeal, .power = 5}, 1);
    EXPECT_EQ(Hp(1), 15);
    EXPECT_EQ(app.btl_chr_add_str[1], value);
    EXPECT_EQ(app.btl_chr_add_str[0], 0);
  }
}

// Modes 0 to 3 count the party side, 4 and 5 the enemies; 0 and 4 count everybody, 3 only dolls,
// the others all but dolls, and any other mode nobody.
TEST_F(HealingKindsTest, LivingBattlersAreCountedByMode) {
  app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  const std::array<int, 8> expected{2, 2, 2, 0, 3, 2, 0, 0};
  for (int mode = -1; mode <= 6; ++mode) {
    EXPECT_EQ(BtlLivingCountGet(game, mode), expected[(mode + 8) % 8]) << mode;
  }
}

}  // namespace
}  // namespace cathedrion
