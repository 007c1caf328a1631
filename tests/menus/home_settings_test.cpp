#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/status/turn_start.h"
#include "data/help_tables.h"
#include "data/option_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "economy/currencies.h"
#include "economy/gacha/screens.h"
#include "effects/transitions.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/rest.h"
#include "menus/collections/event_items.h"
#include "menus/collections/hub.h"
#include "menus/collections/status.h"
#include "menus/home/quests.h"
#include "menus/home/top_menu.h"
#include "menus/home/warp_menu.h"
#include "menus/items/descriptions.h"
#include "menus/menu_layers.h"
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/help.h"
#include "menus/settings/notices.h"
#include "menus/settings/options.h"
#include "pictures/story_settings.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/files/save_slots.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "script/messages/name_entry.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"
#include "shell/title/title_screen.h"
#include "shell/vocabulary/save_values.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

// The home base of a new story, over which the option view of the configuration screen and the
// status screen are opened, and worked through their keys.
class HomeSettings : public testing::Test {
 protected:
  HomeSettings() {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
    app().mnuFlg |= layer::kStacked;
  }

  void OpenOptions() {
    menu_config_init(game(), false);
    driver_.Step(10);
    menu_config_option_init(game());
    driver_.Step(5);
    driver_.Hit(engine::Key::kDown);  // the first key only wakes the cursor
    driver_.Step(10);
  }

  gameSystem& game() { return driver_.game(); }
  GameLib& app() { return game().gameLibWork; }

  void PutCursorOn(int id) {
    ConfigMenuData& config = game().config;
    for (int row = 0; row < config.listData.length; ++row) {
      if (config.listData.have_item_list[row] != id) continue;
      config.selPos = config.scrollData.idx = row;
      SetScrollPos(row, config.scrollData);
      app().selEula = app().selNasu = false;
      return;
    }
    FAIL() << "option " << id << " is not listed";
  }

  void Choose(int id) {
    PutCursorOn(id);
    driver_.Step(2);
    driver_.Hit(engine::Key::kReturn);
    driver_.Step(4);
  }

  void Close() {
    driver_.Hit(engine::Key::kEscape);
    driver_.Step(4);
  }

  // Element `element` of the system save as it stands in its record file.
  int Stored(int element) {
    std::ifstream file(std::filesystem::path(driver_.data_directory()) / "savedata0",
                       std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    return element < std::ssize(bytes) ? static_cast<int8_t>(bytes[element]) : -999;
  }

  playtest::Driver driver_;
};

struct CycledOption {
  int id;
  int element;
  int before;
  int after;
};

// Each option that cycles through its choices is stored and written at once.
TEST_F(HomeSettings, ACycledOptionTakesItsNextChoiceAndIsWrittenAtOnce) {
  OpenOptions();
  constexpr CycledOption kCycled[] = {
      {option::kMoveKeyMode, sys::kMoveKeyMode, 2, 3},
      {option::kEffectsShown, sys::kEffectsShown, 1, 0},
      {option::kTapEffect, sys::kTapEffect, 1, 0},
      {option::kMiniMapSteps, sys::kMiniMapSteps, 1, 2},
      {option::kMessageSpeed, sys::kMessageSpeed, 1, 2},
      {option::kBattleSelection, sys::kBattleSelection, 0, 1},
      {option::kMiniMapOpacity, sys::kMiniMapOpacity, 6, 7},
      {option::kCardUseMode, sys::kCardUseMode, 0, 1},
      {option::kDifficulty, sys::kDifficulty, 1, 0},
  };
  for (const CycledOption& row : kCycled) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(app().sys_save[row.element], row.before);
    Choose(row.id);
    EXPECT_EQ(app().sys_save[row.element], row.after);
    EXPECT_EQ(Stored(row.element), row.after);
  }
  EXPECT_EQ(app().sys_save[sys::kPadSize], 1) << "the large pad";
  EXPECT_EQ(app().scr_flg[flag::kDifficulty], 1) << "the game's difficulty waits for the close";

  const int camera = app().sys_save[sys::kCameraMode];
  Choose(option::kCameraMode);
  EXPECT_EQ(app().sys_save[sys::kCameraMode], 1 - camera);

  PutCursorOn(option::kMiniMapOpacity);
  for (int step = 0; step < 3; ++step) Choose(option::kMiniMapOpacity);
  EXPECT_EQ(app().sys_save[sys::kMiniMapOpacity], 0) << "after the last choice comes the first";

  Close();
  EXPECT_EQ(app().scr_flg[flag::kDifficulty], 0) << "closing from the home base copies it";
}

TEST_F(HomeSettings, TheVolumesReachTheDriverAtOnceAndTheRecordWithTheNextWrite) {
  OpenOptions();
  Choose(option::kMusicVolume);  // a choice on a gauge does nothing
  EXPECT_EQ(app().sys_save[sys::kMusicVolume], 50);
  driver_.Hit(engine::Key::kRight, 3);
  driver_.Step(2);
  const int music = app().sys_save[sys::kMusicVolume];
  EXPECT_GT(music, 50);
  EXPECT_FLOAT_EQ(game().snd_drv.bgm_vol, (music * 24 / 50) / 100.f);
  EXPECT_EQ(Stored(sys::kMusicVolume), 50) << "not written yet";

  PutCursorOn(option::kEffectVolume);
  driver_.Step(2);
  driver_.Hit(engine::Key::kLeft, 2);
  driver_.Step(2);
  const int effects = app().sys_save[sys::kEffectVolume];
  EXPECT_LT(effects, 50);
  EXPECT_FLOAT_EQ(game().snd_drv.se_vol, (effects * 24 / 50) / 100.f);

  Choose(option::kTapEffect);  // the next write of the record takes the volumes with it
  EXPECT_EQ(Stored(sys::kMusicVolume), music);
  EXPECT_EQ(Stored(sys::kEffectVolume), effects);
  driver_.Restart();
  driver_.StepUntil([&] { return app().gamPha == Phase::kTitle; });
  EXPECT_EQ(app().sys_save[sys::kMusicVolume], music) << "kept over a restart";
  EXPECT_EQ(app().sys_save[sys::kEffectVolume], effects);
}

