#include <vector>

#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"

namespace cathedrion {
namespace {

using OnHitTest = SkillTest;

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
    EXPECT_EQ(app.btl_chr_shield[kFoe], 6 - test.shield);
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
  Hinder({.a = effect::kGrowPoison, .b = effect::kSpreadPoison, .param1 = 50});
  EXPECT_EQ(PoisonOf(kFoe), 9);
  EXPECT_EQ(PoisonOf(kFoe + 2), 9);
}

TEST_F(OnHitTest, ResistanceStopsAFlinchButNotALock) {
  Support({.a = effect::kResistance, .param1 = 1}, 1);
  LetAct(kFoe);
  Hinder({.a = effect::kLockSlot, .b = effect::kLockSlot, .param1 = 2, .param2 = 1}, 1);
  EXPECT_EQ(app.btl_ply_tefuda_card[3], kLockedSlot);
  EXPECT_EQ(app.btl_tefuda_lock_cnt[4], 2);
  EXPECT_EQ(Message(), "手札をロックされた");

  Hinder({.a = effect::kFlinch, .param1 = 2}, 1);
  EXPECT_EQ(CounterOf(game, 1, status_counter::kFlinch), 0);
  Hinder({.a = effect::kFlinch, .param1 = 2}, 1);
  EXPECT_EQ(CounterOf(game, 1, status_counter::kFlinch), 2);
}

TEST_F(OnHitTest, ABindActsOnceHoweverManyItReaches) {
  LetAct(kFoe);
  Hinder({.target = card_target::kSide, .a = effect::kBind, .param1 = 2}, 0);
  EXPECT_EQ(app.btl_sokubaku_cnt, 2);
}

TEST_F(OnHitTest, ADelayMovesTheTurnBack) {
  const int before = app.btl_act_que_time_cnt[kFoe] = 0;
  Hinder({.a = effect::kDelay, .param1 = 50});
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe], before + TurnLength(game) / 2);
  EXPECT_EQ(Message(), "行動順番を遅らせた");
}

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

TEST_F(OnHitTest, GoldMovesWithoutASpread) {
  Hinder({.a = effect::kGainGold, .param1 = 10});
  EXPECT_EQ(Message(), "10ＧＯＬＤ入手した！！");
  Hinder({.a = effect::kLoseRandomGold, .param1 = 7});
  EXPECT_EQ(app.turn_use_gold_num, 7);
  LetAct(kFoe);
  Hinder({.power = 9, .a = effect::kRobParty}, 0);
  EXPECT_EQ(app.steal_gold_num[0], 3);
  EXPECT_EQ(PartyGold(game), 0);
}

TEST_F(OnHitTest, AContractPassesRecoilOn) {
  Hinder({.a = effect::kContract, .b = effect::kRecoil, .param3 = 8});
  EXPECT_EQ(Hp(0), 50);
  EXPECT_EQ(Hp(kFoe), 92);
  EXPECT_EQ(Message(), "効果で受けるダメージを敵に与えた");
}

TEST_F(OnHitTest, ObstaclesStopAtTheLimitAndComeOnce) {
  SetDeck(std::vector<int>(98, kPlainCard));
  Hinder({.a = effect::kObstaclesToGraveyard, .param1 = 4, .param3 = card_mark::kVariantB});
  EXPECT_EQ(Graveyard(game).size(), 2);
  EXPECT_EQ(Message(), "墓地にお邪魔カードを2枚追加された");
  Graveyard(game).Clear();
  Hinder({.a = effect::kObstaclesToDeck, .param1 = 1});
  EXPECT_EQ(Deck(game).size(), 98);
}

TEST_F(OnHitTest, ASweepingCardDrawsOnce) {
  Play({.target = card_target::kSide, .b = effect::kDraw, .param2 = 2});
  EXPECT_EQ(GetTefudaNum(game), 2);
}

}  // namespace
}  // namespace cathedrion
