#include <gtest/gtest.h>

#include <vector>

#include "data/card_tables.h"
#include "data/relic_tables.h"
#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class GachaHighRank : public GameTest {
 protected:
  GachaHighRank() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
  void Restart() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
    ClearBox0();
  }
  void ClearBox0() {
    for (int card : kCards) {
      SetCardFlag(game, card, false);
      AddItem(game, card + 25, -item_get(game, card + 25, false));
    }
    for (int relic : kRelics) SetHihouFlag(game, relic, false);
    for (int row = 0; row < 97; ++row) {
      if (GetGatyaItemType(0, row) != GatyaItemData::TYPE_STICKER) continue;
      const int item = GetGatyaItemID(0, row);
      AddItem(game, item, -item_get(game, item, false));
      if (const int counter = GetGatyaItemHensu(0, row); counter != -1) app.scr_hensu[counter] = 0;
    }
  }
  // Box 0's card and relic rows.
  static constexpr int kCards[] = {8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 25, 26,
                                   27, 28, 29, 30, 31, 32, 33, 34, 35, 38, 40, 41, 42,
                                   43, 44, 45, 46, 47, 48, 49, 50, 52, 54, 55, 56, 57,
                                   58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 69};
  static constexpr int kRelics[] = {23, 24, 25, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37};
};

// Rows of rank HR or better (rarity 2 and up) other than the card-64 row count once a copy of
// them is drawn: the card owned, its sticker held, or the relic unlocked.
TEST_F(GachaHighRank, CountsDrawnRowsOfHighRankBesideTheTutorialCard) {
  ASSERT_GE(GDAT::skill_data_tbl[64].rank, 2);  // so that leaving it out shows
  ClearBox0();
  ASSERT_EQ(GetGatyaHR(game, 0), 0);
  int expected = 0;
  for (int card : kCards) {
    SetCardFlag(game, card, true);
    if (card != 64 && GDAT::skill_data_tbl[card].rank >= 2) ++expected;
    EXPECT_EQ(GetGatyaHR(game, 0), expected) << "card " << card;
  }
  for (int relic : kRelics) {
    SetHihouFlag(game, relic, true);
    if (GDAT::hihouDataTbl[relic].rank >= 2) ++expected;
    EXPECT_EQ(GetGatyaHR(game, 0), expected) << "relic " << relic;
  }
  EXPECT_GT(expected, 0);

  // A card given only as its sticker counts as drawn too; owning both counts the row once.
  ClearBox0();
  int stickers = 0;
  for (int card : kCards) {
    AddItem(game, card + 25, 1);
    if (card != 64 && GDAT::skill_data_tbl[card].rank >= 2) ++stickers;
  }
  EXPECT_EQ(GetGatyaHR(game, 0), stickers);
  for (int card : kCards) SetCardFlag(game, card, true);
  EXPECT_EQ(GetGatyaHR(game, 0), stickers);
  // Stickers of other boxes and other boxes' rows do not count for box 0.
  EXPECT_EQ(GetGatyaHR(game, 1), 0);
}

// Drawing takes the other pool whenever one is empty, and the tutorial draw gives its card only
// while a copy of it is left.
TEST_F(GachaHighRank, DrawsFromTheOnlyPoolLeftAndTheTutorialCardOnlyWhileLeft) {
  const auto empty_stickers = [&] {
    for (int row = 0; row < 97; ++row) {
      if (GetGatyaItemType(0, row) != GatyaItemData::TYPE_STICKER) continue;
      const int counter = GetGatyaItemHensu(0, row);
      if (counter != -1)
        app.scr_hensu[counter] = GetGatyaItemMax(game, 0, row);
      else
        AddItem(game, GetGatyaItemID(0, row), 1);
    }
  };
  const auto empty_cards = [&] {
    for (int card : kCards) {
      SetCardFlag(game, card, true);
      AddItem(game, card + 25, 1);
    }
    for (int relic : kRelics) SetHihouFlag(game, relic, true);
  };
  struct Case {
    bool no_stickers, no_cards, tutorial;
    int size;
    int type;  // of every prize, or -1 for any
  };
  const std::vector<Case> cases = {
      {true, false, false, 11, GatyaItemData::TYPE_CARD},
      {false, true, false, 11, GatyaItemData::TYPE_STICKER},
      {false, true, true, 11, GatyaItemData::TYPE_STICKER},
      {true, true, false, 0, -1},
  };
  for (const Case& c : cases) {
    Restart();
    app.isGachaEvent = c.tutorial;
    if (c.no_stickers) empty_stickers();
    if (c.no_cards) empty_cards();
    const std::vector<GatyaItemData> drawn = GetGatyaResult(game, 0, 11);
    ASSERT_EQ(std::ssize(drawn), c.size) << c.no_stickers << c.no_cards << c.tutorial;
    for (const GatyaItemData& prize : drawn) {
      const int type = GetGatyaItemType(0, prize.idx);
      if (c.type == GatyaItemData::TYPE_CARD)
        EXPECT_NE(type, GatyaItemData::TYPE_STICKER) << prize.idx;
      else
        EXPECT_EQ(type, c.type) << prize.idx;
    }
  }
}

}  // namespace
}  // namespace cathedrion
