/*
 * Checks what the game answers about a character: which passive cards it has learned, whether a
 * card of some kind is in the list, and which arena rank is reached. Learned cards are bits in
 * app.scr_hensu, 27 variables for each character from 763 on. The tests search the card table for
 * a fitting card instead of naming one, and battle_flg decides whether a place must hold a party
 * battler.
 */
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/character_queries.h"
#include "data/card_tables.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using CharacterQueriesTest = BattleTest;

TEST_F(CharacterQueriesTest, ALearnedPassiveCountsOutsideBattleForAnyone) {
  // A card whose param1 is 0 would not do, since 0 is also the answer for a card not learned.
  int card = 0;
  while (card < card_id::kFirstEnemySkill && RowOf(card).param1 == 0) ++card;
  ASSERT_LT(card, card_id::kFirstEnemySkill);
  const int character = 4;
  // Character 4 has variables 871 to 897; character 3, whose block ends at 870, stays without the
  // card.
  sint_bit_set(app.scr_hensu, 763 + 27 * character, 27, card + 1, 1);
  app.battle_flg = 0;
  EXPECT_TRUE(IsSkillMaster(game, character, card));
  EXPECT_EQ(PassiveParamGet(game, character, card, false), RowOf(card).param1);
  EXPECT_EQ(PassiveParamGet(game, 3, card, false), 0);
}

TEST_F(CharacterQueriesTest, PassivesOfAPlaceAndTheCardsOfTheList) {
  int card = 0;
  while (card < card_id::kFirstEnemySkill &&
         (RowOf(card).param1 == 0 || RowOf(card).param2 == 0 || RowOf(card).effect_a < 0))
    ++card;
  ASSERT_LT(card, card_id::kFirstEnemySkill);
  StartBattle({{}, {}}, {Foe{}});
  const int character = GetCharaID(game, 1);
  ASSERT_GE(character, 0);
  sint_bit_set(app.scr_hensu, 763 + 27 * character, 27, card + 1, 1);
  EXPECT_EQ(PassiveParamGet2(game, 1, card, false), RowOf(card).param1);
  EXPECT_EQ(PassiveParamGet3(game, 1, card, false), RowOf(card).param2);
  // A place that is not a party battler counts only when the test is skipped.
  app.scr_hensu[var::kFormation + kFoe] = static_cast<int16_t>(character);
  // The place now names a character who knows the card, yet in battle it is an enemy's.
  EXPECT_EQ(PassiveParamGet2(game, kFoe, card, false), 0);
  EXPECT_EQ(PassiveParamGet3(game, kFoe, card, true), RowOf(card).param2);
  app.battle_flg = 0;
  EXPECT_EQ(PassiveParamGet2(game, kFoe, card, false), RowOf(card).param1);

  const int kind = RowOf(card).effect_a;
  int other = 0;
  while (HasEffect(other, kind)) ++other;
  app.have_item_list_max = 3;
  app.have_item_list[0] = static_cast<int16_t>(other);
  app.have_item_list[1] = static_cast<int16_t>(card);
  app.have_item_list[2] = static_cast<int16_t>(card);
  // Index 1 is the first of the two matches; with a length of 1 below, neither is reached.
  EXPECT_EQ(HaveSkillListFlgChk(game, kind), 1);
  app.have_item_list_max = 1;
  EXPECT_EQ(HaveSkillListFlgChk(game, kind), -1);
}

TEST_F(CharacterQueriesTest, TheArenaRankIsThreeClassesPlusTheStep) {
  // The rank is 3 * 3 + 2 = 11, and it counts only while flag 142 is set.
  app.scr_hensu[269] = 3;
  app.scr_hensu[270] = 2;
  EXPECT_FALSE(IsThisTougijyouRank(game, 11));
  app.scr_flg[142] = 1;
  EXPECT_TRUE(IsThisTougijyouRank(game, 11));
  EXPECT_FALSE(IsThisTougijyouRank(game, 10));
}

}  // namespace
}  // namespace cathedrion
