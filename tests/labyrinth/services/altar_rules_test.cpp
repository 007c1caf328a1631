#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "data/relic_tables.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/rest.h"
#include "support/labyrinth_fixture.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

class AltarRules : public LabyrinthTest {
 protected:
  AltarRules() { StartRun(); }
};

// The discount relic takes its value off every boon's cost, and shows that it acted once a visit.
TEST_F(AltarRules, TheDiscountRelicLowersEveryCostAndShowsItselfOnce) {
  const std::array<int, 20> costs = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  for (int id = 0; id < 20; ++id) EXPECT_EQ(GetSaidanSP(game, id), costs[id]) << id;
  EXPECT_FALSE(app.isSaidanHihouEfeSet) << "no relic, nothing to show";

  int relic_id = 0;
  while (GDAT::hihouDataTbl[relic_id].effects[0].id != relic::kAltarDiscount &&
         GDAT::hihouDataTbl[relic_id].effects[1].id != relic::kAltarDiscount)
    ++relic_id;
  AddDungeonHihou(game, relic_id, 1);
  const int discount = HihouKoukaChk(game, relic::kAltarDiscount);
  ASSERT_GT(discount, 0);
  for (int id = 0; id < 20; ++id) EXPECT_EQ(GetSaidanSP(game, id), costs[id] - discount) << id;
  EXPECT_TRUE(app.isSaidanHihouEfeSet);
}

// The removal boon needs a deck of more than five cards; the others do not care.
TEST_F(AltarRules, OnlyTheRemovalBoonNeedsMoreThanFiveCards) {
  while (RunDeckSize(game) > 5) CardDeckDelete(game, 0);
  EXPECT_FALSE(GetSaidanDeleteButtonFlag(game, {boon::kRemoveCard, false}));
  EXPECT_TRUE(GetSaidanDeleteButtonFlag(game, {boon::kUpgradeOne, false}));
  CardDeckAdd(game, 10);
  EXPECT_TRUE(GetSaidanDeleteButtonFlag(game, {boon::kRemoveCard, false}));
}

// Closing while the card list is up only goes back to the boons; otherwise the altar dissolves
// and the music fades back.
TEST_F(AltarRules, ClosingWithTheCardListUpOnlyReturnsToTheBoons) {
  app.bk_bgm = 7;
  game.bgm_fade_nextNo = 0;
  app.housyuuDeathTime = 0;
  app.selGrp = altar_step::kCardList;
  app.sftKeyChg = soft_key_label::kBack;
  DungeonSaidanEnd(game);
  EXPECT_EQ(app.selGrp, altar_step::kChoosing);
  EXPECT_EQ(app.sftKeyChg, soft_key_label::kNext);
  EXPECT_EQ(app.housyuuDeathTime, 0);
  EXPECT_EQ(game.bgm_fade_nextNo, 0);

  DungeonSaidanEnd(game);
  EXPECT_EQ(app.selGrp, altar_step::kLeaving);
  EXPECT_EQ(app.sftKeyChg, soft_key_label::kEmpty);
  EXPECT_EQ(app.housyuuDeathTime, 40);
  EXPECT_EQ(game.bgm_fade_nextNo, 7);
  EXPECT_EQ(game.bgm_fadeCount, 60);
}

// The card list gives the back label as it comes to rest, unless an event opened it; it answers
// the end of its slide-out once.
TEST_F(AltarRules, TheCardListLabelsItsBackKeyOutsideAnEventAndReportsItsSlideOut) {
  for (const bool in_event : {false, true}) {
    SCOPED_TRACE(in_event ? "event" : "altar");
    app.isDEventMode = in_event;
    app.sftKeyChg = soft_key_label::kNext;
    DungeonSaidanDeckInit(game);
    int results = 0;
    for (int frame = 0; frame < 10; ++frame) results += DungeonSaidanDeckCtrl(game);
    EXPECT_EQ(results, 0) << "nothing while it slides in";
    EXPECT_EQ(app.sftKeyChg, in_event ? soft_key_label::kNext : soft_key_label::kBack);
    app.deckWindowFadeOutTime = 8;
    std::vector<int> out;
    for (int frame = 0; frame < 8; ++frame) out.push_back(DungeonSaidanDeckCtrl(game));
    EXPECT_EQ(out.back(), ListData::RESULT_FADE_END);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 7);
  }
  app.isDEventMode = false;
}

// Random upgrades pick distinct rows among those that can still rise, as many as there are.
TEST_F(AltarRules, RandomUpgradesPickDistinctRowsAsManyAsThereAre) {
  game.listData = CreateKajiyaList(game);
  const int rows = game.listData.length;
  ASSERT_GE(rows, 3);
  for (const int shown : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << shown << " rows");
    game.listData.length = shown;
    const std::vector<int> picks = GetSaidanRandomCard(game, 3);
    EXPECT_EQ(std::ssize(picks), std::min(shown, 3));
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), picks.size());
    for (const int row : picks) EXPECT_LT(row, shown);
  }
}

// The party level stops at 99: a level-up from 98 still counts and gives its point, one at 99
// does nothing.
TEST_F(AltarRules, ALevelUpAtTheTopLevelDoesNothing) {
  for (const auto& [level, after, sp_gained] : {std::tuple{97, 98, 1}, {98, 99, 1}, {99, 99, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    vars[var::kPartyLevel] = level;
    vars[var::kPartySp] = 10;
    PartyLvAdd(game, 1, 0);
    EXPECT_EQ(vars[var::kPartyLevel], after);
    EXPECT_EQ(vars[var::kPartySp], 10 + sp_gained);
  }
}

}  // namespace
}  // namespace cathedrion