TEST_F(HomeSettings, TheResetAnswerRestoresTheVolumesOfAFirstStart) {
  OpenOptions();
  app().sys_save[sys::kMusicVolume] = 7;
  app().sys_save[sys::kEffectVolume] = 90;
  app().sys_save[sys::kVoiceVolume] = 30;
  Choose(option::kResetVolumes);
  EXPECT_TRUE(driver_.Shows(u"初期化しますか？"));
  driver_.Press(KEY_DIR_21);  // "初期化する"
  driver_.Step(3);
  EXPECT_EQ(app().sys_save[sys::kMusicVolume], 50);
  EXPECT_EQ(app().sys_save[sys::kEffectVolume], 50);
  EXPECT_EQ(app().sys_save[sys::kVoiceVolume], 0);
  EXPECT_FLOAT_EQ(game().snd_drv.bgm_vol, 0.24f);
}

TEST_F(HomeSettings, ThePadPositionOpensItsScreenAndTheQualityWaitsForTheClose) {
  OpenOptions();
  Choose(option::kPadPosition);
  driver_.Step(5);
  EXPECT_TRUE(driver_.Shows(u"その他のボタンの透明度設定"));
  Close();
  driver_.Step(5);

  const int quality = app().sys_save[sys::kQuality];
  Choose(option::kQuality);
  EXPECT_EQ(app().sys_save[sys::kQuality], quality) << "only shown until the screen closes";
  EXPECT_EQ(game().qualitySettingValue, (quality + 1) % 3);
  Close();
  EXPECT_EQ(app().sys_save[sys::kQuality], (quality + 1) % 3);
  EXPECT_EQ(Stored(sys::kQuality), (quality + 1) % 3);
}

// The difficulty lives in the game's flags, so it is kept by the save that follows the change.
TEST_F(HomeSettings, TheDifficultyIsKeptOverARestartByTheNextAutoSave) {
  OpenOptions();
  Choose(option::kDifficulty);
  Close();
  ASSERT_EQ(app().scr_flg[flag::kDifficulty], 0);
  AutoSave(game());
  driver_.Restart();
  driver_.StepUntil([&] { return app().gamPha == Phase::kTitle; });
  LoadAutoSave(game());
  driver_.Step(5);
  EXPECT_EQ(app().scr_flg[flag::kDifficulty], 0);
  EXPECT_EQ(app().sys_save[sys::kDifficulty], 0);
}

// The first form of the option screen, which no menu opens, works on the same values.
TEST_F(HomeSettings, TheOlderOptionScreenStepsOverHeadingsAndAppliesItsValuesOnClose) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_option_init(game());
  driver_.Step(5);
  EXPECT_EQ(app().have_item_list_max, 20) << "every row of the list order";
  EXPECT_EQ(app().selPos, 1);
  driver_.Hit(engine::Key::kDown);  // the first key only wakes the cursor
  driver_.Step(10);
  for (int press = 0; press < 3; ++press) {
    driver_.Hit(engine::Key::kDown);
    driver_.Step(10);
  }
  EXPECT_EQ(app().selPos, 5) << "the heading of the graphics is passed over";
  EXPECT_EQ(app().have_item_list[app().selPos], option::kQuality);
  EXPECT_TRUE(driver_.Shows(u"グラフィックのクオリティレベルを設定します。"));
  const int quality = app().sys_save[sys::kQuality];
  driver_.Hit(engine::Key::kReturn);
  driver_.Step(5);
  EXPECT_EQ(app().sys_save[sys::kQuality], (quality + 1) % 3);

  for (int press = 0; press < 4; ++press) {
    driver_.Hit(engine::Key::kDown);
    driver_.Step(10);
  }
  ASSERT_EQ(app().have_item_list[app().selPos], option::kDifficulty);
  driver_.Hit(engine::Key::kReturn);
  driver_.Step(5);
  EXPECT_EQ(app().sys_save[sys::kDifficulty], 0);
  EXPECT_EQ(app().scr_flg[flag::kDifficulty], 1);

  driver_.Hit(engine::Key::kEscape);
  driver_.Step(5);
  EXPECT_EQ(app().scr_flg[flag::kDifficulty], 0);
  EXPECT_EQ(app().sys_save[sys::kQuality], (quality + 1) % 3);
  EXPECT_EQ(Stored(sys::kDifficulty), 0);
  EXPECT_FALSE(driver_.Shows(u"グラフィックのクオリティレベルを設定します。"));
}

// A change of pad size pulls the pad back where it would now reach past the right or lower end of
// its area; the small pad and the other ends are left alone.
TEST_F(HomeSettings, ANewPadSizePullsThePadBackOnlyPastTheFarEndsOfItsArea) {
  OpenOptions();
  const int w = get_sys_image_size(2, 0);
  const int h = get_sys_image_size(2, 1);
  struct Case {
    int mode;  // chosen from the one before it
    Pos2Int offset;
    Pos2Int kept;
  };
  const Case kCases[] = {{2, {-30, -200}, {-30, -200}},
                         {3, {426 - w, 270 - h}, {426 - w * 120 / 100, 270 - h * 120 / 100}},
                         {3, {-30, -100}, {-30, -100}},
                         {4, {500, 300}, {500, 300}}};
  for (const Case& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.mode << " " << row.offset.x << " " << row.offset.y);
    app().sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(row.mode - 1);
    key_pos_chg(game(), row.offset.x, row.offset.y);
    Choose(option::kMoveKeyMode);
    ASSERT_EQ(app().sys_save[sys::kMoveKeyMode], row.mode);
    const KeyOfs& pad = game().shared_data.key_disp_ofs[0];
    EXPECT_EQ(pad.ofsX, row.kept.x);
    EXPECT_EQ(pad.ofsY, row.kept.y);
  }
}

