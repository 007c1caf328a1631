/*
 * Moves cards between the hand, deck, graveyard and exile pile, and checks that none is lost and
 * that each arrives with the right changes. Draws are requests: BtlDrawCardReq only queues them,
 * and ServeDraws then runs the draw and reshuffle controllers until the step returns to kCommand.
 * Removals from the hand go through BtlDeleteCard, whose two flags tell a discard from a use, and
 * the choice decides which changes survive and whether the card may be exiled. Relics given by the
 * fixture alter these paths for the rest of a test.
 */
#include "battle/cards/piles/piles.h"

#include <algorithm>
#include <random>

#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/graveyard_triggers.h"
#include "battle/cards/use/use_queue.h"
#include "card_fixture.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class PilesTest : public CardTest {
 protected:
  // The first -1 stands where a request can name a card flag, and the 0 before the step is the
  // deck position to draw from.
  void Draw(int count) {
    BtlDrawCardReq(game, count, 0, BattleStep::kCommand, -1, kNoCard, -1);
    ServeDraws();
  }

  void ServeDraws() {
    // The controllers switch app.btl_pha themselves, between drawing and reshuffling and finally
    // to kCommand. The limit of 100 frames turns a step that never ends into a failure.
    app.btl_pha = BattleStep::kCardDraw;
    for (int frame = 0; app.btl_pha != BattleStep::kCommand; ++frame) {
      ASSERT_LT(frame, 100);
      // No pictures fly in this loop, so the counters of flights under way are cleared each frame.
      // The controllers would otherwise have cards in the air to wait for.
      app.bochiEfeCounter = app.deckEfeCounter = 0;
      app.btl_pha == BattleStep::kReshuffle ? BtlBochiResetCtrl(game) : BtlDrawCardCtrl(game);
    }
  }

  // The tests number their cards by the glow index, which travels with a card.
  std::vector<int> Serials() {
    std::vector<int> serials;
    ForEachBattleCard(game, [&](const CardSlots& cards, int position) {
      serials.push_back(cards.glows[position]);
    });
    // Sorting removes the order of the piles, so two results differ only if a card has vanished,
    // doubled or lost its number.
    std::ranges::sort(serials);
    return serials;
  }
};

TEST_F(PilesTest, NoCardIsLostOrDoubledOverThousandsOfMoves) {
  GiveRelicWith(relic::kSpareFromExile);
  GiveRelicWith(relic::kLeftmostCardReturns);
  const std::array kinds = {kSlash, kSpear, kPowerUp, kSweep, kAllMana, kDig};
  // The deck is filled to kPileSize, and each card gets its own glow index as its serial number.
  for (int serial = 0; serial < kPileSize; ++serial) {
    Deck(game).Append({.id = kinds[serial % kinds.size()], .glow = serial});
  }
  const auto all = Serials();

  // The fixed seed repeats the same moves in each run, so the move number in a failure message can
  // be reached again.
  std::mt19937 dice(7);
  // An empty pile gives 0 sides. The lower bound of 1 avoids a division by zero, and the functions
  // below are then called with position 0 of an empty pile.
  const auto roll = [&](int sides) { return static_cast<int>(dice() % std::max(sides, 1)); };
  for (int move = 0; move < 5000; ++move) {
    // Both slots may be kNoSlot, when the hand is empty or full. Apart from kind 11 the moves
    // receive it as it is and have to cope with it.
    const int slot = RandomHandSlot(game);
    const int free_slot = GetNoneTefudaIdx(game);
    const int kind = roll(14);
    switch (kind) {
      case 0: BtlDeleteCard(game, slot, false, true); break;
      case 1: BtlDeleteCard(game, slot, true, false); break;
      case 2: BtlRanDeleteTefuda(game, slot, true); break;
      case 3: BtlTrunEndTefudaAllDelete(game); break;
      case 4: BtlDeckCardSendBochi(game, 1 + roll(9)); break;
      case 5: BtlBochiCardAddTefuda(game, roll(Graveyard(game).size()), free_slot, 0); break;
      case 6: BtlBochiCardAddDeck(game, roll(Graveyard(game).size()), DeckPlace::kTop); break;
      case 7:
      case 8: BtlJyogaiCardAddTefuda(game, roll(ExilePile(game).size()), free_slot, 0); break;
      case 9: BtlBochiCardJyogai(game, roll(Graveyard(game).size())); break;
      // Exiling all non-attacks is kept to one in twenty of these rolls, since it would soon empty
      // the other piles. The rest put the graveyard back into the deck.
      case 10: roll(20) == 0 ? BtlNotAtkCardJyogai(game) : BtlBochiCardReset(game); break;
      case 11:
        // The slot is used as an index in the next call, so an empty hand has to leave here.
        if (slot == kNoSlot) break;
        BtlCardDeckAdd(game, Hand(game).ids[slot], DeckPlace::kRandom, 0, 0, true, slot, true,
                       kNoCard, true);
        break;
      default: Draw(1 + roll(3));
    }
    // The gaps are closed before the count, so the closing itself is also tested for lost and
    // doubled cards.
    BtlTefudaMoveOver(game);
    ASSERT_EQ(Serials(), all) << "move " << move << " of kind " << kind;
  }
}

