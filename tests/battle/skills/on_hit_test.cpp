/*
 * Plays single cards and checks what their effects leave behind in stat changes, ailments, turn
 * order, gold, piles and messages. Hinder plays a card from the acting battler, which is party
 * member 0 until LetAct names another, and Support does so for helpful cards. Effect a of a card
 * is resolved before effect b, and several tests rely on that. State carries over from one card to
 * the next within a test, so cases that must not touch each other begin with Restart.
 */
#include <vector>

#include <functional>
#include <string>

#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/enemy/enemy_state.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/turn_start.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "economy/currencies.h"

namespace cathedrion {
namespace {

using OnHitTest = SkillTest;

// Strength and speed are signed sums, so the start is -3 and 2. Weakening by 1 and slowing by 4
// gives -4 and -2. Deepening by 2 adds twice the weakness, -3 - 6 = -9, and the deepest weakness
// is -99; both leave the raised speed alone. Inverting all changes gives 3 and -2, inverting buffs
// turns only the speed. Absorbing clears the weakness and gives the user 3.
TEST_F(OnHitTest, StrengthAndSpeedChanges) {
  struct Case {
    Card card;
    int strength;
    int speed;
    int user_strength;
  };
  // The target starts with weakness 3 and speed up 2.
  const std::vector<Case> cases = {
      {{.a = effect::kWeaken, .b = effect::kSlow, .param1 = 1, .param2 = 4}, -4, -2, 0},
      {{.a = effect::kWeakenAndSlow, .param1 = 2}, -5, 0, 0},
      {{.power = 4, .a = effect::kStrengthBoth, .param1 = 1}, 1, 2, 1},
      {{.a = effect::kInvertChanges}, 3, -2, 0},
      {{.a = effect::kDeepenDowns, .param1 = 2}, -9, 2, 0},
      {{.a = effect::kInvertBuffs}, -3, -2, 0},
      {{.a = effect::kDeepestDowns}, -99, 2, 0},
      {{.a = effect::kAbsorbDowns}, 0, 2, 3},
      {{.a = effect::kSlowAfterChange, .param1 = 5}, -3, 2, 0},
      {{.a = effect::kClearStatuses}, 0, 0, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card.a);
    Restart();
    Inflict(kFoe, param_change::kStrengthDown, 3);
    ChangeParameter(game, kFoe, param_change::kSpeedUp, 2, 0);
    Hinder(test.card);
    EXPECT_EQ(app.btl_chr_add_str[kFoe], test.strength);
    EXPECT_EQ(app.btl_chr_add_agl[kFoe], test.speed);
    EXPECT_EQ(app.btl_chr_add_str[0], test.user_strength);
  }
}

// The foe holds two things to steal, speed 2 and a shield of 6. A param3 of 0 or 1 reaches
// neither, 2 reaches the speed alone, and 10 reaches both.
TEST_F(OnHitTest, BuffsAreStolenAsFarAsTheRollReaches) {
  struct Case {
    int choices;
    int speed;
    int shield;
  };
  for (const Case test : {Case{10, 2, 6}, Case{2, 2, 0}, Case{1, 0, 0}, Case{0, 0, 0}}) {
    Restart();
    ChangeParameter(game, kFoe, param_change::kSpeedUp, 2, 0);
    app.btl_chr_shield[kFoe] = 6;
    Hinder({.a = effect::kStealBuffs, .param1 = 5, .param3 = test.choices});
    EXPECT_EQ(app.btl_chr_add_agl[0], test.speed);
    EXPECT_EQ(app.btl_chr_shield[0], test.shield);
    // The shield is moved, not copied: what the user gains the foe loses.
    EXPECT_EQ(app.btl_chr_shield[kFoe], 6 - test.shield);
    // Only in this case is speed the single thing taken, so the message names nothing else.
    if (test.choices == 2) {
      EXPECT_EQ(Message(), "俊足を奪った");
    }
  }
}

TEST_F(OnHitTest, PoisonGrowsSpreadsAndIsPassedOn) {
  Inflict(0, param_change::kPoison, 6);
  Hinder({.a = effect::kPassAilment});
  EXPECT_EQ(PoisonOf(0), 0);
  EXPECT_EQ(Message(), "猛毒を擦り付けた");
  // Growth comes before the spread: 6 grows by half to 9, and the other enemy receives 9. In the
  // opposite order it would have received 6.
  Hinder({.a = effect::kGrowPoison, .b = effect::kSpreadPoison, .param1 = 50});
  EXPECT_EQ(PoisonOf(kFoe), 9);
  EXPECT_EQ(PoisonOf(kFoe + 2), 9);
}

// A resisted poison lets the card's poison mark through with nothing to count down: the poison
// ends at the foe's next turn end instead of running below zero.
TEST_F(OnHitTest, AnEmptyPoisonLeftByResistanceEndsAtTheTurnEnd) {
  for (const int charges : {1, 2}) {
    SCOPED_TRACE(charges);
    Restart();
    // Resistance consists of a bit and a counter of charges, and both are set by hand to try one
    // and two charges.
    app.btl_chr_flg3[kFoe] |= chr_flg3::kResistance;
    BtlStatusCounterSet(game, kFoe, status_counter::kResistance, charges, charges);
    Hinder({.a = effect::kPoison, .b = effect::kSlowAndPoisonMark, .param1 = 1, .param3 = 2});
    // The bit without a count is the very state this test is about, so there is no use going on
    // without it.
    ASSERT_TRUE(app.btl_chr_stat[kFoe] & ailment::kPoison);
    ASSERT_EQ(PoisonOf(kFoe), 0);
    BtlTurnEndStatCounterUpdate(game, kFoe);
    EXPECT_FALSE(app.btl_chr_stat[kFoe] & ailment::kPoison);
    EXPECT_EQ(PoisonOf(kFoe), 0);
  }
}

TEST_F(OnHitTest, ResistanceStopsAFlinchButNotALock) {
  // A single charge. The lock played next must not use it up, or the first flinch below would
  // land.
  Support({.a = effect::kResistance, .param1 = 1}, 1);
  LetAct(kFoe);
  Hinder({.a = effect::kLockSlot, .b = effect::kLockSlot, .param1 = 2, .param2 = 1}, 1);
  EXPECT_EQ(app.btl_ply_tefuda_card[3], kLockedSlot);
  EXPECT_EQ(app.btl_tefuda_lock_cnt[4], 2);
  EXPECT_EQ(Message(), "手札をロックされた");

  // The first flinch spends the charge and leaves no counter; the same card played again finds no
  // resistance and sets 2.
  Hinder({.a = effect::kFlinch, .param1 = 2}, 1);
  EXPECT_EQ(CounterOf(game, 1, status_counter::kFlinch), 0);
  Hinder({.a = effect::kFlinch, .param1 = 2}, 1);
  EXPECT_EQ(CounterOf(game, 1, status_counter::kFlinch), 2);
}

// The card reaches the whole side, but the bind belongs to the party as one. Applied for each of
// three members it would come to 6.
TEST_F(OnHitTest, ABindActsOnceHoweverManyItReaches) {
  LetAct(kFoe);
  Hinder({.target = card_target::kSide, .a = effect::kBind, .param1 = 2}, 0);
  EXPECT_EQ(app.btl_sokubaku_cnt, 2);
}

TEST_F(OnHitTest, ADelayMovesTheTurnBack) {
  // The queue time is set to 0 first, so that the delay of 50 percent reads as exactly half a turn
  // length.
  const int before = app.btl_act_que_time_cnt[kFoe] = 0;
  Hinder({.a = effect::kDelay, .param1 = 50});
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], before + TurnLength(game) / 2);
  EXPECT_EQ(Message(), "行動順番を遅らせた");
}

