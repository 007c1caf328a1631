/*
 * Drives cards, thefts and normal attacks through the battle state and checks whom they reach,
 * what they deal and when the action ends. Targets are gathered first, by BtlTargetReset and then
 * a Set call, and the action works on that list. A strike only queues its damage; HP changes when
 * the queue is committed. Party members are numbered from 0 and enemies from kFoe, while areas
 * have a numbering of their own. Tests with several cases mostly call Restart between them, so
 * that HP and counters don't carry over.
 */
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/item_tables.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/skills/action/multi_hit.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/steal.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using ActionTest = SkillTest;

TEST_F(ActionTest, RangesReachTheirBattlersInOrder) {
  struct Case {
    int range;
    int area;
    std::vector<int> targets;
  };
  // Areas are not battler numbers: area 8 holds battler 7 and area 9 holds nobody, so aiming there
  // gives an empty list. The order is part of the result: kNeighbours puts the battler aimed at
  // (7) before those beside it (6 and 8).
  const std::vector<Case> cases = {{card_target::kOne, 8, {7}},
                                   {card_target::kOne, 9, {}},
                                   {card_target::kFrontAndMiddle, 6, {6, 7}},
                                   {card_target::kNeighbours, 8, {7, 6, 8}},
                                   {card_target::kSide, 0, {0, 1, 2}},
                                   {card_target::kEverybody, 6, {0, 1, 2, 6, 7, 8}}};
  for (const Case& test : cases) {
    BtlTargetReset(game);
    BtlTargetSetRange(game, test.area, test.range, false);
    EXPECT_EQ(TargetsOfAction(game), test.targets) << test.range;
  }
}

// The relic turns a card aimed at a fallen enemy to the foremost living one; an area where
// nobody stands still gives no target.
TEST_F(ActionTest, TheFrontOnlyRelicTurnsAFallenEnemyIntoTheFirstLivingOne) {
  GiveRelicWith(relic::kFrontTargetOnly);
  app.btl_chr_hp[kFoe] = 0;
  // Area 10 holds a living enemy, which stays the target although it isn't the foremost. Only the
  // aim at area 6, where kFoe has fallen, moves on to kFoe + 1.
  for (const auto& [area, targets] :
       {std::pair{10, std::vector<int>{kFoe + 2}}, {6, {kFoe + 1}}, {9, {}}}) {
    BtlTargetReset(game);
    BtlTargetSetRange(game, area, card_target::kOne, false);
    EXPECT_EQ(TargetsOfAction(game), targets) << area;
  }
}

TEST_F(ActionTest, ACardFailsWithoutATargetOrWithoutItsMana) {
  // Everybody is alive here, so a reviving card finds nobody to act on.
  Support({.a = effect::kRevive});
  EXPECT_TRUE(app.isSkillActionMiss);
  EXPECT_EQ(Message(1), "対象が見つかりませんでした・・・");

  Restart();
  // Here an enemy is there to be hit, but no mana is kept for a card whose hits come from mana, so
  // it fails and kFoe keeps its full 100 HP.
  app.keep_mana = 0;
  Play({.power = 9, .a = effect::kHitsPerMana});
  EXPECT_EQ(Hp(kFoe), 100);
  EXPECT_TRUE(Message().ends_with("の発動に失敗した"));
}

TEST_F(ActionTest, EveryHitDealsDamageButEffectsActOncePerTarget) {
  Play({.kind = card_kind::kHits,
        .target = card_target::kSide,
        .hits = 3,
        .power = 4,
        .a = effect::kPoison,
        .param3 = 2});
  // Three hits on each of three enemies make 9 for the combo. The middle enemy loses 3 * 4 = 12 of
  // its 100 HP, yet its poison is 2 and not 6, because the effect acts once per target.
  EXPECT_EQ(app.skl_combo_num, 9);
  EXPECT_EQ(Hp(kFoe + 1), 88);
  EXPECT_EQ(PoisonOf(kFoe + 1), 2);

  Restart();
  Play({.kind = card_kind::kRandomHits, .target = card_target::kSide, .hits = 5, .power = 4});
  // Which enemy each random hit strikes isn't known, so only the sum is checked: 300 - 5 * 4 =
  // 280.
  EXPECT_EQ(Hp(kFoe) + Hp(kFoe + 1) + Hp(kFoe + 2), 280);
}