TEST_F(PilesTest, GapsCloseAroundALockedSlotAndTheQueueFollows) {
  SetHand({kNoCard, kLockedSlot, kSlash, kNoCard, kSpear});
  QueueAutomaticUse(game, 4);
  app.tefudaIdx = 4;
  BtlTefudaMoveOver(game);
  // The locked slot stays at 1 and the cards pass around it: the slash goes from 2 to 0 and the
  // spear from 4 to 2.
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kLockedSlot, kSpear, kNoCard, kNoCard));
  // The slash moved two slots, and its drawing offset starts at 2 * 106 = 212.
  EXPECT_EQ(app.btl_tefuda_card_move_x[0], 212);
  // The queued use follows the spear to slot 2, while the selection ends on 3 and not on the
  // spear's new slot.
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 2);
  EXPECT_EQ(app.tefudaIdx, 3);
}

TEST_F(PilesTest, ADrawReshufflesTheGraveyardAndSkipsALockedSlot) {
  SetHand({kNoCard, kLockedSlot});
  SetDeck({kSweep});
  Bury({kSlash, kSlash, kSlash, kSlash});
  // Five cards are asked for, but only four slots are free. The sweep empties the deck, three of
  // the four reshuffled slashes fill the hand, one stays in the deck, and the rest of the request
  // is dropped.
  Draw(5);
  EXPECT_THAT(HandIds(), ElementsAre(kSweep, kLockedSlot, kSlash, kSlash, kSlash));
  EXPECT_EQ(Deck(game).size(), 1);
  EXPECT_EQ(app.btlDrawCardReqMax, 0);
}

TEST_F(PilesTest, ARequestForAPositionFollowsItsCard) {
  SetDeck({kSlash, kSlash, kSpear, kSlash, kSlash, kSweep});
  BtlDrawCardReq(game, 1, 2, BattleStep::kCommand, -1, kNoCard, -1);
  // Drawing the spear from position 2 moves the sweep from 5 to 4. The second request must still
  // bring the sweep, so the waiting position has to be lowered along with the card.
  BtlDrawCardReq(game, 1, 5, BattleStep::kCommand, card_flg::kFreeUntilUsed, kNoCard, -1);
  ServeDraws();
  EXPECT_EQ(Hand(game)[0].id, kSpear);
  // The flag given with the request arrives on the card together with a cost change of -2.
  EXPECT_EQ(Hand(game)[1], (PileCard{kSweep, 0, -2, 0, card_flg::kFreeUntilUsed}));
}

TEST_F(PilesTest, AnEleventhDrawRequestIsDropped) {
  // The loop makes one request more than the table holds, and the count must stop at the limit.
  for (int request = 0; request <= kMaxDrawRequests; ++request) {
    BtlDrawCardReq(game, 1, 0, BattleStep::kCommand, -1, kNoCard, -1);
  }
  EXPECT_EQ(app.btlDrawCardReqMax, kMaxDrawRequests);
}