// The mark of the story's next place stands beside that place's button at the picture's own size.
TEST_F(HomeSettings, TheNextPlaceMarkStandsBesideItsButtonAtItsOwnSize) {
  app().scr_hensu[mokutekiChkHensuuTbl[0]] = warp_point::kTown;
  driver_.Step(2);
  const auto marks = ShapesOfPattern(game(), ptn::kNextDestination);
  ASSERT_EQ(marks.size(), 1U);
  EXPECT_EQ(marks[0].x, 120);
  EXPECT_EQ(marks[0].y, 165);
  EXPECT_EQ(marks[0].width, get_ptn_width(game(), ptn::kNextDestination));
}

// The message window is taken away for the keys that open a screen or a move, not for the first.
TEST_F(HomeSettings, TheMessageWindowGoesForTheKeysAfterTheFirst) {
  app().mnuFlg = layer::kHomeMenu;
  app().scr_hensu[var::kMapChangeForbidden] = 1;
  driver_.Step(2);
  struct Case {
    int key;
    bool window_kept;
  };
  for (const Case& row : {Case{KEY_DIR_8, false}, Case{KEY_DIR_0, true}}) {
    SCOPED_TRACE(row.key);
    app().cptDrw = layer::kMessageWindow;
    app().joyOldOffTrg = KeyBit(row.key);
    KyotenMenuCtrl(game());
    EXPECT_EQ((app().cptDrw & layer::kMessageWindow) != 0, row.window_kept);
    EXPECT_EQ(app().mnuFlg & layer::kStacked, 0) << "no screen was opened above the menu";
    app().joyOldOffTrg = 0;
  }
}

// The select key presses the button under the cursor; the button answers in the next frame, when
// the press comes back as a release, as a tap's does.
TEST_F(HomeSettings, TheSelectKeyPressesTheButtonUnderTheCursor) {
  app().mnuFlg = layer::kHomeMenu;
  driver_.Step(2);
  app().hard_key_now = 1;  // the shop
  app().joyTrg = _KEY_DIR_SELECT;
  KyotenMenuCtrl(game());
  EXPECT_EQ(app().kakin_shop_flg, 0) << "nothing is chosen in the frame of the press";
  EXPECT_NE(app().joyTrg & KeyBit(KEY_DIR_1), 0);
  driver_.Step();
  EXPECT_NE(app().kakin_shop_flg, 0);
}

// Inside the home menu the settings screen is drawn by the menu and by the stack, each time over
// a backdrop dimmed by half.
TEST_F(HomeSettings, TheSettingsScreenIsDrawnOverTwoDimmedBackdrops) {
  app().mnuFlg = layer::kHomeMenu | layer::kStacked;
  menu_config_init(game(), false);
  driver_.Step(5);
  ASSERT_TRUE(driver_.Shows(u"総プレイ時間"));
  EXPECT_EQ(ShapesOfPattern(game(), ptn::kClockIcon).size(), 2U);

  // Twice over, its deepest views still fit the draw layers.
  menu_config_option_init(game());
  driver_.Step(5);
  game().config.selGrp = 1;  // the question of the volume reset
  OpenLicences(game());
  driver_.Step(3);
  EXPECT_TRUE(driver_.Shows(u"初期化しますか？"));
  EXPECT_TRUE(driver_.Shows(u"本ゲームは以下のフォントファイル使用しています"));
  EXPECT_FALSE(game().last_layer_shared);
}

TEST_F(HomeSettings, TheOptionScreenHasNoHeaderOfItsOwn) {
  OpenOptions();
  EXPECT_FALSE(driver_.Shows(u"オプション"));
  EXPECT_TRUE(ShapesOfPattern(game(), ptn::kSettingsIcon).empty());
}

// The two notice buttons both stand on the screen's middle, one above the other.
TEST_F(HomeSettings, TheAgreementButtonStandsAboveTheLicenceButton) {
  OpenOptions();
  const RectInt agreement = game().sys_button_key[game().keyButtonEula].area;
  const RectInt licence = game().sys_button_key[game().keyButtonNasuFont].area;
  ASSERT_GT(agreement.width, 0);
  ASSERT_GT(licence.width, 0);
  EXPECT_EQ(agreement.x + agreement.width / 2, 568);
  EXPECT_EQ(licence.x + licence.width / 2, 568);
  EXPECT_LE(agreement.y + agreement.height, licence.y);
}

