/*
 * Tests damage from the played card to the hit points that remain. Play runs a whole action,
 * QueueAmount returns the signed amount left after protections and relics, and BtlDamageCommit
 * applies what is queued. Many expectations rest on the fixture's starting values of 50 hit points
 * for a party member and 100 for an enemy. Relic tests take the expected amount from
 * GiveRelicWith, and tests that loop over cases set up their state again after Restart.
 */
#include <functional>
#include <utility>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/turn_start.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "economy/achievements.h"
#include "labyrinth/run/run_start.h"
#include "shell/packed_values.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using DamageTest = SkillTest;

TEST_F(DamageTest, AdditionsComeBeforePercentsAndStrengthAfter) {
  app.skl_combo_num = 3;
  app.next_dam_up_per = 50;
  app.btl_chr_flg2[0] |= chr_flg2::kNextAttackUp;
  app.btl_chr_add_str[0] = 1;
  app.btl_chr_shield[kFoe] = 5;
  Play({.power = 10, .a = effect::kPowerPerComboHit, .param1 = 2});
  // The combo makes 10 + 6 = 16, half as much again is 24, strength makes 25 and the shield takes
  // 5, so 20 get through. Raising the 10 before adding the 6 would give 17.
  EXPECT_EQ(Hp(kFoe), 100 - ((10 + 3 * 2) * 150 / 100 + 1 - 5));
  EXPECT_EQ(app.btl_chr_shield[kFoe], 0);
}

// All cases start from power 10 and a user with 20 of 50 hit points and a shield of 3. So
// kPowerByHp gives 10 * 20 / 50 = 4, and kPowerFromGold with 250 gold and param1 100 adds 2. Two
// downs at 3 each add 6, and ten deck cards at 2 each push the result below 0, where it stops. The
// limit of kPowerAtLowHp is inclusive: 20 hit points meet a param3 of 20 but not 19.
TEST_F(DamageTest, EffectsThatChangeTheDamage) {
  struct Case {
    Card card;
    int damage;
  };
  const std::vector<Case> cases = {
      {{.a = effect::kPowerByHp}, 4},
      {{.a = effect::kPowerByLostHp}, 16},
      {{.a = effect::kPowerOnOneTarget, .param3 = 7}, 7},
      {{.a = effect::kAddUserHp}, 30},
      {{.a = effect::kAddLostHp}, 40},
      {{.a = effect::kAddShield}, 13},
      {{.a = effect::kPowerFromGold, .param1 = 100}, 12},
      {{.a = effect::kPowerFromGold}, 10},
      {{.a = effect::kWeakerPerDeckCard, .param1 = 2}, 0},
      {{.a = effect::kDamageByLostHp, .param1 = 100}, 16},
      {{.a = effect::kPowerAtLowHp, .param1 = 50, .param3 = 20}, 15},
      {{.a = effect::kPowerAtLowHp, .param1 = 50, .param3 = 19}, 10},
      {{.a = effect::kPowerFromDowns, .param1 = 3}, 16},
      {{.a = effect::kAddTargetPoison}, 14},
      {{.a = effect::kPowerAgainstAiling, .param1 = 6}, 16},
      // A condition that fails ends the search here, and passes it on there.
      {{.a = effect::kPowerAtCombo, .b = effect::kPowerPerLightSlash, .param1 = 5, .param3 = 1},
       10},
      {{.a = effect::kPowerAfterHpSpent, .b = effect::kAddUserHp, .param1 = 5}, 30}};
  // The case is copied and not bound by reference, because the loop writes the power into the
  // card.
  for (auto [card, damage] : cases) {
    SCOPED_TRACE(card.a);
    Restart();
    // The hit points, deck, gold and ailments are set for every case, including those that ignore
    // them, so an effect that read the wrong one would show in its number.
    SetHp(0, 20);
    app.btl_chr_shield[0] = 3;
    SetDeck(std::vector<int>(10, card_id::kLightSlash));
    sint_set(app.scr_hensu, var::kGold, 250);
    Inflict(kFoe, param_change::kStrengthDown, 2);
    Inflict(kFoe, param_change::kPoison, 4);
    card.power = 10;
    Play(card);
    EXPECT_EQ(100 - Hp(kFoe), damage);
  }
}