// With nobody left to strike the hits still run their count and time the action's display.
TEST_F(ActionTest, HitsWithoutTargetsStillCountAndTimeTheAction) {
  for (const int kind : {card_kind::kHits, card_kind::kRandomHits}) {
    Restart();
    Define(kTestCard, {.kind = kind, .hits = 3});
    app.selectSkillIdx = kTestCard;
    BtlTargetReset(game);
    const int actor = ActingBattler(game);
    // Starting both values at -5 shows that the action really writes them; a 0 left from the start
    // could pass for a result.
    app.btl_req_reflect_wait[actor] = -5;
    app.atkCalcCount = -5;
    BtlMultiAttackSkillCtrl(game);
    // The expected wait is taken from the same query for hit 0, and is 0 when effects aren't
    // drawn, so the test holds under either setting.
    const int first_wait = IsBtlEffectDrawOk(game) ? SkillDrawDamageWaitGet(game, kTestCard, 0) : 0;
    EXPECT_EQ(app.btl_req_reflect_wait[actor], first_wait) << kind;
    EXPECT_EQ(app.atkCalcCount, 2) << kind;
    EXPECT_EQ(app.tag_set_idx_max, 0) << kind;
    EXPECT_EQ(app.dam_req_idx_max, 0) << kind;
  }
}

// Its pass would otherwise come round again in every frame.
TEST_F(ActionTest, ACardWhoseOnlyTargetFellBeforeItLandedEndsItsAction) {
  Define(kTestCard, {.power = 5});
  app.btl_chr_skill[0] = kTestCard;
  // The target is stored as an area while the enemy is still alive. Its HP drops to 0 only after
  // BtlSkillActionDataSet has started the action, which is the case being tested.
  app.btl_chr_skill_tag[0] = app.btl_chr_area[kFoe];
  app.BtlSkillActionDataSetFlg = false;
  BtlSkillActionDataSet(game);
  ASSERT_EQ(app.btl_pha, BattleStep::kAction);
  app.btl_moji_flg = 0;
  SetHp(kFoe, 0);
  app.battle_efe_idx = -1;
  BtlActionSkill(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
}

TEST_F(ActionTest, ADrainHealsTheUserOrIsShared) {
  // The drain is 50 % of 30, so 15. Mode 0 gives it all to the user (10 + 15 = 25). Mode 4 raises
  // user and ally by 5 each, a third of it for a party of three. Mode 2 heals neither of them
  // here.
  for (const auto& [mode, user, ally] :
       {std::array{0, 25, 10}, std::array{4, 15, 15}, std::array{2, 10, 10}}) {
    Restart();
    SetHp(0, 10);
    SetHp(1, 10);
    Play({.power = 30, .a = effect::kDrain, .param1 = mode, .param2 = 50});
    EXPECT_EQ(Hp(0), user) << mode;
    EXPECT_EQ(Hp(1), ally) << mode;
  }
}

TEST_F(ActionTest, ALostGambleTurnsOnThePartyAndARelicMakesTheNextCertain) {
  GiveRelicWith(relic::kSureGambleAfterLoss);
  // The test relies on -50 being low enough to lose the first gamble. It stays in force for the
  // second one too, so that win can only come from the relic.
  app.tobaku_up_num = -50;
  const Card card = {.target = card_target::kSide,
                     .power = 7,
                     .a = effect::kGambleSide,
                     .b = effect::kGamble,
                     .param3 = card_mark::kVariantB};
  Play(card);
  // The lost gamble deals its 7 to the party, 50 - 7 = 43. The next one strikes the enemy instead,
  // 100 - 7 = 93, and uses up the certainty, so tobaku_h_hicchuu is false again.
  EXPECT_EQ(Hp(1), 43);
  EXPECT_EQ(Message(), "味方全体にダメージを与えてしまった");
  Play(card);
  EXPECT_EQ(Hp(kFoe), 93);
  EXPECT_FALSE(app.tobaku_h_hicchuu);
}

TEST_F(ActionTest, ATheftTakesEachGradeOnce) {
  // The -1 leaves the middle grade without an item, so one theft shows both a grade that yields
  // something and one that doesn't.
  std::ranges::copy(std::array{10, -1, 12},
                    app.monster_dat_tbl[0].begin() + monster_column::kFirstItem);
  app.steal_end_chk[0] = {};
  Play({.a = effect::kSteal, .param2 = 4});
  // A grade without an item still takes an entry, which keeps messages and items in step: index 1
  // holds the refusal and index 2 the third grade's item.
  EXPECT_EQ(app.steal_msg_idx, 3);
  EXPECT_EQ(app.steal_item_no[0], 10);
  EXPECT_TRUE(app.steal_msg[1].ends_with(u"は盗める物がない"));
  EXPECT_EQ(app.steal_item_no[2], 12);
  Play({.a = effect::kSteal, .param2 = 4});
  // Entry 3 is the first one of the second theft. It is -1 because the grades already taken are
  // remembered in steal_end_chk, which is not cleared between the two cards.
  EXPECT_EQ(app.steal_item_no[3], -1);
}

TEST_F(ActionTest, TheStealingDollTakesTheGradeThatItsRollNames) {
  std::set<int> taken;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    Restart();
    card_rows = &GDAT::skill_data_tbl;  // the doll steals with the shipped row of its skill
    std::ranges::copy(std::array{10, 11, 12},
                      app.monster_dat_tbl[0].begin() + monster_column::kFirstItem);
    app.steal_end_chk[0] = {};
    app.selectSkillIdx = card_id::kDollTheft;
    // The roll is read ahead by seeding, drawing and then seeding again with the same value, so
    // the theft repeats the same sequence. The first draw is thrown away because the grade is
    // decided by the second; another draw added before it in the theft would break this
    // prediction.
    set_seed(game, random_channel::kGeneral, seed);
    srnd(game);
    const int roll = srnd(game) % 100;
    set_seed(game, random_channel::kGeneral, seed);
    BtlSkillStealSet(game, kFoe, 0, 100);
    // The bounds are exclusive: a roll of 79 gives item 10, 80 to 94 give 11, and 95 to 99 give
    // 12.
    const int expected = roll < 80 ? 10 : roll < 95 ? 11 : 12;
    EXPECT_EQ(app.steal_item_no[0], expected) << roll;
    taken.insert(app.steal_item_no[0]);
  }
  // Guards the test itself: unless the 200 seeds reach all three grades, a wrong bound could go
  // unnoticed.
  EXPECT_EQ(taken.size(), 3);
}

