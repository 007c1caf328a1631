/*
 * Brings up screens by storing a phase, by calling an init function, or by stacking a small menu
 * whose draw callback calls the painters under test. The driver is then stepped so that they are
 * really drawn, and the tests look for their texts, for the state behind them and, where keys are
 * pressed, for what they leave behind. The shared fixture plays to the first base and waits for
 * phase 13, the phase that the field screens must also come back to. The title's notice uses a
 * driver of its own, as it has to stop before any story begins.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/text_store.h"
#include "draw2d/image_groups.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/screens.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "engine/scene/object.h"
#include "menus/home/quests.h"
#include "menus/home/shop_hub.h"
#include "menus/items/descriptions.h"
#include "menus/items/equipment.h"
#include "menus/menu_layers.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "script/messages/game_calls.h"
#include "shell/game_system.h"
#include "support/play_openings.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

// Screens that no button of the game opens, opened by storing their phase or by their call.
class UnseenScreens : public testing::Test {
 protected:
  UnseenScreens() {
    playtest::RunScript(driver, kNewStory, "new story");
    playtest::RunScript(driver, kAtTheFirstBase, "base");
    Run("key menu\nuntil phase 13\nwait 30");
  }

  void Run(std::string_view script) { playtest::RunScript(driver, script, "screen"); }

  void Shot(std::string_view name) { driver.Shot("shots/unseen_" + std::string(name) + ".png"); }

  // Stores the opening phase and gives the game up to 120 steps to reach the running one, then 40
  // more for the screen to settle. A failed assertion here leaves only this helper, and the
  // calling test goes on.
  void Open(Phase phase, Phase running) {
    app.gamPha = phase;
    ASSERT_TRUE(driver.StepUntil([&] { return app.gamPha == running; }, 120));
    driver.Step(40);
  }

  playtest::Driver driver;
  gameSystem& game = driver.game();
  GameLib& app = game.gameLibWork;
};

// Each takes the screen over from the map's caption.
TEST_F(UnseenScreens, TheGateAndTheRouletteOpenAsPhasesAndCloseToTheField) {
  // Hands out pointers to the game's own three members, so one list serves both to fill them and
  // to look at them.
  const auto caption = [&] {
    return std::array{&game.map_name_text, &game.map_name_frame, &game.map_name_efe};
  };
  const auto show_caption = [&] {
    for (auto* part : caption()) *part = engine::CreateObject("caption");
  };
  const auto caption_shown = [&] {
    return std::ranges::any_of(caption(), [](auto* part) { return part->get() != nullptr; });
  };

  // The caption is put up again before each opening, because the first screen has already taken it
  // away and the second check would prove nothing.
  show_caption();
  Open(Phase::kWarpMenuOpen, Phase::kWarpMenu);
  EXPECT_FALSE(caption_shown());
  EXPECT_TRUE(driver.Shows(u"このラビリンスへ移動"));
  Shot("warp_menu");
  Run("key back\nuntil phase 13\nwait 20");

  show_caption();
  Open(Phase::kRouletteOpen, Phase::kRoulette);
  EXPECT_FALSE(caption_shown());
  EXPECT_TRUE(driver.Shows(u"本日の残り回数"));
  Shot("roulette");
  Run("key back\nuntil phase 13");
}

TEST_F(UnseenScreens, TheLoadScreenListsTheSlots) {
  Open(Phase::kLoadOpen, Phase::kLoad);
  EXPECT_TRUE(driver.Shows(u"ロードするデータを選んで下さい。"));
  Shot("load");
  // It belongs to the title menu, and returns there.
  Run("key back\nuntil phase 7");
}

TEST_F(UnseenScreens, TheItemShopSellsAndClosesToTheField) {
  // Three of each of these items, so that the sale has something to list.
  for (const int item : {0, 10, 25, 40}) AddItem(game, item, 3);
  // As a script's call opens it.
  app.scr_hensu[var::kFunctionResult] = game_call::kRunning;
  menu_shop_init(game, shop_request::kSale);
  driver.Step(40);
  Shot("item_shop_sale");
  EXPECT_TRUE(driver.Shows(u"売却したい品を選択し、個数を入力して下さい。"));
  Run("key back\nuntil var 462 0\nexpect phase 13");
  // The result was set to kRunning before the shop opened, so kFinished must have been written on
  // the way out.
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kFinished);
}

TEST_F(UnseenScreens, TheExchangeCountsAsksAndSettles) {
  // The shop hub shows it as one of its pages.
  Run(kToTheHub);
  kakin_dat_set(game, 2'000, false);
  menu_shop_init(game, shop_request::kExchange);
  // The page is stored after the init because no button of the hub has chosen it here.
  app.selKakin = hub_page::kItemShop;
  driver.Step(30);
  EXPECT_TRUE(driver.Shows(u"交換したい品を選択し、個数を入力して下さい。"));
  Shot("item_shop_exchange");

  // The first tap on a row moves the cursor there, the second chooses it.
  Run("press 17\nwait 5\npress 17\nwait 20");
  EXPECT_EQ(app.selGrp, basket_step::kCount);
  Run("press 30\nwait 20");
  // The count belongs to the row, not to the item: row 3 of this list offers item 0, which the
  // inventory is asked for at the end.
  EXPECT_EQ(app.shop_buy_num_list[3], 2);
  EXPECT_TRUE(driver.Shows(u"いくつ交換しますか？"));
  Shot("item_shop_count");
  // From here key 36 leads to the basket, 32 to the final question and 35 settles it.
  Run("press 36\nwait 20");
  Shot("item_shop_basket");
  Run("press 32\nwait 20");
  EXPECT_TRUE(driver.Shows(u"こちらの内容で交換します。"));
  Shot("item_shop_question");
  Run("press 35\nwait 20");
  EXPECT_TRUE(driver.Shows(u"交換しました。"));
  // Two pieces at 10 each: 2000 - 20 leaves 1980.
  EXPECT_EQ(kakin_dat_get(game), 2'000 - 2 * 10);
  EXPECT_EQ(item_get(game, 0, false), 2);
}

// No screen of the game shows these windows together: a stacked screen of the test draws them.
TEST_F(UnseenScreens, TheShopsDescriptionWindowsOfItemsAndEquipment) {
  AddItem(game, 0, 3);
  Run(kToTheHub);
  // The shop loads the sheet of its count digits when it opens; the hub has not.
  LoadSystemSheet(game, kShopDigitSheet);
  // Serves as both the control and the return callback, and keeps the layer bit set each time it
  // runs.
  const auto keep_stacked = [](gameSystem& game) { game.gameLibWork.cptDrw |= layer::kStacked; };
  add_menu(
      game, keep_stacked,
      [](gameSystem& game) {
        auto& app = game.gameLibWork;
        app.cptDrw |= layer::kStacked;
        MenuItemSetumeiDraw(game, 40, 70, 0, 100, true, true);
        // Each flag is switched on just before the windows it should affect and off again after
        // them. The draw callback runs every frame, so a flag left on would also change the
        // windows that are meant to be drawn without it.
        app.shousaiDrawFlg = true;
        MenuItemSetumeiDraw(game, 40, 260, 0, 100, false, true);
        app.shousaiDrawFlg = false;
        app.hikakuDrawFlg = true;
        WeaponDescriptionDraw(game, 620, 70, GetShopWeaponData(-1, 0));
        ArmorDescriptionDraw(game, 620, 260, GetShopArmorData(-1, 0));
        app.hikakuDrawFlg = false;
        ArmorDescriptionDraw(game, 620, 450, GetShopArmorData(-1, 0));
      },
      keep_stacked);
  // Called once by hand so that the bit is set before the first step.
  keep_stacked(game);
  driver.Step(20);
  EXPECT_TRUE(driver.Shows(u"詳　細"));
  EXPECT_TRUE(driver.Shows(u"ATK"));
  EXPECT_TRUE(driver.Shows(u"DEF"));
  Shot("descriptions_shop");
  // Each test menu is removed before the next is stacked, so a text from one cannot satisfy a
  // check meant for another.
  kill_menu(game);

  add_menu(
      game, keep_stacked,
      [](gameSystem& game) {
        game.gameLibWork.cptDrw |= layer::kStacked;
        wep_button_draw(game, 0, {62, 80, false, 0});
        amr_button_draw(game, 0, {62, 140, false, 0});
        wep_skill_draw(game, 9, 80, 210, kFullBrightness);
        wep_skill_draw(game, -1, 80, 240, kGreyedOut);
        ItemDescriptionDraw(game, 0, 0, 0);
        SkillDescriptionDraw(game, 9, 0, 308);
      },
      keep_stacked);
  driver.Step(20);
  EXPECT_TRUE(driver.Shows(GetSkillName(9)));
  EXPECT_TRUE(driver.Shows(u"なし"));
  Shot("descriptions_item_and_skill");
  kill_menu(game);

  add_menu(
      game, keep_stacked,
      [](gameSystem& game) {
        game.gameLibWork.cptDrw |= layer::kStacked;
        NoneDescriptionDraw(game, u"アイテムを持っていません。", 0, 0);
        NoneSkillDescriptionDraw(game, 0, 308);
      },
      keep_stacked);
  driver.Step(20);
  EXPECT_TRUE(driver.Shows(u"アイテムを持っていません。"));
  EXPECT_TRUE(driver.Shows(u"使用可能なスキルがありません。"));
  Shot("descriptions_none");
}

TEST_F(UnseenScreens, TheArmourPanelTakesItsIdAsTheTextEntryItself) {
  Run(kToTheHub);
  // An entry takes three strings, so entry 3 starts at index 3 * 3 = 9.
  const std::u16string entry3(ISTR::item_setumei_tbl[3 * 3]);
  ASSERT_FALSE(entry3.empty());
  // The panel uses the id as the entry's number without mapping it: 3 finds entry 3, while 403
  // must not show that text although the accessors turn it into 3.
  for (const auto& [id, shown] : {std::pair{3, true}, {403, false}}) {
    SCOPED_TRACE(id);
    // A static can be read by the draw callback without a capture. It is read at drawing time, so
    // it must hold this pass's id before the driver steps.
    static int armour_id;
    armour_id = id;
    add_menu(
        game, [](gameSystem& game) { game.gameLibWork.cptDrw |= layer::kStacked; },
        [](gameSystem& game) {
          game.gameLibWork.cptDrw |= layer::kStacked;
          // The data of a real armour is kept and only its id replaced, so the description is the
          // only thing that the id is tested on.
          ArmorData data = GetShopArmorData(-1, 0);
          data.itemID = armour_id;
          ArmorDescriptionDraw(game, 620, 260, data);
        },
        [](gameSystem& game) { game.gameLibWork.cptDrw |= layer::kStacked; });
    game.gameLibWork.cptDrw |= layer::kStacked;
    driver.Step(5);
    EXPECT_EQ(driver.Shows(entry3), shown);
    EXPECT_EQ(GetItemDescription(game, id)[0], entry3) << "the accessors map 403 to entry 3";
    kill_menu(game);
  }
}

// What a message shows beside a question about a side quest.
TEST_F(UnseenScreens, TheQuestWindowBesideAQuestion) {
  Run(kToTheHub);
  // The quest is put into the list before the window is drawn, and the same number is used for the
  // window and for the name looked up below.
  map_set_quest_list(game, 130);
  const auto keep_stacked = [](gameSystem& game) { game.gameLibWork.cptDrw |= layer::kStacked; };
  add_menu(
      game, keep_stacked,
      [](gameSystem& game) {
        game.gameLibWork.cptDrw |= layer::kStacked;
        map_quest_draw(game, 130, 1, 0);
      },
      keep_stacked);
  driver.Step(20);
  EXPECT_TRUE(driver.Shows(u"依頼人"));
  EXPECT_TRUE(driver.Shows(GetQuestName(game, 130)));
  Shot("quest_beside_question");
}

// Late in a box, a ten-draw gives cards, relics and stickers, and turns second copies of cards
// into their stickers.
TEST_F(UnseenScreens, ATenDrawListsItsPrizesByKind) {
  Run(kToTheHub);
  Run("press 14\nuntil text \"残りzuzガチャ内容\"\nwait 20");
  hen_coin_set(game, 18'000);
  // Twelve requests of ten take 120 prizes without playing the screens, so that the draw made
  // through the buttons comes late in the box.
  for (int request = 0; request < 12; ++request) {
    app.gatya_count = 10;
    app.gatya_point = GetGatyaPoint(game, 10);
    PerformGachaRequest(game);
  }
  Run("press 15\nuntil text \"回引きます。\"\nwait 20");
  Shot("gacha_ten_question");
  Run("press 35\nuntil softkey 14\nwait 30\npress 14\nuntil softkey 34\nwait 20");
  ASSERT_EQ(game.gatya_result_list.size(), 10u);
  // Remembered here but checked only after the tabs, so their pictures are still taken when no
  // card was converted.
  const bool converted = std::ranges::any_of(
      game.gatya_result_list, [](const GatyaItemData& prize) { return prize.stickerFlag; });
  Shot("gacha_result_first_tab");
  // The first tab is already open and pictured. Tab n answers to key 34 + n, so tab 1 is pressed
  // as 35.
  for (int tab = 1; tab < std::ssize(game.gatya_tab_tbl); ++tab) {
    Run(fmt::format("press {}\nwait 20", 34 + tab));
    ASSERT_EQ(app.selTab, tab);
    const bool stickers = game.gatya_tab_tbl[tab] == GatyaItemData::TYPE_STICKER;
    if (stickers && converted) {
      // The converted ones come with their note.
      for (int row = 0; row < game.listData.length; ++row) {
        // A row with 0 here holds no converted copies. The first row with some is made the chosen
        // one by writing the scroll index, and the few steps that follow let its note be drawn.
        if (game.listData.shop_buy_num_list[row] == 0) continue;
        game.scrollData.idx = row;
        break;
      }
      driver.Step(5);
      EXPECT_TRUE(driver.Shows(u"強化ステッカーに置換されました。"));
    }
    // The names count from 1, so index 1 becomes tab2 and follows the picture of the first tab.
    Shot(fmt::format("gacha_result_tab{}", tab + 1));
  }
  EXPECT_TRUE(converted);

  // Leaving the list offers the same draw again.
  Run("key back\nuntil text \"続けて、\"\nwait 20");
  Shot("gacha_again");
  Run("press 34\nuntil text \"残りzuzガチャ内容\"");
}

// The capsules of a ten-draw: the box opens, then a capsule comes every seventh frame.
TEST_F(UnseenScreens, ATenDrawShowsItsCapsulesInARow) {
  Run("set var 408 1\nuntil text \"ラビリンスゲートへ\"\nwait 40\npress 15\nuntil text "
      "\"ＯＫ\"\nwait 20\npress 14\nuntil text \"新たなカード\"\nwait 20\npress 14\nuntil text "
      "\"残りzuzガチャ内容\"\nwait 20");
  // Exactly the price of one ten-draw, so the 0 at the end shows that it was charged, and charged
  // once.
  hen_coin_set(game, 1000);
  app.gatya_count = 10;
  app.gatya_point = GetGatyaPoint(game, 10);
  gatya_result_init(game);
  driver.Step(60);
  Shot("capsules_opening");
  // After 60 + 41 = 101 steps the first capsule is out, and 7 * 4 = 28 more bring the next four,
  // which makes five.
  driver.Step(41 + 7 * 4);
  Shot("capsules_five");
  EXPECT_EQ(game.gatya_efe_count, 5);
  // Five more capsules need 35 steps. The 42 given here leave room for another one, so the 10 also
  // shows that the count stops there.
  driver.Step(7 * 6);
  Shot("capsules_ten");
  EXPECT_EQ(game.gatya_efe_count, 10);
  EXPECT_EQ(hen_coin_get(game), 0);
}

// The title's notice for a missing save is a one-line message band, which stretches to its height.
TEST(NoSaveNotice, ShowsInABandOverTheTitle) {
  playtest::Driver driver;
  playtest::RunScript(driver,
                      "until phase 7\nwait 160\ntap 568 320\nuntil text \"ニューゲーム\"\nwait 30",
                      "title");
  GameLib& app = driver.game().gameLibWork;
  // The flag is raised by hand, and the animation time goes back to 0 so that the band opens from
  // its start. The 30 steps give it time to reach its height before the text is looked for.
  app.titleDataLoadErr = true;
  app.dialogAniTime = 0;
  driver.Step(30);
  EXPECT_TRUE(driver.Shows(u"セーブデータがありません。"));
  driver.Shot("shots/unseen_no_save_notice.png");
}

}  // namespace
}  // namespace cathedrion