TEST_F(DamageTest, AnEnemySkillDealsAPercentOfItsStrength) {
  LetAct(kFoe);
  Play({.power = 300}, 0, card_id::kFirstEnemySkill);
  EXPECT_EQ(Hp(0), 35);
}

TEST_F(DamageTest, AForecastChangesNothingAndDamageIsCapped) {
  app.btl_chr_shield[kFoe] = 5;
  // The result is the cap itself and not the cap less 5, so a forecast leaves the shield out of
  // the sum as well as unworn.
  EXPECT_EQ(BtlDamageChangeKoukaChk(game, 0, kFoe, 5'000'000'000, attack_type::kSkill, kPlainCard,
                                    0, 0, false, false),
            kMaxDamage);
  EXPECT_EQ(app.btl_chr_shield[kFoe], 5);
  EXPECT_EQ(QueueAmount(game, kFoe, -2'000'000'000, damage_kind::kPlain, 0), -kMaxDamage);
  // Two billion is above the cap but still fits in 32 bits; the kind alone lets it through.
  EXPECT_EQ(QueueAmount(game, kFoe, -2'000'000'000, damage_kind::kUncapped, 0), -2'000'000'000);
}

TEST_F(DamageTest, AnUncappedHitPastTheIntegerRangeStillCountsAsTheHeaviest) {
  // Cut to 32 bits, three billion would change sign and five billion would shrink to 705,032,704.
  // All three hits must instead fill the record to its maximum.
  for (const int64_t hit : {2'000'000'000LL, 3'000'000'000LL, 5'000'000'000LL}) {
    SCOPED_TRACE(hit);
    // There is no Restart in this loop, so without the reset the first hit's maximum would make
    // the later checks pass by themselves.
    app.scr_hensu[var::kAchievementProgress + mission::kHeaviestHit] = 0;
    BtlDamageReqCtrl(game, kFoe, -hit, damage_kind::kUncapped, kDamageNumberFrames, 0);
    EXPECT_EQ(GetJissekiData(game, mission::kHeaviestHit),
              GetJissekiDataMax(mission::kHeaviestHit));
  }
}

TEST_F(DamageTest, ProtectionsAndReactions) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int effect;
    int taken;
    int returned;
  };
  // The mark and its counter go together. With one charge the hit uses it up, which is why the
  // mark is gone when the loop checks it.
  const auto reflect = [&] {
    app.btl_chr_flg[kFoe] |= chr_flg::kReflect;
    SetCounter(game, kFoe, status_counter::kReflect, 1);
  };
  const auto invulnerable = [&] { app.btl_chr_flg[kFoe] |= chr_flg::kInvulnerable; };
  const auto nullify = [&] { app.btl_chr_flg3[kFoe] |= chr_flg3::kNullify; };
  // The two numbers are what the enemy loses and what comes back to the attacker. Piercing beats
  // invulnerability but not reflection. With nullify and reflection together the 20 becomes 1
  // first and that 1 is returned, while a barrier returns its fixed 7 although the enemy takes the
  // full 20.
  const std::vector<Case> cases = {
      {"invulnerable", invulnerable, effect::kNone, 0, 0},
      {"pierced", invulnerable, effect::kPierces, 20, 0},
      {"nullified", nullify, effect::kNone, 1, 0},
      {"reflected", reflect, effect::kPierces, 0, 20},
      {"reduced first",
       [&] {
         nullify();
         reflect();
       },
       effect::kNone, 0, 1},
      {"impenetrable", [&] { app.btl_chr_def[kFoe] = kImpenetrable; }, effect::kNone, 1, 0},
      {"thorns",
       [&] {
         app.monster_dat_tbl[0][monster_column::kTraits] = monster_trait::kThorns;
         // The attacker's shield of 3 would absorb the 1 from the thorns; the hit point is lost
         // all the same, so thorns go past shields.
         app.btl_chr_shield[0] = 3;
       },
       effect::kNone, 20, 1},
      {"barrier",
       [&] {
         app.btl_chr_flg3[kFoe] |= chr_flg3::kBarrier;
         app.kotei_hansya_num[kFoe] = 7;
       },
       effect::kNone, 20, 7}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    // The arrangement has to follow Restart, which would otherwise undo it.
    test.arrange();
    Play({.power = 20, .a = test.effect});
    EXPECT_EQ(100 - Hp(kFoe), test.taken);
    EXPECT_EQ(50 - Hp(0), test.returned);
    EXPECT_FALSE(app.btl_chr_flg[kFoe] & chr_flg::kReflect);
  }
}

// A reflection without a charge left ends with the hit it answers instead of counting on below 0.
TEST_F(DamageTest, AReflectionEndsWithItsLastCharge) {
  for (const auto& [charges, still_reflects] : {std::pair{0, false}, {1, false}, {2, true}}) {
    SCOPED_TRACE(charges);
    Restart();
    app.btl_chr_flg[kFoe] |= chr_flg::kReflect;
    SetCounter(game, kFoe, status_counter::kReflect, charges);
    // The hit is turned away in all three cases, even with no charge left; the count decides only
    // whether the mark outlasts it.
    EXPECT_EQ(QueueAmount(game, kFoe, -10, damage_kind::kPlain, 0), 0);
    EXPECT_EQ((app.btl_chr_flg[kFoe] & chr_flg::kReflect) != 0, still_reflects);
  }
}

// Both relics answer once in a run, through every battle of it, and again in the next run.
TEST_F(DamageTest, TheFirstHitOfARunIsBlocked) {
  GiveRelicWith(relic::kFirstHitBlocked);
  EXPECT_EQ(QueueAmount(game, 0, -9, damage_kind::kPlain, 0), 0);
  EXPECT_EQ(QueueAmount(game, 0, -9, damage_kind::kPlain, 0), -9);
  StartBattle();
  EXPECT_EQ(QueueAmount(game, 0, -9, damage_kind::kPlain, 0), -9) << "a later battle";
  ResetRun(game);
  GiveRelicWith(relic::kFirstHitBlocked);
  StartBattle();
  EXPECT_EQ(QueueAmount(game, 0, -9, damage_kind::kPlain, 0), 0) << "the next run";
}

TEST_F(DamageTest, TheShieldOfAFallTooLowComesOnceInARun) {
  const int shield = GiveRelicWith(relic::kShieldAtLowHp);
  // A relic worth 0 would make the checks for a shield and for no shield the same.
  ASSERT_GT(shield, 0);
  const auto shield_after_deep_hit = [&] {
    const int before = app.btl_chr_shield[1];
    QueueAmount(game, 1, -45, damage_kind::kPlain, 0);
    // Measuring the gain keeps a shield that is still up from an earlier hit out of the
    // comparison.
    return app.btl_chr_shield[1] - before;
  };
  EXPECT_EQ(shield_after_deep_hit(), shield);
  BtlInitEveryTurn(game);
  EXPECT_EQ(shield_after_deep_hit(), 0) << "a later turn";
  StartBattle({{}, {}, {}}, {{}});
  EXPECT_EQ(shield_after_deep_hit(), 0) << "the next battle";
  ResetRun(game);
  GiveRelicWith(relic::kShieldAtLowHp);
  StartBattle({{}, {}, {}}, {{}});
  EXPECT_EQ(shield_after_deep_hit(), shield) << "the next run";
}

TEST_F(DamageTest, APlateInHandCoversOnlyTheFront) {
  Define(kOtherCard, {.a = effect::kSubstitutePlate, .param1 = 1});
  SetHand({kOtherCard});
  // The member behind is hit first, and the plate must still be in hand afterwards to cover the
  // front.
  EXPECT_EQ(QueueAmount(game, 1, -30, damage_kind::kPlain, 0), -30);
  EXPECT_EQ(QueueAmount(game, 0, -30, damage_kind::kPlain, 0), -1);
}

// A hit of 80 on 50 hit points is deadly. The relic needs its whole price: one gold less and the
// member falls. The immortal mark and the kinds kStatus and kSparing leave 1 hit point without any
// gold, and kAp does not touch hit points at all.
TEST_F(DamageTest, WhatSurvivesADeadlyHit) {
  const int price = GiveRelicWith(relic::kGoldAvertsFall);
  struct Case {
    int kind;
    bool immortal;
    int gold;
    int hp;
  };
  for (const Case test :
       {Case{damage_kind::kPlain, false, price - 1, 0}, Case{damage_kind::kPlain, false, price, 1},
        Case{damage_kind::kPlain, true, 0, 1}, Case{damage_kind::kStatus, false, 0, 1},
        Case{damage_kind::kSparing, false, 0, 1}, Case{damage_kind::kAp, false, 0, 50}}) {
    Restart();
    GiveRelicWith(relic::kGoldAvertsFall);
    app.TurnHusiFlg[1] = test.immortal;
    sint_set(app.scr_hensu, var::kGold, test.gold);
    QueueAmount(game, 1, -80, test.kind, 0);
    BtlDamageCommit(game, false);
    EXPECT_EQ(Hp(1), test.hp) << test.kind;
    // The commit empties the queue in every case, also when the member falls.
    EXPECT_EQ(app.dam_req_idx_max, 0);
  }
}

// The damage numbers show the user of a substitute standing at 1 HP after a deadly blow, and the
// commit leaves it so.
TEST_F(DamageTest, ASubstituteKeepsItsUserStandingAtOneHp) {
  LetAct(kFoe);
  Support({.a = effect::kSubstitute}, kFoe);
  ASSERT_TRUE(app.isMigawariUse);
  // The second blow meets a battler already at 1, where a rule that works only from higher hit
  // points would fail.
  for (int blow = 0; blow < 2; ++blow) {
    QueueAmount(game, kFoe, -9999, damage_kind::kPlain, 0);
    BtlDamageCommit(game, false);
    EXPECT_EQ(Hp(kFoe), 1);
    EXPECT_EQ(app.btl_chr_hp_write[kFoe], 1);
  }
  QueueAmount(game, 1, -9999, damage_kind::kPlain, 0);
  BtlDamageCommit(game, false);
  EXPECT_EQ(Hp(1), 0) << "only its user";
}

TEST_F(DamageTest, FullListsDropWhatComesLater) {
  // Nothing is committed in between, so the rows pile up. The last five must be dropped without
  // moving either count past the end of its list.
  for (int hit = 0; hit < kDamageRows + 5; ++hit) DealEffectDamage(game, kFoe, 1, 0);
  EXPECT_EQ(app.dam_req_idx_max, kDamageRows);
  EXPECT_EQ(app.shiled_dam_num_cnt, kDamageRows);
}

TEST_F(DamageTest, ManaStaysInRangeAndNotesWhatWasMissing) {
  Define(kTestCard, {.a = effect::kPayWithHp});
  app.started_use.card = kTestCard;
  BtlManaAdd(game, 0, -5, true);
  EXPECT_EQ(app.btl_ply_mana[0], 0);
  // The member has 3 mana here: paying 5 stops at 0 and the missing 2 are noted. Adding 140 stops
  // at 99.
  EXPECT_EQ(app.lack_cost, 2);
  GiveMana(game, 0, 140);
  EXPECT_EQ(app.btl_ply_mana[0], 99);
}

TEST_F(DamageTest, HpSpentOnCardsFiresARelicForEveryTen) {
  const int strike = GiveRelicWith(relic::kDamageFromHpSpent);
  // The 7 spent before and the 15 spent now make 22, which is two full tens: the relic strikes
  // twice and 2 are carried on to the next card.
  app.btl_chr_self_dam_total = 7;
  BtlCardSelfDamage(game, 0, 15, 0, damage_kind::kCounter, kPlainCard, true);
  BtlDamageCommit(game, false);
  EXPECT_EQ(Hp(0), 35);
  EXPECT_EQ(Hp(kFoe + 2), 100 - 2 * strike);
  EXPECT_EQ(app.btl_chr_self_dam_total, 2);
}

// Ups and downs share one signed value, so -5 and +3 leave -2, still a speed down with a counter
// of 2. The return value tells whether anything changed: +120 is cut to 99 and reports true, while
// one more at the limit reports false.
TEST_F(DamageTest, ParameterChangesCrossZeroAndStopAtTheLimit) {
  ChangeParameter(game, 0, param_change::kSpeedDown, -5, 0);
  ChangeParameter(game, 0, param_change::kSpeedUp, 3, 0);
  EXPECT_EQ(app.btl_chr_add_agl[0], -2);
  EXPECT_EQ(app.btl_chr_stat[0], ailment::kSpeedDown);
  EXPECT_EQ(CounterOf(game, 0, status_counter::kSpeed), 2);
  EXPECT_TRUE(ChangeParameter(game, 1, param_change::kStrengthUp, 120, 0));
  EXPECT_FALSE(ChangeParameter(game, 1, param_change::kStrengthUp, 1, 0));
  EXPECT_EQ(app.btl_chr_add_str[1], 99);
}

}  // namespace
}  // namespace cathedrion
