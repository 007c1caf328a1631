/*
 * Checks how statuses are given, limited, counted down and removed, and how mana, hand, relics and
 * turn count are renewed between turns. A status generally lives in three places, a bit in a flag
 * word, an amount and its counters, and the tests check that these change together. Turn order
 * matters throughout: BtlTurnEndStatCounterUpdate wears effects down at a turn's end and
 * BtlInitEveryTurn prepares the next. The closing cases fix which condition wins when several
 * decide whether the status step runs.
 */
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relic_state.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/status_check.h"
#include "battle/flow/status/turn_start.h"
#include "data/card_tables.h"
#include "labyrinth/floor/squares.h"
#include "support/battle_fixture.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

// Starts a default battle for each test in the constructor, so a test needs its own StartBattle
// only to begin again after changing something.
class StatusTest : public BattleTest {
 protected:
  StatusTest() { StartBattle(); }
  // What is left of a status: the turn end counts down this very entry, whatever its array is
  // called.
  int Amount(int battler, int counter) { return app.btl_stat_chk_max_cnt[battler][counter]; }
};

TEST_F(StatusTest, PoisonAddsUpToItsLimit) {
  Inflict(kFoe, param_change::kPoison, 3);
  Inflict(kFoe, param_change::kPoison, 5);
  EXPECT_EQ(Amount(kFoe, status_counter::kPoison), 8);
  // 8 and 200 do not add up to 208; the amount stops at 99.
  Inflict(kFoe, param_change::kPoison, 200);
  EXPECT_EQ(Amount(kFoe, status_counter::kPoison), 99);
}

TEST_F(StatusTest, SelfGivenPoisonOutlastsItsOwnTurn) {
  // Member 0 poisons itself. The first turn end leaves the 2 alone, the start of the next turn
  // lifts that grace, and the turn end after it counts down to 1.
  BtlBadStatusSet(game, 0, param_change::kPoison, 2, 100, 0, 0);
  BtlTurnEndStatCounterUpdate(game, 0);
  EXPECT_EQ(Amount(0, status_counter::kPoison), 2);
  BtlInitEveryTurn(game);
  BtlTurnEndStatCounterUpdate(game, 0);
  EXPECT_EQ(Amount(0, status_counter::kPoison), 1);
}

TEST_F(StatusTest, LoweringsWearOffAndRaisesStay) {
  Inflict(kFoe, param_change::kSpeedDown, 2);
  RaiseParameter(game, kFoe, param_change::kStrengthUp, 3, 0);
  // Each turn end moves the lowered speed one step towards 0, from -2 to -1 to 0, where its status
  // bit goes too; the raised strength stays at 3.
  BtlTurnEndStatCounterUpdate(game, kFoe);
  EXPECT_EQ(app.btl_chr_add_agl[kFoe], -1);
  BtlTurnEndStatCounterUpdate(game, kFoe);
  EXPECT_EQ(app.btl_chr_add_agl[kFoe], 0);
  EXPECT_EQ(app.btl_chr_add_str[kFoe], 3);
  EXPECT_EQ(app.btl_chr_stat[kFoe], ailment::kStrengthUp);
}

TEST_F(StatusTest, ResistanceSpendsOneChargeForEachAilment) {
  BtlChrFlgSet3(game, kFoe, chr_flg3::kResistance);
  BtlStatusCounterSet(game, kFoe, status_counter::kResistance, 2, 2);
  // The query must not spend a charge. If it did, only one poisoning would be blocked, two would
  // land, and the poison would be 8 instead of 4.
  EXPECT_FALSE(IsStatusNonDown(game, kFoe, false));
  // Two charges block the first two attempts and the third lands. The flag bit falls with the last
  // charge.
  for (int attempt = 0; attempt < 3; ++attempt) Inflict(kFoe, param_change::kPoison, 4);
  EXPECT_EQ(Amount(kFoe, status_counter::kPoison), 4);
  EXPECT_EQ(app.btl_chr_flg3[kFoe], 0);
}

