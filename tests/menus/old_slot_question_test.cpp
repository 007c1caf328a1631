#include <gtest/gtest.h>

#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// Loading, from the title, a slot played ten minutes less than the auto-save asks about that
// slot and warns that it may be old.
TEST(OldSlotQuestion, NamesTheSlotAboveTheWarning) {
  playtest::Driver driver({.device = {.screen = {1136, 640}}});
  playtest::RunScript(driver, kHomeMenuOfThree, "home menu");
  gameSystem& game = driver.game();
  GameLib& app = game.gameLibWork;
  game_save(game, now_get_game_time(game), 0);
  save_item_make(game);
  app.auto_save_hour = static_cast<int16_t>(app.sav_tmp_dat[0][slot_summary::kHours] + 1);
  ASSERT_TRUE(IsOldSaveData(game, 0));

  app.title_jump = true;
  app.sys_save[sys::kLastSlotRow] = 0;
  menu_load_init(game);
  app.auto_save_hour = static_cast<int16_t>(app.sav_tmp_dat[0][slot_summary::kHours] + 1);
  app.selGrp = 1;  // the question about the cursor row
  driver.Step(5);
  EXPECT_TRUE(driver.Shows(u"データが古い可能性がありますが"));
  EXPECT_TRUE(driver.Shows(u"データ.１をロードしますか？"));
}

}  // namespace
}  // namespace cathedrion
