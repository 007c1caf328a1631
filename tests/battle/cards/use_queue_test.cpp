/*
 * Checks what the battle answers about cards played in an action out of turn, and which battlers
 * it counts as dolls or marks for revival. The out-of-turn tests write rows into main_koudou_data
 * through Keep, then set isActOverEnd and actOverPlayIdxKeep, which decide whether those rows
 * count. The revival test runs marking and unmarking in sequence, because the second works on
 * flags the first has set.
 */
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/status_state.h"
#include "battle/skills/effect_kinds.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

constexpr int kFirstDivineBeast = 344, kLastDivineBeast = 349;
constexpr int kRevival = 376;  // revives the fallen around its area

class UseQueueTest : public CardTest {
 protected:
  // The queries read the command from the second cell and the card from the fourth. A row counts
  // only while its index is below actOverPlayIdxKeep.
  void Keep(int row, int command, int card) {
    app.main_koudou_data[row] = {0, static_cast<int16_t>(command), kFoe,
                                 static_cast<int16_t>(card)};
  }
};

TEST_F(UseQueueTest, ALivingDollIsFoundOnlyAfterTheParty) {
  EXPECT_FALSE(IsShoukanChk(game));
  app.btl_chr_flg2[0] |= chr_flg2::kDoll;
  EXPECT_FALSE(IsShoukanChk(game));
  app.btl_chr_flg2[0] &= ~chr_flg2::kDoll;
  app.btl_chr_flg2[1] |= chr_flg2::kDoll;
  // The flag alone is not enough: battler 1 needs hit points too, so 0 gives false and 5 gives
  // true.
  app.btl_chr_hp[1] = 0;
  EXPECT_FALSE(IsShoukanChk(game));
  app.btl_chr_hp[1] = 5;
  EXPECT_TRUE(IsShoukanChk(game));
}

TEST_F(UseQueueTest, TheCardsOfAnActionOutOfTurnAreAskedForAnEffect) {
  EXPECT_TRUE(IsBtlActOverSkillFlg(RowOf(kSweep).effect_a, kSweep));
  EXPECT_FALSE(IsBtlActOverSkillFlg(effect::kHitsPerMana, kSlash));
  int with = kNoCard;
  // Looks the card up by its effect, so the test does not depend on a card number; the assertion
  // after it keeps kNoCard from being used as a row.
  for (int card = 0; card < card_id::kCount && with == kNoCard; ++card) {
    if (RowOf(card).effect_b == effect::kHitsPerMana) with = card;
  }
  ASSERT_NE(with, kNoCard);
  EXPECT_TRUE(IsBtlActOverSkillFlg(effect::kHitsPerMana, with));

  const int kind = effect::kHitsPerMana;
  EXPECT_EQ(GetBtlActOverSkillOtherData(game, kind, with), RowOf(with).param1);
  EXPECT_EQ(GetBtlActOverSkillOtherData(game, kind, kSlash), 0);

  // Two rows now count. Row 0 holds a change and adds nothing; row 1, one command lower, supplies
  // param1 although the card passed in is kSlash.
  app.isActOverEnd = true;
  app.actOverPlayIdxKeep = 2;
  Keep(0, battle_command::kChange, with);
  Keep(1, battle_command::kChange - 1, with);
  EXPECT_EQ(GetBtlActOverSkillOtherData(game, kind, kSlash), RowOf(with).param1);
  // With both rows holding changes the answer is 0 even for a card that has the effect: the kept
  // rows replace the argument.
  Keep(1, battle_command::kChange, with);
  EXPECT_EQ(GetBtlActOverSkillOtherData(game, kind, with), 0);
  Keep(1, battle_command::kFirstHandSlot, with);
  // Row 1 would qualify, but a count of 1 reaches row 0 only.
  app.actOverPlayIdxKeep = 1;
  EXPECT_EQ(GetBtlActOverSkillOtherData(game, kind, with), 0);

  for (const auto& [command, card, beast] :
       {std::tuple{battle_command::kFirstHandSlot, kFirstDivineBeast, true},
        {battle_command::kFirstHandSlot, kLastDivineBeast, true},
        {battle_command::kFirstHandSlot, kLastDivineBeast + 1, false},
        {battle_command::kChange, kFirstDivineBeast, false}}) {
    Keep(0, command, card);
    EXPECT_EQ(IsBtlActOverSkillTypeSinjyuu(game), beast) << command << " " << card;
  }
  Keep(0, battle_command::kFirstHandSlot, kFirstDivineBeast);
  app.actOverPlayIdxKeep = 0;
  EXPECT_FALSE(IsBtlActOverSkillTypeSinjyuu(game));
  app.actOverPlayIdxKeep = 1;
  app.isActOverEnd = false;
  EXPECT_FALSE(IsBtlActOverSkillTypeSinjyuu(game));
}

TEST_F(UseQueueTest, ARevivalCardMarksWhomItWouldReviveAndTheMarksComeOff) {
  ASSERT_EQ(RowOf(kRevival).effect_a, effect::kRevive);
  // Cleared first, so the next call must write the card command itself, even for a card that
  // revives nobody.
  app.btl_com_dat = 0;
  BtlActOverRevivalTargetMark(game, kSlash, app.btl_chr_area[0]);
  EXPECT_EQ(app.btl_com_dat, command_kind::kCard);
  EXPECT_EQ(app.btl_chr_flg3[0] & chr_flg3::kRevivalExpected, 0);

  BtlActOverRevivalTargetMark(game, kRevival, app.btl_chr_area[0]);
  ASSERT_GT(app.tag_set_idx_max, 0);
  for (int entry = 0; entry < app.tag_set_idx_max; ++entry) {
    const int battler = app.btl_tag_set_tbl[entry];
    if (battler == kNoBattler) continue;
    EXPECT_NE(app.btl_chr_flg3[battler] & chr_flg3::kRevivalExpected, 0) << battler;
  }
  // An enemy gets the mark by hand to show that the removal covers the party only.
  app.btl_chr_flg3[kFoe] |= chr_flg3::kRevivalExpected;
  BtlRevivalTargetMarkDelete(game);
  for (int battler = 0; battler < app.btl_ply_max; ++battler)
    EXPECT_EQ(app.btl_chr_flg3[battler] & chr_flg3::kRevivalExpected, 0) << battler;
  EXPECT_NE(app.btl_chr_flg3[kFoe] & chr_flg3::kRevivalExpected, 0);
}

}  // namespace
}  // namespace cathedrion