TEST_F(PilesTest, OnlyLastingChangesReachTheGraveyard) {
  using namespace card_flg;
  // Each case starts with level 1, cost -1 and power +5. Without a lasting flag both changes are
  // lost, and kLastingPower saves only the power. A cost marked kCostUntilUsed survives a discard
  // but not a use, and the level always stays.
  const struct {
    int32_t flags;
    bool discarded;
    PileCard buried;
  } cases[] = {
      {kKept | kNoDamage, true, {kSweep, 1}},
      {kLastingPower, false, {kSweep, 1, 0, 5, kLastingPower}},
      {kLastingCost | kCostUntilUsed, true, {kSweep, 1, -1, 0, kLastingCost | kCostUntilUsed}},
      {kLastingCost | kCostUntilUsed, false, {kSweep, 1}},
  };
  for (const auto& [flags, discarded, buried] : cases) {
    Hand(game).Put(0, {kSweep, 1, -1, 5, flags});
    BtlDeleteCard(game, 0, discarded, !discarded);
    // Remove also empties the graveyard again, so the next case finds its card at position 0.
    EXPECT_EQ(Graveyard(game).Remove(0), buried) << flags;
  }
}

// The finishing card starts at 20 and loses 5 each time it reaches the graveyard, down to 0.
TEST_F(PilesTest, TheLastPeriodGetsCheaperInTheGraveyard) {
  constexpr int kLastPeriod = 56;
  for (const auto& [before, after] : {std::pair{0, -5}, {-15, -20}, {-20, -20}}) {
    Hand(game).Put(0, {kLastPeriod, 0, before, 0, card_flg::kLastingCost});
    BtlDeleteCard(game, 0, true, false);
    EXPECT_EQ(Graveyard(game).Remove(0).cost_delta, after) << before;
  }
}

TEST_F(PilesTest, AGrowingCardWritesItsGrowthIntoTheRunDeckButItsCopyDoesNot) {
  // The glow index is the card's place in the run deck: 3 is a real entry, and -1 marks a copy
  // without one.
  for (const int entry : {3, -1}) {
    Hand(game).Put(0, {.id = card_id::kGrowing, .glow = entry});
    BtlDeleteCard(game, 0, false, true);
  }
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges + 3], RowOf(card_id::kGrowing).param1);
  // This is the variable that index -1 would hit, so it shows that the copy wrote nothing.
  EXPECT_EQ(app.scr_hensu[var::kRunDeckPowerChanges - 1], 0);
}

// A card effect that sends a hand card to the deck empties its slot but leaves the level and the
// glow index there until another card takes the slot; a card's removal from the hand clears all.
TEST_F(PilesTest, ASlotThatAnEffectEmptiesIntoTheDeckKeepsItsLevelAndGlow) {
  const PileCard held{kSweep, 1, -1, 2, card_flg::kLastingPower | card_flg::kKept, 3};
  Hand(game).Put(0, held);
  BtlCardDeckAdd(game, kSweep, DeckPlace::kTop, 1, 0, true, 0, true, kNoCard, true);
  EXPECT_EQ(Hand(game)[0], (PileCard{kNoCard, 1, 0, 0, 0, 3}));

  // With this relic the discarded leftmost card goes to the deck instead of the graveyard, which
  // makes two cards there. This way out clears the whole slot, level and glow index included.
  GiveRelicWith(relic::kLeftmostCardReturns);
  Hand(game).Put(0, held);
  BtlDeleteCard(game, 0, true, false);
  EXPECT_EQ(Deck(game).size(), 2);
  EXPECT_EQ(Hand(game)[0], PileCard{});
}

