/*
 * Opens the menu screens one after another through a playtest driver, checks a text or a state
 * that proves the right screen is up, and saves a picture of most of them. The fixture plays to
 * the home menu first, and each test then calls a screen's own init function and steps some frames
 * so that it is drawn before it is checked. Screens that take the home menu's place need GiveWay
 * before their init, while the settings views open without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/help_tables.h"
#include "menus/collections/event_items.h"
#include "menus/collections/monsters.h"
#include "menus/collections/status.h"
#include "menus/drawing_helpers.h"
#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/help.h"
#include "menus/settings/options.h"
#include "pictures/home.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

// A new story's home menu, with the party of three, one event item and two crystals, over which
// each screen is opened by its own entry, on the design screen and on a wide one with a margin.
class SettingsPictures : public testing::TestWithParam<engine::Size> {
 protected:
  SettingsPictures() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
    for (const int item : {601, 653, 654}) app.scr_flg[item] = 1;  // a memo and two crystals
    app.mnuFlg |= layer::kStacked;
  }

  // As the home menu does for the screens that take its place.
  void GiveWay() { app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked; }

  void Shot(std::string_view name) {
    // The screen size is part of the file name, so the runs at different sizes do not overwrite
    // each other's pictures.
    driver_.Shot(std::string("shots/screen_") + std::string(name) + "_" +
                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
                 ".png");
  }

  // The driver must stay declared before the two references, since members are initialised in this
  // order and both references reach into it.
  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

TEST_P(SettingsPictures, TheStatusAndItemScreens) {
  GiveWay();
  menu_stat_init(game, 1);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"ステータス"));
  EXPECT_TRUE(driver_.Shows(u"好きなもの："));
  Shot("status");
  driver_.Press(KEY_DIR_10);
  driver_.Step(10);
  EXPECT_EQ(app.selPha, 3) << "the pen opens the name entry";
  Shot("status_rename");
  // Two returns are needed, one to leave the name entry and one to leave the status screen.
  menu_exec(game, menu_handler::kReturn);
  menu_exec(game, menu_handler::kReturn);
  driver_.Step(5);

  GiveWay();
  menu_event_item_init(game);
  driver_.Step(5);
  EXPECT_TRUE(driver_.Shows(u"アイテム図鑑"));
  Shot("event_items");
  kill_menu(game);
}

// The option, help and information views are opened in turn within one settings menu. The pad
// screen lies over the options, so it is closed with its own return function before the help is
// opened.
TEST_P(SettingsPictures, TheOptionHelpAndInformationViews) {
  menu_config_init(game, false);
  driver_.Step(10);
  menu_config_option_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"ＢＧＭボリューム"));
  Shot("options");
  menu_setting_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"その他のボタンの透明度設定"));
  Shot("pad_position");
  menu_setting_ret(game);
  driver_.Step(5);

  menu_config_help_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"拠点について"));
  Shot("help_topics");
  driver_.Press(KEY_DIR_0);
  driver_.Step(10);
  EXPECT_EQ(game.config.selGrp, 1) << "a tap on the current topic opens its page";
  Shot("help_page");
  menu_config_info_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"敵の討伐数"));
  Shot("information");
}

TEST_P(SettingsPictures, ThePhaseHelpAndTheOlderOptionScreen) {
  GiveWay();
  menu_help_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"項目を選択して下さい。"));
  Shot("help");
  driver_.Press(KEY_DIR_0);
  driver_.Step(10);
  EXPECT_EQ(app.selPha, 1);
  Shot("help_phase_page");
  menu_exec(game, menu_handler::kReturn);
  driver_.Step(5);
  kill_menu(game);
  driver_.Step(5);

  GiveWay();
  menu_option_init(game);
  driver_.Step(10);
  EXPECT_TRUE(driver_.Shows(u"ゲーム中に流れるＢＧＭのボリュームを調整します。"));
  Shot("older_options");
  // The question is reached by setting its step and drawing flag directly, without going through
  // the choice that leads to it.
  app.selGrp = older_option_step::kTitleQuestion;
  app.titleBackDrawFlg = true;
  driver_.Step(5);
  EXPECT_TRUE(driver_.Shows(u"タイトルへ戻りますか？"));
  Shot("older_options_title_question");
}

// The help inside the settings is titled by its word alone; the help of its own shows the round
// help icon before it.
TEST_P(SettingsPictures, OnlyTheHelpOfItsOwnHasTheHelpIconInItsHeader) {
  menu_config_init(game, false);
  driver_.Step(10);
  menu_config_help_init(game);
  driver_.Step(10);
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kHelpIcon).empty()) << "the topics";
  driver_.Press(KEY_DIR_0);
  driver_.Step(10);
  ASSERT_EQ(game.config.selGrp, 1);
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kHelpIcon).empty()) << "a page";
  // The settings have to be gone before the second half, or their header would be searched along
  // with that of the other help.
  kill_menu(game);
  driver_.Step(5);

  GiveWay();
  menu_help_init(game);
  driver_.Step(10);
  const auto icons = ShapesOfPattern(game, ptn::kHelpIcon);
  // The count is asserted first because the next line reads the first icon.
  ASSERT_EQ(icons.size(), 1U);
  EXPECT_EQ(icons[0].y, 5);
}

// The sections of the manual written last, each with the picture beside it.
TEST_P(SettingsPictures, TheNewestHelpSectionsWithTheirPictures) {
  // The topic serves as the index into the help table and as the offset of the topic's key from
  // KEY_DIR_0. The name goes into the picture's file name and the failure trace.
  struct Section {
    int topic;
    std::u16string_view heading;
    const char* name;
  };
  constexpr std::array kSections = {Section{1, u"◆秘密の部屋", "secret_room"},
                                    Section{2, u"◆レベルとＳＰ", "levels"},
                                    Section{4, u"◆バトル・強敵バトル", "battles"},
                                    Section{4, u"◆祭壇", "altar"},
                                    Section{5, u"◆敵のパワーアップ", "power_up"},
                                    Section{6, u"◆前衛と後衛", "rows"},
                                    Section{8, u"◆強化", "upgrades"}};
  menu_config_init(game, false);
  driver_.Step(5);
  menu_config_help_init(game);
  driver_.Step(10);
  for (const Section& section : kSections) {
    SCOPED_TRACE(section.name);
    // A tap opens the page of the topic that is already current, so the cursor is put on the topic
    // before its key is pressed.
    game.config.selPos = section.topic;
    driver_.Press(KEY_DIR_0 + section.topic);
    driver_.Step(10);
    ASSERT_EQ(game.config.selGrp, 1);
    const auto page = GDAT::help[section.topic];
    const auto line = std::ranges::find_if(
        page, [&](std::u16string_view text) { return text.find(section.heading) != text.npos; });
    // Without this a missing heading would give the end of the page as its line, and the scroll
    // would go there.
    ASSERT_NE(line, page.end());
    ScrollData& scroll = game.config.scrollData;
    scroll.idx = std::max(0, static_cast<int>(line - page.begin()) - 2);
    // The pixel position follows from the line, held to the last full view of the page. The inner
    // max keeps that limit at 0 when the page is shorter than the window.
    scroll.pos =
        std::min(scroll.idx * scroll.margin, std::max(0, scroll.list_size - scroll.clip_size));
    driver_.Step(5);
    // The search leaves out the diamond, which is the first character of each heading.
    EXPECT_TRUE(driver_.Shows(section.heading.substr(1)));
    Shot(std::string("help_section_") + section.name);
    // The next section is chosen from the topic list, so each page is closed again, even where two
    // sections share a topic.
    driver_.Hit(engine::Key::kEscape);
    driver_.Step(5);
    ASSERT_EQ(game.config.selGrp, 0);
  }
}

// The older map encyclopedia, which no step opens, over the monster encyclopedia's drawing.
TEST_P(SettingsPictures, TheOlderMapEncyclopedia) {
  // No text is checked here; the test shows that the screen opens and draws for 20 frames, and
  // leaves a picture to look at.
  GiveWay();
  menu_zukan_map_init(game);
  driver_.Step(20);
  Shot("older_map_encyclopedia");
}

// Serves as the draw handler of the menu added below, which has no other content.
void DrawKitBoxes(gameSystem& game) {
  MenuHanyouSetumeiDraw(game, u"所持しているカードの一覧です。");
  MenuYesNoDraw(game, u"このカードを売却しますか？", 1, 100, KEY_DIR_20);
}

TEST_P(SettingsPictures, TheDescriptionAndQuestionBoxesOfTheMenuKit) {
  // The first handler does nothing, so the boxes stay up until the menu is taken away; the last
  // handler removes it.
  add_menu(
      game, [](gameSystem&) {}, DrawKitBoxes, [](gameSystem& game) { kill_menu(game); });
  driver_.Step(5);
  EXPECT_TRUE(driver_.Shows(u"このカードを売却しますか？"));
  Shot("kit_boxes");
}

// The summary of the slot under the cursor stands in two windows, one above the other.
TEST_P(SettingsPictures, TheLoadScreensTwoSummaryWindowsShareTheirEdges) {
  const auto& layout = LayoutData::Get().m_saveMenuData;
  EXPECT_EQ(layout.quest_win.x, layout.info_win.x);
  EXPECT_EQ(layout.quest_win.w, layout.info_win.w);
  // Slot 0 is written before the load screen opens, so that there is a party to summarise.
  game_save(game, now_get_game_time(game), 0);
  GiveWay();
  menu_load_init(game);
  driver_.Step(20);
  EXPECT_TRUE(driver_.Shows(u"現在のパーティー"));
  Shot("load");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsPictures,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           // GoogleTest wants unique test names made of letters, digits and
                           // underscores, which a form such as 1136x640 meets.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
