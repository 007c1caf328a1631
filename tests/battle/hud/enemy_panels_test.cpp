#include "battle/hud/enemy_panels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_steps.h"
#include "data/card_tables.h"
#include "hud_fixture.h"
#include "pictures/intents.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

class EnemyPlanTest : public HudTest {
 protected:
  EnemyPlanTest() {
    // The sheets are read where they were built; the game writes its records in its own folder.
    const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
    for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
    game.mem_path = records;
    StartBattle({{.hp = 50}}, {{.hp = 30}});
  }

  // Where the times sign of an announced attack of several hits stands.
  float TimesSignX(int skill, int damage) {
    app.btl_emy_act_keep[0] = {battle_action::kSkill, skill, 2, damage};
    Draw([](gameSystem& g) { BtlEmyActionDataDraw(g, g.gameLibWork.btl_ply_max, 300, 200); });
    const auto shapes = ShapesOfPattern(game, ptn::kIntentTimes);
    EXPECT_EQ(shapes.size(), 1u) << damage;
    return shapes.empty() ? -1.0f : shapes[0].x;
  }
};

// The sign keeps clear of the announced damage by one digit's width for every digit it has,
// seven and more too.
TEST_F(EnemyPlanTest, TheTimesSignMakesRoomForEveryDigitOfTheDamage) {
  int skill = card_id::kFirstEnemySkill;
  while (skill < card_id::kCount &&
         (!IsBtlSkillMultiAttackType(skill) ||
          GetZukanSkillIcon(skill, battle_action::kSkill) != ptn::kIntentAttack))
    ++skill;
  ASSERT_LT(skill, card_id::kCount);
  const float one_digit = TimesSignX(skill, 0);
  for (const auto& [damage, digits] :
       {std::pair{5, 1}, {10, 2}, {999'999, 6}, {1'000'000, 7}, {12'345'678, 8}}) {
    EXPECT_FLOAT_EQ(TimesSignX(skill, damage) - one_digit, 12 * (digits - 1)) << damage;
  }
}

// An attack on the whole side shows its sign before the icon, which then stands further right; only
// an announced skill of several hits shows the times sign and the count.
TEST_F(EnemyPlanTest, TheSideSignMovesTheIconAndOnlyASkillShowsItsHits) {
  const auto first = [](auto&& fits) {
    int skill = card_id::kFirstEnemySkill;
    while (skill < card_id::kCount && !fits(skill)) ++skill;
    return skill;
  };
  const int side_skill = first([](int skill) {
    return RowOf(skill).target == card_target::kSide &&
           GetZukanSkillIcon(skill, battle_action::kSkill) == ptn::kIntentAttack;
  });
  const int multi_skill = first([](int skill) {
    return IsBtlSkillMultiAttackType(skill) && RowOf(skill).target != card_target::kSide &&
           GetZukanSkillIcon(skill, battle_action::kSkill) == ptn::kIntentAttack;
  });
  ASSERT_LT(side_skill, card_id::kCount);
  ASSERT_LT(multi_skill, card_id::kCount);
  struct Case {
    int action, skill;
    float icon_x;  // from the line's x of 300
    bool side_sign, times_sign;
  };
  for (const auto& [action, skill, icon_x, side_sign, times_sign] :
       {Case{battle_action::kSkill, side_skill, 304, true, IsBtlSkillMultiAttackType(side_skill)},
        {battle_action::kEnemyAttack, side_skill, 279, false, false},
        {battle_action::kSkill, multi_skill, 279, false, true},
        {battle_action::kEnemyAttack, multi_skill, 279, false, false}}) {
    app.btl_emy_act_keep[0] = {action, skill, 3, 40};
    Draw([](gameSystem& g) { BtlEmyActionDataDraw(g, g.gameLibWork.btl_ply_max, 300, 200); });
    const auto icons = ShapesOfPattern(game, ptn::kIntentAttack);
    ASSERT_EQ(icons.size(), 1u) << action << " " << skill;
    EXPECT_FLOAT_EQ(icons[0].x, icon_x) << action << " " << skill;
    const auto signs = ShapesOfPattern(game, ptn::kIntentAll);
    EXPECT_EQ(signs.size(), side_sign ? 1u : 0u) << action << " " << skill;
    for (const auto& sign : signs) EXPECT_FLOAT_EQ(sign.x, 254);
    EXPECT_EQ(ShapesOfPattern(game, ptn::kIntentTimes).size(), times_sign ? 1u : 0u)
        << action << " " << skill;
  }
}

TEST(StatusIconCellTest, SixIconsToARowAndEachRowThreeCellsFurtherRight) {
  for (const auto& [nth, x, y] : {std::tuple{0, 0, 0},
                                  {5, 5, 0},
                                  {6, 3, 1},
                                  {11, 8, 1},
                                  {12, 6, 2},
                                  {17, 11, 2},
                                  {18, 9, 3}}) {
    EXPECT_EQ(BtlStatusIconOfsGetX(nth), x) << nth;
    EXPECT_EQ(BtlStatusIconOfsGetY(nth), y) << nth;
  }
}

}  // namespace
}  // namespace cathedrion
