#include <algorithm>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/queries.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

using NamedCardTest = CardTest;

// A named card takes the slot with its level and power, keeps the empty slot's cost and flags,
// flies in after its wait with the draw sound, and the hand's tables see it at once.
TEST_F(NamedCardTest, ANamedCardFliesIntoItsSlotWithTheDrawSound) {
  for (const int wait : {0, 10}) {
    SCOPED_TRACE(wait);
    SetHand({kSlash, kNoCard, kSpear});
    Hand(game).Put(1, {.id = kNoCard, .cost_delta = -1, .flags = 0x40});
    std::ranges::fill(app.snd_req, DelayedSound{});
    DesignationCardTefudaAdd(game, kSweep, 1, 2, 4, wait);
    const PileCard got = Hand(game)[1];
    EXPECT_EQ(got.id, kSweep);
    EXPECT_EQ(got.level, 2);
    EXPECT_EQ(got.power_delta, 4);
    EXPECT_EQ(got.cost_delta, -1);
    EXPECT_EQ(got.flags, 0x40);
    EXPECT_EQ(app.btl_ply_card_draw_time[1], 15);
    EXPECT_EQ(app.btl_ply_card_draw_wait[1], wait + 5);
    EXPECT_EQ(app.snd_req[0].no, 93);
    EXPECT_EQ(app.snd_req[0].channel, 1);
    EXPECT_EQ(app.snd_req[0].wait, wait + 5);
    EXPECT_EQ(app.tefuda_card_no_tbl[1], kSweep);
    EXPECT_EQ(app.tefuda_card_cost_tbl[1], GetTefudaCardCost(game)[1]);
    EXPECT_EQ(Hand(game).ids[0], kSlash);
    EXPECT_EQ(Hand(game).ids[2], kSpear);
  }
}

}  // namespace
}  // namespace cathedrion