// The limit is half of 100 and includes it: 51 survives untouched, 50 is knocked out. After the
// knock-out the fire of effect b must not be set.
TEST_F(OnHitTest, AKnockOutSkipsTheSecondEffect) {
  const Card card = {.a = effect::kKnockOutAtHalf, .b = effect::kFire};
  SetHp(kFoe, 51);
  Hinder(card);
  EXPECT_EQ(Hp(kFoe), 51);

  Restart();
  SetHp(kFoe, 50);
  Hinder(card);
  EXPECT_EQ(Hp(kFoe), 0);
  EXPECT_FALSE(app.use_skill_fire);
  EXPECT_EQ(Message(), "即死効果が発動した");
}

// The three cards build on each other: 10 gained, 7 lost, 3 left. With param3 at 0 the amounts are
// exact.
TEST_F(OnHitTest, GoldMovesWithoutASpread) {
  Hinder({.a = effect::kGainGold, .param1 = 10});
  EXPECT_EQ(Message(), "10ＧＯＬＤ入手した！！");
  Hinder({.a = effect::kLoseRandomGold, .param1 = 7});
  EXPECT_EQ(app.turn_use_gold_num, 7);
  LetAct(kFoe);
  // The robbery asks for 9 but the party holds 3, so 3 is taken and the gold ends at 0, not below.
  Hinder({.power = 9, .a = effect::kRobParty}, 0);
  EXPECT_EQ(app.steal_gold_num[0], 3);
  EXPECT_EQ(PartyGold(game), 0);
}

