/*
 * Checks how a chosen card becomes an action: its command mode, its entry as the actor's pending
 * skill, the order in which targets are served and the end of the pass. The later tests prepare
 * the action by hand and call BtlActionSkill once instead of running the battle loop. The order of
 * targets is read from the rows of the damage queue.
 */
#include "battle/skills/action/sequence.h"

#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

using SequenceTest = SkillTest;

// Values of btl_com_dat that tell a card cast as magic from one used as a skill.
constexpr int kMagicMode = 2;
constexpr int kSkillMode = 9;

TEST_F(SequenceTest, ACardIsMagicOrASkillByTheFirstRuleThatHolds) {
  struct Case {
    Card card;
    int magic_column;
    int mode;
  };
  // The rows pair rules that disagree. kHits alone is a skill, but a magic second effect, a param2
  // of -9 or a param1 of kHealPercent makes it magic. The magic column turns a support card into
  // magic unless its second effect is kNotMagic. An attack is magic unless its second effect says
  // otherwise.
  const Case cases[] = {
      {{.kind = card_kind::kHits, .b = effect::kMagic}, 0, kMagicMode},
      {{.kind = card_kind::kHits, .param2 = -9}, 0, kMagicMode},
      {{.kind = card_kind::kHits, .param1 = effect::kHealPercent}, 0, kMagicMode},
      {{.kind = card_kind::kMagicHits}, 0, kMagicMode},
      {{.kind = card_kind::kRandomMagicHits}, 0, kMagicMode},
      {{.kind = card_kind::kHits}, 0, kSkillMode},
      {{.kind = card_kind::kRandomHits}, 0, kSkillMode},
      {{.kind = card_kind::kPhysical}, 0, kSkillMode},
      {{.kind = card_kind::kSupport}, 0, kSkillMode},
      {{.kind = card_kind::kHeal}, 0, kSkillMode},
      {{.kind = card_kind::kHindrance}, 0, kSkillMode},
      {{.kind = card_kind::kSupport}, 1, kMagicMode},
      {{.kind = card_kind::kSupport, .b = effect::kNotMagic}, 1, kSkillMode},
      {{.kind = card_kind::kAttack, .b = effect::kNotMagic}, 0, kSkillMode},
      {{.kind = card_kind::kAttack, .b = effect::kPhysical}, 0, kSkillMode},
      {{.kind = card_kind::kAttack}, 0, kMagicMode},
      {{.kind = card_kind::kPassive}, 0, kMagicMode},
  };
  for (const Case& c : cases) {
    Define(kTestCard, c.card);
    // Define replaces the whole row and has no field for this column, so it is written afterwards.
    // The row belongs to the fixture's own array, which is not const.
    const_cast<GDAT::CardRow&>(RowOf(kTestCard)).magic = static_cast<int16_t>(c.magic_column);
    EXPECT_EQ(BtlSkillModeGet(kTestCard), c.mode)
        << c.card.kind << " " << c.card.b << " " << c.card.param1 << " " << c.magic_column;
  }
}

TEST_F(SequenceTest, AListedCardBecomesTheActorsPendingMagic) {
  app.have_item_list[3] = static_cast<int16_t>(kOtherCard);
  const int actor = ActingBattler(game);
  // Lowered first, so that the check below proves the call raised it.
  app.btl_chr_flg[actor] &= ~chr_flg::kActionFixed;
  // 3 is a position in the item list, not a card id, and 7 is the target stored for the actor.
  BtlSkillUseDataSet(game, 3, 7);
  EXPECT_EQ(app.btl_com_dat, kMagicMode);
  EXPECT_EQ(app.k_skl_idx, kOtherCard);
  EXPECT_EQ(app.selectSkillIdx, kOtherCard);
  EXPECT_EQ(app.btl_chr_skill[actor], kOtherCard);
  EXPECT_EQ(app.btl_chr_skill_tag[actor], 7);
  EXPECT_TRUE(app.btl_chr_flg[actor] & chr_flg::kActionFixed);
  EXPECT_FALSE(IsSkillHatudouMiss());
}

// A pushing card over several targets serves the last of the table first.
TEST_F(SequenceTest, APushOverSeveralTargetsIsAppliedFromTheBack) {
  struct Case {
    int target;
    int effect;
    bool from_behind;
  };
  // Both conditions are needed: a push at one target and a plain card at the whole side keep the
  // usual order.
  for (const Case& c : {Case{card_target::kSide, effect::kPush, true},
                        Case{card_target::kOne, effect::kPush, false},
                        Case{card_target::kSide, effect::kNone, false}}) {
    Restart();
    Define(kTestCard, {.target = c.target, .a = c.effect});
    app.selectSkillIdx = kTestCard;
    app.btl_chr_skill[ActingBattler(game)] = kTestCard;
    EXPECT_EQ(IsTargetCheckFromBehind(game), c.from_behind) << c.target << " " << c.effect;
  }

  for (const auto& [effect, expected] :
       {std::pair{int{effect::kPush}, std::vector<int>{kFoe + 2, kFoe + 1, kFoe}},
        {int{effect::kNone}, {kFoe, kFoe + 1, kFoe + 2}}}) {
    Restart();
    Define(kTestCard, {.target = card_target::kSide, .power = 5, .a = effect});
    const int actor = ActingBattler(game);
    app.btl_chr_skill[actor] = kTestCard;
    // The target is given as a battle area, not as a battler index.
    app.btl_chr_skill_tag[actor] = app.btl_chr_area[kFoe];
    app.BtlSkillActionDataSetFlg = false;
    BtlSkillActionDataSet(game);
    // The pass is called directly, so the message is marked as run out here instead of by the HUD.
    app.btl_moji_flg = 0;
    app.battle_efe_idx = -1;
    BtlActionSkill(game);
    std::vector<int> order;
    // Rows are queued in the order in which targets are served, so the push must list the third
    // enemy first.
    for (int row = 0; row < app.dam_req_idx_max; ++row)
      order.push_back(app.req_dam_tbl[row].target);
    EXPECT_EQ(order, expected) << effect;
  }
}

// A table that holds nobody, as a card that needs no target leaves it, ends the pass at once.
TEST_F(SequenceTest, APassWithNobodyInTheTableEndsTheAction) {
  // With the target table emptied, a single call has to move the step from kAction to kAfterAction
  // and not wait for a target.
  BtlTargetReset(game);
  app.btl_pha = BattleStep::kAction;
  app.btl_moji_flg = 0;
  app.battle_efe_idx = -1;
  BtlActionSkill(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
}

}  // namespace
}  // namespace cathedrion
