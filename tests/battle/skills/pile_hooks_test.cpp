/*
 * Exercises the rules that run when cards enter the graveyard, go to exile or come back, together
 * with the relic counters those moves advance. The tests call the hooks directly on the battle
 * state and then read the fields they leave behind: deferred draws and mana, the graveyard
 * records, the relic counters and the flashes. Table tests call Restart before a case, because
 * mana, counters and relics would otherwise carry over. Two further tests cover the strength a
 * heal gives through a relic and the choice of a random target.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/skill_fixture.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/skills/triggers/relic_counters.h"
#include "labyrinth/rewards/relic_inventory.h"

namespace cathedrion {
namespace {

class PileHookTest : public SkillTest {
 protected:
  // The relic flashes requested since the wait was last read.
  int Flashes() {
    // Five units of wait count as one flash, so a wait of 10 reads as 2; a remainder below 5 is
    // dropped.
    const int flashes = app.hihouListInvokedKoukaWait / 5;
    // Reading also clears the wait. Tests therefore call this once and ignore the result just
    // before the step they measure, so that flashes from the set-up are not counted.
    app.hihouListInvokedKoukaWait = 0;
    return flashes;
  }
};

// A counter that reaches its threshold fires once in the call, keeps what went beyond it, and
// shows that on the relic.
TEST_F(PileHookTest, ARelicCounterFiresOnceAtItsThreshold) {
  // The sum of counter and add is compared with 30. 28 + 5 = 33 fires and leaves 3. 0 + 65 fires
  // once and leaves 35, not 5; the surplus fires on the next call even with nothing added, as the
  // row 35 + 0 shows, and leaves 5. Without the relic, adding 90 neither fires nor is stored.
  const struct {
    bool owned;
    int counter, add;
    bool fires;
    int shown;
  } cases[] = {{true, 28, 5, true, 3},   {true, 0, 65, true, 35},  {true, 35, 0, true, 5},
               {true, 12, 0, false, 12}, {true, 29, 0, false, 29}, {false, 0, 90, false, 0}};
  for (const auto& [owned, counter, add, fires, shown] : cases) {
    Restart();
    if (owned) GiveRelicWith(relic::kDamagePerPartyAilments);
    // The starting counter is written after the relic is given, so the case begins from exactly
    // this value.
    BtlHihouDataUpdate(game, relic::kDamagePerPartyAilments, counter);
    Flashes();
    EXPECT_EQ(HihouDataCtrl(game, relic::kDamagePerPartyAilments, add, 30), fires)
        << counter << " " << add;
    EXPECT_EQ(GetBtlHihouData(game, relic::kDamagePerPartyAilments), shown)
        << counter << " " << add;
    EXPECT_EQ(Flashes(), fires ? 1 : 0) << counter << " " << add;
  }
}

// The hook of a card sent to the graveyard: what it stores, records and counts.
TEST_F(PileHookTest, AGraveyardMoveStoresWhatItsCardGives) {
  // param1 is the number of draws or mana, and param3 = 99 limits an effect to cards coming from
  // the deck. An effect in the second column works like one in the first. A card is listed as sent
  // by an effect only when it does not come from the deck, whether or not its own effect fires.
  const struct {
    std::string name;
    Card card;
    bool from_deck;
    bool draws;
    int draw_count;
    bool mana;
    int mana_count;
    int recorded;  // entries of the cards that fire from the graveyard
    int listed;    // entries of the cards that effects sent there
  } cases[] = {
      {"draw", {.a = effect::kDrawsWhenDiscarded, .param1 = 3}, false, true, 3, false, 0, 0, 1},
      {"draw, from the deck",
       {.a = effect::kDrawsWhenDiscarded, .param1 = 2},
       true,
       true,
       2,
       false,
       0,
       0,
       0},
      {"mana", {.a = effect::kManaWhenDiscarded, .param1 = 2}, false, false, 0, true, 2, 0, 1},
      {"mana only from the deck, from the hand",
       {.a = effect::kManaWhenDiscarded, .param1 = 2, .param3 = 99},
       false,
       false,
       0,
       false,
       0,
       0,
       1},
      {"mana only from the deck, from the deck",
       {.a = effect::kManaWhenDiscarded, .param1 = 2, .param3 = 99},
       true,
       false,
       0,
       true,
       2,
       0,
       0},
      {"fires again", {.a = effect::kFiresInGraveyard}, false, false, 0, false, 0, 1, 1},
      {"fires again only from the deck, from the hand",
       {.a = effect::kFiresInGraveyard, .param3 = 99},
       false,
       false,
       0,
       false,
       0,
       0,
       1},
      {"fires again only from the deck, from the deck",
       {.a = effect::kFiresInGraveyard, .param3 = 99},
       true,
       false,
       0,
       false,
       0,
       1,
       0},
      {"second kind",
       {.b = effect::kDrawsWhenDiscarded, .param1 = 1},
       false,
       true,
       1,
       false,
       0,
       0,
       1},
  };
  for (const auto& c : cases) {
    Restart();
    Define(kOtherCard, c.card);
    // Raised beforehand so that the check on deck-only cards below can see the hook lower it.
    app.btl_bochi_hatudou_flg = true;
    // 2 and 7 are the level and power of the moved card; they come back in the graveyard record
    // checked below.
    SendBochiCardKoukaChk(game, kOtherCard, 2, 7, c.from_deck);
    EXPECT_EQ(app.draw_card_flg, c.draws) << c.name;
    EXPECT_EQ(app.draw_card_num, c.draw_count) << c.name;
    EXPECT_EQ(app.mana_add_flg, c.mana) << c.name;
    EXPECT_EQ(app.mana_add_num, c.mana_count) << c.name;
    EXPECT_EQ(app.btl_bochi_hatudou_idx, c.recorded) << c.name;
    // Card, level and power lie in parallel arrays under the same index, and the index counts the
    // entries, so one recorded card sits at position 0.
    if (c.recorded) {
      EXPECT_EQ(app.btl_bochi_hatudou_card[0], kOtherCard) << c.name;
      EXPECT_EQ(app.btl_bochi_hatudou_card_lv[0], 2) << c.name;
      EXPECT_EQ(app.btl_bochi_hatudou_card_power[0], 7) << c.name;
    }
    // Only the card limited to the deck has to lower the flag. The row that fires from anywhere
    // makes no demand on it.
    if (c.card.param3 == 99 && c.recorded) {
      EXPECT_FALSE(app.btl_bochi_hatudou_flg) << c.name;
    }
    EXPECT_EQ(app.btl_kouka_bochi_card_num, c.listed) << c.name;
    if (c.listed) {
      EXPECT_EQ(app.btl_kouka_bochi_card[0], kOtherCard) << c.name;
    }
  }
}

// An index of -1 is treated as an empty record: the card goes to position 0 and the index ends at
// 1. Adding one to -1 would have left 0 and hidden the entry from the count.
TEST_F(PileHookTest, AGraveyardMoveFromTheDeckStartsANegativeRecordAtZero) {
  Define(kOtherCard, {.a = effect::kFiresInGraveyard, .param3 = 99});
  app.btl_bochi_hatudou_idx = -1;
  SendBochiCardKoukaChk(game, kOtherCard, 0, 0, true);
  EXPECT_EQ(app.btl_bochi_hatudou_idx, 1);
  EXPECT_EQ(app.btl_bochi_hatudou_card[0], kOtherCard);
}

// While a card with the discard effect is in use, the mana of a discarded card is added straight
// to the pool, 3 + 2 = 5, with a message. The deferred flag and count stay untouched, unlike in
// the table test above, so the mana is not paid twice.
TEST_F(PileHookTest, ADiscardDuringACardThatDiscardsPaysAtOnce) {
  Define(kTestCard, {.a = effect::kDiscardAfter});
  Define(kOtherCard, {.a = effect::kManaWhenDiscarded, .param1 = 2});
  // The hook learns which card is in use from this index, not from an argument.
  app.selectSkillIdx = kTestCard;
  SendBochiCardKoukaChk(game, kOtherCard, 0, 0, false);
  EXPECT_EQ(app.btl_ply_mana[0], 5);
  EXPECT_FALSE(app.mana_add_flg);
  EXPECT_EQ(app.mana_add_num, 0);
  EXPECT_EQ(Message(), "カード効果でマナを得た");
}

TEST_F(PileHookTest, TheLastHeldNoDamageCardTakesItsMarkAlong) {
  for (const bool another_held : {false, true}) {
    Restart();
    Define(kOtherCard, {.a = effect::kNoDamageWhileHeld});
    // The hand is set as it stands after the card has left it. The mark must stay while another
    // copy is held and go when none remains.
    SetHand(another_held ? std::vector<int>{kOtherCard} : std::vector<int>{});
    app.btl_chr_flg2[0] |= chr_flg2::kDealsNothing;
    SendBochiCardKoukaChk(game, kOtherCard, 0, 0, false);
    EXPECT_EQ((app.btl_chr_flg2[0] & chr_flg2::kDealsNothing) != 0, another_held);
  }
}

// Relics that pay a mana for every so many cards sent to the graveyard by effects or exiled.
TEST_F(PileHookTest, CountedMovesPayAManaAtTheRelicsValue) {
  for (const int effect_id : {relic::kManaPerDiscards, relic::kManaPerExiles}) {
    Restart();
    // A card without effects, so that any mana gained comes from the relic alone.
    Define(kOtherCard, {});
    const int value = GiveRelicWith(effect_id);
    // A value of 1 would pay on each move, and the last check, which expects a count of 1 after
    // the payment, could not hold.
    ASSERT_GE(value, 2);
    // Exiles and discards advance different relics through different hooks; the lambda lets both
    // run through the same steps.
    const auto move = [&] {
      if (effect_id == relic::kManaPerExiles) {
        BtlTurnJyogaiManaAdd(game);
      } else {
        SendBochiCardKoukaChk(game, kOtherCard, 0, 0, false);
      }
    };
    // With a value of 3, two moves leave the counter at 2 and the mana at 3. The third move raises
    // the mana to 4, resets the counter to 0 and flashes once, and the fourth starts a new count
    // at 1.
    for (int n = 1; n < value; ++n) move();
    EXPECT_EQ(GetBtlHihouData(game, effect_id), value - 1) << effect_id;
    EXPECT_EQ(app.btl_ply_mana[0], 3) << effect_id;
    Flashes();
    move();
    EXPECT_EQ(app.btl_ply_mana[0], 4) << effect_id;
    EXPECT_EQ(GetBtlHihouData(game, effect_id), 0) << effect_id;
    EXPECT_EQ(Flashes(), 1) << effect_id;
    move();
    EXPECT_EQ(GetBtlHihouData(game, effect_id), 1) << effect_id;
  }
}

// The count belongs to the relic: without it an exile leaves the turn's tally at 0 and the mana at
// the 3 set by the fixture.
TEST_F(PileHookTest, ExilesWithoutTheRelicCountNothing) {
  BtlTurnJyogaiManaAdd(game);
  EXPECT_EQ(app.oneTurnJogaiValue2, 0);
  EXPECT_EQ(app.btl_ply_mana[0], 3);
}

TEST_F(PileHookTest, ACardBackFromTheGraveyardGivesManaForEachReturn) {
  const struct {
    Card card;
    int returns, mana;
  } cases[] = {{{.a = effect::kManaWhenReturned, .param1 = 2}, 3, 9},
               {{.b = effect::kManaWhenReturned, .param1 = 1}, 2, 5},
               {{.a = effect::kManaWhenDiscarded, .param1 = 2}, 3, 3}};
  for (const auto& [card, returns, mana] : cases) {
    Restart();
    Define(kOtherCard, card);
    app.BochiReturnCardCnt = returns;
    ReturnCardKoukaChk(game, kOtherCard);
    EXPECT_EQ(app.btl_ply_mana[0], mana) << returns;
  }
}

TEST_F(PileHookTest, AHealedMemberGainsTheRelicsStrength) {
  for (const bool owned : {false, true}) {
    Restart();
    const int value = owned ? GiveRelicWith(relic::kStrengthWhenHealed) : 0;
    ASSERT_TRUE(!owned || value >= 1);
    // Starting at 97 brings the upper limit of 99 within reach: a relic worth 1 gives 98, and one
    // worth 2 or more stops at 99.
    app.btl_chr_add_str[1] = 97;
    Flashes();
    BtlHihouStrUp(game, 1, 16);
    EXPECT_EQ(app.btl_chr_add_str[1], owned ? std::min(97 + value, 99) : 97) << owned;
    EXPECT_EQ(Flashes(), owned ? 1 : 0) << owned;
  }
}

TEST_F(PileHookTest, ARandomPartyTargetIsAMember) {
  std::set<int> picked;
  // The second argument picks the side, 0 for the party and 1 for the enemies. Comparing whole
  // sets shows both that nobody outside the side is picked and that each member can be; 200 rolls
  // make it very unlikely that an even choice misses one.
  for (int roll = 0; roll < 200; ++roll) picked.insert(BtlRandomTargetGet(game, 0, 1));
  EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
  picked.clear();
  for (int roll = 0; roll < 200; ++roll) picked.insert(BtlRandomTargetGet(game, 1, 1));
  EXPECT_EQ(picked, (std::set<int>{kFoe, kFoe + 1, kFoe + 2}));
}

}  // namespace
}  // namespace cathedrion