// The recoil of 8 would strike the user, but the contract in effect a is already in force when
// effect b comes. The user keeps 50 and the foe falls from 100 to 92.
TEST_F(OnHitTest, AContractPassesRecoilOn) {
  Hinder({.a = effect::kContract, .b = effect::kRecoil, .param3 = 8});
  EXPECT_EQ(Hp(0), 50);
  EXPECT_EQ(Hp(kFoe), 92);
  EXPECT_EQ(Message(), "効果で受けるダメージを敵に与えた");
}

TEST_F(OnHitTest, ObstaclesStopAtTheLimitAndComeOnce) {
  // With 98 cards in the deck only 2 of the 4 obstacles find room, so deck and graveyard together
  // stop at 100.
  SetDeck(std::vector<int>(98, kPlainCard));
  Hinder({.a = effect::kObstaclesToGraveyard, .param1 = 4, .param3 = card_mark::kVariantB});
  EXPECT_EQ(Graveyard(game).size(), 2);
  EXPECT_EQ(Message(), "墓地にお邪魔カードを2枚追加された");
  // Emptying the graveyard makes room again, so the deck staying at 98 shows that obstacles come
  // only once, not that the limit held them back.
  Graveyard(game).Clear();
  Hinder({.a = effect::kObstaclesToDeck, .param1 = 1});
  EXPECT_EQ(Deck(game).size(), 98);
}

// Neither a later turn nor another enemy brings more; the next battle can.
TEST_F(OnHitTest, ObstaclesComeOnceInABattle) {
  // Ten cards are far below the limit, so a card that adds nothing can only have been stopped by
  // the rule of once in a battle.
  SetDeck(std::vector<int>(10, kPlainCard));
  LetAct(kFoe);
  Hinder({.a = effect::kObstaclesToDeck, .param1 = 2}, 0);
  ASSERT_EQ(Deck(game).size(), 12);
  BtlInitEveryTurn(game);
  Hinder({.a = effect::kObstaclesToDeck, .param1 = 2}, 0);
  EXPECT_EQ(Deck(game).size(), 12) << "a second turn of the same enemy";
  LetAct(kFoe + 1);
  BtlInitEveryTurn(game);
  Hinder({.a = effect::kObstaclesToGraveyard, .param1 = 3}, 0);
  EXPECT_EQ(Graveyard(game).size(), 0) << "another enemy";

  // A new battle has to be started to lift that rule, since a new turn does not. The deck is then
  // laid out again so that 10 + 2 can be counted.
  StartBattle({{}, {}, {}}, std::vector<Foe>(3, {.hp = 100}));
  RunToCommand();
  SetDeck(std::vector<int>(10, kPlainCard));
  LetAct(kFoe);
  Hinder({.a = effect::kObstaclesToDeck, .param1 = 2}, 0);
  EXPECT_EQ(Deck(game).size(), 12) << "the next battle";
}

// Drawing happens once for the card, not once for each enemy reached, which would draw more than
// the 2 expected.
TEST_F(OnHitTest, ASweepingCardDrawsOnce) {
  Play({.target = card_target::kSide, .b = effect::kDraw, .param2 = 2});
  EXPECT_EQ(GetTefudaNum(game), 2);
}

