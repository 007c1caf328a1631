/*
 * Follows what card movements leave behind in the flight table, in the use queue and in the hand
 * selection. The flight tests clear cardHihouDrawReqData, make one call and read the single row it
 * filled, along with the counter of flights to the graveyard. The other tests write the hand and
 * the queue directly and check that a reset, a moved slot or a vanished card leaves them in
 * agreement. Nothing is drawn or advanced: only the stored requests are read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/cards/piles/piles.h"
#include "battle/cards/use/use_queue.h"
#include "battle/hud/hand.h"
#include "card_fixture.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;

class PileFlightsTest : public CardTest {
 protected:
  // The one picture that a call queued.
  const FlyingItem* Flight() {
    // A row counts as used when its id is not kNoItem. With several used rows the check on the
    // count fails and the last one is returned; with none the result is null, which the callers
    // assert against.
    const FlyingItem* found = nullptr;
    int count = 0;
    for (const auto& item : app.cardHihouDrawReqData) {
      if (item.id == kNoItem) continue;
      found = &item;
      ++count;
    }
    EXPECT_EQ(count, 1);
    return found;
  }
  // Only the id marks a row as used, so the other fields may keep old values. Call this right
  // before the move under test, or earlier flights would be counted too.
  void ClearFlights() {
    for (auto& item : app.cardHihouDrawReqData) item.id = kNoItem;
  }
};

TEST_F(PileFlightsTest, AHandCardLeavingForNoPileFliesToTheBottomCentre) {
  for (const int margin : {0, 112}) {
    // The target shifts with the side margin: 0 + 568 = 568 without one, and 112 + 568 = 680 with
    // it.
    game.screen_ofx = margin;
    SetHand({kSlash, kSweep, kSpear});
    ClearFlights();
    const int graveyard_flights = app.bochiEfeCounter;
    // The starting point is read before the move, while the card still lies in its slot.
    const Pos2Int from = GetTefudaCardDrawPos(game, 2, 0, false, false);
    TefudaCardMoveTefuda(game, 2);
    const FlyingItem* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->drawX, from.x);
    EXPECT_EQ(flight->drawY, from.y);
    EXPECT_EQ(flight->moveX, margin + 568);
    EXPECT_EQ(flight->moveY, 640);
    EXPECT_FALSE(flight->dIconAnime);
    EXPECT_FALSE(flight->bIconAnime);
    EXPECT_EQ(app.bochiEfeCounter, graveyard_flights);
    // With id 9999 the card is found in the row of cardDrawReqData that has the same index as the
    // flight. Otherwise the flight's id is the card itself.
    if (flight->id == 9999) {
      const auto& face = app.cardDrawReqData[flight - app.cardHihouDrawReqData.data()];
      EXPECT_EQ(face.cardID, kSpear);
    } else {
      EXPECT_EQ(flight->id, kSpear);
    }
  }
}

TEST_F(PileFlightsTest, ADeckCardFliesFromTheAltarCardToTheGraveyard) {
  ClearFlights();
  const int graveyard_flights = app.bochiEfeCounter;
  const auto& top = LayoutData::GetLayout().dungeonSaidanMenuData.topData;
  // The arguments after the card are level 1, power 17, cost 3, 2 hits and a wait of 12. They must
  // come back from the flight and from the face drawn with it.
  DeckCardMoveBochi(game, kSweep, 1, 17, 3, 2, 12);
  const FlyingItem* flight = Flight();
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->drawX, top.card_x() + 568);
  EXPECT_EQ(flight->drawY, top.card_y() + 320);
  EXPECT_EQ(flight->wait, 12);
  EXPECT_EQ(flight->moveX, 940);
  EXPECT_EQ(flight->moveY, 0);
  EXPECT_TRUE(flight->bIconAnime);
  EXPECT_FALSE(flight->dIconAnime);
  // A flight to the graveyard raises the counter by one, unlike the flight to no pile above.
  EXPECT_EQ(app.bochiEfeCounter, graveyard_flights + 1);
  ASSERT_EQ(flight->id, 9999);
  const auto& face = app.cardDrawReqData[flight - app.cardHihouDrawReqData.data()];
  EXPECT_EQ(face.lv, 1);
  EXPECT_EQ(face.power, 17);
  EXPECT_EQ(face.cost, 3);
  EXPECT_EQ(face.atkNum, 2);
}

TEST_F(PileFlightsTest, AResetReturnsTheQueueAndRestoresEveryAttribute) {
  SetHand({kSlash, kSweep});
  // Every attribute gets a value other than its default, so that one forgotten by the saving or
  // the restoring would show.
  Hand(game).Put(
      1, {.id = kSweep, .level = 1, .cost_delta = -1, .power_delta = 4, .flags = 0x8, .glow = 3});
  SetDeck({kSpear});
  Deck(game).Put(
      0, {.id = kSpear, .level = 1, .cost_delta = 2, .power_delta = -3, .flags = 0x20, .glow = 5});
  // The saved state has to be taken before the hand and deck are overwritten. The reset goes back
  // to this moment.
  KeepBtlStartDeckTefudaCard(game);
  SetHand({kSlash, kSpear, kSweep});
  SetDeck({kSlash, kSlash});
  ASSERT_TRUE(QueueAutomaticUse(game, 2));
  BtlCardReset(game);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kSweep, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(
      Hand(game)[1],
      (PileCard{
          .id = kSweep, .level = 1, .cost_delta = -1, .power_delta = 4, .flags = 0x8, .glow = 3}));
  EXPECT_THAT(Ids(Deck(game).cards()), ElementsAre(kSpear));
  EXPECT_EQ(
      Deck(game)[0],
      (PileCard{
          .id = kSpear, .level = 1, .cost_delta = 2, .power_delta = -3, .flags = 0x20, .glow = 5}));
  // The deck had grown to two cards since the saving, so the second place must be emptied and not
  // merely cut off by the size.
  EXPECT_EQ(Deck(game)[1].id, kNoCard);
}

TEST_F(PileFlightsTest, TheSelectionMovesToTheNearestUnqueuedCard) {
  struct Case {
    std::vector<int> hand;
    int queued, selected, expected;
  };
  // Between two equally near cards the right one wins: from slot 1 the selection goes to 2, and to
  // 0 only when 2 is empty. The nearest card is not always taken: from slot 4, with 2 and 3 empty,
  // it goes to 0 although slot 1 holds a card.
  for (const auto& [hand, queued, selected, expected] : {
           Case{{kSlash, kSweep, kSpear}, kNoSlot, 1, 1},
           {{kSlash, kSweep, kSpear}, 1, 1, 2},
           {{kSlash, kSweep, kNoCard}, 1, 1, 0},
           {{kNoCard, kSweep}, kNoSlot, 0, 0},
           {{kSlash, kSweep, kSpear, kSlash}, kNoSlot, 4, 3},
           {{kSlash, kSweep, kSpear, kSlash, kSweep}, 4, 4, 3},
           {{kSlash, kNoCard, kNoCard, kSpear, kNoCard}, 3, 3, 0},
           {{kSlash, kSweep, kNoCard, kNoCard, kSpear}, 4, 4, 0},
           {{kNoCard, kNoCard, kNoCard, kNoCard, kSpear}, 4, 4, 0},
       }) {
    SetHand(hand);
    // The queue is emptied for each case, or a slot queued by an earlier case would still be
    // passed over.
    app.btl_keep_use_card_idx = 0;
    if (queued != kNoSlot) {
      ASSERT_TRUE(QueueAutomaticUse(game, queued));
    }
    app.tefudaIdx = static_cast<int8_t>(selected);
    BtlTefudaIdxReset(game);
    EXPECT_EQ(app.tefudaIdx, expected) << "selected " << selected << " queued " << queued;
  }
}

TEST_F(PileFlightsTest, TheQueueRenamesOnlyItsFirstMatchingRowAndNeverGoesNegative) {
  SetHand({kSlash, kSweep, kSpear});
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  ASSERT_TRUE(QueueAutomaticUse(game, 2));
  // The slot arguments are the old number and the new one. Row 0 holds slot 0 and stays, while row
  // 1 changes from 2 to 1.
  BtlKeepUseCardTIdxChg(game, 2, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 0);
  EXPECT_EQ(app.btl_keep_card_data[1].slot, 1);
  BtlKeepUseCardTIdxChg(game, 4, 3);
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 0);
  EXPECT_EQ(app.btl_keep_card_data[1].slot, 1);
  // The first row is dropped and the second moves up, so row 0 now holds slot 1.
  BtlKeepUseCardTblMoveOver(game);
  EXPECT_EQ(app.btl_keep_use_card_idx, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 1);
  BtlKeepUseCardTblMoveOver(game);
  // One row was left before these two calls, so the second of them meets an empty queue, and the
  // count must stay at 0.
  BtlKeepUseCardTblMoveOver(game);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  // The row holds a matching slot but lies beyond the count of 0, so the renaming must leave it
  // alone.
  app.btl_keep_card_data[0].slot = 3;
  BtlKeepUseCardTIdxChg(game, 3, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 3);
}

}  // namespace
}  // namespace cathedrion