TEST_F(StatusTest, TheChanceOfExpiryGrowsWithAge) {
  constexpr int kTrials = 2000;
  struct Case {
    // The chance is (ticks - start + 1) out of (end - start + 1): from 1 to 4 after 3 ticks it is
    // 3 of 4, or 75 percent, and before the start it is 0. Two rows stand outside this: an end of
    // 20 gives 0 after one tick, and an end of 99 does not expire at all.
    int start, end, ticks, percent;
  };
  for (const auto [start, end, ticks, percent] : {Case{1, 1, 1, 100},
                                                  {1, 4, 1, 25},
                                                  {1, 4, 3, 75},
                                                  {2, 3, 1, 0},
                                                  {2, 3, 2, 50},
                                                  {1, 20, 1, 0},
                                                  {1, 99, 9, 0}}) {
    int ended = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      BtlStatusCounterSet(game, 0, status_counter::kBerserk, start, end);
      // The checked call adds a tick of its own before it decides, so the counter is set one
      // short. A permanent status keeps the counter it was given.
      if (end != status_counter::kPermanent)
        app.btl_chr_stat_counter[0][status_counter::kBerserk] = ticks - 1;
      ended += BtlStatusCounterCtrl(game, 0, status_counter::kBerserk, chr_flg2::kBerserk,
                                    status_word::kFlg2);
    }
    // Chances of 0 and 100 percent have to come out exactly. The others may stray by 4 points,
    // over three standard deviations for 2000 trials.
    EXPECT_NEAR(100.0 * ended / kTrials, percent, percent % 100 == 0 ? 0 : 4)
        << start << " to " << end << " at " << ticks;
  }
}

TEST_F(StatusTest, AShieldIsLimitedAndLostAtTheTurnStartUnlessKept) {
  BtlShieldAdd(game, 0, 120);
  EXPECT_EQ(app.btl_chr_shield[0], 99);
  // The start of a turn drops the whole shield, not a part of it, unless this bit is set.
  app.btl_chr_flg3[0] = chr_flg3::kShieldKept;
  BtlInitEveryTurn(game);
  EXPECT_EQ(app.btl_chr_shield[0], 99);
  app.btl_chr_flg3[0] = 0;
  BtlInitEveryTurn(game);
  EXPECT_EQ(app.btl_chr_shield[0], 0);
}

TEST_F(StatusTest, AKnockOutKeepsOnlyNatureAndTheWayBack) {
  // Setting every bit makes what remains equal to the mask of bits that a knock-out keeps.
  app.btl_chr_flg[kFoe] = app.btl_chr_flg2[kFoe] = app.btl_chr_flg3[kFoe] = app.btl_chr_stat[kFoe] =
      -1;
  BtlChangeParameterClear(game, kFoe, true);
  EXPECT_EQ(app.btl_chr_flg[kFoe], 0x2000000);
  // The kept mask includes the highest bit, so the signed word is negative and has to be compared
  // as unsigned.
  EXPECT_EQ(static_cast<uint32_t>(app.btl_chr_flg2[kFoe]), 0x89400408);
  EXPECT_EQ(app.btl_chr_flg3[kFoe], 0x90);
  EXPECT_EQ(app.btl_chr_stat[kFoe], 0);
}

TEST_F(StatusTest, EveryBuffIsCountedAndRemoved) {
  app.btl_chr_flg[kFoe] = app.btl_chr_flg3[kFoe] = -1;
  app.btl_chr_stat[kFoe] = ailment::kAnyUp;
  app.btl_chr_shield[kFoe] = 1;
  // With true the count also takes in the flag words and the shield; with false it stops at two.
  EXPECT_EQ(GetBtlBuffValue(game, kFoe, true), 10);
  EXPECT_EQ(GetBtlBuffValue(game, kFoe, false), 2) << "only might and swiftness";
  BtlStatUpDelete(game, kFoe);
  // Asks about all enemies with shields included, so a buff left behind in any of the words would
  // show.
  EXPECT_FALSE(IsBtlEnemyBuff(game, true));
}