// Each case starts from the set-up battle, prepares it, plays one card at the first enemy and then
// reads the last message and one number.
TEST_F(OnHitTest, EachKindSaysWhatItDid) {
  struct Case {
    Card card;
    std::function<void()> prepare;
    std::string message;  // the name of the enemy, or of the user, stands before a leading "は"
    std::function<int()> number;
    int expected;
  };
  // The amounts differ on purpose for the cases that read strength * 10 + speed: 32 stands for 3
  // and 2, -32 for both inverted, and swapped values would show as 23.
  const auto raise_both = [&] {
    ChangeParameter(game, kFoe, param_change::kStrengthUp, 3, 0);
    ChangeParameter(game, kFoe, param_change::kSpeedUp, 2, 0);
  };
  const auto give_gold = [&] { hen_gold_add(game, 20); };
  // Each number packs what a case must prove. The recoil of 4 takes the user from 50 to 46. Poison
  // 70 would grow by half to 105 and stops at 99. Of 41 HP half, rounded down to 20, is held back
  // and 21 stays, read as 2120. A random loss is reduced to 1 when it lies between 5 and 10.
  const std::vector<Case> cases = {
      {{.power = 1, .a = effect::kBribeWeaken, .param1 = 1, .param2 = 5},
       give_gold,
       "5ＧＯＬＤ失った",
       [&] { return app.turn_use_gold_num; },
       5},
      {{.power = 4, .a = effect::kWeakenWithRecoil, .param1 = 1},
       [] {},
       "は反動でダメージを受けた",
       [&] { return Hp(0); },
       46},
      {{.a = effect::kDispel, .param3 = card_mark::kVariantB},
       [&] {
         // The shield is there to survive: with kVariantB only strength and speed are removed,
         // while the same effect without the mark takes the shield as well.
         raise_both();
         app.btl_chr_shield[kFoe] = 4;
       },
       "剛力・俊足が解除された",
       [&] { return app.btl_chr_shield[kFoe]; },
       4},
      {{.a = effect::kDispel},
       [&] { app.btl_chr_shield[kFoe] = 4; },
       "ステータスアップ効果解除！",
       [&] { return app.btl_chr_shield[kFoe]; },
       0},
      // Every step of the removal counts, held or not: five steps reach column 8 and pay mana.
      {{.power = 5, .a = effect::kDispel, .param1 = 2, .param3 = card_mark::kVariantA},
       [] {},
       "ステータスアップ効果解除！",
       [&] { return app.btl_ply_mana[0]; },
       3 + 2},
      {{.power = 6, .a = effect::kDispel, .param1 = 2, .param3 = card_mark::kVariantA},
       [] {},
       "ステータスアップ効果解除！",
       [&] { return app.btl_ply_mana[0]; },
       3},
      // Weakness shares might's delta and counter, and the removal leaves it alone.
      {{.a = effect::kDispel, .param3 = card_mark::kVariantB},
       [&] { Inflict(kFoe, param_change::kStrengthDown, 3); },
       "剛力・俊足が解除された",
       [&] {
         // The last digit tells whether the counter still runs. Weakness left alone reads -29; a
         // lost counter would read -30.
         const bool counted = CounterOf(game, kFoe, status_counter::kStrength) > 0;
         return app.btl_chr_add_str[kFoe] * 10 + (counted ? 1 : 0);
       },
       -3 * 10 + 1},
      {{.a = effect::kDevour},
       raise_both,
       "剛力・俊足を奪われた",
       [&] { return app.btl_chr_add_str[0] * 10 + app.btl_chr_add_agl[0]; },
       32},
      {{.a = effect::kDevour},
       [&] { ChangeParameter(game, kFoe, param_change::kSpeedUp, 2, 0); },
       "俊足を奪われた",
       [&] { return app.btl_chr_add_agl[0]; },
       2},
      {{.a = effect::kPanic, .param1 = 2},
       [] {},
       "は手札のカードコストが０～４になる効果を付与された",
       [&] { return CounterOf(game, kFoe, status_counter::kPanic); },
       2},
      {{.a = effect::kCapture, .param1 = 5},
       [] {},
       "は捕縛効果を付与された",
       [&] { return app.turn_init_dam_num[kFoe]; },
       5},
      {{.a = effect::kStealGold, .param1 = 100},
       [] {},
       "ＧＯＬＤを少し奪った！！",
       [&] { return app.emy_steal_gold_flg[0] ? 1 : 0; },
       1},
      {{.a = effect::kLoseRandomGold, .param1 = 10, .param3 = 6},
       give_gold,
       "ＧＯＬＤを失った",
       [&] { return app.skill_use_gold_num >= 5 && app.skill_use_gold_num <= 10 ? 1 : 0; },
       1},
      {{.a = effect::kHastenNeighbours, .param1 = 50},
       [&] { app.btl_act_que_time_cnt[1] = TurnLength(game); },
       "行動順番が早くなった！",
       [&] { return app.btl_act_que_time_cnt[1]; },
       TurnLength(game) - TurnLength(game) * 50 / 100},
      {{.a = effect::kGrowPoison, .param1 = 50},
       [&] { Inflict(kFoe, param_change::kPoison, 70); },
       {},
       [&] { return PoisonOf(kFoe); },
       99},
      {{.a = effect::kHoldBackHp, .param1 = 50},
       [&] { SetHp(kFoe, 41); },
       {},
       [&] { return Hp(kFoe) * 100 + app.btl_chr_hp_half_keep[kFoe]; },
       21 * 100 + 20},
      {{.a = effect::kInvertBuffs},
       raise_both,
       {},
       [&] { return app.btl_chr_add_str[kFoe] * 10 + app.btl_chr_add_agl[kFoe]; },
       -32},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card.a);
    // The order matters: a restart after prepare would undo it, and a log left from the case
    // before could satisfy the message check.
    Restart();
    app.btl_msg_log_tbl[0].clear();
    test.prepare();
    Hinder(test.card);
    // An empty message means that the case checks only its number.
    if (!test.message.empty()) {
      EXPECT_TRUE(Message().ends_with(test.message)) << Message();
    }
    EXPECT_EQ(test.number(), test.expected);
  }
}