// A finger moves a volume only on a gauge at the second, third or fourth place of the list.
TEST_F(HomeSettings, AVolumeGaugeFollowsTheFingerOnlyAtTheUpperPlacesOfTheList) {
  OpenOptions();
  struct Case {
    int first_row;  // of the list, at the top
    int id;
    int element;
    bool follows;
  };
  constexpr Case kCases[] = {{0, option::kMusicVolume, sys::kMusicVolume, true},
                             {0, option::kEffectVolume, sys::kEffectVolume, true},
                             {1, option::kMusicVolume, sys::kMusicVolume, false},
                             {1, option::kEffectVolume, sys::kEffectVolume, true}};
  for (const Case& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.first_row << " " << row.id);
    PutCursorOn(row.id);
    ScrollData& scroll = game().config.scrollData;
    scroll.pos = row.first_row * scroll.margin;
    driver_.Step(3);
    ASSERT_EQ(scroll.GetStartIdx(), row.first_row);
    app().sys_save[row.element] = 50;
    const int place = scroll.idx - row.first_row;
    const auto gauge = driver_.FindSoftKey(KEY_DIR_10 + place);
    ASSERT_TRUE(gauge.has_value());
    driver_.TouchDown({gauge->x + 120, gauge->y});
    driver_.Step(5);
    driver_.TouchUp({gauge->x + 120, gauge->y});
    driver_.Step(3);
    EXPECT_EQ(app().sys_save[row.element] != 50, row.follows) << app().sys_save[row.element];
  }
}

// With the cursor on the agreement button, a tap on the row that the list last had under its
// cursor moves the cursor there and neither chooses the row nor asks for the agreement.
TEST_F(HomeSettings, ATapOnARowWithTheCursorOnTheAgreementButtonOnlyMovesTheCursor) {
  OpenOptions();
  PutCursorOn(option::kMiniMapOpacity);
  const int row = game().config.selPos;
  ASSERT_EQ(row, game().config.listData.length - 1) << "the last row";
  driver_.Step(2);
  driver_.Hit(engine::Key::kDown);
  driver_.Step(4);
  ASSERT_TRUE(app().selEula);
  ASSERT_EQ(game().config.scrollData.idx, row);
  const int opacity = app().sys_save[sys::kMiniMapOpacity];
  driver_.Press(KEY_DIR_10 + row - game().config.scrollData.GetStartIdx());
  driver_.Step(4);
  EXPECT_EQ(game().config.selPos, row);
  EXPECT_FALSE(app().selEula);
  EXPECT_EQ(game().eula_wait, 0) << "no agreement was asked for";
  EXPECT_EQ(app().sys_save[sys::kMiniMapOpacity], opacity);
}

// Back from the options leaves neither notice button under the cursor.
TEST_F(HomeSettings, BackFromTheOptionsTakesTheCursorOffTheNoticeButtons) {
  OpenOptions();
  const int rows = game().config.listData.length;
  for (int press = 0; game().config.selPos != rows && press < 2 * rows; ++press) {
    driver_.Hit(engine::Key::kUp);
    driver_.Step(4);
  }
  ASSERT_TRUE(app().selEula);
  Close();
  EXPECT_EQ(game().config.selView, ConfigMenuData::VIEW_TOP);
  EXPECT_FALSE(app().selEula);
  EXPECT_FALSE(app().selNasu);
}

// The list takes its keys again in the very frame in which the guard of the licence button ends.
TEST_F(HomeSettings, TheListAnswersInTheFrameInWhichTheLicenceGuardEnds) {
  OpenOptions();
  game().waitNasuFont = 1;
  app().joyOldOffTrg = _KEY_DIR_SOFT1;
  menu_config_option_ctrl(game());
  EXPECT_EQ(game().waitNasuFont, 0);
  EXPECT_EQ(game().config.selView, ConfigMenuData::VIEW_TOP) << "back was taken";
}

// The first form keeps a chosen quality at once and applies the stored one whenever it closes.
TEST_F(HomeSettings, TheOlderOptionScreenAppliesTheStoredQualityOnEveryClose) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_option_init(game());
  driver_.Step(5);
  menu_option_ret(game());
  EXPECT_EQ(game().camResetCount, 5) << "applied with no change too";
  driver_.Step(10);
  ASSERT_EQ(game().camResetCount, 0);

  menu_option_init(game());
  driver_.Step(5);
  driver_.Hit(engine::Key::kDown);  // the first key only wakes the cursor
  driver_.Step(10);
  app().selPos = 5;
  ASSERT_EQ(app().have_item_list[app().selPos], option::kQuality);
  const int quality = app().sys_save[sys::kQuality];
  driver_.Hit(engine::Key::kReturn);
  driver_.Step(5);
  EXPECT_EQ(app().sys_save[sys::kQuality], (quality + 1) % 3);
  EXPECT_EQ(Stored(sys::kQuality), (quality + 1) % 3);
}

// The first form's question before the title: "キャンセル" goes back to its rows, "タイトルへ戻る"
// fades the screen out over ten frames, deaf to the back key, and only then leaves for the title.
TEST_F(HomeSettings, TheOlderOptionScreensTitleQuestionGoesBackToItsRowsOrToTheTitle) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_option_init(game());
  driver_.Step(5);
  const auto ask = [&] {
    app().selGrp = older_option_step::kTitleQuestion;
    app().selAsk = 0;
    app().titleBackDrawFlg = true;
    driver_.Step(2);
    EXPECT_TRUE(driver_.Shows(u"タイトルへ戻りますか？"));
    EXPECT_TRUE(driver_.Shows(u"タイトル画面の『つづきから』を押すと"));
    EXPECT_FALSE(driver_.Shows(u"ＢＧＭ・ＳＥのボリューム設定を"));
  };

  ask();
  driver_.Press(KEY_DIR_20);  // "キャンセル"
  driver_.Step(2);
  EXPECT_EQ(app().selGrp, older_option_step::kList);
  EXPECT_FALSE(app().titleBackDrawFlg);
  EXPECT_FALSE(driver_.Shows(u"タイトルへ戻りますか？"));
  EXPECT_TRUE(driver_.Shows(u"ゲーム中に流れるＢＧＭのボリュームを調整します。"));
  EXPECT_EQ(app().efe_draw_flg, transition::kNone);

  ask();
  driver_.Press(KEY_DIR_21);  // "タイトルへ戻る"
  EXPECT_EQ(app().selGrp, older_option_step::kTitleFade);
  EXPECT_EQ(app().efe_draw_flg, transition::kFadeOut);
  const int answered = driver_.frames();
  driver_.Hit(engine::Key::kEscape);  // the fade takes no input
  ASSERT_TRUE(driver_.StepUntil([&] { return app().gamPha == Phase::kTitle; }));
  EXPECT_GE(driver_.frames() - answered, 10) << "not before the fade has run";
  EXPECT_EQ(app().selGrp, older_option_step::kList);
  EXPECT_FALSE(app().titleBackDrawFlg);
  EXPECT_EQ(game().delegate_idx, 0) << "the screen is gone with the game";
}