TEST_F(StatusTest, ALockedHandSlotOpensWhenItsTurnsRunOut) {
  SetHand({kLockedSlot, kLockedSlot});
  // The first lock has one turn left and opens at this turn end; 999 means locked for good, so the
  // second slot stays.
  app.btl_tefuda_lock_cnt = {1, 999};
  // The number of locked slots, which has to fall to 1 together with the opened slot.
  app.btl_tefuda_lock_idx = 2;
  BtlHoziCardKoukaChk(game);
  BtlTurnEndStatCounterUpdate(game, 0);
  EXPECT_EQ(app.btl_ply_tefuda_card[0], kNoCard);
  EXPECT_EQ(app.btl_ply_tefuda_card[1], kLockedSlot);
  EXPECT_EQ(app.btl_tefuda_lock_idx, 1);
}

TEST_F(StatusTest, TheAltarsBlessingGivesManaOnlyAgainstABoss) {
  app.scr_hensu[var::kAltarBlessing3] = 1;
  BtlManaReset(game, 0, true);
  EXPECT_EQ(app.btl_ply_mana_max[0], 3);
  // The blessing is held in both halves; only the piece being a boss turns 3 mana into 4.
  app.actionPieceID = square::kBoss;
  BtlManaReset(game, 0, true);
  EXPECT_EQ(app.btl_ply_mana_max[0], 4);
}

TEST_F(StatusTest, AManaBlockEmptiesOneRefill) {
  const int bonus = GiveRelicWith(relic::kFrontRowMana);
  BtlManaReset(game, 0, true);
  app.btl_chr_flg2[0] |= chr_flg2::kManaBlock;
  // This refill leaves 0 and uses up the block, so the next one reaches the full maximum again.
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], 0);
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], 3 + bonus);
}

// A raise gives its mana once; a second action that a relic grants for mana starts with one.
TEST_F(StatusTest, ARefillAddsARaiseOnceAndGivesASecondActionOne) {
  BtlManaHeal(game, 0);
  const int normal = app.btl_ply_mana[0];
  app.btl_chr_flg3[0] |= chr_flg3::kRaised;
  app.raise_add_mana[0] = 2;
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], normal + 2);
  EXPECT_EQ(app.raise_add_mana[0], 0);
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], normal);

  // Both flags together give the single mana. The first alone, tried below, refills as usual, and
  // either way the refill consumes them.
  app.hihou_act_two_flg = app.hihou_act_two_mana_one_flg = true;
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], 1);
  EXPECT_FALSE(app.hihou_act_two_flg || app.hihou_act_two_mana_one_flg);
  app.hihou_act_two_flg = true;
  BtlManaHeal(game, 0);
  EXPECT_EQ(app.btl_ply_mana[0], normal);
  EXPECT_FALSE(app.hihou_act_two_flg);
}

// The opening attack card comes however full the graveyard is: only a full deck turns it away.
TEST_F(StatusTest, TheOpeningAttackCardComesAlsoWithAHundredCardsInPlay) {
  GiveRelicWith(relic::kOpeningFreeAttack);
  SetHand({});
  constexpr int kHeal = 2;
  SetDeck({kHeal, kHeal});
  // Together with the two cards in the deck the graveyard reaches kPileSize, so a limit on all
  // cards in play would refuse the new card.
  app.btl_ply_bochi_num = kPileSize - 2;
  std::fill_n(app.btl_ply_bochi_card.begin(), app.btl_ply_bochi_num, int16_t{kHeal});
  // Narrows the choice of attack cards to card 0, which makes the random pick certain; the
  // assertion below confirms it.
  app.cardList[0] = 0;
  app.cardListMax = 1;
  ASSERT_EQ(SetThemeAttackCardtbl(game), std::vector{0});
  app.isFastAtkCardDraw = false;
  app.btlDrawCardReqMax = 0;
  DealNewHand(game, 0);
  // The attack card goes in front of the two heal cards, at position 0.
  EXPECT_EQ(app.scr_hensu[var::kBattleDeckSize], 3);
  EXPECT_EQ(app.scr_hensu[var::kBattleDeck], 0);
  // The draw is split in two, as only the one opening card is free until it is used; the rest of
  // the hand follows in a second request.
  ASSERT_EQ(app.btlDrawCardReqMax, 2);
  EXPECT_EQ(app.btlDrawCardReq[0].count, 1);
  EXPECT_EQ(app.btlDrawCardReq[0].flags, card_flg::kFreeUntilUsed);
}