TEST_F(PilesTest, TheSurplusOverAHundredCardsStaysWhereItIs) {
  GiveRelicWith(relic::kExileJoinsReshuffle);
  Bury(std::vector<int>(98, kSlash));
  for (int card = 0; card < 5; ++card) ExilePile(game).Append({kSpear});
  // The deck is empty, so the draw first reshuffles. The 98 buried cards leave room for 2 of the 5
  // exiled ones, and 3 stay in exile. Exiled cards are not part of the total.
  Draw(1);
  EXPECT_EQ(GetBtlAllCardNum(game), kPileSize);
  EXPECT_EQ(ExilePile(game).size(), 3);

  // Cards that come in are their caller's to refuse, since some card effects do not look at the
  // cards held.
  BtlJyogaiCardAddTefuda(game, 0, 1, 0);
  EXPECT_EQ(ExilePile(game).size(), 2);
  BtlCardDeckAdd(game, kSweep, DeckPlace::kNewOnTop, 0, 0, false, kNoSlot, true, kNoCard, false);
  // Three cards have now come in from outside, one from exile and two new ones, and none was
  // refused at the limit: the total is three above kPileSize.
  DesignationCardTefudaAdd(game, kSweep, 2, 0, 0, 0);
  EXPECT_EQ(GetBtlAllCardNum(game), kPileSize + 3);
}

TEST_F(PilesTest, OnlyAcceptedFlightsAreWaitedFor) {
  const int flights = static_cast<int>(app.cardHihouDrawReqData.size());
  // Ten calls more than the flight table has rows. A call that finds no free row must not raise
  // the counter, since no picture would ever land to lower it again.
  for (int card = 0; card < flights + 10; ++card) DeckCardMoveBochi(game, kSlash, 0, 8, 1, 0, 0);
  EXPECT_LE(app.bochiEfeCounter, flights);
}

TEST_F(PilesTest, ARandomDiscardNeverHitsALockedSlot) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    SetHand({kLockedSlot, kSlash, kLockedSlot, kSpear});
    Graveyard(game).Clear();
    // Two discards meet exactly two cards that can be discarded, so both must be buried in each
    // attempt. A locked slot chosen even once would leave one of them out.
    BtlRanDeleteTefudaCard(game);
    BtlRanDeleteTefudaCard(game);
    ASSERT_THAT(Ids(Graveyard(game).cards()), UnorderedElementsAre(kSlash, kSpear));
  }
}

TEST_F(PilesTest, EveryFifthExileIsSparedByItsRelic) {
  GiveRelicWith(relic::kSpareFromExile);
  for (int use = 0; use < 5; ++use) {
    Hand(game).Put(0, {kAllMana});
    BtlDeleteCard(game, 0, false, true);
    // The fifth use, with index 4, is the spared one. That card goes to the graveyard and is not
    // counted as an exile, so both the pile and the turn count stay at 4.
    EXPECT_EQ(app.jyogai_cancel_flg, use == 4) << use;
  }
  EXPECT_EQ(ExilePile(game).size(), 4);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kAllMana));
  EXPECT_EQ(app.turn_jyogai_card_num, 4);
}

