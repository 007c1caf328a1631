#include <gtest/gtest.h>

#include "battle/flow/battlers/monster_record.h"
#include "data/labyrinth_scripts.h"
#include "data/monster_look_tables.h"
#include "data/monster_tables.h"
#include "economy/inventory.h"
#include "menus/collections/event_items.h"
#include "menus/collections/hub.h"
#include "menus/collections/monsters.h"
#include "shell/text_util.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class Collections : public GameTest {
 protected:
  // The first monster of the encyclopedia's order, and its row.
  static std::pair<int, int> FirstListedMonster() {
    for (int row = 0; row < std::ssize(GDAT::mon_zukan_narabi_tbl2); ++row)
      if (GDAT::mon_zukan_narabi_tbl2[row] >= 0) return {GDAT::mon_zukan_narabi_tbl2[row], row};
    return {-1, -1};
  }
};

TEST_F(Collections, TheHitPointsOfASeenMonsterFollowTheDifficultyAndAreCapped) {
  const int monster = FirstListedMonster().first;
  EXPECT_EQ(GetZukanHPText(game, monster), u"？？？");
  mon_zukan_set(game, monster);
  MonsterRecord& record = app.monster_dat_tbl[0];
  record[monster_column::kDefence] = -1;  // the raw value, not a percent of the level table
  struct Case {
    int64_t hp;
    int difficulty;
    int64_t shown;
  };
  for (const Case& c : {Case{500, 0, 500 * GDAT::game_lv_late[0] / 100}, Case{500, 1, 500},
                        Case{2'000'000'000, 1, 99'999'999}}) {
    record[monster_column::kHp] = c.hp;
    app.scr_flg[flag::kDifficulty] = static_cast<int8_t>(c.difficulty);
    EXPECT_EQ(GetZukanHPText(game, monster), ToText(c.shown)) << c.hp << " " << c.difficulty;
  }
}

TEST_F(Collections, TheOlderListHidesUnseenMonstersAndMarksUnopenedOnes) {
  const auto [monster, row] = FirstListedMonster();
  zukan_data_touroku(game);
  EXPECT_EQ(app.have_item_list_max, std::ssize(GDAT::mon_zukan_narabi_tbl2));
  EXPECT_EQ(app.have_item_list[row], -1);
  EXPECT_EQ(app.shop_price_list[row], 0);
  EXPECT_LT(app.have_item_list[0], -1) << "a heading keeps its number";

  mon_zukan_set(game, monster);
  zukan_data_touroku(game);
  EXPECT_EQ(app.have_item_list[row], monster);
  EXPECT_EQ(app.menu_one_page_data[row], GetZukanName(game, monster));
  EXPECT_EQ(app.shop_price_list[row], 1);
}

// Every enemy model is seen from one camera and mirrored at one scale, but for a few large or
// tall ones. Model 28 keeps the table's five decimals (the encyclopedia's own description rounds
// them to 1.33).
TEST(EncyclopediaModelView, EachModelHasItsCameraAndScale) {
  struct View {
    int model;
    GDAT::ModelViewPair camera;
    GDAT::ModelViewPair scale;
  };
  constexpr GDAT::ModelViewPair kCamera = {2.22f, -0.15f};
  constexpr GDAT::ModelViewPair kScale = {-2, 2};
  constexpr std::array kOwnViews = {
      View{19, {2.22f, 0.1f}, kScale}, View{20, {2.22f, 0.15f}, kScale},
      View{24, {2.22f, 0.15f}, kScale}, View{28, kCamera, {-1.33333f, 1.33333f}},
      View{49, kCamera, {2, 2}}};
  for (int model = 0; model < GDAT::kEnemyModelCount; ++model) {
    View view = {model, kCamera, kScale};
    for (const View& own : kOwnViews)
      if (own.model == model) view = own;
    const auto& camera = GDAT::zukan_mon_cam_tbl[model];
    const auto& scale = GDAT::mon_zukan_scale_tbl[model];
    EXPECT_EQ(std::pair(camera.x, camera.y), std::pair(view.camera.x, view.camera.y))
        << "model " << model;
    EXPECT_EQ(std::pair(scale.x, scale.y), std::pair(view.scale.x, view.scale.y))
        << "model " << model;
  }
}

TEST_F(Collections, TheStickerRateKeepsItsDecimalsOutOfTheRunsRewards) {
  constexpr int kRewardOfTheFifthColumn = var::kRewardBank + 53;
  app.scr_hensu[kRewardOfTheFifthColumn] = 7;
  app.scr_hensu[var::kStickerRateHundredths] = 55;
  UpdateStickerCollectionRate(game);
  EXPECT_EQ(app.scr_hensu[var::kStickerRateHundredths], 0);
  EXPECT_EQ(app.scr_hensu[kRewardOfTheFifthColumn], 7);
  EXPECT_EQ(GetCollectionRateText(game, CollectionMenuData::POS_STICKER), u"0％");
}

// A number that names no encyclopedia has no rate, and its text is "0％".
TEST_F(Collections, AnEncyclopediaBeyondTheEightHasNoRate) {
  for (int v :
       {var::kCardRate, var::kRelicRate, var::kStickerRate, var::kEventRate, var::kEnemyRate})
    app.scr_hensu[v] = 40;
  for (const int idx : {-1, 8, 100}) {
    EXPECT_EQ(GetCollectionRate(game, idx), 0) << idx;
    EXPECT_EQ(GetCollectionRateText(game, idx), u"0％") << idx;
  }
  EXPECT_EQ(GetCollectionRate(game, CollectionMenuData::POS_ENEMY), 40);
}

// While a scenario square runs no labyrinth-event choice reads as taken, and afterwards the record
// is read again as it stands: bit 3 e + c + 1, numbered from 1.
TEST_F(Collections, AScenarioSquareHidesTheChoicesTaken) {
  struct Case {
    int event, choice, variable, bit;
  };
  constexpr Case kCases[] = {{0, 0, 0, 0}, {5, 1, 1, 0}, {5, 0, 0, 15}, {99, 2, 18, 11}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.event << " " << c.choice);
    app.scr_hensu[var::kEventChoices + c.variable] = static_cast<int16_t>(1 << c.bit);
    app.isScenarioMode = true;
    EXPECT_FALSE(IsDEventSelectSaved(game, c.event, c.choice));
    app.isScenarioMode = false;
    EXPECT_TRUE(IsDEventSelectSaved(game, c.event, c.choice));
    app.scr_hensu[var::kEventChoices + c.variable] = 0;
    EXPECT_FALSE(IsDEventSelectSaved(game, c.event, c.choice));
  }
}

// A number that names no labyrinth event has no outcome list, and so no choices.
TEST_F(Collections, ALabyrinthEventBeyondTheTableHasNoChoices) {
  ASSERT_GT(GetDungeonEventLength(0), 0);
  for (const int event : {-1, DEVE::kEventCount, DEVE::kEventCount + 50})
    EXPECT_EQ(GetDungeonEventLength(event), 0) << event;
}

// The event-item list holds the held event items alone, in id order, with their counts; a row
// with no count is named with question marks.
TEST_F(Collections, TheEventItemListHoldsTheHeldItemsInIdOrder) {
  item_add(game, 7, 2, true);
  item_add(game, 0, 1, true);
  item_add(game, 101, 3, true);
  const ListData list = GetEventItemList(game);
  ASSERT_EQ(list.length, 3);
  const int ids[] = {400, 407, 501}, counts[] = {1, 2, 3};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(list.have_item_list[row], ids[row]) << row;
    EXPECT_EQ(list.shop_item_list[row], counts[row]) << row;
    const ItemData data = GetEventItemData(game, list, row);
    EXPECT_EQ(data.itemID, ids[row]);
    EXPECT_EQ(data.iconID, get_item_icon(ids[row]));
    EXPECT_EQ(data.name, GetItemName(ids[row]));
    EXPECT_EQ(data.amount, counts[row]);
  }
  ListData unheld = list;
  unheld.shop_item_list[1] = 0;
  const ItemData data = GetEventItemData(game, unheld, 1);
  EXPECT_EQ(data.name, u"？？？？？");
  EXPECT_EQ(data.iconID, get_item_icon(407));
  EXPECT_EQ(data.amount, 0);

  const TabData tabs = GetEventItemTabData();
  EXPECT_EQ(tabs.mode, TabData::MODE_ICON);
  EXPECT_EQ(tabs.tbl, (std::vector<int>{257, 266}));
}

}  // namespace
}  // namespace cathedrion
