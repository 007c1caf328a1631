/*
 * Runs the effects of cards, relics and traits that fire around an action: as the battle opens,
 * when a card is drawn, held or discarded, and after a hit. Define fills the card table and
 * SetHand or SetDeck place the cards; then a test either calls one trigger directly or lets Play
 * and Support carry out an action. Results are read from hit points, status tables, piles and the
 * battle message. Tests that try two situations call Restart between them so that the first leaves
 * nothing behind.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/skill_fixture.h"
#include "battle/skills/triggers/battle_start.h"
#include "battle/skills/triggers/card_draw.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/skills/triggers/turn_end.h"
#include "data/card_tables.h"
#include "labyrinth/floor/squares.h"
#include "shell/packed_values.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using TriggerTest = SkillTest;

TEST_F(TriggerTest, ABattleOpensWithTraitsAndRelics) {
  const int weakness = GiveRelicWith(relic::kOpeningWeakness);
  // Row 1 of the monster table describes the enemy at kFoe + 1. Its defence of 10 becomes its
  // opening shield, and the second trait sets the flag that keeps the shield.
  app.monster_dat_tbl[1][monster_column::kTraits] =
      monster_trait::kStartsShielded | monster_trait::kKeepsShield;
  app.monster_dat_tbl[1][monster_column::kDefence] = 10;
  PhaBtlInitKoukaChk(game);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 2], -weakness);
  EXPECT_EQ(app.btl_chr_shield[kFoe + 1], 10);
  EXPECT_TRUE(app.btl_chr_flg3[kFoe + 1] & chr_flg3::kShieldKept);
  EXPECT_EQ(app.isInitKoukaWait, 102);
}

// Every standing enemy holds the first turn for the intro, and the tail of the effects follows,
// even when nothing opens the battle.
TEST_F(TriggerTest, ABattleWithoutStartEffectsWaitsForTheIntroAndItsTail) {
  PhaBtlInitKoukaChk(game);
  EXPECT_EQ(app.isInitKoukaWait, 60 + 30);
}

TEST_F(TriggerTest, ABossBattleSpendsTheAltarsBlessing) {
  app.actionPieceID = square::kBoss;
  // The blessing lives in a script variable, so it has to be set back to 0 once it has given its 3
  // strength, or it would serve another boss as well.
  app.scr_hensu[var::kAltarMight] = 1;
  PhaBtlInitKoukaChk(game);
  EXPECT_EQ(app.btl_chr_add_str[2], 3);
  EXPECT_EQ(app.scr_hensu[var::kAltarMight], 0);
}

TEST_F(TriggerTest, ABombGoesOffWhenItsCostRunsOut) {
  Define(kOtherCard, {.a = effect::kBomb, .param1 = 12, .param3 = 1});
  SetHand({kPlainCard, kOtherCard});
  // The count in param3 is 1, so this one check already raises isBombFlg. The damage is a separate
  // step: BtlBombDamage, then BtlDamageCommit, after which member 2 has 50 - 12 = 38 and the bomb
  // has left the hand.
  BtlDrawCardKoukaChk(game, kOtherCard, 1, true);
  ASSERT_TRUE(app.isBombFlg);
  BtlBombDamage(game);
  BtlDamageCommit(game, true);
  EXPECT_EQ(Hp(2), 38);
  EXPECT_EQ(GetTefudaNum(game), 1);
  EXPECT_EQ(Message(), "時限爆弾によりダメージを受けた");
}

TEST_F(TriggerTest, ABeastLendsStrengthUntilTheTurnEnds) {
  Define(kOtherCard, {.a = effect::kBeastWhileHeld, .param1 = 3});
  SetHand({kOtherCard});
  // The strength and the heal block come together and have to go together at the turn's end; a
  // block left behind would outlive the strength that pays for it.
  BtlDrawCardKoukaChk(game, kOtherCard, 0, true);
  EXPECT_EQ(app.btl_chr_add_str[0], 3);
  EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kHealBlock);
  BtlTurnEndTefudaCardKouka(game, 0);
  EXPECT_EQ(app.btl_chr_add_str[0], 0);
  EXPECT_FALSE(app.btl_chr_flg3[0] & chr_flg3::kHealBlock);
}

TEST_F(TriggerTest, OnlyTheFirstEffectOfAHeldCardActs) {
  // Slot a is filled with the growth and slot b with a burn. Only the growth shows, as a
  // power_delta of 3, while the burn leaves no damage request.
  Define(kOtherCard, {.a = effect::kGrowsAtTurnEnd, .b = effect::kBurn, .param1 = 3});
  SetHand({kOtherCard});
  BtlTurnEndTefudaCardKouka(game, 0);
  EXPECT_EQ(Hand(game)[0].power_delta, 3);
  EXPECT_EQ(app.dam_req_idx_max, 0);
}

TEST_F(TriggerTest, PartyRecoilReachesEveryLivingMember) {
  // Knocking out member 1 puts a gap in the middle of the party, so the recoil has to go past it
  // to reach member 2.
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  Play({.a = effect::kPartyRecoil, .param3 = 4});
  EXPECT_EQ(Hp(0), 46);
  EXPECT_EQ(Hp(2), 46);
  EXPECT_EQ(Message(), "カード効果でダメージを受けた");
}

// Only the order preview of a card in hand knows this kind: no turn moves once the card is used.
TEST_F(TriggerTest, TheOthersHasteOfThePreviewIsNotDealtAfterTheAction) {
  LetAct(0);
  // Copied after LetAct, so that whatever choosing the actor changes is already in it and only the
  // card could make a difference.
  const auto before = app.btl_act_que_time_cnt;
  Play({.a = effect::kHastenOthers, .param1 = 50});
  EXPECT_EQ(app.btl_act_que_time_cnt, before);
  EXPECT_NE(Message(), "行動順番が早くなった！");
}

TEST_F(TriggerTest, TheUserFallsUnlessItCannot) {
  // With this flag set the fall stops at 1 hit point. After Restart the same card takes the user
  // to 0 and reports it.
  app.TurnHusiFlg[0] = true;
  Play({.a = effect::kUserFalls});
  EXPECT_EQ(Hp(0), 1);
  Restart();
  Play({.a = effect::kUserFalls});
  EXPECT_EQ(Hp(0), 0);
  EXPECT_EQ(Message(1), "スキル発動により力尽きた・・・");
}

TEST_F(TriggerTest, CardsAreDrawnUntilAnAttackComes) {
  Define(kOtherCard, {.kind = card_kind::kSupport});
  // The two support cards on top go to the graveyard and the attack stays in hand, so 410 is not
  // drawn.
  SetDeck({kOtherCard, kOtherCard, kPlainCard, 410});
  Support({.a = effect::kDrawUntilAttack, .param1 = 1});
  EXPECT_EQ(Hand(game)[0].id, kPlainCard);
  EXPECT_EQ(Graveyard(game).size(), 2);

  Restart();
  // A deck without an attack must still end the search; the one card drawn does not stay in hand.
  SetDeck({kOtherCard});
  Support({.a = effect::kDrawUntilAttack, .param1 = 1});
  EXPECT_EQ(GetTefudaNum(game), 0);
}

TEST_F(TriggerTest, ACardRepeatsOnlyOnceAtItsCombo) {
  const Card card = {.power = 1, .a = effect::kRepeatsAtCombo, .param1 = 1};
  Play(card);
  // The flag is read and cleared in one step, so a true value after the second play could only
  // come from that play.
  EXPECT_TRUE(std::exchange(app.doubleMagicFlg, false));
  Play(card);
  EXPECT_FALSE(app.doubleMagicFlg);
}

TEST_F(TriggerTest, HeldCardsAndPoisonFollowAnAttack) {
  Define(kOtherCard, {.power = 6, .a = effect::kStrikesWhileHeld});
  SetHand({kOtherCard});
  app.attack_poison_flg = true;
  Play({.kind = card_kind::kHits, .hits = 2, .power = 1});
  // The two hits of 1 and the held card's 6 make 8, taken from 100.
  EXPECT_EQ(Hp(kFoe), 92);
  EXPECT_EQ(PoisonOf(kFoe), 4);
  EXPECT_EQ(Message(), "援護射撃の効果発動");
}

TEST_F(TriggerTest, AFlameShieldBurnsOncePerHitWhileItLasts) {
  Support({.a = effect::kFlameShield, .param1 = 2}, kFoe);
  // The shield lasts for 2 of the 3 hits and each of them adds two burn cards, hence 4 and not 6.
  Play({.kind = card_kind::kHits, .hits = 3, .power = 1});
  EXPECT_EQ(std::ranges::count(Deck(game).cards(), card_id::kBurn), 4);
  EXPECT_EQ(Message(), "火炎盾の効果で山札にやけどが4枚追加された");
}

// The action's hits are all charged to the shield hit last, even those that a shield taken away
// in between took.
TEST_F(TriggerTest, AFlameShieldBurnsForEveryHitOfTheAction) {
  for (const int foe : {kFoe, kFoe + 1}) Support({.a = effect::kFlameShield, .param1 = 3}, foe);
  // This is the first of two hits; the played card deals the second. Both count against the shield
  // of kFoe + 1, so its counter goes from 3 to 1 and 2 × 2 burn cards are added.
  BtlDamageReqCtrl(game, kFoe, -1, damage_kind::kOrdinary, kDamageNumberFrames, 0);
  BtlStatUpDelete(game, kFoe);
  Play({.power = 1}, kFoe + 1);
  EXPECT_EQ(std::ranges::count(Deck(game).cards(), card_id::kBurn), 4);
  EXPECT_EQ(CounterOf(game, kFoe + 1, status_counter::kFlameShield), 1);
}

TEST_F(TriggerTest, LostGoldStrikesForAtMostFifty) {
  GiveRelicWith(relic::kDamageFromGoldLoss);
  sint_set(app.scr_hensu, var::kGold, 9000);
  Play({.a = effect::kSpendAllGold});
  EXPECT_EQ(PartyGold(game), 0);
  // The enemies start with 100 each, so 250 left means 50 dealt in all and not 50 to each.
  EXPECT_EQ(Hp(kFoe) + Hp(kFoe + 1) + Hp(kFoe + 2), 250);
}

TEST_F(TriggerTest, GoldIsTakenByItsRemainder) {
  struct Case {
    int divisor;
    int lost;
  };
  // The loss is the remainder: 1234 divided by 10 leaves 4. A divisor of 0 has no remainder and
  // takes all the gold instead.
  for (const auto [divisor, lost] : {Case{10, 4}, Case{0, 1234}}) {
    Restart();
    sint_set(app.scr_hensu, var::kGold, 1234);
    Play({.a = effect::kHitsFromGold, .param1 = divisor});
    EXPECT_EQ(PartyGold(game), 1234 - lost);
    EXPECT_EQ(Message(), std::to_string(lost) + "ＧＯＬＤを失った");
  }
}

TEST_F(TriggerTest, DiscardsPayAfterTheAction) {
  Define(kOtherCard, {.a = effect::kManaWhenDiscarded, .param1 = 2});
  SendBochiCardKoukaChk(game, kOtherCard, 0, 0, false);
  // The discard alone pays nothing yet. The 2 mana are held back until an action ends, which
  // brings 3 to 5.
  EXPECT_EQ(app.btl_ply_mana[0], 3);
  Play({});
  EXPECT_EQ(app.btl_ply_mana[0], 5);
}

}  // namespace
}  // namespace cathedrion
