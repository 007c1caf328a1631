#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/card_tables.h"
#include "economy/currencies.h"
#include "labyrinth/result/records.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/formation.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "labyrinth/services/theme_choice.h"
#include "platform/input/key_ids.h"
#include "support/labyrinth_fixture.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

class ServiceRules : public LabyrinthTest {
 protected:
  ServiceRules() { StartRun(); }

  void Activate(int karma_id) {
    vars[var::kKarmaLevel + GetDungeonID(game)] = 1;
    vars[var::kKarmaChoices] = karma_id;
  }
};

TEST_F(ServiceRules, StockAndBoonsNeverRepeat) {
  for (int roll = 0; roll < 100; ++roll) {
    DungeonShopCardSet(game);
    set_saidan_random(game);
    EXPECT_EQ(std::set(&ShopStock(game, 0), &ShopStock(game, 8)).size(), 8u);
    EXPECT_EQ(ShopStock(game, 8), kRemovalBox);
    EXPECT_EQ(std::set(&vars[var::kAltarOffers], &vars[var::kAltarOffers + kAltarButtons]).size(),
              4u);
  }
}

// A pool that holds only boons of earlier slots leaves its slot without one.
TEST_F(ServiceRules, AnAltarSlotWithNothingLeftToDrawGetsBoonZero) {
  const std::array<int16_t, 2> earlier = {3, 5};
  EXPECT_EQ(DrawAltarBoon(game, {5, 3}, earlier), 0);
  EXPECT_EQ(DrawAltarBoon(game, {}, earlier), 0);
  EXPECT_EQ(DrawAltarBoon(game, {5, 3, 7}, earlier), 7);
}

TEST_F(ServiceRules, PricesAndRefusals) {
  vars[var::kCardRemovals] = 9;
  Activate(karma::kDearerRemoval);
  EXPECT_EQ(GetCardPrice(game, kRemovalBox), 1600);
  EXPECT_EQ(ShopBuyChk(game, kRemovalBox), purchase_check::kTooDear);
  app.actionPieceID = square::kBargainShop;
  EXPECT_EQ(GetCardPrice(game, 19), 70);

  hen_gold_add(game, 5000);
  vars[var::kRunDeckSize] = 6;
  EXPECT_EQ(ShopBuyChk(game, kRemovalBox), purchase_check::kAllowed);
  vars[var::kRunDeckSize] = 5;
  EXPECT_EQ(ShopBuyChk(game, kRemovalBox), purchase_check::kDeckTooSmall);
  vars[var::kRunDeckSize] = kRunDeckLimit;
  EXPECT_EQ(ShopBuyChk(game, 0), purchase_check::kDeckFull);
  EXPECT_EQ(ShopBuyChk(game, -1), purchase_check::kSold);
}

class ShopRules : public ServiceRules {
 protected:
  // Opens a shop whose first slot holds card 40 and whose second is sold, and lets it slide in.
  void OpenShop(int gold) {
    hen_gold_add(game, gold - GetGold(game));
    app.actionPieceID = square::kShop;
    app.actionPieceData = 0;
    DungeonShopInit(game);
    ShopStock(game, 0) = 40;
    ShopStock(game, 1) = kNoCard;
    for (int frame = 0; frame < 10; ++frame) DungeonShopCtrl(game);
  }

  // Buys the selected slot while the right key is held.
  void BuyHoldingRight() {
    app.joyTrg = app.joyOldOffTrg = _KEY_DIR_SELECT;
    app.joyCnt = _KEY_DIR_RIGHT;
    DungeonShopCtrl(game);
    app.joyTrg = app.joyOldOffTrg = app.joyCnt = 0;
  }
};

