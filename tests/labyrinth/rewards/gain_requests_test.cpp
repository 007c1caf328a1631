/*
 * Steps two tables of pictures a frame at a time: cards and relics that fly to an icon, and lost
 * ones that stand and then fade with an effect. A request fills a free row, and each call of
 * CardHihouDrawReqCtrl or DungeonDeleteItemDraw counts that row down until its id becomes kNoItem
 * and the row is free again. Both tables keep cards and relics in one id column, with 1000 added
 * for a relic. The tests watch a row by reference while they make an exact number of calls, and a
 * last one resets the rare markers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/cards/card_data.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/image_groups.h"
#include "draw2d/patterns.h"
#include "effects/effect_ids.h"
#include "labyrinth/rewards/gain_requests.h"
#include "pictures/card_frames.h"

namespace cathedrion {
namespace {

class GainRequests : public DrawTest {
 protected:
  GainRequests() {
    NewGame();
    char_font_set(game, image_group::kCards);
    CardImageLoad(game, 0);
    // Both tables start empty, so the first request lands in row 0, where the tests look for it.
    CardHihouDrawReqInit(game);
    DungeonDeleteItemEffectReqInit(game);
    // A default entry has effect -1, which is how the tests recognise an unused slot.
    app.draw_2d_req_efe_tbl.fill({});
  }

  // The alpha of this frame's first request, the picture's ground, or -1 with none; the frame
  // then starts afresh.
  float Alpha() {
    const float alpha = game.req_cnt > 0 ? game.req_col[0][0].a : -1;
    StartFrame();
    return alpha;
  }
};

TEST_F(GainRequests, AClearedRowIsFreeInEveryColumnAndTheNextPictureTakesIt) {
  // Both icon flags are set, so the clear has something to undo. Only the middle of three rows is
  // cleared, and its neighbours must keep cards 3 and 5.
  for (const int card : {3, 4, 5}) CardDrawReq(game, card, 10, 20, 1, 30, 40, 2, 1, true, true);
  CardHihouDrawReqDataClear(game, 1);
  const FlyingItem& row = app.cardHihouDrawReqData[1];
  for (const int column : {row.id, row.drawX, row.drawY, row.wait, row.timer, row.moveX, row.moveY,
                           row.moveWait, row.moveType})
    EXPECT_EQ(column, -1);
  EXPECT_FALSE(row.dIconAnime);
  EXPECT_FALSE(row.bIconAnime);
  EXPECT_EQ(app.cardHihouDrawReqData[0].id, 3);
  EXPECT_EQ(app.cardHihouDrawReqData[2].id, 5);

  // The gap at row 1 is taken before the unused row 3. A relic's request has no icon flags to
  // pass, so both stay false and it bounces neither icon.
  HihouDrawReq(game, 7, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(row.id, 1007);
  EXPECT_EQ(row.timer, kFlightFrames);
  EXPECT_EQ(row.moveType, flight::kSwingBack);
  EXPECT_FALSE(row.dIconAnime || row.bIconAnime);
}

TEST_F(GainRequests, AFullQueueDropsEitherKindOfRequest) {
  // The remainder keeps the card id below 300 however many slots there are.
  for (int row = 0; row < kFlyingItemSlots; ++row)
    ASSERT_TRUE(CardDrawReq(game, row % 300, 0, 0, 0, 0, 0, 0, 0, false, false));
  EXPECT_FALSE(CardDrawReq(game, 9, 0, 0, 0, 0, 0, 0, 0, false, false));
  EXPECT_FALSE(CardDrawReq(game, CardData{}, 0, 0, 0, 0, 0, 0, 0, false, false));
  // The result of this call is not read, so the drop shows only in that no row holds 1007.
  HihouDrawReq(game, 7, 0, 0, 0, 0, 0, 0);
  for (const FlyingItem& row : app.cardHihouDrawReqData) EXPECT_NE(row.id, 1007);
}

// A picture waits, stands and flies, and on arriving bounces the deck's icon or, failing that, the
// graveyard's, taking one from the count of cards still on their way there but never below 0.
TEST_F(GainRequests, APictureBouncesTheIconItArrivesAt) {
  struct Case {
    bool deck, graveyard;
    int counter_before;
    int deck_bounce, graveyard_bounce, deck_counter, graveyard_counter;
  };
  // With both flags set the deck wins: its counter goes from 2 to 1 and the graveyard's stays at
  // 2. In the third case the icon still bounces although the counter is already 0 and stays there.
  for (const Case test : {Case{true, true, 2, 20, 0, 1, 2}, Case{false, true, 2, 0, 20, 2, 1},
                          Case{false, true, 0, 0, 20, 0, 0}, Case{false, false, 1, 0, 0, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << test.deck << test.graveyard << test.counter_before);
    app.deckIconAnime = app.bochiIconAnime = 0;
    app.deckEfeCounter = app.bochiEfeCounter = test.counter_before;
    CardDrawReq(game, 3, 0, 0, 2, 100, 100, 3, 0, test.deck, test.graveyard);
    // Row 0 serves every case, since the arrival that ends one case frees it for the next.
    const FlyingItem& row = app.cardHihouDrawReqData[0];
    // The counters run one after another, not together: 2 calls of wait, 3 of moveWait, then
    // kFlightFrames of timer, with the bounce on the very last call.
    for (int frame = 0; frame < 2; ++frame) CardHihouDrawReqCtrl(game);
    EXPECT_EQ(row.wait, 0);
    EXPECT_EQ(row.moveWait, 3);
    for (int frame = 0; frame < 3; ++frame) CardHihouDrawReqCtrl(game);
    EXPECT_EQ(row.moveWait, 0);
    EXPECT_EQ(row.timer, kFlightFrames);
    for (int frame = 1; frame < kFlightFrames; ++frame) CardHihouDrawReqCtrl(game);
    EXPECT_EQ(row.timer, 1);
    EXPECT_EQ(app.deckIconAnime + app.bochiIconAnime, 0);
    CardHihouDrawReqCtrl(game);
    EXPECT_EQ(row.id, kNoItem);
    EXPECT_EQ(app.deckIconAnime, test.deck_bounce);
    EXPECT_EQ(app.bochiIconAnime, test.graveyard_bounce);
    EXPECT_EQ(app.deckEfeCounter, test.deck_counter);
    EXPECT_EQ(app.bochiEfeCounter, test.graveyard_counter);
  }
}

// A lost card waits unseen, stands at full strength for 30 frames, then fades over 20, starting
// its effect on the first of them at the picture's centre.
TEST_F(GainRequests, ALossWaitsStandsAndFadesWithItsEffect) {
  constexpr int kWait = 4;
  // An offset other than 0 shows where it counts: the row's own x leaves it out, while the
  // effect's x includes it.
  game.screen_ofx = 88;
  for (const bool relic : {false, true}) {
    SCOPED_TRACE(relic);
    DungeonDeleteItemEffectReqInit(game);
    app.draw_2d_req_efe_tbl.fill({});
    game.req_efe_idx = 0;
    DungeonDeleteItemEffectReq(game, 10, kWait, relic);
    const VanishingItem& row = app.deleteItemEfeReqTbl[0];
    // A quarter of the base's width is taken off the centre (568, 320) on both axes. A base 200
    // wide would put the corner at (518, 270).
    const int quarter = get_ptn_width(game, ptn::kCardBase) / 4;
    EXPECT_EQ(row.id, relic ? 1010 : 10);
    EXPECT_EQ(row.x, 568 - quarter);
    EXPECT_EQ(row.y, 320 - quarter);
    EXPECT_EQ(row.fade, 20);
    EXPECT_EQ(row.hold, 30);
    EXPECT_EQ(row.wait, kWait);
    // Called only to throw away earlier draw requests, so that the first waiting frame can read
    // -1.
    Alpha();
    for (int frame = 0; frame < kWait; ++frame) {
      DungeonDeleteItemDraw(game);
      EXPECT_EQ(Alpha(), -1) << frame;
    }
    EXPECT_EQ(row.wait, 0);
    for (int frame = 0; frame < 30; ++frame) {
      DungeonDeleteItemDraw(game);
      EXPECT_FLOAT_EQ(Alpha(), 1.f) << frame;
    }
    EXPECT_EQ(app.draw_2d_req_efe_tbl[0].effect, -1);
    for (int fade = 20; fade > 0; --fade) {
      DungeonDeleteItemDraw(game);
      // The division is in whole percent before it becomes a fraction: 20 gives 1.0, 7 gives 35
      // and so 0.35, and the last frame, 1, gives 0.05. The first fading frame is therefore still
      // at full strength.
      EXPECT_FLOAT_EQ(Alpha(), fade * 100 / 20 / 100.f) << fade;
      if (fade == 20) {
        const auto& effect = app.draw_2d_req_efe_tbl[0];
        EXPECT_EQ(effect.effect, fx::kCardVanishes);
        // Adding the quarter back gives the centre, here 568 + 88 = 656 across and 320 down.
        EXPECT_EQ(effect.x, row.x + quarter + 88);
        EXPECT_EQ(effect.y, row.y + quarter);
        EXPECT_EQ(effect.depth, 3000 + 100) << "nearest";
        EXPECT_EQ(effect.wait, 0);
        EXPECT_EQ(game.req_efe_idx, 1);
      }
    }
    // The call that draws the faintest frame also frees the row; no further call is needed.
    EXPECT_EQ(row.id, kNoItem);
    EXPECT_EQ(app.draw_2d_req_efe_tbl[1].effect, -1) << "one effect";
  }
}

TEST_F(GainRequests, ForgettingTheRareMarkersEmptiesEverySlot) {
  // The count, flags and indices are filled first, so the reset is seen to change them; the
  // objects and transforms are only checked to be empty.
  app.rarePieceEfeMax = 3;
  app.isRarePieceEfeLoad.fill(true);
  app.setRarePieceIdx.fill(5);
  PieceRareEfeInit(game);
  EXPECT_EQ(app.rarePieceEfeMax, 0);
  for (int slot = 0; slot < 21; ++slot) {
    EXPECT_FALSE(app.isRarePieceEfeLoad[slot]);
    EXPECT_EQ(app.setRarePieceIdx[slot], 0);
    EXPECT_FALSE(app.rarePieceEfeObj[slot]);
    EXPECT_TRUE(app.rarePieceEfeTrans[slot].empty());
  }
}

}  // namespace
}  // namespace cathedrion
