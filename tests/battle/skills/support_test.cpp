/*
 * Plays support and healing cards one at a time and checks what they leave in hit points,
 * counters, mana, gold, piles and messages. Most tests arrange the battle state, run a card
 * through Support or Play with battler 0 as its user, and read the state back. Tables of cases
 * call Restart for each row before arranging it, so the order is restart, arrange, play, check.
 * Tests that play several cards without a restart build on what the earlier card left.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/on_hit/on_hit.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "shell/packed_values.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using SupportTest = SkillTest;

TEST_F(SupportTest, HealingCards) {
  struct Case {
    Card card;
    int hp;
  };
  const std::vector<Case> cases = {{{.power = 7}, 20},
                                   {{.power = 20, .a = effect::kPayGoldToHeal, .param1 = 5}, 25},
                                   {{.a = effect::kHealHpAndSp, .param1 = 40}, 40},
                                   {{.a = effect::kReviveOrRestore}, 50},
                                   {{.a = effect::kHealPercent}, 10}};
  // Each case is taken by copy because the kind is filled in below. The mind bonus goes to battler
  // 0, the user, while battler 1 is the one healed from 10; the last row has no power and so
  // leaves him at 10.
  for (auto [card, hp] : cases) {
    SCOPED_TRACE(card.a);
    Restart();
    SetHp(1, 10);
    app.btl_chr_add_mnd[0] = 50;
    card.kind = card_kind::kHeal;
    Play(card, 1);
    EXPECT_EQ(Hp(1), hp);
  }
}

// Doping by 100 doubles both the 30 points and the limit of 50, giving 60 and 100. The other kinds
// leave the limit alone: a tenth of the user's 50 and a tenth of the target's limit both add 5.
TEST_F(SupportTest, HpKinds) {
  struct Case {
    Card card;
    int hp;
    int most_hp;
  };
  // The target has 30 of its 50 hit points.
  const std::vector<Case> cases = {{{.power = 100, .a = effect::kDoping, .param1 = 1}, 60, 100},
                                   {{.power = 20, .a = effect::kCureAndHeal}, 40, 50},
                                   {{.a = effect::kHealByUserHp, .param1 = 10}, 35, 50},
                                   {{.power = 10, .a = effect::kHealPercent}, 35, 50}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card.a);
    Restart();
    SetHp(1, 30);
    Support(test.card, 1);
    EXPECT_EQ(Hp(1), test.hp);
    EXPECT_EQ(app.btl_chr_hp_max[1], test.most_hp);
  }
}

TEST_F(SupportTest, DopingIsCountedForTheBattlerItDoubles) {
  SetHp(1, 30);
  Support({.power = 100, .a = effect::kDoping, .param1 = 1}, 1);
  EXPECT_TRUE(app.btl_chr_flg2[1] & chr_flg2::kDoped);
  EXPECT_EQ(app.skill_doping_count[1], 1);
  // The user's own count must stay 0, as the count goes by the target's index.
  EXPECT_EQ(app.skill_doping_count[0], 0);
}

TEST_F(SupportTest, ABlockedHealStillCostsItsGold) {
  SetHp(0, 10);
  app.btl_chr_flg3[0] |= chr_flg3::kHealBlock;
  // Gold is written with sint_set and read with PartyGold, unlike the party level further down,
  // which is a plain element. The card costs 5, so 15 remain although the heal gives nothing.
  sint_set(app.scr_hensu, var::kGold, 20);
  Play({.kind = card_kind::kHeal, .power = 50, .a = effect::kPayGoldToHeal, .param1 = 5}, 0);
  EXPECT_EQ(Hp(0), 10);
  EXPECT_EQ(PartyGold(game), 15);
  EXPECT_EQ(Message(), "5ＧＯＬＤ払ってＨＰを回復した");
}

TEST_F(SupportTest, AFullRestoreTakesThePlaceOfADraw) {
  SetHp(0, 1);
  // The second effect asks for two cards, but the hand must still be empty afterwards.
  Support({.a = effect::kFullRestore, .b = effect::kDraw, .param2 = 2});
  EXPECT_EQ(Hp(0), 50);
  EXPECT_EQ(GetTefudaNum(game), 0);
}

TEST_F(SupportTest, HitPointsAreSwappedPooledAndGivenBack) {
  SetHp(0, 21);
  SetHp(2, 10);
  Support({.a = effect::kSwapHp}, 2);
  EXPECT_EQ(Hp(0), 10);
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  // Battler 1 is down and battler 2 holds the 21 points from the swap. The pool is 10 + 0 + 21 =
  // 31, which makes 10 each with 1 left over for the user, and the share puts battler 1 back on
  // his feet.
  Support({.a = effect::kPoolHp});
  EXPECT_EQ((std::array{Hp(0), Hp(1), Hp(2)}), (std::array{11, 10, 10}));

  // With a single member down the random pick has one choice, so the result is fixed: half of 50
  // is 25.
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  Support({.power = 50, .a = effect::kReviveRandom});
  EXPECT_EQ(Hp(2), 25);
}

// Two hit points among three members give no share: nobody may be left standing with none.
TEST_F(SupportTest, APoolTooSmallToShareLeavesEveryMemberAHitPoint) {
  SetHp(0, 1);
  SetHp(1, 1);
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  // The pool of 2 split three ways gives a share of 0 with 2 left over. The user gets the 2 and
  // the others are lifted to 1, so the sum grows from 2 to 4.
  Support({.a = effect::kPoolHp});
  EXPECT_EQ((std::array{Hp(0), Hp(1), Hp(2)}), (std::array{2, 1, 1}));
}

// With nobody down the revival falls on its standing user, who must not be revived again.
TEST_F(SupportTest, ARandomRevivalWithNobodyDownLeavesItsUserAsItWas) {
  SetHp(0, 40);
  Inflict(0, param_change::kPoison, 3);
  // Copied before the play, because hit points alone may not betray a second revival. The poison
  // serves the same end and must still be 3.
  const auto queue = app.btl_act_que_tbl;
  const int fallen = app.btl_chr_death;
  Support({.power = 50, .a = effect::kReviveRandom});
  EXPECT_EQ(Hp(0), 40);
  EXPECT_EQ(PoisonOf(0), 3);
  EXPECT_EQ(app.btl_chr_death, fallen);
  EXPECT_EQ(app.btl_act_que_tbl, queue);
}

// The action goes on while the revival's effect plays.
TEST_F(SupportTest, TheEffectOfARandomRevivalIsNotWaitedFor) {
  Define(kTestCard, {.kind = card_kind::kSupport, .power = 50, .a = effect::kReviveRandom});
  app.selectSkillIdx = kTestCard;
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  // Both counters start at 0 so that the one which moves can be told apart: the revival's effect
  // must be counted in the second and leave the first alone.
  game.req_efe_idx = game.req_efe_idx2 = 0;
  BtlSkillKoukaSet(game, 0);
  ASSERT_EQ(Hp(2), 25);
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 1));
}

// Strength is counted from -3. A power of 4 gives 1, and so does power 2 times the two cards used
// before this one. Reversing gives 3, the raise to the limit adds 99 for 96, and the gamble loses
// its param1 of 2 for -5.
TEST_F(SupportTest, Raises) {
  struct Case {
    Card card;
    int strength;
    int speed;
  };
  // The target starts with weakness 3, and the card is the turn's third.
  const std::vector<Case> cases = {
      {{.power = 4, .a = effect::kStrengthAndHaste}, 1, 4},
      {{.power = 4, .a = effect::kRallyFromMiddleRow, .param1 = 1}, 1, 1},
      {{.power = 2, .a = effect::kStrengthPerCardUsed}, 1, 0},
      {{.a = effect::kReverseDowns}, 3, 0},
      {{.a = effect::kRaiseAllToLimit}, 96, 99},
      {{.a = effect::kGambleStrength, .param1 = 2}, -5, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card.a);
    Restart();
    Inflict(1, param_change::kStrengthDown, 3);
    app.turn_use_card_num = 3;
    Support(test.card, 1);
    EXPECT_EQ(app.btl_chr_add_str[1], test.strength);
    EXPECT_EQ(app.btl_chr_add_agl[1], test.speed);
  }
}

// A card for everybody that its reflecting user turns on one side alone waits for an ally.
TEST_F(SupportTest, ACardIsAimedByTheTargetThatItHasForItsUser) {
  Define(kTestCard, {.kind = card_kind::kSupport,
                     .target = card_target::kEverybody,
                     .a = effect::kHitsAllWithReflection});
  app.isTargetSelectionMode = true;
  BtlSkillUseInit(game, kTestCard);
  EXPECT_EQ(app.btl_pha, BattleStep::kEnemyTarget);
  // Nothing but this flag changes between the two calls, so the move from the enemy step to the
  // ally step comes from reflection alone.
  app.btl_chr_flg[0] |= chr_flg::kReflect;
  BtlSkillUseInit(game, kTestCard);
  EXPECT_EQ(app.btl_pha, BattleStep::kAllyTarget);
}

TEST_F(SupportTest, RowsRotateOnceUnlessThePartyIsBound) {
  // The card is aimed at the whole side, yet the rows may turn only once and not once for each
  // member; one turn takes battler 0 from the front to the back.
  Support({.target = card_target::kSide, .a = effect::kChange});
  EXPECT_EQ(app.btl_chr_pos[0], battle_row::kBack);

  Restart();
  // Being bound stops the rows but not the haste. Battler 0 gains the 2 points of speed although
  // the card was aimed at battler 2.
  app.btl_sokubaku_cnt = 1;
  Support({.a = effect::kReverseChangeOrHaste, .param1 = 2}, 2);
  EXPECT_EQ(app.btl_chr_pos[0], battle_row::kFront);
  EXPECT_EQ(app.btl_chr_add_agl[0], 2);
}

// One play adds 2 to battler 0 and 1 to battler 1. The second play adds to the counters instead of
// replacing them, which gives 4 and 2.
TEST_F(SupportTest, ReflectionAddsUpAndDependsOnTheRow) {
  const Card card = {.target = card_target::kSide,
                     .a = effect::kReflect,
                     .param1 = 2,
                     .param2 = 1,
                     .param3 = card_mark::kVariantA};
  Support(card);
  Support(card);
  EXPECT_EQ(CounterOf(game, 0, status_counter::kReflect), 4);
  EXPECT_EQ(CounterOf(game, 1, status_counter::kReflect), 2);
  EXPECT_EQ(Message(), "反射が付与された");
}

TEST_F(SupportTest, Mana) {
  struct Case {
    Card card;
    int gained;
  };
  const std::vector<Case> cases = {{{.b = effect::kMana, .param2 = 2}, 2},
                                   {{.a = effect::kManaAfterChange, .param1 = 2}, 0},
                                   {{.a = effect::kBorrowMana, .param1 = 1, .param3 = 2}, 7},
                                   {{.power = 4, .a = effect::kExileDearForMana}, 1},
                                   {{.a = effect::kExileDearForMana}, 0},
                                   {{.a = effect::kStatusesToMana}, 2},
                                   {{.power = 3, .a = effect::kGambleMana}, 0}};
  for (const Case& test : cases) {
    Restart();
    // The mana starts at 3, the same as this maximum, and the row that gains 7 shows that an
    // effect may go past it.
    app.btl_ply_mana_max[0] = 3;
    app.keep_jyogai_card_cost = 7;
    // This shield and the poison below are the two statuses that kStatusesToMana turns into 2
    // mana.
    app.btl_chr_shield[0] = 1;
    Inflict(0, param_change::kPoison, 1);
    Support(test.card);
    EXPECT_EQ(app.btl_ply_mana[0] - 3, test.gained) << test.card.a;
  }
  // Read after the loop, so it belongs to the last row, the gamble that gained nothing. A row
  // added behind it would change what is checked here.
  EXPECT_TRUE(Message().ends_with("の効果でマナを得ることができなかった"));
}

TEST_F(SupportTest, MarksAndCuresSayWhatTheyGave) {
  struct Case {
    Card card;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{.a = effect::kFlameShield, .param1 = 2}, 0, "火炎盾(反撃「やけど」追加)の効果を得た"},
      {{.a = effect::kBarrier, .param1 = 5}, 0, "バリア(攻撃を受けると反撃)の効果を得た"},
      {{.a = effect::kCure}, 0, "対象の状態不良を回復させた"},
      {{.a = effect::kCleanse}, 0, "状態異常、弱体化効果の治癒を行った"},
      {{.a = effect::kAddCombo, .param1 = 3}, 1, "3回ヒット数が増加！！"},
      {{.a = effect::kRefundGold}, 0, "9999ＧＯＬＤ入手した！！"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card.a);
    Restart();
    // More than the refund may give: it is cut to 9999 in the message and in the gold held. The
    // refund has to stay the last row because the gold is read after the loop.
    app.turn_use_gold_num = 12345;
    Support(test.card);
    EXPECT_EQ(Message(test.line), test.message);
  }
  EXPECT_EQ(PartyGold(game), 9999);
}

TEST_F(SupportTest, ShieldsAndFixedDamageFollowThePartyLevel) {
  // 95 + 10 would be 105, but the shield stops at 99.
  app.btl_chr_shield[0] = 95;
  Support({.a = effect::kShield, .param1 = 10});
  EXPECT_EQ(app.btl_chr_shield[0], 99);

  // At level 8 the card's 10 points of fixed damage become 12.
  app.scr_hensu[var::kPartyLevel] = 8;
  Support({.a = effect::kFixedDamage, .param1 = 10});
  EXPECT_EQ(app.turn_kotei_dam_num, 12);
  EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kFixedDamage);
}

// Cards leave the deck from its last entry, so slot 0 gets 422 and slot 1 gets 421. The old hand
// goes in at the front in reverse order, 411 before 410, and 420 is pushed behind it.
TEST_F(SupportTest, TheHandIsSwappedForTheBottomOfTheDeck) {
  SetHand({410, 411});
  SetDeck({420, 421, 422});
  Support({.a = effect::kSwapHandWithDeck});
  EXPECT_EQ(Ids(Deck(game)), (std::vector{411, 410, 420}));
  EXPECT_EQ(Hand(game)[0].id, 422);
  EXPECT_EQ(Hand(game)[1].id, 421);
}

TEST_F(SupportTest, DrawsComeFromWhereTheKindSays) {
  // The four held cards go to the graveyard and four plus the param1 of 1 are drawn, which just
  // fills the five slots.
  SetHand({410, 411, 412, 413});
  Support({.a = effect::kDiscardAndRedraw, .param1 = 1});
  EXPECT_EQ(GetTefudaNum(game), kHandSlots);
  EXPECT_TRUE(
      std::ranges::all_of(app.btl_ply_tefuda_card, [](int card) { return card == kPlainCard; }));
  EXPECT_EQ(Graveyard(game).size(), 4);

  Restart();
  SetHand({410});
  SetDeck({420, 421, 410});
  // The chosen slot names the card to look for. Its match lies last in the deck and is taken from
  // there, with the order of the others kept.
  app.tefudaIdx = 0;
  Support({.a = effect::kDrawSameName, .param1 = 1});
  EXPECT_EQ(Hand(game)[1].id, 410);
  EXPECT_EQ(Ids(Deck(game)), (std::vector{420, 421}));

  Restart();
  SetDeck({420, 421});
  Graveyard(game).Append({.id = 430});
  // Both piles have a newest card on record here. The one in the graveyard is taken, the deck
  // keeps its two, and the chosen slot becomes the one where the card landed.
  app.keep_bochi_add_card_idx = 0;
  app.keep_deck_add_card_idx = 1;
  Support({.a = effect::kTakeBackLastAdded});
  EXPECT_EQ(Hand(game)[0].id, 430);
  EXPECT_EQ(app.tefudaIdx, 0);
  EXPECT_EQ(Deck(game).size(), 2);

  // A full hand takes nothing back and leaves no slot chosen.
  Restart();
  SetHand({410, 410, 410, 410, 410});
  Graveyard(game).Append({.id = 430});
  app.keep_bochi_add_card_idx = 0;
  // Set to a real slot first, so that kNoSlot below has to be written by the effect.
  app.tefudaIdx = 3;
  Support({.a = effect::kTakeBackLastAdded});
  EXPECT_EQ(app.tefudaIdx, kNoSlot);
  EXPECT_EQ(Ids(Graveyard(game)), (std::vector{430}));
}

TEST_F(SupportTest, DearCardsTakeTheirFlagsAlongToTheDeck) {
  SetDeck({});
  Define(kOtherCard, {.cost = 4});
  Graveyard(game).Append({.id = kOtherCard, .flags = card_flg::kExileWhenUsed});
  Graveyard(game).Append({.id = kPlainCard, .flags = card_flg::kLastingPower});
  // A cost of 4 reaches the 3 that is asked for, so the first card leaves. The second closes up
  // into entry 0 with its own flags, and the entry it left must be blank, with no flags remaining.
  Support({.a = effect::kDearCardsToDeck, .param1 = 3});
  EXPECT_EQ(Deck(game)[0], (PileCard{.id = kOtherCard, .flags = card_flg::kExileWhenUsed}));
  EXPECT_EQ(Graveyard(game)[0], (PileCard{.id = kPlainCard, .flags = card_flg::kLastingPower}));
  EXPECT_EQ(Graveyard(game)[1], PileCard{});
}

// The card in use lies on top of the graveyard while its effect runs.
TEST_F(SupportTest, CardsComeBackFromTheGraveyardAndTheExilePile) {
  struct Case {
    const char* name;
    Card card;
    // Runs after Restart and the shared costs but before the card is played; check runs right
    // after. Both hold references to this test's locals, so they may only be called inside it.
    std::function<void()> arrange;
    std::function<void()> check;
  };
  // Empty slots are left out, so the cases compare which cards are held and not where they lie.
  const auto hand = [&] {
    std::vector<int> held;
    std::ranges::copy_if(app.btl_ply_tefuda_card, std::back_inserter(held), IsCard);
    return held;
  };
  const std::vector<Case> cases = {
      {"dear cards go to the deck and the rest close up",
       {.a = effect::kDearCardsToDeck, .param1 = 3},
       [&] {
         // With the costs set in the loop below, 411 costs 4 and 413 costs 5, so these two reach
         // the limit of 3 while 410 and 412 stay.
         SetDeck({});
         for (const int card : {410, 411, 412, 413}) Graveyard(game).Append({.id = card});
       },
       [&] {
         EXPECT_EQ(Ids(Graveyard(game)), (std::vector{410, 412}));
         // Sorted first, so the case does not depend on the order in which the cards enter the
         // deck.
         std::vector<int> deck = Ids(Deck(game));
         std::ranges::sort(deck);
         EXPECT_EQ(deck, (std::vector{411, 413}));
         EXPECT_EQ(app.turn_return_card_num, 2);
       }},
      {"the card in use is never picked",
       {.a = effect::kRecoverRandom, .param1 = 2},
       [&] { Graveyard(game).Append({.id = kTestCard}); },
       [&] {
         EXPECT_TRUE(hand().empty());
         EXPECT_EQ(Ids(Graveyard(game)), (std::vector{kTestCard}));
       }},
      {"only the previous card is taken back",
       {.a = effect::kTakeBackLastUsed},
       [&] {
         // The previous card is known by its id alone and must also be the newest entry of the
         // graveyard, so 410 goes in last here; the next case swaps the two and gets nothing.
         app.oldSelectSkillIdx = 410;
         Graveyard(game).Append({.id = 411});
         Graveyard(game).Append({.id = 410});
       },
       [&] { EXPECT_EQ(hand(), (std::vector{410})); }},
      {"another card on top keeps it there",
       {.a = effect::kTakeBackLastUsed},
       [&] {
         app.oldSelectSkillIdx = 410;
         Graveyard(game).Append({.id = 410});
         Graveyard(game).Append({.id = 411});
       },
       [&] { EXPECT_TRUE(hand().empty()); }},
      {"a card milled after the one in use is passed over",
       {.a = effect::kTakeBackLastUsed},
       [&] {
         app.oldSelectSkillIdx = 410;
         Graveyard(game).Append({.id = 410});
         Graveyard(game).Append({.id = 411});
         // With this flag set, the search passes over the newest entry and finds 410 under it. The
         // flag serves once and must be cleared by the effect.
         app.IsBochiNotBottomIdx = true;
       },
       [&] {
         EXPECT_EQ(hand(), (std::vector{410}));
         EXPECT_FALSE(app.IsBochiNotBottomIdx);
       }},
      {"the card in use, spared from exile, is passed over once",
       {.a = effect::kTakeBackLastUsed},
       [&] {
         app.oldSelectSkillIdx = 410;
         Graveyard(game).Append({.id = 411});
         Graveyard(game).Append({.id = 410});
         Graveyard(game).Append({.id = kTestCard});
         // The flag makes the search step over the card in use, and only that one: 410 is the next
         // entry and is taken.
         app.jyogai_cancel_flg = true;
       },
       [&] { EXPECT_EQ(hand(), (std::vector{410})); }},
      {"a card in use that was buried is the newest entry",
       {.a = effect::kTakeBackLastUsed},
       [&] {
         app.oldSelectSkillIdx = 410;
         Graveyard(game).Append({.id = 410});
         // The same card lies on top as in the case before, but without the flag it counts as the
         // newest entry and hides 410.
         Graveyard(game).Append({.id = kTestCard});
       },
       [&] { EXPECT_TRUE(hand().empty()); }},
      {"a slash card for a full hand stays and leaves no slot chosen",
       {.a = effect::kRecoverSlash, .param1 = 1},
       [&] {
         SetHand({410, 410, 410, 410, 410});
         app.tefudaIdx = 2;
         Graveyard(game).Append({.id = GDAT::skillSlashNoTbl[1]});
         Graveyard(game).Append({.id = kTestCard});
       },
       [&] {
         EXPECT_EQ(app.tefudaIdx, kNoSlot);
         EXPECT_EQ(Graveyard(game).size(), 2);
       }},
      {"exiled cards of the same effect stay",
       {.a = effect::kRecoverExiled, .param1 = 2},
       [&] {
         // Takes the place of the plain 410 from the loop, which would otherwise have another
         // effect and could be recovered.
         Define(410, {.a = effect::kRecoverExiled});
         ExilePile(game).Append({.id = 410});
       },
       [&] {
         EXPECT_TRUE(hand().empty());
         EXPECT_EQ(ExilePile(game).size(), 1);
       }},
      {"the dragon comes free after its call",
       {.a = effect::kDragonToGraveyard},
       [&] { app.oldSelectSkillIdx = card_id::kDragonCall; },
       [&] {
         const PileCard dragon = Graveyard(game)[0];
         EXPECT_EQ(dragon.id, card_id::kFirstDragon);
         EXPECT_EQ(dragon.flags, card_flg::kFree);
         // The change cancels the card's whole cost, in addition to the free flag.
         EXPECT_EQ(dragon.cost_delta, -RowOf(card_id::kFirstDragon).cost);
       }},
      {"no dragon among 100 cards",
       {.a = effect::kDragonToGraveyard},
       [&] { SetDeck(std::vector<int>(kPileSize, kPlainCard)); },
       [&] { EXPECT_TRUE(Graveyard(game).empty()); }},
      {"the card in use becomes the chosen one",
       {.a = effect::kBecomeChosenCard},
       [&] {
         SetHand({410});
         app.tefudaIdx = 0;
         Graveyard(game).Append({.id = kTestCard, .flags = card_flg::kExileWhenUsed});
       },
       [&] {
         // Only the id changes: the entry keeps its place and the flag it had as the card in use.
         EXPECT_EQ(Graveyard(game)[0], (PileCard{.id = 410, .flags = card_flg::kExileWhenUsed}));
         EXPECT_EQ(Message(), "選択したカードに変化した");
       }},
      {"a milled card heals by its cost times the power",
       {.power = 2, .a = effect::kDeckCardToGraveyard, .param3 = card_mark::kVariantA},
       [&] {
         // Cost 3 times power 2 heals 6, from 40 to 46. The cost replaces the 1 that the loop
         // gives to 410.
         Define(410, {.cost = 3});
         SetDeck({410});
         app.deck_select_idx = 0;
         SetHp(0, 40);
       },
       [&] {
         EXPECT_EQ(Ids(Graveyard(game)), (std::vector{410}));
         EXPECT_EQ(Hp(0), 46);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    // The shared costs come before arrange so that a case can define one of these cards anew; the
    // other way round they would overwrite it.
    Define(411, {.cost = 4});
    Define(412, {.cost = 2});
    Define(413, {.cost = 5});
    Define(410, {.cost = 1});
    test.arrange();
    Support(test.card);
    test.check();
  }
}

TEST_F(SupportTest, NewCardsFillOnlyTheRoomThatIsLeft) {
  // Three of five slots are held, so of the three new cards only two fit, and the message must
  // name the 2 that were added.
  SetHand({410, 411, 412});
  Support({.a = effect::kAddCards, .param1 = 3, .param3 = kOtherCard});
  EXPECT_EQ(Hand(game)[4].id, kOtherCard);
  EXPECT_TRUE(Message().ends_with("を2枚手札に加えた"));

  // The hand has room now, but the deck alone already holds the full hundred, so the shards are
  // refused by the total.
  SetHand({});
  SetDeck(std::vector<int>(kPileSize, kPlainCard));
  Support({.a = effect::kAddShards, .param1 = 1});
  EXPECT_EQ(GetTefudaNum(game), 0);
  EXPECT_EQ(Message(), "所持枚数の上限を超えるため、カードが追加されませんでした");
}

// A hundred cards held: one in the hand, nine in the graveyard and ninety in the deck.
TEST_F(SupportTest, OnlyTheKindsThatCountCardsHeldStopAtOneHundred) {
  // The first five rows go past the hundred, so their new cards show up in the deck or the hand.
  // The last three must leave both at the 90 and 1 they started with.
  struct Case {
    const char* name;
    Card card;
    int deck_after;
    int hand_after;
  };
  const std::vector<Case> cases = {
      {"836 random attacks into the hand", {.a = effect::kAddRandomAttacks, .param1 = 2}, 90, 3},
      {"867 a copy on top of the deck", {.a = effect::kCopyToDeckTop}, 91, 1},
      {"756 a copy with its cost", {.a = effect::kCopyCheapCard}, 91, 1},
      {"773 copies of the card", {.a = effect::kCopyExilingCard, .param1 = 3}, 93, 1},
      {"895 a free copy of a deck card", {.a = effect::kCopyRandomForFree}, 91, 1},
      {"694 shards", {.a = effect::kAddShards, .param1 = 2}, 90, 1},
      {"811 copies at a cost", {.a = effect::kCopyRandomAtCost, .param1 = 2}, 90, 1},
      {"886 the free pair", {.a = effect::kAddFreePair, .param1 = 1}, 90, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    SetHand({410});
    app.tefudaIdx = 0;
    SetDeck(std::vector<int>(90, kPlainCard));
    for (int card = 0; card < 9; ++card) Graveyard(game).Append({.id = kPlainCard});
    // The list of candidates holds a single card, which leaves a random choice among them nothing
    // to vary.
    app.cardList[0] = kOtherCard;
    app.cardListMax = 1;
    // The rows that are refused mean something only when the limit is met exactly: 1 + 9 + 90 =
    // 100.
    ASSERT_EQ(GetBtlAllCardNum(game), kPileSize);
    Support(test.card);
    EXPECT_EQ(Deck(game).size(), test.deck_after);
    EXPECT_EQ(GetTefudaNum(game), test.hand_after);
  }
}

TEST_F(SupportTest, HandChangesAreMadeAndReversed) {
  SetHand({kPlainCard});
  app.tefudaIdx = 0;
  Support({.a = effect::kChangeChosenCost,
           .b = effect::kPowerUpChosen,
           .param1 = 3,
           .param2 = 2,
           .param3 = card_mark::kVariantA});
  Support({.a = effect::kReverseChanges});
  // The signs are turned, so the first card must have left the cost at -1 and the power at +2. The
  // param1 of 3 is therefore not the amount by which the cost changes.
  EXPECT_EQ(Hand(game)[0].cost_delta, 1);
  EXPECT_EQ(Hand(game)[0].power_delta, -2);
  EXPECT_EQ(Message(), "威力とコストの増減を逆にした");
}

TEST_F(SupportTest, AttacksTradeTheirWholePower) {
  Define(410, {.power = 10});
  Define(411, {.kind = card_kind::kSupport});
  Define(412, {.kind = card_kind::kHits, .hits = 3, .power = 4});
  SetHand({410, 411, 412});
  Support({.a = effect::kShufflePowers});
  // The traded value is the power over all hits. The three hits of 4 give 12 to slot 0, and its 10
  // is spread over three hits in slot 2, 10 / 3 = 3. The support card and the empty slots hold -1.
  EXPECT_EQ(app.power_replace_tbl, (PerHandSlot<int32_t>{12, -1, 3, -1, -1}));
}

TEST_F(SupportTest, AMarkChangesTheNextAttack) {
  Support({.a = effect::kNextAttackUp, .b = effect::kAttacksHitAll, .param1 = 50});
  // Both marks act on this one attack: 10 raised by half is 15, and a foe two places behind the
  // first loses it too, going from 100 to 85.
  Play({.power = 10});
  EXPECT_EQ(Hp(kFoe + 2), 85);
}

}  // namespace
}  // namespace cathedrion
