/*
 * Opens the card lists that show the run deck, the graveyard and the labyrinth deck, and checks
 * which cards they hold and what state they leave behind. A list is built as a ListData with two
 * parallel columns, card ids and positions in the pile, and the opening calls store it in game
 * together with its tabs. Opening also remembers the battle step to return to and starts the fade
 * of the window.
 */
#include <gmock/gmock.h>

#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/flow/battle_steps.h"
#include "card_fixture.h"
#include "shell/vocabulary/variables.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class PileViewersTest : public CardTest {
 protected:
  // Reads one of the two columns: the card ids by default, or the pile positions, which count from
  // 1.
  std::vector<int> Rows(const ListData& list, bool positions = false) {
    std::vector<int> rows;
    for (int row = 0; row < list.length; ++row) {
      rows.push_back(positions ? list.shop_item_list[row] : list.have_item_list[row]);
    }
    return rows;
  }
};

TEST_F(PileViewersTest, TheRewardDeckListShowsTheRunDeckUnderOneTab) {
  const TabData tab = GetDeckCollectionTabData();
  EXPECT_EQ(tab.mode, TabData::MODE_BTL_ICON);
  EXPECT_EQ(tab.length, 1);
  EXPECT_THAT(tab.tbl, ElementsAre(501, 267));
  const TabData tabs = GetDeckBochiCollectionTabData();
  EXPECT_EQ(tabs.length, 2);
  EXPECT_THAT(tabs.tbl, ElementsAre(501, 1968, 500, 1969));

  app.scr_hensu[var::kRunDeckSize] = 3;
  for (int i = 0; i < 3; ++i) {
    app.scr_hensu[var::kRunDeck + i] = static_cast<int16_t>(std::array{kSweep, kSlash, kSpear}[i]);
  }
  // The battle deck gets a single card while the run deck has three, so a length of 3 shows which
  // of the two was listed.
  SetDeck({kPowerUp});
  app.isBtlHousyuuGetPha = true;
  app.btl_pha = BattleStep::kRewardPick;
  app.deckWindowFadeInTime = 0;
  app.not_flip_cnt = 0;
  app.not_ret_btn_flg = false;
  BtlDeckInit(game, false);
  EXPECT_EQ(app.btl_pha, BattleStep::kDeckViewer);
  EXPECT_EQ(app.kepp_btl_pha, BattleStep::kRewardPick);
  EXPECT_EQ(game.listData.length, 3);
  EXPECT_EQ(game.tabData.length, 1);
  EXPECT_THAT(game.tabData.tbl, ElementsAre(501, 267));
  EXPECT_EQ(app.selTab, 0);
  EXPECT_EQ(game.card_list_mode, 5);
  EXPECT_EQ(app.deckWindowFadeInTime, 10);
  EXPECT_EQ(app.sftKeyChg, 2);
  EXPECT_EQ(app.not_flip_cnt, 1);
}

TEST_F(PileViewersTest, TheGraveyardPickOfAttacksListsOnlyAttacksByCardId) {
  Bury({kSweep, kPowerUp, kSpear, kSlash, kPowerUp});
  ASSERT_FALSE(IsAttackCard(kPowerUp));
  const ListData all = CreateBochiCardList(game, false);
  EXPECT_EQ(all.length, 5);
  const ListData attacks = CreateBochiCardList(game, true);
  std::vector<int> expected = {kSweep, kSpear, kSlash};
  // The list is ordered by card id and not by when a card was buried, so the expected ids are
  // sorted as well.
  std::ranges::sort(expected);
  EXPECT_THAT(Rows(attacks), ElementsAreArray(expected));
  for (int row = 0; row < attacks.length; ++row) {
    // Since the rows are reordered, the stored position is the only way back to the card in the
    // graveyard. It counts from 1, hence the - 1.
    EXPECT_EQ(Graveyard(game)[attacks.shop_item_list[row] - 1].id, attacks.have_item_list[row]);
  }
  Graveyard(game).Clear();
  Bury({kPowerUp});
  EXPECT_EQ(CreateBochiCardList(game, true).length, 0);

  // The pick opens on that list.
  Graveyard(game).Clear();
  Bury({kPowerUp, kSlash});
  // With this flag set, sftKeyChg stays at 0, whereas opening the reward list above with the flag
  // cleared leaves it at 2.
  app.not_ret_btn_flg = true;
  app.sftKeyChg = 0;
  SkillBochiInit(game, true);
  EXPECT_THAT(Rows(game.listData), ElementsAre(kSlash));
  EXPECT_EQ(game.tabData.length, 0);
  EXPECT_EQ(app.sftKeyChg, 0);
  EXPECT_EQ(app.deckWindowFadeInTime, 10);
  EXPECT_EQ(game.card_list_mode, 4);
}

TEST_F(PileViewersTest, TheLabyrinthDeckListClosesOnce) {
  app.deckWindowFadeOutTime = 0;
  DungeonDeckRet(game);
  EXPECT_EQ(app.deckWindowFadeOutTime, 8);
  // A fade already under way, here with 3 left, must not be started again at 8.
  app.deckWindowFadeOutTime = 3;
  DungeonDeckRet(game);
  EXPECT_EQ(app.deckWindowFadeOutTime, 3);
}

}  // namespace
}  // namespace cathedrion