// A direction held while buying does not move the purchase onto another slot, here a sold one.
TEST_F(ShopRules, TheShopSellsTheSlotThatItPriced) {
  OpenShop(1000);
  const int deck = RunDeckSize(game);
  BuyHoldingRight();
  EXPECT_EQ(app.shopSel, 0);
  ASSERT_EQ(app.shopGrp, shop_step::kAccepted);
  for (int frame = 0; frame < 40 && app.shopGrp != shop_step::kBought; ++frame)
    DungeonShopCtrl(game);
  EXPECT_EQ(RunDeckSize(game), deck + 1);
  EXPECT_EQ(vars[var::kRunDeck + deck], 40);
  EXPECT_EQ(ShopStock(game, 0), kNoCard);
  EXPECT_EQ(GetGold(game), 1000 - GetCardPrice(game, 40));
}

// A buy that is refused takes nothing, and the direction of its frame moves on as in any other.
TEST_F(ShopRules, ARefusedBuyLetsTheDirectionOfItsFrameMove) {
  OpenShop(0);
  BuyHoldingRight();
  EXPECT_EQ(app.shopGrp, shop_step::kMessage);
  EXPECT_EQ(app.shopPha, purchase_check::kTooDear);
  EXPECT_EQ(app.shopSel, 1);
}

// On the row of themes the keys of a frame are read after its taps on the buttons, but once the
// next button has gone on with a theme they can no longer change it.
TEST_F(ServiceRules, TheThemeRowReadsTheKeysOfTheFrameOfAButtonTap) {
  struct Case {
    int highlight, tap;
    int64_t direction;
    int focus, view, new_highlight;
    LabyrinthStep step;
  };
  // Theme 0 is this labyrinth's own and the only one allowed.
  constexpr int kNextButton = KEY_DIR_5, kCardList = KEY_DIR_6;
  for (const auto [highlight, tap, direction, focus, view, new_highlight, step] :
       {Case{0, kCardList, _KEY_DIR_RIGHT, theme_focus::kThemes, theme_view::kCardList, 1,
             LabyrinthStep::kTheme},
        {1, kNextButton, _KEY_DIR_LEFT, theme_focus::kMessage, theme_view::kThemes, 0,
         LabyrinthStep::kTheme},
        {0, kNextButton, _KEY_DIR_RIGHT, theme_focus::kThemes, theme_view::kThemes, 0,
         LabyrinthStep::kThemeChosen}}) {
    SCOPED_TRACE(testing::Message() << "theme " << highlight << ", key " << tap);
    app.dungeonPha = LabyrinthStep::kTheme;
    app.selectGrp = theme_focus::kThemes;
    app.selectPha = theme_view::kThemes;
    app.selectPos = vars[var::kRunTheme] = highlight;
    app.joyTrg = app.joyOldOffTrg = KeyBit(tap) | direction;
    app.joyCnt = direction;
    DungeonDeckSelectCtrl(game);
    app.joyTrg = app.joyOldOffTrg = app.joyCnt = 0;
    EXPECT_EQ(app.selectGrp, focus);
    EXPECT_EQ(app.selectPha, view);
    EXPECT_EQ(app.selectPos, new_highlight);
    EXPECT_EQ(vars[var::kRunTheme], new_highlight);
    EXPECT_EQ(app.dungeonPha, step);
  }
}

TEST_F(ServiceRules, RandomUpgradesTakeDifferentCardsUntilNoneIsLeft) {
  HihouRanCardUpGrade(game, 2);
  EXPECT_EQ(std::count(&vars[var::kRunDeckLevels], &vars[var::kRunDeckLevels + 8], 1), 2);
  for (int round = 0; round < 20; ++round) HihouRanCardUpGrade(game, 4);
  EXPECT_EQ(game.saidan_efe_card_idx, -1);
  EXPECT_EQ(CreateKajiyaList(game).length, 0);
  EXPECT_EQ(vars[var::kRunDeck + 3], 560);
}

TEST_F(ServiceRules, ExperienceGivesLevelsUpToTheTop) {
  struct Case {
    int level, gain, new_level, left;
  };
  for (const auto [level, gain, new_level, left] :
       {Case{10, 250, 12, 50}, {0, 99, 0, 99}, {97, 100, 99, 0}, {99, 500, 99, 0}}) {
    vars[var::kPartyLevel] = level;
    vars[var::kPartyExp] = vars[var::kPartySp] = 0;
    PartyExpAdd(game, gain);
    EXPECT_EQ(vars[var::kPartyLevel], new_level);
    EXPECT_EQ(vars[var::kPartyExp], left);
    EXPECT_EQ(vars[var::kPartySp], new_level - level);
  }
}