// From the title, the first form goes back as the option list does.
TEST_F(HomeSettings, TheOlderOptionScreenGoesBackToTheTitleAsTheOptionListDoes) {
  app().title_jump = 1;
  app().bk_gamPha = Phase::kTitle;
  app().selSys = 3;
  game().config.openFlag = true;
  game().news_flg = true;
  menu_option_ret(game());
  EXPECT_EQ(app().gamPha, Phase::kTitle);
  EXPECT_EQ(app().title_jump, 0);
  EXPECT_FALSE(game().config.openFlag);
  EXPECT_FALSE(game().news_flg);
  EXPECT_EQ(app().selMax, 7) << "the title's cursor";
  EXPECT_EQ(app().selNum, 3);
  EXPECT_EQ(game().camResetCount, 5);
}

// The older option list, its header and the pad settings stand where the second option record
// puts them; the first is the configuration screen's.
TEST_F(HomeSettings, TheOlderOptionScreensFollowTheSecondOptionRecord) {
  struct Places {
    RectInt row, opacity;
    bool header;
  };
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  const auto places = [&](int header_h) {
    Places seen{};
    menu_option_init(game());
    driver_.Step(5);
    seen.row = game().sys_button_key[KEY_DIR_0].area;
    seen.header = std::ranges::any_of(DrawnShapes(game()), [&](const DrawnShape& shape) {
      return shape.texture < 0 && shape.y == 0 && shape.height == header_h;
    });
    kill_menu(game());
    menu_setting_init(game());
    driver_.Step(3);
    seen.opacity = game().sys_button_key[KEY_DIR_0].area;
    kill_menu(game());
    driver_.Step(2);
    return seen;
  };
  const Places shipped = places(LayoutData::Get().OptionData().option_header_h);
  ASSERT_TRUE(shipped.header);

  LayoutData layout = LayoutData::Get();
  OptionMenuLayoutData& second = layout.m_optionMenuData;
  second.option_main.x += 30;
  second.option_main.y += 20;
  second.option_header_h += 14;
  second.padData.custom_win.x += 40;
  const LayoutStandIn stand_in(layout);
  const Places moved = places(second.option_header_h);
  EXPECT_EQ(moved.row.x, shipped.row.x + 30);
  EXPECT_EQ(moved.row.y, shipped.row.y + 20);
  EXPECT_TRUE(moved.header);
  EXPECT_EQ(moved.opacity.x, shipped.opacity.x + 40);
}

// The older option rows stand the record's pitch apart, and the record's highlight frame, counted
// back from the gauge, lies round the volume under the cursor.
TEST_F(HomeSettings, TheOlderOptionRowsTakeTheirPitchAndTheGaugesFrameFromTheRecord) {
  LayoutData layout = LayoutData::Get();
  OptionMenuLayoutData& record = layout.m_optionMenuData;
  record.option_str_margin_y = 90;
  record.bar_actWin = {12, 6, 284, 40};
  const LayoutStandIn stand_in(layout);
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_option_init(game());
  driver_.Step(5);
  const int second_row = record.option_main.y + 90;
  EXPECT_EQ(game().sys_button_key[KEY_DIR_1].area.y, second_row);

  ASSERT_EQ(app().selPos, 1);
  ASSERT_TRUE(IsOptionVolume(app().have_item_list[1]));
  const std::vector<DrawnShape> corners = ShapesOfPattern(game(), ptn::kOutlineTopLeft);
  ASSERT_EQ(corners.size(), 1);
  EXPECT_EQ(corners[0].x - game().screen_ofx, record.option_main.x + record.vol_win.x - 12);
  EXPECT_EQ(corners[0].y, second_row + record.vol_win.y - 6);
}

// Whether a panel's ground was drawn inside `area`, or inside the tap area of `key`.
bool PanelIn(const gameSystem& game, const RectInt& area, int ground) {
  return std::ranges::any_of(ShapesOfPattern(game, ground), [&](const DrawnShape& shape) {
    return shape.x >= area.x && shape.x < area.x + area.width && shape.y >= area.y &&
           shape.y < area.y + area.height;
  });
}
bool PanelUnder(const gameSystem& game, int key, int ground) {
  return PanelIn(game, game.sys_button_key[key].area, ground);
}

// The licence button and the two opacity buttons are panels, lit under the pad's cursor; the
// licence button stays away while its guard runs, and gives back the font size it found.
TEST_F(HomeSettings, TheLicenceAndOpacityButtonsArePanels) {
  OpenOptions();
  EXPECT_TRUE(PanelUnder(game(), game().keyButtonNasuFont, ptn::kDimPanelGround));
  app().selEula = false;
  app().selNasu = true;
  driver_.Step(2);
  EXPECT_TRUE(PanelUnder(game(), game().keyButtonNasuFont, ptn::kPanelGround)) << "on the cursor";

  paint::FontSize(game(), 24);
  drawButtonNasuFont(game(), false);
  EXPECT_EQ(game().font_size, 24);

  const RectInt licence = game().sys_button_key[game().keyButtonNasuFont].area;
  game().waitNasuFont = 8;
  driver_.Step(1);
  EXPECT_FALSE(PanelIn(game(), licence, ptn::kDimPanelGround) ||
               PanelIn(game(), licence, ptn::kPanelGround))
      << "no button while the guard runs";
  game().waitNasuFont = 0;

  menu_setting_init(game());
  driver_.Step(3);
  EXPECT_TRUE(PanelUnder(game(), KEY_DIR_0, ptn::kPanelGround)) << "the pad's cursor";
  EXPECT_TRUE(PanelUnder(game(), KEY_DIR_1, ptn::kDimPanelGround));
}

