#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// A new story at the first base, with the tutorial charts seen and the top menu open.
constexpr std::string_view kToTheTopMenu = R"(
until phase 7
wait 160
tap 568 320
until text "ニューゲーム"
press 14
until phase 57
wait 10
key up
key up
until text "この設定でストーリーを始めます。"
key decide
until phase 12
set var 460 1
set var 1 80
set flag 401 1
set var 18 -1
set var 19 -1
set flag 530 1
set var 473 48
until text "ラビリンスゲートへ"
wait 30
)";

// The secret room, the achievements and the roulette, played through their buttons and pictured.
class ShopPages : public testing::Test {
 protected:
  ShopPages() { playtest::RunScript(driver, kToTheTopMenu, "base"); }

  void Run(std::string_view script) { playtest::RunScript(driver, script, "page"); }

  void Shot(std::string_view name) { driver.Shot("shots/shop_" + std::string(name) + ".png"); }

  playtest::Driver driver;
  gameSystem& game = driver.game();
  GameLib& app = game.gameLibWork;
};

TEST_F(ShopPages, TheSecretRoomSellsABoostAndExplainsItself) {
  kakin_dat_set(game, 3'000, false);
  Run("press 15\nuntil text \"ＯＫ\"\nwait 20\npress 14\nuntil text \"新たなカード\"\nwait "
      "20\npress 16\npress 16\n"
      "until text \"秘密のお部屋\"\nwait 20\n"
      "key down\nwait 5\nkey down\nwait 5\nkey down\nwait 5\nkey down\nwait 5\nkey down\nwait "
      "5\nkey right\nwait 5\n"
      "key decide\nuntil text \"いくつ交換しますか？\"\nkey right\nwait 20");
  Shot("secret_room_count");
  EXPECT_TRUE(driver.Shows(u"3000"));  // two levels, at 1500 each
  Run("key decide\nuntil text \"項目を交換しました。\"\nwait 20");
  Shot("secret_room_bought");
  Run("key decide\nwait 20");
  EXPECT_EQ(GetHimituLv(game, HimituMenuData::HIMITU_ATK_UP), 2);
  EXPECT_EQ(kakin_dat_get(game), 0);
  EXPECT_TRUE(driver.Shows(u"所持数2/2"));
  EXPECT_TRUE(driver.Shows(u"交換済み"));
  Shot("secret_room_owned");

  Run("press 40\nuntil text \"この部屋では\"\nwait 20");
  Shot("secret_room_explanation");
  Run("tap 568 320\nwait 10");
  EXPECT_FALSE(driver.Shows(u"この部屋では"));
}

TEST_F(ShopPages, AnAchievementIsClaimedOnItsScreen) {
  Run("set var 6418 1\npress 18\nuntil text \"達成率0％\"\npress 20\nwait 12");
  Shot("achievement_effect");
  Run("until text \"200ゾルコインを受け取りました。\"\nwait 20");
  Shot("achievement_reward");
  Run("press 26\nuntil text \"達成率1％\"\nwait 20");
  EXPECT_EQ(hen_coin_get(game), 200);
  Run("key up\nwait 5\nkey up\nwait 20");
  Shot("achievement_claimed");
  Run("key decide\nuntil text \"既に報酬受け取り済みです。\"\nwait 20");
  Shot("achievement_refused");
  EXPECT_EQ(hen_coin_get(game), 200);
}

TEST_F(ShopPages, TheRouletteRefusesASpinOnceTheDayIsOver) {
  Run("set sys 260 0\npress 15\nuntil text \"ＯＫ\"\nwait 20\npress 14\nuntil text "
      "\"新たなカード\"\nwait 20\npress 17\npress 17\n"
      "until text \"本日のルーレットは終了しました\"\nwait 30");
  Shot("roulette_day_over");
  Run("press 14\nuntil text \"次回の更新時間は、午前０時です。\"\nwait 20");
  Shot("roulette_refused");
  EXPECT_EQ(app.sys_save[sys::kRouletteSpins], 0);
}

}  // namespace
}  // namespace cathedrion
