#include <gtest/gtest.h>

#include "battle/cards/card_model.h"
#include "battle/skills/action/predicates.h"
#include "data/card_tables.h"

namespace cathedrion {
namespace {

// Healing and support skills count as support, hindrances and support skills as dealing no
// damage; a number outside the table is neither.
TEST(SkillKindsTest, SupportAndNonDamageFollowTheKind) {
  int support = 0, non_damage = 0;
  for (int card = 0; card < card_id::kCount; ++card) {
    const int kind = GDAT::skill_data_tbl[card].kind;
    EXPECT_EQ(IsSupportTypeSkill(card), kind == 12 || kind == 13) << card;
    EXPECT_EQ(IsNonDamageTypeSkill(card), kind == 11 || kind == 13) << card;
    support += IsSupportTypeSkill(card);
    non_damage += IsNonDamageTypeSkill(card);
  }
  EXPECT_GT(support, 0);
  EXPECT_GT(non_damage, 0);
  for (const int card : {-1, card_id::kCount, 9999}) {
    EXPECT_FALSE(IsSupportTypeSkill(card)) << card;
    EXPECT_FALSE(IsNonDamageTypeSkill(card)) << card;
  }
}

}  // namespace
}  // namespace cathedrion