// A chosen opacity grows by ten, and one that would pass 100 starts again at 10, whatever the
// record held.
TEST_F(HomeSettings, AChosenOpacityGrowsByTenAndPastAHundredStartsAtTen) {
  OpenOptions();
  menu_setting_init(game());
  driver_.Step(3);
  struct Case {
    int before, after;
  };
  constexpr Case kCases[] = {{100, 10}, {90, 100}, {95, 10}, {91, 10}, {10, 20}};
  for (const Case& c : kCases) {
    app().sys_save[sys::kHomeIconAlpha] = static_cast<int8_t>(c.before);
    driver_.Press(KEY_DIR_0);
    driver_.Step(2);
    EXPECT_EQ(int{app().sys_save[sys::kHomeIconAlpha]}, c.after) << c.before;
  }
}

// The pad is large when either its mode or its size says so, and small after that; it is kept
// within its area at that size.
TEST_F(HomeSettings, ThePadsSizeFollowsItsModeAndItsSize) {
  struct Case {
    int mode, size, scale;
  };
  constexpr Case kCases[] = {{move_key_mode::kLargePad, 0, 120}, {move_key_mode::kPad, 1, 120},
                             {move_key_mode::kSmallPad, 1, 120}, {move_key_mode::kSmallPad, 0, 80},
                             {move_key_mode::kPad, 2, 80},       {move_key_mode::kPad, 0, 100}};
  for (const Case& c : kCases) {
    app().sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(c.mode);
    app().sys_save[sys::kPadSize] = static_cast<int8_t>(c.size);
    game().shared_data.key_disp_ofs[0] = {1000, 1000};
    KeepPadInArea(game());
    EXPECT_EQ(game().shared_data.key_disp_ofs[0].ofsX,
              426 - get_sys_image_size(2, 0) * c.scale / 100)
        << c.mode << " " << c.size;
  }
}

// An event item under the cursor that is not held shows an empty description window.
TEST_F(HomeSettings, AnEventItemNotHeldHasNoDescription) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_event_item_init(game());
  game().listData.length = 1;
  game().listData.have_item_list[0] = 400;
  game().listData.shop_item_list[0] = 1;
  driver_.Step(3);
  const auto lines = GetItemDescription(game(), 400);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(driver_.Shows(lines[0]));
  game().listData.shop_item_list[0] = 0;
  driver_.Step(3);
  EXPECT_FALSE(driver_.Shows(lines[0]));
}

// The key controller's captions stand at their rows' y, not centred on it.
TEST_F(HomeSettings, TheControllerCaptionsStandFromTheirRows) {
  app().gamPha = Phase::kControllerOpen;
  driver_.Step(3);
  ASSERT_EQ(app().gamPha, Phase::kController);
  for (const int row : {0, 1, 2}) {
    const int y = 112 + 60 * row;
    float top = 1e9f;
    for (const DrawnShape& shape : DrawnShapes(game())) {
      const float x = shape.x - game().screen_ofx;
      if (x >= 294 && x < 330 && shape.width < 30 && shape.y > y - 20 && shape.y < y + 30)
        top = std::min(top, shape.y);
    }
    EXPECT_GE(top, y) << row;
    EXPECT_LT(top, y + 18) << row;
  }
}

// While a choice of the option screen is open, the agreement button takes no taps.
TEST_F(HomeSettings, TheAgreementButtonRestsWhileAChoiceIsOpen) {
  OpenOptions();
  for (const int open : {1, 0}) {
    app().selSubMnu = open;
    driver_.Step(2);
    EXPECT_EQ(game().sys_button_key[game().keyButtonEula].registered(), open == 0) << open;
  }
}

// A held direction moves the collection hub's cursor by one button only.
TEST_F(HomeSettings, AHeldKeyMovesTheCollectionCursorOnce) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_collection_init(game());
  driver_.Step(5);
  driver_.Hit(engine::Key::kRight);  // the first key only wakes the cursor
  driver_.Step(3);
  const int before = game().collection_pos;
  driver_.Hit(engine::Key::kRight, 25);  // long enough for two repeats
  EXPECT_EQ(game().collection_pos, (before + 1) % 4);
  driver_.Hit(engine::Key::kDown, 33);  // and for three
  EXPECT_EQ(game().collection_pos, (before + 1) % 4 + 4);
}

// One back key closes the licence window and leaves the options open, by key and by tap.
TEST_F(HomeSettings, OneBackKeyClosesTheLicencesAlone) {
  OpenOptions();
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap);
    OpenLicences(game());
    driver_.Step(3);
    if (tap) {
      const auto back = driver_.FindSoftKey(KEY_DIR_SOFT1);
      ASSERT_TRUE(back.has_value());
      driver_.Tap(*back);
    } else {
      driver_.Hit(engine::Key::kEscape);
    }
    driver_.Step(10);
    EXPECT_FALSE(game().isDrawLicensesWin);
    EXPECT_EQ(game().config.selView, ConfigMenuData::VIEW_OPTION);
  }
}

