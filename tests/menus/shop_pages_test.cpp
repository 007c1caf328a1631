/*
 * Plays pages of the shop hub through text scripts of key presses, taps and waits, then compares
 * the texts on the screen with the balances, levels and save values behind them. The fixture first
 * plays a new story up to the first base. Its script runner, its pictures and its direct
 * references to the game all work on one driver, so values stored between two scripts are seen by
 * the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "draw2d/patterns.h"
#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "menus/home/shop_hub.h"
#include "pictures/widgets.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// The secret room, the achievements and the roulette, played through their buttons and pictured.
class ShopPages : public testing::Test {
 protected:
  ShopPages() {
    playtest::RunScript(driver, kNewStory, "new story");
    playtest::RunScript(driver, kAtTheFirstBase, "base");
  }

  void Run(std::string_view script) { playtest::RunScript(driver, script, "page"); }

  void Shot(std::string_view name) { driver.Shot("shots/shop_" + std::string(name) + ".png"); }

  playtest::Driver driver;
  gameSystem& game = driver.game();
  GameLib& app = game.gameLibWork;
};

TEST_F(ShopPages, TheSecretRoomSellsABoostAndExplainsItself) {
  // Exactly the price of two levels: 2 * 1500 = 3000, so the balance must end at 0.
  kakin_dat_set(game, 3'000, false);
  Run(kToTheHub);
  // The first key press only brings the cursor back; the fifth reaches the attack boost.
  Run("press 16\npress 16\nuntil text \"秘密のお部屋\"\nwait 20");
  for (int row = 0; row < 5; ++row) Run("key down\nwait 5");
  Run("key right\nwait 5\nkey decide\nuntil text \"いくつ交換しますか？\"\nkey right\nwait 20");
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
  // The variable is stored before the screen opens. The rate reads 0% before the claim and 1%
  // after it.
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
  // The balance is read a second time because the refusal must not pay the 200 coins again.
  EXPECT_EQ(hen_coin_get(game), 200);
}

// The roulette's badge is the plain pattern, standing over the top right corner of its button.
TEST_F(ShopPages, TheHubsBadgeIsThePatternAtTheButtonsTopRight) {
  // The entry is stored before the hub is entered. With 3 there one badge is expected, while the
  // roulette's test stores 0 to have the day over.
  Run("set sys 260 3");
  Run(kToTheHub);
  Run("wait 20");
  const std::vector<DrawnShape> badges = ShapesOfPattern(game, ptn::kNewBadge);
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0].width, get_ptn_width(game, ptn::kNewBadge));
  EXPECT_EQ(badges[0].height, get_ptn_height(game, ptn::kNewBadge));
  const RectInt button = game.sys_button_key[KEY_DIR_0 + KakinMenuData::POS_ROULETTE].area;
  // The badge's middle must lie in the right half of the button: for a button at x 100 that is 200
  // wide, above 200 and at most 300. Its top may not be lower than the button's.
  const float middle = badges[0].x + badges[0].width / 2;
  EXPECT_GT(middle, button.x + button.width / 2);
  EXPECT_LE(middle, button.x + button.width);
  EXPECT_LE(badges[0].y, button.y);
}

TEST_F(ShopPages, TheRouletteRefusesASpinOnceTheDayIsOver) {
  Run("set sys 260 0");
  Run(kToTheHub);
  Run("press 17\npress 17\nuntil text \"本日のルーレットは終了しました\"\nwait 30");
  Shot("roulette_day_over");
  Run("press 14\nuntil text \"次回の更新時間は、午前０時です。\"\nwait 20");
  Shot("roulette_refused");
  // A refused spin must leave the count at 0 and not take it below.
  EXPECT_EQ(app.sys_save[sys::kRouletteSpins], 0);
}

}  // namespace
}  // namespace cathedrion