// The shield is param1 plus the damage the enemy plans. A plain attack of 7 gives 10; an attacking
// skill of two hits gives 3 + 2 * 7 = 17; a supporting skill adds nothing and leaves 3. With no
// action planned there is no shield at all, not even the 3.
TEST_F(OnHitTest, AShieldAnswersWhatTheEnemyPlans) {
  struct Case {
    int action;
    int skill_kind;
    int shield;
  };
  for (const Case test : {Case{battle_action::kEnemyAttack, card_kind::kAttack, 7 + 3},
                          Case{battle_action::kSkill, card_kind::kSupport, 3},
                          Case{battle_action::kSkill, card_kind::kAttack, 3 + 2 * 7},
                          Case{0, card_kind::kAttack, 0}}) {
    Restart();
    // The two hits count only when the plan is a skill; the plain attack ignores this card.
    Define(kOtherCard, {.kind = test.skill_kind, .hits = 2});
    auto& plan = app.btl_emy_act_keep[0];
    plan[enemy_plan::kAction] = test.action;
    plan[enemy_plan::kSkill] = kOtherCard;
    plan[enemy_plan::kDamage] = 7;
    Hinder({.a = effect::kShieldFromPlan, .param1 = 3});
    EXPECT_EQ(app.btl_chr_shield[0], test.shield) << test.action << " " << test.skill_kind;
  }
}

TEST_F(OnHitTest, OncePerTurnKindsAndCapsHoldWhenPlayedAgain) {
  // Three uses of 10 would come to 30, but the gathered percentage stops at 20. The speed gained
  // is taken from the base value, so a base of 30 would give 6.
  for (int use = 0; use < 3; ++use) Hinder({.a = effect::kGatherSpeed, .param1 = 10});
  EXPECT_EQ(app.AglPerUpCnt, 20);
  EXPECT_EQ(app.btl_chr_agl2[0], 20 * app.btl_chr_agl[0] / 100);

  app.btl_act_que_time_cnt[1] = TurnLength(game);
  Hinder({.a = effect::kHastenNeighbours, .param1 = 50});
  const int hastened = app.btl_act_que_time_cnt[1];
  EXPECT_LT(hastened, TurnLength(game));
  // No new turn has begun since the first use, so the same card must leave the neighbour's time as
  // it is.
  Hinder({.a = effect::kHastenNeighbours, .param1 = 50});
  EXPECT_EQ(app.btl_act_que_time_cnt[1], hastened);

  Restart();
  Inflict(kFoe, param_change::kStrengthDown, 3);
  // With this bit already on the foe the effect passes it over, and the weakness stays at -3
  // instead of falling to -99.
  app.btl_chr_flg3[kFoe] |= chr_flg3::kMark27;
  Hinder({.a = effect::kDeepestDowns});
  EXPECT_EQ(app.btl_chr_add_str[kFoe], -3);

  Restart();
  // The card's target has no poison of its own, so the spread hands on a count of 0. It replaces
  // the 5 of the second enemy, and both neighbours carry the poison bit while the target does not.
  Inflict(kFoe + 1, param_change::kPoison, 5);
  Hinder({.a = effect::kSpreadPoison});
  EXPECT_EQ(PoisonOf(kFoe + 1), 0);
  EXPECT_TRUE(app.btl_chr_stat[kFoe + 1] & ailment::kPoison);
  EXPECT_TRUE(app.btl_chr_stat[kFoe + 2] & ailment::kPoison);
  EXPECT_FALSE(app.btl_chr_stat[kFoe] & ailment::kPoison);
}

}  // namespace
}  // namespace cathedrion