// Holding down in the licence window scrolls 6 pixels more each frame than the frame before.
TEST_F(HomeSettings, HoldingDownScrollsTheLicencesFasterEachFrame) {
  OpenOptions();
  OpenLicences(game());
  driver_.Step(2);
  std::string offsets;
  driver_.Watch([&] {
    if (offsets.size() < 40 && app().help_idx_sta > 0)
      offsets += std::to_string(app().help_idx_sta) + " ";
  });
  driver_.Hit(engine::Key::kDown, 8);
  EXPECT_EQ(offsets.substr(0, offsets.find(" 432 ") + 4), "12 36 72 120 180 252 336 432");
}

TEST_F(HomeSettings, TheHelpScreenGoesRoundItsTopicGridAndOpensAPageOnTheSecondTap) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_help_init(game());
  driver_.Step(5);
  driver_.Hit(engine::Key::kDown);  // the first key only wakes the cursor
  driver_.Step(10);
  const auto hit = [&](engine::Key key) {
    driver_.Hit(key);
    driver_.Step(10);
    return app().selPos;
  };
  EXPECT_EQ(hit(engine::Key::kUp), 10) << "up from the first row goes to the last";
  EXPECT_EQ(hit(engine::Key::kRight), 11);
  EXPECT_EQ(hit(engine::Key::kDown), 1) << "down from the last row goes to the first";
  EXPECT_EQ(hit(engine::Key::kLeft), 0);

  driver_.Press(KEY_DIR_0 + 4);
  driver_.Step(5);
  EXPECT_EQ(app().selPos, 4);
  EXPECT_EQ(app().selGrp, 0) << "the first tap only moves the cursor";
  driver_.Press(KEY_DIR_0 + 4);
  driver_.Step(5);
  EXPECT_EQ(app().selGrp, 1);
  EXPECT_TRUE(driver_.Shows(u"ラビリンス施設の説明。"));
  EXPECT_TRUE(driver_.Shows(u"◆カード屋"));
  EXPECT_EQ(app().have_item_list_max, std::ssize(GDAT::help[4]));

  EXPECT_EQ(game().scroll_pos_y, 0);
  driver_.Hit(engine::Key::kRight);  // after the taps, the first key again only wakes the cursor
  driver_.Step(10);
  driver_.Hit(engine::Key::kRight);
  driver_.Step(5);
  EXPECT_EQ(game().scroll_pos_y, 7 * 30) << "a page jump of seven lines";
  driver_.Hit(engine::Key::kEscape);
  driver_.Step(5);
  EXPECT_EQ(app().selGrp, 0);
  EXPECT_TRUE(driver_.Shows(u"項目を選択して下さい。"));
}

TEST_F(HomeSettings, ARenamedMemberHasTheNewNameInTheQuestTexts) {
  menu_stat_init(game(), 0);
  driver_.Step(10);
  driver_.Press(KEY_DIR_10);  // the pen beside the name
  driver_.Step(5);
  ASSERT_EQ(app().selPha, 3);
  TextInput::DefaultText(game(), u"ゼノ");
  driver_.Press(name_key::kDecide);
  driver_.Step(3);
  driver_.Press(name_key::kDecide);
  driver_.Step(3);
  EXPECT_EQ(app().selPha, 0) << "back on the profile";
  EXPECT_EQ(app().ply_name_tbl[0], u"ゼノ");
  EXPECT_EQ(get_chr_name(game(), 0), u"ゼノ");
  EXPECT_TRUE(driver_.Shows(u"ゼノ"));
  EXPECT_EQ(GetQuestDescription(game(), 0)[1], u"アモンに連れられたゼノは、");
}

// Outside Japanese the entry runs without its text field, on `nameInputMode`, and keeps the name.
TEST_F(HomeSettings, WithoutJapaneseTheRenameStepsRunWithoutTheTextField) {
  game().japan = false;
  const std::u16string name = get_chr_name(game(), 0);
  menu_stat_init(game(), 0);
  driver_.Step(10);
  driver_.Press(KEY_DIR_10);
  driver_.Step(5);
  ASSERT_EQ(app().selPha, 3);
  EXPECT_FALSE(TextInput::IsInstanceCreate(game()));
  EXPECT_EQ(app().nameInputMode, 1);
  EXPECT_TRUE(driver_.Shows(name)) << "the name stands where the field would";
  driver_.Press(name_key::kDecide);
  driver_.Step(3);
  EXPECT_EQ(app().nameInputMode, 2) << "asked to confirm";
  menu_stat_ret(game());
  EXPECT_EQ(app().nameInputMode, 1) << "back asks again";
  EXPECT_EQ(app().selPha, 3);
  menu_stat_ret(game());
  EXPECT_EQ(app().nameInputMode, 0);
  EXPECT_EQ(app().selPha, 0) << "a second back leaves the entry";

  driver_.Press(KEY_DIR_10);
  driver_.Step(5);
  driver_.Press(name_key::kDecide);
  driver_.Step(3);
  driver_.Press(name_key::kDecide);
  driver_.Step(3);
  EXPECT_EQ(app().selPha, 0) << "confirmed";
  EXPECT_EQ(app().nameInputMode, 0);
  EXPECT_EQ(app().ply_name_tbl[0], name);
}