// Relics off for a turn come back at the next turn's start; the others keep their marks.
TEST_F(StatusTest, RelicsOffForATurnComeBack) {
  auto& owned = game.hihouListData;
  owned = ListData(4);
  const std::vector<std::pair<int, int>> relics{{4, relic_mark::kOffForTurn},
                                                {7, relic_mark::kSpentForBattle},
                                                {9, relic_mark::kOffForTurn},
                                                {11, 2}};
  for (const auto& [id, state] : relics) {
    owned.Add(id, state, 1);
    // Any value other than 0 will do here, so that a reset run state can be told from an untouched
    // one.
    app.scr_hensu[var::kRunRelicStates + id] = 5;
  }
  BtlHihouaOffReset(game, relic_mark::kOffForTurn);
  for (int row = 0; row < 4; ++row) {
    const auto [id, state] = relics[row];
    const bool back = state == relic_mark::kOffForTurn;
    EXPECT_EQ(owned.shop_item_list[row], back ? 1 : state) << id;
    EXPECT_EQ(app.scr_hensu[var::kRunRelicStates + id], back ? 0 : 5) << id;
  }
  // The second kind of mark is lifted only when it is asked for by name; row 1 then returns to the
  // plain mark of 1.
  BtlHihouaOffReset(game, relic_mark::kSpentForBattle);
  EXPECT_EQ(owned.shop_item_list[1], 1);
}

// A combo's follow-up starts no turn, and ends the combo unless a count carries it on.
TEST_F(StatusTest, ACombosFollowUpCountsNoTurn) {
  struct Case {
    bool carried, kept;
  };
  for (const auto [carried, kept] : {Case{false, false}, {true, true}}) {
    app.btl_act_que_tbl[0] = 0;
    // Marks the action as a combo's follow-up, so the turn count has to stay where it was.
    app.nonDeathFlg[0] = true;
    app.skl_combo_num_flg = carried;
    app.skl_combo_num = 4;
    const int turns = app.btl_all_trun;
    BtlInitEveryTurn(game);
    EXPECT_EQ(app.btl_all_trun, turns) << carried;
    EXPECT_EQ(app.skl_combo_num, kept ? 4 : 0) << carried;
  }
  // Without the mark the same call starts an ordinary turn and counts it.
  app.nonDeathFlg[0] = false;
  const int turns = app.btl_all_trun;
  BtlInitEveryTurn(game);
  EXPECT_EQ(app.btl_all_trun, turns + 1);
}

TEST_F(StatusTest, AnAllRoundRaiseLiftsSpeedAndStrengthUpToTheLimit) {
  struct Case {
    int before;
    int amount;
    int after;
  };
  // The rows cover a plain raise, one cut off at the limit of 99 instead of 110, and one that only
  // lessens a lowering, from -10 to -6.
  for (const auto [before, amount, after] : {Case{0, 5, 5}, {90, 20, 99}, {-10, 4, -6}}) {
    app.btl_chr_add_agl[0] = app.btl_chr_add_str[0] = static_cast<int16_t>(before);
    // Defence and mind start at 0 and have to stay there, which the last two entries of the
    // comparison check.
    app.btl_chr_add_def[0] = app.btl_chr_add_mnd[0] = 0;
    BtlAllParameterUpSet(game, 0, amount, 0);
    EXPECT_EQ(ParameterChanges(game, 0), (std::array{after, after, 0, 0}))
        << before << "+" << amount;
  }
}

