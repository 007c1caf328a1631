#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d/draw_state.h"
#include "draw2d/requests.h"

#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/input/key_ids.h"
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

  // The warning is the question's own lines, one pitch apart in its band above the answers.
  req_init(game);
  g2d_req_init(game, 1);
  menu_load_draw(game);
  std::u16string drawn;
  std::vector<const FontStrReqPos*> glyphs;
  for (const int request : game.font_str_req_dict) {
    drawn += game.str_req[request].c;
    glyphs.push_back(&game.str_req[request]);
  }
  req_flush(game);
  const int answers_top = game.sys_button_key[KEY_DIR_20].area.y;
  std::optional<float> above;
  for (const std::u16string_view line :
       {u"データ.１をロードしますか？", u"自動セーブデータよりプレイ時間が少ないデータ",
        u"データが古い可能性がありますが、このデータを", u"※自動セーブから始める場合は"}) {
    const size_t at = drawn.rfind(line);
    ASSERT_NE(at, std::u16string::npos);
    const FontStrReqPos& dash = *glyphs[drawn.find(u'ー', at)];  // a glyph of every line
    EXPECT_LE(dash.b, answers_top);
    if (above) {
      EXPECT_NEAR(dash.y - *above, 32, 0.5);
    }
    above = dash.y;
  }
}

}  // namespace
}  // namespace cathedrion