// The manual quotes these figures; they must follow the rules when those change.
TEST_F(HomeSettings, TheHelpQuotesTheFiguresOfTheRulesAsBuilt) {
  const auto wide = [](int value) {
    std::u16string digits;
    for (const char digit : std::to_string(value))
      digits += static_cast<char16_t>(u'０' + digit - '0');
    return digits;
  };
  const auto page_says = [](int topic, const std::u16string& part) {
    return std::ranges::any_of(
        GDAT::help[topic], [&](std::u16string_view line) { return line.find(part) != line.npos; });
  };
  EXPECT_TRUE(page_says(4, u"最大ＨＰの" + wide(GetKyuukeiHealHp(game()) / 10) + u"％回復"));
  EXPECT_TRUE(page_says(4, u"パーティーが" + wide(GetTanrenExp(game())) + u"ＥＸＰ"));
  EXPECT_TRUE(page_says(1, u"ゾルコイン" + wide(GatyaMenuData::GUILD_POINT) + u"枚"));
  EXPECT_TRUE(page_says(1, u"邪光石" + wide(GatyaMenuData::KAKIN_POINT) + u"個"));
  EXPECT_TRUE(page_says(0, wide(TextInput::kLongestName) + u"文字までの名前"));
  EXPECT_TRUE(page_says(11, u"セーブは" + wide(kSaveRows) + u"つまで"));
  EXPECT_TRUE(page_says(4, u"デッキが" + wide(kSmallestDeck) + u"枚を下回る"));

  // Levels: the figures are read off what a level-up does.
  auto& vars = app().scr_hensu;
  vars[var::kPartyLevel] = vars[var::kPartyExp] = vars[var::kPartySp] = 0;
  int experience = 0;
  for (; vars[var::kPartyLevel] == 0 && experience < 1000; ++experience) PartyExpAdd(game(), 1);
  const int member = GetCharaID(game(), 0);
  const int hp_before = chr_para_get(game(), member, party_parameter::kMaxHp);
  PartyLvAdd(game(), 1, 0);
  const int hp_gain = chr_para_get(game(), member, party_parameter::kMaxHp) - hp_before;
  for (int level = 0; level < 200; ++level) PartySpAdd(game(), 1);
  EXPECT_TRUE(page_says(2, u"ＥＸＰが" + wide(experience) + u"たまるごとに"));
  EXPECT_TRUE(page_says(2, u"最大ＨＰが" + wide(hp_gain) + u"増え"));
  EXPECT_TRUE(page_says(2, u"ＳＰは" + wide(vars[var::kPartySp]) + u"までためられます"));

  // Battle: the power-up count of an ordinary battle of two, and the heal of a turn's first change.
  app().btl_chr_max = 2;
  app().btl_chr_hp_write[0] = app().btl_chr_hp_write[1] = 10;
  BtlEmyPowerUpCntSet(game());
  EXPECT_TRUE(page_says(5, u"敵と味方１体につき" + wide(app().btlEmyPowerUpCnt / 2) + u"から"));
  BtlInitEveryTurn(game());
  EXPECT_TRUE(page_says(6, u"最初のチェンジで" + wide(app().btlChangeHeal) + u"、次のチェンジで" +
                               wide(app().btlChangeHeal - 1) + u"回復"));
}

// The back button of the home configuration screen asks first: "キャンセル" brings the cursor back
// to it, "タイトルへ戻る" fades out and goes to the title, applying a premium-currency change left
// by a battle once.
TEST_F(HomeSettings, TheConfigurationScreenGoesBackToTheTitleAfterItsQuestion) {
  app().mnuFlg = (app().mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  menu_config_init(game(), false);
  driver_.Step(10);
  const ConfigMenuData& config = game().config;
  for (const bool leave : {false, true}) {
    menu_config_back_init(game());
    driver_.Step(3);
    EXPECT_TRUE(driver_.Shows(u"タイトルへ戻りますか？"));
    EXPECT_TRUE(driver_.Shows(u"タイトルへ戻る"));
    EXPECT_TRUE(driver_.Shows(u"キャンセル"));
    if (!leave) {
      driver_.Press(KEY_DIR_0);
      driver_.Step(2);
      EXPECT_EQ(config.selView, ConfigMenuData::VIEW_TOP);
      EXPECT_EQ(config.selGrp, 0);
      EXPECT_EQ(config.selPos, ConfigMenuData::POS_BACK);
      continue;
    }
    const int balance = kakin_dat_get(game());
    app().btl_shouhi_agp_num = 30;
    driver_.Press(KEY_DIR_1);
    EXPECT_EQ(config.selGrp, 1);
    ASSERT_TRUE(driver_.StepUntil([&] { return app().gamPha == Phase::kTitle; }));
    EXPECT_EQ(kakin_dat_get(game()), balance + 30);
    EXPECT_EQ(app().btl_shouhi_agp_num, 0);
    EXPECT_FALSE(config.openFlag);
    EXPECT_FALSE(app().titleBackDrawFlg);
    EXPECT_FALSE(app().menuOpenFlg);
  }
}

// The pad's left bumper steps through the party, from the last member back to the first; alone,
// the member stays. While a top-menu button is held the screen draws nothing.
TEST_F(HomeSettings, TheBumperStepsThroughThePartyAndWraps) {
  menu_stat_init(game(), 0);
  driver_.Step(10);
  ASSERT_EQ(app().player_max, 3);
  for (const int next : {1, 2, 0}) {
    driver_.Hit(engine::JoystickButton::kLeftBumper);
    EXPECT_EQ(app().selTab, next);
    EXPECT_EQ(app().show_chr, next);
  }
  app().player_max = 1;
  driver_.Hit(engine::JoystickButton::kLeftBumper);
  EXPECT_EQ(app().selTab, 0);

  EXPECT_TRUE(driver_.Shows(u"ステータス"));
  app().isTopSubBtnPush = true;
  driver_.Step(2);
  EXPECT_FALSE(driver_.Shows(u"ステータス"));
  app().isTopSubBtnPush = false;
}

}  // namespace
}  // namespace cathedrion