// What lets the status step run decides before what keeps it from running, and that before the
// ordinary case.
TEST_F(StatusTest, TheStatusStepRunsUnlessTheActionFollowsAnother) {
  // Each case sets a few conditions on an otherwise cleared battle. The pairs show the order: a
  // card in use stops the step, but not when a scripted skill is set too, while daishouFastTurnFlg
  // stops it even over a scripted skill.
  struct Case {
    const char* name;
    std::function<void()> set;
    bool runs;
  };
  const int actor = app.btl_act_que_tbl[0];
  const std::vector<Case> cases{
      {"nothing set", [] {}, true},
      {"skipped over a scripted skill",
       [&] {
         app.daishouFastTurnFlg = true;
         app.eventSkillSetFlg = true;
       },
       false},
      {"last action of a paralysed battler",
       [&] {
         app.nonDeathFlg[actor] = true;
         app.btl_chr_stat[actor] = ailment::kParalysed;
       },
       false},
      {"scripted skill with a card in use",
       [&] {
         app.eventSkillSetFlg = true;
         app.isBtlCardUse = true;
       },
       true},
      {"paralysed after damage without a card",
       [&] {
         app.btl_chr_stat[actor] = ailment::kParalysed;
         app.isNonSkillDamageSet = true;
       },
       true},
      {"petrified with a prepared skill",
       [&] {
         app.btl_chr_stat[actor] = ailment::kPetrified;
         app.btl_chr_flg[actor] = chr_flg::kActionFixed;
       },
       true},
      {"prepared skill", [&] { app.btl_chr_flg[actor] = chr_flg::kActionFixed; }, false},
      {"card in use", [&] { app.isBtlCardUse = true; }, false},
      {"damage without a card", [&] { app.isNonSkillDamageSet = true; }, false},
      {"after damage without a card", [&] { app.isNonSkillDamageEnd = true; }, false},
  };
  for (const auto& [name, set, runs] : cases) {
    // The cases share one battle, so everything a case may set is cleared first; otherwise an
    // earlier case would decide a later one.
    app.daishouFastTurnFlg = app.eventSkillSetFlg = app.isBtlCardUse = false;
    app.isNonSkillDamageSet = app.isNonSkillDamageEnd = false;
    app.nonDeathFlg[actor] = false;
    app.btl_chr_stat[actor] = 0;
    app.btl_chr_flg[actor] = 0;
    set();
    EXPECT_EQ(IsBtlStatusChk(game), runs) << name;
  }
}

TEST_F(StatusTest, EnoughKeptCardsGiveOneMana) {
  constexpr int kSupport = 3;  // a card without a kept effect
  const int needed = GiveRelicWith(relic::kManaForKeptCards);
  // Begins the battle again with the relic already given.
  StartBattle();
  ASSERT_GE(needed, 1);
  ASSERT_LE(needed, kHandSlots);
  // Two passes, one card short of the needed number and exactly at it.
  for (int kept = needed - 1; kept <= needed; ++kept) {
    // The hand holds one card more than needed where the slots allow it, so the kept marks decide
    // and not the size of the hand.
    SetHand(std::vector<int>(static_cast<size_t>(std::min(needed + 1, kHandSlots)), kSupport));
    // Writes each slot, including those beyond the kept ones, so no mark from the first pass is
    // left in the second.
    for (int slot = 0; slot < kHandSlots; ++slot)
      app.tefuda_card_flg[slot] = slot < kept ? card_flg::kKept : 0;
    app.btl_ply_mana[0] = 2;
    BtlHoziCardKoukaChk(game);
    EXPECT_EQ(app.btl_ply_mana[0], kept >= needed ? 3 : 2) << kept << " kept of " << needed;
  }
}

}  // namespace

}  // namespace cathedrion