TEST_F(ActionTest, ANormalAttackLandsWhenItsTimeIsUp) {
  LetAct(kFoe);
  app.btl_com_dat = command_kind::kAttack;
  app.btl_pha = BattleStep::kAction;
  BtlTargetReset(game);
  BtlTargetSet(game, 0);
  // The hit is marked by hand instead of being rolled, so the strike can't miss.
  app.nor_atk_hit_flg[0][0] = true;
  app.btlCountTime = 1;
  BtlActionNorAttack(game);
  EXPECT_EQ(app.dam_req_idx_max, 0);

  // At a count of 1 nothing was queued; at 0 the strike lands and the step moves on. The damage is
  // still only in the queue, so it has to be committed before HP shows 50 - 5 = 45.
  app.btlCountTime = 0;
  BtlActionNorAttack(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
  BtlDamageCommit(game, false);
  EXPECT_EQ(Hp(0), 45);
}

TEST_F(ActionTest, AMembersStrikesLandAtTheCountsOfTheDemonSwordsLevel) {
  // The counts are values of a falling counter, so each list descends and ends at 0, the last
  // strike. Level 7 strikes like level 3, member 3 strikes once whatever the level gives the
  // others, and without effects the strikes lie just one count apart.
  const struct {
    int level, member;
    bool effects;
    std::vector<int> counts;
  } cases[] = {
      {0, 0, true, {0}},         {1, 0, true, {0}},         {2, 0, true, {40, 0}},
      {3, 0, true, {60, 30, 0}}, {7, 1, true, {60, 30, 0}}, {3, 3, true, {0}},
      {2, 0, false, {1, 0}},     {3, 0, false, {2, 1, 0}},
  };
  for (const auto& [level, member, effects, counts] : cases) {
    app.scr_hensu[var::kDemonSwordLevel] = level;
    app.sys_save[sys::kEffectsShown] = effects ? 1 : 0;
    const List<int8_t> got = NormalAttackStrikeCounts(game, member);
    EXPECT_EQ(std::vector<int>(got.begin(), got.end()), counts)
        << "level " << level << ", member " << member << ", effects " << effects;
  }
}

// A dash needs everything at once: a level with a single strike, character 0 or 1, the caller's
// wish and effects shown. Each row that expects -1 breaks just one of these.
TEST_F(ActionTest, AMembersDashDependsOnItsStrikesAndWhoItIs) {
  const struct {
    int level, character;
    bool wanted;
    int effects_shown, rush;
  } cases[] = {
      {1, 0, true, 1, fx::kBlowRush},
      {1, 1, true, 1, fx::kBlowRush},
      {1, 2, true, 1, -1},
      {2, 1, true, 1, -1},
      {1, 0, false, 1, -1},
      {1, 0, true, 0, -1},
  };
  for (const auto& [level, character, wanted, effects_shown, rush] : cases) {
    app.scr_hensu[var::kDemonSwordLevel] = level;
    app.scr_hensu[var::kFormation] = character;
    app.sys_save[sys::kEffectsShown] = effects_shown;
    EXPECT_EQ(NormalAttackRushEffect(game, 0, wanted), rush)
        << "level " << level << ", character " << character << ", wanted " << wanted;
  }
  // The last case left effects off and the level at 1, so effects are turned on again before the
  // wait is read.
  app.sys_save[sys::kEffectsShown] = 1;
  app.scr_hensu[var::kFormation] = 0;
  EXPECT_EQ(NormalAttackStrikeWait(game, 0, 0), 40);
}

TEST_F(ActionTest, AMemberStrikesAtEachCountThatTheFallingCounterReaches) {
  app.scr_hensu[var::kDemonSwordLevel] = 3;
  app.sys_save[sys::kEffectsShown] = 1;
  LetAct(0);
  app.btl_pha = BattleStep::kAction;
  BtlTargetReset(game);
  BtlTargetSet(game, kFoe);
  BtlNormalAttackHitChk(game, 0, kFoe);
  BtlNormalAttackEffectSet(game, 0, kFoe + 1, 0);
  // The counter starts at the first strike count of level 3, whose counts are 60, 30 and 0.
  ASSERT_EQ(app.btlCountTime, 60);

  std::vector<int> struck_at;
  // The values skip 30 on purpose. At 31 the second strike isn't due yet, at 28 it is overdue and
  // lands, at 5 nothing is left but the strike at 0.
  for (const int count : {60, 45, 31, 28, 5, 0}) {
    app.btlCountTime = count;
    const int before = app.norAtkCount;
    BtlActionNorAttack(game);
    if (app.norAtkCount != before) struck_at.push_back(count);
  }
  EXPECT_EQ(struck_at, (std::vector<int>{60, 28, 0}))
      << "a count passed between frames still lands";
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
  EXPECT_EQ(app.dam_req_idx_max, 3) << "one damage for each strike";
}

TEST_F(ActionTest, TheAttackerIsTheBattlerAtTheHeadOfTheQueue) {
  LetAct(kFoe + 1);
  // Both fields are set to mislead: neither the flags nor btl_act_chr_idx may change the answer,
  // which comes from the head of the queue.
  app.other_flg = ~0;
  app.btl_act_chr_idx = 2;
  EXPECT_EQ(BtlAttackChrIdxGet(game), kFoe + 1);
}

TEST_F(ActionTest, TheFilterRefusesTheUserAndEmptySlotsAndTheFallenAreReplaced) {
  app.btl_com_dat = command_kind::kCard;
  // The mark kNotSelf refuses battler 0, who is the user, but not the ally beside it.
  Define(kTestCard, {.kind = card_kind::kHindrance, .param2 = card_mark::kNotSelf});
  app.selectSkillIdx = kTestCard;
  EXPECT_FALSE(IsBtlTargetSetOk(game, 0));
  EXPECT_TRUE(IsBtlTargetSetOk(game, 1));

  Define(kTestCard, {.kind = card_kind::kSupport, .a = effect::kRevive});
  SetHp(1, 0);
  EXPECT_TRUE(IsBtlTargetSetOk(game, 1));
  EXPECT_FALSE(IsBtlTargetSetOk(game, 2));  // alive
  EXPECT_FALSE(IsBtlTargetSetOk(game, 3));  // an empty slot of the party

  SetHp(kFoe, 0);
  // The replacement is sought on the fallen one's own side: an enemy gives way to the next enemy,
  // and member 1 to member 0.
  EXPECT_EQ(BtlChangeDeathTarget(game, kFoe, retarget::kFirst), kFoe + 1);
  EXPECT_EQ(BtlChangeDeathTarget(game, 1, retarget::kFirst), 0);
  SetHp(kFoe + 1, 0);
  SetHp(kFoe + 2, 0);
  // With the whole enemy side fallen there is no living one to pick, so the call only has to
  // return, with a number inside the enemy range. A mode it doesn't know (2) gives the target back
  // unchanged.
  const int pick = BtlChangeDeathTarget(game, kFoe, retarget::kRandom);
  EXPECT_TRUE(pick >= kFoe && pick < app.btl_chr_max) << pick;
  EXPECT_EQ(BtlChangeDeathTarget(game, kFoe, 2), kFoe);
}

// A reviving item is refused an empty slot of the party whatever card was played before it.
TEST_F(ActionTest, AReviveItemRefusesAnEmptySlotAfterACardThatRevivesOrRestores) {
  constexpr int kDraught = 1;
  // The tables are static because game keeps a pointer to them after this block of setup. Row 0
  // stays neutral, since the item tested has the number 1.
  static const auto uses = [] {
    std::array<GDAT::BattleItemRow, kDraught + 1> rows;
    rows.fill(GDAT::btlItemDataTbl.neutral);
    rows[kDraught] = {.use = 0, .target = card_target::kOne};
    return rows;
  }();
  static const auto items = [] {
    std::array<GDAT::ItemRow, kDraught + 1> rows{};
    rows[kDraught].effect = battle_item_kind::kRevive;
    return rows;
  }();
  static const BattleItemTables tables{
      .uses = uses, .no_use = GDAT::btlItemDataTbl.neutral, .items = items};
  game.battle_item_tables = &tables;
  Define(kTestCard, {.kind = card_kind::kSupport, .a = effect::kReviveOrRestore});
  app.selectSkillIdx = kTestCard;
  app.btl_com_dat = command_kind::kItem;
  app.have_item_list[0] = kDraught;
  app.have_item_list_max = 1;
  app.itemIdx = 0;
  SetHp(1, 0);
  // Makes sure that the item really counts as a revival; otherwise the refusal of slot 3 could
  // have some other reason.
  ASSERT_TRUE(IsRevivalUseOk(game));
  EXPECT_TRUE(IsBtlTargetSetOk(game, 1));
  EXPECT_FALSE(IsBtlTargetSetOk(game, 3));  // an empty slot of the party
}

TEST_F(ActionTest, SmallQuestionsAboutSkillsAndAreas) {
  // Neighbouring areas can't be told by consecutive numbers: 2 and 4 are neighbours, 6 and 7 are
  // not.
  EXPECT_FALSE(IsBtlAreaRinsetu(0, 3));
  EXPECT_TRUE(IsBtlAreaRinsetu(2, 4));
  EXPECT_FALSE(IsBtlAreaRinsetu(6, 7));
  // The start is the multiple of seven at or below the index: 13 gives 7, while 14 begins the next
  // group.
  EXPECT_EQ(SkillIdxStartGet(13), 7);
  EXPECT_EQ(SkillIdxStartGet(14), 14);
  Define(kTestCard, {.b = effect::kRevive});
  // A revival in the second effect slot is enough to refuse a repeat, and so is the support kind
  // without any effect.
  EXPECT_FALSE(IsBtlSkillRepeatOk(kTestCard));
  EXPECT_TRUE(IsBtlSkillRepeatOk(kPlainCard));
  Define(kTestCard, {.kind = card_kind::kSupport});
  EXPECT_FALSE(IsBtlSkillRepeatOk(kTestCard));
}

}  // namespace
}  // namespace cathedrion
