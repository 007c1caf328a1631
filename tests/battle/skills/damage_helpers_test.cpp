/*
 * Checks the damage arithmetic one function at a time, mostly from tables whose expected numbers
 * are written out. State goes straight into the fields of app, a card's data is set with Define,
 * and the function is then called without playing a whole action. Several of these functions take
 * no card argument and read app.selectSkillIdx, so that field must be set before the call. Loops
 * that change battle state begin each row with Restart, so a row does not build on what the row
 * before it left.
 */
#include <cstdint>
#include <vector>

#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/vocabulary/system_save.h"

namespace cathedrion {
namespace {

using DamageHelpersTest = SkillTest;

// The cap of 999'999'999 holds in all three modes, while the floor at 0 is left out in mode 1: -5
// stays -5 there but becomes 0 in modes 0 and 2.
TEST_F(DamageHelpersTest, TheOverflowCheckCapsAndButForModeOneFloors) {
  const struct {
    // Five billion does not fit in 32 bits, so the amount has to stay 64 bits wide up to the cap.
    int64_t damage;
    int mode;
    int64_t result;
  } cases[] = {
      {-5, 1, -5}, {0, 1, 0}, {5'000'000'000, 1, 999'999'999}, {-5, 0, 0},
      {0, 0, 0},   {1, 0, 1}, {999'999'999, 0, 999'999'999},   {5'000'000'000, 2, 999'999'999},
      {-1, 2, 0},
  };
  for (const auto& [damage, mode, result] : cases) {
    EXPECT_EQ(BtlDamageOverflowChk(damage, mode), result) << damage << " in mode " << mode;
  }
}

// The marks kOther and kAttack count whether or not the blow is linked. The other two exclude each
// other: a linked blow reads renkei_atk_clr_flg and an unlinked one nor_atk_cri_flg, so a mark in
// the wrong table has no effect.
TEST_F(DamageHelpersTest, ABlowIsCriticalOnlyByItsMarks) {
  enum Mark { kNone, kOther, kAttack, kLinked, kNormal };
  const struct {
    Mark mark;
    bool linked;
    bool critical;
  } cases[] = {
      {kNone, false, false},  {kNone, true, false},    {kOther, false, true},
      {kOther, true, true},   {kAttack, false, true},  {kAttack, true, true},
      {kLinked, true, true},  {kLinked, false, false}, {kNormal, false, true},
      {kNormal, true, false},
  };
  for (const auto& [mark, linked, critical] : cases) {
    Restart();
    app.other_flg = 0;
    app.atk_critical_flg = false;
    if (mark == kOther) app.other_flg = action_bit::kCritical;
    if (mark == kAttack) app.atk_critical_flg = true;
    // The linked table is indexed by attacker and blow, here 2 and 3, and the normal one below by
    // target and blow.
    if (mark == kLinked) app.renkei_atk_clr_flg[2][3] = true;
    if (mark == kNormal) app.nor_atk_cri_flg[kFoe][3] = true;
    EXPECT_EQ(IsCriticalDamage(game, 2, kFoe, 3, linked), critical)
        << "mark " << mark << ", linked " << linked;
    // Another blow, or another battler, is not marked.
    if (mark == kLinked || mark == kNormal) {
      EXPECT_FALSE(IsCriticalDamage(game, 2, kFoe, 2, linked));
      // Attacker and target both change here, so the lookup misses in either table, whichever of
      // the two it is indexed by.
      EXPECT_FALSE(IsCriticalDamage(game, 1, kFoe + 1, 3, linked));
    }
  }
}

// The share ignored is param1 percent of the sum, rounded down before it is subtracted: 21 * 50 /
// 100 is 10, so 11 remain, not 10.
TEST_F(DamageHelpersTest, DefenceIsTheSumOfThreeAndACardMayIgnorePartOfIt) {
  const struct {
    int a, b, param1;
    int defence;
  } cases[] = {
      {effect::kNone, effect::kNone, 50, 6 + 7 + 8},
      {effect::kIgnoresDefence, effect::kNone, 50, 21 - 21 * 50 / 100},
      {effect::kIgnoresDefence, effect::kNone, 100, 0},
      {effect::kIgnoresDefence, effect::kNone, 0, 21},
      {effect::kNone, effect::kIgnoresDefence, 50, 21},  // only the first column counts
  };
  for (const auto& [a, b, param1, defence] : cases) {
    Restart();
    Define(kTestCard, {.a = a, .b = b, .param1 = param1});
    // BtlTargetDefGet is not told the card; it finds the effect through this field.
    app.selectSkillIdx = kTestCard;
    app.btl_chr_def[kFoe] = 6;
    app.btl_chr_def2[kFoe] = 7;
    app.btl_chr_def3[kFoe] = 8;
    EXPECT_EQ(BtlTargetDefGet(game, kFoe), defence) << a << " " << b << " " << param1;
  }
}

TEST_F(DamageHelpersTest, AnElementIsTheEnemysOrTheMembersUnlessADollHidesIt) {
  // Battler numbers run through the party first and then the enemies, so enemy 1 is battler ply +
  // 1, while its element sits at index 1 of the enemies' own array.
  const int ply = app.btl_ply_max;
  app.btl_emy_zoku[1] = 3;
  app.btl_ply_zoku[0] = 2;
  app.btl_ply_zoku[1] = 4;
  EXPECT_EQ(BtlChrZokuGet(game, ply + 1), 3);
  EXPECT_EQ(BtlChrZokuGet(game, 0), 2);
  EXPECT_EQ(BtlChrZokuGet(game, 1), 4);

  // A doll that hides the element of the member it belongs to.
  const int doll_slot = 4;
  app.btl_chr_max = std::max<int>(app.btl_chr_max, ply);
  app.btl_hitogata_idx[doll_slot] = doll::kHidesElement;
  // The doll's master is member 0, which is why member 1 keeps element 4 below while member 0
  // reads as 0.
  app.btl_master_idx[doll_slot] = 0;
  app.btl_chr_flg2[doll_slot] |= chr_flg2::kDoll;
  SetHp(doll_slot, 10);
  const int found = BtlHitogataHaichiChk(game, doll::kHidesElement);
  if (found != kNoBattler) {
    EXPECT_EQ(BtlChrZokuGet(game, 0), 0) << "hidden by the doll in " << found;
    EXPECT_EQ(BtlChrZokuGet(game, 1), 4) << "the doll belongs to another";
    EXPECT_EQ(BtlChrZokuGet(game, ply + 1), 3) << "an enemy's element shows";
  } else {
    // Without this branch a doll that was not found would skip the three checks above and let the
    // test pass.
    ADD_FAILURE() << "no doll placed";
  }
}

// Each coin card in the graveyard adds param1, so two of them make 10 + 2 * 3 = 16. A sheep in
// hand adds param1 a single time. The first row has both coins and sheep but no effect, and stays
// at 10.
TEST_F(DamageHelpersTest, CoinCardsInTheGraveyardAndASheepInHandAddToACard) {
  const int coin = GDAT::skillZeniNoTbl[0];
  const struct {
    int a, b;
    int coins;
    bool sheep;
    int damage;
  } cases[] = {
      {effect::kNone, effect::kNone, 2, true, 10},
      {effect::kPowerPerCoinCard, effect::kNone, 0, false, 10},
      {effect::kPowerPerCoinCard, effect::kNone, 2, false, 10 + 2 * 3},
      {effect::kPowerWithSheepInHand, effect::kNone, 0, true, 10 + 3},
      {effect::kPowerWithSheepInHand, effect::kNone, 0, false, 10},
      // A sheep card missing passes the search on.
      {effect::kPowerWithSheepInHand, effect::kPowerPerCoinCard, 1, false, 10 + 3},
  };
  for (const auto& [a, b, coins, sheep, damage] : cases) {
    Restart();
    Define(kTestCard, {.power = 10, .a = a, .b = b, .param1 = 3});
    Graveyard(game).Clear();
    for (int n = 0; n < coins; ++n) Graveyard(game).Append({.id = coin});
    // This card lies in the graveyard in every row and must not be counted as a coin: with no
    // coins the damage stays 10.
    Graveyard(game).Append({.id = kPlainCard});
    // An id five past the first sheep shows that the effect accepts a range of sheep cards and not
    // just the first.
    SetHand(sheep ? std::vector<int>{kPlainCard, card_id::kFirstSheep + 5}
                  : std::vector<int>{kPlainCard});
    app.keep_pow_sub_num = 0;
    EXPECT_EQ(BtlDamageChangeKoukaChk(game, 0, kFoe, 10, attack_type::kSkill, kTestCard, kNoSlot, 0,
                                      false, false),
              damage)
        << a << " " << b << " coins " << coins << " sheep " << sheep;
  }
}

// Each kind of evasion answers one kind of command: attacks only while an enemy acts, kCard by
// btl_kaihi_flg, kSecondCardForm by btl_bkaihi_flg. A card with kPierces gets past both of the
// latter, and items are not evaded in any row.
TEST_F(DamageHelpersTest, WhoEvadesWhichCommand) {
  enum Evades { kNothing, kAttacks, kMagic, kOtherSkills };
  const struct {
    int command;
    Evades evades;
    int target;
    bool enemy_acts;
    int effect_a;
    bool evaded;
  } cases[] = {
      {command_kind::kAttack, kAttacks, 0, true, effect::kNone, true},
      {command_kind::kAttack, kAttacks, 0, false, effect::kNone, false},
      {command_kind::kAttack, kNothing, 0, true, effect::kNone, false},
      {command_kind::kAttack, kMagic, 0, true, effect::kNone, false},
      {command_kind::kCard, kMagic, kFoe, false, effect::kNone, true},
      {command_kind::kCard, kMagic, 0, true, effect::kNone, true},
      {command_kind::kCard, kOtherSkills, kFoe, false, effect::kNone, false},
      {command_kind::kCard, kMagic, kFoe, false, effect::kPierces, false},
      {command_kind::kSecondCardForm, kOtherSkills, kFoe, false, effect::kNone, true},
      {command_kind::kSecondCardForm, kMagic, kFoe, false, effect::kNone, false},
      {command_kind::kSecondCardForm, kOtherSkills, kFoe, false, effect::kPierces, false},
      {command_kind::kItem, kMagic, kFoe, false, effect::kNone, false},
      {command_kind::kItem, kOtherSkills, kFoe, false, effect::kNone, false},
      {command_kind::kItem, kAttacks, kFoe, true, effect::kNone, false},
  };
  for (const auto& [command, evades, target, enemy_acts, effect_a, evaded] : cases) {
    Restart();
    app.sys_save[sys::kEffectsShown] = 1;
    LetAct(enemy_acts ? kFoe + 1 : 1);
    Define(kTestCard, {.a = effect_a});
    app.selectSkillIdx = kTestCard;
    app.btl_com_dat = command;
    if (evades == kAttacks) app.btl_chr_flg[target] |= chr_flg::kEvadesAttacks;
    if (evades == kMagic) app.btl_kaihi_flg[target] = true;
    if (evades == kOtherSkills) app.btl_bkaihi_flg[target] = true;
    // The reference matters: the list is counted again after the call, and a copy would not show
    // what the call added.
    auto& numbers = game.shared_data.efe_buff_data_efe_no;
    const int wanted = target == 0 ? fx::kPartyEvades : fx::kEnemyEvades;
    // Counting before and after leaves out entries that were already in the list, so the
    // difference is what this one call requested.
    const auto shown = std::ranges::count(numbers, wanted);
    EXPECT_EQ(IsBtlKoukaMukou(game, target), evaded)
        << "command " << command << ", evades " << evades << ", target " << target;
    // An evaded attack requests no effect here, while an evaded card requests exactly one, chosen
    // by the side of the target.
    const bool skill = command != command_kind::kAttack;
    EXPECT_EQ(std::ranges::count(numbers, wanted) - shown, evaded && skill ? 1 : 0)
        << "command " << command << ", evades " << evades << ", target " << target;
  }
}

// A defence of -1 is a mark and not a number to subtract. Whatever the attack would have dealt,
// the target takes 1, and neither its shield nor the shield record changes.
TEST_F(DamageHelpersTest, AnImpenetrableTargetTakesOneAndAMissTakesNothing) {
  // The relic and the card's power of 10 would both show in the result if the fixed 1 were worked
  // out like ordinary damage.
  GiveRelicWith(relic::kAttackPower);
  Define(kTestCard, {.power = 10});
  app.selectSkillIdx = kTestCard;
  app.btl_chr_shield[kFoe] = 5;
  const int recorded = app.shiled_dam_num_cnt;
  app.btl_chr_def[kFoe] = -1;
  EXPECT_EQ(BtlBaceDamageGet(game, 0, kFoe, attack_type::kSkill, false, true), 1);
  EXPECT_EQ(BtlBaceDamageGet(game, kFoe + 1, kFoe, attack_type::kNormal, false, true), 1);
  EXPECT_EQ(app.btl_chr_shield[kFoe], 5);
  EXPECT_EQ(app.shiled_dam_num_cnt, recorded);
  EXPECT_EQ(BtlIsNotSkillDamageGet(game, kFoe, 40), 1);
  EXPECT_EQ(BtlIsNotSkillDamageGet(game, kFoe + 1, 40), 40);
  // Zero stays zero for an ordinary target; the 1 above comes from the defence mark and is no
  // general minimum.
  EXPECT_EQ(BtlIsNotSkillDamageGet(game, kFoe + 1, 0), 0);

  app.attack_hit_flg = false;
  // kFoe is still impenetrable at this point, so the 0 shows that a miss is decided ahead of the
  // fixed damage of 1.
  EXPECT_EQ(BtlSkillDamageGet(game, kFoe), 0);
  EXPECT_EQ(BtlSkillDamageGet(game, kFoe + 1), 0);
}

// The three strength fields add up to 4 + 3 + 3 = 10. The skill's power is a percentage of that,
// 300 percent making 30, while the plain blow deals the 10 itself. The shield of 2 is not taken
// off either number.
TEST_F(DamageHelpersTest, AnEnemysForecastIsOfItsSkillOrOfItsBlow) {
  Define(card_id::kFirstEnemySkill, {.power = 300});
  app.selectSkillIdx = card_id::kFirstEnemySkill;
  app.btl_chr_atk[kFoe] = 4;
  app.btl_chr_atk2[kFoe] = 3;
  app.btl_chr_atk3[kFoe] = 3;
  app.btl_chr_shield[0] = 2;
  // This field chooses between the two branches; the selected skill stays set for the second
  // forecast and is ignored there.
  app.btlAction = battle_action::kSkill;
  EXPECT_EQ(GetBtlEmyKeepDamage(game, kFoe), 30);
  app.btlAction = battle_action::kEnemyAttack;
  EXPECT_EQ(GetBtlEmyKeepDamage(game, kFoe), 10);
  EXPECT_EQ(app.btl_chr_shield[0], 2) << "a forecast wears no shield";
}

TEST_F(DamageHelpersTest, DiscardsMultiplyAndAPowerlessBlowCallsARelic) {
  const int relic_damage = GiveRelicWith(relic::kDamageForPowerless);
  // With a relic worth 0 the row that expects relic_damage could not be told from the rows that
  // expect nothing.
  ASSERT_GT(relic_damage, 0);
  const struct {
    int user;
    int a;
    int slot;
    bool real;
    int64_t damage;
    int power_zero;
  } cases[] = {
      {0, effect::kDiscardUnplayableAndKept, kNoSlot, false, 30, 0},
      {0, effect::kDiscardUnplayableAndKept, 0, false, 10, 0},
      {0, effect::kDiscardUnplayableAndKept, kNoSlot, true, 30, 0},
      {0, effect::kWeakerPerHandCard, kNoSlot, true, 0, relic_damage},
      {0, effect::kWeakerPerHandCard, kNoSlot, false, 0, 0},
      {kFoe, effect::kWeakerPerHandCard, kNoSlot, true, 0, 0},
  };
  for (const auto& [user, a, slot, real, damage, power_zero] : cases) {
    Restart();
    // The relic is given again because Restart comes before each row; the call above the table
    // served to learn its amount.
    GiveRelicWith(relic::kDamageForPowerless);
    Define(kTestCard, {.a = a, .param1 = 2});
    SetHand({kPlainCard});
    // Three discards turn 10 into 30 when the card has no slot, while the row with slot 0 stays at
    // 10.
    app.tefuda_discard_num = 3;
    app.keep_tefuda_num = 5;
    app.keep_pow_sub_num = 0;
    app.powerZeroDamage = 0;
    const int target = user == 0 ? kFoe : 1;
    // The weakening effect counts the 5 of keep_tefuda_num and not the single card in hand: 6 - 5
    // * 2 falls below 0 and gives 0, where one card would leave 4. That 0 is what calls the relic,
    // but only for a party member's real blow.
    const int64_t base = a == effect::kWeakerPerHandCard ? 6 : 10;
    EXPECT_EQ(BtlDamageChangeKoukaChk(game, user, target, base, attack_type::kSkill, kTestCard,
                                      slot, 0, false, real),
              damage)
        << "user " << user << ", effect " << a << ", slot " << slot << ", real " << real;
    EXPECT_EQ(app.powerZeroDamage, power_zero)
        << "user " << user << ", effect " << a << ", slot " << slot << ", real " << real;
  }
}

// A tefudaReplaceKeep other than 0 is looked at first, and 0 hands the question to the slot's
// entry in power_replace_tbl. Level 2 at 3 per level adds 6, so an unreplaced 7 becomes 13 while a
// replaced 12 or 9 stays as it is. With keep at 0 and no slot, even the card's own 7 gets no
// bonus.
TEST_F(DamageHelpersTest, AReplacedPowerTakesNoLevelBonus) {
  const struct {
    int keep, in_slot, slot;
    int power;
    int64_t damage;
  } cases[] = {
      {12, 0, kNoSlot, 12, 12},
      {kNoReplacement, 0, kNoSlot, 7, 7 + 2 * 3},
      {0, 9, kNoSlot, 9, 9},
      {0, kNoReplacement, kNoSlot, 7, 7},
      {0, kNoReplacement, 0, 7, 7 + 2 * 3},
      {0, 9, 0, 9, 9},
  };
  for (const auto& [keep, in_slot, slot, power, damage] : cases) {
    Restart();
    Define(kTestCard, {.power = 7, .per_level = 3});
    app.power_replace_flg = true;
    app.tefudaReplaceKeep = keep;
    // BtlSkillIryokuGet is given no slot, so it takes this one to find its entry in the table.
    app.tefudaIdx = 0;
    app.power_replace_tbl[0] = in_slot;
    EXPECT_EQ(BtlSkillIryokuGet(game, kTestCard, 0, 0), power) << keep << " " << in_slot;
    EXPECT_EQ(BtlDamageChangeKoukaChk(game, 0, kFoe, power, attack_type::kSkill, kTestCard, slot, 2,
                                      false, false),
              damage)
        << keep << " " << in_slot << " slot " << slot;
    // Enemy skills keep their own power.
    Define(card_id::kFirstEnemySkill, {.power = 50});
    // The power is 50 percent of the strength of 40 passed in, which gives 20 whatever the
    // replacement fields hold.
    EXPECT_EQ(BtlSkillIryokuGet(game, card_id::kFirstEnemySkill, 40, kFoe), 20);
  }
}

}  // namespace
}  // namespace cathedrion
