#include "battle/hud/enemy_panels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

}  // namespace
}  // namespace cathedrion