// 追い詰める is exiled when it costs nothing by its own numbers; while a card flies to the
// graveyard, or after an exile in the same action, the cost last paid or shown also counts.
TEST_F(PilesTest, ACardExiledWhenFreeIsExiledByItsOwnCostWhateverFlies) {
  constexpr int kCornering = 199;  // cost 2
  const struct {
    const char* what;
    int16_t cost_delta;
    int32_t flags;
    int keep_cost;
    bool calm, flying;
  } cases[] = {
      {"free by its numbers, shown as 1", -2, card_flg::kCostsOne, 1, true, true},
      {"costs 1", -1, 0, 1, false, false},
      {"costs 1, the last use was free", -1, 0, 0, false, true},
      {"costs 2, shown as free", 0, card_flg::kFree, 1, false, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Hand(game).Put(0, {kCornering, 0, test.cost_delta, 0, test.flags});
    // The shown costs are kept in a table, so it has to be filled again after each new card, or
    // the check would read the cost of the case before.
    app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
    app.keep_cost = test.keep_cost;
    app.bochiEfeCounter = 0;
    app.ply_card_jyogai_flg = false;
    EXPECT_EQ(ExilesWhenPlayed(game, 0), test.calm);
    app.bochiEfeCounter = 1;
    EXPECT_EQ(ExilesWhenPlayed(game, 0), test.flying);
    app.bochiEfeCounter = 0;
    // An exile in the same action has the same effect as a flight, even with the counter back at
    // 0.
    app.ply_card_jyogai_flg = true;
    EXPECT_EQ(ExilesWhenPlayed(game, 0), test.flying);
  }
}

TEST_F(PilesTest, AFullExilePileStoresNoMoreButTheExileStillCounts) {
  // One row short of kExileSize already counts as full. The last row must keep the value it had,
  // which is compared below.
  for (int card = 0; card < kExileSize - 1; ++card) ExilePile(game).Append({kSpear});
  const int beyond = app.btl_ply_jyogai_card.back();
  Hand(game).Put(0, {kAllMana});
  BtlDeleteCard(game, 0, false, true);
  EXPECT_EQ(ExilePile(game).size(), kExileSize - 1);
  EXPECT_EQ(app.btl_ply_jyogai_card.back(), beyond);
  // The card leaves the hand and the turn's count goes up although the pile has no room for it.
  EXPECT_EQ(Hand(game).ids[0], kNoCard);
  EXPECT_EQ(app.turn_jyogai_card_num, 1);
}

TEST_F(PilesTest, AtTurnEndTheLeftmostCardGoesUnderTheDeckOneCheaperEvenWhenKept) {
  GiveRelicWith(relic::kLeftmostCardReturns);
  ASSERT_NE(HihouKoukaChk(game, relic::kReturnedCardCostDown), 0);
  constexpr int kCharged = 28;  // kept, and cheaper for each turn it stays
  SetHand({kSweep, kSlash, kCharged});
  SetDeck({kSpear});
  // The sweep is marked as kept too, so its way under the deck shows that the relic goes before
  // that mark.
  for (const int slot : {0, 2}) BtlTefudaCardFlgSet(game, slot, card_flg::kKept);
  // The discard reads this flag from app, and no turn is played here that would set it.
  app.isTurnEnd = true;
  BtlTrunEndTefudaAllDelete(game);

  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSpear, kSweep));
  EXPECT_EQ(Deck(game)[1].cost_delta, -1);
  EXPECT_EQ(Deck(game)[1].flags, card_flg::kLastingCost | card_flg::kCostUntilUsed);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kSlash));
  // The charged card was kept, moved from slot 2 to 0 as the gaps closed, and became cheaper by
  // its param1.
  EXPECT_THAT(HandIds(), ElementsAre(kCharged, kNoCard, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(Hand(game)[0].cost_delta, -RowOf(kCharged).param1);
}

TEST_F(PilesTest, PileQueriesFollowTheirRules) {
  const struct {
    PerHandSlot<int32_t> costs;
    int keep_cost, wanted, mana;
  } heals[] = {
      {{1, 1, 3, -1, -1}, 9, 2, 1},
      {{3, 2, -1, -1, -1}, 2, 2, 2},
      {{3, 2, -1, -1, -1}, 9, 2, 0},
      {{-1, -1, -1, -1, -1}, -1, 1, 0},
  };
  for (const auto& [costs, keep_cost, wanted, mana] : heals) {
    app.tefuda_card_cost_tbl = costs;
    app.keep_cost = keep_cost;
    EXPECT_EQ(GetHealMana(game, wanted), mana) << costs[0] << costs[1] << " " << keep_cost;
  }

  // The first beast is not counted, so 1 gives 0 and 3 give 2.
  for (const auto& [beasts, further] : {std::pair{1, 0}, {3, 2}}) {
    SetHand(std::vector<int>(beasts, card_id::kBeast));
    EXPECT_EQ(GetTefudaNum(game, HandCount::kFurtherBeasts), further);
  }

  SetDeck({kSlash, kSpear});
  Bury({kSlash, kSlash});
  // One copy in the deck and two in the graveyard make 3. Leaving out 1 gives 2, but leaving out 5
  // still gives 1, so the result does not fall below that.
  for (const auto& [left_out, copies] : {std::pair{0, 3}, {1, 2}, {5, 1}}) {
    EXPECT_EQ(GetAllSameCardNum(game, kSlash, left_out), copies) << left_out;
  }

  // With attacks at 1 and 2 the answer is 2, the higher index. A deck without an attack gives 0,
  // the same as one with its attack at 0, so a caller cannot tell these apart by the result.
  for (const auto& [deck, top] : {std::pair<std::vector<int>, int>{{kSlash, kPowerUp}, 0},
                                  {{kPowerUp}, 0},
                                  {{kPowerUp, kSlash, kSpear, kPowerUp}, 2}}) {
    SetDeck(deck);
    EXPECT_EQ(GetDeckCardTypeAttackTop(game), top);
  }
}

TEST_F(PilesTest, AGraveyardPickNeverTakesTheNewestCardAndDrawsNothingWithoutACandidate) {
  app.selectSkillIdx = kSpear;
  // Sets the seed, runs the query and returns the next random number. It equals untouched only if
  // the query drew none, which keeps later random results the same.
  const auto next_number_after = [&](auto query) {
    set_seed(game, random_channel::kGeneral, 5);
    query();
    return srnd(game);
  };
  const int untouched = next_number_after([] {});

  // The only card is also the newest, so no pick has a candidate and each must give -1.
  Bury({kSpear});
  for (const auto pick : {GraveyardPick::kSlash, GraveyardPick::kChain,
                          GraveyardPick::kUsableAttack, GraveyardPick::kCardInUse}) {
    EXPECT_EQ(next_number_after([&] { EXPECT_EQ(GetBochiCardIdx(game, pick), -1); }), untouched);
  }
  Graveyard(game).Clear();
  Bury({kSlash, kSpear});
  EXPECT_EQ(GetBochiCardIdx(game, GraveyardPick::kCardInUse), -1);
  // The new slash makes the spear at 1 an older card, so the pick for the card in use can now find
  // it.
  Bury({kSlash});
  EXPECT_EQ(GetBochiCardIdx(game, GraveyardPick::kCardInUse), 1);
  EXPECT_EQ(next_number_after([&] { GetJyogaiCardIdx(game); }), untouched);
}

// The emptied graveyard and exile pile keep their glow indices, which the next card overwrites.
TEST_F(PilesTest, AResetBringsBackTheOpeningHandAndDeck) {
  SetHand({kSlash, kAllMana});
  SetDeck({kSpear, kSweep});
  KeepBtlStartDeckTefudaCard(game);
  BtlDeleteCard(game, 0, false, true);
  BtlDeleteCard(game, 1, false, true);
  Draw(1);
  Graveyard(game).Append({.id = kSpear, .level = 1, .flags = card_flg::kLastingCost, .glow = 7});
  ExilePile(game).Append({.id = kSweep, .power_delta = 2, .glow = 9});
  // The positions are noted before the reset, because both sizes are 0 afterwards. The checks
  // below look at the emptied rows beyond the size.
  const int buried = Graveyard(game).size() - 1, exiled = ExilePile(game).size() - 1;
  BtlCardReset(game);
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kAllMana, kNoCard, kNoCard, kNoCard));
  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSpear, kSweep));
  EXPECT_EQ(Graveyard(game).size() + ExilePile(game).size(), 0);
  EXPECT_EQ(Graveyard(game)[buried], (PileCard{.glow = 7}));
  EXPECT_EQ(ExilePile(game)[exiled], (PileCard{.glow = 9}));
}

TEST_F(PilesTest, TheDeckListHidesTheOrderButForWhatARelicReveals) {
  SetDeck({kDig, kSweep, kAllMana, kPowerUp, kSpear, kSlash});
  const auto rows = [&] {
    const ListData list = CreateBtlDeckCardList(game);
    std::vector<int> positions;
    for (int row = 0; row < list.length; ++row) positions.push_back(list.shop_item_list[row]);
    return positions;
  };
  // The rows hold deck positions counted from 1. They come in an order of their own that says
  // nothing about the next draws.
  EXPECT_THAT(rows(), ElementsAre(6, 5, 4, 2, 3, 1));
  GiveRelicWith(relic::kShowNextDraws);
  // The relic puts the next four cards first in their true order, and the remaining 6 and 5 keep
  // the order they had in the hidden list.
  EXPECT_THAT(rows(), ElementsAre(1, 2, 3, 4, 6, 5));
}

}  // namespace
}  // namespace cathedrion