TEST_F(ServiceRules, TwoMembersSwapWhereverTheyStand) {
  app.player_max = 2;
  DungeonTairetuChgInit(game);
  for (int frame = 0; frame < 20; ++frame) Frame();
  Frame(_KEY_DIR_0);
  Frame(_KEY_DIR_1);
  EXPECT_EQ(GetFormationTopChr(game), 1);
}

// A tap on the reset or the sortie button leaves the decide key of the same frame its toggle of
// the cursor slot: the reset selects slots 0..5 and the decide key clears 3 on, the sortie question
// opens and the decide key selects 0..3 under it.
TEST_F(ServiceRules, TheKarmaGridReadsTheDecideKeyAfterAButtonsTap) {
  struct Case {
    int tapped, selected, focus;
  };
  for (const auto [tapped, selected, focus] :
       {Case{KEY_DIR_11, 3, karma_focus::kGrid}, {KEY_DIR_12, 4, karma_focus::kAskingToStart}}) {
    SCOPED_TRACE(testing::Message() << "key " << tapped);
    vars[var::kKarmaUnlocked + GetDungeonID(game)] = 6;
    DungeonKarmaInit(game);
    app.menu_chart_mode = kNoChart;
    app.karmaIdx = 3;
    app.joyOldOffTrg = KeyBit(tapped);
    app.joyTrg = _KEY_DIR_SELECT;
    DungeonKarmaCtrl(game);
    EXPECT_EQ(std::count(app.karma_chk_list.begin(), app.karma_chk_list.end(), 1), selected);
    EXPECT_EQ(app.karmaGrp, focus);
  }
}

TEST_F(ServiceRules, RecordsFollowTheStoryTheKarmaAndTheDifficulty) {
  constexpr int kTower = 15;
  EXPECT_EQ(GetDungeonKaisouText(game, kTower), u"5階");
  vars[var::kStoryProgress5] = 5;
  Activate(karma::kExtraFloor);
  EXPECT_EQ(GetDungeonKaisouText(game, kTower), u"13階");
  EXPECT_EQ(GetDungeonSelectThemeText(game, kTower), u"ランダム");
  EXPECT_EQ(GetDungeonSelectThemeText(game, 3), u"テーマ②");

  for (int part = 0; part < 3; ++part) vars[var::kFastestTime + 16 * part + 3] = part + 1;
  EXPECT_EQ(GetDungeonClearTimeText(game, 3), u"01:02:03");
  app.scr_flg[flag::kDifficulty] = 0;
  EXPECT_EQ(GetDungeonClearTimeText(game, 3), u"00:00:00");
}

// No karma counts outside the labyrinths: the variables beside the karma levels hold other things,
// those past the last the battle deck's cost changes, and no karma level is read from them.
TEST_F(ServiceRules, NoKarmaCountsOutsideTheLabyrinths) {
  Activate(karma::kEnemySpeed1);
  ASSERT_EQ(karma_kouka_chk(game, karma::kEnemySpeed1), 2);
  vars[var::kBattleDeckCostChanges] = vars[var::kBattleDeckCostChanges + 3] = 2;
  vars[var::kKarmaLevel - 1] = 2;
  EXPECT_EQ(GetDungeonKarmaLv(game, -1), 0);
  for (const int map : {20, 23}) {
    SCOPED_TRACE(map);
    vars[var::kMap] = map;
    EXPECT_EQ(GetDungeonKarmaLv(game), 0);
    EXPECT_EQ(karma_kouka_chk(game, karma::kEnemySpeed1), 0);
    EXPECT_EQ(GetKarmaTotalValue(game, GetDungeonID(game)), 0);
  }
}

}  // namespace
}  // namespace cathedrion
